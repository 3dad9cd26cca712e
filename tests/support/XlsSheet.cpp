/*
 * Reads the first sheet of an .xls workbook by having LibreOffice convert it to flat OpenDocument
 * XML and then streaming through that XML. readXlsSheet copies the workbook into a temporary
 * folder, officeConverted runs the office program there, and firstTable turns the result into a
 * rectangle of cells. The parsing helpers share one forward-only reader, so each must leave it
 * exactly where its caller expects, normally on the end of the element it was given. Failures come
 * back in the sheet's error text.
 */
#include "XlsSheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

namespace arena::test {

namespace {

// Elements are matched by these namespace names, so the prefixes the XML uses do not matter.
constexpr auto kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr auto kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr auto kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

// The text of one <text:p>, with its spaces, tabs and line breaks; the reader stands on it.
QString paragraphText(QXmlStreamReader &xml) {
    QString text;
    // Counts the open elements, the paragraph included, so text inside nested spans is collected
    // too and the loop ends on the paragraph's own end.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.namespaceUri() == QLatin1String(kText)) {
                // OpenDocument writes runs of blanks as one element with a count: a count of 3
                // gives three blanks, and a missing count reads as 0 and is raised to 1.
                if (xml.name() == QLatin1String("s"))
                    text += QString(qMax(1, xml.attributes().value(kText, "c").toInt()), u' ');
                else if (xml.name() == QLatin1String("tab"))
                    text += u'\t';
                else if (xml.name() == QLatin1String("line-break"))
                    text += u'\n';
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

// One cell; the reader stands on its start element and ends on its end element.
XlsCell readCell(QXmlStreamReader &xml) {
    XlsCell cell;
    // Copied before the reader moves on, since its attributes belong to the current element; type
    // is a view into this copy.
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringView type = attributes.value(kOffice, "value-type");
    QStringList lines;
    while (xml.readNextStartElement()) {
        // Direct paragraphs are the cell's lines. Other children, such as a cell note, are skipped
        // whole so that their text does not mix with the cell's.
        if (xml.namespaceUri() == QLatin1String(kText) && xml.name() == QLatin1String("p"))
            lines << paragraphText(xml);
        else
            xml.skipCurrentElement();
    }
    // The value comes from the attribute, not from the displayed paragraph, which may be rounded
    // or formatted. A cell without a value type stays Empty.
    if (type == QLatin1String("float") || type == QLatin1String("percentage") ||
        type == QLatin1String("currency")) {
        cell.kind = XlsCell::Number;
        cell.number = attributes.value(kOffice, "value").toDouble();
    } else if (!type.isEmpty()) {
        cell.kind = XlsCell::Text; // strings; dates and times are not written by the roads
        cell.text =
            type == QLatin1String("string") && attributes.hasAttribute(kOffice, "string-value")
                ? attributes.value(kOffice, "string-value").toString()
                : lines.join(u'\n');
    }
    return cell;
}

// A missing or unreadable count reads as 0 and is taken as 1.
int repeats(const QXmlStreamAttributes &attributes, const char *name) {
    return qMax(1, attributes.value(kTable, name).toInt());
}

// The first table of a flat OpenDocument sheet. Repeated empty rows and cells (the office
// program closes a sheet with a million of them) count only where a value follows.
QList<QList<XlsCell>> firstTable(QXmlStreamReader &xml) {
    QList<QList<XlsCell>> rows;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.namespaceUri() == QLatin1String(kTable) && xml.name() == QLatin1String("table"))
            break;
    }
    qsizetype emptyRows = 0;
    int depth = 0; // inside row groups and header rows
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Rows and skipped elements consume their own end tags below, so an end seen here
            // closes a group, or at depth 0 the table itself.
            if (depth-- == 0)
                break; // the table's end
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Groups that may hold rows are entered and counted in depth; anything else is skipped
        // together with its end tag, which keeps the count right.
        if (xml.name() != QLatin1String("table-row")) {
            if (xml.name().startsWith(QLatin1String("table-")) &&
                xml.name() != QLatin1String("table-column") &&
                xml.name() != QLatin1String("table-columns"))
                ++depth; // table-header-rows, table-row-group, table-rows
            else
                xml.skipCurrentElement();
            continue;
        }
        const int rowRepeats = repeats(xml.attributes(), "number-rows-repeated");
        QList<XlsCell> row;
        // Empty cells are held back and written just before the next value. A, two empties, B and
        // a thousand empties give four cells, because the last run is dropped with the row.
        qsizetype emptyCells = 0;
        while (xml.readNextStartElement()) {
            const int cellRepeats = repeats(xml.attributes(), "number-columns-repeated");
            const XlsCell cell = readCell(xml);
            if (cell.kind == XlsCell::Empty) {
                emptyCells += cellRepeats;
                continue;
            }
            for (; emptyCells > 0; --emptyCells)
                row << XlsCell{};
            for (int n = 0; n < cellRepeats; ++n)
                row << cell;
        }
        // The same holding back for rows: empty ones are added when a later row has a value, and
        // those at the table's end are dropped.
        if (row.isEmpty()) {
            emptyRows += rowRepeats;
            continue;
        }
        for (; emptyRows > 0; --emptyRows)
            rows << QList<XlsCell>{};
        for (int n = 0; n < rowRepeats; ++n)
            rows << row;
    }
    // Short rows are filled with Empty cells up to the longest one, so every row has the same
    // length.
    qsizetype width = 0;
    for (const QList<XlsCell> &row : rows)
        width = qMax(width, row.size());
    for (QList<XlsCell> &row : rows)
        row.resize(width);
    return rows;
}

} // namespace

QString XlsCell::shown() const {
    if (kind == Number)
        return QString::number(number, 'g', 15);
    return text;
}

const XlsCell &XlsSheet::at(int r, int c) const {
    // Static, so that the reference returned for a place outside the sheet stays valid after the
    // call.
    static const XlsCell empty;
    if (r < 0 || r >= rows.size() || c < 0 || c >= rows.at(r).size())
        return empty;
    return rows.at(r).at(c);
}

QString XlsSheet::rowText(int r) const {
    QStringList texts;
    // The row is checked before rows.at(r) is touched, so a row outside the sheet gives "". Cells
    // A, empty, B, empty give "A||B".
    for (int c = 0; r >= 0 && r < rows.size() && c < rows.at(r).size(); ++c)
        texts << at(r, c).shown();
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts.join(u'|');
}

QString officeConverted(const QString &source, const QString &format, const QString &folder) {
    // The extension is the part of the format before the first colon: "book.xls" with "txt:Text
    // (encoded):UTF8" is expected as "book.txt".
    const QString produced = QDir(folder).filePath(QFileInfo(source).completeBaseName() + u'.' +
                                                   format.section(u':', 0, 0));
    // A fresh profile's first start now and then ends without converting (seen when many office
    // programs start at once on a new machine); a second start converts.
    for (int attempt = 0; attempt < 2 && !QFileInfo(produced).isFile(); ++attempt) {
        QProcess office;
        office.setProcessChannelMode(QProcess::MergedChannels);
        office.start(
            QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=") +
                 QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("profile"))).toString(),
             QStringLiteral("--headless"), QStringLiteral("--norestore"),
             QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), folder, source});
        // Three minutes for one attempt. A hung program is killed and waited for, so that it is
        // gone before the next attempt uses the same profile folder.
        if (!office.waitForFinished(180000)) {
            office.kill();
            office.waitForFinished();
        }
    }
    return QFileInfo(produced).isFile() ? produced : QString();
}

XlsSheet readXlsSheet(const QString &fileName) {
    XlsSheet sheet;
    // Removed with its contents on return, so the sheet must be parsed completely before then.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/arena-xlsread-XXXXXX"));
    // A plain name for the office program's command line.
    const QString source = work.filePath(QStringLiteral("book.xls"));
    if (!work.isValid() || !QFile::copy(fileName, source)) {
        sheet.error = QStringLiteral("cannot read ") + fileName;
        return sheet;
    }
    QFile flat(officeConverted(source, QStringLiteral("fods"), work.path()));
    if (flat.fileName().isEmpty() || !flat.open(QIODevice::ReadOnly)) {
        sheet.error = QStringLiteral("LibreOffice cannot read ") + fileName;
        return sheet;
    }
    QXmlStreamReader xml(&flat);
    sheet.rows = firstTable(xml);
    // Asked before the check for no rows, since broken XML can also leave the rows empty and its
    // own message says more. Rows read before the error stay in the sheet.
    if (xml.hasError())
        sheet.error =
            QStringLiteral("LibreOffice's sheet of %1: %2").arg(fileName, xml.errorString());
    else if (sheet.rows.isEmpty())
        sheet.error = QStringLiteral("LibreOffice finds no cell in ") + fileName;
    return sheet;
}

} // namespace arena::test
