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

// Moves every row of `table` that would be split, in one change: a long table is laid out again
// as a whole after each change, so moving its rows one at a time took a layout a page. The
// pages after the first split row are foreseen from the rows' heights, the gap between rows and
// where a page's first row starts, as measured in the layout; what the foresight misses is
// moved afterwards row by row.
void moveRowsAtOnce(QTextDocument &document, QTextTable &table, int heading, double headingHeight,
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
    int first = -1;
    double gap = -1, pageTop = -1;
    for (int r = heading; r + 1 < rows; ++r) {
        const RowSpan &a = spans[size_t(r)], &b = spans[size_t(r + 1)];
        if (!a.valid || !b.valid)
            return;
        if (first < 0 && crossesPageEnd(a, below, pageHeight))
            first = r;
        const bool whole = a.firstPage == a.lastPage && b.firstPage == b.lastPage;
        if (whole && a.lastPage == b.firstPage && gap < 0)
            gap = b.top - a.bottom;
        if (whole && a.lastPage < b.firstPage && r > heading && pageTop < 0)
            pageTop = b.top - b.firstPage * pageHeight;
    }
    if (first <= heading || gap < 0 || pageTop < 0)
        return;
    const double scale = 96.0 / document.documentLayout()->paintDevice()->logicalDpiY();
    std::vector<std::pair<int, double>> moves;
    double top = spans[size_t(first)].top;
    for (int r = first; r < rows; ++r) {
        if (r > first)
            top += heights[size_t(r - 1)] + gap;
        const int page = int(std::floor(top / pageHeight));
        const double edge = (page + 1) * pageHeight;
        const bool pageStart = top - page * pageHeight <= pageTop + kPast;
        if (top + heights[size_t(r)] + below > edge && !pageStart &&
            RowBreakRules::movesWhole(heights[size_t(r)], headingHeight, pageHeight)) {
            moves.emplace_back(r, edge + kPast - top);
            top = edge + pageTop;
        }
    }
    QTextCursor change(&document);
    change.beginEditBlock();
    for (const auto &[r, amount] : moves)
        Spacer(table, r).add(amount * scale);
    change.endEditBlock();
    document.pageCount(); // lays it out again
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
        double headingHeight = 0;
        for (int h = 0; h < heading; ++h)
            headingHeight += rowHeight(*table, h);
        moveRowsAtOnce(document, *table, heading, headingHeight, pageHeight);
        const double below = spaceBelow(document, *table);
        for (int r = heading; r < table->rows(); ++r) {
            const RowSpan span = rowSpan(document, *table, r, pageHeight);
            if (!span.valid)
                continue;
            if (r == heading) {
                // The first row takes the heading along, whatever its height: a page never ends
                // on the heading, nor on it and the start of a row that a page of its own holds.
                const RowSpan head =
                    heading > 0 ? rowSpan(document, *table, heading - 1, pageHeight) : RowSpan();
                const bool alone = head.valid && head.lastPage < span.firstPage;
                if ((alone || crossesPageEnd(span, below, pageHeight)) &&
                    !startsPage(document, *table, pageHeight)) {
                    Spacer(*table, r).add(0);
                    document.pageCount(); // lays it out again
                }
                continue;
            }
            if (!crossesPageEnd(span, below, pageHeight))
                continue;
            // A row that no page holds below the heading goes on from where it stands, as does
            // one that starts near a page's top: moving it on would only leave a page empty.
            const RowSpan above = rowSpan(document, *table, r - 1, pageHeight);
            const bool firstOnPage = above.valid && above.lastPage < span.firstPage;
            if (!firstOnPage &&
                RowBreakRules::movesWhole(rowHeight(*table, r), headingHeight, pageHeight))
                moveRow(document, *table, r, span, pageHeight);
        }
    }
}

} // namespace report::output
