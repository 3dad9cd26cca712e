#include "LongTablePages.h"

#include "ReportRowRules.h"
#include "TableRowBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace report::output {

namespace {

constexpr double kSame = 0.1;   // positions that agree closer than this agree
constexpr double kDoubt = 0.5;  // a page decision closer than this to its edge is not ours
constexpr int kFirstProbe = 60; // rows of the first probe; more when the page is long
constexpr int kMaxProbe = 480;

struct Parts {
    std::vector<QTextBlock> before, after;
    QTextTable *table = nullptr;
};

std::optional<Parts> split(const QTextDocument &document, QString *why) {
    Parts parts;
    QTextFrame *root = document.rootFrame();
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            auto *table = qobject_cast<QTextTable *>(frame);
            if (!table || parts.table) {
                *why = QStringLiteral("more than one table or another frame");
                return std::nullopt;
            }
            parts.table = table;
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (!ReportRowRules::plainBlock(block, false) ||
            block.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto) {
            *why = QStringLiteral("a text line the rules do not cover");
            return std::nullopt;
        }
        (parts.table ? parts.after : parts.before).push_back(block);
    }
    if (!parts.table) {
        *why = QStringLiteral("no table");
        return std::nullopt;
    }
    return parts;
}

bool plainTable(const QTextTable *table, QString *why) {
    const QTextTableFormat f = table->format();
    const QList<QTextLength> widths = f.columnWidthConstraints();
    const bool shares = widths.size() == table->columns() &&
                        std::all_of(widths.begin(), widths.end(), [](const QTextLength &w) {
                            return w.type() == QTextLength::PercentageLength;
                        });
    if (!f.borderCollapse() || f.cellSpacing() != 0 || f.headerRowCount() != 1 || !shares ||
        f.pageBreakPolicy() != QTextFormat::PageBreak_Auto || f.padding() != 0 ||
        table->rows() < 4) {
        *why = QStringLiteral("a table the rules do not cover");
        return false;
    }
    return true;
}

std::vector<QTextBlock> rootBlocks(const QTextDocument &document, bool afterTable) {
    std::vector<QTextBlock> blocks;
    bool seen = false;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame())
            seen = true;
        else if (seen == afterTable)
            blocks.push_back(it.currentBlock());
    }
    return blocks;
}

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

QTextTable *onlyTable(const QTextDocument &doc) {
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
            return table;
    return nullptr;
}

double alignOffset(QTextCharFormat::VerticalAlignment align, double inner, double height) {
    if (align == QTextCharFormat::AlignTop)
        return 0;
    if (align == QTextCharFormat::AlignBottom)
        return inner - height;
    return (inner - height) / 2;
}

// One cell's paragraphs laid out by us, as the toolkit lays out a cell's paragraphs: to measure
// its row, and again to draw its page.
struct CellText {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    double height = 0;      // what the cell adds to its row
    double firstLine = 0;   // height of its first line: whether the row starts on a page
    double linesBottom = 0; // where its last line ends
    QTextCharFormat::VerticalAlignment align = QTextCharFormat::AlignMiddle;
};

} // namespace

// A row keeps what places it; its cells' lines are laid out again when its page is drawn, so
// that a long table does not hold the glyphs of all its rows.
struct LongTablePages::Row {
    struct Cell {
        double height = 0;
        QTextCharFormat::VerticalAlignment align = QTextCharFormat::AlignMiddle;
    };
    std::vector<Cell> cells;
    int source = 0;         // its row in the table
    double height = 0;      // the tallest cell
    double firstLine = 0;   // the smallest first line: a row moves on only when no cell starts
    double linesBottom = 0; // below its top, where its lowest line ends
    double top = 0;         // content top, in the stacked pages
    int page = 0;
};

struct LongTablePages::Model {
    QPaintDevice *device = nullptr;
    QSizeF body;
    double pageH = 0;
    const QTextTable *table = nullptr; // of the document the pages are drawn from
    QTextOption base;
    std::vector<double> colX, colW;
    double gapX = 0, rowGap = 0; // between content boxes: paddings and the border between
    double border = 0;
    double edgeBelow = 0; // from a row's lines to its cells' bottom edge
    Row header;
    std::vector<Row> rows;
    double headerAbove = 0; // content top of a repeated header above the first row of a page
    // The page rules, as offsets from a page's start or end: where a row moved on starts, where
    // the row left behind ends, how much of a row's first line must fit, and how far past a
    // row's content top the table's page end may lie.
    double pageTopOffset = 0, pageEndOffset = 0, startSlack = 0, startReach = 0;
    // The first rows as the toolkit lays them out, with its rows kept whole at the page ends;
    // its text lines are drawn as it laid them.
    std::unique_ptr<QTextDocument> probe;
    QTextTable *probeTable = nullptr;
    int probeRows = 0;
    std::vector<QTextBlock> before, after;
    std::vector<double> afterY;
    int headerPage = 0;
    int pageCount = 0;

    bool layCell(CellText &cell, int r, int c) const;
    bool layRow(Row &row, int r) const;
    std::unique_ptr<QTextDocument> probeDocument(const QTextDocument &source, int bodyRows,
                                                 double pageHeight) const;
    const char *takeProbe(const QTextDocument &source, int bodyRows);
    const char *measureColumns();
    const char *measurePageRules(const QTextDocument &source, int bodyRows);
    const char *placeRows();
    const char *checkProbe() const;
    const char *placeLinesAfter();
    void paintRow(QPainter &painter, const Row &row, double top) const;
    void paintGrid(QPainter &painter, double top, double bottom,
                   const std::vector<double> &lines) const;
};

bool LongTablePages::Model::layCell(CellText &cell, int r, int c) const {
    const QTextTableCell source = table->cellAt(r, c);
    const QTextTableCellFormat format = source.format().toTableCellFormat();
    if (!ReportRowRules::plainCellFormat(format))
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
            std::make_unique<QTextLayout>(block.text(), block.charFormat().font(), device);
        layout->setFormats(formats);
        layout->setTextOption(ReportRowRules::blockOption(base, block));
        layout->setCacheEnabled(true);
        const bool first = cell.paragraphs.empty();
        const double height = ReportRowRules::layLines(
            *layout, block.blockFormat(), colW[size_t(c)], first ? &cell.firstLine : nullptr);
        layout->setPosition(QPointF(0, y));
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

bool LongTablePages::Model::layRow(Row &row, int r) const {
    const int columns = table->columns();
    row.source = r;
    row.cells.resize(size_t(columns));
    row.firstLine = 1e300;
    std::vector<CellText> cells(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        CellText &text = cells[size_t(c)];
        if (!layCell(text, r, c))
            return false;
        row.cells[size_t(c)] = {text.height, text.align};
        row.height = std::max(row.height, text.height);
        row.firstLine = std::min(row.firstLine, text.firstLine);
    }
    for (const CellText &text : cells)
        row.linesBottom = std::max(
            row.linesBottom, alignOffset(text.align, row.height, text.height) + text.linesBottom);
    return true;
}

std::unique_ptr<QTextDocument> LongTablePages::Model::probeDocument(const QTextDocument &source,
                                                                    int bodyRows,
                                                                    double pageHeight) const {
    auto doc = ReportRowRules::copyWithShortTables(source, bodyRows);
    doc->setDocumentMargin(0);
    doc->documentLayout()->setPaintDevice(device);
    doc->setPageSize(QSizeF(body.width(), pageHeight));
    return doc;
}

// The text lines and the first rows, as the toolkit lays them out with its rows kept whole: the
// probe crosses three page ends, or holds the whole table.
const char *LongTablePages::Model::takeProbe(const QTextDocument &source, int bodyRows) {
    probeRows = std::min(bodyRows, kFirstProbe);
    for (;;) {
        probe = probeDocument(source, probeRows, pageH);
        probeTable = onlyTable(*probe);
        probe->pageCount(); // lays it out
        const double lastTop = measuredTop(*probe, *probeTable, probeRows);
        if (lastTop >= 3 * pageH || probeRows == bodyRows)
            break;
        if (probeRows >= kMaxProbe)
            return "rows too short to reach a page end in the probe";
        probeRows = std::min(bodyRows, probeRows * 2);
    }
    keepTableRowsWhole(*probe);
    return nullptr;
}

// Columns: the content boxes of the heading cells.
const char *LongTablePages::Model::measureColumns() {
    for (int c = 0; c < table->columns(); ++c) {
        const QRectF box = probe->documentLayout()->blockBoundingRect(
            probeTable->cellAt(0, c).begin().currentBlock());
        colX.push_back(box.x());
        colW.push_back(box.width());
    }
    for (size_t c = 1; c < colX.size(); ++c) {
        const double gap = colX[c] - (colX[c - 1] + colW[c - 1]);
        if (c > 1 && std::abs(gap - gapX) > kSame)
            return "uneven column gaps";
        gapX = gap;
    }
    border = table->format().border() * device->logicalDpiY() / 96.0;
    edgeBelow = RowBreakRules::edgeBelowLines(*table, *device);
    return nullptr;
}

// The page rules from a small probe whose page height is searched. Going down from a tall page,
// the third row first stops fitting its first line (it moves on, and the row left behind
// stretches to the page end), and further down it starts past the table's page end (it moves
// on, nothing stretches).
const char *LongTablePages::Model::measurePageRules(const QTextDocument &source, int bodyRows) {
    auto small = probeDocument(source, std::min(bodyRows, 5), 1e9);
    QTextTable *t = onlyTable(*small);
    small->pageCount();
    const double top2 = measuredTop(*small, *t, 2), top3 = measuredTop(*small, *t, 3);
    const Row &r2 = rows[1], &r3 = rows[2];
    const auto layAt = [&](double height) {
        small->setPageSize(QSizeF(body.width(), height));
        small->pageCount();
    };
    const auto moved = [&](double height) {
        layAt(height);
        return measuredTop(*small, *t, 3) >= ReportRowRules::fixedLength(height);
    };
    // How far the row left behind reaches: its tallest middle cell is centred in it.
    const auto reach = [&](double height) {
        layAt(height);
        double inner = -1;
        for (int c = 0; c < t->columns(); ++c) {
            const Row::Cell &cell = r2.cells[size_t(c)];
            if (cell.align != QTextCharFormat::AlignMiddle)
                continue;
            const double y = blockTop(*small, t->cellAt(2, c).begin().currentBlock());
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
    startSlack = ReportRowRules::fixedLength(hi) - (top3 + r3.firstLine);
    const double stretchedAt = lo;
    const double inner = reach(stretchedAt);
    if (inner < r2.height + kSame)
        return "no middle cell shows the page end";
    pageEndOffset = ReportRowRules::fixedLength(stretchedAt) - (top2 + inner);
    pageTopOffset = measuredTop(*small, *t, 3) - ReportRowRules::fixedLength(stretchedAt);
    const auto stretches = [&](double height) { return reach(height) > r2.height + kSame; };
    // Just tall enough for the second row to stay: the third surely starts past the end.
    double lo2 = top2 + r2.firstLine + startSlack + kDoubt, hi2 = stretchedAt;
    if (stretches(lo2) || !stretches(hi2))
        return "the table's page end could not be measured";
    std::tie(lo2, hi2) = search(lo2, hi2, [&](double h) { return !stretches(h); });
    startReach = ReportRowRules::fixedLength(hi2) - top3;
    layAt(lo2);
    if (std::abs(measuredTop(*small, *t, 3) - ReportRowRules::fixedLength(lo2) - pageTopOffset) >
        kSame)
        return "the two page rules start the next page apart";
    return nullptr;
}

// Every row: on the same page after the last, or at the top of the next, where the toolkit
// moves it on (it starts past the table's page end, or no cell's first line fits) or where it
// would be split (TableRowBreaks keeps it whole). A decision too close to call is the probe's
// to check; past the probe such a row moves on, which keeps it whole either way.
const char *LongTablePages::Model::placeRows() {
    for (size_t i = 0; i < rows.size(); ++i) {
        Row &row = rows[i];
        const bool checked = int(i) < probeRows;
        if (i == 0) {
            row.page = headerPage;
            if (RowBreakRules::reachPast(row.top + row.linesBottom, edgeBelow,
                                         (row.page + 1) * pageH) > 0)
                return "a first row taller than a page";
            continue;
        }
        const Row &prev = rows[i - 1];
        double top = prev.top + prev.height + rowGap;
        int page = prev.page;
        const double edge = (page + 1) * pageH;
        const double past = top + startReach, need = top + row.firstLine + startSlack;
        const double over = RowBreakRules::reachPast(top + row.linesBottom, edgeBelow, edge);
        const bool doubt = std::abs(past - edge) < kDoubt || std::abs(need - edge) < kDoubt;
        const bool toolkitMoves = past > edge || need > edge || (doubt && !checked);
        if (doubt && checked)
            return "a row at the very edge of a page";
        if (!toolkitMoves && std::abs(over) < kDoubt && checked)
            return "a row ending at the very edge of a page";
        const bool keptWhole = !toolkitMoves && over > -kDoubt;
        if (keptWhole && !RowBreakRules::movesWhole(row.height, header.height, pageH))
            return "a row that no page holds";
        if (toolkitMoves || keptWhole) {
            ++page;
            top = page * pageH + pageTopOffset;
        }
        if (RowBreakRules::reachPast(top + row.linesBottom, edgeBelow, (page + 1) * pageH) > 0)
            return "a row taller than a page";
        row.top = top;
        row.page = page;
    }
    headerAbove = pageTopOffset - (rows[0].top - header.top);
    return nullptr;
}

// The probe's own rows must come out where the toolkit put them, cell by cell. The toolkit may
// let the row left behind at a page end reach down to it, its cells centred in that room, by
// rules of its own; the pages draw that row as high as its cells, as it is everywhere else.
const char *LongTablePages::Model::checkProbe() const {
    for (int r = 1; r <= probeRows; ++r) {
        const Row &row = rows[size_t(r - 1)];
        const bool leftBehind = r < probeRows && rows[size_t(r)].page > row.page;
        const double room = leftBehind ? (row.page + 1) * pageH - pageEndOffset - row.top : 0;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextBlock block = probeTable->cellAt(r, c).begin().currentBlock();
            const Row::Cell &cell = row.cells[size_t(c)];
            const double low = row.top + alignOffset(cell.align, row.height, cell.height);
            const double high =
                row.top + alignOffset(cell.align, std::max(room, row.height), cell.height);
            const double theirs = blockTop(*probe, block);
            const double slack = leftBehind ? kDoubt : kSame;
            CellText ours;
            layCell(ours, r, c);
            if (theirs < low - slack || theirs > high + slack ||
                block.layout()->lineCount() != ours.paragraphs.front()->lineCount())
                return "the rules miss the probe";
        }
    }
    return nullptr;
}

// The text lines after the table keep their distances from the table's end; one that meets a
// page end goes on at the next page's top, as the toolkit moves a line, and those after it
// with it.
const char *LongTablePages::Model::placeLinesAfter() {
    const Row &probeLast = rows[size_t(probeRows - 1)];
    const double probeEnd = probeLast.top + probeLast.height;
    const Row &last = rows.back();
    double shift = last.top + last.height - probeEnd;
    for (const QTextBlock &block : after) {
        double y = blockTop(*probe, block) + shift;
        const double lineBreak =
            block.layout()->lineCount() > 0 ? block.layout()->lineAt(0).height() : 0.0;
        const double page = std::floor(y / pageH);
        if (page != std::floor((y + lineBreak + kDoubt) / pageH)) {
            shift += (page + 1) * pageH - y;
            y = (page + 1) * pageH;
        }
        afterY.push_back(y);
    }
    const double probeHeight = probe->size().height();
    if (probe->pageCount() != int(std::ceil(probeHeight / pageH - 1e-9)))
        return "the page count rule misses the probe";
    const double tail = probeHeight - (after.empty() ? probeEnd : blockTop(*probe, after.back()));
    const double end = (afterY.empty() ? last.top + last.height : afterY.back()) + tail;
    // What reaches less than the doubt into a page holds nothing to be seen there.
    pageCount = std::max(last.page + 1, int(std::ceil((end - kDoubt) / pageH)));
    return nullptr;
}

LongTablePages::LongTablePages() : m(std::make_unique<Model>()) {}
LongTablePages::~LongTablePages() = default;

std::unique_ptr<LongTablePages> LongTablePages::build(const QTextDocument &document, QSizeF body,
                                                      QPaintDevice *device, int minRows,
                                                      QString *whyNot) {
    QString scratch;
    QString &why = whyNot ? *whyNot : scratch;
    const auto refuse = [&](const char *reason) {
        why = QString::fromLatin1(reason);
        return std::unique_ptr<LongTablePages>();
    };
    const std::optional<Parts> parts = split(document, &why);
    if (!parts || !plainTable(parts->table, &why))
        return {};
    const int bodyRows = parts->table->rows() - 1;
    if (bodyRows < minRows)
        return refuse("short table");

    std::unique_ptr<LongTablePages> pages(new LongTablePages);
    Model &m = *pages->m;
    m.device = device;
    m.body = body;
    m.pageH = ReportRowRules::fixedLength(body.height());
    m.table = parts->table;
    m.base = document.defaultTextOption();
    if (const char *reason = m.takeProbe(document, bodyRows))
        return refuse(reason);
    m.before = rootBlocks(*m.probe, false);
    m.after = rootBlocks(*m.probe, true);
    if (m.before.size() != parts->before.size() || m.after.size() != parts->after.size())
        return refuse("the probe's text lines differ");
    if (const char *reason = m.measureColumns())
        return refuse(reason);
    if (!m.layRow(m.header, 0))
        return refuse("a heading cell the rules do not cover");
    m.rows.resize(size_t(bodyRows));
    for (int r = 1; r <= bodyRows; ++r)
        if (!m.layRow(m.rows[size_t(r - 1)], r))
            return refuse("a cell the rules do not cover");

    // Rows on the first page: each row's content top is the last one's plus its height and a
    // constant gap.
    m.header.top = measuredTop(*m.probe, *m.probeTable, 0);
    m.rows[0].top = measuredTop(*m.probe, *m.probeTable, 1);
    m.rowGap = m.rows[0].top - (m.header.top + m.header.height);
    m.headerPage = int(std::floor(m.header.top / m.pageH));
    if (int(std::floor(m.rows[0].top / m.pageH)) != m.headerPage)
        return refuse("the heading stands alone on its page");
    const char *reason = m.measurePageRules(document, bodyRows);
    for (const auto step : {&Model::placeRows, &Model::placeLinesAfter})
        reason = reason ? reason : (m.*step)();
    reason = reason ? reason : m.checkProbe();
    if (reason)
        return refuse(reason);
    pages->m_pageCount = m.pageCount;
    return pages;
}

void LongTablePages::Model::paintRow(QPainter &painter, const Row &row, double top) const {
    for (size_t c = 0; c < row.cells.size(); ++c) {
        CellText cell;
        layCell(cell, row.source, int(c));
        const QPointF at(colX[c], top + alignOffset(cell.align, row.height, cell.height));
        for (const auto &paragraph : cell.paragraphs)
            paragraph->draw(&painter, at);
    }
}

void LongTablePages::Model::paintGrid(QPainter &painter, double top, double bottom,
                                      const std::vector<double> &lines) const {
    const double left = colX.front() - gapX / 2;
    const double right = colX.back() + colW.back() + gapX / 2;
    for (double y : lines)
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.drawLine(QPointF(left, top), QPointF(left, bottom));
    for (size_t c = 1; c < colX.size(); ++c) {
        const double x = (colX[c - 1] + colW[c - 1] + colX[c]) / 2;
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    painter.drawLine(QPointF(right, top), QPointF(right, bottom));
}

void LongTablePages::paintPage(QPainter &painter, int pageNo) const {
    const Model &d = *m;
    const int page = pageNo - 1;
    painter.save();
    painter.translate(0, -page * d.pageH);
    painter.setClipRect(QRectF(0, page * d.pageH, d.body.width(), d.pageH));
    for (const QTextBlock &block : d.before)
        if (int(std::floor(blockTop(*d.probe, block) / d.pageH)) == page)
            block.layout()->draw(&painter, QPointF(0, 0));
    for (size_t i = 0; i < d.after.size(); ++i)
        if (int(std::floor(d.afterY[i] / d.pageH)) == page)
            d.after[i].layout()->draw(&painter,
                                      QPointF(0, d.afterY[i] - blockTop(*d.probe, d.after[i])));

    const auto first = std::lower_bound(d.rows.begin(), d.rows.end(), page,
                                        [](const Row &r, int p) { return r.page < p; });
    auto stop = first;
    while (stop != d.rows.end() && stop->page == page)
        ++stop;
    if (first != stop) {
        // The heading row: in place on the table's first page, repeated on every other one.
        const double headTop = page == d.headerPage ? d.header.top : page * d.pageH + d.headerAbove;
        d.paintRow(painter, d.header, headTop);
        std::vector<double> lines;
        const double half = d.rowGap / 2;
        lines.push_back(headTop - half);
        for (auto it = first; it != stop; ++it) {
            d.paintRow(painter, *it, it->top);
            lines.push_back(it->top - half);
        }
        const Row &last = *(stop - 1);
        const double bottom = last.top + last.height + half;
        lines.push_back(bottom);
        painter.save();
        painter.setPen(QPen(Qt::black, d.border, Qt::SolidLine, Qt::SquareCap));
        d.paintGrid(painter, headTop - half, bottom, lines);
        painter.restore();
    }
    painter.restore();
}

} // namespace report::output
