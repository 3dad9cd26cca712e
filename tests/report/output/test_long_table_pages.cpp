// Long query tables laid out by rows must give the pages the toolkit's own layout gives: the
// same words on every page, on the same lines and in the same columns, with the repeated
// heading, the text lines around the tables and the page texts. Documents the rows road does not
// cover go the toolkit's way.
#include "Oracles.h"
#include "PdfDrawing.h"
#include "PdfExporter.h"
#include "PdfTablePages.h"
#include "PdfText.h"
#include "ReportEditor.h"
#include "ReportPaginator.h"
#include "Rveframe.h"
#include "SampleDocuments.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>

using namespace report::output;
using arena::test::pdfPageWords;
using arena::test::PdfWord;

namespace {

const QString kLongUnit = QStringLiteral("市体育运动学校田径队与游泳队联合训练组第%1组");

// The unit of row `i`: that of every `longEvery`th row (none for 0) wraps to two lines, that of
// row `longAt` to more.
QString unitOf(int i, int longEvery, int longAt) {
    return i == longAt                           ? kLongUnit.arg(i).repeated(3)
           : longEvery > 0 && i % longEvery == 3 ? kLongUnit.arg(i)
                                                 : QStringLiteral("市体育运动学校%1队").arg(i % 40);
}

// A query table as the report frame writes it: title, subtitle, heading, rows, footer.
void fillTable(TRVE_Frame &frame, int rows, const QString &specs, int longEvery, int longAt = -1) {
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(QJsonObject{{"name", QStringLiteral("运动员%1").arg(i)},
                                {"unit", unitOf(i, longEvery, longAt)},
                                {"score", QString::number(10 + i % 900 / 100.0, 'f', 2)}});
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, "name;unit;score", "姓名;单位;成绩", specs, "",
                                QStringLiteral("成绩表"), QStringLiteral("副标题"),
                                QStringLiteral("页脚说明"), 0, 0, 30);
}

// A register sectioned by sport, one table a section of the given sizes, each under its title
// and section line and above its footer: teams keyed with subtotals of their scores, a totals
// row closing the last table, and two-line units here and there.
void fillSections(TRVE_Frame &frame, const std::vector<int> &sizes) {
    QJsonArray data;
    int i = 0;
    for (size_t s = 0; s < sizes.size(); ++s)
        for (int n = 0; n < sizes[s]; ++n, ++i)
            data.append(QJsonObject{{"sport", QStringLiteral("项目%1").arg(s)},
                                    {"team", QStringLiteral("代表队%1").arg(i / 9)},
                                    {"name", QStringLiteral("运动员%1").arg(i)},
                                    {"unit", unitOf(i, 7, -1)},
                                    {"score", QString::number(1 + i % 9)}});
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, "team;name;unit;score", "代表队;姓名;单位;成绩",
                                "70KO;80;150;50TR", "sport", QStringLiteral("成绩表"),
                                QStringLiteral("副标题"), QStringLiteral("页脚说明"), 0, 0, 30);
}

// A query table of 40 columns of width 30 (split into parts of whole columns on the pages), in
// sections of `sectionRows` rows.
void fillWide(TRVE_Frame &frame, int rows, int sectionRows) {
    QStringList fields{QStringLiteral("sec")}, headings{QStringLiteral("分组")},
        widths{QStringLiteral("30L")};
    for (int c = 1; c <= 40; ++c) {
        fields << QStringLiteral("f%1").arg(c);
        headings << QStringLiteral("列%1").arg(c);
        widths << QStringLiteral("30L");
    }
    QJsonArray data;
    for (int r = 0; r < rows; ++r) {
        QJsonObject row{{"sec", QStringLiteral("组%1").arg(r / sectionRows)}};
        for (int c = 1; c <= 40; ++c)
            row.insert(QStringLiteral("f%1").arg(c), QString::number(1000 + (r * 40 + c) % 9000));
        data.append(row);
    }
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, fields.join(u';'), headings.join(u';'), widths.join(u';'),
                                sectionRows < rows ? "sec" : "", QStringLiteral("宽表"), QString(),
                                QStringLiteral("页脚说明"), 0, 0, 30);
}

// A register by unit, as the frame's keyed query tables are: `specs` over the fields unit, name,
// score and count, the units in runs of `group` rows; every `emptyEvery`th name (none for 0) is
// empty, the first row's among them when `emptyFirst`.
struct Keyed {
    QString specs;
    int group = 7;
    int emptyEvery = 0;
    bool emptyFirst = false;
    int numberWidth = 30;
};

void fillKeyed(TRVE_Frame &frame, int rows, const Keyed &k) {
    QJsonArray data;
    for (int i = 0; i < rows; ++i) {
        const bool empty = (k.emptyEvery > 0 && i % k.emptyEvery == 1) || (k.emptyFirst && i == 0);
        data.append(QJsonObject{{"unit", QStringLiteral("代表队%1").arg(i / k.group)},
                                {"name", empty ? QString() : QStringLiteral("运动员%1").arg(i)},
                                {"score", QString::number(1 + i % 9)},
                                {"count", QString::number(1 + i % 4)}});
    }
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, "unit;name;score;count", "单位;姓名;成绩;人数", k.specs, "",
                                QStringLiteral("成绩表"), QStringLiteral("副标题"),
                                QStringLiteral("页脚说明"), 0, 0, k.numberWidth);
}

// A list written row by row through the table primitives, as the print library's hosts write
// their registers: a title line, a heading of captions, the rows with their numbers; the
// captions repeated on every page, or a row as the others when `headingRows` is 0; the table's
// outer border `outer` wide.
void fillList(TRVE_Frame &frame, int rows, int gridMode, int headingRows = 1, int outer = 1) {
    frame.SetPumpMessages(false);
    frame.InitNewPaper(QStringLiteral("名册"));
    frame.AddTextLineToPaper(QStringLiteral("名册"), 2, 1);
    frame.BeginTitledTable(QStringLiteral("序号;姓名;单位;成绩"), QStringLiteral("32C;80;160;60R"),
                           13, outer, gridMode);
    for (int i = 0; i < rows; ++i) {
        const QStringList cells{QString::number(i + 1), QStringLiteral("运动员%1").arg(i),
                                unitOf(i, 9, -1), QString::number(10 + i % 900 / 100.0, 'f', 2)};
        frame.AddRowToTable(&cells, 1);
    }
    frame.WriteTableToPaper(headingRows);
}

// A table of notes, the unit a key column (shown where it changes) or a plain one: the note of
// every `tallEvery`th row of more lines than a page holds (some of two or three lines each, so
// that a page end may fall inside a paragraph), the others of one to three lines.
void fillNotes(TRVE_Frame &frame, int rows, int tallEvery, bool keys, int tallLines = 70,
               int moreLines = 45) {
    const QJsonArray data = report::output::testing::noteRows(
        rows,
        [=](int i) {
            return i % tallEvery == tallEvery / 2 ? tallLines + i % moreLines : 1 + i % 3;
        },
        true);
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, "unit;name;note", "单位;姓名;说明",
                                keys ? "80KC;80;260" : "80C;80;260", "", QStringLiteral("说明表"),
                                QStringLiteral("副标题"), QStringLiteral("页脚说明"), 0, 0, 30);
}

// A register with remarks written row by row through the table primitives, its cells at their
// rows' top (vertical alignment 0) or centred (1): six columns, every tenth row with a remark of
// 40 to 120 characters that wraps in its column; the captions repeated on every page, or a row
// as the others when `headingRows` is 0.
void fillRemarks(TRVE_Frame &frame, int rows, int verticalAlign, int headingRows = 1) {
    frame.SetPumpMessages(false);
    frame.InitNewPaper(QStringLiteral("名册"));
    frame.AddTextLineToPaper(QStringLiteral("名册"), 2, 1);
    frame.BeginTitledTable(QStringLiteral("序号;姓名;性别;单位;成绩;备注"),
                           QStringLiteral("32C;80;40C;120;60R;220L"), 13, 1, 3);
    for (int i = 1; i <= rows; ++i) {
        const QStringList cells =
            report::output::testing::remarkRow(i, i % 10 == 5 ? 40 + i * 37 % 81 : 0);
        frame.AddRowToTable(&cells, verticalAlign);
    }
    frame.WriteTableToPaper(headingRows);
}

// Notes of one to three lines a row, the rows `tall` of `tallLines` lines each, in sections of
// `sectionRows` rows (one table each; none for 0), the unit keyed or not.
struct TallRows {
    std::set<int> tall;
    int tallLines = 36;
    bool keys = false;
    int sectionRows = 0;
};

void fillTallRows(TRVE_Frame &frame, int rows, const TallRows &t) {
    QJsonArray data = report::output::testing::noteRows(
        rows, [&](int i) { return t.tall.count(i) ? t.tallLines : 1 + i % 3; }, false);
    for (int i = 0; t.sectionRows > 0 && i < rows; ++i) {
        QJsonObject row = data.at(i).toObject();
        row.insert(QStringLiteral("sport"), QStringLiteral("项目%1").arg(i / t.sectionRows));
        data.replace(i, row);
    }
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, "unit;name;note", "单位;姓名;说明",
                                t.keys ? "80KC;80;260" : "80C;80;260",
                                t.sectionRows > 0 ? "sport" : "", QStringLiteral("说明表"),
                                QStringLiteral("副标题"), QStringLiteral("页脚说明"), 0, 0, 30);
}

// Keyed rows of 90 lines in threes, one three in every 30 rows from row `first`.
TallRows threesFrom(int first, int rows) {
    TallRows t{{}, 90, true};
    for (int r = first; r < rows; r += 30)
        t.tall.insert({r, r + 1, r + 2});
    return t;
}

ReportPageSettings settingsFor(int longTableRows, int orientation = 0) {
    ReportPageSettings page;
    page.title = QStringLiteral("成绩表");
    page.timeStamp = QDateTime(QDate(2024, 5, 1), QTime(9, 5));
    page.longTableRows = longTableRows;
    page.orientation = orientation;
    return page;
}

// A word where pdftotext finds it: the rank of its line on the page and its left edge.
struct PlacedWord {
    QString text;
    int line;
    double left;
};

// The words of each page of the PDF, in reading order. Words whose middles lie within a point
// of each other share a line: a row that the toolkit lets reach down to the page end has its
// words a little lower, on the same line of the page.
QList<QList<PlacedWord>> placedWords(const QTextDocument &doc, const ReportPageSettings &page,
                                     const QString &file) {
    EXPECT_TRUE(PdfExporter::writePdf(doc, page, file));
    QList<QList<PlacedWord>> pages;
    for (QList<PdfWord> words : pdfPageWords(file)) {
        std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
            return a.box.center().y() < b.box.center().y();
        });
        QList<PlacedWord> placed;
        int line = -1;
        double lineY = -100;
        for (const PdfWord &w : words) {
            if (w.box.center().y() - lineY > 1) {
                ++line;
                lineY = w.box.center().y();
            }
            placed.append({w.text, line, w.box.left()});
        }
        std::sort(placed.begin(), placed.end(), [](const PlacedWord &a, const PlacedWord &b) {
            return a.line != b.line ? a.line < b.line : a.left < b.left;
        });
        pages.append(placed);
    }
    return pages;
}

// Empty when both pages hold the same words on the same lines and in the same columns, else the
// first that differs.
std::string firstDifference(const QList<PlacedWord> &ours, const QList<PlacedWord> &theirs) {
    for (qsizetype i = 0; i < std::max(ours.size(), theirs.size()); ++i) {
        const auto show = [](const QList<PlacedWord> &words, qsizetype at) {
            if (at >= words.size())
                return std::string("nothing");
            const PlacedWord &w = words.at(at);
            return w.text.toStdString() + " (line " + std::to_string(w.line) + ", x " +
                   std::to_string(w.left) + ")";
        };
        const bool same = i < ours.size() && i < theirs.size() &&
                          ours.at(i).text == theirs.at(i).text &&
                          ours.at(i).line == theirs.at(i).line &&
                          std::abs(ours.at(i).left - theirs.at(i).left) < 0.5;
        if (!same)
            return "word " + std::to_string(i + 1) + ": " + show(ours, i) +
                   " where the toolkit has " + show(theirs, i);
    }
    return {};
}

// A line of a page as its pen or fill draws it: across (y `at`, from x `from` to `to`) or down
// (x `at`, from y `from` to `to`), its thickness and colour. The toolkit fills each cell's sides
// apart, the rows' pages stroke a line across the cells that show it: both come out as the same
// lines once the pieces of one line are joined.
struct DrawnLine {
    bool across = true;
    double at = 0, from = 0, to = 0, thickness = 0;
    QColor color;
};

std::string show(const DrawnLine &l) {
    return std::string(l.across ? "across at y " : "down at x ") + std::to_string(l.at) + " from " +
           std::to_string(l.from) + " to " + std::to_string(l.to) + ", " +
           std::to_string(l.thickness) + " thick, " + l.color.name().toStdString();
}

// The lines that stand in the text area (the table's), their pieces joined.
QList<DrawnLine> drawnLines(const QList<arena::test::PdfShape> &shapes, const QRectF &body) {
    QList<DrawnLine> pieces;
    for (const arena::test::PdfShape &s : shapes) {
        if (!body.adjusted(-1, -1, 1, 1).contains(s.box) || (!s.horizontal() && !s.vertical()))
            continue;
        const QRectF b = s.box;
        pieces.append(
            s.horizontal()
                ? DrawnLine{true, b.center().y(), b.left(), b.right(), b.height(), s.color}
                : DrawnLine{false, b.center().x(), b.top(), b.bottom(), b.width(), s.color});
    }
    std::sort(pieces.begin(), pieces.end(), [](const DrawnLine &a, const DrawnLine &b) {
        return a.across != b.across ? a.across : a.from < b.from;
    });
    QList<DrawnLine> lines;
    for (const DrawnLine &piece : pieces) {
        const auto joins = [&](const DrawnLine &l) {
            return l.across == piece.across && l.color == piece.color &&
                   std::abs(l.at - piece.at) < 0.35 &&
                   std::abs(l.thickness - piece.thickness) < 0.15 && piece.from <= l.to + 1.5;
        };
        const auto line = std::find_if(lines.begin(), lines.end(), joins);
        if (line == lines.end())
            lines.append(piece);
        else
            line->to = std::max(line->to, piece.to);
    }
    return lines;
}

// The filled areas that stand in the text area but for the lines (and the toolkit's slivers of
// them where lines meet): the cells' shading.
QList<arena::test::PdfShape> shadings(const QList<arena::test::PdfShape> &shapes,
                                      const QRectF &body) {
    QList<arena::test::PdfShape> out;
    for (const arena::test::PdfShape &s : shapes)
        if (!s.stroked && !s.horizontal() && !s.vertical() && s.color != QColor(Qt::white) &&
            s.box.width() > 2 && s.box.height() > 2 && body.adjusted(-1, -1, 1, 1).contains(s.box))
            out.append(s);
    return out;
}

// Empty when the pages of the rows' road draw the lines and the shading the toolkit draws, else
// the first that differs. Where a table goes on over the next page, the toolkit lets the row left
// behind reach down to the page end, without a line below it: the lines down may end lower there,
// and the last line across may stand alone.
std::string drawingDiffers(const QString &ours, const QString &theirs, const QRectF &body) {
    const QList<QList<arena::test::PdfShape>> a = arena::test::pdfPageShapes(ours),
                                              b = arena::test::pdfPageShapes(theirs);
    if (a.size() != b.size())
        return "pages: " + std::to_string(a.size()) + " against the toolkit's " +
               std::to_string(b.size());
    for (qsizetype p = 0; p < a.size(); ++p) {
        const bool last = p + 1 == a.size();
        const QList<DrawnLine> mine = drawnLines(a.at(p), body),
                               toolkit = drawnLines(b.at(p), body);
        const auto lowest = [](const QList<DrawnLine> &lines) {
            double y = -1;
            for (const DrawnLine &l : lines)
                if (l.across)
                    y = std::max(y, l.at);
            return y;
        };
        // A line's ends lie in the lines it meets, which the toolkit fills and a pen crosses.
        const auto matches = [&](const DrawnLine &x, const DrawnLine &y) {
            const double ends = 0.8 + 1.5 * std::max(x.thickness, y.thickness);
            return x.across == y.across && x.color == y.color && std::abs(x.at - y.at) < 0.5 &&
                   std::abs(x.thickness - y.thickness) < 0.2 && std::abs(x.from - y.from) < ends &&
                   ((!x.across && !last) || std::abs(x.to - y.to) < ends);
        };
        const auto unmatched = [&](const QList<DrawnLine> &from, const QList<DrawnLine> &in,
                                   const char *whose) -> std::string {
            for (const DrawnLine &l : from) {
                const bool found = std::any_of(in.begin(), in.end(),
                                               [&](const DrawnLine &o) { return matches(l, o); });
                if (!found && !(l.across && !last && l.at == lowest(from)))
                    return "page " + std::to_string(p + 1) + ": " + whose + " " + show(l);
            }
            return {};
        };
        for (const std::string &d : {unmatched(mine, toolkit, "the rows' road draws a line"),
                                     unmatched(toolkit, mine, "the rows' road has no line")})
            if (!d.empty())
                return d;
        const QList<arena::test::PdfShape> ours = shadings(a.at(p), body),
                                           theirs = shadings(b.at(p), body);
        for (const arena::test::PdfShape &shade : theirs) {
            const bool found = std::any_of(ours.begin(), ours.end(), [&](const auto &o) {
                return o.color == shade.color && std::abs(o.box.left() - shade.box.left()) < 1 &&
                       std::abs(o.box.top() - shade.box.top()) < 1 &&
                       std::abs(o.box.right() - shade.box.right()) < 1 &&
                       std::abs(o.box.bottom() - shade.box.bottom()) < 1;
            });
            if (!found)
                return "page " + std::to_string(p + 1) + ": the rows' road has no shading of " +
                       shade.color.name().toStdString() + " at (" +
                       std::to_string(shade.box.left()) + ", " + std::to_string(shade.box.top()) +
                       ")-(" + std::to_string(shade.box.right()) + ", " +
                       std::to_string(shade.box.bottom()) + ")";
        }
        if (ours.size() != theirs.size())
            return "page " + std::to_string(p + 1) + ": " + std::to_string(ours.size()) +
                   " shaded areas against the toolkit's " + std::to_string(theirs.size());
    }
    return {};
}

// Points of a page's text area, as the paginator lays it out.
QRectF bodyPoints(const ReportPaginator &pages) {
    const QRectF body = pages.bodyArea();
    const double scale = 72.0 / ReportPaginator::kUnitsPerInch;
    return QRectF(body.topLeft() * scale, body.size() * scale);
}

struct Case {
    std::string name;
    std::function<void(TRVE_Frame &)> fill;
    int orientation = 0;
};

// The pages of the rows road, read back from their PDF, against the toolkit's: the same words on
// the same lines and in the same columns, the same lines and shading, every row once.
void expectTheToolkitsPages(const Case &c, const QTemporaryDir &dir) {
    TRVE_Frame frame;
    c.fill(frame);
    const QTextDocument &doc = *frame.rve->document();
    const ReportPaginator byRows(doc, settingsFor(1, c.orientation));
    EXPECT_TRUE(byRows.laidOutByRows()) << c.name << ": " << qPrintable(byRows.whyNotByRows());
    const ReportPaginator toolkit(doc, settingsFor(INT_MAX, c.orientation));
    ASSERT_FALSE(toolkit.laidOutByRows());
    ASSERT_GE(toolkit.pageCount(), 3) << c.name;
    EXPECT_EQ(byRows.pageCount(), toolkit.pageCount()) << c.name;

    const auto expected = placedWords(doc, settingsFor(INT_MAX, c.orientation),
                                      dir.filePath(QStringLiteral("toolkit.pdf")));
    const auto actual =
        placedWords(doc, settingsFor(1, c.orientation), dir.filePath(QStringLiteral("rows.pdf")));
    ASSERT_EQ(actual.size(), expected.size()) << c.name;
    for (qsizetype p = 0; p < expected.size(); ++p)
        EXPECT_EQ(firstDifference(actual.at(p), expected.at(p)), "")
            << c.name << ", page " << p + 1;
    EXPECT_EQ(drawingDiffers(dir.filePath(QStringLiteral("rows.pdf")),
                             dir.filePath(QStringLiteral("toolkit.pdf")), bodyPoints(byRows)),
              "")
        << c.name;
    // Every row once: no row is drawn on two pages.
    QSet<QString> names;
    for (const QList<PlacedWord> &page : actual)
        for (const PlacedWord &w : page) {
            if (!w.text.startsWith(QStringLiteral("运动员")))
                continue;
            EXPECT_FALSE(names.contains(w.text)) << c.name << ": " << w.text.toStdString();
            names.insert(w.text);
        }
}
} // namespace

TEST(LongTablePages, RowRoadGivesTheToolkitsPages) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("pdftocairo");
    std::vector<Case> cases{
        {"three pages of one-line rows", [](TRVE_Frame &f) { fillTable(f, 80, "90;160;60", 0); }},
        {"two-line cells here and there, a centred column",
         [](TRVE_Frame &f) { fillTable(f, 150, "60;90;40C", 7); }},
        {"a right-aligned column", [](TRVE_Frame &f) { fillTable(f, 120, "90R;200;60", 0); }},
        // Sections of one table each, long ones over several pages and short ones of a row or
        // two, with subtotal rows and the totals row (the toolkit laid them out, in time that
        // grows faster than the rows).
        {"a register in sections",
         [](TRVE_Frame &f) {
             fillSections(f, {45, 1, 2, 70, 3, 33, 120, 6});
         }},
        // A table too wide for the page, split into parts of whole columns, each on pages of
        // its own; alone and in sections.
        {"a wide table in parts", [](TRVE_Frame &f) { fillWide(f, 70, 70); }},
        {"a wide table in sections and parts", [](TRVE_Frame &f) { fillWide(f, 54, 18); }},
    };
    // Key columns that show their value where it changes, with and without subtotal rows and
    // the totals row; empty cells here and there, the first row's too; no width for the number
    // column, which the toolkit then gives what the others leave (all of them went the
    // toolkit's way, in time that grows with the square of the rows).
    const std::vector<std::pair<std::string, Keyed>> keyed{
        {"a key column", {QStringLiteral("80KL;80;60C;40C")}},
        {"a register by unit with subtotals", {QStringLiteral("80KOL;80L;60TR;60TR"), 20}},
        {"a register of short groups", {QStringLiteral("80KOL;80L;60TR;60TR"), 3}},
        {"an empty name in every second row", {QStringLiteral("80;80;60C;40C"), 7, 2}},
        {"empty names, the first row's too", {QStringLiteral("80KOL;80;60TR;40C"), 5, 3, true}},
        {"no width for the number column", {QStringLiteral("80;80;60C;40C"), 7, 0, false, 0}},
    };
    for (const auto &[name, k] : keyed)
        cases.push_back({name, [k = k](TRVE_Frame &f) { fillKeyed(f, 100, k); }});
    // The table primitives' lists: every cell with its own sides, all four, top and bottom, or
    // none (the rows road took no cell with sides of its own).
    for (int grid : {3, 2, 0})
        cases.push_back({"a list of grid mode " + std::to_string(grid),
                         [grid](TRVE_Frame &f) { fillList(f, 100, grid); }});
    // An outer border wider than the lines between the rows: the table's last line is the outer
    // one.
    cases.push_back(
        {"a list of a wide outer border", [](TRVE_Frame &f) { fillList(f, 100, 3, 1, 2); }});
    // The list without a heading that repeats: nothing above its rows on the next pages.
    for (int grid : {3, 0})
        cases.push_back({"a list without a heading, grid mode " + std::to_string(grid),
                         [grid](TRVE_Frame &f) { fillList(f, 100, grid, 0); }});
    // A row of several lines at each place around the first page end in turn: where its first
    // lines fitted and the others did not, it moves on whole (the rows road refused such a row,
    // and the long table went the toolkit's way, in time that grows faster than its rows).
    for (int at = 26; at <= 31; ++at)
        cases.push_back({"a long row at " + std::to_string(at),
                         [at](TRVE_Frame &f) { fillTable(f, 100, "60;90;40C", 0, at); }});
    // Rows taller than a page between rows of a few lines: each is split between the lines of its
    // cells where a page ends, its rest below the heading of the next pages, its cells at their
    // tops (the toolkit's road laid out such a table, in time that grows faster than its rows).
    for (bool keys : {true, false})
        cases.push_back(
            {std::string("rows taller than a page, one in 25") + (keys ? ", the unit keyed" : ""),
             [keys](TRVE_Frame &f) { fillNotes(f, 120, 25, keys); }});
    // Rows of 0.8 of a page and more: centred and whole below 0.9 of the page under the heading, at
    // their tops and whole where a page holds them, split where none does.
    cases.push_back({"rows of about a page's height, one in 10",
                     [](TRVE_Frame &f) { fillNotes(f, 100, 10, true, 29, 8); }});
    QTemporaryDir dir;
    for (const Case &c : cases)
        expectTheToolkitsPages(c, dir);
}

// Shapes the rows road sent to the toolkit's road (whose time grows with the square of the rows):
// rows at their top, and rows about as tall as a page, or taller, among the first rows of a table
// or of a section. Their pages are the toolkit's.
TEST(LongTablePages, RowRoadTakesTopAlignedAndTallFirstRows) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("pdftocairo");
    std::vector<Case> cases{
        // The rules were measured on centred cells only ("no middle cell shows the page end").
        {"a register with remarks, its cells at their top",
         [](TRVE_Frame &f) { fillRemarks(f, 130, 0); }},
        // Without a heading that repeats, its cells centred: the row left at a page end is
        // stretched down to it, its lines centred lower than their place, and the toolkit's
        // road took that for the distance to the next row (a row that a page held moved on).
        {"a register with remarks without a heading, its cells centred",
         [](TRVE_Frame &f) { fillRemarks(f, 130, 1, 0); }},
    };
    // A row of 36 to 38 lines (at its top, kept whole) or of 40 (split, the first row too) among
    // the first five: the page rules were measured on the first rows.
    const std::vector<std::pair<std::string, TallRows>> tall{
        {"a row about a page tall second", {{1}, 36}},
        // In the probe the blank line below the table crosses a page end, where the toolkit
        // leaves it ("the page break rule misses the probe").
        {"a row of 30 lines second", {{1}, 30}},
        {"a row about a page tall third, keyed", {{2}, 38, true}},
        {"a row about a page tall fifth", {{4}, 37}},
        {"a first row taller than a page", {{0}, 40}},
        {"a first row taller than a page, keyed", {{0}, 44, true}},
        {"a row taller than a page second, keyed", {{1}, 42, true}},
        {"sections whose first rows are about a page tall", {{0, 41, 42, 82}, 37, false, 40}},
    };
    for (const auto &[name, t] : tall)
        cases.push_back({name, [t = t](TRVE_Frame &f) { fillTallRows(f, 120, t); }});
    // Keyed rows of 90 lines in threes, the first three among the first rows: the probe of the
    // text after the table ends in pieces of them, which its place below the table follows (an
    // empty last page, or the footer over a row's lines, where it followed another row's end).
    for (int first : {1, 2, 3})
        cases.push_back({"keyed rows of 90 lines in threes from row " + std::to_string(first + 1),
                         [first](TRVE_Frame &f) { fillTallRows(f, 120, threesFrom(first, 120)); }});
    // Pieces of rows of 70 lines moved on to the next pages, which the toolkit puts within an
    // eighth of a unit of where its page's first row stands ("the rules miss the probe").
    cases.push_back({"rows of 70 lines, one in ten",
                     [](TRVE_Frame &f) { fillNotes(f, 120, 10, false, 70, 1); }});
    QTemporaryDir dir;
    for (const Case &c : cases)
        expectTheToolkitsPages(c, dir);
}

namespace {

// The lines a keyed table of `fillKeyed` must show, one list of words a line: the row number,
// the unit where it changes (every row's without a key column), the
// name unless empty, the score and the count; a subtotal line after each unit but the last where
// the key subtotals, and the totals line at the end where a column is summed.
QList<QStringList> keyedLines(int rows, const Keyed &k) {
    const QStringList specs = k.specs.split(QLatin1Char(';'));
    const bool key = specs.at(0).contains(QLatin1Char('K'));
    const bool scoreSum = specs.at(2).contains(QLatin1Char('T')),
               countSum = specs.at(3).contains(QLatin1Char('T'));
    const bool totals = scoreSum || countSum;
    const bool subtotals = totals && specs.at(0).contains(QLatin1Char('O'));
    QList<QStringList> lines;
    int number = 0, groupScore = 0, groupCount = 0, allScore = 0, allCount = 0;
    const auto numbered = [&](QStringList words) {
        words.prepend(QString::number(++number));
        lines.append(words);
    };
    const auto sums = [&](int score, int count) {
        QStringList words;
        if (scoreSum)
            words << QString::number(score);
        if (countSum)
            words << QString::number(count);
        return words;
    };
    for (int i = 0; i < rows; ++i) {
        const QString unit = QStringLiteral("代表队%1").arg(i / k.group);
        const bool starts = i % k.group == 0;
        if (subtotals && starts && i > 0) {
            numbered(QStringList{QStringLiteral("代表队%1[小计]").arg(i / k.group - 1)} +
                     sums(groupScore, groupCount));
            groupScore = groupCount = 0;
        }
        const bool empty = (k.emptyEvery > 0 && i % k.emptyEvery == 1) || (k.emptyFirst && i == 0);
        QStringList words;
        if (!key || starts)
            words << unit;
        if (!empty)
            words << QStringLiteral("运动员%1").arg(i);
        const int score = 1 + i % 9, count = 1 + i % 4;
        words << QString::number(score) << QString::number(count);
        numbered(words);
        groupScore += score;
        groupCount += count;
        allScore += score;
        allCount += count;
    }
    if (totals)
        lines.append(QStringList{QStringLiteral("总计")} + sums(allScore, allCount));
    return lines;
}

} // namespace

// Keyed and sparse tables, and a number column without a width, of a size whose pages the toolkit
// took seconds to lay out (its time grows with the square of the rows), read back from their PDF:
// every row on one line of one page below the repeated heading, once and in order, the unit shown
// where it changes, a subtotal line after each unit, the totals line at the end, empty cells empty.
TEST(LongTablePages, KeyedTablesKeepEveryRowAndValueInOrder) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    constexpr int kRows = 1000;
    const std::vector<std::pair<std::string, Keyed>> cases{
        {"a key column", {QStringLiteral("80KL;80;60C;40C"), 20}},
        {"a register by unit with subtotals and totals",
         {QStringLiteral("80KOL;80L;60TR;60TR"), 20}},
        {"a register with an empty name in every second row",
         {QStringLiteral("80KOL;80;60TR;40C"), 20, 2, true}},
        {"an empty name in every second row", {QStringLiteral("80;80;60C;40C"), 7, 2}},
        {"a number column without a width", {QStringLiteral("80KL;80;60TR;40C"), 20, 0, false, 0}},
    };
    QTemporaryDir dir;
    for (const auto &[name, k] : cases) {
        TRVE_Frame frame;
        fillKeyed(frame, kRows, k);
        const QTextDocument &doc = *frame.rve->document();
        const ReportPaginator byRows(doc, settingsFor(1));
        EXPECT_TRUE(byRows.laidOutByRows()) << name << ": " << qPrintable(byRows.whyNotByRows());
        const auto pages =
            placedWords(doc, settingsFor(1), dir.filePath(QStringLiteral("keyed.pdf")));
        ASSERT_EQ(pages.size(), byRows.pageCount()) << name;
        const QStringList heading{"序号", "单位", "姓名", "成绩", "人数"};
        QList<QStringList> lines;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            QList<QStringList> pageLines;
            for (const PlacedWord &w : pages.at(p)) {
                if (w.line >= pageLines.size())
                    pageLines.resize(w.line + 1);
                pageLines[w.line].append(w.text);
            }
            // The rows stand between the page's heading and its page line, on the last page
            // above the table's footer.
            const auto head = std::find(pageLines.begin(), pageLines.end(), heading);
            ASSERT_NE(head, pageLines.end()) << name << ", page " << p + 1;
            const auto below = [](const QStringList &line) {
                return line.front() == QStringLiteral("页脚说明") ||
                       line.front().startsWith(QStringLiteral("生成时间"));
            };
            lines.append(
                QList<QStringList>(head + 1, std::find_if(head + 1, pageLines.end(), below)));
        }
        const QList<QStringList> expected = keyedLines(kRows, k);
        for (qsizetype i = 0; i < std::min(lines.size(), expected.size()); ++i)
            ASSERT_EQ(lines.at(i), expected.at(i)) << name << ", line " << i + 1;
        EXPECT_EQ(lines.size(), expected.size()) << name;
    }
}

TEST(LongTablePages, OtherDocumentsTakeTheToolkitRoad) {
    // Merged heading cells and free column widths: the sample's table is not one the rows road
    // covers, nor is a table shorter than the threshold.
    auto sample = report::output::testing::tableDocument(QStringLiteral("名单"), 300);
    const ReportPaginator merged(*sample, settingsFor(1));
    EXPECT_FALSE(merged.laidOutByRows());
    EXPECT_GT(merged.pageCount(), 1);

    TRVE_Frame frame;
    fillTable(frame, 30, QStringLiteral("90;160;60"), 0);
    EXPECT_FALSE(ReportPaginator(*frame.rve->document(), settingsFor(200)).laidOutByRows());

    // A second table straight after a long one, on the same page: where it starts depends on
    // where the long one ends.
    TRVE_Frame twice;
    fillTable(twice, 120, QStringLiteral("90;160;60"), 0);
    std::unique_ptr<QTextDocument> doc(twice.rve->document()->clone());
    QTextCursor end(doc.get());
    end.movePosition(QTextCursor::End);
    end.insertFragment(QTextDocumentFragment(twice.rve->document()));
    const ReportPaginator following(*doc, settingsFor(1));
    EXPECT_FALSE(following.laidOutByRows());
    EXPECT_GT(following.pageCount(),
              ReportPaginator(*twice.rve->document(), settingsFor(1)).pageCount());

    // Two columns without a width share the room the others leave by their longest lines: a
    // row far past the probe with a longer line than the probe's rows would give the columns
    // other widths, and the table goes the toolkit's way.
    for (bool longer : {false, true}) {
        std::unique_ptr<QTextDocument> free(frame.rve->document()->clone());
        QTextTable *table = nullptr;
        for (QTextFrame *child : free->rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable *>(child);
        ASSERT_NE(table, nullptr);
        QTextTableFormat format = table->format();
        QList<QTextLength> widths = format.columnWidthConstraints();
        widths[1] = widths[2] = QTextLength();
        format.setColumnWidthConstraints(widths);
        table->setFormat(format);
        // The probe's first row holds the longest name and unit, or a row far below it does.
        table->cellAt(1, 1).lastCursorPosition().insertText(QStringLiteral("号"));
        table->cellAt(1, 2).lastCursorPosition().insertText(QStringLiteral("田径队"));
        if (longer)
            table->cellAt(25, 2).lastCursorPosition().insertText(QStringLiteral("田径队田径队"));
        const ReportPaginator byRows(*free, settingsFor(1));
        EXPECT_EQ(byRows.laidOutByRows(), !longer) << qPrintable(byRows.whyNotByRows());
        if (longer)
            continue;
        QTemporaryDir dir;
        const auto expected =
            placedWords(*free, settingsFor(INT_MAX), dir.filePath(QStringLiteral("toolkit.pdf")));
        const auto actual =
            placedWords(*free, settingsFor(1), dir.filePath(QStringLiteral("rows.pdf")));
        ASSERT_EQ(actual.size(), expected.size());
        for (qsizetype p = 0; p < expected.size(); ++p)
            EXPECT_EQ(firstDifference(actual.at(p), expected.at(p)), "") << "page " << p + 1;
    }
}

namespace {

// A table of 250 rows of three columns in shares of the page, under a title line and above a
// footer line, with a table border `border` wide around its grid; `change` makes a case of it.
std::unique_ptr<QTextDocument> gridTable(double border,
                                         const std::function<void(QTextTable &)> &change) {
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    cursor.insertText(QStringLiteral("名册"));
    cursor.insertBlock();
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(border);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    format.setHeaderRowCount(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 30),
                                      QTextLength(QTextLength::PercentageLength, 30),
                                      QTextLength(QTextLength::PercentageLength, 40)});
    QTextTable *table = cursor.insertTable(251, 3, format);
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < 3; ++c) {
            QTextTableCell cell = table->cellAt(r, c);
            QTextTableCellFormat f = cell.format().toTableCellFormat();
            f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            cell.setFormat(f);
            cell.firstCursorPosition().insertText(r == 0 ? QStringLiteral("列%1").arg(c)
                                                         : QStringLiteral("格%1-%2").arg(r).arg(c));
        }
    change(*table);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("页脚"));
    return doc;
}

// The cells of row `row`, each changed by `change`.
void changeRow(QTextTable &table, int row,
               const std::function<void(QTextTableCellFormat &)> &change) {
    for (int c = 0; c < table.columns(); ++c) {
        QTextTableCell cell = table.cellAt(row, c);
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        change(format);
        cell.setFormat(format);
    }
}

} // namespace

// The lines and shading of the pages read back from their drawing, of the rows' road (or of the
// toolkit where that road leaves a table to it) against the toolkit's: an outer border wider
// than the grid is the table's last line, not a line between rows; a row of lines of its own and
// a shaded cell, far below the probe's rows, show as the toolkit shows them.
TEST(LongTablePages, TheLinesAndShadingAreTheToolkits) {
    ARENA_REQUIRE_ORACLE("pdftocairo");
    const auto none = [](QTextTable &) {};
    const struct {
        const char *name;
        double border;
        std::function<void(QTextTable &)> change;
        bool byRows;
    } cases[] = {
        {"a grid", 1, none, true},
        {"an outer border wider than the grid", 2, none, true},
        {"a row of red lines of its own", 1,
         [](QTextTable &t) {
             changeRow(t, 200, [](QTextTableCellFormat &f) {
                 f.setTopBorder(1);
                 f.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                 f.setTopBorderBrush(Qt::red);
             });
         },
         false},
        {"a shaded cell", 1,
         [](QTextTable &t) {
             QTextTableCell cell = t.cellAt(200, 1);
             QTextTableCellFormat format = cell.format().toTableCellFormat();
             format.setBackground(QColor(255, 230, 0));
             cell.setFormat(format);
         },
         false},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const std::unique_ptr<QTextDocument> doc = gridTable(c.border, c.change);
        const ReportPaginator byRows(*doc, settingsFor(1));
        EXPECT_EQ(byRows.laidOutByRows(), c.byRows)
            << c.name << ": " << qPrintable(byRows.whyNotByRows());
        const QString ours = dir.filePath(QStringLiteral("rows.pdf")),
                      theirs = dir.filePath(QStringLiteral("toolkit.pdf"));
        ASSERT_TRUE(PdfExporter::writePdf(*doc, settingsFor(1), ours));
        ASSERT_TRUE(PdfExporter::writePdf(*doc, settingsFor(INT_MAX), theirs));
        EXPECT_EQ(drawingDiffers(ours, theirs, bodyPoints(byRows)), "") << c.name;
    }
}

// Keyed, rows of 90 lines in threes among rows of one to three lines, on the toolkit's road: a
// row after one split over pages was put by the distance between the first two rows of one page,
// 17 units off where the upper one ends on a line taller than its room, and the first of the
// next three went whole to the next page below an empty piece of its own. Each row over several
// pages starts on the page where the row before it ends.
TEST(LongTablePages, TallRowsInThreesStartWhereTheRowBeforeEnds) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("pdftocairo");
    TRVE_Frame frame;
    fillTallRows(frame, 120, threesFrom(0, 120));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("threes.pdf"));
    ASSERT_TRUE(PdfExporter::writePdf(*frame.rve->document(), settingsFor(INT_MAX), file));
    const arena::test::TableReadBack back = arena::test::readTablePages(file, false);
    EXPECT_EQ(back.faults.mid(0, 3), QStringList());
    ASSERT_EQ(back.rows.rows.size(), 120);
    for (qsizetype r = 1; r < back.rows.pages.size(); ++r)
        if (back.rows.pages.at(r).size() > 1) {
            EXPECT_EQ(back.rows.pages.at(r).front(), back.rows.pages.at(r - 1).back())
                << "row " << r + 1;
        }
}
