#include "LongTableRows.h"

#include "FreedMemory.h"
#include "ReportRowRules.h"
#include "ReportStyles.h"
#include "TableBorders.h"
#include "TableRowBreaks.h"
#include "TableRowSplits.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

namespace report::output {

namespace {

constexpr double kSame = 0.1;      // positions that agree closer than this agree
constexpr double kDoubt = 0.5;     // a page decision closer than this to its edge is not ours
constexpr double kPieceSame = 0.2; // where a piece of a row moved on stands, as close

double blockTop(const QTextDocument &doc, const QTextBlock &block) {
    return doc.documentLayout()->blockBoundingRect(block).y();
}

// Content top of a row in a laid-out document: its highest paragraph (the tallest cell's).
double measuredTop(const QTextDocument &doc, const QTextTable &table, int r) {
    double top = 1e300;
    for (int c = 0; c < table.columns(); ++c)
        top = std::min(top, blockTop(doc, table.cellAt(r, c).begin().currentBlock()));
    return top;
}

double alignOffset(QTextCharFormat::VerticalAlignment align, double inner, double height) {
    if (align == QTextCharFormat::AlignTop)
        return 0;
    if (align == QTextCharFormat::AlignBottom)
        return inner - height;
    return (inner - height) / 2;
}

// The content boxes of the heading cells: where the columns' text goes.
void headingBoxes(const TableProbe &probe, std::vector<double> &x, std::vector<double> &width) {
    for (int c = 0; c < probe.table->columns(); ++c) {
        const QRectF box = probe.doc->documentLayout()->blockBoundingRect(
            probe.table->cellAt(0, c).begin().currentBlock());
        x.push_back(box.x());
        width.push_back(box.width());
    }
}

bool same(const std::vector<double> &a, const std::vector<double> &b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](double p, double q) { return std::abs(p - q) <= kSame; });
}

} // namespace

double probeRowTop(const TableProbe &probe, int row) {
    return measuredTop(*probe.doc, *probe.table, row) + probe.shift;
}

// One cell's paragraphs laid out by us, as the toolkit lays out a cell's paragraphs: to measure
// its row, and again to draw its page.
struct LongTableRows::CellText {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    double height = 0;      // what the cell adds to its row
    double firstLine = 0;   // height of its first line: whether the row starts on a page
    double linesBottom = 0; // where its last line ends
    double wordWidth = 0;   // its widest run that no line may break
    double lineWidth = 0;   // its widest paragraph on one line
    QTextCharFormat::VerticalAlignment align = QTextCharFormat::AlignMiddle;
};

// A row keeps what places it; its cells' lines are laid out again when its page is drawn, so
// that a long table does not hold the glyphs of all its rows. Most rows' cells are as high and
// aligned as other rows' are: the table keeps each such set once (CellShapes), its rows point
// at theirs.
struct LongTableRows::Row {
    struct Cell {
        double height = 0;
        QTextCharFormat::VerticalAlignment align = QTextCharFormat::AlignMiddle;
        auto operator<=>(const Cell &) const = default;
    };
    const std::vector<Cell> *cells = nullptr;
    int source = 0;         // its row in the table
    double height = 0;      // the tallest cell
    double firstLine = 0;   // the smallest first line: a row moves on only when no cell starts
    double linesBottom = 0; // below its top, where its lowest line ends
    double extent = 0;      // its tallest cell's lines, from the first's top to the last's bottom
    double top = 0;         // content top, in the stacked pages
    int page = 0;
    bool atTop = false; // its cells at its top
    int lines = -1;     // of a row that no page holds: its lines in the table's list of them
    int piece = -1;     // and, once placed, the piece of them this stands for
};

// The sets of cells the rows have, each once; a set's place stays while the table lives.
struct LongTableRows::CellShapes {
    std::set<std::vector<Row::Cell>> shapes;
};

// The page rules, as offsets from a page's start or end: where a row moved on starts, where the
// row left behind ends, how much of a row's first line must fit, and how far past a row's
// content top the table's page end may lie.
struct LongTableRows::Rules {
    double pageTopOffset = 0, pageEndOffset = 0, startSlack = 0, startReach = 0;
};

LongTableRows::LongTableRows(const QTextTable &table, QPaintDevice *device, const QTextOption &base,
                             double pageHeight)
    : m_table(table), m_device(device), m_base(base), m_pageH(pageHeight),
      m_cellShapes(std::make_unique<CellShapes>()), m_header(std::make_unique<Row>()),
      m_pieceCells(std::make_unique<PieceCells>()) {}

LongTableRows::~LongTableRows() = default;

int LongTableRows::bodyRows() const {
    return m_table.rows() - 1;
}

bool LongTableRows::layCell(CellText &cell, int r, int c) const {
    return layCell(cell, m_table.cellAt(r, c));
}

bool LongTableRows::layCell(CellText &cell, const QTextTableCell &source) const {
    const int c = source.column();
    const QTextTableCellFormat format = source.format().toTableCellFormat();
    if (!ReportRowRules::plainCellFormat(format, true)) // sides: TableBorders
        return false;
    const std::vector<QTextBlock> blocks = ReportRowRules::cellBlocks(source);
    if (blocks.empty() || !std::all_of(blocks.begin(), blocks.end(), [](const QTextBlock &b) {
            return ReportRowRules::plainBlock(b, true);
        }))
        return false;
    cell.align = format.verticalAlignment();
    double y = 0;
    for (const QTextBlock &block : blocks) {
        QList<QTextLayout::FormatRange> formats;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            formats.append(
                {fragment.position() - block.position(), fragment.length(), fragment.charFormat()});
        }
        auto layout =
            std::make_unique<QTextLayout>(block.text(), block.charFormat().font(), m_device);
        layout->setFormats(formats);
        layout->setTextOption(ReportRowRules::blockOption(m_base, block));
        layout->setCacheEnabled(true);
        const bool first = cell.paragraphs.empty();
        const double height = ReportRowRules::layLines(
            *layout, block.blockFormat(), m_colW[size_t(c)], first ? &cell.firstLine : nullptr);
        layout->setPosition(QPointF(0, y));
        cell.wordWidth = std::max(cell.wordWidth, layout->minimumWidth());
        cell.lineWidth = std::max(cell.lineWidth, layout->maximumWidth());
        if (layout->lineCount() > 0) {
            const QTextLine last = layout->lineAt(layout->lineCount() - 1);
            cell.linesBottom = y + last.y() + last.height();
        }
        y += height;
        cell.paragraphs.push_back(std::move(layout));
    }
    cell.height = y;
    return true;
}

const char *LongTableRows::layRow(Row &row, int r) {
    const int columns = m_table.columns();
    row.source = r;
    row.firstLine = 1e300;
    std::vector<Row::Cell> shape(static_cast<size_t>(columns));
    std::vector<CellText> cells(static_cast<size_t>(columns));
    std::vector<int> formats;
    for (int c = 0; c < columns; ++c) {
        CellText &text = cells[size_t(c)];
        const QTextTableCell cell = m_table.cellAt(r, c);
        formats.push_back(cell.tableCellFormatIndex());
        // Its lines are laid out again to draw its page; a row that no page holds takes them
        // from here to split it.
        if (!layCell(text, cell))
            return "a cell the rules do not cover";
        // The toolkit widens a column for a word that does not fit it, and shares the room the
        // others leave among the columns without a width of their own by what their longest
        // lines ask for (a single one in a table of a width takes it all): the probe's columns
        // hold for rows that ask no more than its rows.
        if (text.wordWidth > m_colW[size_t(c)] + kSame)
            return "a word wider than its column";
        double &widest = m_freeWidths[size_t(c)];
        if (r <= m_widthRows)
            widest = std::max(widest, text.lineWidth);
        else if (m_widthsByLines && m_free[size_t(c)] && text.lineWidth > widest + kSame)
            return "a line wider than the probe's in a column without a width";
        shape[size_t(c)] = {text.height, text.align};
        row.height = std::max(row.height, text.height);
        row.firstLine = std::min(row.firstLine, text.firstLine);
        row.extent = std::max(row.extent, text.linesBottom);
    }
    bool atTop = false;
    if (const char *reason = r == 0 ? nullptr : tallRow(row, cells, atTop))
        return reason;
    row.atTop = atTop;
    for (size_t c = 0; atTop && c < cells.size(); ++c)
        shape[c].align = cells[c].align = QTextCharFormat::AlignTop;
    for (const CellText &text : cells)
        row.linesBottom = std::max(
            row.linesBottom, alignOffset(text.align, row.height, text.height) + text.linesBottom);
    row.cells = &*m_cellShapes->shapes.insert(std::move(shape)).first;
    return r == 0 ? nullptr : bodyBorders(r, formats);
}

double LongTableRows::headingExtent() const {
    return m_table.format().headerRowCount() > 0 ? m_header->extent : 0;
}

// A row about as tall as the page below the heading has its cells at its top on the pages, as
// the pages' copy of the toolkit's layout puts them (TableRowBreaks); one that no page holds
// keeps its cells' lines, to be split between them where it comes to stand.
const char *LongTableRows::tallRow(Row &row, const std::vector<CellText> &cells, bool &atTop) {
    const double heading = headingExtent();
    const auto tall = [&](double by) {
        return RowBreakRules::tall(row.extent + by, heading, m_pageH);
    };
    const auto fits = [&](double by) {
        return RowBreakRules::fitsPage(row.extent + by, heading, m_edgeBelow, m_pageH);
    };
    atTop = tall(0);
    if (tall(-kDoubt) != tall(kDoubt) || fits(-kDoubt) != fits(kDoubt))
        return "a row about as tall as a page";
    if (atTop && !fits(0))
        splitLines(row, &cells);
    return nullptr;
}

// Whether a page holds a row at its top below the heading, as the page rules show where a page's
// first row stands: the toolkit's rule, from where its layout shows a page's first row.
std::optional<bool> LongTableRows::pageHolds(const Row &row) const {
    const double above = RowBreakRules::headingAbove(m_rules->pageTopOffset, m_edgeBelow);
    const auto fits = [&](double by) {
        return RowBreakRules::fitsPage(row.extent + by, above, m_edgeBelow, m_pageH);
    };
    if (fits(-kDoubt) != fits(kDoubt))
        return std::nullopt;
    return fits(0);
}

// The lines of a row that no page holds, to split it between them where it comes to stand: from
// its cells as `laid` has them, or laid out here.
void LongTableRows::splitLines(Row &row, const std::vector<CellText> *laid) {
    const int r = row.source;
    RowLines lines;
    lines.cells.resize(size_t(m_table.columns()));
    for (int c = 0; c < m_table.columns(); ++c) {
        CellText own;
        const QTextTableCell cell = m_table.cellAt(r, c);
        if (!laid)
            layCell(own, cell);
        const CellText &text = laid ? (*laid)[size_t(c)] : own;
        const std::vector<QTextBlock> blocks = ReportRowRules::cellBlocks(cell);
        for (size_t p = 0; p < text.paragraphs.size(); ++p) {
            const QTextLayout &layout = *text.paragraphs[p];
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                const double top = layout.position().y() + line.y();
                lines.cells[size_t(c)].push_back(
                    {top, top + line.height(), blocks[p].position() + line.textStart()});
            }
        }
    }
    row.lines = int(m_splitLines.size());
    m_splitLines.push_back(std::move(lines));
}

// A row at its top that the heading's lines left room for, where the page's first row stands
// lower: no page holds it, and it is split as the toolkit splits it.
const char *LongTableRows::splitWherePagesHoldNot(Row &row) {
    if (!row.atTop || row.lines >= 0)
        return nullptr;
    const std::optional<bool> holds = pageHolds(row);
    if (!holds)
        return "a row about as tall as a page";
    if (!*holds)
        splitLines(row);
    return nullptr;
}

// Every body row has the sides of the first (the last its own bottom sides): the pages draw them
// all alike. Rows of the same cell formats have them, so only a row of other formats is looked
// at.
const char *LongTableRows::bodyBorders(int r, std::vector<int> &formats) {
    const bool last = r == bodyRows();
    if (formats == m_bodyFormats && !last)
        return nullptr;
    std::optional<RowBorders> borders = TableBorders::ofRow(m_table, r);
    if (!borders)
        return "a border the pages do not draw";
    if (r == 1) {
        m_bodyBorders = std::make_unique<RowBorders>(*borders);
    } else {
        if (last) {
            m_lastBottom = borders->bottom;
            borders->bottom = m_bodyBorders->bottom;
        }
        if (*borders != *m_bodyBorders)
            return "rows of other borders";
    }
    m_bodyFormats = std::move(formats);
    return nullptr;
}

const char *LongTableRows::measureColumns(const TableProbe &probe) {
    headingBoxes(probe, m_colX, m_colW);
    for (size_t c = 1; c < m_colX.size(); ++c) {
        const double gap = m_colX[c] - (m_colX[c - 1] + m_colW[c - 1]);
        if (c > 1 && std::abs(gap - m_gapX) > kSame)
            return "uneven column gaps";
        m_gapX = gap;
    }
    m_edgeBelow = RowBreakRules::edgeBelowLines(m_table, *m_device);
    const QList<QTextLength> widths = m_table.format().columnWidthConstraints();
    m_free.clear();
    for (int c = 0; c < m_table.columns(); ++c)
        m_free.push_back(widths.value(c).type() == QTextLength::VariableLength);
    const auto free = std::count(m_free.begin(), m_free.end(), true);
    m_widthsByLines =
        free > 1 || (free == 1 && m_table.format().width().type() == QTextLength::VariableLength);
    m_freeWidths.assign(size_t(m_table.columns()), 0);
    m_widthRows = probe.rows;
    if (const char *reason = layRow(*m_header, 0))
        return reason == std::string_view("a cell the rules do not cover")
                   ? "a heading cell the rules do not cover"
                   : reason;
    const std::optional<RowBorders> heading = TableBorders::ofRow(m_table, 0);
    if (!heading)
        return "a border the pages do not draw";
    m_headBorders = std::make_unique<RowBorders>(*heading);
    return nullptr;
}

bool LongTableRows::sameShape(const LongTableRows &other) const {
    // The formats but for what the workbook reads from them.
    const auto rulesOf = [](const QTextTable &table) {
        QTextTableFormat format = table.format();
        format.clearProperty(ReportFormat::RecordedCells);
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        return format;
    };
    const auto heights = [](const Row &row) {
        std::vector<double> out;
        for (const Row::Cell &cell : *row.cells)
            out.push_back(cell.height);
        return out;
    };
    return rulesOf(m_table) == rulesOf(other.m_table) && same(m_colX, other.m_colX) &&
           same(m_colW, other.m_colW) && heights(*m_header) == heights(*other.m_header) &&
           m_header->firstLine == other.m_header->firstLine &&
           *m_headBorders == *other.m_headBorders && *m_bodyBorders == *other.m_bodyBorders;
}

const char *LongTableRows::layRows() {
    m_rows.resize(size_t(bodyRows()));
    for (int r = 1; r <= bodyRows(); ++r) {
        if (const char *reason = layRow(m_rows[size_t(r - 1)], r))
            return reason;
        // What the pages' copy and the rows' layouts let go, before the rows grow past it.
        if (r % kRowsBetweenGivingBack == 0)
            giveBackFreedMemory();
    }
    TableLines lines(*m_headBorders, *m_bodyBorders);
    if (!m_lastBottom.empty())
        lines.tableEnd = m_lastBottom;
    return takeLines(std::move(lines));
}

// Each cell takes half of the lines above and below it into its padding, in the toolkit's
// fixed lengths: the rows' places follow from them, in every column alike.
const char *LongTableRows::takeLines(TableLines lines) {
    const double scale = m_device->logicalDpiY() / 96.0;
    const double padding = ReportRowRules::fixedLength(m_table.format().cellPadding() * scale);
    const auto half = [&](const std::vector<BorderLine> &row) -> std::optional<double> {
        for (const BorderLine &line : row)
            if (line.width != row.front().width)
                return std::nullopt;
        return padding + ReportRowRules::fixedLength(row.front().width / 2 * scale);
    };
    const std::optional<double> headTop = half(lines.headTop), first = half(lines.headBody),
                                body = half(lines.between), last = half(lines.tableEnd);
    if (!headTop || !first || !body || !last)
        return "rows whose lines differ from column to column";
    m_pads = {*headTop, *first, *body, *last};
    m_lines = std::make_unique<TableLines>(std::move(lines));
    return nullptr;
}

// A row's height as the toolkit lays it out: its cells' and their paddings', in whole pixels.
double LongTableRows::outerHeight(const Row &row, double padTop, double padBottom) {
    return std::floor(row.height + padTop + padBottom + 0.5);
}

// Where the lines of a cell aligned by `align`, `height` high, stand below its row's content
// top: a row stands where its tallest cell would centred in the whole pixels the toolkit gives
// it, and a cell at the row's top or bottom stands the rest of that room higher or lower.
double LongTableRows::cellOffset(const Row &row, QTextCharFormat::VerticalAlignment align,
                                 double height) const {
    const double offset = alignOffset(align, row.height, height);
    if (row.atTop || (align != QTextCharFormat::AlignTop && align != QTextCharFormat::AlignBottom))
        return offset;
    const double padTop = &row == m_header.get()    ? m_pads.headTop
                          : &row == &m_rows.front() ? m_pads.firstTop
                                                    : m_pads.body;
    const double rest = outerHeight(row, padTop, m_pads.body) - padTop - m_pads.body - row.height;
    return align == QTextCharFormat::AlignBottom ? offset + rest / 2 : offset - rest / 2;
}

// How far the highest of a row's cells stands below its content top: the row's top in a layout.
double LongTableRows::highestCell(const Row &row) const {
    double highest = 1e300;
    for (const Row::Cell &cell : *row.cells)
        highest = std::min(highest, cellOffset(row, cell.align, cell.height));
    return highest;
}

// The rows stand where the tallest of cells centred in them would: the rules are measured on
// such rows, and the toolkit centres the tallest cell in the room its whole pixels leave. The
// cells of a row at its top stand that much higher or lower.
double LongTableRows::centredBy(const Row &row, double padTop, double padBottom) {
    return row.atTop ? (outerHeight(row, padTop, padBottom) - padTop - padBottom - row.height) / 2
                     : 0;
}

// Going down from a tall page, the third row first stops fitting its first line (it moves on,
// and the row left behind stretches to the page end), and further down it starts past the
// table's page end (it moves on, nothing stretches).
int LongTableRows::ruleRowsFrom(int count) const {
    // Rows of a third of the page at most, else rows that the pages do not put at their top.
    const double room = m_pageH - headingExtent();
    for (const double most : {room / 3, 1e300}) {
        int run = 0;
        for (size_t i = 0; i < m_rows.size(); ++i) {
            run = m_rows[i].atTop || m_rows[i].extent > most ? 0 : run + 1;
            if (run == count)
                return int(i) + 2 - count;
        }
    }
    return -1;
}

namespace {

// Cells centred in their rows: a row stretched to the page end shows how far it reaches only
// by where such a cell's lines stand, and how a cell is aligned moves no row of the layout.
void centreCells(QTextTable &table) {
    QTextCursor change(table.document());
    change.beginEditBlock();
    for (int r = 1; r < table.rows(); ++r)
        for (int c = 0; c < table.columns(); ++c) {
            QTextTableCell cell = table.cellAt(r, c);
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            cell.setFormat(format);
        }
    change.endEditBlock();
}

} // namespace

const char *LongTableRows::measureRules(QTextDocument &small, int from) {
    QTextTable *t = nullptr;
    for (QTextFrame *frame : small.rootFrame()->childFrames())
        t = t ? t : qobject_cast<QTextTable *>(frame);
    if (!t || t->rows() < from + 3)
        return "the page rule could not be measured";
    if (from > 1)
        t->removeRows(1, from - 1);
    const Row &r1 = m_rows[size_t(from - 1)], &r2 = m_rows[size_t(from)],
              &r3 = m_rows[size_t(from + 1)];
    const bool middle = std::any_of(r2.cells->begin(), r2.cells->end(), [](const Row::Cell &c) {
        return c.align == QTextCharFormat::AlignMiddle;
    });
    // A cell at its row's bottom has its first line lower than the rules measure.
    const bool bottom = std::any_of(r2.cells->begin(), r2.cells->end(), [](const Row::Cell &c) {
        return c.align == QTextCharFormat::AlignBottom;
    });
    if (bottom && !middle)
        return "no middle cell shows the page end";
    if (!middle)
        centreCells(*t);
    small.pageCount();
    const double width = small.pageSize().width();
    const double top1 = measuredTop(small, *t, 1);
    const double top2 = measuredTop(small, *t, 2), top3 = measuredTop(small, *t, 3);
    Rules rules;
    const double rowGap = top2 - (top1 + r1.height);
    const auto layAt = [&](double height) {
        small.setPageSize(QSizeF(width, height));
        small.pageCount();
    };
    const auto moved = [&](double height) {
        layAt(height);
        return measuredTop(small, *t, 3) >= ReportRowRules::fixedLength(height);
    };
    // How far the row left behind reaches: its tallest middle cell is centred in it.
    const auto reach = [&](double height) {
        layAt(height);
        double inner = -1;
        for (int c = 0; c < t->columns(); ++c) {
            const Row::Cell &cell = (*r2.cells)[size_t(c)];
            if (middle && cell.align != QTextCharFormat::AlignMiddle)
                continue;
            const double y = blockTop(small, t->cellAt(2, c).begin().currentBlock());
            inner = std::max(inner, 2 * (y - top2) + cell.height);
        }
        return inner;
    };
    const auto search = [](double lo, double hi, const auto &atLo) {
        while (hi - lo > 1.0 / 256)
            (atLo((lo + hi) / 2) ? lo : hi) = (lo + hi) / 2;
        return std::pair{lo, hi};
    };
    double lo = top3, hi = top3 + r3.height + 2 * rowGap + 400;
    if (!moved(lo) || moved(hi))
        return "the page rule could not be measured";
    std::tie(lo, hi) = search(lo, hi, moved);
    rules.startSlack = ReportRowRules::fixedLength(hi) - (top3 + r3.firstLine);
    const double stretchedAt = lo;
    const double inner = reach(stretchedAt);
    if (inner < r2.height + kSame)
        return "no middle cell shows the page end";
    rules.pageEndOffset = ReportRowRules::fixedLength(stretchedAt) - (top2 + inner);
    rules.pageTopOffset = measuredTop(small, *t, 3) - ReportRowRules::fixedLength(stretchedAt);
    const auto stretches = [&](double height) { return reach(height) > r2.height + kSame; };
    // Just tall enough for the second row to stay whole: each of its lines fits where it stands
    // as its first line must (a shorter line centred below its first lines, an empty cell's line
    // above the others' last lines); the third surely starts past the end.
    double lo2 = top2 + r2.linesBottom + std::max(rules.startSlack, m_edgeBelow) + kDoubt;
    double hi2 = stretchedAt;
    if (stretches(lo2) || !stretches(hi2))
        return "the table's page end could not be measured";
    std::tie(lo2, hi2) = search(lo2, hi2, [&](double h) { return !stretches(h); });
    rules.startReach = ReportRowRules::fixedLength(hi2) - top3;
    layAt(lo2);
    if (std::abs(measuredTop(small, *t, 3) - ReportRowRules::fixedLength(lo2) -
                 rules.pageTopOffset) > kSame)
        return "the two page rules start the next page apart";
    m_rules = std::make_unique<Rules>(rules);
    return nullptr;
}

void LongTableRows::takeRules(const LongTableRows &shape) {
    m_rules = std::make_unique<Rules>(*shape.m_rules);
}

const char *LongTableRows::place(const TableProbe &probe) {
    std::vector<double> x, width;
    headingBoxes(probe, x, width);
    if (!same(x, m_colX) || !same(width, m_colW))
        return "the probes' columns differ";
    m_header->top = probeRowTop(probe, 0);
    m_rows[0].top = probeRowTop(probe, 1) - highestCell(m_rows[0]);
    m_headerPage = int(std::floor(m_header->top / m_pageH));
    if (int(std::floor(m_rows[0].top / m_pageH)) != m_headerPage)
        return "the heading stands alone on its page";
    if (const char *reason = placeRows(probe.rows))
        return reason;
    std::vector<double> edges{m_colX.front() - m_gapX / 2};
    for (size_t c = 1; c < m_colX.size(); ++c)
        edges.push_back((m_colX[c - 1] + m_colW[c - 1] + m_colX[c]) / 2);
    edges.push_back(m_colX.back() + m_colW.back() + m_gapX / 2);
    m_grid = std::make_unique<TableGrid>(*m_lines, m_device->logicalDpiY() / 96.0, edges);
    return checkProbe(probe);
}

// Every row: on the same page after the last, or at the top of the next, where the toolkit
// moves it on (it starts past the table's page end, or no cell's first line fits) or where it
// would be split (TableRowBreaks keeps it whole). A decision too close to call is the probe's
// to check; past the probe such a row moves on, which keeps it whole either way.
const char *LongTableRows::placeRows(int probeRows) {
    const Rules &rules = *m_rules;
    std::vector<Row> placed;
    placed.reserve(m_rows.size());
    m_pieces.clear();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        Row row = m_rows[i];
        const bool checked = int(i) < probeRows;
        if (const char *reason = splitWherePagesHoldNot(row))
            return reason;
        if (i == 0) {
            row.page = m_headerPage;
            if (row.lines >= 0) {
                const double top = row.top + centredBy(row, m_pads.firstTop, m_pads.body);
                if (const char *reason = placePieces(row, top, checked, placed))
                    return reason;
                continue;
            }
            if (RowBreakRules::reachPast(row.top + row.linesBottom, m_edgeBelow,
                                         (row.page + 1) * m_pageH) > 0)
                return "a first row taller than a page";
            placed.push_back(row);
            continue;
        }
        const Row &prev = placed.back();
        const double prevTop = placed.size() == 1 ? m_pads.firstTop : m_pads.body;
        double top = prev.top + centredBy(prev, prevTop, m_pads.body) - prevTop +
                     outerHeight(prev, prevTop, m_pads.body) + m_pads.body;
        int page = prev.page;
        const double edge = (page + 1) * m_pageH;
        const double past = top + rules.startReach, need = top + row.firstLine + rules.startSlack;
        const double over = RowBreakRules::reachPast(top + row.linesBottom, m_edgeBelow, edge);
        const bool doubt = std::abs(past - edge) < kDoubt || std::abs(need - edge) < kDoubt;
        const bool toolkitMoves = past > edge || need > edge || (doubt && !checked);
        if (doubt && checked)
            return "a row at the very edge of a page";
        if (row.lines >= 0) {
            if (toolkitMoves) {
                ++page;
                top = std::max(top, page * m_pageH + rules.pageTopOffset);
            }
            if (const char *reason = placePieces(row, top, checked, placed))
                return reason;
            continue;
        }
        if (!toolkitMoves && std::abs(over) < kDoubt && checked)
            return "a row ending at the very edge of a page";
        const bool keptWhole = !toolkitMoves && over > -kDoubt;
        // A row the toolkit moves on starts where it starts a page's first row, or further down
        // where the rows above reach past that: a row that starts below the page end does not
        // move up (without a heading nothing above the rows on a page holds it down).
        if (toolkitMoves || keptWhole) {
            ++page;
            top = std::max(top, page * m_pageH + rules.pageTopOffset);
        }
        if (RowBreakRules::reachPast(top + row.linesBottom, m_edgeBelow, (page + 1) * m_pageH) > 0)
            return "a row taller than a page";
        row.top = top - centredBy(row, m_pads.body, m_pads.body);
        row.page = page;
        placed.push_back(row);
    }
    m_rows = std::move(placed);
    // A repeated heading stands as far above the page's first row as it stands above the first
    // row on the table's first page (a heading whose bottom line is not the line between the
    // rows was drawn that much too low).
    m_headerAbove = rules.pageTopOffset - (m_rows[0].top - m_header->top);
    return nullptr;
}

namespace {

// How far a piece moves what follows it down: its tallest cell's lines, each line's advance.
double pieceHeight(const RowLines &lines, const std::vector<double> &cellHeights,
                   const RowPiece &piece) {
    double tallest = 0;
    for (size_t c = 0; c < lines.cells.size(); ++c) {
        const std::vector<RowLines::Line> &cell = lines.cells[c];
        const size_t from = size_t(piece.from[c]), end = size_t(piece.end[c]);
        if (from < end)
            tallest = std::max(tallest, (end < cell.size() ? cell[end].top : cellHeights[c]) -
                                            cell[from].top);
    }
    return tallest;
}

bool samePieces(const RowPieces &a, const RowPieces &b) {
    return a.whole == b.whole && a.pieces.size() == b.pieces.size() &&
           std::equal(a.pieces.begin(), a.pieces.end(), b.pieces.begin(),
                      [](const RowPiece &p, const RowPiece &q) {
                          return p.from == q.from && p.end == q.end && p.top == q.top;
                      });
}

} // namespace

// A row that no page holds, its first lines at `top`: a piece on each page as the toolkit's
// layout splits it. A line too close to its page end to call goes on to the next page, where it
// stands whole either way; in the probe the toolkit shows where it goes, so it is not ours.
const char *LongTableRows::placePieces(const Row &row, double top, bool checked,
                                       std::vector<Row> &placed) {
    const RowLines &lines = m_splitLines[size_t(row.lines)];
    // The first piece's lines stand where the row does; the others' where the toolkit's layout
    // of the rows that no page holds puts them, the place of a page's first row of centred
    // cells, and they stand as the row's cells at their top do below it.
    const double centred = centredBy(row, m_pads.body, m_pads.body);
    const double first = top - centred;
    const auto split = [&](double by) {
        return piecesAtPageEnds(
            lines, first,
            RowBreakRules::pageRoom(m_pageH, m_rules->pageTopOffset, m_edgeBelow + by));
    };
    const RowPieces sure = split(kDoubt);
    if (checked && !samePieces(sure, split(-kDoubt)))
        return "a row split at the very edge of a page";
    if (!sure.whole)
        return "a line taller than a page";
    std::vector<double> heights;
    for (const Row::Cell &cell : *row.cells)
        heights.push_back(cell.height);
    for (const RowPiece &piece : sure.pieces) {
        Row out = row;
        out.piece = int(m_pieces.size());
        out.top =
            &piece == &sure.pieces.front() && piece.top == first ? first : piece.top - centred;
        out.page = int(std::floor(piece.top / m_pageH));
        out.height = pieceHeight(lines, heights, piece);
        out.linesBottom = out.extent = lines.height(piece.from, piece.end);
        if (RowBreakRules::reachPast(out.top + out.linesBottom, m_edgeBelow,
                                     (out.page + 1) * m_pageH) > 0)
            return "a piece of a row past its page end";
        m_pieces.push_back(piece);
        placed.push_back(out);
    }
    return nullptr;
}

// The probe's own rows must come out where the toolkit put them, cell by cell. The toolkit may
// let the row left behind at a page end reach down to it, its cells centred in that room, by
// rules of its own; the pages draw that row as high as its cells, as it is everywhere else.
// The toolkit's split of a row that no page holds made rows of its pieces in the probe: each
// must hold the lines of ours.
const char *LongTableRows::checkProbe(const TableProbe &probe) const {
    const auto stop = std::find_if(m_rows.begin(), m_rows.end(),
                                   [&](const Row &row) { return row.source > probe.rows; });
    const int rows = int(stop - m_rows.begin());
    if (probe.table->rows() - 1 != rows)
        return "the rules split the probe's rows apart";
    for (int r = 1; r <= rows; ++r) {
        const Row &row = m_rows[size_t(r - 1)];
        // The probe's last row too, where the table goes on: in the probe, the lines below it
        // may move on and leave it stretched to the page end.
        const bool leftBehind =
            r < rows ? m_rows[size_t(r)].page > row.page : row.source < bodyRows();
        const double room =
            leftBehind ? (row.page + 1) * m_pageH - m_rules->pageEndOffset - row.top : 0;
        for (int c = 0; c < m_table.columns(); ++c) {
            const QTextTableCell theirCell = probe.table->cellAt(r, c);
            const QTextBlock block = theirCell.begin().currentBlock();
            const Row::Cell &cell = (*row.cells)[size_t(c)];
            const double low = row.top + cellOffset(row, cell.align, cell.height);
            const double high = low +
                                alignOffset(cell.align, std::max(room, row.height), cell.height) -
                                alignOffset(cell.align, row.height, cell.height);
            const double theirs = blockTop(*probe.doc, block) + probe.shift;
            // The toolkit puts a piece of a row moved on where its rounding of the page's start
            // leaves it, up to an eighth of a unit from where a page's first row stands.
            const double slack = leftBehind ? kDoubt : row.piece >= 0 ? kPieceSame : kSame;
            if (theirs < low - slack || theirs > high + slack)
                return "the rules miss the probe";
            if (row.piece < 0) {
                CellText ours;
                layCell(ours, row.source, c);
                if (block.layout()->lineCount() != ours.paragraphs.front()->lineCount())
                    return "the rules miss the probe";
                continue;
            }
            const RowPiece &piece = m_pieces[size_t(row.piece)];
            int lines = 0;
            for (const QTextBlock &b : ReportRowRules::cellBlocks(theirCell))
                lines += b.layout()->lineCount();
            const int ours = piece.end[size_t(c)] - piece.from[size_t(c)];
            if (lines != ours && !(ours == 0 && lines == 1 && block.text().isEmpty()))
                return "the rules split a row of the probe elsewhere";
        }
    }
    return nullptr;
}

int LongTableRows::lastPage() const {
    return m_rows.back().page;
}

// The last row's cells' bottom edge, from its content top.
double LongTableRows::lastBottom(const Row &row, double top) const {
    const double padTop = m_rows.size() == 1 ? m_pads.firstTop : m_pads.body;
    return top + centredBy(row, padTop, m_pads.lastBottom) - padTop +
           outerHeight(row, padTop, m_pads.lastBottom);
}

double LongTableRows::rowsBottom() const {
    return lastBottom(m_rows.back(), m_rows.back().top);
}

double LongTableRows::bottomIn(const TableProbe &probe) const {
    // The probe's last row: its last body row, or the last piece of it where the toolkit split
    // it, whose lines stand where the piece's first line does.
    const Row &last =
        *(std::upper_bound(m_rows.begin(), m_rows.end(), probe.rows,
                           [](int rows, const Row &row) { return rows < row.source; }) -
          1);
    const double above =
        last.piece < 0 ? highestCell(last) : m_pieces[size_t(last.piece)].top - last.top;
    return lastBottom(last, probeRowTop(probe, probe.table->rows() - 1) - above);
}

// The cells of the row whose pieces were drawn last. The pieces of a row that no page holds stand
// on pages one after the other, each drawing some of the lines of one layout of its cells.
struct LongTableRows::PieceCells {
    int source = -1;
    std::vector<CellText> cells;
};

const std::vector<LongTableRows::CellText> &LongTableRows::piecesCells(int source) const {
    if (m_pieceCells->source != source) {
        m_pieceCells->source = -1;
        m_pieceCells->cells.clear();
        m_pieceCells->cells.resize(size_t(m_table.columns()));
        for (int c = 0; c < m_table.columns(); ++c)
            layCell(m_pieceCells->cells[size_t(c)], source, c);
        m_pieceCells->source = source;
    }
    return m_pieceCells->cells;
}

void LongTableRows::paintRow(QPainter &painter, const Row &row, double top) const {
    for (size_t c = 0; c < row.cells->size(); ++c) {
        CellText own;
        if (row.piece < 0)
            layCell(own, row.source, int(c));
        const CellText &cell = row.piece < 0 ? own : piecesCells(row.source)[c];
        const Row::Cell &shape = (*row.cells)[c];
        if (row.piece < 0) {
            const QPointF at(m_colX[c], top + cellOffset(row, shape.align, cell.height));
            for (const auto &paragraph : cell.paragraphs)
                paragraph->draw(&painter, at);
            continue;
        }
        // Only the piece's lines: a paragraph drawn whole would put its other lines on this
        // page's text too, under the clip.
        const RowPiece &piece = m_pieces[size_t(row.piece)];
        const std::vector<RowLines::Line> &lines = m_splitLines[size_t(row.lines)].cells[c];
        const int from = piece.from[c], end = piece.end[c];
        if (from >= end)
            continue;
        const QPointF at(m_colX[c], top - lines[size_t(from)].top);
        int n = 0;
        for (const auto &paragraph : cell.paragraphs)
            for (int i = 0; i < paragraph->lineCount(); ++i, ++n)
                if (n >= from && n < end)
                    paragraph->lineAt(i).draw(&painter, at + paragraph->position());
    }
}

void LongTableRows::paintPage(QPainter &painter, int page) const {
    const auto first = std::lower_bound(m_rows.begin(), m_rows.end(), page,
                                        [](const Row &r, int p) { return r.page < p; });
    auto stop = first;
    while (stop != m_rows.end() && stop->page == page)
        ++stop;
    if (first == stop)
        return;
    // The heading row: in place on the table's first page, repeated on every other one where it
    // is one; the first row of a table without a heading stands on its first page only.
    const bool heading = page == m_headerPage || m_table.format().headerRowCount() > 0;
    const double headTop = page == m_headerPage ? m_header->top : page * m_pageH + m_headerAbove;
    if (heading)
        paintRow(painter, *m_header, headTop);
    // The lines lie between the rows' cells, half of each in the paddings beside it.
    std::vector<double> between;
    for (auto it = first; it != stop; ++it) {
        paintRow(painter, *it, it->top);
        if (it != first)
            between.push_back(it->top - m_pads.body);
    }
    // The page's first row stands below the heading's bottom line as the table's first row does,
    // or below the line between rows where no heading stands above it.
    const double firstPad = first == m_rows.begin() || heading ? m_pads.firstTop : m_pads.body;
    const Row &last = *(stop - 1);
    const bool ends = stop == m_rows.end();
    const double lastPad = &last == &*first ? firstPad : m_pads.body;
    const double bottom =
        ends ? rowsBottom() : last.top - lastPad + outerHeight(last, lastPad, m_pads.body);
    const double firstTop = first->top - firstPad;
    m_grid->paint(painter, heading ? headTop - m_pads.headTop : firstTop, firstTop, between, bottom,
                  ends);
}

} // namespace report::output
