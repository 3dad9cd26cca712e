/*
 * Follows the package from its root relationships to the workbook part, from there to the active
 * sheet, and turns that sheet's cells into display text. XlsxPackage opens each part as a
 * PartStream and runs a callback over it; SheetParser walks the sheet part and fills a
 * WorkbookSheet. The order matters: shared strings, styles and the date system must be known
 * before the first cell is rendered. Failures leave their text in the caller's `reason`, and
 * running out of memory is turned into a reason as well.
 */
#include "platform/XlsxReader.h"

#include "platform/CellText.h"
#include "platform/WorkbookSheet.h"
#include "platform/XlsxPartStream.h"
#include "platform/XlsxParts.h"

#include <QDateTime>
#include <QFile>

#include <zip.h>

namespace platform {
namespace {

using namespace xlsx;

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// A cell reference such as "AB12"; false when it is none or lies outside the sheet's limits.
bool parseReference(QStringView ref, int &row, int &column) {
    qsizetype i = 0;
    qint64 col = 0;
    // Letters count in base 26 with A as 1, so "AB" is 1 * 26 + 2 = 28 and the last column, "XFD",
    // is 16384. The bound on `col` ends the loop before a long run of letters could overflow it.
    while (i < ref.size() && col <= kXlsxMaxColumns) {
        const char16_t letter = QChar::toUpper(ref[i].unicode());
        if (letter < u'A' || letter > u'Z')
            break;
        col = col * 26 + (letter - u'A' + 1);
        ++i;
    }
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (col < 1 || col > kXlsxMaxColumns || !ok || r < 1 || r > kXlsxMaxRows)
        return false;
    // Written only on success, so a refused reference leaves the caller's position alone.
    row = r;
    column = int(col);
    return true;
}

// Keeps references to the strings and formats, so both lists must outlive the parser and be filled
// before parse() runs.
class SheetParser {
public:
    SheetParser(const QList<QString> &strings, const QList<cell::NumberFormat> &formats,
                bool date1904)
        : m_strings(strings), m_formats(formats), m_date1904(date1904) {}

    // Keeps a running position, since rows and cells may leave out their references. After C5, a
    // cell without one lands in D5; a written reference moves the position, and counting goes on
    // from there, for the rows too.
    bool parse(QXmlStreamReader &xml, WorkbookSheet &sheet, QString &reason) {
        int row = 0;
        int column = 0;
        while (!xml.atEnd()) {
            if (nextToken(xml) != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"row") {
                if (!nextRow(attribute(xml, u"r"), row, reason))
                    return false;
                column = 0;
            } else if (xml.name() == u"c") {
                int r = row;
                int c = column + 1;
                const QString ref = attribute(xml, u"r");
                // A written reference is checked as a whole by parseReference(). Without one only
                // the column needs a check, because it is the one that has just advanced.
                if (!ref.isEmpty() ? !parseReference(ref, r, c) : c > kXlsxMaxColumns) {
                    reason = QStringLiteral("单元格地址 %1 无效或超出工作表的范围")
                                 .arg(ref.isEmpty() ? QString::number(c) : ref);
                    return false;
                }
                row = r;
                column = c;
                // The cell is read to its end tag before it is stored, so the loop goes on at the
                // next cell or row.
                if (!sheet.setCell(r, c, readCell(xml))) {
                    reason = QStringLiteral("工作表的单元格数超过上限");
                    return false;
                }
            }
        }
        return true;
    }

private:
    // A row's number: as written, or the one after the previous row.
    static bool nextRow(const QString &written, int &row, QString &reason) {
        bool ok = true;
        // An empty number continues from the previous row: 5 after 4, and 1 at the start. `row`
        // changes only after the range check.
        const int next = written.isEmpty() ? row + 1 : written.toInt(&ok);
        if (!ok || next < 1 || next > kXlsxMaxRows) {
            reason = QStringLiteral("行号 %1 无效或超出工作表的范围 %2")
                         .arg(written.isEmpty() ? QString::number(next) : written)
                         .arg(kXlsxMaxRows);
            return false;
        }
        row = next;
        return true;
    }

    // The attributes must be read first, as they belong to the current token and are gone after
    // the next one. readToken() is used so that the whole cell counts as one piece against the
    // size limit.
    QString readCell(QXmlStreamReader &xml) const {
        const QString type = attribute(xml, u"t");
        const int style = attribute(xml, u"s").toInt();
        QString value;
        QString inlineText;
        while (!xml.atEnd()) {
            // Children other than <v> and <is> are skipped whole, so the text of a formula never
            // mixes with the value. Each branch consumes its own end tag, which leaves </c> to end
            // the loop.
            const auto token = readToken(xml);
            if (token == QXmlStreamReader::StartElement && xml.name() == u"v")
                value = readElementText(xml);
            else if (token == QXmlStreamReader::StartElement && xml.name() == u"is")
                inlineText = readStringItem(xml);
            else if (token == QXmlStreamReader::StartElement)
                skipElement(xml);
            else if (token == QXmlStreamReader::EndElement && xml.name() == u"c")
                break;
        }
        return render(type, style, value, inlineText);
    }

    QString render(const QString &type, int style, const QString &value,
                   const QString &inlineText) const {
        if (type == u"inlineStr")
            return inlineText;
        if (type == u"s") {
            bool ok = false;
            // For a shared string the value is an index into the list, from 0. One that is no
            // number or out of range gives an empty cell, not a failure of the sheet.
            const int index = value.toInt(&ok);
            return ok && index >= 0 && index < m_strings.size() ? m_strings[index] : QString();
        }
        if (type == u"str" || type == u"e")
            return unescapeText(value);
        if (type == u"b")
            return value.isEmpty() ? QString() : cell::booleanText(value.trimmed() != u"0");
        // A style index beyond the list falls back to the default format, so the number is still
        // shown.
        const cell::NumberFormat format =
            style >= 0 && style < m_formats.size() ? m_formats[style] : cell::NumberFormat{};
        if (type == u"d")
            return isoDateText(value, format);
        // Reached by numbers, whose type is usually left out. A cell that has only a style has an
        // empty value, fails the conversion and comes back empty; other text that is no number is
        // shown as written.
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            return value;
        return format.kind == cell::DateKind::None
                   ? cell::numberText(number)
                   : cell::serialDateText(number, m_date1904, format);
    }

    // ISO 8601 date cells (t="d") go through the same serial rendering as numeric dates.
    QString isoDateText(const QString &value, cell::NumberFormat format) const {
        const QDateTime when = QDateTime::fromString(value, Qt::ISODateWithMs);
        if (!when.isValid())
            return value;
        // The cell says that it is a date even if its style does not, so a kind is chosen: a time
        // of midnight gives a plain date, any other time a date with its time.
        if (format.kind == cell::DateKind::None)
            format.kind =
                when.time() == QTime(0, 0) ? cell::DateKind::Date : cell::DateKind::DateTime;
        // Noon on 2024-01-01 gives 45292.5 from the 1899 epoch and 43830.5 from the 1904 one. The
        // epoch must fit the date system passed to serialDateText(), or the date shown would be
        // 1462 days off.
        const QDate epoch = m_date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
        const double serial =
            double(epoch.daysTo(when.date())) + when.time().msecsSinceStartOfDay() / 86400000.0;
        return cell::serialDateText(serial, m_date1904, format);
    }

    const QList<QString> &m_strings;
    const QList<cell::NumberFormat> &m_formats;
    bool m_date1904;
};

// The package, each part of it read as it unpacks (PartStream).
class XlsxPackage {
public:
    // Both references are kept, so the limits and the reason must outlive the package.
    XlsxPackage(const WorkbookLimits &limits, QString &reason)
        : m_limits(limits), m_reason(reason) {}

    bool open(const QString &fileName) {
        int error = 0;
        m_zip.reset(zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error));
        if (!m_zip)
            m_reason = QStringLiteral("文件不是有效的xlsx压缩包");
        return bool(m_zip);
    }

    enum class Need { Optional, Required };
    enum class Xml { Strict, Lenient }; // lenient: a damage ends the part, what came before counts

    // Runs `parse` over the part; false with the reason when it cannot be read or parsed. A
    // missing part is no failure unless it is required.
    template <typename Parse>
    bool parse(const QString &name, Need need, Parse parse, Xml xmlErrors = Xml::Strict) {
        // Kept apart from a null stream, since only a part that is absent can be excused by
        // Need::Optional. One that is too large or cannot be opened fails either way, with the
        // reason that openPart() has set.
        bool missing = false;
        const std::unique_ptr<PartStream> stream = openPart(name, missing);
        if (!stream) {
            if (missing && need == Need::Required)
                m_reason = QStringLiteral("工作簿缺少组成部分 %1").arg(name);
            return missing && need == Need::Optional;
        }
        QXmlStreamReader xml(stream.get());
        const bool parsed = parse(xml);
        // Asked before the XML error, because a refused stream reaches the reader only as input
        // that ends too early, and the stream's reason names the true cause. It also counts for
        // lenient parts.
        if (stream->failed()) {
            m_reason = stream->reason();
            return false;
        }
        // If `parse` itself returned false, it has already set a reason, which must not be
        // overwritten.
        if (parsed && xml.hasError() && xmlErrors == Xml::Strict) {
            m_reason = xmlError(name, xml);
            return false;
        }
        return parsed;
    }

    // A part's relationships, as far as they go (none when the part is missing).
    bool readRelationships(const QString &name, const QString &baseFolder,
                           QHash<QString, Relationship> &rels) {
        // The caller uses one hash for two parts in turn. When the second is missing the callback
        // never runs, and the entries of the first would remain.
        rels.clear();
        return parse(
            name, Need::Optional,
            [&](QXmlStreamReader &xml) {
                rels = xlsx::readRelationships(xml, baseFolder);
                return true;
            },
            Xml::Lenient);
    }

    // The part as a stream; nullptr when it is missing (`missing` set) or cannot be opened (the
    // reason set).
    std::unique_ptr<PartStream> openPart(const QString &name, bool &missing) {
        const QByteArray native = name.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        // Names are compared without regard to case, so a relationship may spell its target
        // differently from the entry.
        missing = zip_stat(m_zip.get(), native.constData(), ZIP_FL_NOCASE, &st) != 0;
        if (missing)
            return nullptr;
        // The size a small package states for a part it unpacks to gigabytes.
        if (!(st.valid & ZIP_STAT_SIZE) || qint64(st.size) > m_limits.maxPartBytes) {
            m_reason = QStringLiteral("工作簿的组成部分 %1 超过大小上限 %2 MB")
                           .arg(name)
                           .arg(m_limits.maxPartBytes / (1024 * 1024));
            return nullptr;
        }
        // Opened by the index found above, so it is the very entry whose size was checked. That
        // size goes to the stream, which holds the unpacked data to it.
        zip_file_t *file = zip_fopen_index(m_zip.get(), st.index, 0);
        if (!file) {
            m_reason = QStringLiteral("工作簿的组成部分 %1 无法解压").arg(name);
            return nullptr;
        }
        return std::make_unique<PartStream>(file, name, qint64(st.size));
    }

private:
    // Discarding closes the archive without writing to it. parse() destroys its stream before it
    // returns, so no entry is still open by then.
    ZipHandle m_zip{nullptr, zip_discard};
    const WorkbookLimits &m_limits;
    QString &m_reason;
};

std::unique_ptr<Workbook> readActiveSheet(const QString &fileName, const WorkbookLimits &limits,
                                          QString &reason) {
    using Need = XlsxPackage::Need;
    XlsxPackage package(limits, reason);
    QHash<QString, Relationship> rels;
    if (!package.open(fileName) ||
        !package.readRelationships(QStringLiteral("_rels/.rels"), QStringLiteral("."), rels))
        return nullptr;
    // The root relationships are optional; without them, or without a matching type, the usual
    // place of the workbook part is tried.
    QString workbookPart = relatedPart(rels, u"/officeDocument");
    if (workbookPart.isEmpty())
        workbookPart = QStringLiteral("xl/workbook.xml");

    WorkbookInfo info;
    if (!package.parse(workbookPart, Need::Required, [&](QXmlStreamReader &xml) {
            info = readWorkbookInfo(xml);
            return true;
        }))
        return nullptr;
    // Must come before the index is used below, since activeTab is taken from the file as it
    // stands.
    if (info.sheets.isEmpty() || info.activeTab < 0 || info.activeTab >= info.sheets.size()) {
        reason = QStringLiteral("工作簿没有可用的活动工作表");
        return nullptr;
    }
    // From here on `rels` holds the workbook's relationships in place of the package's.
    if (!package.readRelationships(relsPathOf(workbookPart), folderOf(workbookPart), rels))
        return nullptr;
    const SheetEntry &active = info.sheets[info.activeTab];
    // An unknown id gives an empty relationship, which fails the type test just as a chart sheet
    // does.
    const Relationship sheetRel = rels.value(active.relId);
    if (!sheetRel.type.endsWith(u"/worksheet")) {
        reason = QStringLiteral("活动工作表“%1”不是数据工作表").arg(active.name);
        return nullptr;
    }

    QList<QString> strings;
    QList<cell::NumberFormat> formats;
    // Both parts may be absent. Cells that point to a shared string then come out empty, and
    // numbers get the default format.
    const QString stringsPart = relatedPart(rels, u"/sharedStrings");
    const QString stylesPart = relatedPart(rels, u"/styles");
    // A part that a relationship names must be there.
    if (!stringsPart.isEmpty() &&
        !package.parse(stringsPart, Need::Required, [&](QXmlStreamReader &xml) {
            return readSharedStrings(xml, limits.maxCells, strings, reason);
        }))
        return nullptr;
    if (!stylesPart.isEmpty() &&
        !package.parse(stylesPart, Need::Required, [&](QXmlStreamReader &xml) {
            formats = readStyles(xml);
            return true;
        }))
        return nullptr;

    auto sheet = std::make_unique<WorkbookSheet>(active.name);
    // Set before parsing, so that setCell() can refuse while the cells come in and the parser
    // stops there.
    sheet->setMaxCells(limits.maxCells);
    SheetParser parser(strings, formats, info.date1904);
    if (!package.parse(sheetRel.target, Need::Required,
                       [&](QXmlStreamReader &xml) { return parser.parse(xml, *sheet, reason); }))
        return nullptr;
    return sheet;
}

} // namespace

std::unique_ptr<Workbook> readXlsx(const QString &fileName, const WorkbookLimits &limits,
                                   QString &reason) {
    // Unwinding frees the half-filled sheet and closes the archive, so the caller gets either a
    // complete sheet or null.
    try {
        return readActiveSheet(fileName, limits, reason);
    } catch (const std::bad_alloc &) {
        reason = outOfMemoryReason();
        return nullptr;
    }
}

} // namespace platform
