// The header-map reader on sheets held in memory: title row, exact and required markers,
// column limits, end of data, names and lap values. One table, one sheet per case.
#include "FakeWorkbook.h"
#include "VrsTestBed.h"

#include <gtest/gtest.h>

using namespace vrstest;

namespace {
// Used to push titles to the right: after blanks(10) the next cell stands in column 11.
QStringList blanks(int n) {
    return QStringList(n, QString());
}

// The rows put on top hold no cells at all, not empty ones. With n = 10 the titles land in row 11,
// just past the last row searched for them.
Grid belowEmptyRows(int n, const Grid &rows) {
    Grid grid(size_t(n), QStringList{});
    grid.insert(grid.end(), rows.begin(), rows.end());
    return grid;
}

// One sheet and the outcome of reading it with one map. A successful case sets rowsJson, a failing
// one sets message, and the null one of the two is not checked.
struct ReadCase {
    const char *name;
    const WorkbookHeaderMap *map;
    // Rows may differ in length. The lap cases rely on it: the second and later laps stand to the
    // right of the lap1 column, under no title.
    Grid grid;
    int code;
    const char *message;  // the last error text on failure
    const char *rowsJson; // the rows read on success
};

// Not a file on disk, just the name under which the grid opener knows the sheet.
const QString kBook = QStringLiteral("/books/case.xlsx");

// The lap cases follow one rule: the lap1 cell and those to its right are numbered from 1, and
// each value goes under its number times the lap length. With length 100 and cells 58.0, empty,
// 2:59.9 this gives lapresult_100 and lapresult_300, and no key for the empty second lap. An empty
// length cell means 50, but without a length column, or with fewer than two laps, nothing is added
// beyond lapresult_1.
std::vector<ReadCase> cases() {
    using namespace VrsMaps;
    // Code -994 means that no title row was found, -993 that a required column is missing, -992
    // that a required cell is empty. Empty titles are counted over the whole row, not in a run:
    // four before 名次 and one after it make five, so 成绩 is not reached. Keys in rowsJson come in
    // the order of the map, not of the sheet, so athletenames stands before athlete1 although its
    // column is the last.
    return {
        {"exact caption with a trailing blank misses the required place",
         &FullRank,
         {{"单位", "名次 ", "成绩"}, {"A", "1", "10"}},
         -993,
         "缺少必要的信息列！名次|排名|rank|place",
         nullptr},
        {"exact ignores case, containment takes longer titles",
         &FullRank,
         {{"TEAM", "RANK", "姓名", "比赛号码"}, {"队1", "1", "张三", "88"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"队1","place":"1","athletenames":"张三","bibid":"88"}])"},
        {"a ~~ heading is passed over",
         &FullRank,
         {{"~~单位 名次"}, {"单位", "名次"}, {"A", "1"}},
         0,
         nullptr,
         R"([{"rowno":"3","delegationname":"A","place":"1"}])"},
        {"titles below row 10", &FullRank, belowEmptyRows(10, {{"单位", "名次"}, {"A", "1"}}), -994,
         "未匹配到标题行!", nullptr},
        {"titles right of column 10",
         &FullRank,
         {blanks(10) + QStringList{"单位", "名次"}},
         -994,
         "未匹配到标题行!",
         nullptr},
        {"nothing read beyond column 49",
         &FullRank,
         {QStringList{"单位", "名次"} + QStringList(47, QStringLiteral("x")) + QStringList{"成绩"},
          QStringList{"A", "1"} + QStringList(47, QStringLiteral("x")) + QStringList{"9"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"A","place":"1"}])"},
        {"the fifth empty title ends the scan",
         &FullRank,
         {QStringList{"单位", " "} + blanks(3) + QStringList{"名次", "", "成绩"},
          {"A", "", "", "", "", "1", "", "9"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"A","place":"1"}])"},
        {"the right one of two equal titles wins",
         &FullRank,
         {{"单位", "名次", "成绩", "成绩"}, {"A", "1", "9.9", "10.1"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"A","place":"1","result":"10.1"}])"},
        {"the first empty row ends the data",
         &FullRank,
         {{"单位", "名次"}, {" A ", "1"}, {" ", ""}, {"B", "2"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"A","place":"1"}])"},
        {"an empty required cell drops everything",
         &FullRank,
         {{"单位", "名次"}, {"A", "1"}, {"", "2"}},
         -992,
         "主要的信息列不能为空！单位|队伍|代表队|team",
         nullptr},
        {"names keep their lines as parts",
         &FullRank,
         {{"单位", "名次", "姓名"}, {"A\nB", "1", "张三\r\n李四\n王五"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"A;B","place":"1","athletenames":"张三;李四;王五"}])"},
        {"a name cell of line breaks only is empty and ends the data",
         &FullRank,
         {{"单位", "名次", "姓名"}, {"A", "1", "张三"}, {"", "", "\r\n"}, {"B", "2", "李四"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"A","place":"1","athletenames":"张三"}])"},
        {"laps expand with the default length",
         &ResultList,
         {{"单位", "分组", "道次", "分段长度", "分段数", "lap1"},
          {"A", "1", "3", "", "4", "30.1", "1:01.2", "1:32.0", "2:03.5"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"A","heatno":"1","laneno":"3","lapcounts":"4","lapresult_1":"30.1","lapresult_50":"30.1","lapresult_100":"1:01.2","lapresult_150":"1:32.0","lapresult_200":"2:03.5"}])"},
        {"laps take the row's length and skip empty laps",
         &ResultList,
         {{"单位", "分组", "道次", "分段长度", "分段数", "lap1"},
          {"A", "1", "3", "100", "3", "58.0", "", "2:59.9"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"A","heatno":"1","laneno":"3","laplen":"100","lapcounts":"3","lapresult_1":"58.0","lapresult_100":"58.0","lapresult_300":"2:59.9"}])"},
        {"one lap or no number adds nothing",
         &ResultList,
         {{"单位", "分组", "道次", "分段长度", "分段数", "lap1"},
          {"A", "1", "3", "50", "1", "30.1", "x"},
          {"B", "1", "4", "50", "二", "31.0", "x"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"A","heatno":"1","laneno":"3","laplen":"50","lapcounts":"1","lapresult_1":"30.1"},{"rowno":"3","delegationname":"B","heatno":"1","laneno":"4","laplen":"50","lapcounts":"二","lapresult_1":"31.0"}])"},
        {"no lap length column, no laps",
         &ResultList,
         {{"单位", "分组", "道次", "分段数", "lap1"}, {"A", "1", "3", "4", "30.1", "1:00"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"A","heatno":"1","laneno":"3","lapcounts":"4","lapresult_1":"30.1"}])"},
        {"heat place, reaction and a contained date in the result list",
         &ResultList,
         {{"单位", "分组", "道次", "小组名次", "RT", "比赛日期"},
          {"A", "1", "2", "3", "0.15", "5/1"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegationname":"A","heatno":"1","laneno":"2","place_heat":"3","gamedate":"5/1","reaction":"0.15"}])"},
        {"relay members, and no contained date in the start list",
         &StartList,
         {{"分组", "道次", "比赛日期", "姓名1", "姓名2", "姓名"},
          {"1", "2", "5/1", "甲", "乙", "甲乙队"}},
         0,
         nullptr,
         R"([{"rowno":"2","heatno":"1","laneno":"2","athletenames":"甲乙队","athlete1":"甲","athlete2":"乙"}])"},
        {"start list lane without heat",
         &StartList,
         {{"单位", "分组", "道次"}, {"", "", "2"}},
         -992,
         "主要的信息列不能为空！分组|小组|组次|HEAT",
         nullptr},
        {"school-grade correction title containing 改后",
         &SchoolgradeCorrection,
         {{"姓名", "改后年级"}, {"甲", "5"}},
         0,
         nullptr,
         R"([{"rowno":"2","name":"甲","schoolgrade":"5"}])"},
        {"position correction title containing 修改",
         &PositionCorrection,
         {{"姓名", "修改位置"}, {"甲", "前锋"}},
         0,
         nullptr,
         R"([{"rowno":"2","name":"甲","position":"前锋"}])"},
        {"points: the first matching item takes a title",
         &Points,
         {{"单位", "名次加牌", "人次加牌", "人次加分"}, {"A", "1", "2", "3"}},
         0,
         nullptr,
         R"([{"rowno":"2","delegation":"A","place":"1","placegolden":"2","placescore":"3"}])"},
        {"session schedule without its session column",
         &SessionSchedule,
         {{"日期", "参赛项目"}, {"2026-05-01", "100米"}},
         0,
         nullptr,
         R"([{"rowno":"2","gamedate":"2026-05-01","eventname":"100米"}])"},
    };
}

// Needs no session and no server, since the reader works on the client alone.
class ReaderRules : public ::testing::TestWithParam<ReadCase> {};
} // namespace

// Reads the sheet of one case through the real LoadExcelRows and checks the code, the error text,
// the rows and the callbacks.
TEST_P(ReaderRules, ReadsAsTheMapSays) {
    const ReadCase &k = GetParam();
    // A new client for every case, so rows or error texts of one case cannot make another pass.
    TSQLServerFunc client;
    // The opener has to be in place before the load, since it is what turns the path into the
    // sheet in memory.
    client.SetWorkbookOpener(gridOpener({{kBook, k.grid}}));
    std::vector<int> progress;
    int starts = 0, ends = 0;
    client.SetProgressCallback([&](int row) { progress.push_back(row); });
    client.SetWorkStartCallback([&] { ++starts; });
    client.SetWorkEndCallback([&] { ++ends; });
    // The map is handed over as two parallel texts, captions and keys, whose entries belong
    // together by position. They are UTF-8, as the captions are Chinese.
    const int code = client.LoadExcelRows(kBook, QString::fromUtf8(k.map->captions),
                                          QString::fromUtf8(k.map->keys));
    EXPECT_EQ(code, k.code);
    // Start and end must each come exactly once on failures too, so an early return in the reader
    // may not skip the end call.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    if (k.message) {
        EXPECT_EQ(client.LastErrorText(), QString::fromUtf8(k.message));
    }
    if (k.rowsJson) {
        // Stops here if there are no rows, because the next line dereferences the pointer.
        ASSERT_NE(client.ResultArray(), nullptr);
        EXPECT_EQ(client.ResultArray()->toJsonText(), QString::fromUtf8(k.rowsJson));
        // Progress is heard once for each row read. The number of calls is compared, not the
        // values passed.
        EXPECT_EQ(int(progress.size()), client.RecordCount());
    }
    // Rows read before the faulty one must not survive: in the case with A in row 2 and an empty
    // team in row 3, the good first row is dropped as well.
    if (code == -992) {
        EXPECT_EQ(client.RecordCount(), 0);
    }
}

// The captions in the case names hold blanks and signs that a test name may not contain, so the
// index serves as name.
INSTANTIATE_TEST_SUITE_P(Cases, ReaderRules, ::testing::ValuesIn(cases()),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

// The three loads share one client and their order matters: the second leaves one row, which the
// failed third must not touch.
TEST(ReaderOpening, CountsMismatchFullWidthSeparatorAndUnreadableFiles) {
    TSQLServerFunc client;
    client.SetWorkbookOpener(gridOpener({{kBook, {{"单位", "名次"}, {"A", "1"}}}}));
    // Two captions stand against one key, so the lists cannot be paired and the load ends with
    // -995.
    EXPECT_EQ(client.LoadExcelRows(kBook, QStringLiteral("a;b"), QStringLiteral("x")), -995);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("标题数量不匹配！"));
    // The full-width semicolon separates entries just like the plain one. The equals sign after a
    // key is a mark for the reader and does not show up in the row, where the keys are u and p.
    ASSERT_EQ(client.LoadExcelRows(kBook, QStringLiteral("单位；名次"), QStringLiteral("u=；p=")),
              0);
    EXPECT_EQ(client.ResultArray()->toJsonText(),
              QStringLiteral(R"([{"rowno":"2","u":"A","p":"1"}])"));
    // A failed opening leaves the rows read before in place.
    EXPECT_EQ(client.LoadExcelRows(QStringLiteral("/books/none.xls"), QStringLiteral("a"),
                                   QStringLiteral("a")),
              -996);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("/books/none.xls,打开Excel文件出错!"));
    // Still the one row of the second load.
    EXPECT_EQ(client.RecordCount(), 1);
}

// Calls the reader with lists written in the test instead of a map, to pin down how the lists are
// split and how the lap keys are recognised.
TEST(ReaderOpening, ListsSplitAsTheEngineSplitsAndLapKeysIgnoreCase) {
    TSQLServerFunc client;
    client.SetWorkbookOpener(gridOpener(
        {{kBook, {{"单位", "分段长度", "分段数", "lap1"}, {"A", "50", "2", "30.1", "1:01.2"}}}}));
    // A trailing separator adds no entry, and an empty alternative never matches every cell.
    ASSERT_EQ(client.LoadExcelRows(kBook, QStringLiteral("单位|;分段长度;分段数;lap1;"),
                                   QStringLiteral("u;LapLen=;LapCounts=;LapResult_1=;")),
              0);
    // Keys taken from the list keep their spelling, as LapResult_1 does, while the expanded ones
    // are always written in lower case. Length 50 and count 2 are found in spite of the capitals
    // and give lapresult_50 and lapresult_100.
    EXPECT_EQ(
        client.ResultArray()->toJsonText(),
        QStringLiteral(R"([{"rowno":"2","u":"A","LapLen":"50","LapCounts":"2",)"
                       R"("LapResult_1":"30.1","lapresult_50":"30.1","lapresult_100":"1:01.2"}])"));
}
