/*
 * Reads the single-file XML spreadsheet format in two passes over text held in memory.
 * scanDocument() collects the styles, the date system and the choice of sheet;
 * parseXmlSpreadsheet() then goes through the text again and renders the cells of that one sheet.
 * Two passes are needed because a sheet can be marked as selected after its own cells. The first
 * pass reads to the end, so damage anywhere in the text refuses the file.
 */
#include "platform/XmlSpreadsheetReader.h"

#include "platform/CellText.h"
#include "platform/WorkbookFormat.h"
#include "platform/WorkbookSheet.h"
#include "platform/XlsxParts.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>

namespace platform {
namespace {

using xlsx::attribute;

// Positions beyond these are pulled back to the limit by boundedIndex() and do not refuse the
// file.
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;

// The named formats of the 2003 format; any other text is a format code.
cell::NumberFormat namedFormat(const QString &format) {
    if (format == u"General Date")
        return {cell::DateKind::DateTime, 0};
    if (format == u"Short Date" || format == u"Medium Date" || format == u"Long Date")
        return {cell::DateKind::Date, 0};
    if (format == u"Short Time" || format == u"Medium Time" || format == u"Long Time")
        return {cell::DateKind::Time, 0};
    // These names carry no date or time, so the number is shown as a plain number.
    if (format.isEmpty() || format == u"General" || format == u"General Number" ||
        format == u"Fixed" || format == u"Standard" || format == u"Percent" ||
        format == u"Scientific" || format == u"Currency" || format == u"Euro Currency" ||
        format == u"Yes/No" || format == u"True/False" || format == u"On/Off" || format == u"@")
        return {};
    return cell::classifyNumberFormat(164, format);
}

// `hasFormat` tells a style whose NumberFormat is empty, which means a general format and ends the
// search, from a style without one, which takes its parent's.
struct StyleEntry {
    QString parent;
    QString format;
    bool hasFormat = false;
};

struct Document {
    QHash<QString, StyleEntry> styles;
    // -1 in either index means that the document does not say.
    int activeSheet = -1;   // from <ActiveSheet>
    int selectedSheet = -1; // the first worksheet whose options say <Selected/>
    int sheetCount = 0;
    bool date1904 = false;
};

// Styles, the active sheet and the date system: everything but the cells.
Document scanDocument(const QString &text, QString &reason) {
    Document doc;
    QXmlStreamReader xml(text);
    // The style that opened last; a NumberFormat that follows belongs to it.
    QString style;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"Style") {
            style = attribute(xml, u"ID");
            doc.styles[style].parent = attribute(xml, u"Parent");
        } else if (name == u"NumberFormat" && !style.isEmpty()) {
            doc.styles[style].format = attribute(xml, u"Format");
            doc.styles[style].hasFormat = true;
        } else if (name == u"ActiveSheet") {
            bool ok = false;
            const int index = xml.readElementText().trimmed().toInt(&ok);
            doc.activeSheet = ok ? index : -1;
        } else if (name == u"Date1904") {
            // The element counts by being there; its content is not read.
            doc.date1904 = true;
        } else if (name == u"Worksheet") {
            ++doc.sheetCount;
        } else if (name == u"Selected" && doc.selectedSheet < 0 && doc.sheetCount > 0) {
            // The count was raised when the worksheet opened, so the sheet around this element has
            // the index count - 1. Later marks are ignored, which keeps the first of several
            // selected sheets.
            doc.selectedSheet = doc.sheetCount - 1;
        }
    }
    if (xml.hasError())
        reason = QStringLiteral("XML表格文件无效：%1").arg(xml.errorString());
    return doc;
}

cell::NumberFormat styleFormat(const Document &doc, QString id) {
    // Climbs from parent to parent until a style has a format. The bound ends the climb when
    // styles name each other as parents; after that, as for an unknown id, the "Default" style
    // decides.
    for (int depth = 0; depth < 16 && doc.styles.contains(id); ++depth) {
        const StyleEntry &entry = doc.styles[id];
        if (entry.hasFormat)
            return namedFormat(entry.format);
        id = entry.parent;
    }
    const auto fallback = doc.styles.constFind(QStringLiteral("Default"));
    return fallback != doc.styles.cend() && fallback->hasFormat ? namedFormat(fallback->format)
                                                                : cell::NumberFormat{};
}

QString render(const QString &type, const QString &value, const cell::NumberFormat &format,
               bool date1904) {
    // Numbers and dates that cannot be parsed are shown as written, and so are types without a
    // branch of their own.
    if (type == u"Number") {
        bool ok = false;
        const double number = value.trimmed().toDouble(&ok);
        if (!ok)
            return value;
        return format.kind == cell::DateKind::None ? cell::numberText(number)
                                                   : cell::serialDateText(number, date1904, format);
    }
    if (type == u"DateTime") {
        const QDateTime when = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
        if (!when.isValid())
            return value;
        cell::NumberFormat shown = format;
        if (shown.kind == cell::DateKind::None)
            shown.kind =
                when.time() == QTime(0, 0) ? cell::DateKind::Date : cell::DateKind::DateTime;
        // 18:00 on 2024-03-01 gives 45352 days and 0.75, or 43890.75 in the 1904 system. A date
        // thus takes the same path through serialDateText() as a number with a date format.
        const QDate epoch = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
        const double serial =
            double(epoch.daysTo(when.date())) + when.time().msecsSinceStartOfDay() / 86400000.0;
        return cell::serialDateText(serial, date1904, shown);
    }
    if (type == u"Boolean")
        return value.isEmpty() ? QString() : cell::booleanText(value.trimmed() != u"0");
    return value;
}

// With a limit of 16384, "7" gives 7 and "20000" gives 16384, while an empty text, "0" or "x"
// gives the fallback, which is the next position in turn.
int boundedIndex(const QString &text, int fallback, int limit) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 ? std::min(value, limit) : fallback;
}

} // namespace

std::unique_ptr<Workbook> parseXmlSpreadsheet(const QString &text, const WorkbookLimits &limits,
                                              QString &reason) {
    // Success is judged by `reason` alone, so it must be empty when this function is called.
    const Document doc = scanDocument(text, reason);
    if (!reason.isEmpty())
        return nullptr;
    if (doc.sheetCount == 0) {
        reason = QStringLiteral("XML表格文件中没有工作表");
        return nullptr;
    }
    // A stated active sheet goes before a selected one, and the first sheet serves when neither is
    // given. An index past the last sheet falls back to the first as well.
    int wanted = doc.activeSheet >= 0 ? doc.activeSheet : std::max(doc.selectedSheet, 0);
    if (wanted >= doc.sheetCount)
        wanted = 0;

    QXmlStreamReader xml(text);
    std::unique_ptr<WorkbookSheet> sheet;
    int sheetIndex = -1;
    int row = 0;
    int column = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // Nothing after the wanted sheet is needed, and the first pass has already checked the
        // rest of the text.
        if (token == QXmlStreamReader::EndElement && xml.name() == u"Worksheet" && sheet)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        // The counter moves only on a Worksheet element, because && tests the name first. Until
        // the wanted one is reached `sheet` stays null, and the branch below passes over
        // everything.
        if (name == u"Worksheet" && ++sheetIndex == wanted) {
            sheet = std::make_unique<WorkbookSheet>(attribute(xml, u"Name"));
            sheet->setMaxCells(limits.maxCells);
        } else if (!sheet) {
            continue;
        } else if (name == u"Row") {
            // Index is written where rows were left out: after row 2, Index="5" gives 5, and a row
            // without one then gives 6.
            row = boundedIndex(attribute(xml, u"Index"), std::min(row + 1, kMaxRows), kMaxRows);
            column = 0;
        } else if (name == u"Cell") {
            column = boundedIndex(attribute(xml, u"Index"), std::min(column + 1, kMaxColumns),
                                  kMaxColumns);
            // The text goes into the first column of a merged stretch, and counting goes on behind
            // its last. With column 3 and MergeAcross="2" the cell is stored in 3, `column`
            // becomes 5 and the next cell lands in 6.
            const int cellColumn = column;
            column =
                std::min(kMaxColumns, column + std::max(0, attribute(xml, u"MergeAcross").toInt()));
            const cell::NumberFormat format = styleFormat(doc, attribute(xml, u"StyleID"));
            QString value;
            QString type;
            // Only a Data directly in the cell counts. Other children are skipped whole, since a
            // comment holds a Data of its own that would replace the cell's value.
            while (!xml.atEnd()) {
                const auto inner = xml.readNext();
                if (inner == QXmlStreamReader::EndElement && xml.name() == u"Cell")
                    break;
                if (inner != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == u"Data") {
                    type = attribute(xml, u"Type");
                    // Formatted text has markup elements inside Data; their text is included,
                    // where the default mode would raise an error.
                    value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
            // A cell without Data has an empty type and value and is stored as an empty text.
            if (!sheet->setCell(row, cellColumn, render(type, value, format, doc.date1904))) {
                reason = QStringLiteral("工作表的单元格数超过上限");
                return nullptr;
            }
        }
    }
    if (xml.hasError()) {
        reason = QStringLiteral("XML表格文件无效：%1").arg(xml.errorString());
        return nullptr;
    }
    return sheet;
}

std::unique_ptr<Workbook> readXmlSpreadsheet(const QString &fileName, const WorkbookLimits &limits,
                                             QString &reason) {
    const std::optional<QString> xml = readMarkupFile(fileName, reason);
    return xml ? parseXmlSpreadsheet(*xml, limits, reason) : nullptr;
}

} // namespace platform
