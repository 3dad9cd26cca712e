#include "TableRowBreaks.h"

#include "ReportRowRules.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace report::output {

namespace {

constexpr double kPast = 1;    // how far past the page end a moved row's first line is put
constexpr int kTries = 3;      // of the space that moves a row, before it is left as it is
constexpr double kFull = 0.95; // of a page, at most, for a row moved whole to the next one
constexpr double kEdge = 0.5;  // what reaches no further past a page end stays on the page
constexpr int kPasses = 4;     // over a table's rows, each moving every row it finds split

} // namespace

double RowBreakRules::edgeBelowLines(const QTextTable &table, const QPaintDevice &device) {
    const QTextTableFormat format = table.format();
    return (format.cellPadding() + format.border()) * device.logicalDpiY() / 96.0;
}

double RowBreakRules::reachPast(double linesBottom, double edgeBelow, double pageEnd) {
    return linesBottom + edgeBelow - kEdge - pageEnd;
}

bool RowBreakRules::movesWhole(double rowHeight, double headingHeight, double pageHeight) {
    return rowHeight <= pageHeight * kFull - headingHeight;
}

namespace {

struct RowSpan {
    double top = 1e300, bottom = -1e300; // first line's top, last line's bottom
    int firstPage = 0, lastPage = 0;
    bool valid = false;
};

void addLines(const QTextDocument &document, const QTextBlock &block, double pageHeight,
              RowSpan &span) {
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return;
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const double origin = box.top() - layout->boundingRect().top();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const double top = origin + line.y();
        const double bottom = top + line.height();
        span.top = std::min(span.top, top);
        span.bottom = std::max(span.bottom, bottom);
        const int first = int(std::floor(top / pageHeight));
        const int last = int(std::floor(std::max(top, bottom - kEdge) / pageHeight));
        span.firstPage = span.valid ? std::min(span.firstPage, first) : first;
        span.lastPage = span.valid ? std::max(span.lastPage, last) : last;
        span.valid = true;
    }
}

void addFrame(const QTextDocument &document, QTextFrame *frame, double pageHeight, RowSpan &span) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame())
            addFrame(document, child, pageHeight, span);
        else
            addLines(document, it.currentBlock(), pageHeight, span);
    }
}

// Where the lines of row `r` lie. Rows with cells spanning several rows are not moved.
RowSpan rowSpan(const QTextDocument &document, QTextTable &table, int r, double pageHeight) {
    RowSpan span;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(r, c);
        if (cell.rowSpan() > 1)
            return {};
        if (cell.column() != c)
            continue;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            if (QTextFrame *child = it.currentFrame())
                addFrame(document, child, pageHeight, span);
            else
                addLines(document, it.currentBlock(), pageHeight, span);
        }
    }
    return span;
}

double spaceBelow(const QTextDocument &document, const QTextTable &table) {
    return RowBreakRules::edgeBelowLines(table, *document.documentLayout()->paintDevice());
}

// Whether the row's lines, or its cells' bottom edge below them, reach past its first page.
bool crossesPageEnd(const RowSpan &span, double below, double pageHeight) {
    return span.firstPage != span.lastPage ||
           RowBreakRules::reachPast(span.bottom, below, (span.firstPage + 1) * pageHeight) > 0;
}

// Space below the row before `r` (its cells' bottom padding): the toolkit moves rows that
// start past the page end down to the next page, below the heading it repeats, and lets the row
// left behind reach the page end. The first row after the heading moves on with the heading:
// the table starts on the next page.
class Spacer {
public:
    Spacer(QTextTable &table, int r) : m_table(table), m_row(r) {}

    // Adds `amount` of the format's length units.
    void add(double amount) {
        // One change for the layout, which lays the document out again after each.
        QTextCursor change(m_table.document());
        change.beginEditBlock();
        addSpace(amount);
        change.endEditBlock();
    }

private:
    void addSpace(double amount) {
        QTextTableFormat table = m_table.format();
        if (m_row <= table.headerRowCount()) {
            table.setPageBreakPolicy(table.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            m_table.setFormat(table);
            return;
        }
        for (int c = 0; c < m_table.columns(); ++c) {
            QTextTableCell cell = m_table.cellAt(m_row - 1, c);
            if (cell.column() != c)
                continue;
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            const double now = format.hasProperty(QTextFormat::TableCellBottomPadding)
                                   ? format.bottomPadding()
                                   : table.cellPadding();
            format.setBottomPadding(now + amount);
            cell.setFormat(format);
        }
    }

    QTextTable &m_table;
    int m_row;
};

// Moves row `r`, which starts on one page and goes on over the next, whole to the next page.
void moveRow(QTextDocument &document, QTextTable &table, int r, const RowSpan &split,
             double pageHeight) {
    Spacer spacer(table, r);
    const double target = (split.firstPage + 1) * pageHeight + kPast;
    // Lengths of the formats are device pixels scaled to 96 per inch; the measured move says
    // by how much, whatever the device.
    double scale = 96.0 / document.documentLayout()->paintDevice()->logicalDpiY();
    double top = split.top;
    for (int i = 0; i < kTries && top < target; ++i) {
        const double amount = (target - top) * scale;
        spacer.add(amount);
        document.pageCount(); // lays it out again
        const RowSpan now = rowSpan(document, table, r, pageHeight);
        if (!now.valid || now.top <= top)
            return;
        scale = amount / (now.top - top);
        top = now.top;
    }
}

// The height of the row's tallest cell, its lines one after another as on one page.
double rowHeight(const QTextTable &table, int r) {
    double tallest = 0;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(r, c);
        if (cell.column() != c)
            continue;
        double height = 0, last = 0;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            const QTextBlock block = it.currentBlock();
            const QTextLayout *layout = block.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                height += last;
                last = ReportRowRules::lineAdvance(block.blockFormat(), line);
            }
        }
        tallest = std::max(tallest, height + last);
    }
    return tallest;
}

// One pass over the rows of `table`: from the first row that would be split, every row that
// would be is moved on, in one change, where the rows come out once those before it have moved.
// The rows keep the distances the layout gives them (between two rows of one page), or their
// heights and the gap between rows (across a page end); a row moved on starts where the layout
// starts a page's first row. A long table is laid out again as a whole after each change, so
// the pass decides every move before it makes one. True when it moved a row.
bool moveRowsAtOnce(QTextDocument &document, QTextTable &table, int heading, double headingHeight,
                    double pageHeight) {
    const int rows = table.rows();
    std::vector<RowSpan> spans;
    std::vector<double> heights;
    for (int r = 0; r < rows; ++r) {
        spans.push_back(r < heading ? RowSpan() : rowSpan(document, table, r, pageHeight));
        const RowSpan &span = spans.back();
        heights.push_back(r < heading || !span.valid        ? 0
                          : span.firstPage == span.lastPage ? span.bottom - span.top
                                                            : rowHeight(table, r));
    }
    const double below = spaceBelow(document, table);
    const auto sameRun = [&](int r) { // row r right after row r - 1 on one page, both whole
        const RowSpan &a = spans[size_t(r - 1)], &b = spans[size_t(r)];
        return a.valid && b.valid && a.firstPage == a.lastPage && b.firstPage == b.lastPage &&
               a.lastPage == b.firstPage;
    };
    const auto moves = [&](int r) { // a row that the layout splits and that moves on
        const RowSpan &span = spans[size_t(r)], &above = spans[size_t(r - 1)];
        return span.valid && crossesPageEnd(span, below, pageHeight) &&
               !(above.valid && above.lastPage < span.firstPage) &&
               RowBreakRules::movesWhole(heights[size_t(r)], headingHeight, pageHeight);
    };
    int first = -1;
    double gap = -1, pageTop = -1;
    for (int r = heading + 1; r < rows; ++r) {
        const RowSpan &a = spans[size_t(r - 1)], &b = spans[size_t(r)];
        if (first < 0 && moves(r))
            first = r;
        if (sameRun(r) && gap < 0)
            gap = b.top - a.bottom;
        if (a.valid && b.valid && a.lastPage < b.firstPage && b.firstPage == b.lastPage &&
            r > heading + 1 && pageTop < 0)
            pageTop = b.top - b.firstPage * pageHeight;
    }
    if (first < 0)
        return false;
    if (gap < 0 || pageTop < 0) {
        // Nothing shows yet where a page's first row starts: the first row is moved by itself.
        moveRow(document, table, first, spans[size_t(first)], pageHeight);
        return true;
    }
    const double scale = 96.0 / document.documentLayout()->paintDevice()->logicalDpiY();
    std::vector<std::pair<int, double>> moved;
    double top = spans[size_t(first)].top;
    for (int r = first; r < rows; ++r) {
        if (!spans[size_t(r)].valid)
            break; // a row of merged cells: what follows is the next pass's
        if (r > first)
            top += sameRun(r) ? spans[size_t(r)].top - spans[size_t(r - 1)].top
                              : heights[size_t(r - 1)] + gap;
        const int page = int(std::floor(top / pageHeight));
        const double edge = (page + 1) * pageHeight;
        const bool pageStart = top - page * pageHeight <= pageTop + kPast;
        if (RowBreakRules::reachPast(top + heights[size_t(r)], below, edge) > 0 && !pageStart &&
            RowBreakRules::movesWhole(heights[size_t(r)], headingHeight, pageHeight)) {
            moved.emplace_back(r, edge + kPast - top);
            top = edge + pageTop;
        }
    }
    QTextCursor change(&document);
    change.beginEditBlock();
    for (const auto &[r, amount] : moved)
        Spacer(table, r).add(amount * scale);
    change.endEditBlock();
    document.pageCount(); // lays it out again
    return !moved.empty();
}

void tablesOf(QTextFrame *frame, std::vector<QTextTable *> &tables) {
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables.push_back(table);
        tablesOf(child, tables);
    }
}

// Whether `table` starts at the top of a page, where moving it on would only leave a page empty.
bool startsPage(const QTextDocument &document, QTextTable &table, double pageHeight) {
    const double top = document.documentLayout()->frameBoundingRect(&table).top();
    return top - std::floor(top / pageHeight) * pageHeight < kPast;
}

// The first row takes the heading along, whatever its height: a page never ends on the heading,
// nor on it and the start of a row that a page of its own holds.
void keepHeadingWithFirstRow(QTextDocument &document, QTextTable &table, int heading,
                             double pageHeight) {
    const RowSpan span = rowSpan(document, table, heading, pageHeight);
    if (!span.valid)
        return;
    const RowSpan head =
        heading > 0 ? rowSpan(document, table, heading - 1, pageHeight) : RowSpan();
    const bool alone = head.valid && head.lastPage < span.firstPage;
    if ((alone || crossesPageEnd(span, spaceBelow(document, table), pageHeight)) &&
        !startsPage(document, table, pageHeight)) {
        Spacer(table, heading).add(0);
        document.pageCount(); // lays it out again
    }
}

} // namespace

void keepTableRowsWhole(QTextDocument &document) {
    const double pageHeight = document.pageSize().height();
    if (!(pageHeight > 0) || !document.documentLayout()->paintDevice())
        return;
    document.pageCount();
    std::vector<QTextTable *> tables;
    tablesOf(document.rootFrame(), tables);
    for (QTextTable *table : tables) {
        const int heading = std::max(table->format().headerRowCount(), 0);
        if (heading >= table->rows())
            continue;
        double headingHeight = 0;
        for (int h = 0; h < heading; ++h)
            headingHeight += rowHeight(*table, h);
        keepHeadingWithFirstRow(document, *table, heading, pageHeight);
        // A pass moves every row it foresees; one more finds what the foresight missed by less
        // than the rounding of a row's height, which rarely needs a third.
        for (int pass = 0; pass < kPasses; ++pass)
            if (!moveRowsAtOnce(document, *table, heading, headingHeight, pageHeight))
                break;
    }
}

} // namespace report::output
