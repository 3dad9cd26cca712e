// Where the rows of a report stand in its workbook: the subtotal and totals rows of a query
// table in the columns its PDF prints them in, an empty row between two tables, no caption row
// for a report without a title, and the note of a cut cell below everything the sheet holds.
#include "Oracles.h"
#include "PdfText.h"
#include "ReportTestSupport.h"
#include "SavingFrame.h"
#include "SheetXlsxWriter.h"
#include "XlsxBook.h"

#include <QTemporaryDir>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace report::output;
using arena::test::BookSheet;
using arena::test::PdfWord;
using arena::test::readOfficeBook;

namespace {

// The words of the PDF's line that holds `marker`, each under the heading of its column: a
// column runs from the middle of the gap before its heading to the middle of the gap after it.
QMap<QString, QString> pdfRowUnderHeadings(const QList<PdfWord> &words, const QStringList &headings,
                                           const QString &marker) {
    QList<const PdfWord *> heads;
    for (const QString &heading : headings) {
        const auto it = std::find_if(words.cbegin(), words.cend(),
                                     [&](const PdfWord &w) { return w.text == heading; });
        if (it == words.cend())
            return {{QStringLiteral("<no heading>"), heading}};
        heads << &*it;
    }
    const auto line = std::find_if(words.cbegin(), words.cend(),
                                   [&](const PdfWord &w) { return w.text == marker; });
    if (line == words.cend())
        return {{QStringLiteral("<no line>"), marker}};
    QMap<QString, QString> row;
    for (const PdfWord &word : words) {
        const double y = word.box.center().y();
        if (y < line->box.top() || y > line->box.bottom())
            continue;
        const double x = word.box.center().x();
        int column = 0;
        while (column + 1 < heads.size() &&
               x > (heads[column]->box.right() + heads[column + 1]->box.left()) / 2)
            ++column;
        QString &cell = row[headings.at(column)];
        cell += (cell.isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
    }
    return row;
}

// The workbook's row that holds `marker`, each cell under the heading of its column.
QMap<QString, QString> sheetRowUnderHeadings(const BookSheet &sheet, int headingRow,
                                             const QString &marker) {
    for (int r = headingRow + 1; r < sheet.rowCount; ++r) {
        bool found = false;
        for (int c = 0; c < 8; ++c)
            found = found || sheet.at(r, c).shown() == marker;
        if (!found)
            continue;
        QMap<QString, QString> row;
        for (int c = 0; c < 8; ++c)
            if (!sheet.at(r, c).shown().isEmpty())
                row[sheet.at(headingRow, c).shown()] = sheet.at(r, c).shown();
        return row;
    }
    return {{QStringLiteral("<no row>"), marker}};
}

// "heading=text" of each cell.
std::string placesOf(const QMap<QString, QString> &row) {
    QStringList places;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        places << it.key() + u'=' + it.value();
    return places.join(QStringLiteral("; ")).toStdString();
}

// The rows of the sheet from `from` on, one line each.
std::string rowsFrom(const BookSheet &sheet, int from) {
    QStringList rows;
    for (int r = from; r < sheet.rowCount; ++r)
        rows << sheet.rowText(r);
    return rows.join(u'\n').toStdString();
}

} // namespace

// A list of units with a key column that subtotals, in the first or the second column, saved as
// PDF and as Excel by either library: the workbook holds every row the PDF prints, and its
// subtotal and totals rows hold their labels and sums under the same headings as in the PDF.
TEST(SheetRows, SubtotalAndTotalsRowsStandInThePdfsColumns) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("soffice");
    struct Case {
        const char *name;
        TRVE_FrameVariant variant;
        bool keySecond;
        const char *totalsRow; // where each library puts the label
    };
    const Case cases[] = {
        {"report library, key first", TRVE_FrameVariant::Docsmith(), false, "总计||39|59"},
        {"report library, key second", TRVE_FrameVariant::Docsmith(), true, "|总计|39|59"},
        {"print library, key first", TRVE_FrameVariant::Paperline(), false, "总计||39|59"},
        {"print library, key second", TRVE_FrameVariant::Paperline(), true, "总计||39|59"},
    };
    // Unit, name, count, amount: 单位0 sums 10 and 12, 单位1 26 and 44; the last unit's group
    // gets no subtotal row.
    const QList<QStringList> data = {
        {"单位0", "张一", "1", "2"},  {"单位0", "张二", "4", "4"},  {"单位0", "张三", "5", "6"},
        {"单位1", "李一", "5", "10"}, {"单位1", "李二", "6", "11"}, {"单位1", "李三", "7", "11"},
        {"单位1", "李四", "8", "12"}, {"单位2", "王一", "1", "1"},  {"单位2", "王二", "2", "2"}};
    const QStringList subtotals = {"单位0[小计]||10|12", "单位1[小计]||26|44"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The key column first or swapped with the name column.
        const auto placed = [&c](QStringList cells) {
            if (c.keySecond)
                cells.swapItemsAt(0, 1);
            return cells;
        };
        QList<QStringList> rows;
        for (const QStringList &row : data)
            rows << placed(row);
        const QStringList headings = placed({"单位", "姓名", "人数", "金额"});
        const QStringList fields = placed({"unit", "name", "count", "amount"});
        const QStringList specs = placed({"80KOL", "80L", "60TR", "60TR"});
        SavingFrame w(c.variant);
        QJsonArray json = makeRows(fields, rows);
        // As a one-call save fills a hidden window: the workbook is written before the rows are
        // laid out, as the library lays them out before the PDF.
        w.frame.StandardTableFromRows(&json, fields.join(u';'), headings.join(u';'),
                                      specs.join(u';'), "", QStringLiteral("单位人数统计"), "", "",
                                      0, 0, 30,
                                      [json]() -> std::optional<QJsonArray> { return json; });
        ASSERT_TRUE(w.frame.HasDeferredTable());
        const BookSheet sheet = readOfficeBook(w.saveExcel());
        ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
        w.frame.LayOutDeferredTable();
        const QList<QList<PdfWord>> pages = arena::test::pdfPageWords(w.savePdf());
        ASSERT_EQ(pages.size(), 1);

        // Every row of the PDF's table, in its order, the key repeated in each data row.
        const int headingRow = sheet.findRow(headings.join(u'|'));
        ASSERT_GE(headingRow, 0);
        QStringList expected;
        for (int r = 0; r < rows.size(); ++r) {
            expected << rows.at(r).join(u'|');
            if (r == 2 || r == 6)
                expected << placed(subtotals.at(r == 2 ? 0 : 1).split(u'|')).join(u'|');
        }
        expected << QString::fromUtf8(c.totalsRow);
        EXPECT_EQ(rowsFrom(sheet, headingRow + 1), expected.join(u'\n').toStdString());

        // The labels and sums under the headings the PDF prints them under.
        for (const char *marker : {"单位0[小计]", "单位1[小计]", "总计"}) {
            SCOPED_TRACE(marker);
            QMap<QString, QString> printed =
                pdfRowUnderHeadings(pages.first(), QStringList{"序号"} + headings, marker);
            printed.remove(QStringLiteral("序号")); // the workbook leaves the row numbers out
            EXPECT_EQ(placesOf(sheetRowUnderHeadings(sheet, headingRow, marker)),
                      placesOf(printed));
        }
    }
}

// Two tables with only an empty paragraph between them, on each road a document takes to its
// workbook (a query table and a list after it, two lists, two forms): the second table's
// headings stand two rows below the first table's last row, the row between them empty, so a
// reader that stops at an empty row reads two tables.
TEST(SheetRows, AnEmptyRowSeparatesTwoTables) {
    ARENA_REQUIRE_ORACLE("soffice");
    const auto list = [](TRVE_Frame &f, const char *headings, const QStringList &row) {
        ASSERT_NE(f.BeginTitledTable(QString::fromUtf8(headings), "60;60", 3, 1, 3), nullptr);
        f.AddRowToTable(&row, 1);
        f.WriteTableToPaper(1);
    };
    const auto form = [](TRVE_Frame &f, const QStringList &row) {
        ASSERT_NE(f.BeginEmptyTable("60;60", 1, 2, 0, 1, 3, 0), nullptr);
        f.WriteTxtToTableRow(&row, 0, 1);
        f.WriteTableToPaper(0);
    };
    struct Case {
        const char *name;
        std::function<void(TRVE_Frame &)> first, second;
        QStringList rows; // the sheet from its first row on
    };
    const Case cases[] = {
        {"query table, then a list",
         [](TRVE_Frame &f) {
             QJsonArray rows = makeRows({"a", "b"}, {{"1", "2"}, {"3", "4"}});
             f.StandardTableFromRows(&rows, "a;b", "甲;乙", "60;60", "", "", "", "", 0, 0, 30);
             f.rve->moveCursor(QTextCursor::End);
         },
         [&](TRVE_Frame &f) {
             list(f, "丙;丁", {"5", "6"});
         },
         {"甲|乙", "1|2", "3|4", "", "丙|丁", "5|6"}},
        {"two lists",
         [&](TRVE_Frame &f) {
             f.InitNewPaper(QString());
             list(f, "甲;乙", {"1", "2"});
         },
         [&](TRVE_Frame &f) {
             list(f, "丙;丁", {"3", "4"});
         },
         {"甲|乙", "1|2", "", "丙|丁", "3|4"}},
        {"two forms",
         [&](TRVE_Frame &f) {
             f.InitNewPaper(QString());
             form(f, {"姓名", "张三"});
         },
         [&](TRVE_Frame &f) {
             form(f, {"单位", "一中"});
         },
         {"姓名|张三", "", "单位|一中"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SavingFrame w(TRVE_FrameVariant::Docsmith());
        c.first(w.frame);
        w.frame.AddTextLineToPaper(QString(), 0, 0);
        c.second(w.frame);
        w.frame.SetPrnTitle(QString());
        const BookSheet sheet = readOfficeBook(w.saveExcelDir(QStringLiteral("tables.xls")));
        ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
        EXPECT_EQ(rowsFrom(sheet, 0), c.rows.join(u'\n').toStdString());
    }
}

// A report whose print title is empty, on every Excel road: its workbook starts with the
// table's headings, no caption row above them, not even the generated file name.
TEST(SheetRows, AReportWithoutATitleHasNoCaptionRow) {
    ARENA_REQUIRE_ORACLE("soffice");
    struct Road {
        const char *name;
        bool printLibrary;
        std::function<QString(SavingFrame &)> save; // the workbook
    };
    const Road roads[] = {
        {"SaveToExcel", false, [](SavingFrame &w) { return w.saveExcel(); }},
        {"SaveToExcel", true, [](SavingFrame &w) { return w.saveExcel(); }},
        {"SaveToExcelDir", false,
         [](SavingFrame &w) { return w.saveExcelDir(QStringLiteral("dir.xls")); }},
        {"details Excel button", false,
         [](SavingFrame &w) {
             auto details = std::make_unique<FakeQueryClient>();
             details->answers.append(makeRows({"a", "b"}, {{"1", "2"}}));
             w.frame.SetQueryClients(std::move(details), std::make_unique<FakeQueryClient>());
             w.frame.StandardDetailsPaper("a;b", "甲;乙", "60;60", "select d", "", "", "");
             w.frame.FillDetailsTable("select d", false);
             const QString file = w.dir.filePath(QStringLiteral("details.xls"));
             w.dialogs.nextAnswer(file);
             w.output.btnToExcelClick(true);
             return file;
         }},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(std::string(road.name) + (road.printLibrary ? " (print library)" : ""));
        SavingFrame w(road.printLibrary ? TRVE_FrameVariant::Paperline()
                                        : TRVE_FrameVariant::Docsmith());
        QJsonArray rows = makeRows({"a", "b"}, {{"1", "2"}});
        w.frame.StandardTableFromRows(&rows, "a;b", "甲;乙", "60;60", "", "", "", "", 0, 0, 30);
        w.frame.SetPrnTitle(QString());
        const BookSheet sheet = readOfficeBook(road.save(w));
        ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
        EXPECT_EQ(rowsFrom(sheet, 0), "甲|乙\n1|2");
    }
}

// A text too long for a cell in a range merged over three rows, and nothing else below the
// range's first row: the note naming the cut cell stands below the range, one row apart.
TEST(SheetRows, TheCutNoteStandsBelowAMergedRange) {
    SheetModel model;
    model.cells = {{0, 0, 3, 1, QString(40000, u'x'), {}, false}, {0, 1, 1, 1, "姓名", {}, true}};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cut.xlsx"));
    QString error;
    ASSERT_TRUE(writeSheetXlsx(model, file, &error)) << error.toStdString();
    const BookSheet sheet = arena::test::readXlsxBook(file);
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.merged, QList<QRect>{QRect(0, 0, 1, 3)});
    EXPECT_EQ(sheet.at(0, 0).text, QString(32767, u'x'));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(sheet.rowText(r), QString()) << "row " << r;
    EXPECT_EQ(sheet.rowCount, 5);
    EXPECT_EQ(sheet.rowText(4), cutNote({QStringLiteral("A1")}));
}

// A key column that is a total column too: the totals row's label shares its cell with the sum,
// in the PDF and in the workbook (总计 above the sum), which loses neither.
TEST(SheetRows, TheTotalsLabelStaysBesideTheSumOfAKeyColumn) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("soffice");
    SavingFrame w(TRVE_FrameVariant::Docsmith());
    const QStringList fields = {"name", "count", "amount"};
    const QStringList headings = {"姓名", "人数", "金额"};
    QJsonArray rows =
        makeRows(fields, {{"张一", "1", "2"}, {"张二", "1", "4"}, {"李一", "3", "5"}});
    w.frame.StandardTableFromRows(&rows, fields.join(u';'), headings.join(u';'), "80L;60KTR;60TR",
                                  "", QStringLiteral("人数统计"), "", "", 0, 0, 30);
    const BookSheet sheet = readOfficeBook(w.saveExcel());
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    const int headingRow = sheet.findRow(headings.join(u'|'));
    ASSERT_GE(headingRow, 0);
    // The workbook repeats a key in every row, as it does in the other key columns.
    EXPECT_EQ(rowsFrom(sheet, headingRow + 1), "张一|1|2\n张二|1|4\n李一|3|5\n|总计\n5|11");

    const QList<QList<PdfWord>> pages = arena::test::pdfPageWords(w.savePdf());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(placesOf(pdfRowUnderHeadings(pages.first(), QStringList{"序号"} + headings,
                                           QStringLiteral("总计"))),
              "人数=总计");
}
