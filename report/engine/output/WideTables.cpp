#include "WideTables.h"

#include "ReportRowRules.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace report::output {

namespace {

// A table this much wider than its room still fits: ordinary tables reach a little past the
// body's right edge with their border, into the margin.
constexpr double kSlack = 0.02;
constexpr int kKeyColumns = 2;     // leading columns repeated in every part, as far as they fit
constexpr double kKeyShare = 0.25; // of the room, at most, for them
constexpr int kProbeRows = 200;    // rows of the copy that shows whether a table is too wide

std::vector<QTextTable *> topTables(const QTextDocument &document) {
    std::vector<QTextTable *> tables;
    for (QTextFrame *child : document.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables.push_back(table);
    return tables;
}

void layAt(QTextDocument &document, double width) {
    document.setTextWidth(width);
    document.documentLayout()->documentSize(); // lays it out
}

double tableWidth(const QTextDocument &document, QTextTable *table) {
    return document.documentLayout()->frameBoundingRect(table).right();
}

double widestTable(const QTextDocument &document) {
    double widest = 0;
    for (QTextTable *table : topTables(document))
        widest = std::max(widest, tableWidth(document, table));
    return widest;
}

// How wide each column has to be for its texts to stand on one line, as far as that is no more
// than `cap`, with the cell's paddings and border. Measured on the first rows.
std::vector<double> columnNeeds(const QTextTable &table, QPaintDevice *device, double cap) {
    const double scale = device->logicalDpiX() / 96.0;
    const QTextTableFormat format = table.format();
    // Paddings and borders, and a pixel or two for what the toolkit's layout rounds.
    const double around = (2 * format.cellPadding() + 2 * format.border() + 2) * scale;
    std::vector<double> needs(size_t(table.columns()), 0);
    const int rows = std::min(table.rows(), kProbeRows + format.headerRowCount());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.column() != c || cell.row() != r || cell.columnSpan() > 1)
                continue;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                const QTextBlock block = it.currentBlock();
                double line = 0;
                for (auto f = block.begin(); !f.atEnd(); ++f)
                    line += QFontMetricsF(f.fragment().charFormat().font(), device)
                                .horizontalAdvance(f.fragment().text());
                needs[size_t(c)] = std::max(needs[size_t(c)], std::min(line, cap));
            }
        }
    for (double &need : needs)
        need += around;
    return needs;
}

} // namespace

// The column ranges of the parts: [first, end) after the key columns.
std::vector<std::pair<int, int>> tableParts(const std::vector<double> &widths, int keys,
                                            double room) {
    double keyWidth = 0;
    for (int c = 0; c < keys; ++c)
        keyWidth += widths[size_t(c)];
    std::vector<std::pair<int, int>> out;
    const int columns = int(widths.size());
    for (int first = keys; first < columns;) {
        int end = first;
        double used = keyWidth;
        while (end < columns && (end == first || used + widths[size_t(end)] <= room)) {
            used += widths[size_t(end)];
            ++end;
        }
        out.emplace_back(first, end);
        first = end;
    }
    return out;
}

int repeatedKeyColumns(const std::vector<double> &widths, double room) {
    int keys = 0;
    double used = 0;
    while (keys < kKeyColumns && keys + 1 < int(widths.size()) &&
           used + widths[size_t(keys)] <= room * kKeyShare)
        used += widths[size_t(keys++)];
    return keys;
}

namespace {

// Keeps the key columns and [first, end) of `table`, each as wide as it needs to be.
// Returns the width they need together.
double keepColumns(QTextTable *table, int keys, int first, int end,
                   const std::vector<double> &needs) {
    if (end < table->columns())
        table->removeColumns(end, table->columns() - end);
    if (first > keys)
        table->removeColumns(keys, first - keys);
    std::vector<double> kept(needs.begin(), needs.begin() + keys);
    kept.insert(kept.end(), needs.begin() + first, needs.begin() + end);
    const double sum = std::accumulate(kept.begin(), kept.end(), 0.0);
    QList<QTextLength> shares;
    for (double need : kept)
        shares.append(QTextLength(QTextLength::PercentageLength, need * 100 / sum));
    QTextTableFormat format = table->format();
    format.setColumnWidthConstraints(shares);
    table->setFormat(format);
    return sum;
}

// Gives the columns of `table` the widths they need, in parts of at most `room` where they need
// more. Returns the width that the widest part needs.
double split(QTextDocument &document, QTextTable *table, const std::vector<double> &needs,
             double room) {
    const int keys = repeatedKeyColumns(needs, room);
    const std::vector<std::pair<int, int>> ranges = tableParts(needs, keys, room);
    if (ranges.size() < 2)
        return keepColumns(table, 0, 0, table->columns(), needs);
    QTextCursor whole(&document);
    whole.setPosition(table->firstPosition() - 1);
    whole.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
    const QTextDocumentFragment copy(whole);
    // The later parts go in after the table, last first, each on a page of its own.
    double widest = 0;
    for (size_t i = ranges.size() - 1; i > 0; --i) {
        const std::vector<QTextTable *> before = topTables(document);
        QTextCursor after(&document);
        after.setPosition(table->lastPosition() + 1);
        after.insertBlock();
        after.insertFragment(copy);
        QTextTable *part = nullptr;
        for (QTextTable *t : topTables(document))
            if (std::find(before.begin(), before.end(), t) == before.end())
                part = t;
        if (!part)
            return 0;
        QTextTableFormat format = part->format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        part->setFormat(format);
        widest =
            std::max(widest, keepColumns(part, keys, ranges[i].first, ranges[i].second, needs));
    }
    return std::max(widest, keepColumns(table, keys, ranges[0].first, ranges[0].second, needs));
}

// The document with its tables cut to their first rows where they are long and hold no merged
// cells, which the cut copy does not keep whole.
std::unique_ptr<QTextDocument> shortCopy(const QTextDocument &document,
                                         const std::vector<QTextTable *> &tables) {
    bool cut = false;
    for (QTextTable *table : tables) {
        if (table->rows() <= kProbeRows + 1)
            continue;
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                    return std::unique_ptr<QTextDocument>(document.clone());
            }
        cut = true;
    }
    return cut ? ReportRowRules::copyWithShortTables(document, kProbeRows)
               : std::unique_ptr<QTextDocument>(document.clone());
}

bool sharedColumns(const QTextTable &table) {
    const QList<QTextLength> widths = table.format().columnWidthConstraints();
    return widths.size() == table.columns() &&
           std::all_of(widths.begin(), widths.end(), [](const QTextLength &w) {
               return w.type() == QTextLength::PercentageLength;
           });
}

// Laid out first at `width`, on the pages' device.
void prepare(QTextDocument &document, QPaintDevice *device, double width) {
    document.setDocumentMargin(0);
    document.setTextWidth(width);
    document.documentLayout()->setPaintDevice(device);
}

} // namespace

double fitWideTables(QTextDocument &document, double width, QPaintDevice *device) {
    const std::vector<QTextTable *> tables = topTables(document);
    if (tables.empty())
        return width;
    {
        // A copy with the tables cut short shows whether one is too wide, without laying a long
        // table out whole.
        const auto probe = shortCopy(document, tables);
        prepare(*probe, device, width);
        layAt(*probe, width);
        if (widestTable(*probe) <= width * (1 + kSlack))
            return width;
    }
    prepare(document, device, width);
    layAt(document, width);
    const double room = width / kLeastTableScale;
    std::vector<QTextTable *> tooWide;
    std::vector<std::vector<double>> needs;
    // A table whose columns are shares of the page gets them as wide as their texts need, in
    // parts where they need more than a page drawn smaller; a form of fixed columns keeps them.
    for (QTextTable *table : tables)
        if (tableWidth(document, table) > width * (1 + kSlack) && sharedColumns(*table)) {
            tooWide.push_back(table);
            needs.push_back(columnNeeds(*table, device, room * kKeyShare));
        }
    // No page size, so that the toolkit does not lay the document out again at each change.
    document.setPageSize(QSizeF(0, 0));
    double needed = 0;
    for (size_t i = 0; i < tooWide.size(); ++i)
        needed = std::max(needed, split(document, tooWide[i], needs[i], room));
    // Columns given as shares grow with the room: lay out wider until the tables fit in it.
    double at = std::max(width, needed);
    for (int i = 0; i < 4; ++i) {
        layAt(document, at);
        const double widest = widestTable(document);
        if (widest <= at * (1 + kSlack))
            break;
        at = widest;
    }
    return at;
}

} // namespace report::output
