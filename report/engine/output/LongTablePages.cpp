#include "LongTablePages.h"

#include "ReportRowRules.h"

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

QTextCharFormat::VerticalAlignment cellAlignment(const QTextTableCellFormat &f) {
    return f.verticalAlignment();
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

} // namespace

// One cell's paragraphs laid out by us, as the toolkit lays out a cell's paragraphs.
struct CellText {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    double height = 0;    // what the cell adds to its row
    double firstLine = 0; // height of its first line: whether the row starts on a page
    QTextCharFormat::VerticalAlignment align = QTextCharFormat::AlignMiddle;
};

struct LongTablePages::Row {
    std::vector<CellText> cells;
    double height = 0;    // the tallest cell
    double firstLine = 0; // the smallest first line: a row moves on only when no cell starts
    double top = 0;       // content top, in the stacked pages
    double inner = 0; // height of the content box: the tallest cell, or stretched to the page end
    int page = 0;
};

struct LongTablePages::Model {
    QPaintDevice *device = nullptr;
    QSizeF body;
    double pageH = 0;
    std::vector<double> colX, colW;
    double gapX = 0, rowGap = 0; // between content boxes: paddings and the border between
    double border = 0;
    Row header;
    std::vector<Row> rows;
    double headerAbove = 0; // content top of a repeated header above the first row of a page
    // The page rules, as offsets from a page's start or end: where a row moved on starts, where
    // the row left behind ends, how much of a row's first line must fit, and how far past a
    // row's content top the table's page end may lie.
    double pageTopOffset = 0, pageEndOffset = 0, startSlack = 0, startReach = 0;
    std::unique_ptr<QTextDocument> probe; // its text lines are drawn as the toolkit laid them
    std::vector<QTextBlock> before, after;
    std::vector<double> afterY;
    int headerPage = 0;

    void layCell(CellText &cell, const std::vector<QTextBlock> &blocks, double width,
                 const QTextOption &base) const;
    bool layRow(Row &row, const QTextTable &table, int r, const QTextOption &base) const;
    std::unique_ptr<QTextDocument> probeDocument(const QTextDocument &source, int bodyRows,
                                                 double pageHeight) const;
    void paintRow(QPainter &painter, const Row &row, double top, double inner) const;
    void paintGrid(QPainter &painter, double top, double bottom,
                   const std::vector<double> &lines) const;
};

namespace {

double blockTop(const QTextDocument &doc, const QTextBlock &block) {
    return doc.documentLayout()->blockBoundingRect(block).y();
}

} // namespace

void LongTablePages::Model::layCell(CellText &cell, const std::vector<QTextBlock> &blocks,
                                    double width, const QTextOption &base) const {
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
        const double height = ReportRowRules::layLines(*layout, block.blockFormat(), width,
                                                       first ? &cell.firstLine : nullptr);
        layout->setPosition(QPointF(0, y));
        y += height;
        cell.paragraphs.push_back(std::move(layout));
    }
    cell.height = y;
}

bool LongTablePages::Model::layRow(Row &row, const QTextTable &table, int r,
                                   const QTextOption &base) const {
    const int columns = table.columns();
    row.cells.resize(size_t(columns));
    row.firstLine = 1e300;
    for (int c = 0; c < columns; ++c) {
        const QTextTableCell cell = table.cellAt(r, c);
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        if (!ReportRowRules::plainCellFormat(format))
            return false;
        const std::vector<QTextBlock> blocks = ReportRowRules::cellBlocks(cell);
        if (blocks.empty() || !std::all_of(blocks.begin(), blocks.end(), [](const QTextBlock &b) {
                return ReportRowRules::plainBlock(b, true);
            }))
            return false;
        CellText &text = row.cells[size_t(c)];
        text.align = cellAlignment(format);
        layCell(text, blocks, colW[size_t(c)], base);
        row.height = std::max(row.height, text.height);
        row.firstLine = std::min(row.firstLine, text.firstLine);
    }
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

namespace {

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

} // namespace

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
    const QTextTable &table = *parts->table;
    const int bodyRows = table.rows() - 1;
    if (bodyRows < minRows)
        return refuse("short table");

    std::unique_ptr<LongTablePages> pages(new LongTablePages);
    Model &m = *pages->m;
    m.device = device;
    m.body = body;
    m.pageH = ReportRowRules::fixedLength(body.height());

    // The first probe: the text lines and the first rows, as the toolkit lays them out.
    int probeRows = std::min(bodyRows, kFirstProbe);
    std::unique_ptr<QTextDocument> probe;
    QTextTable *probeTable = nullptr;
    for (;;) {
        probe = m.probeDocument(document, probeRows, m.pageH);
        probeTable = onlyTable(*probe);
        probe->pageCount(); // lays it out
        const double lastTop = measuredTop(*probe, *probeTable, probeRows);
        if (lastTop >= 3 * m.pageH || probeRows == bodyRows)
            break; // the probe crosses three page ends, or holds the whole table
        if (probeRows >= kMaxProbe)
            return refuse("rows too short to reach a page end in the probe");
        probeRows = std::min(bodyRows, probeRows * 2);
    }
    const std::vector<QTextBlock> probeBefore = rootBlocks(*probe, false);
    const std::vector<QTextBlock> probeAfter = rootBlocks(*probe, true);
    if (probeBefore.size() != parts->before.size() || probeAfter.size() != parts->after.size())
        return refuse("the probe's text lines differ");

    // Columns: the content boxes of the heading cells.
    for (int c = 0; c < table.columns(); ++c) {
        const QRectF box = probe->documentLayout()->blockBoundingRect(
            probeTable->cellAt(0, c).begin().currentBlock());
        m.colX.push_back(box.x());
        m.colW.push_back(box.width());
    }
    for (size_t c = 1; c < m.colX.size(); ++c) {
        const double gap = m.colX[c] - (m.colX[c - 1] + m.colW[c - 1]);
        if (c > 1 && std::abs(gap - m.gapX) > kSame)
            return refuse("uneven column gaps");
        m.gapX = gap;
    }
    m.border = table.format().border() * device->logicalDpiY() / 96.0;

    QTextOption base = document.defaultTextOption();
    if (!m.layRow(m.header, table, 0, base))
        return refuse("a heading cell the rules do not cover");
    m.rows.resize(size_t(bodyRows));
    for (int r = 1; r <= bodyRows; ++r)
        if (!m.layRow(m.rows[size_t(r - 1)], table, r, base))
            return refuse("a cell the rules do not cover");

    // Rows on the first page: each row's content top is the last one's plus its height and a
    // constant gap.
    m.header.top = measuredTop(*probe, *probeTable, 0);
    m.header.inner = m.header.height;
    m.rows[0].top = measuredTop(*probe, *probeTable, 1);
    m.rowGap = m.rows[0].top - (m.header.top + m.header.height);
    m.headerPage = int(std::floor(m.header.top / m.pageH));
    if (int(std::floor(m.rows[0].top / m.pageH)) != m.headerPage)
        return refuse("the heading stands alone on its page");

    // The page rules from a small probe whose page height is searched. Going down from a tall
    // page, the third row first stops fitting its first line (it moves on, and the row left
    // behind stretches to the page end), and further down it starts past the table's page end
    // (it moves on, nothing stretches).
    {
        auto small = m.probeDocument(document, std::min(bodyRows, 5), 1e9);
        QTextTable *t = onlyTable(*small);
        small->pageCount();
        const double top2 = measuredTop(*small, *t, 2), top3 = measuredTop(*small, *t, 3);
        const Row &r2 = m.rows[1], &r3 = m.rows[2];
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
                const CellText &cell = r2.cells[size_t(c)];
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
        double lo = top3, hi = top3 + r3.height + 2 * m.rowGap + 400;
        if (!moved(lo) || moved(hi))
            return refuse("the page rule could not be measured");
        std::tie(lo, hi) = search(lo, hi, moved);
        m.startSlack = ReportRowRules::fixedLength(hi) - (top3 + r3.firstLine);
        const double stretchedAt = lo;
        const double inner = reach(stretchedAt);
        if (inner < r2.height + kSame)
            return refuse("no middle cell shows the page end");
        m.pageEndOffset = ReportRowRules::fixedLength(stretchedAt) - (top2 + inner);
        m.pageTopOffset = measuredTop(*small, *t, 3) - ReportRowRules::fixedLength(stretchedAt);
        const auto stretches = [&](double height) { return reach(height) > r2.height + kSame; };
        // Just tall enough for the second row to stay: the third surely starts past the end.
        double lo2 = top2 + r2.firstLine + m.startSlack + kDoubt, hi2 = stretchedAt;
        if (stretches(lo2) || !stretches(hi2))
            return refuse("the table's page end could not be measured");
        std::tie(lo2, hi2) = search(lo2, hi2, [&](double h) { return !stretches(h); });
        m.startReach = ReportRowRules::fixedLength(hi2) - top3;
        layAt(lo2);
        if (std::abs(measuredTop(*small, *t, 3) - ReportRowRules::fixedLength(lo2) -
                     m.pageTopOffset) > kSame)
            return refuse("the two page rules start the next page apart");
    }

    // The row left behind at a page end reaches down to it, except at the table's first page
    // end (the probe, which crosses three page ends where the table is that long, confirms it).
    int breaks = 0;

    // Every row: on the same page after the last, or at the top of the next.
    const double pageH = m.pageH;
    for (size_t i = 0; i < m.rows.size(); ++i) {
        Row &row = m.rows[i];
        row.inner = row.height;
        if (i == 0) {
            row.page = m.headerPage;
            continue;
        }
        Row &prev = m.rows[i - 1];
        double top = prev.top + prev.height + m.rowGap;
        int page = prev.page;
        const double edge = (page + 1) * pageH;
        const double past = top + m.startReach, need = top + row.firstLine + m.startSlack;
        if (std::abs(past - edge) < kDoubt || std::abs(need - edge) < kDoubt)
            return refuse("a row at the very edge of a page");
        if (past > edge || need > edge) {
            if (past <= edge && breaks > 0)
                prev.inner = edge - m.pageEndOffset - prev.top;
            ++breaks;
            ++page;
            top = page * pageH + m.pageTopOffset;
        }
        if (top + row.height + m.pageEndOffset > (page + 1) * pageH)
            return refuse("a row taller than a page");
        row.top = top;
        row.page = page;
    }
    m.headerAbove = m.pageTopOffset - (m.rows[0].top - m.header.top);

    // The probe's own rows must come out where the toolkit put them, cell by cell.
    for (int r = 1; r <= probeRows; ++r) {
        const Row &row = m.rows[size_t(r - 1)];
        const bool lastOfProbe = r == probeRows;
        for (int c = 0; c < table.columns(); ++c) {
            const QTextBlock block = probeTable->cellAt(r, c).begin().currentBlock();
            const CellText &cell = row.cells[size_t(c)];
            const double inner = lastOfProbe ? row.height : row.inner;
            const double expected = row.top + alignOffset(cell.align, inner, cell.height);
            const QTextLayout *theirs = block.layout();
            const QTextLayout *ours = cell.paragraphs.front().get();
            if (std::abs(blockTop(*probe, block) - expected) > kSame ||
                theirs->lineCount() != ours->lineCount()) {
                return refuse("the rules miss the probe");
            }
        }
    }

    // The text lines after the table keep their distances from the table's end.
    const Row &probeLast = m.rows[size_t(probeRows - 1)];
    const double probeEnd = probeLast.top + probeLast.height;
    const Row &last = m.rows.back();
    const double end = last.top + last.height;
    for (const QTextBlock &block : probeAfter) {
        const double y = blockTop(*probe, block) - probeEnd + end;
        const double lineBreak =
            block.layout()->lineCount() > 0 ? block.layout()->lineAt(0).height() : 0.0;
        if (std::floor(y / m.pageH) != std::floor((y + lineBreak + kDoubt) / m.pageH))
            return refuse("a text line after the table meets a page end");
        m.afterY.push_back(y);
    }
    const double probeHeight = probe->size().height();
    const double tail =
        probeHeight - (probeAfter.empty() ? probeEnd : blockTop(*probe, probeAfter.back()));
    const double height = (m.afterY.empty() ? end : m.afterY.back()) + tail;
    if (probe->pageCount() != int(std::ceil(probeHeight / m.pageH - 1e-9)))
        return refuse("the page count rule misses the probe");
    const double wholePages = height / m.pageH;
    if (std::abs(wholePages - std::round(wholePages)) * m.pageH < kDoubt)
        return refuse("the document ends at a page end");
    pages->m_pageCount = int(std::ceil(wholePages));
    m.before = probeBefore;
    m.after = probeAfter;
    m.probe = std::move(probe);
    return pages;
}

void LongTablePages::Model::paintRow(QPainter &painter, const Row &row, double top,
                                     double inner) const {
    for (size_t c = 0; c < row.cells.size(); ++c) {
        const CellText &cell = row.cells[c];
        const QPointF at(colX[c], top + alignOffset(cell.align, inner, cell.height));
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
        d.paintRow(painter, d.header, headTop, d.header.inner);
        std::vector<double> lines;
        const double half = d.rowGap / 2;
        lines.push_back(headTop - half);
        for (auto it = first; it != stop; ++it) {
            d.paintRow(painter, *it, it->top, it->inner);
            lines.push_back(it->top - half);
        }
        const Row &last = *(stop - 1);
        const double bottom = last.top + last.inner + half;
        lines.push_back(bottom);
        painter.save();
        painter.setPen(QPen(Qt::black, d.border, Qt::SolidLine, Qt::SquareCap));
        d.paintGrid(painter, headTop - half, bottom, lines);
        painter.restore();
    }
    painter.restore();
}

} // namespace report::output
