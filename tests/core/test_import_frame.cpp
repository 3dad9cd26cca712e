// The import frame over an in-memory sheet: title row, columns, required columns, the
// confirmation, the row loop with its failure question, the marks and the closing texts.

#include "ImportTestSupport.h"

#include "platform/Dialogs.h"

#include <gtest/gtest.h>

using namespace importtest;
using imports::RowValues;
using imports::SpreadsheetImportFrame;
using imports::SpreadsheetImportParams;

namespace {

// Short names for the scripted answers. At the confirmation Yes starts the import; at the failure
// question Yes stops it.
constexpr int Yes = platform::Dialogs::Yes;
constexpr int No = platform::Dialogs::No;

// The values index the row's texts and the found columns; `Slots` stands last and so gives their
// number.
enum Slot { Name, Unit, Sport, Slots };

// A small importer: name, unit and sport; name and unit required; a row without a name ends,
// a row without a sport is skipped; the server refuses the names in `refused`.
struct Importer {
    SpreadsheetImportParams params;
    // Names in the order they were handed to `send`, refused ones included.
    QStringList sent;
    QStringList refused;

    // The `send` lambda holds `this`, so do not copy an Importer: the copy would record into, and
    // take its refusals from, the original.
    Importer() {
        // With the equals sign the trimmed cell must be the title itself; a full-width blank in
        // front of it is already too much.
        params.titleAliases = "=姓名|=单位|项目";
        params.noTitleMessage = QStringLiteral("未匹配到标题行，无法导入！");
        params.slotCount = Slots;
        params.columns = {{Name, "=姓名"}, {Unit, "=单位"}, {Sport, "项目"}};
        // Gets the column found for each slot, -1 for none. An empty text lets the import go on;
        // any other text is shown and ends the run with -1. The name is checked first, so it is
        // the one reported if both are missing.
        params.requiredColumns = [](const QList<int> &c) {
            if (c.value(Name, -1) < 0)
                return QStringLiteral("缺少姓名列");
            return c.value(Unit, -1) < 0 ? QStringLiteral("缺少单位列") : QString();
        };
        // Ends the whole list at the first row without a name, even if more rows follow, whereas
        // `isSkip` passes over a single row.
        params.isEnd = [](const RowValues &v) { return v.value(Name).isEmpty(); };
        params.isSkip = [](const RowValues &v) { return v.value(Sport).isEmpty(); };
        // False marks the row as failed; the reason shown for it comes from the host.
        params.send = [this](int, const RowValues &v) {
            sent << v.value(Name);
            return !refused.contains(v.value(Name));
        };
        // Appended directly to the reason, which is why it begins with its own line breaks.
        params.failurePrompt = QStringLiteral("\r\r运动员信息添加失败，是否终止导入进程？");
    }

    // The path only serves as a name here, since the rows come from the FakeHost. The result is -1
    // if the import never got to its confirmation and 0 otherwise, even after a cancel or failed
    // rows.
    int run(FakeHost &host, RecordingProgress *progress = nullptr) {
        return SpreadsheetImportFrame(params, host)
            .run(QStringLiteral("/data/名单.xlsx"), progress);
    }
};

const QStringList kTitles{"姓名", "单位", "项目"};

} // namespace

// The result counts rows from 1, and 0 means that none was found. Matches must stand together in
// one row: with two needed, rows 1 and 2 hold one each and are not added up, so row 3 is the
// answer.
TEST(ImportFrame, FindsTheTitleRow) {
    const struct {
        const char *name;
        Rows rows;
        int cellsNeeded;
        int expected;
    } cases[] = {
        {"first row", {kTitles}, 1, 1},
        {"below a heading, not in column 1", {{"2026年名单"}, {}, {"", "", "单位", "x"}}, 1, 3},
        {"padded title", {{" 姓名\t"}}, 1, 1},
        {"full-width blank is part of the text", {{"\u3000姓名"}}, 1, 0},
        {"~~ cells are passed over", {{"~~姓名"}, {"单位"}}, 1, 2},
        {"column 11 is too far", {{"", "", "", "", "", "", "", "", "", "", "姓名"}}, 1, 0},
        {"row 11 is too far", Rows(10, QStringList{"说明"}) + Rows{{"姓名"}}, 1, 0},
        {"two cells needed in one row", {{"姓名"}, {"单位"}, {"姓名", "x", "项目"}}, 2, 3},
    };
    for (const auto &c : cases) {
        const auto sheet = sheetOf(c.rows);
        EXPECT_EQ(SpreadsheetImportFrame::findTitleRow(*sheet, "=姓名|=单位|项目", c.cellsNeeded),
                  c.expected)
            << c.name;
    }
}

// The mark goes two columns beyond the one where the scan stops. Titles in A to E leave 6 and 7
// empty, so it stops at 7 and marks in 9. With gaps at 2 and 4 it stops at 4, marks in 6 and never
// sees the title in 5, hence the -1.
TEST(ImportFrame, ScansColumnsUpToTheSecondEmptyTitle) {
    Importer importer;
    const struct {
        const char *name;
        QStringList titles;
        // The last column to be read. Without a second gap the scan stops one column after it: 29
        // gives 30 and the mark column 32, 3 gives 4 and 6.
        int lastTitleColumn;
        QList<int> columns; // name, unit, sport
        int markColumn;
    } cases[] = {
        {"titles A-E", {"姓名", "单位", "项目", "备注", "x"}, 29, {1, 2, 3}, 9},
        {"gaps need not be adjacent", {"姓名", "", "单位", "", "项目"}, 29, {1, 3, -1}, 6},
        {"the right-hand title wins", {"姓名", "项目名称", "单位", "项目"}, 29, {1, 3, 4}, 8},
        {"no gap up to column 29",
         QStringList{"姓名", "单位"} + QStringList(26, QStringLiteral("x")) + QStringList{"项目"},
         29,
         {1, 2, 29},
         32},
        {"a shorter scan", {"姓名", "单位", "x", "项目"}, 3, {1, 2, -1}, 6},
    };
    for (const auto &c : cases) {
        importer.params.lastTitleColumn = c.lastTitleColumn;
        QList<int> columns;
        const auto sheet = sheetOf({c.titles});
        EXPECT_EQ(SpreadsheetImportFrame::scanColumns(*sheet, 1, importer.params, columns),
                  c.markColumn)
            << c.name;
        EXPECT_EQ(columns, c.columns) << c.name;
    }
}

// Each way out before the rows shows one message, asks nothing and sends nothing.
TEST(ImportFrame, ExitsBeforeTheRowsWithTheirMessages) {
    const struct {
        const char *name;
        Rows rows;
        bool openFails;
        QString message;
        // Once the workbook is open, "start" must be followed by "end" on an early exit too. If
        // opening fails, neither happens.
        QStringList events;
    } cases[] = {
        {"no workbook",
         {kTitles},
         true,
         "打开Excel文件出错!\r文件不是Excel工作簿（xlsx或xls）",
         {"open"}},
        {"no title row", {{"说明"}}, false, "未匹配到标题行，无法导入！", {"open", "start", "end"}},
        {"no name column", {{"单位", "项目"}}, false, "缺少姓名列", {"open", "start", "end"}},
        {"no unit column", {{"姓名", "项目"}}, false, "缺少单位列", {"open", "start", "end"}},
    };
    for (const auto &c : cases) {
        // A new importer for each case, so that `sent` cannot hold names from the case before.
        Importer importer;
        FakeHost host(c.rows);
        host.openFails = c.openFails;
        EXPECT_EQ(importer.run(host), -1) << c.name;
        EXPECT_EQ(host.messages, QStringList{c.message}) << c.name;
        EXPECT_EQ(host.events, c.events) << c.name;
        EXPECT_TRUE(host.questions.isEmpty()) << c.name;
        EXPECT_TRUE(importer.sent.isEmpty()) << c.name;
    }
}

TEST(ImportFrame, FileNameRuleStopsBeforeTheWorkbookIsOpened) {
    Importer importer;
    // Returns an empty text to accept the path, otherwise the message to show. The path used by
    // `Importer::run` lacks the wanted word and is refused.
    importer.params.fileNameRule = [](const QString &path) {
        return path.contains(u"文化") ? QString() : QStringLiteral("文件名称不符合规范!");
    };
    FakeHost host({kTitles});
    EXPECT_EQ(importer.run(host), -1);
    EXPECT_EQ(host.messages, QStringList{"文件名称不符合规范!"});
    EXPECT_TRUE(host.events.isEmpty());
}

TEST(ImportFrame, CancelAtTheConfirmationSendsNothingAndSavesNothing) {
    Importer importer;
    // No answers are scripted, and the confirmation then counts as declined.
    FakeHost host({kTitles, {"张三", "一中", "游泳"}});
    RecordingProgress progress;
    // Declining is not an error, so the result is 0 and not -1.
    EXPECT_EQ(importer.run(host, &progress), 0);
    EXPECT_EQ(host.questions, QStringList{QString::fromUtf8(imports::kImportConfirmText)});
    // Guards the index below. The text is compared in full once more, so that a change of the
    // constant itself is noticed.
    ASSERT_GT(host.questions.size(), 0);
    EXPECT_EQ(host.questions[0],
              QStringLiteral("该文档数据符合导入条件。\r\r导入操作具有风险，请谨慎"
                             "使用。\r\r是否继续执行数据导入操作？"));
    EXPECT_EQ(progress.texts, QStringList{"已终止导入。"});
    EXPECT_TRUE(importer.sent.isEmpty());
    EXPECT_EQ(host.saves, 0);
    EXPECT_EQ(host.events, (QStringList{"open", "start", "end"}));
    // The refresh is requested even though nothing was imported.
    EXPECT_EQ(host.refreshes, 1);
}

// Rows keep their number in the sheet: with the titles in row 2, data begins at 3. Row 4 is
// skipped without a text or a progress step, and row 6 ends the list, so the complete row 7 is not
// sent.
TEST(ImportFrame, RowsRunToTheFirstEndRowSkippingRowsWithoutRequest) {
    Importer importer;
    FakeHost host({{"2026年名单"},
                   kTitles,
                   {"张三", "一中", "游泳"},
                   {"李四", "一中", ""}, // skipped
                   {" 王五 ", "二中", "田径"},
                   {"", "二中", "体操"}, // ends
                   {"赵六", "三中", "足球"}});
    host.answers = {Yes};
    RecordingProgress progress;
    EXPECT_EQ(importer.run(host, &progress), 0);
    // The blanks around the second name are gone before the row is sent.
    EXPECT_EQ(importer.sent, (QStringList{"张三", "王五"}));
    EXPECT_EQ(progress.texts, (QStringList{"第3行导入成功", "第5行导入成功", "已完成上传"}));
    EXPECT_EQ(host.progressRows, (QList<int>{3, 5}));
    EXPECT_EQ(host.events, (QStringList{"open", "start", "end"}));
    EXPECT_EQ(host.saves, 0); // nothing to mark
}

// Two rows fail but only the first one asks. The later one is reported in the progress text, and
// both are marked in the document.
TEST(ImportFrame, FirstFailureAsksThenLaterFailuresOnlyShowAndMark) {
    Importer importer;
    importer.refused = {"李四", "赵六"};
    FakeHost host({kTitles,
                   {"张三", "一中", "游泳"},
                   {"李四", "一中", "田径"},
                   {"王五", "二中", "田径"},
                   {"赵六", "二中", "体操"}});
    // One answer for the confirmation and one for the single failure question; No means that the
    // import goes on.
    host.answers = {Yes, No};
    RecordingProgress progress;
    EXPECT_EQ(importer.run(host, &progress), 0);
    EXPECT_EQ(importer.sent, (QStringList{"张三", "李四", "王五", "赵六"}));
    ASSERT_EQ(host.questions.size(), 2);
    // The reason, the importer's prompt and the frame's note that later errors will only be marked
    // are joined in this order.
    EXPECT_EQ(
        host.questions[1],
        QStringLiteral("身份证号码已存在\r\r运动员信息添加失败，是否终止导入进程？\r如果继续导入，"
                       "后续类似错误将不再提示，仅在文档中标注 。"));
    EXPECT_EQ(progress.texts,
              (QStringList{"第2行导入成功", "第4行导入成功", "正在导入第5行，身份证号码已存在",
                           "已完成上传，导入失败2行"}));
    // The row that raised the question reports no progress.
    EXPECT_EQ(host.progressRows, (QList<int>{2, 4, 5}));
    // Both marks are saved, also the one for the row that was only shown in the progress text.
    ASSERT_EQ(host.saved.size(), 2);
    EXPECT_EQ(host.saved[0].row, 3);
    EXPECT_EQ(host.saved[0].column, 7); // titles A-C, D and E empty: E + 2
    EXPECT_EQ(host.saved[0].text, QStringLiteral("身份证号码已存在"));
    EXPECT_EQ(host.saved[1].row, 5);
    EXPECT_EQ(host.events, (QStringList{"open", "start", "end"}));
}

// Stopping ends the row loop, not the closing work: the second person is not sent, yet the mark is
// saved and the failure counted.
TEST(ImportFrame, YesAtTheFailureQuestionStopsButStillSavesTheMark) {
    Importer importer;
    importer.refused = {"李四"};
    FakeHost host({kTitles, {"李四", "一中", "田径"}, {"王五", "二中", "田径"}});
    host.answers = {Yes, Yes};
    RecordingProgress progress;
    EXPECT_EQ(importer.run(host, &progress), 0);
    EXPECT_EQ(importer.sent, QStringList{"李四"});
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(progress.last(), QStringLiteral("已完成上传，导入失败1行"));
}

// A mark that cannot be written does not undo the import. The closing text keeps the failure count
// and adds a note for both statuses other than Saved.
TEST(ImportFrame, MarksThatCannotBeSavedAreReportedInTheClosingText) {
    const struct {
        platform::WorkbookSaveStatus status;
        const char *text;
    } cases[] = {
        {platform::WorkbookSaveStatus::Saved, "已完成上传，导入失败1行"},
        {platform::WorkbookSaveStatus::NotWritable,
         "已完成上传，导入失败1行，错误标注未能写入文档"},
        {platform::WorkbookSaveStatus::Failed, "已完成上传，导入失败1行，错误标注未能写入文档"},
    };
    for (const auto &c : cases) {
        Importer importer;
        importer.refused = {"李四"};
        FakeHost host({kTitles, {"李四", "一中", "田径"}, {"王五", "二中", "田径"}});
        host.answers = {Yes, No};
        // Sets the outcome the fake host reports for saving; the import itself runs the same in
        // all three cases.
        host.saveResult.status = c.status;
        RecordingProgress progress;
        importer.run(host, &progress);
        EXPECT_EQ(importer.sent, (QStringList{"李四", "王五"}));
        EXPECT_EQ(progress.last().toStdString(), c.text);
    }
}

TEST(ImportFrame, ReadFailureStopsTheRowsAndKeepsWhatWasSent) {
    Importer importer;
    // Returning false stands for a row that could not be read, which ends the loop at once, unlike
    // a refused row.
    importer.params.derive = [](RowValues &v, const QList<int> &) {
        return v.value(Name) != u"坏行";
    };
    FakeHost host(
        {kTitles, {"张三", "一中", "游泳"}, {"坏行", "一中", "游泳"}, {"王五", "一中", "游泳"}});
    host.answers = {Yes};
    RecordingProgress progress;
    // The row sent earlier stays imported and the result is 0. The closing text counts no failure,
    // as the unreadable row was never sent.
    EXPECT_EQ(importer.run(host, &progress), 0);
    EXPECT_EQ(importer.sent, QStringList{"张三"});
    EXPECT_EQ(host.messages, QStringList{"Excel文档读取错误，终止导入"});
    EXPECT_EQ(progress.last(), QStringLiteral("已完成上传"));
}

// Covers the switches that replace the usual handling: a question for each failure, no marks, no
// count in the closing text, and a hook after the rows.
TEST(ImportFrame, ImportersThatAskOnEveryFailureAndMarkNothing) {
    Importer importer;
    importer.refused = {"李四", "赵六"};
    importer.params.askEveryFailure = true;
    importer.params.markFailures = false;
    importer.params.finalTextCountsFailures = false;
    // The placeholder takes the row number in the sheet, so the one successful row gives
    // "正在导入第3行".
    importer.params.successText = QStringLiteral("正在导入第%1行");
    int afterRows = 0;
    importer.params.afterRows = [&](imports::ImportHost &, platform::ProgressText *) {
        ++afterRows;
    };
    FakeHost host(
        {kTitles, {"李四", "一中", "田径"}, {"王五", "二中", "田径"}, {"赵六", "二中", "体操"}});
    // The confirmation takes the first answer and the two refused rows take one each. With fewer
    // answers the last question would not be scripted.
    host.answers = {Yes, No, No};
    RecordingProgress progress;
    importer.run(host, &progress);
    ASSERT_EQ(host.questions.size(), 3);
    // The note about later errors is left out, because with this setting they do ask again.
    EXPECT_EQ(host.questions[2],
              QStringLiteral("身份证号码已存在\r\r运动员信息添加失败，是否终止导入进程？"));
    EXPECT_EQ(progress.texts, (QStringList{"正在导入第3行", "已完成上传"}));
    EXPECT_EQ(host.saves, 0);
    // The hook runs once for the whole import, not once per row.
    EXPECT_EQ(afterRows, 1);
}
