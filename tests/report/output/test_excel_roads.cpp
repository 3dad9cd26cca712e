// Every Excel road of both report libraries read back with FreeXL: each recorded cell stands in
// its place as the report shows it, identity and phone numbers, codes and dates as text, counts
// and results as numbers; and a document's tables keep their merged cells and their columns.
#include "Oracles.h"
#include "RecordingOpener.h"
#include "ReportTable.h"
#include "ReportTestSupport.h"
#include "Rveframe.h"
#include "SheetChecks.h"
#include "TRVE_FrameOutput.h"
#include "XlsSheet.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>

using namespace report::output;
using arena::test::readXlsSheet;
using arena::test::XlsSheet;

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

// The workbook of a builder table: caption, headings, then every recorded row in its columns.
void expectRecordedTable(const XlsSheet &sheet, const QString &caption, const QStringList &headings,
                         const QStringList &cells) {
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.at(0, 0).text, caption);
    ASSERT_FALSE(headings.isEmpty());
    EXPECT_EQ(sheet.rowText(1), headings.join(u'|'));
    const int columns = int(headings.size());
    ASSERT_EQ(sheet.rows.size(), 2 + cells.size() / columns);
    for (int i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("cell %1").arg(i).toStdString());
        reporttest::expectSheetCell(sheet.at(2 + i / columns, i % columns), cells.at(i));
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
        const XlsSheet sheet = readXlsSheet(workbook);
        const QStringList headings =
            road.details
                ? QStringList{"身份证号", "电话", "代码", "出生", "成绩", "人数", "得分"}
                : QStringList{"身份证号", "电话", "代码", "出生年月", "成绩", "人数", "得分"};
        expectRecordedTable(
            sheet, road.details ? QStringLiteral("明细") : QStringLiteral("首次注册汇总"), headings,
            road.details ? w.frame.DetCellTextList() : w.frame.CellTextList());
        // The values the issue named, whole and as text.
        EXPECT_EQ(sheet.at(2, 0).text, QStringLiteral("110101201012151234"));
        EXPECT_EQ(sheet.at(2, 1).text, QStringLiteral("13800138000"));
        EXPECT_EQ(sheet.at(3, 0).text, QStringLiteral("11010120101215123X"));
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
    const XlsSheet sheet = readXlsSheet(w.chosen(QStringLiteral("登记表.xls")));
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.at(0, 0).text.toStdString(), "运动员登记表");
    const QList<QTextTable *> tables = tablesOf(f.rve->document());
    ASSERT_EQ(tables.size(), 2);
    for (QTextTable *table : tables) {
        const QString first = cellText(table, 0, 0);
        int at = 0;
        while (at < sheet.rows.size() && sheet.at(at, 0).text != first)
            ++at;
        SCOPED_TRACE(first.toStdString());
        ASSERT_LT(at, sheet.rows.size());
        reporttest::expectSheetShowsTable(sheet, at, table);
    }
}
