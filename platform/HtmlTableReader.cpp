/*
 * Turns the tables of an HTML page into one worksheet in a single forward pass, without building a
 * document tree. parseHtmlTable() alternates between text and tags: text goes through reference()
 * into the open cell, and tags drive TableBuilder, which tracks the current row, column and spans.
 * A cell reaches the sheet when it is closed, either by its own end tag or by the next cell, row
 * or table end. When the sheet refuses a cell, that false travels back through the builder and
 * ends the parse with a reason.
 */
#include "platform/HtmlTableReader.h"

#include "platform/WorkbookFormat.h"
#include "platform/WorkbookSheet.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <vector>

namespace platform {
namespace {

// Positions and spans are clamped to these bounds, which also keeps sums such as row + rowspan - 1
// (at most 2097151) within int.
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;

const QHash<QString, QString> &namedEntities() {
    static const QHash<QString, QString> entities{
        {QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},
        {QStringLiteral("nbsp"), QStringLiteral("\u00A0")},
        {QStringLiteral("times"), QStringLiteral("\u00D7")},
        {QStringLiteral("yen"), QStringLiteral("\u00A5")},
        {QStringLiteral("middot"), QStringLiteral("\u00B7")},
        {QStringLiteral("copy"), QStringLiteral("\u00A9")},
        {QStringLiteral("ensp"), QStringLiteral("\u2002")},
        {QStringLiteral("emsp"), QStringLiteral("\u2003")},
        {QStringLiteral("ldquo"), QStringLiteral("\u201C")},
        {QStringLiteral("rdquo"), QStringLiteral("\u201D")},
        {QStringLiteral("mdash"), QStringLiteral("\u2014")},
        {QStringLiteral("hellip"), QStringLiteral("\u2026")},
    };
    return entities;
}

// A character reference at `at` ('&'); the replacement and the length it covers, or an empty
// replacement when it is none (the '&' then stands for itself).
QString reference(QStringView text, qsizetype at, qsizetype &length) {
    const qsizetype semi = text.indexOf(u';', at + 1);
    // The distance limit keeps a bare '&' from pairing with a semicolon far along in the text; up
    // to 11 characters fit between the two.
    if (semi < 0 || semi - at > 12)
        return {};
    const QStringView body = text.mid(at + 1, semi - at - 1);
    // Set before the body is checked, so the caller must ignore it when the result is empty. For
    // "&#x4E2D;" the semicolon is 7 past the '&', the length is 8 and the body "#x4E2D" is read as
    // hex.
    length = semi - at + 1;
    if (body.startsWith(u'#')) {
        bool ok = false;
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        const uint code = hex ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10);
        // Zero, surrogates and values past the Unicode range are no characters, so such a
        // reference stays in the text as written.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {};
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    // The lookup is case-sensitive and gives an empty string for an unknown name, so "&AMP;" stays
    // literal.
    return namedEntities().value(body.toString());
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

struct Tag {
    QString name; // lower case
    bool closing = false;
    QString attributes;
};

// Parses the tag that starts at `at` ('<'); `end` receives the position after its '>'.
Tag readTag(const QString &html, qsizetype at, qsizetype &end) {
    Tag tag;
    qsizetype i = at + 1;
    if (i < html.size() && html[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < html.size() && (html[i].isLetterOrNumber() || html[i] == u':'))
        ++i;
    tag.name = html.mid(nameStart, i - nameStart).toLower();
    QChar quote;
    const qsizetype attrStart = i;
    // A '>' inside quotes belongs to the attribute, as in title="a>b", and does not end the tag.
    // Without a closing '>' the tag runs to the end of the page.
    while (i < html.size()) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            break;
        }
        ++i;
    }
    tag.attributes = html.mid(attrStart, i - attrStart);
    end = i < html.size() ? i + 1 : i;
    return tag;
}

// A whole-number attribute such as colspan="3"; 1 when missing or not a positive number.
int spanAttribute(const QString &attributes, QStringView name, int limit) {
    const QString lower = attributes.toLower();
    qsizetype at = 0;
    while ((at = lower.indexOf(name, at)) >= 0) {
        const bool wordStart = at == 0 || !lower[at - 1].isLetterOrNumber();
        qsizetype i = at + name.size();
        // Moves on before any continue, so that a match which is no attribute is not found again
        // forever.
        at = i;
        if (!wordStart)
            continue;
        while (i < lower.size() && isBlank(lower[i]))
            ++i;
        if (i >= lower.size() || lower[i] != u'=')
            continue;
        ++i;
        while (i < lower.size() && (isBlank(lower[i]) || lower[i] == u'"' || lower[i] == u'\''))
            ++i;
        qsizetype j = i;
        while (j < lower.size() && lower[j].isDigit())
            ++j;
        bool ok = false;
        // Reads the leading digits only: colspan="3" gives 3 and colspan="2.5" gives 2. Zero, no
        // digits or a number too large for int give 1.
        const int value = lower.mid(i, j - i).toInt(&ok);
        return ok && value > 0 ? std::min(value, limit) : 1;
    }
    return 1;
}

// Builds the sheet while the page is walked: rows of the outermost tables, cells placed
// past the columns that spans from rows above still cover.
class TableBuilder {
public:
    TableBuilder(WorkbookSheet &sheet) : m_sheet(sheet) {}

    bool inCell() const { return m_inCell; }

    bool startRow() {
        // A row whose end tag was left out is finished here, so its last cell is still stored.
        const bool ok = endRow();
        if (m_row < kMaxRows)
            ++m_row;
        m_column = 0;
        m_inRow = true;
        // Rows count from 1. A rowspan of 2 in row 1 has lastRow 2, so it still blocks its columns
        // in row 2 and is dropped when row 3 starts.
        std::erase_if(m_spans, [this](const Span &s) { return s.lastRow < m_row; });
        return ok;
    }

    bool startCell(int colspan, int rowspan) {
        // Start tags may come without the end tags before them: an open cell is stored first, and
        // a cell outside any row opens one.
        if (!(m_inRow ? endCell() : startRow()))
            return false;
        int column = m_column + 1;
        // Spans are not sorted by column, so the scan repeats until nothing moves. With columns
        // 2-3 and then 1-1 covered, the first pass moves column 1 to 2, the second moves it to 4
        // and the third leaves it there.
        for (bool moved = true; moved;) {
            moved = false;
            for (const Span &s : m_spans)
                if (s.lastRow >= m_row && column >= s.first && column <= s.last) {
                    column = s.last + 1;
                    moved = true;
                }
        }
        column = std::min(column, kMaxColumns);
        m_cellColumn = column;
        // m_column becomes the last column the cell covers, so the next one starts behind it:
        // column 2 with colspan 3 gives 4, and the next cell tries 5.
        m_column = std::min(column + colspan - 1, kMaxColumns);
        if (rowspan > 1)
            m_spans.push_back({column, m_column, m_row + rowspan - 1});
        m_inCell = true;
        m_text.clear();
        m_pendingBlank = false;
        return true;
    }

    void addText(QStringView text) {
        for (const QChar c : text) {
            if (isBlank(c)) {
                // A blank is only noted here and written when a visible character follows, which
                // folds runs and drops blanks at both ends of a line. The flag outlives the call,
                // so "a <b>b</b>" still becomes "a b" though its parts arrive separately.
                m_pendingBlank = !m_text.isEmpty() && !m_text.endsWith(u'\n');
                continue;
            }
            if (m_pendingBlank)
                m_text += u' ';
            m_pendingBlank = false;
            m_text += c;
        }
    }

    void lineBreak() {
        m_pendingBlank = false;
        m_text += u'\n';
    }

    // A paragraph ends: the next text starts on a line of its own.
    void blockBreak() {
        if (!m_text.isEmpty() && !m_text.endsWith(u'\n'))
            lineBreak();
    }

    bool endCell() {
        if (!m_inCell)
            return true;
        m_inCell = false;
        while (m_text.endsWith(u'\n'))
            m_text.chop(1);
        // Pages write "&nbsp;" into a cell only to keep it drawn: such a cell is empty.
        bool onlyBlanks = true;
        for (const QChar c : m_text)
            onlyBlanks = onlyBlanks && (c == u'\u00A0' || c == u' ' || c == u'\n');
        // The text is stored at the cell's first column, not at m_column, which already points to
        // the end of its span. A false result means the sheet refused the cell.
        return m_sheet.setCell(m_row, m_cellColumn, onlyBlanks ? QString() : m_text);
    }

    bool endRow() {
        const bool ok = endCell();
        m_inRow = false;
        return ok;
    }

private:
    struct Span {
        int first, last, lastRow;
    };
    WorkbookSheet &m_sheet;
    std::vector<Span> m_spans;
    QString m_text;
    // Row and column are 0 before the first one starts and are raised before use. The row is not
    // reset between tables, so a second table continues below the first.
    int m_row = 0;
    int m_column = 0;
    int m_cellColumn = 0;
    bool m_inRow = false;
    bool m_inCell = false;
    bool m_pendingBlank = false;
};

// Returns the position behind the marker, or the end of the page when it is missing, so an
// unclosed comment swallows the rest.
qsizetype skipPast(const QString &html, qsizetype from, QStringView marker) {
    const qsizetype at = html.indexOf(marker, from, Qt::CaseInsensitive);
    return at < 0 ? html.size() : at + marker.size();
}

} // namespace

std::unique_ptr<Workbook> parseHtmlTable(const QString &html, const QString &sheetName,
                                         const WorkbookLimits &limits, QString &reason) {
    auto sheet = std::make_unique<WorkbookSheet>(sheetName);
    // The limit must be in place before the first cell is stored, because setCell() is what
    // reports that it was passed.
    sheet->setMaxCells(limits.maxCells);
    TableBuilder table(*sheet);
    int depth = 0; // tables open; only the outermost ones give rows
    bool sawTable = false;
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype lt = html.indexOf(u'<', i);
        const qsizetype textEnd = lt < 0 ? html.size() : lt;
        if (table.inCell() && textEnd > i) {
            const QStringView text = QStringView(html).mid(i, textEnd - i);
            for (qsizetype k = 0; k < text.size();) {
                const qsizetype amp = text.indexOf(u'&', k);
                const qsizetype stop = amp < 0 ? text.size() : amp;
                table.addText(text.mid(k, stop - k));
                if (amp < 0)
                    break;
                qsizetype length = 1;
                const QString replaced = reference(text, amp, length);
                table.addText(replaced.isEmpty() ? QStringView(u"&") : QStringView(replaced));
                // An unknown reference advances by the '&' alone, so the characters after it are
                // read again as plain text.
                k = amp + (replaced.isEmpty() ? 1 : length);
            }
        }
        if (lt < 0)
            break;
        // Comments are caught before readTag(), which would stop at the first '>' and let
        // commented-out tags through.
        if (QStringView(html).mid(lt, 4) == u"<!--") {
            i = skipPast(html, lt + 4, u"-->");
            continue;
        }
        qsizetype end = lt;
        const Tag tag = readTag(html, lt, end);
        i = end;
        // No name follows the '<', as in "a < b" or a doctype: inside a cell it is a plain
        // character, and reading resumes right behind it.
        if (tag.name.isEmpty()) {
            if (table.inCell())
                table.addText(u"<");
            i = lt + 1;
            continue;
        }
        // Script and style bodies are not page text, and a '<' in them must not be read as a tag.
        if (!tag.closing && (tag.name == u"script" || tag.name == u"style")) {
            i = skipPast(html, end, QStringLiteral("</") + tag.name);
            continue;
        }
        bool ok = true;
        if (tag.name == u"table") {
            // Clamped so that a stray end tag cannot push the depth below 0 and hide the next
            // table.
            depth = std::max(0, depth + (tag.closing ? -1 : 1));
            sawTable = sawTable || !tag.closing;
            if (depth == 0 && tag.closing)
                ok = table.endRow();
        } else if (depth > 1) {
            // A nested table becomes text of the outer cell: its rows turn into lines and its
            // cells are parted by a blank, so a row of "a" and "b" reads "a b".
            if (tag.name == u"br")
                table.lineBreak();
            else if (tag.name == u"tr" || tag.name == u"p" || tag.name == u"div")
                table.blockBreak();
            else if ((tag.name == u"td" || tag.name == u"th") && !tag.closing && table.inCell())
                table.addText(u" ");
        } else if (depth == 1 && tag.name == u"tr") {
            if (tag.closing)
                ok = table.endRow();
            else
                ok = table.startRow();
        } else if (depth == 1 && (tag.name == u"td" || tag.name == u"th")) {
            ok = tag.closing
                     ? table.endCell()
                     : table.startCell(spanAttribute(tag.attributes, u"colspan", kMaxColumns),
                                       spanAttribute(tag.attributes, u"rowspan", kMaxRows));
        } else if (table.inCell()) {
            if (tag.name == u"br")
                table.lineBreak();
            else if (tag.closing && (tag.name == u"p" || tag.name == u"div"))
                table.blockBreak();
        }
        if (!ok) {
            reason = QStringLiteral("工作表的单元格数超过上限");
            return nullptr;
        }
    }
    // A page that breaks off inside a table still has its last cell open, and storing it can hit
    // the limit too.
    if (!table.endRow()) {
        reason = QStringLiteral("工作表的单元格数超过上限");
        return nullptr;
    }
    if (!sawTable) {
        reason = QStringLiteral("网页文件中没有表格");
        return nullptr;
    }
    return sheet;
}

std::unique_ptr<Workbook> readHtmlTable(const QString &fileName, const WorkbookLimits &limits,
                                        QString &reason) {
    const std::optional<QString> html = readMarkupFile(fileName, reason);
    // The sheet is named after the file without its last suffix: "list.may.xls" gives "list.may".
    return html ? parseHtmlTable(*html, QFileInfo(fileName).completeBaseName(), limits, reason)
                : nullptr;
}

} // namespace platform
