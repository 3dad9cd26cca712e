// Report tables on PDF pages, read back with pdftotext: a row at a page end stands whole on one
// page, below the heading the page repeats.
#include "Oracles.h"
#include "PdfExporter.h"
#include "PdfTablePages.h"
#include "PdfText.h"
#include "QStringPrinting.h"
#include "RegisterDocuments.h"
#include "ReportEditor.h"
#include "ReportPaginator.h"
#include "ReportTable.h"
#include "Rveframe.h"
#include "SampleDocuments.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace report::output;
using arena::test::pdfPageWords;
using arena::test::PdfWord;
using report::output::testing::fillRegister;
using report::output::testing::registerRows;
using report::output::testing::windowFont;

namespace {

// The words of each page of `document` written as a PDF under `title` into `file`.
QList<QList<PdfWord>> pdfPages(const QTextDocument &document, const QString &title,
                               const QString &file, int orientation = 0) {
    ReportPageSettings page;
    page.title = title;
    page.orientation = orientation;
    EXPECT_TRUE(PdfExporter::writePdf(document, page, file)) << file.toStdString();
    return pdfPageWords(file);
}

QString unitOf(int row, int longRow) {
    return row == longRow ? QStringLiteral("市体育运动学校田径队与游泳队联合训练组第%1组").arg(row)
                          : QStringLiteral("第二中学%1").arg(row);
}

// A query table of 40 rows, all of one line but `longRow`, whose unit wraps to two.
void fillTable(TRVE_Frame &frame, int longRow) {
    QJsonArray data;
    for (int i = 0; i < 40; ++i)
        data.append(QJsonObject{{"name", QStringLiteral("运动员%1").arg(i)},
                                {"unit", unitOf(i, longRow)},
                                {"score", QString::number(i)}});
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, "name;unit;score", "姓名;单位;成绩", "90;60;60", "",
                                QStringLiteral("成绩表"), QStringLiteral("副标题"),
                                QStringLiteral("页脚说明"), 0, 0, 30);
}

const PdfWord *find(const QList<PdfWord> &words, const QString &text) {
    const auto it =
        std::find_if(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == text; });
    return it == words.end() ? nullptr : &*it;
}

// The words of the column below `heading` and left of `next`, top to bottom, joined; every word
// in the heading's band must be a heading.
QString columnText(const QList<PdfWord> &words, const QString &heading, const QString &next,
                   const std::string &where) {
    const PdfWord *head = find(words, heading);
    const PdfWord *right = find(words, next);
    if (!head || !right) {
        ADD_FAILURE() << where << ": no heading";
        return {};
    }
    QList<PdfWord> column;
    for (const PdfWord &w : words) {
        if (w.box.bottom() > head->box.top() && w.box.top() < head->box.bottom()) {
            EXPECT_TRUE(w.text == "序号" || w.text == "姓名" || w.text == "单位" ||
                        w.text == "成绩")
                << where << ": " << w.text.toStdString() << " over the heading";
        }
        if (w.box.top() >= head->box.bottom() && w.box.left() >= head->box.left() - 1 &&
            w.box.right() < right->box.left())
            column.append(w);
    }
    std::sort(column.begin(), column.end(),
              [](const PdfWord &a, const PdfWord &b) { return a.box.top() < b.box.top(); });
    QString text;
    for (const PdfWord &w : column)
        text += w.text;
    return text;
}

} // namespace

TEST(TablePages, ARowAtAPageEndMovesWholeBelowTheRepeatedHeading) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    QTemporaryDir dir;
    // The two-line row stands at each place around the first page end in turn: where only its
    // first line fitted, the second went to the next page over the heading.
    for (int longRow = 22; longRow <= 34; ++longRow) {
        TRVE_Frame frame;
        fillTable(frame, longRow);
        const QList<QList<PdfWord>> pages =
            pdfPages(*frame.rve->document(), QStringLiteral("成绩表"),
                     dir.filePath(QStringLiteral("rows%1.pdf").arg(longRow)));
        ASSERT_GE(pages.size(), 2) << longRow;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QList<PdfWord> &words = pages.at(p);
            const std::string where =
                "two-line row " + std::to_string(longRow) + ", page " + std::to_string(p + 1);
            // Every page's heading stands whole, and nothing else is drawn in its band.
            ASSERT_TRUE(find(words, QStringLiteral("序号")) && find(words, QStringLiteral("姓名")))
                << where;
            const QString units =
                columnText(words, QStringLiteral("单位"), QStringLiteral("成绩"), where);
            // The units of the rows whose names this page shows, each whole and in their order.
            QString expected;
            for (int i = 0; i < 40; ++i) {
                const PdfWord *name = find(words, QStringLiteral("运动员%1").arg(i));
                if (!name)
                    continue;
                expected += unitOf(i, longRow);
                // The row's number and score share its name's line.
                const auto onLine = [&](const QString &text) {
                    return std::any_of(words.begin(), words.end(), [&](const PdfWord &w) {
                        return w.text == text &&
                               std::abs(w.box.center().y() - name->box.center().y()) < 1;
                    });
                };
                EXPECT_TRUE(onLine(QString::number(i + 1)) && onLine(QString::number(i)))
                    << where << ": row " << i + 1;
            }
            EXPECT_EQ(units, expected) << where;
        }
    }
}

namespace {

// The grid export's table: seven columns as the grid hands them over, numbered in a column of
// width 32.
void fillGridTable(TRVE_Frame &frame, int rows) {
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(QJsonObject{
            {"name", QStringLiteral("运动员%1").arg(i)},
            {"sex", i % 2 ? QStringLiteral("男") : QStringLiteral("女")},
            {"idno", QStringLiteral("4401%1").arg(19800101000LL + i, 14, 10, QChar(u'0'))},
            {"born", QStringLiteral("20%1-%2-%3")
                         .arg(10 + i % 10)
                         .arg(1 + i % 12, 2, 10, QChar(u'0'))
                         .arg(1 + i % 28, 2, 10, QChar(u'0'))},
            {"unit", QStringLiteral("市体育运动学校%1队").arg(i % 40)},
            {"score", QString::number(10 + i % 900 / 100.0, 'f', 2)},
            {"count", QString::number(1 + i % 12)}});
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, "name;sex;idno;born;unit;score;count",
                                "姓名;性别;身份证号;出生日期;单位;成绩;人数",
                                "80;40C;150L;80C;160;60C;40C", "", QStringLiteral("成绩表"),
                                QString(), QString(), 0, 0, 32);
}

} // namespace

// Past row 10 000 the row numbers have five digits: each stands whole on its row, and the pages
// hold as many rows as before (a number broken over two lines made every row two lines tall).
TEST(TablePages, FiveDigitRowNumbersStandWholeOnTheirRows) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    constexpr int kRows = 10100;
    TRVE_Frame frame;
    fillGridTable(frame, kRows);
    QTemporaryDir dir;
    const QList<QList<PdfWord>> pages = pdfPages(*frame.rve->document(), QStringLiteral("成绩表"),
                                                 dir.filePath(QStringLiteral("grid.pdf")));
    ASSERT_GT(pages.size(), 3);
    QList<int> rowsOnPage;
    int found = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QList<PdfWord> &words = pages.at(p);
        QMultiHash<QString, const PdfWord *> byText;
        for (const PdfWord &w : words)
            byText.insert(w.text, &w);
        int rows = 0;
        for (const PdfWord &w : words) {
            if (!w.text.startsWith(QStringLiteral("运动员")))
                continue;
            ++rows;
            const int i = w.text.mid(3).toInt();
            const QList<const PdfWord *> numbers = byText.values(QString::number(i + 1));
            ASSERT_TRUE(std::any_of(numbers.begin(), numbers.end(),
                                    [&](const PdfWord *n) {
                                        return std::abs(n->box.center().y() - w.box.center().y()) <
                                               1;
                                    }))
                << "row " << i + 1 << " on page " << p + 1 << " without its number on its line";
            ++found;
        }
        rowsOnPage.append(rows);
    }
    EXPECT_EQ(found, kRows);
    // Every page between the first (below the title) and the last holds as many rows.
    for (qsizetype p = 2; p + 1 < rowsOnPage.size(); ++p)
        EXPECT_EQ(rowsOnPage.at(p), rowsOnPage.at(1)) << "page " << p + 1;
}

namespace {

// A query table of `columns` columns "列1", "列2", ... of width `width` whose cells hold
// four-digit numbers, each its own.
void fillWideTable(TRVE_Frame &frame, int columns, int rows, const QString &width,
                   int numberWidth) {
    QStringList fields, headings, widths;
    for (int c = 1; c <= columns; ++c) {
        fields << QStringLiteral("f%1").arg(c);
        headings << QStringLiteral("列%1").arg(c);
        widths << width;
    }
    QJsonArray data;
    for (int r = 0; r < rows; ++r) {
        QJsonObject row;
        for (int c = 1; c <= columns; ++c)
            row.insert(QStringLiteral("f%1").arg(c), QString::number(1000 + r * columns + c));
        data.append(row);
    }
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, fields.join(u';'), headings.join(u';'), widths.join(u';'),
                                "", QStringLiteral("宽表"), QString(), QString(), 0, 0,
                                numberWidth);
}

QList<QList<PdfWord>> wideTablePages(int columns, int rows, const QString &width, int numberWidth,
                                     int orientation, const QString &file) {
    TRVE_Frame frame;
    fillWideTable(frame, columns, rows, width, numberWidth);
    return pdfPages(*frame.rve->document(), QStringLiteral("宽表"), file, orientation);
}

} // namespace

// A table wider than the page loses no column and breaks no number: drawn smaller where its
// text stays readable, else split into parts of whole columns on further pages, each part
// repeating the number and the first column. Fixed widths ("30L" with a free number column) and
// shares of the page (every width given) alike.
TEST(TablePages, ATableWiderThanThePageKeepsEveryColumn) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    // The page cut a portrait page's table after about 40 such columns, a landscape one's after
    // about 60; 40 columns of 30 broke their numbers ("100" over "0"), 256 of them with a free
    // number column were drawn in glyphs no reader can read.
    const struct {
        int columns;
        const char *width;
        int numberWidth, orientation;
    } cases[] = {{256, "60", 30, 0}, {70, "60", 30, 1},  {40, "30L", 30, 1},
                 {40, "30L", 0, 1},  {256, "30L", 0, 1}, {256, "30L", 30, 1}};
    QTemporaryDir dir;
    constexpr int kRows = 4;
    // The size of the table's text drawn at its own size.
    const QList<QList<PdfWord>> narrow =
        wideTablePages(3, 1, QStringLiteral("60"), 30, 0, dir.filePath(QStringLiteral("n.pdf")));
    ASSERT_FALSE(narrow.isEmpty());
    const PdfWord *own = find(narrow.front(), QStringLiteral("列1"));
    ASSERT_NE(own, nullptr);
    const double readable = own->box.height() * 0.6 - 0.05;
    for (const auto &c : cases) {
        const std::string name = std::to_string(c.columns) + " columns of " + c.width +
                                 ", number column " + std::to_string(c.numberWidth);
        const QList<QList<PdfWord>> pages =
            wideTablePages(c.columns, kRows, QString::fromLatin1(c.width), c.numberWidth,
                           c.orientation, dir.filePath(QStringLiteral("wide.pdf")));
        ASSERT_FALSE(pages.isEmpty()) << name;
        QSet<QString> texts;
        for (const QList<PdfWord> &words : pages) {
            for (const PdfWord &w : words) {
                texts.insert(w.text);
                EXPECT_GE(w.box.height(), readable) << name << ": " << w.text.toStdString();
            }
            // Every part shows which row is which.
            EXPECT_TRUE(find(words, QStringLiteral("序号")) && find(words, QStringLiteral("列1")))
                << name;
        }
        for (int col = 1; col <= c.columns; ++col) {
            EXPECT_TRUE(texts.contains(QStringLiteral("列%1").arg(col))) << name << ": " << col;
            for (int row = 0; row < kRows; ++row)
                EXPECT_TRUE(texts.contains(QString::number(1000 + row * c.columns + col)))
                    << name << ": row " << row + 1 << ", column " << col;
        }
        if (c.columns > 100) {
            EXPECT_GT(pages.size(), 1) << name << ": in parts";
        }
    }
}

// The next paper starts on a page of its own, exactly at its top: the page before does not
// draw its title at its foot as well (clipped there, but in its text all the same). Pages start
// where the layout starts them, whatever page it is: the layout keeps their height in 64ths, and
// pages drawn at multiples of the height as given took in the next page's first line from the
// third page on.
TEST(TablePages, TheNextPapersTitleStandsOnItsOwnPageOnly) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    constexpr int kPapers = 6;
    const auto titleOf = [](int paper) {
        return paper == 0 ? QStringLiteral("演示市体育局青少年运动员注册登记表 ")
                          : QStringLiteral("演示市体育局青少年运动员注册登记表（续%1）").arg(paper);
    };
    TRVE_Frame frame;
    frame.SetPumpMessages(false);
    frame.ClearDocument();
    for (int paper = 0; paper < kPapers; ++paper) {
        if (paper > 0)
            frame.AddPageBreak();
        frame.AddTextLineToPaper(titleOf(paper), 2, 1);
        TReportTable *table =
            frame.BeginEmptyTable(QStringLiteral("90;80;80;80"), 20, 4, 0, 1, 1, 0);
        ASSERT_NE(table, nullptr);
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 4; ++c)
                table->addText(r, c, QStringLiteral("格%1-%2-%3").arg(paper).arg(r).arg(c), 0, 0,
                               0);
        frame.WriteTableToPaper(0);
        frame.AddTextLineToPaper(QStringLiteral(" 单位盖章：                "), 8, 5);
    }
    frame.AddTextLineToPaper(QStringLiteral("申请人签名"), 0, 1);
    QTemporaryDir dir;
    const QList<QList<PdfWord>> pages = pdfPages(*frame.rve->document(), QStringLiteral("登记表"),
                                                 dir.filePath(QStringLiteral("papers.pdf")));
    ASSERT_EQ(pages.size(), kPapers);
    const auto count = [](const QList<PdfWord> &words, const QString &text) {
        return std::count_if(words.begin(), words.end(),
                             [&](const PdfWord &w) { return w.text == text; });
    };
    for (int page = 0; page < kPapers; ++page)
        for (int paper = 1; paper < kPapers; ++paper) {
            EXPECT_EQ(count(pages.at(page), titleOf(paper)), page == paper ? 1 : 0)
                << "page " << page + 1 << ", title of paper " << paper + 1;
            EXPECT_EQ(count(pages.at(page), QStringLiteral("格%1-19-3").arg(paper)),
                      page == paper ? 1 : 0)
                << "page " << page + 1 << ", last cell of paper " << paper + 1;
        }
}

namespace {

// `lines` lines of text in `text` at `cursor`, and below them a table of `rows` x `columns`
// cells over the page's width, one heading row, the cells `padding` from their lines.
QTextTable *tableBelowLines(QTextCursor &cursor, const QTextCharFormat &text, int lines, int rows,
                            int columns, double padding) {
    for (int i = 0; i < lines; ++i) {
        cursor.insertText(QStringLiteral("第%1行").arg(i), text);
        cursor.insertBlock();
    }
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(padding);
    format.setHeaderRowCount(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    return cursor.insertTable(rows, columns, format);
}

} // namespace

// The first row after the heading moves on with the heading: the table starts on the next page.
TEST(TablePages, TheFirstRowMovesOnWithTheHeading) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    QTemporaryDir dir;
    // Lines of text above the table bring its first row to the first page's end: a row of three
    // lines, and one of 50 short paragraphs that only a whole page holds below the heading.
    const struct {
        int paragraphs, length, fewestLines, mostLines;
    } cases[] = {{1, 150, 46, 54}, {50, 1, 44, 48}};
    for (const auto &c : cases) {
        for (int lines = c.fewestLines; lines <= c.mostLines; ++lines) {
            QTextDocument doc;
            QTextCursor cursor(&doc);
            QTextCharFormat text;
            text.setFontPointSize(10);
            QTextTable *table = tableBelowLines(cursor, text, lines, 3, 2, 0);
            // Centred in their rows, as a query table's cells: a split row's number went over.
            QTextTableCellFormat middle;
            middle.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            for (int r = 0; r < 3; ++r)
                for (int col = 0; col < 2; ++col)
                    table->cellAt(r, col).setFormat(middle);
            const auto put = [&](int r, int col, const QString &value) {
                table->cellAt(r, col).firstCursorPosition().insertText(value, text);
            };
            put(0, 0, QStringLiteral("序号"));
            put(0, 1, QStringLiteral("说明"));
            put(1, 0, QStringLiteral("行1"));
            QTextCursor long_ = table->cellAt(1, 1).firstCursorPosition();
            for (int i = 0; i < c.paragraphs; ++i) {
                if (i > 0)
                    long_.insertBlock();
                long_.insertText(QStringLiteral("长").repeated(c.length), text);
            }
            put(2, 0, QStringLiteral("行2"));
            put(2, 1, QStringLiteral("短"));
            const QString file = dir.filePath(QStringLiteral("first%1.pdf").arg(lines));
            ASSERT_TRUE(PdfExporter::writePdf(doc, {}, file));
            const QList<QList<PdfWord>> pages = pdfPageWords(file);
            // The reader may join a row's number and the first line beside it into one word.
            const auto holds = [](const QList<PdfWord> &words, const QString &text) {
                return std::any_of(words.begin(), words.end(),
                                   [&](const PdfWord &w) { return w.text.contains(text); });
            };
            const auto pieces = [](const QList<PdfWord> &words) {
                qsizetype count = 0;
                for (const PdfWord &w : words)
                    count += w.text.count(u'长');
                return count;
            };
            const std::string where = std::to_string(c.paragraphs) + " paragraphs, " +
                                      std::to_string(lines) + " lines, page ";
            for (qsizetype p = 0; p < pages.size(); ++p) {
                const QList<PdfWord> &words = pages.at(p);
                // The row's lines all stand on the page of its number, under the heading.
                EXPECT_EQ(pieces(words),
                          holds(words, QStringLiteral("行1")) ? c.paragraphs * c.length : 0)
                    << where << p + 1;
                // A page holds the heading exactly when it holds a row: none ends on the heading.
                EXPECT_EQ(holds(words, QStringLiteral("序号")),
                          holds(words, QStringLiteral("行1")) ||
                              holds(words, QStringLiteral("行2")))
                    << where << p + 1;
            }
        }
    }
}

namespace {

// 60 rows whose notes are of `lines(i)` lines each, the unit a key column or a plain one.
void fillNotes(TRVE_Frame &frame, const std::function<int(int)> &lines, bool keys) {
    windowFont(frame);
    const QJsonArray rows = report::output::testing::noteRows(60, lines);
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&rows, "unit;name;note", "单位;姓名;说明",
                                keys ? "80KC;80;260" : "80C;80;260", "", QStringLiteral("说明表"),
                                QString(), QString(), 0, 0, 30);
}

// The rows of the document's table as the frame wrote them, each cell's text as a reader reads
// it back: without blanks and line breaks.
QList<QStringList> documentRows(const QTextDocument &doc) {
    QList<QStringList> rows;
    for (QTextFrame *child : doc.rootFrame()->childFrames())
        if (const auto *table = qobject_cast<QTextTable *>(child))
            for (int r = 1; r < table->rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    QTextCursor text(table->document());
                    text.setPosition(cell.firstPosition());
                    text.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                    cells << text.selectedText().remove(
                        QRegularExpression(QStringLiteral("[\\s\\x{2029}\\x{2028}]")));
                }
                rows << cells;
            }
    return rows;
}

struct TallCase {
    std::string name;
    std::function<void(TRVE_Frame &)> fill;
    int orientation = 0;
    std::function<bool(int)> taller; // rows taller than a page, by index
    bool byRows = false;             // laid out by rows where the rows' road is asked for
};

} // namespace

// Rows of every height read back from the PDF of both roads: a row that a page holds stands
// whole on one page, a row taller than a page goes on below the heading of the next pages in its
// order, nothing stands over the heading or another text, and nothing outside the text area.
// The demo's register list ended its fourth page inside its tenth row and drew the rest of it
// over the next page's heading; rows of twelve lines of that list went over twelve pages, a
// character or two of each cell a page.
TEST(TablePages, RowsOfEveryHeightStandWholeOrGoOnBelowTheHeading) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("pdftocairo");
    const auto none = [](int) { return false; };
    std::vector<TallCase> cases;
    for (bool keys : {true, false}) {
        const std::string keyed = keys ? ", unit and sport keyed" : ", no key columns";
        cases.push_back({"the demo's register list" + keyed,
                         [keys](TRVE_Frame &f) { fillRegister(f, registerRows(1), keys); }, 1,
                         none});
        cases.push_back({"register rows of twelve lines" + keyed,
                         [keys](TRVE_Frame &f) { fillRegister(f, registerRows(2, 3), keys); }, 1,
                         none});
        cases.push_back({"register rows taller than a page" + keyed,
                         [keys](TRVE_Frame &f) { fillRegister(f, registerRows(6), keys); }, 1,
                         [](int) { return true; }});
        // Every fifth row taller than a page, the others of up to 30 lines.
        const auto lines = [](int i) { return i % 5 == 2 ? 80 + i : 1 + (i * 7) % 30; };
        cases.push_back({"60 rows of notes" + keyed,
                         [keys, lines](TRVE_Frame &f) { fillNotes(f, lines, keys); }, 0,
                         [](int i) { return i % 5 == 2; }});
        // Past the table's first rows, which the rows' road takes as the toolkit lays them out.
        const auto later = [](int i) { return i % 10 == 7 ? 80 + i : 1 + i % 3; };
        cases.push_back({"60 rows of notes, the tall ones past the first rows" + keyed,
                         [keys, later](TRVE_Frame &f) { fillNotes(f, later, keys); }, 0,
                         [](int i) { return i % 10 == 7; }, true});
    }
    QTemporaryDir dir;
    for (const TallCase &c : cases)
        for (int rowsRoad : {1, 200}) {
            const std::string name = c.name + (rowsRoad == 1 ? ", by rows" : ", by the toolkit");
            TRVE_Frame frame;
            c.fill(frame);
            const QTextDocument &doc = *frame.rve->document();
            ReportPageSettings page;
            page.title = QStringLiteral("名单");
            page.orientation = c.orientation;
            page.longTableRows = rowsRoad;
            const QString file = dir.filePath(QStringLiteral("tall.pdf"));
            if (c.byRows && rowsRoad == 1) {
                EXPECT_TRUE(ReportPaginator(doc, page).laidOutByRows()) << name;
            }
            ASSERT_TRUE(PdfExporter::writePdf(doc, page, file));
            const arena::test::TableReadBack back =
                arena::test::readTablePages(file, page.orientation != 0);
            EXPECT_TRUE(back.faults.isEmpty())
                << name << ": " << back.faults.size() << " faults, the first "
                << back.faults.mid(0, 5).join(QStringLiteral("; ")).toStdString();
            const QList<QStringList> expected = documentRows(doc);
            if (back.rows.rows.size() != expected.size()) {
                ADD_FAILURE() << name << ": " << back.rows.rows.size() << " rows read back of "
                              << expected.size();
                continue;
            }
            for (qsizetype r = 0; r < expected.size(); ++r) {
                EXPECT_EQ(back.rows.rows.at(r), expected.at(r)) << name << ", row " << r + 1;
                const QList<int> &on = back.rows.pages.at(r);
                if (!c.taller(int(r))) {
                    EXPECT_EQ(on.size(), 1) << name << ", row " << r + 1 << " on several pages";
                }
                for (qsizetype p = 1; p < on.size(); ++p)
                    EXPECT_EQ(on.at(p), on.at(p - 1) + 1) << name << ", row " << r + 1;
            }
        }
}

namespace {

// A table of 60 rows of three lines under `lines` lines of text, as a report's cells: the number,
// the name and a note of three paragraphs, centred in their rows; the notes of rows 20 and 21
// merged into one cell of a line at its top.
std::unique_ptr<QTextDocument> mergedTable(int lines) {
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    QTextCharFormat text;
    text.setFontPointSize(10);
    QTextTable *table = tableBelowLines(cursor, text, lines, 61, 3, 2);
    const auto put = [&](int r, int c, const QString &value, QTextCharFormat::VerticalAlignment a) {
        QTextTableCell cell = table->cellAt(r, c);
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        f.setVerticalAlignment(a);
        cell.setFormat(f);
        QTextCursor in = cell.firstCursorPosition();
        const QStringList paragraphs = value.split(u'|');
        for (qsizetype p = 0; p < paragraphs.size(); ++p) {
            if (p > 0)
                in.insertBlock();
            in.insertText(paragraphs.at(p), text);
        }
    };
    const auto middle = QTextCharFormat::AlignMiddle;
    put(0, 0, QStringLiteral("序号"), middle);
    put(0, 1, QStringLiteral("姓名"), middle);
    put(0, 2, QStringLiteral("说明"), middle);
    for (int r = 1; r <= 60; ++r) {
        put(r, 0, QString::number(r), middle);
        put(r, 1, QStringLiteral("运动员%1").arg(r), middle);
        if (r == 20)
            put(r, 2, QStringLiteral("合并说明"), QTextCharFormat::AlignTop);
        else if (r != 21)
            put(r, 2, QStringLiteral("第%1行甲|第%1行乙|第%1行丙").arg(r), middle);
    }
    table->mergeCells(20, 2, 2, 1);
    return doc;
}

} // namespace

// Rows after merged cells, which the passes over a table's rows come to one pass later, stand
// whole on their pages too: the row after them that a page end split was left split.
TEST(TablePages, RowsAfterMergedCellsStandWholeToo) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("pdftocairo");
    QTemporaryDir dir;
    for (int lines = 0; lines < 8; ++lines) {
        const std::unique_ptr<QTextDocument> doc = mergedTable(lines);
        const QString file = dir.filePath(QStringLiteral("merged.pdf"));
        ASSERT_TRUE(PdfExporter::writePdf(*doc, {}, file));
        const arena::test::TableReadBack back = arena::test::readTablePages(file, false);
        EXPECT_TRUE(back.faults.isEmpty())
            << lines
            << " lines above: " << back.faults.mid(0, 3).join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(arena::test::rowsOverPages(back.rows), QList<int>()) << lines << " lines above";
        EXPECT_EQ(back.rows.rows.size(), 60) << lines << " lines above";
    }
}
