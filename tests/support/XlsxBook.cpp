/*
 * Unpacks an .xlsx archive with libzip and walks its XML parts with QXmlStreamReader.
 * readXlsxSheets loads the shared strings and the style formats first, because cells refer to both
 * by index, then finds the sheets through the workbook part and its relationships and has sheetOf
 * turn each one into a BookSheet. readXlsxBook keeps the first of these, and readOfficeBook puts a
 * conversion to .xlsx in front. Failures are reported as text in BookSheet::error, so a caller
 * checks that before it trusts the cells.
 */
#include "XlsxBook.h"

#include "XlsSheet.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <zip.h>

namespace arena::test {

namespace {

// A part that is missing, cannot be opened or yields fewer bytes than its recorded size comes back
// as an empty array; readXlsxSheets relies on that to report a sheet without a part.
QByteArray zipPart(zip_t *zip, const char *name) {
    zip_stat_t stat;
    if (zip_stat(zip, name, 0, &stat) != 0)
        return {};
    zip_file_t *file = zip_fopen(zip, name, 0);
    if (!file)
        return {};
    QByteArray bytes(qsizetype(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    return read == zip_int64_t(stat.size) ? bytes : QByteArray();
}

// "AB12" as row 11, column 27.
std::pair<int, int> cellPlace(QStringView ref) {
    // Letters count as digits 1 to 26 with no zero: for "AB", A gives 1, then B gives 1 * 26 + 2 =
    // 28, and the minus one at the end makes it 27.
    int column = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i)
        column = column * 26 + (ref[i].unicode() - u'A' + 1);
    return {ref.mid(i).toInt() - 1, column - 1};
}

QStringList sharedStrings(const QByteArray &xml) {
    QStringList strings;
    QXmlStreamReader r(xml);
    QString current;
    while (!r.atEnd()) {
        r.readNext();
        // Cells refer to these strings by position, so each si adds one entry, even an empty one.
        // Text split into formatted runs has several t elements, which are joined until the si
        // ends.
        if (r.isStartElement() && r.name() == u"si")
            current.clear();
        else if (r.isStartElement() && r.name() == u"t")
            current += r.readElementText();
        else if (r.isEndElement() && r.name() == u"si")
            strings.append(current);
    }
    return strings;
}

// The number format of each cell style, by the style's index.
QStringList styleFormats(const QByteArray &xml) {
    // Built-in formats need no numFmt element in the file, so these are set in advance; an id
    // found in neither place is named by its number, such as "builtin 14".
    QMap<int, QString> codes{{0, "General"}, {1, "0"}, {2, "0.00"}, {49, "@"}};
    QStringList formats;
    QXmlStreamReader r(xml);
    // The styles part also keeps xf elements in cellStyleXfs; counting those would shift the
    // indexes that the cells use.
    bool inCellXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"numFmt")
            codes[r.attributes().value("numFmtId").toInt()] =
                r.attributes().value("formatCode").toString();
        else if (r.isStartElement() && r.name() == u"cellXfs")
            inCellXfs = true;
        else if (r.isEndElement() && r.name() == u"cellXfs")
            inCellXfs = false;
        else if (inCellXfs && r.isStartElement() && r.name() == u"xf")
            formats.append(codes.value(
                r.attributes().value("numFmtId").toInt(),
                QStringLiteral("builtin %1").arg(r.attributes().value("numFmtId").toInt())));
    }
    return formats;
}

} // namespace

QString BookCell::shown() const {
    if (kind == Text)
        return text;
    if (kind == Empty)
        return {};
    // The zeros after the point set the decimals: "0.00" captures "00", so 8.5 shows as "8.50".
    // Other formats get up to 15 significant digits, which hides binary noise in sums such as 0.1
    // + 0.2.
    static const QRegularExpression fixed(QStringLiteral("^0\\.(0+)$"));
    const auto match = fixed.match(format);
    if (match.hasMatch())
        return QString::number(number, 'f', int(match.capturedLength(1)));
    return QString::number(number, 'g', 15);
}

const BookCell &BookSheet::at(int r, int c) const {
    // One shared empty cell answers for places the file does not store, so the returned reference
    // outlives the call in either case.
    static const BookCell empty;
    const auto found = cells.constFind({r, c});
    return found == cells.cend() ? empty : *found;
}

QString BookSheet::rowText(int r) const {
    QStringList texts;
    // The map is ordered by row and then column, so a row's cells arrive from left to right.
    // Columns without a cell are padded: texts in columns 0 and 2 give "a||c".
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        if (it.key().first == r) {
            while (texts.size() < it.key().second)
                texts.append(QString());
            texts.append(it->shown());
        }
    while (!texts.isEmpty() && texts.constLast().isEmpty())
        texts.removeLast();
    return texts.join(u'|');
}

int BookSheet::findRow(const QString &text, int from) const {
    // A row without cells has the text "", so a search for "" finds the first blank row below
    // rowCount.
    for (int r = from; r < rowCount; ++r)
        if (rowText(r) == text)
            return r;
    return -1;
}

namespace {

BookSheet sheetOf(const QByteArray &xml, const QStringList &strings, const QStringList &formats) {
    BookSheet sheet;
    QXmlStreamReader r(xml);
    // These three carry one cell from its opening c element, through its v or t, to the closing c
    // that stores it.
    BookCell cell;
    std::pair<int, int> place;
    QString type;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"row") {
            const int row = r.attributes().value("r").toInt() - 1;
            if (r.attributes().value("customHeight") == u"1" ||
                r.attributes().value("customHeight") == u"true")
                sheet.rowHeights[row] = r.attributes().value("ht").toDouble();
        } else if (r.isStartElement() && r.name() == u"c") {
            place = cellPlace(r.attributes().value("r"));
            type = r.attributes().value("t").toString();
            cell = BookCell();
            const int style = r.attributes().value("s").toInt();
            cell.format = style < formats.size() ? formats.at(style) : QStringLiteral("General");
        } else if (r.isStartElement() && (r.name() == u"v" || r.name() == u"t")) {
            const QString value = r.readElementText();
            // For type "s" the value is an index into the shared strings, not the text itself.
            // Types not named here leave the cell Empty.
            if (type == u"s") {
                cell.kind = BookCell::Text;
                cell.text = strings.value(value.toInt());
            } else if (type == u"str" || type == u"inlineStr") {
                cell.kind = BookCell::Text;
                cell.text += value;
            } else if (type.isEmpty() || type == u"n") {
                cell.kind = BookCell::Number;
                cell.number = value.toDouble();
            }
        } else if (r.isEndElement() && r.name() == u"c") {
            sheet.cells.insert(place, cell);
            sheet.rowCount = qMax(sheet.rowCount, place.first + 1);
        } else if (r.isStartElement() && r.name() == u"mergeCell") {
            const QStringList ends = r.attributes().value("ref").toString().split(u':');
            // "B2:D3" becomes the corners (1, 1) and (3, 2); QRect counts both corners, so it is 3
            // wide and 2 high.
            const auto a = cellPlace(ends.value(0));
            const auto b = cellPlace(ends.value(1));
            sheet.merged.append(QRect(QPoint(a.second, a.first), QPoint(b.second, b.first)));
        }
    }
    if (r.hasError())
        sheet.error = QStringLiteral("unreadable sheet: ") + r.errorString();
    return sheet;
}

// The sheets' names and parts in the workbook's order.
QList<std::pair<QString, QString>> sheetPartNames(const QByteArray &workbook,
                                                  const QByteArray &rels) {
    QMap<QString, QString> targets;
    QXmlStreamReader r(rels);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"Relationship") {
            // A target with a leading slash starts at the archive's root, others at xl/:
            // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
            const QString target = r.attributes().value("Target").toString();
            targets[r.attributes().value("Id").toString()] =
                target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        }
    QList<std::pair<QString, QString>> parts;
    QXmlStreamReader w(workbook);
    while (!w.atEnd())
        if (w.readNext() == QXmlStreamReader::StartElement && w.name() == u"sheet") {
            QString id;
            // Matched by local name, so the attribute's namespace prefix does not matter; sheetId
            // has another local name.
            for (const QXmlStreamAttribute &a : w.attributes())
                if (a.name() == u"id")
                    id = a.value().toString();
            parts.append({w.attributes().value("name").toString(), targets.value(id)});
        }
    return parts;
}

} // namespace

QList<std::pair<QString, BookSheet>> readXlsxSheets(const QString &fileName) {
    int failure = 0;
    zip_t *zip = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &failure);
    if (!zip) {
        BookSheet sheet;
        sheet.error = QStringLiteral("cannot open ") + fileName;
        return {{QString(), sheet}};
    }
    const QStringList strings = sharedStrings(zipPart(zip, "xl/sharedStrings.xml"));
    const QStringList formats = styleFormats(zipPart(zip, "xl/styles.xml"));
    QList<std::pair<QString, BookSheet>> sheets;
    for (const auto &[name, part] : sheetPartNames(zipPart(zip, "xl/workbook.xml"),
                                                   zipPart(zip, "xl/_rels/workbook.xml.rels"))) {
        const QByteArray xml = zipPart(zip, part.toUtf8().constData());
        BookSheet sheet = sheetOf(xml, strings, formats);
        // Set after sheetOf, so that this message replaces the parser's complaint about empty
        // input.
        if (xml.isEmpty())
            sheet.error = QStringLiteral("no part ") + part + QStringLiteral(" in ") + fileName;
        sheets.append({name, sheet});
    }
    zip_close(zip);
    return sheets;
}

BookSheet readXlsxBook(const QString &fileName) {
    const QList<std::pair<QString, BookSheet>> sheets = readXlsxSheets(fileName);
    if (sheets.isEmpty()) {
        BookSheet sheet;
        sheet.error = QStringLiteral("no first sheet in ") + fileName;
        return sheet;
    }
    return sheets.constFirst().second;
}

BookSheet readOfficeBook(const QString &fileName) {
    // The folder is deleted when this object goes, which is after the converted file has been read
    // into the returned sheet.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/arena-book-XXXXXX"));
    const QString converted = officeConverted(fileName, QStringLiteral("xlsx"), work.path());
    if (converted.isEmpty()) {
        BookSheet sheet;
        sheet.error = QStringLiteral("LibreOffice did not read ") + fileName;
        return sheet;
    }
    return readXlsxBook(converted);
}

} // namespace arena::test
