#include "LongTablePages.h"

#include "LongTableRows.h"
#include "ReportRowRules.h"
#include "TableRowBreaks.h"
#include "TableStartProbes.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <optional>

namespace report::output {

namespace {

constexpr double kSame = 0.1;  // positions that agree closer than this agree
constexpr double kDoubt = 0.5; // a page decision closer than this to its edge is not ours
constexpr double kEdge = 0.01; // what only touches a page's edge is beyond it
// Rows of every table in the probe of the whole document: a table of no more rows stands there
// whole, and its pages are drawn as the toolkit laid them out.
constexpr int kShortRows = 4;
constexpr int kFirstProbe = 60; // rows of the first probe of a shape; more when the page is long
constexpr int kMaxProbe = 480;
constexpr int kRuleRows = 5; // rows of the copy whose page height is searched for the rules
// Rows of the tables in the probe of the whole document, from the fewest on: a row about as tall
// as a page among them may put the lines after its table over a page end, and one more row then
// does not.
constexpr int kMostFlowRows = 8;
constexpr const char *kLinesAtPageEnd = "a text line after a table at a page end in the probe";

// A paragraph or a table of the root flow.
struct Item {
    QTextBlock block;
    QTextTable *table = nullptr;
};

std::vector<Item> rootItems(const QTextDocument &document) {
    std::vector<Item> items;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame())
            items.push_back({QTextBlock(), qobject_cast<QTextTable *>(frame)});
        else
            items.push_back({it.currentBlock(), nullptr});
    }
    return items;
}

QTextFormat::PageBreakFlags breaks(const Item &item) {
    return item.table ? item.table->format().pageBreakPolicy()
                      : item.block.blockFormat().pageBreakPolicy();
}

bool shortTable(const QTextTable &table) {
    return table.rows() - 1 <= kShortRows;
}

// A short table is copied whole into the probe only of single cells of text lines.
bool copiedWhole(const QTextTable &table) {
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            const std::vector<QTextBlock> blocks = ReportRowRules::cellBlocks(cell);
            if (cell.rowSpan() != 1 || cell.columnSpan() != 1 || blocks.empty() ||
                std::any_of(blocks.begin(), blocks.end(), [](const QTextBlock &b) {
                    return b.text().contains(QChar::ObjectReplacementCharacter);
                }))
                return false;
        }
    return true;
}

// Columns of any widths: shares of the page, fixed widths, or widths the toolkit gives (the row
// layout checks that the rows keep the widths the probe shows). Its first row repeats on every
// page, or stands as the others do.
bool plainTable(const QTextTable &table) {
    const QTextTableFormat f = table.format();
    const qsizetype widths = f.columnWidthConstraints().size();
    return f.borderCollapse() && f.cellSpacing() == 0 && f.headerRowCount() <= 1 &&
           (widths == 0 || widths == table.columns()) &&
           (f.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore) == 0 && f.padding() == 0;
}

double blockTop(const QTextDocument &doc, const QTextBlock &block) {
    return doc.documentLayout()->blockBoundingRect(block).y();
}

double itemTop(const QTextDocument &doc, const Item &item) {
    return item.table ? doc.documentLayout()->frameBoundingRect(item.table).top()
                      : blockTop(doc, item.block);
}

// How far a line of text moves the layout down: its lines one after the other.
double advance(const QTextBlock &block) {
    const QTextLayout *layout = block.layout();
    double height = 0;
    for (int i = 0; i < layout->lineCount(); ++i)
        height += ReportRowRules::lineAdvance(block.blockFormat(), layout->lineAt(i));
    return height;
}

// Whether a text line's lines stand one after the other, none moved on by a page end.
bool natural(const QTextBlock &block) {
    const QTextLayout *layout = block.layout();
    double y = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (std::abs(line.y() - y) > kSame)
            return false;
        y += ReportRowRules::lineAdvance(block.blockFormat(), line);
    }
    return true;
}

QTextTable *onlyTable(const QTextDocument &doc) {
    for (QTextFrame *frame : doc.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    return nullptr;
}

} // namespace

// A piece of the flow from one page break to the next: it starts at the top of a page.
struct Part {
    int first = 0, end = 0; // its root items
    int tableItem = -1;     // its long table, if it holds one
    int table = -1;         // and that table's rows
    int probePage = 0;      // its first page in the probe of the whole document
    int page = 0;           // and in the pages
    // The part with its tables cut short and the next part's first item, as the toolkit lays it
    // out from the top of a page with its rows kept whole: it draws the part's pages where it
    // holds no long table. Its items, and its pages `pageShift` before the probe's.
    std::unique_ptr<QTextDocument> flow;
    std::vector<Item> flowItems;
    int flowPage = 0; // its first page in `flow`
    int flowRows = 0; // the long table's body rows in `flow`, each a row or the pieces of one
    int pageShift = 0;
    // Around a long table, the text lines of the probe and where those after it stand.
    std::vector<QTextBlock> before, after;
    std::vector<double> afterY;
    double shift = 0; // from the probe's pages to these, whole pages

    double flowShift(double pageH) const { return pageShift * pageH; }
};

struct LongTablePages::Model {
    QPaintDevice *device = nullptr;
    QSizeF body;
    double pageH = 0;
    QTextOption base;
    std::vector<Item> items;
    std::vector<Part> parts;
    std::vector<std::unique_ptr<LongTableRows>> tables;
    // The longest table of each shape with its first rows, in its part, and where they stand.
    std::vector<std::unique_ptr<QTextDocument>> shapeProbes;
    std::vector<std::optional<TableProbe>> ownProbes; // a table
    TableStartProbes starts; // of the flows' and the probes' tables, which the shapes share
    int pageCount = 0;

    const char *cut();
    std::unique_ptr<QTextDocument> probeDocument(const QTextDocument &source, int rows, int first,
                                                 int end, double pageHeight) const;
    const char *takeFlow(const QTextDocument &source);
    const char *takeFlowOf(const QTextDocument &source, Part &part, int rows, int &nextPage);
    TableProbe flowProbe(const Part &part) const;
    const char *measureShapes(const QTextDocument &source);
    const char *probeShape(const QTextDocument &source, LongTableRows &rows);
    std::optional<double> placeLinesAfter(Part &part, double shift, bool keep) const;
    const char *placeParts();
    void paintLines(QPainter &painter, const Part &part, int page) const;
};

// The parts, and whether the rules cover every line and table of them: a part holds one long
// table at most, and no other table beside it.
const char *LongTablePages::Model::cut() {
    for (int i = 0; i < int(items.size()); ++i) {
        const Item &item = items[size_t(i)];
        const QTextFormat::PageBreakFlags policy = breaks(item);
        if ((policy & ~QTextFormat::PageBreak_AlwaysBefore) != 0)
            return "a page break after a line or table";
        if (parts.empty() || (i > 0 && policy != 0)) {
            parts.emplace_back();
            parts.back().first = i;
        }
        Part &part = parts.back();
        part.end = i + 1;
        if (!item.table && !item.block.isValid())
            return "a frame that is not a table";
        if (!item.table) {
            if (!ReportRowRules::plainBlock(item.block, false))
                return "a text line the rules do not cover";
            continue;
        }
        const bool alone =
            part.tableItem < 0 && std::none_of(items.begin() + part.first, items.begin() + i,
                                               [](const Item &it) { return it.table; });
        if (shortTable(*item.table)) {
            if (part.tableItem >= 0 || !copiedWhole(*item.table))
                return "a short table the probe does not copy";
            continue;
        }
        if (!alone || !plainTable(*item.table))
            return "a table the rules do not cover";
        part.tableItem = i;
    }
    return nullptr;
}

// A copy of the root items [first, end) with their tables cut to `rows` rows, laid out from
// the top of a page on pages of the body's width (set up before the copy is made, so that it is
// laid out once).
std::unique_ptr<QTextDocument> LongTablePages::Model::probeDocument(const QTextDocument &source,
                                                                    int rows, int first, int end,
                                                                    double pageHeight) const {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDocumentMargin(0);
    doc->documentLayout()->setPaintDevice(device);
    doc->setPageSize(QSizeF(body.width(), pageHeight));
    ReportRowRules::copyWithShortTables(*doc, source, rows, first, end);
    return doc;
}

// Part after part, as the toolkit lays it out with its tables cut short and its rows kept whole:
// where the next part starts, and the text lines around each long table. Each part is laid out
// on its own from the top of its page, as the whole document lays it out: the toolkit lays the
// whole document out again for every row it moves, which would cost the square of the parts.
const char *LongTablePages::Model::takeFlow(const QTextDocument &source) {
    int nextPage = 0;
    for (Part &part : parts) {
        const int start = nextPage;
        const char *reason = nullptr;
        for (int rows = kShortRows; rows <= kMostFlowRows; ++rows)
            if ((reason = takeFlowOf(source, part, rows, nextPage)) != kLinesAtPageEnd)
                break;
        if (reason)
            return reason;
        part.probePage = &part == &parts.front() ? part.flowPage : start;
        part.pageShift = part.probePage - part.flowPage;
        nextPage += part.pageShift;
    }
    return nullptr;
}

// The part's flow, and the page (of the flow) on which the next part starts.
const char *LongTablePages::Model::takeFlowOf(const QTextDocument &source, Part &part, int rows,
                                              int &nextPage) {
    part.before.clear(), part.after.clear();
    const int end = std::min(part.end + 1, int(items.size()));
    part.flow = probeDocument(source, rows, part.first, end, pageH);
    QTextDocument &flow = *part.flow;
    flow.pageCount(); // lays it out
    keepTableRowsWhole(flow, starts);
    part.flowItems = rootItems(flow);
    const std::vector<Item> &flowItems = part.flowItems;
    // A copy that starts on a table starts on the empty line the toolkit keeps before it, and one
    // that ends on a table ends on the empty line after it.
    const int lead = items[size_t(part.first)].table ? 1 : 0;
    if (flowItems.size() !=
        size_t(end - part.first + lead) + (items[size_t(end - 1)].table ? 1 : 0))
        return "the probe's lines differ";
    part.flowItems.erase(part.flowItems.begin(), part.flowItems.begin() + lead);
    for (int i = part.first; i < end; ++i)
        if (bool(items[size_t(i)].table) != bool(flowItems[size_t(i - part.first)].table))
            return "the probe's lines differ";
    if (flow.pageCount() != int(std::ceil(flow.size().height() / pageH - 1e-9)))
        return "the page count rule misses the probe";
    const auto pageOf = [&](int i) {
        return int(std::floor((itemTop(flow, flowItems[size_t(i - part.first)]) + kSame) / pageH));
    };
    part.flowPage = pageOf(part.first);
    nextPage = end > part.end ? pageOf(part.end) : flow.pageCount();
    if (part.tableItem < 0)
        return nullptr;
    part.flowRows = std::min(rows, items[size_t(part.tableItem)].table->rows() - 1);
    for (int i = part.first; i < part.end; ++i) {
        if (i == part.tableItem)
            continue;
        const QTextBlock block = flowItems[size_t(i - part.first)].block;
        (i < part.tableItem ? part.before : part.after).push_back(block);
        if (i > part.tableItem && !natural(block))
            return kLinesAtPageEnd;
    }
    if (part.after.empty())
        return "no text line after a table";
    return nullptr;
}

TableProbe LongTablePages::Model::flowProbe(const Part &part) const {
    QTextTable *table = part.flowItems[size_t(part.tableItem - part.first)].table;
    return {part.flow.get(), table, part.flowRows, part.flowShift(pageH)};
}

// The longest table of its shape, with its text lines, as the toolkit lays out its first rows:
// the probe crosses three page ends, or holds the whole table. And the page rules from a copy
// of its first rows.
const char *LongTablePages::Model::probeShape(const QTextDocument &source, LongTableRows &rows) {
    const size_t index = size_t(std::find_if(tables.begin(), tables.end(),
                                             [&](const auto &t) { return t.get() == &rows; }) -
                                tables.begin());
    const Part &part = *std::find_if(parts.begin(), parts.end(),
                                     [&](const Part &p) { return p.table == int(index); });
    const int all = rows.bodyRows();
    int probeRows = std::min(all, kFirstProbe);
    std::unique_ptr<QTextDocument> probe;
    for (;;) {
        probe = probeDocument(source, probeRows, part.first, part.end, pageH);
        probe->pageCount(); // lays it out
        const TableProbe view{probe.get(), onlyTable(*probe), probeRows, 0};
        if (probeRowTop(view, probeRows) >= 3 * pageH || probeRows == all)
            break;
        if (probeRows >= kMaxProbe)
            return "rows too short to reach a page end in the probe";
        probeRows = std::min(all, probeRows * 2);
    }
    keepTableRowsWhole(*probe, starts);
    ownProbes[index] = TableProbe{probe.get(), onlyTable(*probe), probeRows, 0};
    shapeProbes.push_back(std::move(probe));
    // Rows about as tall as a page are split or stretched in the toolkit's copies: the rules are
    // measured on rows of ordinary height.
    const int from = rows.ruleRowsFrom(kRuleRows);
    if (from < 0)
        return "no rows of ordinary height to measure the page rules on";
    const auto small = probeDocument(source, from - 1 + kRuleRows, part.first, part.end, 1e9);
    return rows.measureRules(*small, from);
}

// Tables of one shape share the page rules of the longest of them.
const char *LongTablePages::Model::measureShapes(const QTextDocument &source) {
    for (size_t p = 0; p < parts.size(); ++p) {
        Part &part = parts[p];
        if (part.tableItem < 0)
            continue;
        part.table = int(tables.size());
        tables.push_back(std::make_unique<LongTableRows>(*items[size_t(part.tableItem)].table,
                                                         device, base, pageH));
        if (const char *reason = tables.back()->measureColumns(flowProbe(part)))
            return reason;
        if (const char *reason = tables.back()->layRows())
            return reason;
    }
    ownProbes.resize(tables.size());
    std::vector<std::vector<LongTableRows *>> shapes;
    for (const auto &table : tables) {
        const auto shape = std::find_if(shapes.begin(), shapes.end(), [&](const auto &s) {
            return s.front()->sameShape(*table);
        });
        if (shape == shapes.end())
            shapes.push_back({table.get()});
        else
            shape->push_back(table.get());
    }
    for (const auto &shape : shapes) {
        LongTableRows *longest = *std::max_element(
            shape.begin(), shape.end(), [](const LongTableRows *a, const LongTableRows *b) {
                return a->bodyRows() < b->bodyRows();
            });
        if (const char *reason = probeShape(source, *longest))
            return reason;
        for (LongTableRows *table : shape)
            if (table != longest)
                table->takeRules(*longest);
    }
    return nullptr;
}

// The text lines after a part's table keep their distances from the table's end, `shift` below
// their place in the probe; one that meets a page end goes on at the next page's top, as the
// toolkit moves a line, and those after it with it. Where the part's flow ends, or none when a
// line of several would be broken at a page end. `keep` keeps where the lines stand.
std::optional<double> LongTablePages::Model::placeLinesAfter(Part &part, double shift,
                                                             bool keep) const {
    std::vector<double> ys;
    // Lines whole pages from where the probe has them stand on their pages as the toolkit put
    // them there: its layout decides a line at a page end (it leaves a blank line over it).
    const bool asProbe = std::abs(shift - std::round(shift / pageH) * pageH) < kSame;
    for (const QTextBlock &block : part.after) {
        double y = blockTop(*part.flow, block) + part.flowShift(pageH) + shift;
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount() && !asProbe; ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = y + line.y();
            const double page = std::floor(top / pageH);
            if (page == std::floor((top + line.height() + kDoubt) / pageH))
                continue;
            if (i > 0)
                return std::nullopt;
            shift += (page + 1) * pageH - y;
            y = (page + 1) * pageH;
        }
        ys.push_back(y);
    }
    if (keep)
        part.afterY = ys;
    return ys.back() + advance(part.after.back());
}

// Part after part: one without a long table takes the probe's pages; a long table's rows follow
// its shape's rules from where the probe starts it, the lines after it follow its end, and the
// next part starts on the page after the last line.
const char *LongTablePages::Model::placeParts() {
    int page = parts.front().probePage;
    for (size_t k = 0; k < parts.size(); ++k) {
        Part &part = parts[k];
        part.page = page;
        part.shift = (page - part.probePage) * pageH;
        const bool last = k + 1 == parts.size();
        if (part.table < 0) {
            page += (last ? part.flow->pageCount() + part.pageShift : parts[k + 1].probePage) -
                    part.probePage;
            continue;
        }
        LongTableRows &rows = *tables[size_t(part.table)];
        TableProbe flowView = flowProbe(part);
        TableProbe view = flowView;
        view.shift += part.shift;
        if (const std::optional<TableProbe> &own = ownProbes[size_t(part.table)]) {
            view = *own;
            view.shift = page * pageH;
            if (std::abs(probeRowTop(flowView, 0) + part.shift - probeRowTop(view, 0)) > kSame)
                return "the probes start the table apart";
        }
        if (const char *reason = rows.place(view))
            return reason;
        const double flowBottom = rows.bottomIn(flowView);
        const std::optional<double> probeEnd = placeLinesAfter(part, 0, false);
        const std::optional<double> end =
            placeLinesAfter(part, rows.rowsBottom() - flowBottom, true);
        if (!probeEnd || !end)
            return "a text line of several lines at a page end";
        if (last ? std::abs(*probeEnd - part.flow->size().height() - part.flowShift(pageH)) > kSame
                 : int(std::floor(*probeEnd / pageH)) + 1 != parts[k + 1].probePage)
            return "the page break rule misses the probe";
        // What reaches less than the doubt into a page holds nothing to be seen there.
        page = last ? std::max(rows.lastPage() + 1, int(std::ceil((*end - kDoubt) / pageH)))
                    : int(std::floor(*end / pageH)) + 1;
    }
    pageCount = page;
    return nullptr;
}

LongTablePages::LongTablePages() : m(std::make_unique<Model>()) {}
LongTablePages::~LongTablePages() = default;

std::unique_ptr<LongTablePages> LongTablePages::build(const QTextDocument &document, QSizeF body,
                                                      QPaintDevice *device, int minRows,
                                                      QString *whyNot) {
    std::unique_ptr<LongTablePages> pages(new LongTablePages);
    Model &m = *pages->m;
    m.device = device;
    m.body = body;
    m.pageH = ReportRowRules::fixedLength(body.height());
    m.base = document.defaultTextOption();
    m.items = rootItems(document);
    int rows = 0;
    for (const Item &item : m.items)
        rows += item.table ? item.table->rows() - 1 : 0;
    if (rows < minRows)
        return {}; // the toolkit lays a document of few rows out quickly: nothing refused
    const char *reason = m.cut();
    if (!reason && std::none_of(m.parts.begin(), m.parts.end(),
                                [](const Part &p) { return p.tableItem >= 0; }))
        reason = "no long table";
    reason = reason ? reason : m.takeFlow(document);
    reason = reason ? reason : m.measureShapes(document);
    reason = reason ? reason : m.placeParts();
    if (reason) {
        if (whyNot)
            *whyNot = QString::fromLatin1(reason);
        return {};
    }
    pages->m_pageCount = m.pageCount;
    return pages;
}

void LongTablePages::Model::paintLines(QPainter &painter, const Part &part, int page) const {
    const auto onPage = [&](double y) { return int(std::floor(y / pageH)) == page; };
    const double shift = part.shift + part.flowShift(pageH);
    for (const QTextBlock &block : part.before) {
        const QTextLayout *layout = block.layout();
        bool here = false;
        for (int i = 0; i < layout->lineCount() && !here; ++i)
            here = onPage(blockTop(*part.flow, block) + layout->lineAt(i).y() + shift);
        if (here)
            layout->draw(&painter, QPointF(0, shift));
    }
    for (size_t i = 0; i < part.after.size(); ++i)
        if (onPage(part.afterY[i]))
            part.after[i].layout()->draw(
                &painter, QPointF(0, part.afterY[i] - blockTop(*part.flow, part.after[i])));
}

void LongTablePages::paintPage(QPainter &painter, int pageNo) const {
    const Model &d = *m;
    const int page = pageNo - 1;
    const auto next = std::upper_bound(d.parts.begin(), d.parts.end(), page,
                                       [](int p, const Part &part) { return p < part.page; });
    if (next == d.parts.begin())
        return; // a page the document leaves empty before its first part
    const Part &part = *(next - 1);
    painter.save();
    if (part.table < 0) {
        // Its pages as the toolkit laid them out in the probe.
        const int probePage = page - part.page + part.flowPage;
        painter.translate(0, -probePage * d.pageH);
        const QRectF area(0, probePage * d.pageH, d.body.width(), d.pageH);
        part.flow->drawContents(&painter, area.adjusted(0, kEdge, 0, -kEdge));
    } else {
        painter.translate(0, -page * d.pageH);
        painter.setClipRect(QRectF(0, page * d.pageH, d.body.width(), d.pageH));
        d.paintLines(painter, part, page);
        d.tables[size_t(part.table)]->paintPage(painter, page);
    }
    painter.restore();
}

} // namespace report::output
