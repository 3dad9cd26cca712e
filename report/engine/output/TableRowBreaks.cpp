#include "TableRowBreaks.h"

#include "ReportRowRules.h"
#include "TableRowSpans.h"
#include "TableRowSplits.h"
#include "TableStartProbes.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace report::output {

namespace {

constexpr double kPast = 1; // how far past the page end a moved row's first line is put
constexpr int kTries = 3;   // of the space that moves a row, before it is left as it is
// Of the page below the heading, at least, for a row whose cells the pages put at their top:
// such a row may be split between its lines where a page ends.
constexpr double kTall = 0.9;
constexpr double kEdge = kPageEndSlack;
// Passes over a table's rows, each moving every row it finds split: a bound only, since every
// pass starts at a later row than the one before.
constexpr int kMaxPasses = 1000;

} // namespace

double RowBreakRules::edgeBelowLines(const QTextTable &table, const QPaintDevice &device) {
    const QTextTableFormat format = table.format();
    return (format.cellPadding() + format.border()) * device.logicalDpiY() / 96.0;
}

double RowBreakRules::reachPast(double linesBottom, double edgeBelow, double pageEnd) {
    return linesBottom + edgeBelow - kEdge - pageEnd;
}

bool RowBreakRules::tall(double rowHeight, double headingHeight, double pageHeight) {
    return rowHeight > (pageHeight - headingHeight) * kTall;
}

bool RowBreakRules::fitsPage(double rowHeight, double headingHeight, double edgeBelow,
                             double pageHeight) {
    // The heading's and the row's paddings and lines, above and below their text.
    return headingHeight + rowHeight + 4 * edgeBelow <= pageHeight;
}

double RowBreakRules::headingAbove(double pageTop, double edgeBelow) {
    return pageTop - 3 * edgeBelow;
}

PageRoom RowBreakRules::pageRoom(double pageHeight, double pageTop, double edgeBelow) {
    return {pageHeight, pageTop, edgeBelow, kPast};
}

namespace {

double spaceBelow(const QTextDocument &document, const QTextTable &table) {
    return RowBreakRules::edgeBelowLines(table, *document.documentLayout()->paintDevice());
}

// Whether the row's lines, or its cells' bottom edge below them, reach past its first page.
bool crossesPageEnd(const RowSpan &span, double below, double pageHeight) {
    return span.firstPage != span.lastPage ||
           RowBreakRules::reachPast(span.bottom, below, (span.firstPage + 1) * pageHeight) > 0;
}

// Format lengths per layout unit: lengths of the formats are device pixels scaled to 96 per inch.
double formatUnitsPerPixel(const QTextDocument &document) {
    return 96.0 / document.documentLayout()->paintDevice()->logicalDpiY();
}

// Space below the row before `r` (its cells' bottom padding): the toolkit moves rows that
// start past the page end down to the next page, below the heading it repeats, and lets the row
// left behind reach the page end. The first row after the heading moves on with the heading:
// the table starts on the next page.
//
// A pass gives a row the whole space it needs, in place of what an earlier pass gave it: space
// decided before an earlier row moved would push the row's own lines past the page end (the
// layout keeps a cell's lines above its bottom padding), one line a page.
class Spacer {
public:
    // `given` holds the space each row was given so far, in the format's length units.
    Spacer(QTextTable &table, int r, std::vector<double> &given)
        : m_table(table), m_row(r), m_given(given) {}

    // As one change for the layout, which lays the document out again after each.
    void set(double amount) {
        QTextCursor change(m_table.document());
        change.beginEditBlock();
        setSpace(amount);
        change.endEditBlock();
    }

    void setSpace(double amount) {
        QTextTableFormat table = m_table.format();
        if (m_row <= table.headerRowCount()) {
            table.setPageBreakPolicy(table.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            m_table.setFormat(table);
            return;
        }
        double &given = m_given[size_t(m_row - 1)];
        if (amount == given)
            return;
        for (int c = 0; c < m_table.columns(); ++c) {
            QTextTableCell cell = m_table.cellAt(m_row - 1, c);
            if (cell.column() != c)
                continue;
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            const double now = format.hasProperty(QTextFormat::TableCellBottomPadding)
                                   ? format.bottomPadding()
                                   : table.cellPadding();
            format.setBottomPadding(now - given + amount);
            cell.setFormat(format);
        }
        given = amount;
    }

    double given() const { return m_row > 0 ? m_given[size_t(m_row - 1)] : 0; }

private:
    QTextTable &m_table;
    int m_row;
    std::vector<double> &m_given;
};

// Moves row `r`, which starts on one page and goes on over the next, whole to the next page.
void moveRow(QTextDocument &document, QTextTable &table, int r, const RowSpan &split,
             double pageHeight, std::vector<double> &given) {
    Spacer spacer(table, r, given);
    const double target = (split.firstPage + 1) * pageHeight + kPast;
    // The measured move says by how much the lengths move a row, whatever the device.
    const double nominal = formatUnitsPerPixel(document);
    double scale = nominal;
    double top = split.top;
    for (int i = 0; i < kTries && top < target; ++i) {
        const double amount = (target - top) * scale;
        spacer.set(spacer.given() + amount);
        document.pageCount(); // lays it out again
        const RowSpan now = rowSpan(document, table, r, pageHeight);
        if (!now.valid || now.top <= top)
            return;
        // A row that moved but a little, its lines centred in the room the layout gave it, says
        // nothing of the scale: the space it takes stays near what the lengths say.
        scale = std::clamp(amount / (now.top - top), nominal / 2, nominal * 2);
        top = now.top;
    }
}

// The height of the row's tallest cell, its lines one after another as on one page: from its
// first line's top to its last line's bottom, as the lines of a row on one page reach.
double rowHeight(const QTextTable &table, int r) {
    double tallest = 0;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(r, c);
        if (cell.column() != c)
            continue;
        double height = 0, last = 0, lastHeight = 0;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            const QTextBlock block = it.currentBlock();
            const QTextLayout *layout = block.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                height += last;
                last = ReportRowRules::lineAdvance(block.blockFormat(), line);
                lastHeight = line.height();
            }
        }
        tallest = std::max(tallest, height + lastHeight);
    }
    return tallest;
}

// Rows about as tall as the page below the heading, or taller: where no page holds one, it is
// split between its lines, and the lines of each piece start at the piece's top; a cell centred
// in such a row stood in the middle of the room of all its pieces, over the page ends and over
// the next page's heading. The copy the pages draw puts their cells at their top.
void alignTallRowsToTop(QTextDocument &document, QTextTable &table, int heading,
                        double headingHeight, double pageHeight) {
    QTextCursor change(&document);
    bool changed = false;
    for (int r = heading; r < table.rows(); ++r) {
        if (!rowSpan(document, table, r, pageHeight).valid ||
            !RowBreakRules::tall(rowHeight(table, r), headingHeight, pageHeight))
            continue;
        for (int c = 0; c < table.columns(); ++c) {
            QTextTableCell cell = table.cellAt(r, c);
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            if (cell.column() != c || format.verticalAlignment() == QTextCharFormat::AlignTop)
                continue;
            if (!changed)
                change.beginEditBlock();
            changed = true;
            format.setVerticalAlignment(QTextCharFormat::AlignTop);
            cell.setFormat(format);
        }
    }
    if (changed) {
        // Laid out again afresh, once: the toolkit lays out the changes of a long table's cells
        // in more than one go over the table.
        const QSizeF page = document.pageSize();
        document.setPageSize(QSizeF(0, 0));
        change.endEditBlock();
        document.setPageSize(page);
        document.pageCount();
    }
}

// Whether a cell of row `r` stands lower in its room than its top: centred, or at its bottom.
bool linesBelowTop(const QTextTable &table, int r) {
    for (int c = 0; c < table.columns(); ++c) {
        const auto align = table.cellAt(r, c).format().verticalAlignment();
        if (align == QTextCharFormat::AlignMiddle || align == QTextCharFormat::AlignBottom)
            return true;
    }
    return false;
}

// What a pass sees of a table's rows.
struct TableRows {
    QTextTable &table;
    int heading = 0;
    double headingHeight = 0;
    double pageHeight = 0;
    double below = 0;          // from a row's lines to its cells' bottom edge
    std::vector<double> given; // the space given below each row
    // As the table's start shows them: where a page's first row has its lines below the page's
    // start, and the distance between the lines of two rows; below 0 where it shows neither.
    double pageTop = -1, gap = -1;

    // Whether a page holds a row whose lines reach `height` below the heading. What the table's
    // start shows decides: the heading's and the row's paddings and lines are in it.
    bool fits(double height) const {
        const double above =
            pageTop >= 0 ? RowBreakRules::headingAbove(pageTop, below) : headingHeight;
        return RowBreakRules::fitsPage(height, above, below, pageHeight);
    }
};

// A row, or a piece of a row that no page holds, as a pass places it: row `row` of the table,
// from the lines `from` of its cells on (none: the whole row), the space below what stands
// before it.
struct Piece {
    int row = 0;
    std::vector<int> from;
    double spaceBefore = 0;
};

// Where a pass splits the rows that no page holds, and the space it gives every row and piece.
struct PassPlan {
    std::vector<Piece> pieces;
    std::vector<std::pair<int, RowLines>> lines; // of the rows it splits, as they were measured
};

// Splits the rows of `plan` (from the last up, so that the text positions measured above stay),
// then gives every row and piece its space, in one change.
void applyPlan(QTextDocument &document, TableRows &t, const PassPlan &plan) {
    QTextTable &table = t.table;
    QTextCursor change(&document);
    change.beginEditBlock();
    std::map<int, std::vector<const Piece *>> rests; // the pieces after each split row's first
    for (const Piece &piece : plan.pieces)
        if (!piece.from.empty())
            rests[piece.row].push_back(&piece);
    for (auto it = plan.lines.rbegin(); it != plan.lines.rend(); ++it) {
        const int row = it->first;
        const std::vector<const Piece *> &pieces = rests[row];
        for (auto p = pieces.rbegin(); p != pieces.rend(); ++p) {
            splitRow(table, row, it->second, (*p)->from, t.given[size_t(row)]);
            t.given.insert(t.given.begin() + row + 1, 0);
        }
    }
    int inserted = 0, lastRow = -1;
    for (const Piece &piece : plan.pieces) {
        if (piece.row != lastRow || piece.from.empty())
            lastRow = piece.row;
        else
            ++inserted;
        const int at = piece.row + inserted;
        if (at > t.heading)
            Spacer(table, at, t.given).setSpace(piece.spaceBefore);
    }
    change.endEditBlock();
    document.pageCount(); // lays it out again
}

// One pass over the rows of `table`: from the first row that would be split, every row that
// would be is moved on, and every row that no page holds is split between its lines where the
// page ends, in one change, where the rows come out once those before it have moved. The rows
// keep the distances the layout gives them (between two rows of one page), or their heights and
// the gap between rows (across a page end); a row or piece moved on starts where the layout
// starts a page's first row. A long table is laid out again as a whole after each change, so
// the pass decides every move before it makes one. The first row it moved or split, or -1.
int moveRowsAtOnce(QTextDocument &document, TableRows &t) {
    QTextTable &table = t.table;
    const double pageHeight = t.pageHeight, below = t.below;
    const int rows = table.rows(), heading = t.heading;
    std::vector<RowSpan> spans;
    std::vector<double> heights;
    for (int r = 0; r < rows; ++r) {
        spans.push_back(r < heading ? RowSpan() : rowSpan(document, table, r, pageHeight));
        const RowSpan &span = spans.back();
        heights.push_back(r < heading || !span.valid        ? 0
                          : span.firstPage == span.lastPage ? span.bottom - span.top
                                                            : rowHeight(table, r));
    }
    const double scale = formatUnitsPerPixel(document);
    // From the lines of row r - 1 to those of row r, where r starts on the page r - 1 ends on and
    // is not the last row there with cells below their top: the toolkit stretches the row it
    // leaves behind at a page end down to it, and centres the cells centred in their rows in all
    // that room, lower than the row's own place. Each pair its own: a cell's last line may reach
    // below the room the layout gives it (a line taller than its line height), the next row's lines
    // stand where that room ends. Less the space an earlier pass gave r - 1 below it.
    const auto pairGap = [&](int r) -> std::optional<double> {
        const RowSpan &a = spans[size_t(r - 1)], &b = spans[size_t(r)];
        const bool stretched =
            r + 1 < rows &&
            !(spans[size_t(r + 1)].valid && spans[size_t(r + 1)].firstPage == b.lastPage) &&
            linesBelowTop(table, r);
        if (!a.valid || !b.valid || a.firstPage != a.lastPage || a.lastPage != b.firstPage ||
            stretched)
            return std::nullopt;
        return b.top - a.bottom - t.given[size_t(r - 1)] / scale;
    };
    const auto crosses = [&](int r) {
        return spans[size_t(r)].valid && crossesPageEnd(spans[size_t(r)], below, pageHeight);
    };
    const auto moves = [&](int r) { // a row that the layout splits and that moves on
        const RowSpan &span = spans[size_t(r)], &above = spans[size_t(r - 1)];
        return crosses(r) && r > heading && !(above.valid && above.lastPage < span.firstPage) &&
               t.fits(heights[size_t(r)]);
    };
    const auto toSplit = [&](int r) { return crosses(r) && !t.fits(heights[size_t(r)]); };
    int first = -1;
    double gap = -1, pageTop = -1;
    for (int r = heading; r < rows; ++r) {
        if (first < 0 && (moves(r) || toSplit(r)))
            first = r;
        if (r == heading)
            continue;
        const RowSpan &a = spans[size_t(r - 1)], &b = spans[size_t(r)];
        // The distance from a row whole on its page to the lines of the next one there.
        if (gap < 0 && a.valid && b.valid && a.firstPage == a.lastPage && a.lastPage == b.firstPage)
            gap = b.top - a.bottom;
        // A page's first row starts there or lower, where the rows above it reach.
        if (a.valid && b.valid && a.lastPage < b.firstPage && b.firstPage == b.lastPage &&
            r > heading + 1) {
            const double at = b.top - b.firstPage * pageHeight;
            pageTop = pageTop < 0 ? at : std::min(pageTop, at);
        }
    }
    if (first < 0)
        return -1;
    if (gap < 0)
        gap = t.gap;
    if (t.pageTop >= 0)
        pageTop = t.pageTop;
    const PageRoom room = RowBreakRules::pageRoom(pageHeight, pageTop, below);
    PassPlan plan;
    if (gap < 0 || pageTop < 0) {
        // Nothing shows yet where a page's first row starts: the first row is moved by itself,
        // or split where its page ends, the rest left for the next pass to move.
        std::optional<RowLines> lines = toSplit(first) ? rowLines(table, first) : std::nullopt;
        const std::vector<int> start(lines ? lines->cells.size() : 0, 0);
        const double at = spans[size_t(first)].top;
        const std::vector<int> end =
            lines ? linesWithin(*lines, start, room.edgeOf(at) - at - below - kPast) : start;
        if (!lines || end == start) {
            if (first > heading)
                moveRow(document, table, first, spans[size_t(first)], pageHeight, t.given);
            return first;
        }
        plan.pieces = {{first, {}, t.given[size_t(first - 1)]}, {first, end, 0}};
        plan.lines.emplace_back(first, std::move(*lines));
        applyPlan(document, t, plan);
        return first;
    }
    // Every row and piece from the first moved on, with the space below what stands before it:
    // the first keeps what it has and gets what it needs; the space an earlier pass gave the
    // rows after it is in the distances the walk reads, and is taken out of them.
    double top = spans[size_t(first)].top, prevTop = top, prevHeight = 0;
    for (int r = first; r < rows; ++r) {
        if (!spans[size_t(r)].valid)
            break; // a row of merged cells: what follows is the next pass's
        if (r > first) {
            top = prevTop + prevHeight + pairGap(r).value_or(gap);
            if (room.pageOf(top) > room.pageOf(prevTop))
                top = std::max(top, room.pageOf(top) * pageHeight + pageTop);
        }
        const double kept = r == first && r > heading ? t.given[size_t(r - 1)] : 0;
        const double height = heights[size_t(r)];
        if (t.fits(height)) {
            const bool splits = RowBreakRules::reachPast(top + height, below, room.edgeOf(top)) > 0;
            if (splits && !room.atPageStart(top)) {
                plan.pieces.push_back({r, {}, kept + (room.edgeOf(top) + kPast - top) * scale});
                top = room.edgeOf(top) + pageTop;
            } else {
                plan.pieces.push_back({r, {}, kept});
            }
            prevTop = top;
            prevHeight = height;
            continue;
        }
        // A row that no page holds: a piece of it up to each page end, the rest moved on below
        // the next page's heading.
        std::optional<RowLines> lines = rowLines(table, r);
        if (!lines) {
            plan.pieces.push_back({r, {}, kept});
            break; // the toolkit splits it: where it ends shows once it is laid out
        }
        const RowPieces split = piecesAtPageEnds(*lines, top, room);
        for (size_t k = 0; k < split.pieces.size(); ++k) {
            const RowPiece &piece = split.pieces[k];
            double space = kept;
            if (k == 0 && piece.top != top) // moved on whole: no line fits where it stands
                space += (room.edgeOf(top) + kPast - top) * scale;
            if (k > 0) {
                const RowPiece &above = split.pieces[k - 1];
                const double end = above.top + lines->height(above.from, above.end) + gap;
                space = (room.edgeOf(above.top) + kPast - end) * scale;
            }
            plan.pieces.push_back({r, k == 0 ? std::vector<int>() : piece.from, space});
        }
        if (split.whole) {
            const RowPiece &last = split.pieces.back();
            prevHeight = lines->height(last.from, last.end);
            prevTop = last.top;
        }
        if (split.pieces.size() > 1)
            plan.lines.emplace_back(r, std::move(*lines));
        if (!split.whole)
            break; // what follows is the next pass's
    }
    applyPlan(document, t, plan);
    return first;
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

// The first row takes the heading along when a page holds it below the heading: a page never
// ends on the heading, nor on it and the start of a row that a page of its own holds. A first
// row that no page holds goes on from below the heading where it stands.
void keepHeadingWithFirstRow(QTextDocument &document, TableRows &t) {
    QTextTable &table = t.table;
    const RowSpan span = rowSpan(document, table, t.heading, t.pageHeight);
    if (!span.valid)
        return;
    const RowSpan head =
        t.heading > 0 ? rowSpan(document, table, t.heading - 1, t.pageHeight) : RowSpan();
    const bool alone = head.valid && head.lastPage < span.firstPage;
    const bool split =
        crossesPageEnd(span, t.below, t.pageHeight) && t.fits(rowHeight(table, t.heading));
    if ((alone || split) && !startsPage(document, table, t.pageHeight)) {
        Spacer(table, t.heading, t.given).set(0);
        document.pageCount(); // lays it out again
    }
}

// Whether a row of the table reaches past a page end, or the heading stands alone at one.
bool needsMoves(const QTextDocument &document, TableRows &t) {
    RowSpan before;
    for (int r = std::max(t.heading - 1, 0); r < t.table.rows(); ++r) {
        const RowSpan span = rowSpan(document, t.table, r, t.pageHeight);
        if (r >= t.heading && (!span.valid || crossesPageEnd(span, t.below, t.pageHeight)))
            return true;
        if (r == t.heading && before.valid && span.valid && before.lastPage < span.firstPage)
            return true;
        before = span;
    }
    return false;
}

// The distance from the heading's lines to the first row's where both start on one page: that
// between the lines of two rows, as the toolkit lays out the rows of one table alike.
double gapBelowHeading(const QTextDocument &document, TableRows &t) {
    if (t.heading == 0)
        return -1;
    const RowSpan head = rowSpan(document, t.table, t.heading - 1, t.pageHeight);
    const RowSpan first = rowSpan(document, t.table, t.heading, t.pageHeight);
    return head.valid && first.valid && head.lastPage == first.firstPage ? first.top - head.bottom
                                                                         : -1;
}

} // namespace

void keepTableRowsWhole(QTextDocument &document, TableStartProbes &starts) {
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
        TableRows rows{*table, heading, 0, pageHeight, spaceBelow(document, *table), {}};
        for (int h = 0; h < heading; ++h)
            rows.headingHeight += rowHeight(*table, h);
        alignTallRowsToTop(document, *table, heading, rows.headingHeight, pageHeight);
        rows.given.assign(size_t(table->rows()), 0);
        if (!needsMoves(document, rows))
            continue;
        rows.pageTop = starts.pageTop(document, *table, heading);
        rows.gap = gapBelowHeading(document, rows);
        keepHeadingWithFirstRow(document, rows);
        // A pass moves every row it foresees, up to one that no page holds or one of merged
        // cells; the next starts from the first row still split. Every pass moves a later row
        // than the one before: a row that does not move ends them.
        for (int pass = 0, last = -1; pass < kMaxPasses; ++pass) {
            const int moved = moveRowsAtOnce(document, rows);
            if (moved <= last)
                break;
            last = moved;
        }
    }
}

void keepTableRowsWhole(QTextDocument &document) {
    TableStartProbes starts;
    keepTableRowsWhole(document, starts);
}

} // namespace report::output
