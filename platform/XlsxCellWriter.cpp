/*
 * Writes text cells into the active sheet of an .xlsx file. writeXlsxCells() opens the archive,
 * follows the relationships to the sheet's part and hands its XML to insertInlineCells(), which
 * runs a SheetEditor over it. The editor reads the XML once from front to back, takes cells out of
 * its pending map as their places come by, and notes the changes as edits with offsets into the
 * original text, which apply() then joins into the result. That result must pass a check for
 * well-formed XML before it replaces the zip entry, and the file on disk changes only at
 * zip_close().
 */
#include "platform/XlsxCellWriter.h"

#include "platform/XlsxParts.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <climits>
#include <map>

namespace platform {
namespace {

using namespace xlsx;

// The sheet size of the format. Writes beyond it are dropped by SheetEditor's constructor, and
// parseReference() refuses columns beyond it.
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;

using RowCells = std::map<int, QString>; // column -> text

// The caller has already seen the underscore at i. An escape takes seven characters, such as
// "_x000D_", so the last one is at i + 6 and must exist.
bool isEscapeAt(const QString &text, qsizetype i) {
    if (i + 6 >= text.size() || text[i + 1] != u'x' || text[i + 6] != u'_')
        return false;
    bool ok = false;
    text.mid(i + 2, 4).toUShort(&ok, 16);
    return ok;
}

// Cell text as OOXML holds it: markup characters as entities, control characters and the
// literal look of an escape as "_xHHHH_", unpaired surrogates as U+FFFD.
QString escapeCellText(const QString &text) {
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A carriage return is not let through with tab and newline: an XML parser turns a raw one
        // into a newline, so it is written as "_x000D_".
        const char16_t u = c.unicode();
        if (u == u'&')
            out += QStringLiteral("&amp;");
        else if (u == u'<')
            out += QStringLiteral("&lt;");
        else if (u == u'>')
            out += QStringLiteral("&gt;");
        else if (u == u'\t' || u == u'\n')
            out += c;
        else if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
            out += QStringLiteral("_x") +
                   QString::number(uint(u), 16).toUpper().rightJustified(4, u'0') + u'_';
        else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // Both halves of the pair are copied here and the index moves past the second;
            // otherwise the next round would take it for an unpaired surrogate.
            out += c;
            out += text[++i];
        } else if (c.isSurrogate())
            out += QChar(0xFFFD);
        else if (u == u'_' && isEscapeAt(text, i))
            out += QStringLiteral("_x005F_");
        else
            out += c;
    }
    return out;
}

// New elements must carry the prefix the sheet itself uses, or they would fall outside its
// namespace: "c" stays "c" without a prefix and becomes "x:c" with the prefix "x".
QString qualified(const QString &prefix, const char *name) {
    return prefix.isEmpty() ? QString::fromLatin1(name) : prefix + u':' + QLatin1String(name);
}

// One whole cell with its text inline, so the shared string table need not change. The style index
// is passed on from a replaced cell and is empty for a new one. xml:space keeps leading and
// trailing blanks from being lost.
QString cellXml(const QString &prefix, int row, int column, const QString &text,
                const QString &style) {
    QString xml =
        u'<' + qualified(prefix, "c") + QStringLiteral(" r=\"") + cellReference(row, column) + u'"';
    if (!style.isEmpty())
        xml += QStringLiteral(" s=\"") + style.toHtmlEscaped() + u'"';
    xml += QStringLiteral(" t=\"inlineStr\"><") + qualified(prefix, "is") + QStringLiteral("><") +
           qualified(prefix, "t") + QStringLiteral(" xml:space=\"preserve\">") +
           escapeCellText(text) + QStringLiteral("</") + qualified(prefix, "t") +
           QStringLiteral("></") + qualified(prefix, "is") + QStringLiteral("></") +
           qualified(prefix, "c") + u'>';
    return xml;
}

// Writes the cells to the left of beforeColumn and erases them from the map, so what remains is
// still to be placed. The map keeps columns ascending, as the format wants them; INT_MAX as the
// limit empties it.
QString cellsXml(const QString &prefix, int row, RowCells &cells, int beforeColumn) {
    QString xml;
    while (!cells.empty() && cells.begin()->first < beforeColumn) {
        xml += cellXml(prefix, row, cells.begin()->first, cells.begin()->second, {});
        cells.erase(cells.begin());
    }
    return xml;
}

// A whole new row. It uses up the cells, so the caller's map entry is empty afterwards and can be
// erased.
QString rowXml(const QString &prefix, int row, RowCells &cells) {
    return u'<' + qualified(prefix, "row") + QStringLiteral(" r=\"%1\">").arg(row) +
           cellsXml(prefix, row, cells, INT_MAX) + QStringLiteral("</") + qualified(prefix, "row") +
           u'>';
}

// Splits a reference such as "AB12" into column 1 * 26 + 2 = 28 and row 12. On failure row and
// column keep their values, which lets startElement() pass in the position it assumes by default.
bool parseReference(QStringView ref, int &row, int &column) {
    qsizetype i = 0;
    qint64 col = 0;
    // The limit in the condition ends the loop soon after the column leaves the sheet, so a long
    // run of letters cannot overflow.
    while (i < ref.size() && ref[i].isLetter() && col <= kMaxColumns)
        col = col * 26 + (ref[i++].toUpper().unicode() - u'A' + 1);
    while (i < ref.size() && ref[i] == u'$')
        ++i;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (col < 1 || col > kMaxColumns || !ok || r < 1)
        return false;
    row = r;
    column = int(col);
    return true;
}

// The start tag of a row that gains cells: "spans" is only a hint for readers and may no
// longer hold, so it goes.
QString withoutSpans(const QString &tag) {
    static const QRegularExpression spans(
        QStringLiteral(R"re(\s+spans\s*=\s*("[^"]*"|'[^']*'))re"));
    return QString(tag).remove(spans);
}

// The dimension element's range grown to cover the written cells.
QString grownDimension(const QString &tag, int lastRow, int lastColumn) {
    // Group 2 is the value in double quotes, group 3 the one in single quotes.
    static const QRegularExpression ref(QStringLiteral(R"re(\bref\s*=\s*("([^"]*)"|'([^']*)'))re"));
    const auto match = ref.match(tag);
    if (!match.hasMatch())
        return tag;
    const QString range = match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
    const QStringList corners = range.split(u':');
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (!parseReference(corners.first(), r1, c1) ||
        !parseReference(corners.size() > 1 ? corners[1] : corners[0], r2, c2))
        return tag;
    // "B2:D5" with a last written row of 10 and column of 3 becomes "B2:D10". A single-cell range
    // counts as both corners, and with no cells written the last row and column are 0 and change
    // nothing.
    const QString grown =
        cellReference(std::min(r1, r2), std::min(c1, c2)) + u':' +
        cellReference(std::max({r1, r2, lastRow}), std::max({c1, c2, lastColumn}));
    QString out = tag;
    out.replace(match.capturedStart(), match.capturedLength(),
                QStringLiteral("ref=\"") + grown + u'"');
    return out;
}

// A piece of the sheet replaced by new text. A start tag rewritten in place carries the
// closing tag that makes it a whole element, and the attributes it must keep: all of the
// original's but the one the rewrite may change.
struct Edit {
    // Offsets into the original sheet, the end not included; equal values mark a pure insertion.
    // The closer is not part of the output: it is there for editsStayWellFormed(), which needs
    // whole elements.
    qsizetype from, to;
    QString text;
    QString closer = {};
    QString element = {}; // the rewritten tag's name, empty for new pieces
    QStringView changes = {};
    QList<QXmlStreamAttribute> kept = {};
};

// An empty name keeps all attributes, as none has an empty name.
QList<QXmlStreamAttribute> attributesBut(const QXmlStreamAttributes &attributes, QStringView name) {
    QList<QXmlStreamAttribute> kept;
    kept.reserve(attributes.size());
    for (const QXmlStreamAttribute &attribute : attributes)
        if (attribute.qualifiedName() != name)
            kept.append(attribute);
    return kept;
}

// The order counts too. That suits the rewrites, which change or remove one attribute and leave
// the others where they are.
bool sameAttributes(const QList<QXmlStreamAttribute> &a, const QList<QXmlStreamAttribute> &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const QXmlStreamAttribute &x, const QXmlStreamAttribute &y) {
                          return x.qualifiedName() == y.qualifiedName() && x.value() == y.value();
                      });
}

// Merges the wanted cells into a sheet's XML. run() uses up the pending cells, so an editor serves
// for one run, and editsStayWellFormed() has a meaning only after it. The XML string is held by
// reference and must outlive the editor.
class SheetEditor {
public:
    SheetEditor(const QString &xml, const QList<CellWrite> &cells) : m_xml(xml) {
        for (const CellWrite &cell : cells) {
            if (cell.row < 1 || cell.row > kMaxRows || cell.column < 1 || cell.column > kMaxColumns)
                continue;
            // Of two writes to the same cell the later one wins. The nested maps also sort rows
            // and columns, which the single forward pass depends on.
            m_pending[cell.row][cell.column] = cell.text;
            m_lastRow = std::max(m_lastRow, cell.row);
            m_lastColumn = std::max(m_lastColumn, cell.column);
        }
    }

    bool run(QString &result, QString &reason) {
        QXmlStreamReader xml(m_xml);
        qsizetype previous = 0;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            // The reader's offset after a token is that token's end, so the previous end is where
            // the current token starts. startElement() may move the end forward when it has read a
            // whole cell.
            qsizetype end = xml.characterOffset();
            if (token == QXmlStreamReader::StartElement)
                startElement(xml, previous, end);
            else if (token == QXmlStreamReader::EndElement)
                endElement(xml, previous);
            previous = end;
        }
        if (xml.hasError()) {
            reason = QStringLiteral("工作表不是有效的XML：%1").arg(xml.errorString());
            return false;
        }
        // Without a sheetData element there is no place for cells, so the sheet is refused even
        // when the list of writes is empty. Cells that found no place are a failure too, not a
        // silent loss.
        if (!m_sawSheetData || !m_pending.empty()) {
            reason = QStringLiteral("工作表没有数据区");
            return false;
        }
        result = apply();
        return true;
    }

private:
    // The reader reports a start and an end for "<row/>" just as for "<row></row>", so the source
    // text has to tell them apart.
    bool selfClosing(qsizetype from, qsizetype to) const {
        return QStringView(m_xml).mid(from, to - from).trimmed().endsWith(u"/>");
    }

    void startElement(QXmlStreamReader &xml, qsizetype &start, qsizetype &end) {
        const QStringView name = xml.name();
        // The range can be rewritten here, before the rows are read, because the constructor has
        // already worked out the last row and column.
        if (!m_inSheetData && name == u"dimension") {
            m_edits.append(
                {start, end, grownDimension(m_xml.mid(start, end - start), m_lastRow, m_lastColumn),
                 selfClosing(start, end)
                     ? QString()
                     : QStringLiteral("</") + xml.qualifiedName().toString() + u'>',
                 xml.qualifiedName().toString(), u"ref", attributesBut(xml.attributes(), u"ref")});
        } else if (!m_inSheetData && name == u"sheetData") {
            m_inSheetData = m_sawSheetData = true;
            m_prefix = xml.prefix().toString();
            m_sheetDataAttributes = attributesBut(xml.attributes(), {});
            m_tagStart = start;
            m_tagEnd = end;
            m_tagSelfClosing = selfClosing(start, end);
        } else if (m_inSheetData && name == u"row") {
            startRow(xml, start, end);
        } else if (m_inRow && name == u"c") {
            // A cell may come without a reference; it then stands one column after the cell before
            // it.
            int row = m_row;
            int column = m_column + 1;
            const QString ref = attribute(xml, u"r");
            if (!ref.isEmpty())
                parseReference(ref, row, column);
            m_column = column;
            // Nothing is left to place in this row, so the cell's contents simply pass through
            // run().
            if (m_rowCells.empty())
                return;
            const QString style = attribute(xml, u"s");
            // Reads on to the cell's own end tag, so that the cell can be treated as one piece.
            // The depth starts at 1 for the start tag already read. Broken XML also ends the loop,
            // and run() reports it.
            for (int depth = 1; depth > 0 && !xml.atEnd();) {
                const auto token = xml.readNext();
                depth += token == QXmlStreamReader::StartElement ? 1
                         : token == QXmlStreamReader::EndElement ? -1
                                                                 : 0;
            }
            const qsizetype cellEnd = xml.characterOffset();
            // With B and D to write into a row that holds A and C, B goes in front of C here; D
            // waits for the end of the row.
            const QString before = cellsXml(m_rowPrefix, m_row, m_rowCells, column);
            if (!before.isEmpty())
                m_edits.append({start, start, before});
            // The cells to the left are gone from the map, so a write to this very column can only
            // be its first entry. The whole element is replaced: an old value or formula goes and
            // the style stays.
            if (!m_rowCells.empty() && m_rowCells.begin()->first == column) {
                m_edits.append(
                    {start, cellEnd,
                     cellXml(m_rowPrefix, m_row, column, m_rowCells.begin()->second, style)});
                m_rowCells.erase(m_rowCells.begin());
            }
            // Tells run() that the cell has been consumed, so the next token starts after it.
            end = cellEnd;
        }
    }

    void startRow(QXmlStreamReader &xml, qsizetype start, qsizetype end) {
        // A missing or unreadable number becomes 0, and the row then counts as the one after the
        // row before it.
        const int number = attribute(xml, u"r").toInt();
        m_row = number > 0 ? number : m_row + 1;
        insertRowsBefore(m_row, start);
        m_inRow = true;
        m_column = 0;
        m_rowPrefix = xml.prefix().toString();
        m_tagStart = start;
        m_tagEnd = end;
        m_tagSelfClosing = selfClosing(start, end);
        // The row's cells leave the pending map here, so they are not written again as a new row
        // at the end. Those that fit no existing cell stay in m_rowCells until endElement().
        const auto found = m_pending.find(m_row);
        m_rowCells.clear();
        if (found != m_pending.end()) {
            m_rowCells = std::move(found->second);
            m_pending.erase(found);
            m_rowEdited = true;
            // Taken now because the end tag, where the edit is made, has no attributes.
            m_rowAttributes = attributesBut(xml.attributes(), u"spans");
        } else {
            m_rowEdited = false;
        }
    }

    void endElement(QXmlStreamReader &xml, qsizetype start) {
        if (m_inRow && xml.name() == u"row") {
            m_inRow = false;
            if (!m_rowEdited)
                return;
            // What is left lies to the right of the row's last cell.
            const QString rest = cellsXml(m_rowPrefix, m_row, m_rowCells, INT_MAX);
            QString tag = withoutSpans(m_xml.mid(m_tagStart, m_tagEnd - m_tagStart));
            const QString closer = QStringLiteral("</") + qualified(m_rowPrefix, "row") + u'>';
            // A row such as <row r="5"/> has to be opened up: the "/>" is cut off, then the cells
            // and a closing tag follow. That makes the text a whole element, so its edit needs no
            // closer.
            if (m_tagSelfClosing) {
                tag = tag.trimmed();
                tag.chop(2);
                tag += u'>' + rest + closer;
            } else if (!rest.isEmpty()) {
                // Here start is the offset of the closing tag, so the cells land right in front of
                // it.
                m_edits.append({start, start, rest});
            }
            // Added after the edits for the row's cells although it lies before them in the sheet;
            // apply() sorts this out.
            m_edits.append({m_tagStart, m_tagEnd, tag, m_tagSelfClosing ? QString() : closer,
                            qualified(m_rowPrefix, "row"), u"spans", std::move(m_rowAttributes)});
        } else if (m_inSheetData && !m_inRow && xml.name() == u"sheetData") {
            m_inSheetData = false;
            QString rows;
            // Every row read has taken out the pending rows up to its own number, so these are
            // numbered above all rows the sheet holds.
            while (!m_pending.empty())
                rows += rowXml(m_prefix, m_pending.begin()->first, m_pending.begin()->second),
                    m_pending.erase(m_pending.begin());
            if (m_tagSelfClosing) {
                QString tag = m_xml.mid(m_tagStart, m_tagEnd - m_tagStart).trimmed();
                tag.chop(2);
                m_edits.append({m_tagStart,
                                m_tagEnd,
                                tag + u'>' + rows + QStringLiteral("</") +
                                    qualified(m_prefix, "sheetData") + u'>',
                                {},
                                qualified(m_prefix, "sheetData"),
                                {},
                                std::move(m_sheetDataAttributes)});
            } else if (!rows.isEmpty()) {
                m_edits.append({start, start, rows});
            }
        }
    }

    // With rows 2, 3 and 7 pending and the sheet going from row 1 to row 5, rows 2 and 3 are
    // written in front of row 5 and row 7 stays pending. They use the prefix of sheetData, their
    // parent.
    void insertRowsBefore(int row, qsizetype at) {
        QString rows;
        while (!m_pending.empty() && m_pending.begin()->first < row) {
            rows += rowXml(m_prefix, m_pending.begin()->first, m_pending.begin()->second);
            m_pending.erase(m_pending.begin());
        }
        if (!rows.isEmpty())
            m_edits.append({at, at, rows});
    }

public:
    // The sheet read well-formed, so the edited sheet does too when every new piece is
    // well-formed where it goes: the new cells and rows whole elements (their prefixes are the
    // ones in force where they go), and every rewritten start tag the same element with the
    // same attributes but the one it changes. All pieces are read in one small document, each
    // in its own wrapper; a false answer only means the whole result must be read again.
    bool editsStayWellFormed() const {
        // Room for the text without growing: 7 is the length of "<e>" and "</e>" together, and 32
        // more than covers the 15 characters of the outer tags.
        qsizetype size = 32;
        for (const Edit &edit : m_edits)
            size += edit.text.size() + edit.closer.size() + 7;
        QString pieces;
        pieces.reserve(size);
        pieces += u"<edits>";
        for (const Edit &edit : m_edits) {
            pieces += u"<e>";
            pieces += edit.text;
            pieces += edit.closer;
            pieces += u"</e>";
        }
        pieces += u"</edits>";
        QXmlStreamReader xml(pieces);
        // The prefixes are declared in the sheet and not in this small document, so with
        // namespaces on a tag like "x:row" would be an error.
        xml.setNamespaceProcessing(false);
        qsizetype index = -1;
        int depth = 0;
        bool first = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                --depth;
                continue;
            }
            // Both depend on declarations, which the pieces do not carry, so they cannot be judged
            // here.
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                return false;
            if (token != QXmlStreamReader::StartElement)
                continue;
            // Depth 1 is the outer element, depth 2 the wrapper of one piece and depth 3 the
            // elements of the piece itself. Only the first of those is compared, as that is the
            // rewritten tag.
            if (++depth == 2) {
                ++index;
                first = true;
            } else if (depth == 3 && first) {
                first = false;
                const Edit &edit = m_edits[index];
                if (!edit.element.isEmpty() &&
                    (xml.qualifiedName() != edit.element ||
                     !sameAttributes(attributesBut(xml.attributes(), edit.changes), edit.kept)))
                    return false;
            }
        }
        // The count catches a piece that closes its wrapper and opens another: the document would
        // still be well-formed, but with more wrappers than edits.
        return !xml.hasError() && index + 1 == m_edits.size();
    }

private:
    // One pass over the sheet: the edits in document order, each piece of the sheet copied
    // once. At one place the insertions come before what replaces the element there, later
    // insertions in front of earlier ones.
    QString apply() {
        // Indexes are sorted instead of the edits, which keeps the order of creation available to
        // settle ties.
        QList<qsizetype> order(m_edits.size());
        for (qsizetype i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [this](qsizetype a, qsizetype b) {
            const Edit &x = m_edits[a], &y = m_edits[b];
            if (x.from != y.from)
                return x.from < y.from;
            if (x.to != y.to)
                return x.to < y.to;
            return a > b;
        });
        qsizetype size = m_xml.size();
        for (const Edit &edit : m_edits)
            size += edit.text.size() - (edit.to - edit.from);
        QString out;
        out.reserve(size);
        qsizetype at = 0;
        // Needs the edits sorted and free of overlap: the original is copied from the end of one
        // to the start of the next.
        for (const qsizetype i : order) {
            const Edit &edit = m_edits[i];
            out += QStringView(m_xml).mid(at, edit.from - at);
            out += edit.text;
            at = edit.to;
        }
        out += QStringView(m_xml).mid(at);
        return out;
    }

    const QString &m_xml;
    // Rows not reached yet; an entry is erased once its row is found or written.
    std::map<int, RowCells> m_pending;
    QList<Edit> m_edits;
    // The cells of the current row that are still to be placed.
    RowCells m_rowCells;
    QList<QXmlStreamAttribute> m_rowAttributes, m_sheetDataAttributes;
    QString m_prefix, m_rowPrefix;
    qsizetype m_tagStart = 0, m_tagEnd = 0;
    int m_lastRow = 0, m_lastColumn = 0;
    // The last row and cell read, from which an element without a reference gets its position.
    int m_row = 0, m_column = 0;
    bool m_tagSelfClosing = false;
    bool m_inSheetData = false, m_sawSheetData = false, m_inRow = false, m_rowEdited = false;
};

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Finds the entry whatever the case of its name. The stated size is checked against 512 MiB before
// memory is taken for it, and a read that yields fewer bytes counts as a failure.
bool readEntry(zip_t *zip, const QString &name, QByteArray &data, zip_uint64_t *index = nullptr) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(zip, name.toUtf8().constData(), ZIP_FL_NOCASE, &st) != 0 ||
        !(st.valid & ZIP_STAT_SIZE) || st.size > zip_uint64_t(512) * 1024 * 1024)
        return false;
    zip_file_t *file = zip_fopen_index(zip, st.index, 0);
    if (!file)
        return false;
    data.resize(qsizetype(st.size));
    const zip_int64_t got = zip_fread(file, data.data(), st.size);
    zip_fclose(file);
    if (index)
        *index = st.index;
    return got == zip_int64_t(st.size);
}

// The package path of the active sheet, as the reader finds it.
QString activeSheetPart(zip_t *zip, QString &reason) {
    QByteArray data;
    QString workbookPart;
    if (readEntry(zip, QStringLiteral("_rels/.rels"), data))
        workbookPart =
            relatedPart(readRelationships(data, QStringLiteral(".")), u"/officeDocument");
    // A package without usable relationships may still have its workbook in the usual place.
    if (workbookPart.isEmpty())
        workbookPart = QStringLiteral("xl/workbook.xml");
    if (!readEntry(zip, workbookPart, data)) {
        reason = QStringLiteral("工作簿缺少组成部分 %1").arg(workbookPart);
        return {};
    }
    QXmlStreamReader xml(data);
    const WorkbookInfo info = readWorkbookInfo(xml);
    if (info.activeTab < 0 || info.activeTab >= info.sheets.size() ||
        !readEntry(zip, relsPathOf(workbookPart), data)) {
        reason = QStringLiteral("工作簿没有可用的活动工作表");
        return {};
    }
    const Relationship sheet =
        readRelationships(data, folderOf(workbookPart)).value(info.sheets[info.activeTab].relId);
    // A chart sheet has another type and holds no cells. Only the end is compared because the part
    // before it differs between the variants of OOXML.
    if (!sheet.type.endsWith(u"/worksheet")) {
        reason = QStringLiteral("活动工作表不是数据工作表");
        return {};
    }
    return sheet.target;
}

} // namespace

QString cellReference(int row, int column) {
    QString letters;
    // Letters come out last first, and there is no zero digit, hence the c - 1. For 28, 27 % 26 =
    // 1 gives B and 27 / 26 = 1 then gives A: "AB".
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

std::optional<QByteArray> insertInlineCells(const QByteArray &sheetXml,
                                            const QList<CellWrite> &cells, QString &reason) {
    // The text is decoded and written back as UTF-8, so a sheet marked as UTF-16 is refused.
    if (sheetXml.startsWith("\xFF\xFE") || sheetXml.startsWith("\xFE\xFF")) {
        reason = QStringLiteral("工作表的编码无法写入");
        return std::nullopt;
    }
    // The mark is taken off before parsing and put back at the end, so the edits' offsets count
    // from the first real character.
    const bool bom = sheetXml.startsWith("\xEF\xBB\xBF");
    const QString xml = QString::fromUtf8(bom ? sheetXml.mid(3) : sheetXml);
    QString edited;
    SheetEditor editor(xml, cells);
    if (!editor.run(edited, reason))
        return std::nullopt;
    // What goes back into the package must read again as the same kind of document: it does
    // when the new pieces do, and otherwise the whole result is read again to tell.
    if (!editor.editsStayWellFormed()) {
        QXmlStreamReader check(edited);
        while (!check.atEnd())
            check.readNext();
        if (check.hasError()) {
            reason = QStringLiteral("写入后的工作表无效：%1").arg(check.errorString());
            return std::nullopt;
        }
    }
    return (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + edited.toUtf8();
}

bool writeXlsxCells(const QString &fileName, const QList<CellWrite> &cells, QString &reason) {
    int error = 0;
    // Until zip_close() succeeds, leaving the function discards the archive and the file keeps its
    // old contents.
    ZipHandle zip(zip_open(QFile::encodeName(fileName).constData(), 0, &error), zip_discard);
    if (!zip) {
        reason = QStringLiteral("文件不是有效的xlsx压缩包");
        return false;
    }
    const QString part = activeSheetPart(zip.get(), reason);
    if (part.isEmpty())
        return false;
    QByteArray sheet;
    zip_uint64_t index = 0;
    if (!readEntry(zip.get(), part, sheet, &index)) {
        reason = QStringLiteral("工作簿的组成部分 %1 无法读取").arg(part);
        return false;
    }
    const auto edited = insertInlineCells(sheet, cells, reason);
    if (!edited)
        return false;
    // libzip keeps the buffer until the archive is closed; the other entries are copied as
    // they are stored, and the archive goes to a temporary file that replaces the original.
    const QByteArray data = *edited;
    zip_source_t *source =
        zip_source_buffer(zip.get(), data.constData(), zip_uint64_t(data.size()), 0);
    if (!source || zip_file_replace(zip.get(), index, source, ZIP_FL_ENC_UTF_8) < 0) {
        // On success the archive owns the source; after a failed replace it is still ours to free.
        if (source)
            zip_source_free(source);
        reason = QStringLiteral("工作表无法写回：%1")
                     .arg(QString::fromLocal8Bit(zip_strerror(zip.get())));
        return false;
    }
    // The library drops a level given with the method the entry already has, so the level goes
    // with the default method, which is deflate.
    zip_set_file_compression(zip.get(), index, ZIP_CM_DEFAULT, zip_uint32_t(kSheetDeflateLevel));
    if (zip_close(zip.get()) != 0) {
        reason = QStringLiteral("工作簿无法保存：%1")
                     .arg(QString::fromLocal8Bit(zip_strerror(zip.get())));
        return false;
    }
    // A successful close has freed the archive, so the handle must let go of it or it would be
    // discarded a second time. After a failed close it is still valid, which is why its error text
    // can be read above.
    zip.release();
    return true;
}

} // namespace platform
