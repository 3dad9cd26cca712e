// Every Excel road of both report libraries read back through LibreOffice: each recorded cell
// stands in its place as the report shows it, identity and phone numbers, codes and dates as
// text, counts and results as numbers; a document's tables keep their merged cells and their
// columns, every table and line of a document stands in the workbook in its order, and a text
// that a cell cannot hold is cut between whole characters and named.
#include "Oracles.h"
#include "RecordingOpener.h"
#include "ReportTable.h"
#include "ReportTestSupport.h"
#include "Rveframe.h"
#include "SampleDocuments.h"
#include "SheetChecks.h"
#include "SheetXlsxWriter.h"
#include "TRVE_FrameOutput.h"
#include "XlsxBook.h"
#include "platform/Dialogs.h"
#include "platform/OfficeConverter.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>

using namespace report::output;
using arena::test::BookSheet;
using arena::test::readOfficeBook;
using arena::test::readXlsxBook;

namespace {

const QStringList kFields = {"idno", "phone", "code", "born", "time", "count", "score"};
const QList<QStringList> kRows = {
    {"110101201012151234", "13800138000", "0012", "2010-12", "1:02.35", "12", "10.50"},
    {"11010120101215123X", "13900139001", "0300", "2009-01", "58.30", "7", "9.75"},
};

// A frame of either library holding a query table of the athletes above, a details table of
// the same rows, and an office program that really runs.
struct RoadFrame {
    explicit RoadFrame(const TRVE_FrameVariant &variant) : frame(nullptr, variant) {
        QJsonArray rows = makeRows(kFields, kRows);
        frame.StandardTableFromRows(
            &rows, kFields.join(u';'), QStringLiteral("身份证号;电话;代码;出生年月;成绩;人数;得分"),
            "150L;90L;40C;60C;50C;40C;40C", "", QStringLiteral("首次注册汇总"), "", "", 0, 0, 0);
        auto details = std::make_unique<FakeQueryClient>();
        details->answers.append(makeRows(kFields, kRows));
        frame.SetQueryClients(std::move(details), std::make_unique<FakeQueryClient>());
        frame.StandardDetailsPaper(kFields.join(u';'),
                                   QStringLiteral("身份证号;电话;代码;出生;成绩;人数;得分"),
                                   "150L;90L;40C;60C;50C;40C;40C", "select d", "", "明细", "");
        frame.FillDetailsTable("select d", false);
    }
    QString chosen(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    TRVE_Frame frame;
    TRVE_FrameOutput output{&frame};
    arena::test::RecordingOpener opener;
    platform::ScriptedDialogs dialogs;
};

// Which cells of kRows the workbook holds as numbers ('n'): counts, scores and the result 58.30.
const QStringList kKinds = {"tttttnn", "ttttnnn"};

// The workbook of a builder table: caption, headings, then every recorded row in its columns.
void expectRecordedTable(const BookSheet &sheet, const QString &caption,
                         const QStringList &headings, const QStringList &cells) {
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.at(0, 0).text, caption);
    ASSERT_FALSE(headings.isEmpty());
    EXPECT_EQ(sheet.rowText(1), headings.join(u'|'));
    const int columns = int(headings.size());
    ASSERT_EQ(sheet.rowCount, 2 + cells.size() / columns);
    for (int i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("cell %1").arg(i).toStdString());
        reporttest::expectSheetCell(sheet.at(2 + i / columns, i % columns), cells.at(i),
                                    kKinds.value(i / columns).mid(i % columns, 1) == u"n");
    }
}

struct Road {
    const char *name;
    bool printLibrary;
    bool details;
    const char *chosen; // the save dialog's answer; nullptr: the road asks for no file
    std::function<void(TRVE_FrameOutput &)> run;
};

} // namespace

TEST(ExcelRoads, EveryRoadKeepsEachCellAsTheReportShowsIt) {
    ARENA_REQUIRE_ORACLE("soffice");
    const Road roads[] = {
        {"SaveToExcel", false, false, nullptr, [](TRVE_FrameOutput &o) { o.SaveToExcel(); }},
        {"SaveToExcelDir", false, false, "folder.xls",
         [](TRVE_FrameOutput &o) { o.SaveToExcelDir(QDir::tempPath()); }},
        {"save as Excel", false, false, "saved.xls",
         [](TRVE_FrameOutput &o) { o.btnSaveAsClick(); }},
        {"Excel button", false, false, nullptr, [](TRVE_FrameOutput &o) { o.btnToExcelClick(); }},
        {"details Excel button", false, true, "details.xls",
         [](TRVE_FrameOutput &o) { o.btnToExcelClick(true); }},
        {"SaveToExcel", true, false, "print.xls", [](TRVE_FrameOutput &o) { o.SaveToExcel(); }},
        {"SaveToExcelDir", true, false, "printfolder.xls",
         [](TRVE_FrameOutput &o) { o.SaveToExcelDir(QDir::tempPath()); }},
        {"save as Excel", true, false, "printsaved.xls",
         [](TRVE_FrameOutput &o) { o.btnSaveAsClick(); }},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(std::string(road.name) + (road.printLibrary ? " (print library)" : ""));
        RoadFrame w(road.printLibrary ? TRVE_FrameVariant::Paperline()
                                      : TRVE_FrameVariant::Docsmith());
        ASSERT_TRUE(w.frame.DetTableBuilt());
        if (road.chosen)
            w.dialogs.nextAnswer(w.chosen(QString::fromUtf8(road.chosen)));
        road.run(w.output);
        EXPECT_TRUE(w.dialogs.messages().isEmpty())
            << w.dialogs.messages().join(u'|').toStdString();
        QString workbook =
            road.chosen ? w.chosen(QString::fromUtf8(road.chosen)) : w.frame.ExportFileName();
        if (workbook.isEmpty() && !w.opener.files().isEmpty())
            workbook = w.opener.files().constLast(); // the Excel button opens what it wrote
        const BookSheet sheet = readOfficeBook(workbook);
        const QStringList headings =
            road.details
                ? QStringList{"身份证号", "电话", "代码", "出生", "成绩", "人数", "得分"}
                : QStringList{"身份证号", "电话", "代码", "出生年月", "成绩", "人数", "得分"};
        expectRecordedTable(
            sheet, road.details ? QStringLiteral("明细") : QStringLiteral("首次注册汇总"), headings,
            road.details ? w.frame.DetCellTextList() : w.frame.CellTextList());
        // Identity numbers and phones whole, and as text.
        EXPECT_EQ(sheet.at(2, 0).text, QStringLiteral("110101201012151234"));
        EXPECT_EQ(sheet.at(2, 1).text, QStringLiteral("13800138000"));
        EXPECT_EQ(sheet.at(3, 0).text, QStringLiteral("11010120101215123X"));
    }
}

// The workbook of either library, read back by the office program, prints on A4 in the report's
// orientation, as its pages and its Word file: one that named no paper printed on the office
// program's own, Letter here.
TEST(ExcelRoads, TheWorkbookPrintsOnTheReportsA4PageInItsOrientation) {
    ARENA_REQUIRE_ORACLE("soffice");
    ARENA_REQUIRE_ORACLE("pdftotext");
    for (const bool printLibrary : {false, true})
        for (const int orientation : {0, 1}) {
            SCOPED_TRACE(std::to_string(orientation) + (printLibrary ? " (print library)" : ""));
            RoadFrame w(printLibrary ? TRVE_FrameVariant::Paperline()
                                     : TRVE_FrameVariant::Docsmith());
            w.frame.SetPageOrientation(orientation);
            const QString workbook = w.chosen(QStringLiteral("page.xls"));
            w.dialogs.nextAnswer(workbook);
            w.output.btnSaveAsClick();
            const QString pdf = w.chosen(QStringLiteral("page.pdf"));
            ASSERT_EQ(OfficeConverter().convert(workbook, pdf, QStringLiteral("pdf")),
                      OfficeResult::Converted);
            static const QRegularExpression size(
                QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
            const QRegularExpressionMatch page = size.match(report::output::testing::runTool(
                QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
            ASSERT_TRUE(page.hasMatch());
            const double width = page.captured(1).toDouble(), height = page.captured(2).toDouble();
            const double shortSide = 595.3, longSide = 841.9; // A4 in points
            EXPECT_NEAR(width, orientation ? longSide : shortSide, 1);
            EXPECT_NEAR(height, orientation ? shortSide : longSide, 1);
        }
}

TEST(ExcelRoads, ADocumentKeepsItsMergedCellsAndEveryCellInItsColumn) {
    ARENA_REQUIRE_ORACLE("soffice");
    RoadFrame w(TRVE_FrameVariant::Docsmith());
    TRVE_Frame &f = w.frame;
    f.InitNewPaper(QStringLiteral("运动员登记表"));
    f.AddTextLineToPaper(QStringLiteral("运动员登记表"), 2, 1);
    TReportTable *form = f.BeginEmptyTable("60;150;60;0", 3, 4, 0, 1, 3, 0);
    ASSERT_NE(form, nullptr);
    form->mergeCells(0, 1, 3, 1); // across three columns
    form->mergeCells(1, 0, 1, 2); // down two rows
    const QStringList rows[] = {{"身份证号", "110101201012151234"},
                                {"联系", "13800138000", "代码", "0012"},
                                {"", "2010-12", "人数", "12"}};
    for (int r = 0; r < 3; ++r)
        f.WriteTxtToTableRow(&rows[r], r, 1);
    f.WriteTableToPaper(0);
    // A second table of other columns, with a short row, as a free-form paper writes them.
    ASSERT_NE(f.BeginTitledTable(QStringLiteral("项目;成绩;日期"), "80;60;80", 3, 1, 3), nullptr);
    const QStringList results[] = {{"100米", "10.50", "2026-05-20"}, {"跳远"}};
    for (const QStringList &row : results)
        f.WriteTxtToTableRow(&row, 99, 1);
    f.WriteTableToPaper(1);
    ASSERT_FALSE(f.TemplateExportable());

    w.dialogs.nextAnswer(w.chosen(QStringLiteral("登记表.xls")));
    w.output.btnSaveAsClick();
    EXPECT_TRUE(w.dialogs.messages().isEmpty()) << w.dialogs.messages().join(u'|').toStdString();
    const BookSheet sheet = readOfficeBook(w.chosen(QStringLiteral("登记表.xls")));
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.at(0, 0).text.toStdString(), "运动员登记表");
    const QList<QTextTable *> tables = tablesOf(f.rve->document());
    ASSERT_EQ(tables.size(), 2);
    for (QTextTable *table : tables) {
        const QString first = cellText(table, 0, 0);
        int at = 0;
        while (at < sheet.rowCount && sheet.at(at, 0).text != first)
            ++at;
        SCOPED_TRACE(first.toStdString());
        ASSERT_LT(at, sheet.rowCount);
        // 人数 12 and the result 10.50 are numbers, everything else text.
        const bool results = first == u"项目";
        reporttest::expectSheetShowsTable(sheet, at, table, [results](int r, int c) {
            return results ? r == 1 && c == 1 : r == 2 && c == 3;
        });
    }
}

// A booklet of two tables of other widths between their group labels, under a title and a
// subtitle, ending in the note of a count that failed: the workbook of each library shows every
// line as a row of its own and every table under its own headings, in the document's order.
TEST(ExcelRoads, EveryTableAndLineOfADocumentStandsInTheWorkbookInItsOrder) {
    ARENA_REQUIRE_ORACLE("soffice");
    for (const bool printLibrary : {false, true}) {
        SCOPED_TRACE(printLibrary ? "print library" : "report library");
        RoadFrame w(printLibrary ? TRVE_FrameVariant::Paperline() : TRVE_FrameVariant::Docsmith());
        TRVE_Frame &f = w.frame;
        f.InitNewPaper(QStringLiteral("秩序册"));
        const QStringList lines = {"秩序册",
                                   "演示市体育局 2026年度",
                                   "田径 甲组",
                                   "田径 乙组",
                                   "本表不完整，以下各行获取数据失败：",
                                   "游泳：测试服务器拒绝了查询"};
        f.AddTextLineToPaper(lines[0], 2, 1);
        f.AddTextLineToPaper(lines[1], 1, 1);
        f.AddTextLineToPaper(lines[2], 1, 0);
        ASSERT_NE(f.BeginTitledTable(QStringLiteral("注册号;姓名;报名人数"), "60;80;60", 3, 1, 3),
                  nullptr);
        const QStringList first[] = {{"20260101", "张三", "3"}, {"20260102", "王𠀀", "12"}};
        for (const QStringList &row : first)
            f.AddRowToTable(&row, 1);
        f.WriteTableToPaper(1);
        f.AddTextLineToPaper(lines[3], 1, 0);
        ASSERT_NE(f.BeginTitledTable(QStringLiteral("参赛号;单位;总分;成绩;名次"),
                                     "40;120;40;40;40", 3, 1, 3),
                  nullptr);
        const QStringList second[] = {{"131", "第一中学代表队", "847\r", "10.50", "1"},
                                      {"0132", "实验中学代表队", "790", "11.02", "2"}};
        for (const QStringList &row : second)
            f.AddRowToTable(&row, 1);
        f.WriteTableToPaper(1);
        f.AddTextLineToPaper(lines[4] + u'\r' + lines[5], 1, 0);
        ASSERT_TRUE(f.TemplateExportable());

        w.dialogs.nextAnswer(w.chosen(QStringLiteral("秩序册.xls"))); // the print library asks
        w.output.SaveToExcel();
        const QString workbook =
            printLibrary ? w.chosen(QStringLiteral("秩序册.xls")) : w.frame.ExportFileName();
        const BookSheet sheet = readOfficeBook(workbook);
        ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
        int at = 0;
        for (const QString &line : lines) {
            SCOPED_TRACE(line.toStdString());
            const int found = sheet.findRow(line, at);
            ASSERT_GE(found, at) << "not in the workbook after row " << at;
            at = found + 1;
            if (line == lines[2] || line == lines[3]) { // a group's table follows its label
                const QList<QTextTable *> tables = tablesOf(f.rve->document());
                ASSERT_EQ(tables.size(), 2);
                QTextTable *table = tables.at(line == lines[2] ? 0 : 1);
                // Identifiers are text in every row, counts, points and results numbers.
                reporttest::expectSheetShowsTable(sheet, at, table,
                                                  [](int r, int c) { return r > 0 && c >= 2; });
                at += table->rows();
            }
        }
        // The decathlon points as a number, registration numbers as text.
        const int points = sheet.findRow(QStringLiteral("131|第一中学代表队|847|10.50|1"));
        ASSERT_GE(points, 0);
        EXPECT_EQ(sheet.at(points, 2).kind, arena::test::BookCell::Number);
        EXPECT_EQ(sheet.at(points, 2).number, 847);
        const int registered = sheet.findRow(QStringLiteral("20260101|张三|3"));
        ASSERT_GE(registered, 0);
        EXPECT_EQ(sheet.at(registered, 0).kind, arena::test::BookCell::Text);
        EXPECT_GE(sheet.findRow(QStringLiteral("20260102|王𠀀|12")), 0);
    }
}

// Texts that a cell cannot hold as they are: longer than 32 767 characters (one of them cut
// right before a character of two code units), with a NUL, of a megabyte; and a name with a
// character of CJK Extension B. Both the intermediate .xlsx and the saved .xls are read back.
TEST(ExcelRoads, ATextACellCannotHoldIsCutBetweenWholeCharactersAndNamed) {
    ARENA_REQUIRE_ORACLE("soffice");
    const QString rare = QStringLiteral("张𡒄𠀀");
    SheetModel model;
    model.cells = {
        {0, 0, 1, 1, QString(40000, u'x'), {}, false},
        {1, 0, 1, 1, QString(32766, u'a') + QStringLiteral("𠀀") + QStringLiteral("b"), {}, false},
        {2, 0, 1, 1, QStringLiteral("前") + QChar(0) + QStringLiteral("后"), {}, false},
        {3, 0, 1, 1, rare, {}, false},
        {4, 0, 1, 1, QString(1 << 20, u'y'), {}, false},
    };
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("cells.xlsx"));
    QString error;
    ASSERT_TRUE(writeSheetXlsx(model, xlsx, &error)) << error.toStdString();
    ReportExportStatus status;
    ASSERT_TRUE(OfficeExports::exportExcelByOle(model, dir.filePath(QStringLiteral("cells")), false,
                                                status, OfficeContext{}));
    for (const QString &file : {xlsx, dir.filePath(QStringLiteral("cells.xls"))}) {
        SCOPED_TRACE(file.toStdString());
        const BookSheet sheet = readOfficeBook(file);
        ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
        EXPECT_EQ(sheet.at(0, 0).text, QString(32767, u'x'));
        EXPECT_EQ(sheet.at(1, 0).text, QString(32766, u'a')); // not half of 𠀀, no "?"
        EXPECT_EQ(sheet.at(2, 0).text, QStringLiteral("前后"));
        EXPECT_EQ(sheet.at(3, 0).text, rare);
        EXPECT_EQ(sheet.at(4, 0).text, QString(32767, u'y'));
        for (auto it = sheet.rowHeights.cbegin(); it != sheet.rowHeights.cend(); ++it)
            EXPECT_LE(*it, 409) << "row " << it.key();
        EXPECT_EQ(sheet.rowText(6),
                  QStringLiteral("注意：以下单元格的文字超过32767个字符，只保存了前32767个字符："
                                 "A1、A2、A5"));
    }
}

// A query table in sections (the judges by grade), under a subtitle, with row numbers: each
// section's line (its grade and the subtitle) stands above its own table, whose headings and
// recorded rows follow without the row numbers; a registration number stays text.
TEST(ExcelRoads, EachSectionOfAQueryTableKeepsItsLineAndItsHeadings) {
    ARENA_REQUIRE_ORACLE("soffice");
    RoadFrame w(TRVE_FrameVariant::Docsmith());
    const QStringList fields = {"grade", "name", "regno", "count"};
    QJsonArray rows = makeRows(fields, {{"国家级", "周建华", "20260101", "3"},
                                        {"一级", "林晓燕", "20260102", "2"},
                                        {"一级", "何志远", "20260103", "12"}});
    w.frame.StandardTableFromRows(&rows, fields.join(u';'), QStringLiteral("等级;姓名;注册号;场次"),
                                  "60C;80L;80C;40R", "grade", QStringLiteral("裁判员名册"),
                                  QStringLiteral("演示市体育局 2026年度"), "", 0, 0, 30);
    ASSERT_TRUE(w.frame.TemplateExportable());
    w.output.SaveToExcel();
    const BookSheet sheet = readOfficeBook(w.frame.ExportFileName());
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    QStringList shown;
    for (int r = 0; r < sheet.rowCount; ++r)
        shown << sheet.rowText(r);
    // Under the print title, the report's own title before each section.
    EXPECT_EQ(shown, (QStringList{"裁判员名册_演示市体育局_2026年度", "裁判员名册",
                                  "国家级\t演示市体育局 2026年度", "等级|姓名|注册号|场次",
                                  "国家级|周建华|20260101|3", "裁判员名册",
                                  "一级\t演示市体育局 2026年度", "等级|姓名|注册号|场次",
                                  "一级|林晓燕|20260102|2", "一级|何志远|20260103|12"}))
        << shown.join(u'\n').toStdString();
    for (int r : {4, 8, 9}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(sheet.at(r, 2).kind, arena::test::BookCell::Text) << "注册号";
        EXPECT_EQ(sheet.at(r, 3).kind, arena::test::BookCell::Number) << "场次";
    }
}

// A query table appended after another under a set-up of its own (which starts a new record),
// and a free-form table after them: each table keeps its own values, none reads the later
// record's texts in its place, and none shows its row numbers.
TEST(ExcelRoads, TablesOfEarlierRecordsKeepTheirOwnValues) {
    ARENA_REQUIRE_ORACLE("soffice");
    RoadFrame w(TRVE_FrameVariant::Docsmith());
    const QStringList fields = {"event", "count"};
    QList<QStringList> events;
    for (int k = 1; k <= 8; ++k) // more texts than the first table recorded
        events << QStringList{QStringLiteral("项目%1").arg(k), QString::number(k)};
    QJsonArray rows = makeRows(fields, events);
    w.frame.StandardTableFromRows(&rows, fields.join(u';'), QStringLiteral("项目;人数"), "60L;40R",
                                  "", QStringLiteral("项目统计"), "", "", 1, 0, 0);
    w.frame.rve->moveCursor(QTextCursor::End); // the fill left the caret at the top
    ASSERT_NE(w.frame.BeginTitledTable(QStringLiteral("单位;人数"), "80;40", 3, 1, 3), nullptr);
    const QStringList unit = {"一区", "3"};
    w.frame.AddRowToTable(&unit, 1);
    w.frame.WriteTableToPaper(1);
    ASSERT_TRUE(w.frame.TemplateExportable());
    w.output.SaveToExcel();
    const BookSheet sheet = readOfficeBook(w.frame.ExportFileName());
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    for (const char *row : {"身份证号|电话|代码|出生年月|成绩|人数|得分",
                            "110101201012151234|13800138000|0012|2010-12|1:02.35|12|10.50",
                            "11010120101215123X|13900139001|0300|2009-01|58.30|7|9.75", "项目|人数",
                            "项目1|1", "项目8|8", "单位|人数", "一区|3"})
        EXPECT_GE(sheet.findRow(QString::fromUtf8(row)), 0) << row;
}

namespace {

// The print library asks for the workbook's name, the report library names it itself.
BookSheet savedToExcel(RoadFrame &w, const QString &name) {
    if (w.frame.Variant().savesAskForFile)
        w.dialogs.nextAnswer(w.chosen(name));
    w.output.SaveToExcel();
    EXPECT_TRUE(w.dialogs.messages().isEmpty()) << w.dialogs.messages().join(u'|').toStdString();
    return readOfficeBook(w.frame.Variant().savesAskForFile ? w.chosen(name)
                                                            : w.frame.ExportFileName());
}

} // namespace

// A host that writes the rows of a one-call table itself, row by row through the table
// primitives (the key in every row, subtotals and the total, empty cells, the blank of a total
// column without a value, a name of two lines, identity numbers and codes), and saves the paper as
// Excel: its workbook holds every cell where the one-call save of the same rows holds it, of the
// same kind, and the total's label merged over two columns is a merged range there, covering
// nothing else.
TEST(ExcelRoads, ATableWrittenRowByRowSavesEveryCellAsTheOneCallSaveDoes) {
    ARENA_REQUIRE_ORACLE("soffice");
    const QStringList fields = {"unit", "idno", "code", "name", "score", "count"};
    const QString captions = QStringLiteral("单位;身份证号;代码;姓名;成绩;人数");
    const QList<QStringList> values = {
        {"第一中学", "110101201012151234", "0012", "张三\r(队长)", "10.50", "3"},
        {"第一中学", "11010120101215123X", "0300", "", "9.75", "2"},
        {"实验中学", "110101200901011111", "12", "李四", "", "4"},
    };
    for (const bool printLibrary : {false, true}) {
        SCOPED_TRACE(printLibrary ? "print library" : "report library");
        RoadFrame w(printLibrary ? TRVE_FrameVariant::Paperline() : TRVE_FrameVariant::Docsmith());
        TRVE_Frame &f = w.frame;
        QJsonArray rows = makeRows(fields, values);
        f.StandardTableFromRows(&rows, fields.join(u';'), captions,
                                "80KOL;150L;40C;60L;50TC2;40TC0", "", QStringLiteral("成绩汇总"),
                                "", "", 0, 0, 0);
        const QStringList recorded = f.CellTextList();
        const int columns = f.ColumnCount();
        ASSERT_EQ(columns, 6);
        const BookSheet oneCall = savedToExcel(w, QStringLiteral("一次.xls"));

        f.InitNewPaper(QStringLiteral("成绩汇总"));
        f.AddTextLineToPaper(QStringLiteral("成绩汇总"), 2, 1);
        ASSERT_NE(f.BeginTitledTable(captions, "80;150;40C;60;50C;40C", 3, 1, 3), nullptr);
        const int rowCount = int(recorded.size() / columns);
        for (int r = 0; r < rowCount; ++r) {
            const QStringList row = recorded.mid(r * columns, columns);
            f.AddRowToTable(&row, 1);
        }
        ASSERT_EQ(recorded.at((rowCount - 1) * columns), QStringLiteral("总计"));
        f.CurrentTable()->mergeCells(rowCount, 0, 2, 1); // the total's label over two columns
        f.WriteTableToPaper(1);
        const BookSheet rowByRow = savedToExcel(w, QStringLiteral("逐行.xls"));

        ASSERT_TRUE(oneCall.error.isEmpty() && rowByRow.error.isEmpty())
            << oneCall.error.toStdString() << rowByRow.error.toStdString();
        const QString headings = QStringLiteral("单位|身份证号|代码|姓名|成绩|人数");
        const int theirs = oneCall.findRow(headings), ours = rowByRow.findRow(headings);
        ASSERT_GE(theirs, 0);
        ASSERT_GE(ours, 0);
        ASSERT_EQ(rowByRow.rowCount - ours, oneCall.rowCount - theirs);
        ASSERT_EQ(oneCall.rowCount - theirs, 1 + rowCount);
        for (int r = 0; r <= rowCount; ++r)
            for (int c = 0; c < columns; ++c) {
                SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(r).arg(c).toStdString());
                const arena::test::BookCell &expected = oneCall.at(theirs + r, c);
                EXPECT_EQ(rowByRow.at(ours + r, c).kind, expected.kind);
                EXPECT_EQ(rowByRow.at(ours + r, c).shown(), expected.shown());
            }
        QList<QRect> merged; // within the table: the line above it spans the sheet
        for (const QRect &range : rowByRow.merged)
            if (range.top() >= ours)
                merged << range;
        EXPECT_EQ(merged, QList<QRect>{QRect(0, ours + rowCount, 2, 1)});
        // The one-call save itself as the report shows it: identifiers and codes as text, the
        // name's two lines in one cell, results and counts as numbers.
        const QString first = oneCall.rowText(theirs + 1);
        EXPECT_EQ(first, QStringLiteral("第一中学|110101201012151234|0012|张三\n(队长)|10.50|3"));
        EXPECT_EQ(oneCall.at(theirs + 1, 1).kind, arena::test::BookCell::Text);
        EXPECT_EQ(oneCall.at(theirs + 1, 4).kind, arena::test::BookCell::Number);
        EXPECT_EQ(oneCall.rowText(theirs + 4),
                  QStringLiteral("实验中学|110101200901011111|12|李四| |4"));
        EXPECT_EQ(oneCall.at(theirs + 4, 2).kind, arena::test::BookCell::Text);
    }
}
