#include "WideTables.h"

#include "DocumentImages.h"
#include "ReportRowRules.h"
#include "ReportStyles.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <memory>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <vector>

namespace report::output {

std::vector<QTextTable *> topTables(const QTextDocument &document) {
    std::vector<QTextTable *> tables;
    for (QTextFrame *child : document.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables.push_back(table);
    return tables;
}

bool sharedColumns(const QTextTable &table) {
    const QList<QTextLength> widths = table.format().columnWidthConstraints();
    return widths.size() == table.columns() &&
           std::all_of(widths.begin(), widths.end(), [](const QTextLength &w) {
               return w.type() == QTextLength::PercentageLength;
           });
}

namespace {

// A table this much wider than its room still fits: ordinary tables reach a little past the
// body's right edge with their border, into the margin.
constexpr double kSlack = 0.02;
constexpr int kKeyColumns = 2;     // leading columns repeated in every part, as far as they fit
constexpr double kKeyShare = 0.25; // of the room, at most, for them
constexpr int kProbeRows = 200;    // rows of the copy that shows whether a table is too wide
// Rows of the copy laid out first: where the rows after them leave the columns as they are, it
// shows what the copy of kProbeRows would, for a fraction of its layout.
constexpr int kFirstRows = 1;
constexpr double kRounding = 2; // pixels a column gets beyond its text, for the layout's rounding
constexpr double kWordEdge = 1; // device units: a word that close to its column's width breaks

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

// The fonts of a document's formats as its copy for the pages has them, `merged` merged into each
// (ReportRowRules::mergedFormat). A format changed outside its document no longer takes the
// document's default font for what it leaves open, as the copy's formats do.
class PageFonts {
public:
    PageFonts(const QTextDocument &document, const QTextCharFormat &merged)
        : m_default(document.defaultFont()), m_merged(merged) {}
    QFont of(const QTextCharFormat &format) const {
        if (m_merged.isEmpty())
            return format.font();
        return ReportRowRules::mergedFormat(format, m_merged).font().resolve(m_default);
    }

private:
    QFont m_default;
    QTextCharFormat m_merged;
};

double pixels(double count, QPaintDevice *device) {
    return count * device->logicalDpiX() / 96.0;
}

// The room a column takes beside its text: paddings and borders, and what the toolkit's layout
// rounds.
double around(const QTextTable &table, QPaintDevice *device) {
    const QTextTableFormat format = table.format();
    return pixels(2 * format.cellPadding() + 2 * format.border() + kRounding, device);
}

bool plainCell(const QTextTableCell &cell, int r, int c) {
    return cell.column() == c && cell.row() == r && cell.columnSpan() == 1;
}

// How wide each column's texts are on one line, as far as that is no more than `cap`. Measured
// on the first rows.
std::vector<double> lineWidths(const QTextTable &table, const PageFonts &fonts,
                               QPaintDevice *device, double cap) {
    std::vector<double> widths(size_t(table.columns()), 0);
    const int rows = std::min(table.rows(), kProbeRows + table.format().headerRowCount());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (!plainCell(cell, r, c))
                continue;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                const QTextBlock block = it.currentBlock();
                double line = 0;
                for (auto f = block.begin(); !f.atEnd(); ++f)
                    line += QFontMetricsF(fonts.of(f.fragment().charFormat()), device)
                                .horizontalAdvance(f.fragment().text());
                widths[size_t(c)] = std::max(widths[size_t(c)], std::min(line, cap));
            }
        }
    return widths;
}

// The widths of the runs of a document's text that its lines may not break (a number, a code,
// a date, a Latin word), measured in the fonts of their fragments.
class WordMeasure {
public:
    WordMeasure(const QTextDocument &document, const PageFonts &fonts, QPaintDevice *device)
        : m_document(document), m_fonts(fonts), m_device(device) {}

    // The widest run of `block`.
    double widest(const QTextBlock &block) {
        const QString text = block.text();
        if (text.isEmpty())
            return 0;
        take(block);
        // What the report window shows on one line stays on one line ("第二中学", "注册时间").
        if (shownOnOneLine(block))
            return width(text, 0, text.size());
        // The toolkit's lines break where the text's line-break rules let them, and at every
        // blank besides ("2026-05-20 11:08", a date and a time, has no rule's break).
        return widestRun(text, true);
    }

    // The widest run of `block` between two places where the text's line-break rules let a line
    // break, the blanks in it counted: no narrower than the least width the toolkit's layout
    // gives the block, which breaks there at the most.
    double widestUnbroken(const QTextBlock &block) {
        take(block);
        return widestRun(block.text(), false);
    }

private:
    struct Piece {
        qsizetype start, length;
        const QFontMetricsF *metrics;
    };

    // Whether the window that shows the document (which lays it out at its width) holds the
    // block on one line; a document no window laid out says nothing.
    bool shownOnOneLine(const QTextBlock &block) const {
        const QTextLayout *shown = block.layout();
        return m_document.textWidth() > 0 && shown && shown->lineCount() == 1;
    }

    // The widest run of the text taken between two places where its line-break rules let a
    // line break, and at its blanks too where `atBlanks`.
    double widestRun(const QString &text, bool atBlanks) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        double widest = 0;
        for (qsizetype from = 0, to = breaks.toNextBoundary(); to > from;
             from = to, to = breaks.toNextBoundary()) {
            if (!atBlanks) {
                widest = std::max(widest, width(text, from, to));
                continue;
            }
            for (qsizetype start = from; start < to;) {
                qsizetype end = start;
                while (end < to && !text.at(end).isSpace())
                    ++end;
                if (end > start)
                    widest = std::max(widest, width(text, start, end));
                start = end + 1;
            }
        }
        return widest;
    }

    void take(const QTextBlock &block) {
        m_pieces.clear();
        for (auto f = block.begin(); !f.atEnd(); ++f) {
            const QTextFragment fragment = f.fragment();
            m_pieces.push_back({fragment.position() - block.position(), fragment.length(),
                                &metrics(fragment.charFormatIndex())});
        }
    }

    const QFontMetricsF &metrics(int formatIndex) {
        auto it = m_metrics.find(formatIndex);
        if (it == m_metrics.end()) {
            const QFont font =
                m_fonts.of(m_document.allFormats().value(formatIndex).toCharFormat());
            it = m_metrics.emplace(formatIndex, QFontMetricsF(font, m_device)).first;
        }
        return it->second;
    }

    double width(const QString &text, qsizetype from, qsizetype end) const {
        double sum = 0;
        for (const Piece &p : m_pieces) {
            const qsizetype a = std::max(from, p.start), b = std::min(end, p.start + p.length);
            if (a < b)
                sum += p.metrics->horizontalAdvance(text.mid(a, b - a));
        }
        return sum;
    }

    const QTextDocument &m_document;
    const PageFonts &m_fonts;
    QPaintDevice *m_device;
    std::unordered_map<int, QFontMetricsF> m_metrics; // its entries stay where they are
    std::vector<Piece> m_pieces;
};

// The widest run of each column that a line may not break, as far as that is no more than
// `cap`. Measured on every row: the row numbers of a long table grow to its end.
std::vector<double> wordWidths(const QTextDocument &document, const QTextTable &table,
                               const PageFonts &fonts, QPaintDevice *device, double cap) {
    WordMeasure measure(document, fonts, device);
    std::vector<double> widths(size_t(table.columns()), 0);
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (!plainCell(cell, r, c))
                continue;
            for (auto it = cell.begin(); !it.atEnd(); ++it)
                if (!it.currentFrame())
                    widths[size_t(c)] = std::max(widths[size_t(c)],
                                                 std::min(measure.widest(it.currentBlock()), cap));
        }
    return widths;
}

bool anyMergedCell(const QTextTable &table) {
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                return true;
        }
    return false;
}

// The content widths of a laid-out table's columns, from its heading cells; none where a
// heading cell spans columns.
std::optional<std::vector<double>> contentWidths(const QTextDocument &document,
                                                 const QTextTable &table) {
    std::vector<double> widths;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(0, c);
        if (!plainCell(cell, 0, c))
            return std::nullopt;
        widths.push_back(
            document.documentLayout()->blockBoundingRect(cell.begin().currentBlock()).width());
    }
    return widths;
}

// Takes `excess` from `widths`, from each in proportion to what it has above its floor, as far
// as the floors; what could not be taken.
double takeBack(std::vector<double> &widths, const std::vector<double> &floors, double excess) {
    double above = 0;
    for (size_t c = 0; c < widths.size(); ++c)
        above += std::max(0.0, widths[c] - floors[c]);
    const double part = above > 0 ? std::min(1.0, excess / above) : 0;
    for (size_t c = 0; c < widths.size(); ++c)
        if (widths[c] > floors[c])
            widths[c] -= (widths[c] - floors[c]) * part;
    return excess - above * part;
}

// The columns' widths at their `shares` of `total`, those narrower than their `least` widened to
// it: the room comes first from the columns that are wider than their texts on one line
// (`lines`), then from the others as far as their least. Empty when the least widths alone need
// more than `total`.
std::vector<double> shareOut(const std::vector<double> &shares, const std::vector<double> &least,
                             const std::vector<double> &lines, double total) {
    if (std::accumulate(least.begin(), least.end(), 0.0) > total)
        return {};
    const double sum = std::accumulate(shares.begin(), shares.end(), 0.0);
    std::vector<double> widths, roomy;
    for (size_t c = 0; c < shares.size(); ++c) {
        const double given = shares[c] * total / sum;
        widths.push_back(std::max(given, least[c]));
        roomy.push_back(std::max(least[c], std::min(given, lines[c])));
    }
    const double excess = std::accumulate(widths.begin(), widths.end(), 0.0) - total;
    takeBack(widths, least, takeBack(widths, roomy, excess));
    return widths;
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

// The needs of the key columns and of [first, end).
std::vector<double> keptNeeds(const std::vector<double> &needs, int keys, int first, int end) {
    std::vector<double> kept(needs.begin(), needs.begin() + keys);
    kept.insert(kept.end(), needs.begin() + first, needs.begin() + end);
    return kept;
}

// Gives the columns of `table` shares of its width by what they need; returns their sum.
double giveShares(QTextTable *table, const std::vector<double> &kept) {
    const double sum = std::accumulate(kept.begin(), kept.end(), 0.0);
    QList<QTextLength> shares;
    for (double need : kept)
        shares.append(QTextLength(QTextLength::PercentageLength, need * 100 / sum));
    QTextTableFormat format = table->format();
    format.setColumnWidthConstraints(shares);
    table->setFormat(format);
    return sum;
}

// Keeps the key columns and [first, end) of `table`, each as wide as it needs to be.
// Returns the width they need together.
double keepColumns(QTextTable *table, int keys, int first, int end,
                   const std::vector<double> &needs) {
    if (end < table->columns())
        table->removeColumns(end, table->columns() - end);
    if (first > keys)
        table->removeColumns(keys, first - keys);
    return giveShares(table, keptNeeds(needs, keys, first, end));
}

// The parts of a table whose columns need `needs`, in parts of at most `room`.
struct Parts {
    int keys = 0;
    std::vector<std::pair<int, int>> ranges;
    Parts(const std::vector<double> &needs, double room)
        : keys(repeatedKeyColumns(needs, room)), ranges(tableParts(needs, keys, room)) {}
    bool whole() const { return ranges.size() < 2; }
    // The width that the widest part needs.
    double width(const std::vector<double> &needs) const {
        double widest = 0;
        for (const auto &[first, end] : ranges) {
            const std::vector<double> kept = keptNeeds(needs, keys, first, end);
            widest = std::max(widest, std::accumulate(kept.begin(), kept.end(), 0.0));
        }
        return widest;
    }
};

// Gives the columns of `table` the widths they need, in parts of at most `room` where they need
// more. Returns the width that the widest part needs.
double split(QTextDocument &document, QTextTable *table, const std::vector<double> &needs,
             double room) {
    const Parts parts(needs, room);
    if (parts.whole())
        return keepColumns(table, 0, 0, table->columns(), needs);
    const int keys = parts.keys;
    const std::vector<std::pair<int, int>> &ranges = parts.ranges;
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

// Whether copyRootFlow copies `document` whole: its root holds paragraphs and tables only, and
// no table a merged cell or a frame in a cell.
bool copiesWhole(const QTextDocument &document) {
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        QTextFrame *frame = it.currentFrame();
        if (!frame)
            continue;
        const auto *table = qobject_cast<const QTextTable *>(frame);
        if (!table)
            return false;
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.rowSpan() > 1 || cell.columnSpan() > 1 ||
                    ReportRowRules::cellBlocks(cell).empty())
                    return false;
            }
    }
    return true;
}

// A clone of `document` with `merged` merged into every character format, for a document that
// copyRootFlow does not copy whole. The clone's undo goes at once, and the merge keeps none.
std::unique_ptr<QTextDocument> mergedClone(const QTextDocument &document,
                                           const QTextCharFormat &merged) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setUndoRedoEnabled(false);
    if (!merged.isEmpty()) {
        QTextCursor all(copy.get());
        all.select(QTextCursor::Document);
        all.mergeCharFormat(merged);
        all.mergeBlockCharFormat(merged);
    }
    return copy;
}

// The document with its tables cut to their first `rows` rows where they are longer and hold no
// merged cells, which the cut copy does not keep whole; `cut` says whether it cut any.
std::unique_ptr<QTextDocument> shortCopy(const QTextDocument &document,
                                         const std::vector<QTextTable *> &tables, int rows,
                                         const QTextCharFormat &merged, bool &cut) {
    cut = false;
    for (QTextTable *table : tables) {
        if (table->rows() <= rows + 1)
            continue;
        if (anyMergedCell(*table)) {
            cut = false;
            return mergedClone(document, merged);
        }
        cut = true;
    }
    return cut ? ReportRowRules::copyWithShortTables(document, rows, merged)
               : mergedClone(document, merged);
}

// On the pages' device before it is laid out: the toolkit lays a document out as soon as it has
// a layout and a page size, which a layout on another device only wastes.
void prepare(QTextDocument &document, QPaintDevice *device) {
    document.setPageSize(QSizeF(0, 0));
    document.documentLayout()->setPaintDevice(device);
    document.setDocumentMargin(0);
}

// What a table needs at the page width `width`, as its laid-out copy `probed` in `probe` shows:
// nothing, other shares of the page (`widths`), or parts of whole columns of those widths.
struct Fit {
    enum Kind { Keep, Shares, Parts } kind = Keep;
    std::vector<double> widths;
    bool overflows = false; // wider than the page as it is
};

using Fits = std::unordered_map<const QTextTable *, Fit>; // by the document's tables

// Shares of the page by which the columns that need more than their share take it from those
// that need less, each its words' width and what its cell takes beside them; none when the
// words alone need more than the page.
std::vector<double> sharesWithin(const QTextTable &table, const PageFonts &fonts,
                                 const QTextDocument &probe, QTextTable *probed,
                                 const std::vector<double> &content,
                                 const std::vector<double> &words, QPaintDevice *device,
                                 double cap) {
    const double total = probe.documentLayout()->frameBoundingRect(probed).width();
    const double beside =
        (total - std::accumulate(content.begin(), content.end(), 0.0)) / double(content.size()) +
        pixels(kRounding, device);
    std::vector<double> given, least, lines = lineWidths(table, fonts, device, cap);
    for (const QTextLength &w : table.format().columnWidthConstraints())
        given.push_back(w.rawValue());
    for (size_t c = 0; c < words.size(); ++c) {
        least.push_back(words[c] + beside);
        lines[c] += beside;
    }
    return shareOut(given, least, lines, total);
}

// Wider than the page: every column as wide as its texts on one line, a fixed one as wide as it
// is given, none narrower than its widest word.
std::vector<double> partWidths(const QTextTable &table, const PageFonts &fonts,
                               const std::vector<double> &words, QPaintDevice *device, double cap) {
    std::vector<double> needs = lineWidths(table, fonts, device, cap);
    const double aside = around(table, device);
    const QList<QTextLength> given = table.format().columnWidthConstraints();
    for (size_t c = 0; c < needs.size(); ++c) {
        const QTextLength length = given.value(qsizetype(c));
        needs[c] = std::max(needs[c], words[c]) + aside;
        if (length.type() == QTextLength::FixedLength)
            needs[c] = std::max(needs[c], pixels(length.rawValue(), device));
    }
    return needs;
}

Fit fitOf(const QTextDocument &document, const QTextTable &table, const PageFonts &fonts,
          const QTextDocument &probe, QTextTable *probed, double width, QPaintDevice *device) {
    const bool shares = sharedColumns(table);
    const bool query = table.format().hasProperty(ReportFormat::RecordedCells);
    const bool overflows = tableWidth(probe, probed) > width * (1 + kSlack);
    if (!shares && !query)
        return {Fit::Keep, {}, overflows}; // a form of fixed columns keeps them
    const double cap = width / kLeastTableScale * kKeyShare;
    const std::optional<std::vector<double>> content =
        !query && anyMergedCell(table) ? std::nullopt : contentWidths(probe, *probed);
    std::vector<double> words(size_t(table.columns()), 0);
    bool narrow = false;
    if (content) {
        words = wordWidths(document, table, fonts, device, cap);
        for (size_t c = 0; c < words.size(); ++c)
            narrow = narrow || words[c] + kWordEdge > (*content)[c];
    }
    if (!overflows && !narrow)
        return {};
    if (shares && !overflows) {
        std::vector<double> within =
            sharesWithin(table, fonts, probe, probed, *content, words, device, cap);
        if (!within.empty())
            return {Fit::Shares, std::move(within)};
    }
    return {Fit::Parts, partWidths(table, fonts, words, device, cap), overflows};
}

// The parts of `table` at `cursor`, as split() splits it; the first of them.
QTextTable *writeParts(QTextCursor &cursor, const QTextTable &table, const Parts &parts,
                       const std::vector<double> &needs, const QTextCharFormat &merged) {
    // Between the parts, a paragraph of the one after the table, each part on a page of its own.
    const QTextBlock after = table.document()->findBlock(table.lastPosition() + 1);
    QTextTable *first = nullptr;
    for (size_t i = 0; i < parts.ranges.size(); ++i) {
        const auto [from, end] = parts.ranges[i];
        std::vector<int> columns; // the key columns, then the part's own
        for (int c = 0; c < parts.keys; ++c)
            columns.push_back(c);
        for (int c = from; c < end; ++c)
            columns.push_back(c);
        if (i > 0) {
            cursor.setBlockFormat(after.blockFormat());
            cursor.setBlockCharFormat(ReportRowRules::mergedFormat(after.charFormat(), merged));
        }
        QTextTable *part = ReportRowRules::copyTable(cursor, table, table.rows(), columns, merged);
        giveShares(part, keptNeeds(needs, parts.keys, from, end));
        if (i > 0) {
            QTextTableFormat format = part->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            part->setFormat(format);
        }
        cursor.setPosition(part->lastPosition() + 1);
        first = first ? first : part;
    }
    return first;
}

// `document` written again, `merged` merged into its character formats, with the tables of
// `fits` given their shares or split into their parts. The toolkit removes a table's columns in
// time that grows with the square of its cells, and a clone merged afterwards holds the
// document twice on the way (and its undo): the copy is written afresh where copyRootFlow
// copies the document whole.
std::unique_ptr<QTextDocument> fittedCopy(const QTextDocument &document, const Fits &fits,
                                          double room, const QTextCharFormat &merged) {
    if (!copiesWhole(document)) {
        std::unique_ptr<QTextDocument> copy = mergedClone(document, merged);
        if (!fits.empty())
            copy->setPageSize(QSizeF(0, 0)); // laid out once, when the pages want it
        const std::vector<QTextTable *> tables = topTables(document), copied = topTables(*copy);
        // The later tables first: a split puts its parts after its table.
        for (size_t i = tables.size(); i-- > 0;) {
            const auto found = fits.find(tables[i]);
            if (found == fits.end())
                continue;
            const Fit &fit = found->second;
            if (fit.kind == Fit::Shares)
                keepColumns(copied[i], 0, 0, copied[i]->columns(), fit.widths);
            else
                split(*copy, copied[i], fit.widths, room);
        }
        return copy;
    }
    auto copy = std::make_unique<QTextDocument>();
    copy->setDocumentMargin(document.documentMargin());
    copy->rootFrame()->setFrameFormat(document.rootFrame()->frameFormat());
    copy->setPageSize(fits.empty() ? document.pageSize() : QSizeF(0, 0));
    for (const QString &name : documentImageNames(document)) {
        const QImage picture = documentImage(document, name);
        if (!picture.isNull())
            copy->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }
    const auto write = [&](QTextCursor &cursor, const QTextTable &table) {
        const auto found = fits.find(&table);
        if (found != fits.end() && found->second.kind == Fit::Parts)
            return writeParts(cursor, table, Parts(found->second.widths, room),
                              found->second.widths, merged);
        QTextTable *whole = ReportRowRules::copyTable(cursor, table, table.rows(), {}, merged);
        if (found != fits.end())
            giveShares(whole, found->second.widths);
        cursor.setPosition(whole->lastPosition() + 1);
        return whole;
    };
    ReportRowRules::copyRootFlow(*copy, document, 0, INT_MAX, write, merged);
    return copy;
}

} // namespace

std::unique_ptr<QTextDocument> pageCopy(const QTextDocument &document,
                                        const QTextCharFormat &merged) {
    return fittedCopy(document, {}, 0, merged);
}

namespace {

// A copy of `document` with its tables cut to `rows` rows, laid out at `width`: it shows how the
// tables are laid out without laying a long table out whole. `tables` are the copy's tables, one
// for each of the document's, or none where the copy does not hold them alike; `cut` says
// whether it cut any.
struct Probe {
    std::unique_ptr<QTextDocument> document;
    std::vector<QTextTable *> tables;
    bool cut = false;
};

Probe probeOf(const QTextDocument &document, const std::vector<QTextTable *> &tables, int rows,
              double width, QPaintDevice *device, const QTextCharFormat &merged) {
    Probe probe;
    probe.document = shortCopy(document, tables, rows, merged, probe.cut);
    prepare(*probe.document, device);
    layAt(*probe.document, width);
    probe.tables = topTables(*probe.document);
    if (probe.tables.size() != tables.size())
        probe.tables.clear();
    return probe;
}

} // namespace

namespace {

// Whether cells `a` and `b` take the same room beside their text: paddings and sides.
bool sameSides(const QTextTableCell &a, const QTextTableCell &b) {
    for (int side : {QTextFormat::TableCellLeftPadding, QTextFormat::TableCellRightPadding,
                     QTextFormat::TableCellLeftBorder, QTextFormat::TableCellRightBorder})
        if (a.format().property(side) != b.format().property(side))
            return false;
    return true;
}

// Whether the rows of `table` after its first `shown`, as far as kProbeRows, leave its columns as
// `probe` lays out its copy `probed` of the first rows. The toolkit widens a column of a share or
// a fixed width only as far as the least width of its cells: the width of their widest run of
// text that a line may not break, their paragraphs' margins and their sides. Where a later
// row's run is narrower than its column, with room for what the measure may miss, the column
// stays as it is; a picture, a tab or a soft hyphen is not measured.
bool laterRowsKeepColumns(const QTextDocument &document, const QTextTable &table,
                          const PageFonts &fonts, const QTextDocument &probe,
                          const QTextTable &probed, int shown, QPaintDevice *device) {
    const QTextOption::WrapMode wrap = probe.defaultTextOption().wrapMode();
    const QList<QTextLength> given = table.format().columnWidthConstraints();
    if (wrap == QTextOption::NoWrap || wrap == QTextOption::ManualWrap ||
        given.size() != table.columns() ||
        std::any_of(given.begin(), given.end(),
                    [](const QTextLength &w) { return w.type() == QTextLength::VariableLength; }))
        return false;
    const std::optional<std::vector<double>> content = contentWidths(probe, probed);
    if (!content)
        return false;
    WordMeasure measure(document, fonts, device);
    const double doubt = pixels(kRounding, device);
    const int end = std::min(table.rows(), kProbeRows + 1);
    for (int r = shown + 1; r < end; ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (!plainCell(cell, r, c) || !sameSides(cell, table.cellAt(0, c)))
                return false;
            for (const QTextBlock &block : ReportRowRules::cellBlocks(cell)) {
                const QString text = block.text();
                if (text.contains(QChar::ObjectReplacementCharacter) || text.contains(u'\t') ||
                    text.contains(QChar::SoftHyphen))
                    return false;
                const QTextBlockFormat f = block.blockFormat();
                const double aside =
                    pixels(f.leftMargin() + f.rightMargin() + std::max(0.0, f.textIndent()) +
                               f.indent() * document.indentWidth(),
                           device);
                if (measure.widestUnbroken(block) + aside + doubt > (*content)[size_t(c)])
                    return false;
            }
        }
    return true;
}

// What the pages do to each table of `document`, and the width to lay the pages out at for every
// table to fit: `width` when they fit as they are, more when the pages are to be drawn smaller.
struct Plan {
    Fits fits;                                              // of the tables the pages change
    std::unordered_map<const QTextTable *, bool> overflows; // of those they keep as they are
    double width = 0;
};

// The plan as a probe of the tables' first `rows` rows shows it; none where fewer rows than
// kProbeRows may not show what the probe of kProbeRows would.
std::optional<Plan> planWith(const QTextDocument &document, const std::vector<QTextTable *> &tables,
                             int rows, double width, QPaintDevice *device,
                             const QTextCharFormat &merged) {
    Plan plan;
    plan.width = width;
    if (tables.empty())
        return plan;
    // What the probe decides is done to it, as it is to the pages' copy.
    Probe probed = probeOf(document, tables, rows, width, device, merged);
    std::unique_ptr<QTextDocument> &probe = probed.document;
    const bool fewer = probed.cut && rows < kProbeRows;
    if (probed.tables.empty()) {
        if (fewer)
            return std::nullopt;
        plan.width = std::max(width, widestTable(*probe));
        return plan;
    }
    const PageFonts fonts(document, merged);
    const double room = width / kLeastTableScale;
    double needed = 0;
    // The later tables first: a split puts its parts after its table.
    for (size_t i = tables.size(); i-- > 0;) {
        Fit fit = fitOf(document, *tables[i], fonts, *probe, probed.tables[i], width, device);
        // A table that the pages change is judged on its first kProbeRows rows.
        if (fewer && tables[i]->rows() > rows + 1 &&
            (fit.kind != Fit::Keep || !laterRowsKeepColumns(document, *tables[i], fonts, *probe,
                                                            *probed.tables[i], rows, device)))
            return std::nullopt;
        if (fit.kind == Fit::Keep) {
            plan.overflows.emplace(tables[i], fit.overflows);
            continue;
        }
        // No page size, so that the toolkit does not lay the probe out again at each change;
        // it keeps its layout of the tables before, each judged by its own.
        probe->setPageSize(QSizeF(0, 0));
        if (fit.kind == Fit::Shares) {
            keepColumns(probed.tables[i], 0, 0, probed.tables[i]->columns(), fit.widths);
        } else {
            needed = std::max(needed, Parts(fit.widths, room).width(fit.widths));
            split(*probe, probed.tables[i], fit.widths, room);
        }
        plan.fits.emplace(tables[i], std::move(fit));
    }
    // Columns given as shares grow with the room: lay out wider until the tables fit in it.
    double at = std::max(width, needed);
    for (int i = 0; i < 4; ++i) {
        if (!plan.fits.empty() || i > 0)
            layAt(*probe, at);
        const double widest = widestTable(*probe);
        if (widest <= at * (1 + kSlack))
            break;
        at = widest;
    }
    plan.width = at;
    return plan;
}

Plan planOf(const QTextDocument &document, const std::vector<QTextTable *> &tables, double width,
            QPaintDevice *device, const QTextCharFormat &merged) {
    if (std::optional<Plan> plan = planWith(document, tables, kFirstRows, width, device, merged))
        return std::move(*plan);
    return *planWith(document, tables, kProbeRows, width, device, merged);
}

// The shares (per cent) of `widths`.
std::vector<double> percentages(const std::vector<double> &widths) {
    const double sum = std::accumulate(widths.begin(), widths.end(), 0.0);
    std::vector<double> shares;
    for (double w : widths)
        shares.push_back(sum > 0 ? w * 100 / sum : 0);
    return shares;
}

// The table as the pages lay it out by its fit.
PageTable pageTableOf(const Fit &fit, double room) {
    PageTable page;
    page.drawnSmaller = fit.kind == Fit::Parts;
    std::vector<int> all(fit.widths.size());
    std::iota(all.begin(), all.end(), 0);
    if (fit.kind == Fit::Shares) {
        page.parts.push_back({all, percentages(fit.widths)});
        return page;
    }
    const Parts parts(fit.widths, room);
    if (parts.whole()) {
        page.parts.push_back({all, percentages(fit.widths)});
        return page;
    }
    for (const auto &[first, end] : parts.ranges) {
        PageTablePart part;
        part.columns.assign(all.begin(), all.begin() + parts.keys);
        part.columns.insert(part.columns.end(), all.begin() + first, all.begin() + end);
        part.shares = percentages(keptNeeds(fit.widths, parts.keys, first, end));
        page.parts.push_back(std::move(part));
    }
    return page;
}

} // namespace

PageTables pageTables(const QTextDocument &document, double width, QPaintDevice *device,
                      const QTextCharFormat &merged) {
    const std::vector<QTextTable *> tables = topTables(document);
    const Plan plan = planOf(document, tables, width, device, merged);
    PageTables pages;
    pages.scale = plan.width > 0 ? std::min(1.0, width / plan.width) : 1;
    for (QTextTable *table : tables) {
        const auto fit = plan.fits.find(table);
        if (fit != plan.fits.end()) {
            pages.tables.push_back(pageTableOf(fit->second, width / kLeastTableScale));
            continue;
        }
        PageTable kept;
        const auto overflows = plan.overflows.find(table);
        kept.drawnSmaller = overflows != plan.overflows.end() && overflows->second;
        pages.tables.push_back(std::move(kept));
    }
    return pages;
}

PageCopy fitWideTables(const QTextDocument &document, double width, QPaintDevice *device,
                       const QTextCharFormat &merged) {
    const std::vector<QTextTable *> tables = topTables(document);
    Plan plan = planOf(document, tables, width, device, merged);
    if (plan.fits.empty())
        return {pageCopy(document, merged), plan.width};
    return {fittedCopy(document, plan.fits, width / kLeastTableScale, merged), plan.width};
}

} // namespace report::output
