/*
 * Lays out a report's document one table row at a time, so the top can be shown while the rest is
 * still unmeasured. build() lets the toolkit lay out a copy with shortened tables, takes columns,
 * gaps and paragraph places from it, and refuses the document where its own rules give another
 * result. step() then places one item or lays one row; documentChanged() drives it for the first
 * screen, a timer for the rest, and drawing, hit tests and rectangle queries for what they need
 * sooner. All of them share Model, in which items before `placed` have their place, rows before
 * `laid` are measured, and `growth` is what the finished tables add to the copy's height. A
 * refusal empties the model for good: queries then answer with nothing until the owner installs
 * another layout.
 */
#include "ReportRowLayout.h"

#include "ReportRowRules.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kProbeRows = 20;        // rows after the heading that the toolkit lays out
constexpr int kSliceMs = 8;           // one slice of the background layout
constexpr double kFirstScreen = 2400; // laid out at once: more than any screen shows
// Half of a 64th: rounding noise passes as equal, a difference of one whole 64th does not.
constexpr double kSame = 1.0 / 128;   // lengths are 64ths: closer than this is equal

// A table row: content boxes of its cells, tops relative to the table's first row.
struct Row {
    // Being relative, it stays as it is when the whole table moves; a move changes the table's
    // origin alone.
    double top = 0;
    double inner = 0;           // the tallest cell
    std::vector<double> offset; // each cell's content below the row's top (vertical alignment)
    std::vector<double> extent; // each cell's content height
};

// `rows` has its full size as soon as the table is measured, but entries from `laid` on are blank,
// so geometry may be read for rows below `laid` only.
struct Table {
    // Turns null when the document deletes the table, which relayRows() tests before it trusts the
    // other fields.
    QPointer<QTextTable> table;
    int rowCount = 0, columns = 0;
    std::vector<double> colX, colW; // content boxes, in the document
    double gap = 0;                 // between the content boxes of neighbouring rows
    double gapX = 0;                // and of neighbouring columns
    double border = 0;              // the grid's line width
    QBrush borderBrush;
    double frameLeft = 0, frameTop = 0; // the table's frame, from its first content top
    QSizeF probeFrame;                  // the frame as the copy holds it
    double probeOrigin = 0;             // first content top in the copy
    double probeBottom = 0;             // content bottom of the copy's last row, from the first top
    int probeRows = 0;
    std::vector<Row> rows;
    int laid = 0;
    double origin = 0; // first content top in the document, once placed

    double bottom() const { return laid ? rows[laid - 1].top + rows[laid - 1].inner : 0; }
    // Reads the very last row, so it means something only when all rows are laid. If the copy's
    // content ended at 400 and the table's ends at 10400, whatever follows moves down by 10000.
    double growth() const { return rows.back().top + rows.back().inner - probeBottom; }
    // A row's box reaches half a gap beyond its content on both sides, so the bottom of one box is
    // the top of the next and no height falls between rows.
    double rowBoxTop(int r) const { return origin + rows[r].top - gap / 2; }
    double rowBoxBottom(int r) const { return origin + rows[r].top + rows[r].inner + gap / 2; }
    // How many laid rows have their box's top above y (or at it, when `atToo`).
    int rowsStartingBefore(double y, bool atToo) const {
        // Binary search, which relies on the tops rising with the row number. With box tops at 0,
        // 20 and 40, a y of 20 gives 1, or 2 with `atToo`; callers subtract one to get the row.
        int lo = 0, hi = laid;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            const double top = rowBoxTop(mid);
            if (top < y || (atToo && top == y))
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }
};

// One item of the root flow: a paragraph, or a table.
struct Item {
    // An index into Model::tables, -1 for a paragraph. A pointer would go stale while that vector
    // still grows.
    int table = -1;
    QTextBlock block;
    QPointF probePos; // paragraph: where the copy put its layout; table: unused
    bool emptyBeforeTable = false;
    double y = 0; // paragraph: top of its layout in the document, once placed
};

// The distance from the row's content top to the cell's own. `inner` is the tallest cell's height,
// so the result is not negative.
double verticalOffset(QTextCharFormat::VerticalAlignment align, double inner, double height) {
    // The toolkit halves in 64ths, cutting towards zero.
    if (align == QTextCharFormat::AlignBottom)
        return inner - height;
    if (align == QTextCharFormat::AlignTop)
        return 0;
    // A difference of 321/64 halves to 160.5/64 and is cut to 160/64, which is 2.5. Without the
    // cut the comparison with the copy would drift by fractions of a 64th.
    return std::trunc((inner - height) * 64 / 2) / 64;
}

bool samePlace(double a, double b) {
    return std::abs(a - b) < kSame;
}

} // namespace

// The layout holds this by pointer, so its const queries can still lay out more rows through it.
struct ReportRowLayout::Model {
    ReportRowLayout *q;
    QTextDocument *doc;
    bool built = false;
    // Not cleared by reset(), and documentChanged() returns at once when it is set, so a refusal
    // stays in force for this layout object.
    bool refused = false;
    QString why;
    double width = -1;
    int length = 0; // of the document as laid out
    std::vector<Item> items;
    std::vector<Table> tables;
    QHash<const QTextFrame *, int> tableOf;
    QSizeF probeSize;
    int placed = 0;        // items with their place; the last may be a table with rows to lay out
    double growth = 0;     // of the completed tables against the copy
    // Outlives reset() as well, so a rebuild knows how far down the view was.
    double seenBottom = 0; // lowest point the editor drew: laid out again at once after a change
    QHash<int, bool> plainCellFormats; // by format index
    QBasicTimer timer;

    void reset();
    bool build();
    bool refuse(const QString &reason);
    bool coveredRoot(QString *reason);
    bool measureTable(Table &t, const QTextTable &copy, const QAbstractTextDocumentLayout &probe);
    bool layRow(Table &t, int r);
    void stackRows(Table &t, int from);
    bool step();
    bool complete() const;
    int frontierPosition() const;
    double frontierY() const;
    void layOutTo(double y);
    void layOutToPosition(int position);
    void startBackground();
    void shiftAfter(size_t item, double dy);
    bool relayRows(int from, int to);

    // Finding things.
    std::vector<QTextBlock> blocksOf(const Table &t, int r, int c) const;
    // In document coordinates. The row must be laid and the table placed, or the sum is made of
    // zeros.
    QPointF cellOrigin(const Table &t, int r, int c) const {
        return {t.colX[size_t(c)],
                t.origin + t.rows[size_t(r)].top + t.rows[size_t(r)].offset[size_t(c)]};
    }
    QRectF frameRect(const Table &t) const;

    // Hit tests as the toolkit's layout answers them.
    enum Hit { PointBefore, PointAfter, PointInside, PointExact };
    // The order of the Hit values counts: callers test for >= PointInside and < PointExact.
    Hit hitBlock(const QTextBlock &block, QPointF point, int *position,
                 Qt::HitTestAccuracy accuracy) const;
    Hit hitCell(const Table &t, int r, int c, QPointF point, int *position,
                Qt::HitTestAccuracy accuracy) const;
    Hit hitTable(const Table &t, QPointF point, int *position, Qt::HitTestAccuracy accuracy) const;
    Hit hitRoot(QPointF point, int *position, Qt::HitTestAccuracy accuracy) const;

    // Drawing as the toolkit's layout draws.
    QRectF rootClip() const;
    void drawBlock(QPainter *painter, const PaintContext &context, const QTextBlock &block,
                   QPointF offset, bool cursorLater) const;
    void drawTable(QPainter *painter, const PaintContext &context, const Table &t) const;
    void drawGrid(QPainter *painter, const Table &t, int firstRow, int lastRow) const;
};

// ---- building -----------------------------------------------------------------------------

void ReportRowLayout::Model::reset() {
    built = false;
    items.clear();
    tables.clear();
    tableOf.clear();
    placed = 0;
    growth = 0;
    timer.stop();
}

bool ReportRowLayout::Model::refuse(const QString &reason) {
    // This empties items and tables, so a caller must not touch a Table or Item reference after a
    // refusal. Resetting before the signal also lets its receivers find a model that is already
    // empty.
    reset();
    if (!refused) {
        refused = true;
        why = reason;
        Q_EMIT q->refused(reason);
    }
    return false;
}

namespace {

// These limits are what drawGrid() and the frame arithmetic are written for: collapsed borders one
// unit wide, no spacing, no frame padding and no frames nested in the table.
bool coveredTableFormat(const QTextTable &table) {
    const QTextTableFormat f = table.format();
    const QList<QTextLength> widths = f.columnWidthConstraints();
    // Columns sized by their content would change with rows not laid out yet.
    const bool sized = widths.size() == table.columns() &&
                       std::all_of(widths.begin(), widths.end(), [](const QTextLength &w) {
                           return w.type() == QTextLength::PercentageLength ||
                                  w.type() == QTextLength::FixedLength;
                       });
    const QColor color = f.borderBrush().color();
    const auto style = f.borderStyle();
    // Sunken and raised lines of one pixel are plain lines in black only.
    const bool plainLines = f.borderBrush().style() == Qt::SolidPattern &&
                            (style == QTextFrameFormat::BorderStyle_Solid ||
                             ((style == QTextFrameFormat::BorderStyle_Inset ||
                               style == QTextFrameFormat::BorderStyle_Outset) &&
                              color == QColor(Qt::black)));
    return sized && f.borderCollapse() && f.cellSpacing() == 0 && f.padding() == 0 &&
           f.border() == 1 && plainLines && table.childFrames().isEmpty();
}

// drawBlock() draws neither list markers nor horizontal rules, so a document with such paragraphs
// is left to the toolkit.
bool coveredRootBlock(const QTextBlock &block) {
    const QTextBlockFormat f = block.blockFormat();
    return !block.textList() && !f.hasProperty(QTextFormat::BackgroundBrush) &&
           !f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth) &&
           !block.text().contains(QChar::ObjectReplacementCharacter);
}

// The empty paragraph that the toolkit puts over the table following it.
bool emptyBeforeTable(const QTextBlock &block, const QTextTable *next) {
    // A length of 1 is the separator alone. An empty paragraph at position 10 qualifies when the
    // table's first position is 11.
    const QTextBlockFormat f = block.blockFormat();
    return next && block.length() == 1 && !f.hasProperty(QTextFormat::PageBreakPolicy) &&
           !f.hasProperty(QTextFormat::BackgroundBrush) &&
           next->firstPosition() == block.position() + 1;
}

} // namespace

bool ReportRowLayout::Model::coveredRoot(QString *reason) {
    // The order of the root frame becomes the order of `items`, and later code counts on it:
    // build() walks the copy in step with it, and step() stacks from top to bottom.
    for (auto it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            auto *table = qobject_cast<QTextTable *>(frame);
            if (!table) {
                *reason = QStringLiteral("a frame that is no table");
                return false;
            }
            if (!coveredTableFormat(*table)) {
                *reason = QStringLiteral("a table the rules do not cover");
                return false;
            }
            // The size before the push is the index the table is about to get.
            tableOf.insert(table, int(tables.size()));
            Table t;
            t.table = table;
            t.rowCount = table->rows();
            t.columns = table->columns();
            t.border = table->format().border();
            t.borderBrush = table->format().borderBrush();
            tables.push_back(std::move(t));
            Item item;
            item.table = int(tables.size()) - 1;
            items.push_back(item);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (!coveredRootBlock(block)) {
            *reason = QStringLiteral("a text line the rules do not cover");
            return false;
        }
        Item item;
        item.block = block;
        items.push_back(item);
    }
    // A second pass, because a paragraph's follower is known only after everything is collected.
    for (size_t i = 0; i + 1 < items.size(); ++i)
        if (items[i].table < 0 && items[i + 1].table >= 0)
            items[i].emptyBeforeTable =
                emptyBeforeTable(items[i].block, tables[size_t(items[i + 1].table)].table);
    return true;
}

std::vector<QTextBlock> ReportRowLayout::Model::blocksOf(const Table &t, int r, int c) const {
    return ReportRowRules::cellBlocks(t.table->cellAt(r, c));
}

// Breaks the text of a row's cells at the column widths and makes the tallest cell the row's
// height. False means the rules do not cover the row, whose measures are then unfinished. The
// row's top is left to stackRows(). Laying a row again starts from zero, which relayRows() needs.
bool ReportRowLayout::Model::layRow(Table &t, int r) {
    Row &row = t.rows[size_t(r)];
    row.inner = 0;
    row.offset.assign(size_t(t.columns), 0);
    row.extent.assign(size_t(t.columns), 0);
    std::vector<QTextCharFormat::VerticalAlignment> aligns(size_t(t.columns));
    const QTextOption base = doc->defaultTextOption();
    for (int c = 0; c < t.columns; ++c) {
        const QTextTableCell cell = t.table->cellAt(r, c);
        const int formatIndex = cell.tableCellFormatIndex();
        // The format check runs once for each cell format rather than for each cell; a long table
        // has many cells and few formats.
        auto known = plainCellFormats.constFind(formatIndex);
        if (known == plainCellFormats.constEnd())
            known = plainCellFormats.insert(
                formatIndex, ReportRowRules::plainCellFormat(cell.format().toTableCellFormat()));
        if (!*known)
            return false;
        aligns[size_t(c)] = cell.format().verticalAlignment();
        const std::vector<QTextBlock> blocks = ReportRowRules::cellBlocks(cell);
        if (blocks.empty())
            return false;
        double y = 0;
        for (const QTextBlock &block : blocks) {
            if (!ReportRowRules::plainBlock(block, true))
                return false;
            // This is the document's own text layout, so the lines broken here are the ones drawn
            // and hit later.
            QTextLayout *layout = block.layout();
            layout->setTextOption(ReportRowRules::blockOption(base, block));
            const double height =
                ReportRowRules::layLines(*layout, block.blockFormat(), t.colW[size_t(c)]);
            // A word or picture wider than its column would widen the column.
            if (layout->minimumWidth() > t.colW[size_t(c)] + kSame)
                return false;
            // Relative to the cell's content top, so moving a row or a table leaves the text
            // layouts alone.
            layout->setPosition(QPointF(0, y));
            y += height;
        }
        row.extent[size_t(c)] = y;
        row.inner = std::max(row.inner, y);
    }
    // Alignment has to wait for the tallest cell: with an inner height of 40, a cell 16 high
    // starts at 24 when bottom-aligned and at 12 when centred.
    for (int c = 0; c < t.columns; ++c)
        row.offset[size_t(c)] = verticalOffset(aligns[size_t(c)], row.inner, row.extent[size_t(c)]);
    return true;
}

// Row 0 keeps its top of 0, so work starts at row 1 at the earliest. A row with top 0 and height
// 15 and a gap of 5 put the next at 20. Rows above `from` must already have their tops.
void ReportRowLayout::Model::stackRows(Table &t, int from) {
    for (int r = std::max(from, 1); r < t.laid; ++r) {
        const Row &above = t.rows[size_t(r - 1)];
        t.rows[size_t(r)].top = above.top + above.inner + t.gap;
    }
}

// Reads the columns off the copy's first row, lays the same rows of the real table by the rules
// here, and compares the two. False leaves the table half filled, and build() then refuses the
// document.
bool ReportRowLayout::Model::measureTable(Table &t, const QTextTable &copy,
                                          const QAbstractTextDocumentLayout &probe) {
    const auto firstBlock = [&](int r, int c) { return copy.cellAt(r, c).begin().currentBlock(); };
    t.probeRows = copy.rows();
    // Sized for the whole table at once, so laying rows later moves nothing in memory and growth()
    // has a last row to read.
    t.rows.resize(size_t(t.rowCount));
    for (int c = 0; c < t.columns; ++c) {
        const QTextBlock block = firstBlock(0, c);
        // Without a line there is no width to read for the column.
        if (block.layout()->lineCount() == 0)
            return false;
        t.colX.push_back(probe.blockBoundingRect(block).x());
        t.colW.push_back(block.layout()->lineAt(0).width());
    }
    // Cell padding plus half the border: with a padding of 2 and a border of 1 it is 2.5, and two
    // neighbouring cells lie 5 apart. That sum replaces the measured gaps where there is no second
    // column or row.
    const double pad = copy.format().cellPadding() + t.border / 2;
    // With contents starting at 10 and 115 and a first column 100 wide, the gap is 5.
    t.gapX = t.columns > 1 ? t.colX[1] - t.colX[0] - t.colW[0] : 2 * pad;
    for (int r = 0; r < t.probeRows; ++r)
        if (!layRow(t, r))
            return false;
    t.laid = t.probeRows;
    // The copy reports the paragraph after vertical alignment, so the cell's offset is taken off
    // to reach the row's content top. The rows must be laid first, as the offset comes from there.
    t.probeOrigin = probe.blockBoundingRect(firstBlock(0, 0)).y() - t.rows[0].offset[0];
    // If the first content top is 12, the first row 15 high and the second row's content top 32,
    // the gap is 5.
    t.gap = t.probeRows > 1 ? probe.blockBoundingRect(firstBlock(1, 0)).y() - t.rows[1].offset[0] -
                                  t.probeOrigin - t.rows[0].inner
                            : 2 * pad;
    // Needs `gap` and `laid` from above; the comparison that follows needs the tops set here.
    stackRows(t, 0);
    // Every paragraph of the copy's rows must be where the rules put it.
    for (int r = 0; r < t.probeRows; ++r) {
        for (int c = 0; c < t.columns; ++c) {
            const std::vector<QTextBlock> theirs = ReportRowRules::cellBlocks(copy.cellAt(r, c));
            const std::vector<QTextBlock> ours = blocksOf(t, r, c);
            if (theirs.size() != ours.size())
                return false;
            const Row &row = t.rows[size_t(r)];
            for (size_t i = 0; i < ours.size(); ++i) {
                const QRectF box = probe.blockBoundingRect(theirs[i]);
                const QTextLayout &layout = *ours[i].layout();
                // The expected y adds up four levels: the table's origin, the row's top, the
                // cell's alignment offset and the paragraph's place in its cell.
                if (!samePlace(box.x(), t.colX[size_t(c)]) ||
                    !samePlace(box.y(), t.probeOrigin + row.top + row.offset[size_t(c)] +
                                            layout.position().y()) ||
                    theirs[i].layout()->lineCount() != layout.lineCount())
                    return false;
            }
        }
    }
    const Row &last = t.rows[size_t(t.probeRows - 1)];
    // The baseline for growth(): a table with no more rows than the copy has grown by 0.
    t.probeBottom = last.top + last.inner;
    const QRectF frame = probe.frameBoundingRect(const_cast<QTextTable *>(&copy));
    t.probeFrame = frame.size();
    // The frame's corner lies two border widths beyond the first cell's padding.
    t.frameLeft = t.colX[0] - pad - 2 * t.border;
    // Counted from the first content top, unlike frameLeft, which is a document coordinate. A pad
    // of 2.5 and a border of 1 give -4.5.
    t.frameTop = -(pad + 2 * t.border);
    return true;
}

// Starts over from an empty model and lists, measures and checks, but places nothing: `placed` is
// still 0 at the end, and step() does the rest from the top.
bool ReportRowLayout::Model::build() {
    reset();
    width = doc->pageSize().width();
    length = doc->characterCount();
    if (width <= 0)
        return refuse(QStringLiteral("lines that are not wrapped"));
    QString reason;
    if (!coveredRoot(&reason))
        return refuse(reason);

    auto probe = ReportRowRules::copyWithShortTables(*doc, kProbeRows);
    // The device comes before the page size, because font metrics depend on it and the copy has to
    // break its lines as the real document would.
    probe->documentLayout()->setPaintDevice(q->paintDevice());
    probe->setPageSize(doc->pageSize());
    const QAbstractTextDocumentLayout &probeLayout = *probe->documentLayout();
    probeSize = probeLayout.documentSize();

    // The items and the copy's root frame are walked side by side; a differing kind or number of
    // parts ends in a refusal.
    size_t i = 0;
    const QTextOption base = doc->defaultTextOption();
    for (auto it = probe->rootFrame()->begin(); !it.atEnd(); ++it, ++i) {
        if (i == items.size())
            return refuse(QStringLiteral("the copy differs"));
        Item &item = items[i];
        if (QTextFrame *frame = it.currentFrame()) {
            const auto *copy = qobject_cast<QTextTable *>(frame);
            if (item.table < 0 || !copy)
                return refuse(QStringLiteral("the copy differs"));
            if (!measureTable(tables[size_t(item.table)], *copy, probeLayout))
                return refuse(QStringLiteral("a row the rules do not cover"));
            continue;
        }
        if (item.table >= 0)
            return refuse(QStringLiteral("the copy differs"));
        // The paragraph takes the copy's lines: same text, formats and widths give the same
        // breaks, which are checked.
        const QTextLayout &theirs = *it.currentBlock().layout();
        QTextLayout &ours = *item.block.layout();
        ours.setTextOption(ReportRowRules::blockOption(base, item.block));
        ours.beginLayout();
        for (int n = 0; n < theirs.lineCount(); ++n) {
            const QTextLine from = theirs.lineAt(n);
            QTextLine line = ours.createLine();
            if (!line.isValid())
                break;
            line.setLeadingIncluded(true);
            line.setLineWidth(from.width());
            line.setPosition(from.position());
        }
        ours.endLayout();
        if (ours.lineCount() != theirs.lineCount())
            return refuse(QStringLiteral("a text line breaks differently"));
        // Equal line counts do not prove equal breaks: "aa bb / cc" and "aa / bb cc" both have two
        // lines, so the lengths are compared too.
        for (int n = 0; n < theirs.lineCount(); ++n)
            if (ours.lineAt(n).textLength() != theirs.lineAt(n).textLength())
                return refuse(QStringLiteral("a text line breaks differently"));
        // The place in the copy is kept unshifted; step() adds the growth of the tables above it.
        item.probePos = theirs.position();
        ours.setPosition(item.probePos);
    }
    if (i != items.size())
        return refuse(QStringLiteral("the copy differs"));
    built = true;
    refused = false;
    return true;
}

// ---- laying out, a row at a time ----------------------------------------------------------

bool ReportRowLayout::Model::complete() const {
    // With nothing built there is nothing to wait for, which also ends the loops around step().
    if (!built)
        return true;
    if (placed < int(items.size()))
        return false;
    // Looking at the last item is enough, because step() finishes a table before it places the
    // item after it.
    const Item &last = items.back();
    return last.table < 0 || tables[size_t(last.table)].laid == tables[size_t(last.table)].rowCount;
}

// Does the smallest unit of work: one more row of the table placed last, or else a place for the
// next item. It returns false when all is done and also after a refusal, so loops around it end in
// both cases; they tell the two apart by `refused`.
bool ReportRowLayout::Model::step() {
    if (complete())
        return false;
    if (placed > 0 && items[size_t(placed - 1)].table >= 0) {
        Table &t = tables[size_t(items[size_t(placed - 1)].table)];
        if (t.laid < t.rowCount) {
            if (!layRow(t, t.laid))
                return refuse(QStringLiteral("a row the rules do not cover"));
            // Counted first, since stackRows() stops before `laid` and would otherwise skip the
            // new row.
            ++t.laid;
            stackRows(t, t.laid - 1);
            // Added once the table is finished, because the next item goes below its full height.
            if (t.laid == t.rowCount)
                growth += t.growth();
            return true;
        }
    }
    Item &item = items[size_t(placed)];
    if (item.table >= 0) {
        Table &t = tables[size_t(item.table)];
        // The place in the copy plus what the tables above have grown: 500 in the copy and a
        // growth of 10000 give 10500.
        t.origin = t.probeOrigin + growth;
        // A table that the copy held in full has no rows left for the branch above, so its growth
        // is counted on placing it.
        if (t.laid == t.rowCount)
            growth += t.growth();
    } else {
        item.y = item.probePos.y() + growth;
        // A root paragraph's layout holds document coordinates, a cell paragraph's one is relative
        // to its cell. Drawing, hit tests and rectangles add a cell origin for the second kind
        // alone.
        item.block.layout()->setPosition(QPointF(item.probePos.x(), item.y));
    }
    ++placed;
    return true;
}

// The first document position that is not laid out yet. When all is done it is the largest int, so
// no position asked for lies beyond it.
int ReportRowLayout::Model::frontierPosition() const {
    if (complete())
        return std::numeric_limits<int>::max();
    if (placed > 0 && items[size_t(placed - 1)].table >= 0) {
        const Table &t = tables[size_t(items[size_t(placed - 1)].table)];
        // One less than the cell's first position, so the character that opens the cell counts as
        // not laid out either.
        if (t.laid < t.rowCount)
            return t.table->cellAt(t.laid, 0).firstPosition() - 1;
    }
    const Item &next = items[size_t(placed)];
    return next.table >= 0 ? tables[size_t(next.table)].table->firstPosition() - 1
                           : next.block.position();
}

double ReportRowLayout::Model::frontierY() const {
    if (!built || placed == 0)
        return 0;
    // The finished height comes from the copy, which includes what lies below the last item.
    if (complete())
        return probeSize.height() + growth;
    const Item &last = items[size_t(placed - 1)];
    if (last.table >= 0) {
        const Table &t = tables[size_t(last.table)];
        return t.origin + t.bottom() + t.gap / 2 + t.border;
    }
    return last.y + last.block.layout()->boundingRect().height();
}

void ReportRowLayout::Model::layOutTo(double y) {
    // The frontier is tested first, so no row is laid beyond what is needed. With the frontier at
    // 2390 and a y of 2400, a row of 20 takes it to 2410 and the loop ends.
    while (frontierY() <= y && step()) {
    }
}

void ReportRowLayout::Model::layOutToPosition(int position) {
    while (frontierPosition() <= position && step()) {
    }
}

void ReportRowLayout::Model::startBackground() {
    // A zero interval fires whenever the event loop is free, so input and painting get their turn
    // between slices.
    if (!complete())
        timer.start(0, q);
}

// Stops at `placed`: later items have no place yet and receive the changed growth when step()
// reaches them.
void ReportRowLayout::Model::shiftAfter(size_t item, double dy) {
    for (size_t i = item + 1; i < size_t(placed); ++i) {
        Item &next = items[i];
        if (next.table >= 0) {
            tables[size_t(next.table)].origin += dy;
        } else {
            next.y += dy;
            next.block.layout()->setPosition(QPointF(next.probePos.x(), next.y));
        }
    }
}

// The cheap road for an edit inside one table. False asks the caller for a full build; true means
// the change was dealt with, which includes a refusal.
bool ReportRowLayout::Model::relayRows(int from, int to) {
    QTextFrame *f1 = doc->frameAt(from), *f2 = doc->frameAt(to);
    const auto found = tableOf.constFind(f1);
    if (f1 != f2 || found == tableOf.constEnd())
        return false;
    Table &t = tables[size_t(*found)];
    // Added or removed rows or columns invalidate the stored geometry, so they need a build.
    if (!t.table || t.table->rows() != t.rowCount || t.table->columns() != t.columns)
        return false;
    const int r0 = t.table->cellAt(from).row(), r1 = t.table->cellAt(to).row();
    if (r0 < 0 || r1 < r0)
        return false;
    const bool wasComplete = t.laid == t.rowCount;
    const double before = wasComplete ? t.growth() : 0;
    // Changed rows from `laid` on are passed over, as step() will lay them with their new content
    // anyway.
    for (int r = r0; r <= std::min(r1, t.laid - 1); ++r) {
        if (!layRow(t, r)) {
            // The refusal has emptied `tables`, so `t` is gone and the method must leave here.
            // True keeps documentChanged() from building again.
            refuse(QStringLiteral("a row the rules do not cover"));
            return true;
        }
    }
    stackRows(t, r0);
    // Below an unfinished table nothing is placed yet, so there is nothing to move.
    if (wasComplete) {
        // A row that goes from 15 to 30 gives 15, and everything placed below moves down by that
        // much. The value is negative when text was removed.
        const double dy = t.growth() - before;
        growth += dy;
        const size_t index = size_t(std::find_if(items.begin(), items.end(),
                                                 [&](const Item &i) { return i.table == *found; }) -
                                    items.begin());
        shiftAfter(index, dy);
    }
    return true;
}

// ---- finding things -----------------------------------------------------------------------

QRectF ReportRowLayout::Model::frameRect(const Table &t) const {
    // The top follows the table's origin, while the left edge and the width come unchanged from
    // the copy. For an unfinished table the rectangle ends after the last row laid so far.
    const double top = t.origin + t.frameTop;
    // Below the last row's box lie the outer border and as much again, as around the first.
    const double height = t.laid == t.rowCount ? t.probeFrame.height() + t.growth()
                                               : t.rowBoxBottom(t.laid - 1) + 2 * t.border - top;
    return {QPointF(t.frameLeft, top), QSizeF(t.probeFrame.width(), height)};
}

// ---- the layout ---------------------------------------------------------------------------

ReportRowLayout::ReportRowLayout(QTextDocument *document)
    : QAbstractTextDocumentLayout(document), m(std::make_unique<Model>()) {
    m->q = this;
    m->doc = document;
}

// Defined here, where Model is a complete type, as the unique_ptr needs it to delete the model.
ReportRowLayout::~ReportRowLayout() = default;

// Counts the tables directly in the root frame; the editor compares the sum with its threshold to
// choose a layout.
int ReportRowLayout::tableRows(const QTextDocument &document) {
    int rows = 0;
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if (const auto *table = qobject_cast<QTextTable *>(frame))
            rows += table->rows();
    return rows;
}

bool ReportRowLayout::isComplete() const {
    // Refused counts as complete: nothing more will be laid out here.
    return m->refused || m->complete();
}

void ReportRowLayout::completeNow() {
    // Blocks until the last row is laid, which can take long for a long table; draw() needs it
    // when it gets no clip.
    while (m->step()) {
    }
    m->timer.stop();
    Q_EMIT documentSizeChanged(documentSize());
}

bool ReportRowLayout::isRefused() const {
    return m->refused;
}

QString ReportRowLayout::whyRefused() const {
    return m->why;
}

int ReportRowLayout::pageCount() const {
    return 1;
}

QSizeF ReportRowLayout::documentSize() const {
    if (!m->built)
        return {};
    // The height is the part laid out so far and grows with each slice, so a scroll bar that
    // follows it lengthens while the background layout runs.
    return {m->probeSize.width(), m->frontierY()};
}

void ReportRowLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    if (m->refused)
        return;
    const int length = m->doc->characterCount();
    if (m->doc->pageSize().isNull()) {
        // Laid out once the editor gives the document its width, from the top.
        m->reset();
        // The depth the last view reached no longer matters, and the next build lays out the first
        // screen only.
        m->seenBottom = 0;
        return;
    }
    // A relayout of everything, as a new page size brings, arrives as nothing removed and all
    // characters added at 0.
    const bool whole = from == 0 && charsRemoved == 0 && charsAdded == length;
    if (whole && m->built && m->width == m->doc->pageSize().width() && m->length == length)
        return; // the same width again
    // Clamped to the document's last position, since from + charsAdded can point just past it and
    // frameAt() needs a real one.
    const int end = std::min(from + charsAdded, length - 1);
    if (!whole && m->built && m->width == m->doc->pageSize().width() && m->relayRows(from, end)) {
        m->length = length;
        if (m->refused)
            return;
    } else {
        // If the editor last drew down to 9000, the rebuild goes there at once, so a scrolled view
        // does not find the document suddenly shorter. A view that ended at 500 still gets the
        // full first screen.
        const double keep = m->seenBottom;
        if (!m->build())
            return;
        m->layOutTo(std::max(kFirstScreen, keep));
    }
    m->startBackground();
    Q_EMIT documentSizeChanged(documentSize());
    Q_EMIT update();
}

void ReportRowLayout::timerEvent(QTimerEvent *event) {
    // Timers other than the model's own belong to the base class.
    if (event->timerId() != m->timer.timerId()) {
        QAbstractTextDocumentLayout::timerEvent(event);
        return;
    }
    QElapsedTimer slice;
    slice.start();
    const double top = m->frontierY();
    // The clock is read before each step, so a slice can overrun by the time of one row.
    while (slice.elapsed() < kSliceMs && m->step()) {
    }
    // The model is empty now, and refuse() has already told the owner.
    if (m->refused)
        return;
    Q_EMIT documentSizeChanged(documentSize());
    // Only the strip that this slice added needs painting; what lies above it has not moved.
    Q_EMIT update(QRectF(0, top, m->probeSize.width(), m->frontierY() - top + 1));
    // A query may have laid the last rows between two slices; the next tick then finds no work and
    // still reports completion.
    if (m->complete()) {
        m->timer.stop();
        Q_EMIT completed();
    }
}

QRectF ReportRowLayout::frameBoundingRect(QTextFrame *frame) const {
    if (!m->built || m->refused)
        return {};
    if (frame == m->doc->rootFrame())
        return {QPointF(0, 0), documentSize()};
    const auto found = m->tableOf.constFind(frame);
    if (found == m->tableOf.constEnd())
        return {};
    // The whole table has to be laid out before its size is known, so asking for the rectangle of
    // a long table costs all its rows.
    m->layOutToPosition(frame->lastPosition());
    const Table &t = m->tables[size_t(*found)];
    // As the toolkit gives it: the frame's size at the content corner of its first cell.
    return {m->cellOrigin(t, 0, 0), m->frameRect(t).size()};
}

QRectF ReportRowLayout::blockBoundingRect(const QTextBlock &block) const {
    if (!m->built || m->refused || !block.isValid())
        return {};
    // Comes before the rectangle is read, because an unlaid paragraph has neither lines nor a
    // place.
    m->layOutToPosition(block.position());
    QTextFrame *frame = m->doc->frameAt(block.position());
    const QTextLayout *layout = block.layout();
    QRectF rect = layout->boundingRect();
    if (frame == m->doc->rootFrame()) {
        rect.moveTopLeft(layout->position());
        return rect;
    }
    const auto found = m->tableOf.constFind(frame);
    if (found == m->tableOf.constEnd())
        return {};
    const Table &t = m->tables[size_t(*found)];
    const QTextTableCell cell = t.table->cellAt(block.position());
    if (!cell.isValid() || cell.row() >= t.laid)
        return {};
    // The cell's origin turns the paragraph's place within the cell into document coordinates.
    rect.moveTopLeft(m->cellOrigin(t, cell.row(), cell.column()) + layout->position());
    return rect;
}

// ---- hit tests ----------------------------------------------------------------------------

ReportRowLayout::Model::Hit ReportRowLayout::Model::hitBlock(const QTextBlock &block, QPointF point,
                                                             int *position,
                                                             Qt::HitTestAccuracy accuracy) const {
    // The point must be in the coordinates of the layout's position: the document's for a root
    // paragraph, the cell's for one in a table. `position` receives a document position whatever
    // the result is.
    const QTextLayout *layout = block.layout();
    const QRectF text = layout->boundingRect().translated(layout->position());
    *position = block.position();
    if (point.y() < text.top())
        return PointBefore;
    if (point.y() > text.bottom()) {
        *position += block.length();
        return PointAfter;
    }
    const QPointF at = point - layout->position();
    Hit hit = PointInside;
    int offset = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const QRectF box = line.naturalTextRect();
        // A point between two lines goes to the boundary: with a first line of 10 characters and
        // the second starting at 10, both branches settle on 10.
        if (box.top() > at.y()) {
            offset = std::min(offset, line.textStart());
        } else if (box.bottom() <= at.y()) {
            offset = std::max(offset, line.textStart() + line.textLength());
        } else {
            // Exact means on the text itself. To the right of a short line the hit stays
            // PointInside, with the cursor at the nearest end.
            if (box.left() <= at.x() && box.right() >= at.x())
                hit = PointExact;
            // A link is hit over its whole width, not only its left half.
            offset = line.xToCursor(at.x(), accuracy == Qt::ExactHit
                                                ? QTextLine::CursorOnCharacter
                                                : QTextLine::CursorBetweenCharacters);
            break;
        }
    }
    *position += offset;
    return hit;
}

ReportRowLayout::Model::Hit ReportRowLayout::Model::hitCell(const Table &t, int r, int c,
                                                            QPointF point, int *position,
                                                            Qt::HitTestAccuracy accuracy) const {
    // The caller must set `position` to the cell's first position beforehand, because the loop
    // compares with it.
    Hit hit = PointInside;
    for (const QTextBlock &block : blocksOf(t, r, c)) {
        int at = -1;
        const Hit h = hitBlock(block, point, &at, accuracy);
        if (h >= PointInside) {
            *position = at;
            return h;
        }
        // No paragraph contains the point so far, so the outermost one wins: the lowest position
        // if the point is above, the highest if it is below.
        if ((h == PointBefore && at < *position) || (h == PointAfter && at > *position)) {
            *position = at;
            hit = h;
        }
    }
    return hit;
}

ReportRowLayout::Model::Hit ReportRowLayout::Model::hitTable(const Table &t, QPointF point,
                                                             int *position,
                                                             Qt::HitTestAccuracy accuracy) const {
    const QRectF frame = frameRect(t);
    const QPointF rel = point - frame.topLeft();
    // Above or to the left of the frame, the answer is the position just before the table.
    if (rel.y() < 0 || rel.x() < 0) {
        *position = t.table->firstPosition() - 1;
        return PointBefore;
    }
    if (rel.y() > frame.height() || rel.x() > frame.width()) {
        *position = t.table->lastPosition() + 1;
        return PointAfter;
    }
    // The row and column whose box starts before the point, the first ones at least.
    const int row = std::max(t.rowsStartingBefore(point.y(), false) - 1, 0);
    // Columns meet halfway in the gap: with the second content starting at 115 and a gap of 5, an
    // x above 112.5 belongs to the second column.
    int column = 0;
    while (column + 1 < t.columns && t.colX[size_t(column + 1)] - t.gapX / 2 < point.x())
        ++column;
    const QTextTableCell cell = t.table->cellAt(row, column);
    *position = cell.firstPosition();
    // Cell paragraphs keep places relative to their cell, so the point is moved into the cell's
    // coordinates.
    const Hit hit = hitCell(t, row, column, point - cellOrigin(t, row, column), position, accuracy);
    if (hit == PointExact)
        return hit;
    // Below the cell's text the cursor goes to the end of this cell, not to the start of the next
    // one.
    if (hit == PointAfter)
        *position = cell.lastPosition();
    return PointInside;
}

ReportRowLayout::Model::Hit ReportRowLayout::Model::hitRoot(QPointF point, int *position,
                                                            Qt::HitTestAccuracy accuracy) const {
    Hit hit = PointBefore;
    *position = 0;
    // Items from `placed` on have no coordinates yet; hitTest() lays out down to the point
    // beforehand.
    for (int i = 0; i < placed; ++i) {
        const Item &item = items[size_t(i)];
        int at = -1;
        const Hit h = item.table >= 0 ? hitTable(tables[size_t(item.table)], point, &at, accuracy)
                                      : hitBlock(item.block, point, &at, accuracy);
        if (h >= PointInside) {
            // This paragraph shares its place with the table after it, so the search goes on and
            // the table answers.
            if (item.emptyBeforeTable)
                continue;
            *position = at;
            return h;
        }
        if ((h == PointBefore && at < *position) || (h == PointAfter && at > *position)) {
            *position = at;
            hit = h;
        }
    }
    return hit;
}

int ReportRowLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const {
    if (!m->built || m->refused)
        return -1;
    m->layOutTo(point.y());
    int position = 0;
    const Model::Hit hit = m->hitRoot(point, &position, accuracy);
    // An exact test asks for text under the point; the space beside a line or inside a cell is no
    // hit.
    if (accuracy == Qt::ExactHit && hit < Model::PointExact)
        return -1;
    // A point below everything yields the position after the last block, one past the last valid
    // one.
    return std::clamp(position, 0, m->doc->rootFrame()->lastPosition());
}

// ---- drawing ------------------------------------------------------------------------------

QRectF ReportRowLayout::Model::rootClip() const {
    const double margin = doc->documentMargin();
    return {QPointF(margin, 0), QSizeF(probeSize.width() - 2 * margin, frontierY())};
}

void ReportRowLayout::Model::drawBlock(QPainter *painter, const PaintContext &context,
                                       const QTextBlock &block, QPointF offset,
                                       bool cursorLater) const {
    const QTextLayout *layout = block.layout();
    const QRectF box = layout->boundingRect().translated(offset + layout->position());
    // Skips paragraphs outside the area to repaint. Root paragraphs rely on this test; table rows
    // are already narrowed down by drawTable().
    if (context.clip.isValid() &&
        (box.bottom() < context.clip.y() || box.top() > context.clip.bottom()))
        return;
    const QBrush background = block.blockFormat().background();
    if (background.style() != Qt::NoBrush) {
        painter->save();
        // Lets a patterned brush start at the paragraph's corner, so the pattern moves with the
        // text when scrolled.
        painter->setBrushOrigin(box.topLeft());
        painter->fillRect(box, background);
        painter->restore();
    }
    const int start = block.position(), length = block.length();
    QList<QTextLayout::FormatRange> selections;
    for (const Selection &range : context.selections) {
        // Counted from the paragraph's start, so both ends may lie outside it: for a paragraph at
        // 100, a selection from 90 to 105 becomes -10 to 5.
        const int from = range.cursor.selectionStart() - start;
        const int to = range.cursor.selectionEnd() - start;
        if (from < length && to > 0 && to > from) {
            selections.append({from, to - from, range.format});
        } else if (!range.cursor.hasSelection() &&
                   range.format.hasProperty(QTextFormat::FullWidthSelection) &&
                   block.contains(range.cursor.position())) {
            // A full-width selection marks the cursor's line.
            const QTextLine line = layout->lineForTextPosition(range.cursor.position() - start);
            QTextLayout::FormatRange marked{line.textStart(), line.textLength(), range.format};
            // On the paragraph's last line the separator is marked as well: a block of length 20
            // has 19 characters of text, and the mark grows to 20.
            if (marked.start + marked.length == length - 1)
                ++marked.length;
            selections.append(marked);
        }
    }
    const QPen pen = painter->pen();
    painter->setPen(context.palette.color(QPalette::Text));
    const QRectF clip = context.clip.isValid() ? context.clip & rootClip() : rootClip();
    layout->draw(painter, offset, selections, clip);
    // A paragraph covered by the following table leaves its cursor to draw(), or the table would
    // paint over it.
    if (!cursorLater && context.cursorPosition >= start && context.cursorPosition < start + length)
        layout->drawCursor(painter, offset, context.cursorPosition - start, 1);
    painter->setPen(pen);
}

void ReportRowLayout::Model::drawGrid(QPainter *painter, const Table &t, int firstRow,
                                      int lastRow) const {
    // A collapsed border lies just before the boundary between the cells' boxes.
    const double w = t.border;
    // The outer boundaries lie half a gap beyond the contents, as the inner ones do. With one
    // column these two are the whole list.
    std::vector<double> columns{t.colX.front() - t.gapX / 2};
    // Halfway between one column's right content edge and the next one's left: 110 and 115 give
    // 112.5.
    for (int c = 1; c < t.columns; ++c)
        columns.push_back((t.colX[size_t(c - 1)] + t.colW[size_t(c - 1)] + t.colX[size_t(c)]) / 2);
    columns.push_back(t.colX.back() + t.colW.back() + t.gapX / 2);
    const double top = t.rowBoxTop(firstRow), bottom = t.rowBoxBottom(lastRow);
    const double left = columns.front(), right = columns.back();
    // One line more than there are rows, the last one at the bottom of the last row's box.
    for (int r = firstRow; r <= lastRow + 1; ++r) {
        const double y = r <= lastRow ? t.rowBoxTop(r) : bottom;
        // Starting one line width further left fills the corner where this line meets the left
        // border.
        painter->fillRect(QRectF(left - w, y - w, right - left + w, w), t.borderBrush);
    }
    for (double x : columns)
        painter->fillRect(QRectF(x - w, top - w, w, bottom - top + w), t.borderBrush);
}

void ReportRowLayout::Model::drawTable(QPainter *painter, const PaintContext &context,
                                       const Table &t) const {
    if (t.laid == 0)
        return;
    int firstRow = 0, lastRow = t.laid - 1;
    if (context.clip.isValid()) {
        // The last row whose box starts at or above the clip's top is the first one to show. The
        // search keeps the cost of a repaint apart from the table's length.
        firstRow = std::max(t.rowsStartingBefore(context.clip.top(), true) - 1, 0);
        lastRow = std::max(t.rowsStartingBefore(context.clip.bottom(), true) - 1, 0);
        if (t.rowBoxBottom(lastRow) < context.clip.top() ||
            t.rowBoxTop(firstRow) > context.clip.bottom())
            return;
    }
    // The grid goes first, so text and selections are painted over it.
    drawGrid(painter, t, firstRow, lastRow);

    // A selection of whole cells selects the text of each of its cells.
    struct CellRange {
        // A row of -1 marks a selection that covers no whole cells; it is passed on as ordinary
        // text selection.
        int row = -1, rows = -1, column = -1, columns = -1;
    };
    std::vector<CellRange> cells(size_t(context.selections.size()));
    for (qsizetype i = 0; i < context.selections.size(); ++i) {
        const QTextCursor &cursor = context.selections.at(i).cursor;
        CellRange &range = cells[size_t(i)];
        if (cursor.currentTable() == t.table)
            cursor.selectedTableCells(&range.row, &range.rows, &range.column, &range.columns);
    }
    // A working copy whose cursors are moved from cell to cell. As it carries over what the
    // previous cell left, each cell has to set or clear every cell selection anew.
    PaintContext cellContext = context;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = 0; c < t.columns; ++c) {
            for (qsizetype i = 0; i < context.selections.size(); ++i) {
                const CellRange &range = cells[size_t(i)];
                Selection &selection = cellContext.selections[i];
                if (range.row != -1) {
                    if (r >= range.row && r < range.row + range.rows && c >= range.column &&
                        c < range.column + range.columns) {
                        const QTextTableCell cell = t.table->cellAt(r, c);
                        const int first = cell.firstPosition();
                        // An empty cell has the same first and last position; one more character
                        // keeps its selection from vanishing.
                        const int last = std::max(cell.lastPosition(), first + 1);
                        selection.cursor.setPosition(first);
                        selection.cursor.setPosition(last, QTextCursor::KeepAnchor);
                    } else {
                        selection.cursor.clearSelection();
                    }
                }
                // Takes the full-width line mark away inside tables, so drawBlock() shows real
                // selections there and no marked cursor line.
                selection.format.clearProperty(QTextFormat::FullWidthSelection);
            }
            const QPointF origin = cellOrigin(t, r, c);
            for (const QTextBlock &block : blocksOf(t, r, c))
                drawBlock(painter, cellContext, block, origin, false);
        }
    }
}

void ReportRowLayout::draw(QPainter *painter, const PaintContext &context) {
    if (!m->built || m->refused)
        return;
    if (context.clip.isValid()) {
        // Remembered so that a rebuild after an edit reaches at least this far down.
        m->seenBottom = context.clip.bottom();
        m->layOutTo(context.clip.bottom());
    } else {
        // Without a clip the whole document is wanted, so every remaining row is laid first.
        completeNow();
    }
    QTextBlock cursorBlock;
    const Item *previous = nullptr;
    for (int i = 0; i < m->placed; ++i) {
        const Item &item = m->items[size_t(i)];
        if (item.table >= 0) {
            m->drawTable(painter, context, m->tables[size_t(item.table)]);
        } else {
            // A copy, as the selections may be dropped for this one paragraph while the next items
            // still need them.
            PaintContext own = context;
            // The empty paragraph after a table shows no selection.
            if (previous && previous->table >= 0 && item.block.length() == 1 &&
                m->tables[size_t(previous->table)].table->lastPosition() ==
                    item.block.position() - 1)
                own.selections.clear();
            m->drawBlock(painter, own, item.block, QPointF(), item.emptyBeforeTable);
        }
        // The table covers the paragraph before it: its cursor is drawn over the table.
        if (previous && previous->emptyBeforeTable &&
            previous->block.contains(context.cursorPosition))
            cursorBlock = previous->block;
        // The pointer stays valid through the loop because all laying out was done before it.
        previous = &item;
    }
    // Drawn after all items, when the table that covers this paragraph has been painted.
    if (cursorBlock.isValid()) {
        const QPen pen = painter->pen();
        painter->setPen(context.palette.color(QPalette::Text));
        cursorBlock.layout()->drawCursor(painter, QPointF(),
                                         context.cursorPosition - cursorBlock.position(), 1);
        painter->setPen(pen);
    }
}
