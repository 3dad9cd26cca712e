#pragma once
// A report table on the pages of a PDF, read back from its words (pdftotext) and its lines
// (pdftocairo): on each page the grid the table draws, the heading between its first two lines
// and every row between the lines below, cell by cell; and what no page of a report may show:
// text over text, and table text or lines outside the page's text area.

#include "PdfDrawing.h"
#include "PdfText.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace arena::test {

struct PdfPage {
    QList<PdfWord> words;
    QList<PdfShape> shapes;
};

inline QList<PdfPage> pdfPages(const QString &file) {
    const QList<QList<PdfWord>> words = pdfPageWords(file);
    const QList<QList<PdfShape>> shapes = pdfPageShapes(file);
    QList<PdfPage> pages;
    for (qsizetype p = 0; p < std::max(words.size(), shapes.size()); ++p)
        pages.append({words.value(p), shapes.value(p)});
    return pages;
}

// The text area of a report page in points: A4 less the default margins of 8 mm left and
// right, 12 mm top and bottom.
inline QRectF reportBody(bool landscape) {
    const double mm = 72 / 25.4;
    const QSizeF paper = landscape ? QSizeF(297 * mm, 210 * mm) : QSizeF(210 * mm, 297 * mm);
    return QRectF(QPointF(8 * mm, 12 * mm),
                  QPointF(paper.width() - 8 * mm, paper.height() - 12 * mm));
}

// The page header's title and rule, the footer's rule, time and page number: what stands outside
// the text area on every report page.
inline bool pageDecoration(const PdfWord &word, const QRectF &body) {
    return word.box.bottom() <= body.top() + 0.5 || word.box.top() >= body.bottom() - 0.5;
}

namespace pdftables {

inline std::vector<double> merged(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::vector<double> out;
    for (double v : values)
        if (out.empty() || v - out.back() > 1.5)
            out.push_back(v);
    return out;
}

inline QString wordsText(QList<PdfWord> words) {
    std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
        return std::abs(a.box.center().y() - b.box.center().y()) > 1 ? a.box.top() < b.box.top()
                                                                     : a.box.left() < b.box.left();
    });
    QString text;
    for (const PdfWord &w : words)
        text += w.text;
    return text;
}

inline std::string where(int page, const PdfWord &w) {
    return "page " + std::to_string(page + 1) + ", \"" + w.text.toStdString() + "\" at (" +
           std::to_string(int(w.box.left())) + ", " + std::to_string(int(w.box.top())) + ")";
}

} // namespace pdftables

// Words of one page drawn over one another (by more than a sliver), as "a over b" texts.
inline QStringList wordsOverWords(const QList<PdfWord> &words, int page) {
    QStringList faults;
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const QRectF both = words[i].box.intersected(words[j].box);
            if (both.width() > 1 && both.height() > 1)
                faults << QString::fromStdString(pdftables::where(page, words[i]) + " over " +
                                                 pdftables::where(page, words[j]));
        }
    return faults;
}

// Lines, filled areas and words that stand outside the text area `body` (the page decorations
// but for their rules, which `decorationRules` says).
inline QStringList outsideBody(const PdfPage &page, int pageNo, const QRectF &body) {
    QStringList faults;
    const QRectF area = body.adjusted(-0.75, -0.75, 0.75, 0.75);
    for (const PdfShape &s : page.shapes) {
        // The header's and the footer's rules run across the print area, 6 points off it.
        const bool rule = s.horizontal() && s.box.width() > body.width() - 2 &&
                          (std::abs(s.box.center().y() - (body.top() - 6)) < 1.5 ||
                           std::abs(s.box.center().y() - (body.bottom() + 6)) < 1.5);
        if (!rule && !area.contains(s.box))
            faults << QStringLiteral("page %1: a %2 (%3, %4)-(%5, %6) outside the text area")
                          .arg(pageNo + 1)
                          .arg(s.stroked ? QStringLiteral("line") : QStringLiteral("filled area"))
                          .arg(s.box.left(), 0, 'f', 1)
                          .arg(s.box.top(), 0, 'f', 1)
                          .arg(s.box.right(), 0, 'f', 1)
                          .arg(s.box.bottom(), 0, 'f', 1);
    }
    for (const PdfWord &w : page.words)
        if (!pageDecoration(w, body) && !area.contains(w.box))
            faults << QString::fromStdString(pdftables::where(pageNo, w) +
                                             " outside the text area");
    return faults;
}

// The table on one page, as its lines frame it: the heading between the first two lines across
// it, each row between two lines below. `faults` names what the grid does not hold: a word across
// a line between rows or columns, or below the table's last line on a page it does not end on.
struct PageTable {
    std::vector<double> lines;   // y of the lines across the table, top down
    std::vector<double> columns; // x of the lines between and beside its columns
    QList<PdfWord> heading;
    QList<QStringList> rows;     // each row's cells, left to right, their words joined top down
    QList<PdfWord> above, below; // the page's words above and below the table
    QStringList faults;
};

inline PageTable readPageTable(const PdfPage &page, int pageNo, const QRectF &body) {
    using namespace pdftables;
    PageTable t;
    std::vector<double> ys, xs;
    double sidesEnd = -1;
    for (const PdfShape &s : page.shapes) {
        if (!body.adjusted(-1, -1, 1, 1).contains(s.box) || s.color == QColor(Qt::white))
            continue;
        if (s.horizontal()) {
            ys.push_back(s.box.center().y());
        } else if (s.vertical()) {
            xs.push_back(s.box.center().x());
            sidesEnd = std::max(sidesEnd, s.box.bottom());
        }
    }
    // The toolkit lets the row left behind at a page end reach down to it, and draws no line
    // below it: its sides end it.
    if (!ys.empty() && sidesEnd > *std::max_element(ys.begin(), ys.end()) + 2)
        ys.push_back(sidesEnd);
    t.lines = merged(ys);
    t.columns = merged(xs);
    if (t.lines.size() < 2 || t.columns.size() < 2) {
        for (const PdfWord &w : page.words)
            if (!pageDecoration(w, body))
                t.above.append(w);
        return t;
    }
    const auto band = [&](double y) {
        return int(std::upper_bound(t.lines.begin(), t.lines.end(), y) - t.lines.begin()) - 1;
    };
    const auto column = [&](double x) {
        return int(std::upper_bound(t.columns.begin(), t.columns.end(), x) - t.columns.begin()) - 1;
    };
    const int bands = int(t.lines.size()) - 1, columns = int(t.columns.size()) - 1;
    std::vector<std::vector<QList<PdfWord>>> cells(
        static_cast<size_t>(bands), std::vector<QList<PdfWord>>(static_cast<size_t>(columns)));
    for (const PdfWord &w : page.words) {
        if (pageDecoration(w, body))
            continue;
        const int b = band(w.box.center().y());
        if (b < 0) {
            t.above.append(w);
            continue;
        }
        if (b >= bands) {
            t.below.append(w);
            continue;
        }
        const int c = column(w.box.center().x());
        if (band(w.box.top() + 0.75) != b || band(w.box.bottom() - 0.75) != b)
            t.faults << QString::fromStdString(where(pageNo, w) + " across a line between rows");
        else if (c < 0 || c >= columns || column(w.box.left() + 0.75) != c ||
                 column(w.box.right() - 0.75) != c)
            t.faults << QString::fromStdString(where(pageNo, w) + " across a column's line");
        else if (b == 0)
            t.heading.append(w);
        else
            cells[size_t(b)][size_t(c)].append(w);
    }
    for (int b = 1; b < bands; ++b) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << wordsText(cells[size_t(b)][size_t(c)]);
        t.rows.append(row);
    }
    return t;
}

// A heading as its words and their places: the same on every page that repeats it.
inline QStringList headingWords(const PageTable &t) {
    QList<PdfWord> words = t.heading;
    std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
        return a.box.left() != b.box.left() ? a.box.left() < b.box.left()
                                            : a.box.top() < b.box.top();
    });
    QStringList out;
    for (const PdfWord &w : words)
        out << QStringLiteral("%1@%2,%3")
                   .arg(w.text)
                   .arg(qRound(w.box.left()))
                   .arg(qRound(w.box.top() - (t.lines.empty() ? 0 : t.lines.front())));
    return out;
}

// A table's rows over its pages, in order: a row starts where its first cell (the row number)
// holds text; a piece without one, the first below the heading on its page, goes on with the
// row before it, cell by cell. `faults` names a piece without a number anywhere else.
struct TableRows {
    QList<QStringList> rows;
    QList<QList<int>> pages; // the pages each row stands on
    QStringList faults;
};

inline TableRows joinRows(const QList<PageTable> &pages) {
    TableRows out;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const PageTable &t = pages.at(p);
        for (qsizetype i = 0; i < t.rows.size(); ++i) {
            const QStringList &piece = t.rows.at(i);
            if (!piece.value(0).isEmpty()) {
                out.rows.append(piece);
                out.pages.append(QList<int>{int(p)});
                continue;
            }
            if (i > 0 || out.rows.isEmpty() || out.rows.last().size() != piece.size()) {
                out.faults << QStringLiteral("page %1: a row without its number: %2")
                                  .arg(p + 1)
                                  .arg(piece.join(u'|'));
                continue;
            }
            for (qsizetype c = 0; c < piece.size(); ++c)
                out.rows.last()[c] += piece.at(c);
            out.pages.last().append(int(p));
        }
    }
    return out;
}

// The texts of column `column` of every row.
inline QStringList rowColumn(const TableRows &rows, int column) {
    QStringList texts;
    for (const QStringList &row : rows.rows)
        texts << row.value(column);
    return texts;
}

// The rows (counted from 1) that stand on more than one page.
inline QList<int> rowsOverPages(const TableRows &rows) {
    QList<int> over;
    for (qsizetype i = 0; i < rows.pages.size(); ++i)
        if (rows.pages.at(i).size() > 1)
            over << int(i + 1);
    return over;
}

// A report's table read back from every page of `file`, and every fault its pages show: text over
// text, anything outside the text area, a word across the grid's lines, a heading other than the
// first page's, a piece of a row without its number but where a row goes on at a page's top.
struct TableReadBack {
    TableRows rows;
    QStringList faults;
    int pages = 0;
};

inline TableReadBack readTablePages(const QString &file, bool landscape) {
    const QRectF body = reportBody(landscape);
    TableReadBack back;
    QList<PageTable> tables;
    QStringList heading;
    const QList<PdfPage> pages = pdfPages(file);
    back.pages = int(pages.size());
    for (qsizetype p = 0; p < pages.size(); ++p) {
        back.faults << wordsOverWords(pages.at(p).words, int(p))
                    << outsideBody(pages.at(p), int(p), body);
        PageTable table = readPageTable(pages.at(p), int(p), body);
        back.faults << table.faults;
        if (heading.isEmpty())
            heading = headingWords(table);
        else if (headingWords(table) != heading)
            back.faults << QStringLiteral("page %1: the heading is not the first page's: %2")
                               .arg(p + 1)
                               .arg(headingWords(table).join(u' '));
        tables << table;
    }
    back.rows = joinRows(tables);
    back.faults << back.rows.faults;
    return back;
}

} // namespace arena::test
