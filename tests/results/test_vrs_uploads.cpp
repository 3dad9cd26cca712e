// Workbook uploads through the real xlsx/xls reader: every header map on a fixture file, the
// rows each request carries, chunking with its progress, and failures along the way.
#include "VrsTestBed.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vrstest;

namespace {
// ARENA_TEST_DATA is joined to the literal beside it while compiling, so it has to be a string
// literal itself. The name is read as Latin-1, which suits the ASCII fixture names.
QString fixture(const char *name) {
    return QStringLiteral(ARENA_TEST_DATA "/results/") + QString::fromLatin1(name);
}

using Upload = std::function<int(TSQLServerFunc &, const QString &)>;

// One upload of one workbook with what must reach the service. The call is held as a
// std::function, so client methods with different parameters fit the same table, and the same file
// can be sent through two methods, as corrections.xlsx is.
struct FixtureCase {
    const char *file;
    Upload upload;
    const char *functitle;
    const char *rowsKey;
    // One number for each expected request, in sending order, so its length is also the number of
    // requests: {50, 50, 20} stands for 120 rows cut into chunks of 50.
    std::vector<int> rowsPerRequest;
    // A short last chunk still counts as a full step: 120 rows in chunks of 50 report 50, 100,
    // 150, and 45 rows in chunks of 20 report 20, 40, 60. A table that fits in one request reports
    // its own row count, such as 10.
    std::vector<int> progress; // what the client's progress callback heard after the reader
    const char *firstRow;
};

// The text is compared as it stands, so key order matters too. The rowno is the sheet row counted
// from 1; 3 for the first data row means that the titles stand in row 2 of this workbook.
const char kRankRow[] =
    R"({"rowno":"3","delegationname":"一队","place":"1","result":"10.5","athletenames":"张三;李四","bibid":"A01","recordtype":"破纪录","gamedate":"2026-05-01","gender":"男","groupname":"甲组","eventname":"100米"})";
// Four laps at a step of 50 give the keys lapresult_50 to lapresult_200. The lap1 cell appears
// twice, under lapresult_1 and under lapresult_50. No laplen key is expected, because empty cells
// leave no key in a row.
const char kResultRow[] =
    R"({"rowno":"2","delegationname":"一队","heatno":"1","laneno":"4","athletenames":"张三","place":"1","place_heat":"1","result":"2:03.50","reaction":"0.65","lapcounts":"4","lapresult_1":"30.10","lapresult_50":"30.10","lapresult_100":"1:01.20","lapresult_150":"1:32.00","lapresult_200":"2:03.50"})";
const char kEntryRow[] =
    R"({"rowno":"2","name":"运动员1","gender":"男","delegationname":"单位1","idcard":"110101201001010001","eventname":"100米自由泳","result":"60.01"})";

// An .xlsx and an .xls file with the same content share one expected row, so a difference between
// the two formats shows up as a failing case.
std::vector<FixtureCase> fixtureCases() {
    using C = TSQLServerFunc;
    // The five arguments after the path are the event context. Left empty, they make the sheet
    // supply gender, group, event and date, which is why kRankRow carries those four keys.
    const Upload rankFromFile = [](C &c, const QString &f) {
        return c.AddRanklistFromFile(f, {}, {}, {}, {}, {});
    };
    const Upload resultList = [](C &c, const QString &f) { return c.AddResultlistData(f, 9); };
    const Upload entries = [](C &c, const QString &f) { return c.AddAthleteinfoData(f); };
    return {
        {"rank_full.xlsx", rankFromFile, "add_ranklist_data", "rankdata", {2}, {}, kRankRow},
        {"rank_full.xls", rankFromFile, "add_ranklist_data", "rankdata", {2}, {}, kRankRow},
        {"rank_full.xlsx",
         [](C &c, const QString &f) { return c.AddRanklistDocument(f, 5); },
         "add_ranklist_data",
         "rankdata",
         {2},
         {2},
         kRankRow},
        // With the whole event context given, the short map reads only the rank columns.
        {"rank_full.xlsx",
         [](C &c, const QString &f) {
             // Compared with kRankRow, the expected row loses gamedate, gender, groupname and
             // eventname: the caller has given them, so the sheet columns are not read.
             return c.AddRanklistFromFile(f, QStringLiteral("甲组"), QStringLiteral("男"),
                                          QStringLiteral("100米"), QStringLiteral("2026-05-01"),
                                          QStringLiteral("15:00"));
         },
         "add_ranklist_data",
         "rankdata",
         {2},
         {},
         R"({"rowno":"3","delegationname":"一队","place":"1","result":"10.5","athletenames":"张三;李四","bibid":"A01","recordtype":"破纪录"})"},
        {"resultlist_laps.xlsx",
         resultList,
         "add_resultlist_data",
         "resultdata",
         {2},
         {},
         kResultRow},
        {"resultlist_laps.xls",
         resultList,
         "add_resultlist_data",
         "resultdata",
         {2},
         {},
         kResultRow},
        {"startlist.xlsx",
         [](C &c, const QString &f) { return c.AddStartlistData(f, 9); },
         "add_startlist_data",
         "resultdata",
         {1},
         {},
         R"({"rowno":"2","delegationname":"一队","heatno":"1","laneno":"3","athlete1":"甲","athlete2":"乙","athlete3":"丙","athlete4":"丁","gender":"女","groupname":"乙组","eventname":"4x100米接力","round":"决赛","matchno":"第一场","resulttime":"09:30"})"},
        {"schedule.xlsx",
         [](C &c, const QString &f) { return c.AddScheduleDocument(f); },
         "add_schedule_data",
         "resultdata",
         {2},
         {},
         R"({"rowno":"2","gamedate":"2026-05-01","resulttime":"09:00","venue":"主场","gender":"男","groupname":"甲组","eventname":"100米","round":"预赛"})"},
        {"session_schedule.xlsx",
         [](C &c, const QString &f) { return c.AddSessionScheduleDocument(f); },
         "add_schedule_data",
         "resultdata",
         {1},
         {},
         R"({"rowno":"2","matchname":"第一单元","gamedate":"2026-05-01","resulttime":"09:00","venue":"主场","gender":"女","groupname":"乙组","eventname":"跳高","round":"决赛"})"},
        {"records.xlsx",
         [](C &c, const QString &f) { return c.AddRecordlistData(f); },
         "add_recordlist_data",
         "resultdata",
         {1},
         {},
         R"({"rowno":"2","gamedate":"2026-05-02","eventname":"跳远","delegationname":"一队","athletenames":"张三","recordbreak":"破赛会纪录","result":"7.85","oldresult":"7.80"})"},
        // "名次加牌" and "名次加分" contain "名次": the place item takes them, the rightmost wins.
        {"points.xlsx",
         [](C &c, const QString &f) { return c.Newawardlist(f); },
         "newawardlist",
         "resultdata",
         {1},
         {},
         R"({"rowno":"2","delegation":"一队","sport":"游泳","type":"个人","place":"9","counts":"3","totalgolden":"2","totalscore":"18","remark":"无"})"},
        {"entries_120.xlsx",
         entries,
         "add_athleteinfo_data",
         "resultdata",
         {50, 50, 20},
         {50, 100, 150},
         kEntryRow},
        {"entries_120.xls",
         entries,
         "add_athleteinfo_data",
         "resultdata",
         {50, 50, 20},
         {50, 100, 150},
         kEntryRow},
        {"entries_10.xlsx", entries, "add_athleteinfo_data", "resultdata", {10}, {10}, kEntryRow},
        {"withdrawals_45.xlsx",
         [](C &c, const QString &f) { return c.EntryDeleteData(f); },
         "entry_delete_data",
         "resultdata",
         {20, 20, 5},
         {20, 40, 60},
         R"({"rowno":"2","name":"运动员1","gender":"男","delegationname":"单位1","idcard":"110101201001010001","sport":"100米自由泳","remark":"伤病"})"},
        {"corrections.xlsx",
         [](C &c, const QString &f) { return c.AthleteinfoSchoolgradeData(f); },
         "athleteinfo_schoolgrade_data",
         "resultdata",
         {1},
         {1},
         R"({"rowno":"2","name":"张三","gender":"男","delegationname":"一队","idcard":"110101201001010001","sport":"游泳","schoolgrade":"五年级","remark":"更正"})"},
        {"corrections.xlsx",
         [](C &c, const QString &f) { return c.AthleteinfoPositionData(f); },
         "athleteinfo_position_data",
         "resultdata",
         {1},
         {1},
         R"({"rowno":"2","name":"张三","gender":"男","delegationname":"一队","idcard":"110101201001010001","sport":"游泳","position":"五年级","remark":"更正"})"},
    };
}

// Gives each test a bed with an open session and a server that answers, and gathers in messages
// whatever the client would show to the user. Tests that need another answer set it after SetUp,
// on top of the general one.
class Uploads : public ::testing::Test {
protected:
    void SetUp() override {
        bed.openSession();
        bed.answerAll();
        // The sink records the texts instead of showing them, so a test can check both what was
        // shown and how many times.
        c().SetMessageSink([this](const QString &text) { messages << text; });
    }
    TSQLServerFunc &c() { return bed.client(); }
    VrsTestBed bed;
    QStringList messages;
};

// Uploads already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class FixtureUploads : public Uploads, public ::testing::WithParamInterface<FixtureCase> {};
} // namespace

// Runs the upload of one table entry and compares the requests the server saw: their number, the
// title and row count of each, and the full text of the very first row. Later rows are checked by
// count alone.
TEST_P(FixtureUploads, SendsTheRowsTheMapReads) {
    const FixtureCase &k = GetParam();
    std::vector<int> progress;
    int starts = 0, ends = 0;
    c().SetWorkStartCallback([&] { ++starts; });
    c().SetWorkEndCallback([&] { ++ends; });
    c().SetProgressCallback([&](int n) { progress.push_back(n); });
    // The assertion ends the test on a failed upload and prints the client's last error, which
    // tells more than the mismatches that would follow.
    ASSERT_EQ(k.upload(c(), fixture(k.file)), 0) << c().LastErrorText().toStdString();

    const std::vector<Seen> sent = bed.sent();
    // This must stop the test on a mismatch, because the loop below uses the same index for
    // rowsPerRequest.
    ASSERT_EQ(sent.size(), k.rowsPerRequest.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].functitle, QString::fromLatin1(k.functitle));
        const JsonValue rows = VrsTestBed::decodeRows(sent[i].value(k.rowsKey));
        EXPECT_EQ(rows.size(), k.rowsPerRequest[i]) << "request " << i;
        // The row count is asserted before at(0) is used, so an empty first request fails here
        // with its index.
        if (i == 0) {
            ASSERT_GT(rows.size(), 0) << "request " << i;
            EXPECT_EQ(rows.at(0).toJsonText(), QString::fromUtf8(k.firstRow));
        }
    }
    // The reader reports sheet rows first; the chunked uploads then report rows sent.
    const std::vector<int> afterReader(
        progress.end() - std::min(progress.size(), k.progress.size()), progress.end());
    // Just the tail of the heard values is compared, since the reader's own reports come before
    // it. The min keeps the start inside the vector when too few values were heard, and the
    // comparison then fails normally. An empty expected list gives an empty tail, so such cases
    // say nothing about progress.
    EXPECT_EQ(afterReader, k.progress);
    // The number of start calls is left open; what counts is that every start has its end, or a
    // busy display would stay on.
    EXPECT_EQ(starts, ends);
    EXPECT_TRUE(messages.isEmpty());
}

// Test names may hold only letters, digits and underscores, and must be unique. File names have
// dots and occur more than once, so the index is used. A case inserted in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureUploads, ::testing::ValuesIn(fixtureCases()),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

// The 120 entries need three requests. The second is refused, so the third must not go out, and
// the service's code and text must reach the caller unchanged.
TEST_F(Uploads, AFailedEntryChunkIsShownOnceAndEndsTheUpload) {
    int calls = 0;
    bed.server().on("Interface_VRS_Info_Func", [&calls](const fake::Received &r) {
        // The title is tested first, so calls goes up for entry uploads alone and other requests
        // of this function do not shift which chunk fails.
        if (r.functitle == "add_athleteinfo_data" && ++calls == 2)
            return fake::Answer::error(-6, "第二批失败");
        return fake::Answer::rows("[]");
    });
    EXPECT_EQ(c().AddAthleteinfoData(fixture("entries_120.xlsx")), -6);
    // The refused request counts as sent, hence two and not one.
    EXPECT_EQ(bed.sent().size(), 2u);
    // Comparing the whole list also proves that the text was shown a single time.
    EXPECT_EQ(messages, QStringList{QStringLiteral("第二批失败")});
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("第二批失败"));
}

// Two uploads treat a sheet without data rows differently: the entries stop with -1 before any
// request, while the points table is still sent.
TEST_F(Uploads, EmptySheets) {
    EXPECT_EQ(c().AddAthleteinfoData(fixture("entries_empty.xlsx")), -1);
    EXPECT_TRUE(bed.sent().empty());
    // A points table with titles only still goes up, with an empty rows text.
    ASSERT_EQ(c().Newawardlist(fixture("points_empty.xlsx")), 0);
    ASSERT_EQ(bed.sent().size(), 1u);
    // The two checks together tell a key sent with empty text from a key left out.
    EXPECT_TRUE(bed.sent()[0].has("resultdata"));
    EXPECT_TRUE(bed.sent()[0].value("resultdata").isEmpty());
    // The points go to another service function than the entries, which use
    // Interface_VRS_Info_Func.
    EXPECT_EQ(bed.sent()[0].function, "Interface_Game_Para_Function");
}

// A missing required column gives -993 and names the titles that would have been accepted; a file
// that cannot be opened gives -996 with its path in front. The check at the end covers both calls.
TEST_F(Uploads, ReaderFailuresSendNothing) {
    EXPECT_EQ(c().AddResultlistData(fixture("records.xlsx"), 1), -993);
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("缺少必要的信息列！分组|小组|组次|HEAT"));
    EXPECT_EQ(c().AddScheduleDocument(fixture("no_such_file.xlsx")), -996);
    EXPECT_EQ(c().LastErrorText(),
              fixture("no_such_file.xlsx") + QStringLiteral(",打开Excel文件出错!"));
    EXPECT_TRUE(bed.sent().empty());
}

// Before a rank upload with -1 as second argument the client asks check_result_filename which
// schedule the file belongs to. Each case sets that answer and checks whether the list is then
// sent, and whether it carries the schedule.
TEST_F(Uploads, RankListScheduleHandling) {
    fake::Answer unreadable;
    // The raw text is no JSON, so it stands for a reply that did not come from the service. That
    // must stop the upload with -998, whereas a proper refusal such as -8 lets it go on without a
    // schedule.
    unreadable.raw = "no answer of the service";
    struct Case {
        const char *name;
        fake::Answer check; // the answer to check_result_filename
        int code;
        const char *message;
        // Decides how many requests are expected: two when set, the check and the upload; one when
        // null, the check alone.
        const char *sentTitle; // the rank upload that follows, nullptr: none
        bool withSchedule;
    };
    // The answers differ in one point at a time: scheduleid 0 counts as no schedule, doctype 16 is
    // accepted and 15 is not, docstatus 1 is accepted and 11 is not.
    const Case cases[] = {
        {"no schedule named: rows without a schedule",
         fake::Answer::rows(R"([{"scheduleid":"0"}])"), 0, nullptr, "add_ranklist_data", false},
        {"schedule named",
         fake::Answer::rows(R"([{"scheduleid":"7","doctype":"16","docstatus":"1"}])"), 0, nullptr,
         "add_ranklist_data", true},
        {"wrong document type", fake::Answer::rows(R"([{"scheduleid":"7","doctype":"15"}])"), -990,
         "文档类别不匹配！", nullptr, false},
        {"already confirmed",
         fake::Answer::rows(R"([{"scheduleid":"7","doctype":"16","docstatus":"11"}])"), -990,
         "对应成绩项已审核确认，不能修改！", nullptr, false},
        // The service answered, naming no schedule: the list goes up without one.
        {"check refused by the service", fake::Answer::error(-8, "检查失败"), 0, nullptr,
         "add_ranklist_data", false},
        // No answer of the service came back: nothing is uploaded blind.
        {"check never answered", unreadable, -998, nullptr, nullptr, false},
    };
    for (const Case &k : cases) {
        // One client and server serve the whole loop, so the requests of the previous case must go
        // before sent() is counted again.
        bed.clear();
        bed.server().on("Interface_VRS_Info_Func", "check_result_filename", k.check);
        // The -1 is what brings the check on: the same method called with 5 in the fixture table
        // sends a single request.
        EXPECT_EQ(c().AddRanklistDocument(fixture("rank_full.xlsx"), -1), k.code) << k.name;
        if (k.message) {
            EXPECT_EQ(c().LastErrorText(), QString::fromUtf8(k.message)) << k.name;
        }
        const std::vector<Seen> sent = bed.sent();
        ASSERT_EQ(sent.size(), k.sentTitle ? 2u : 1u) << k.name;
        // The check gets the bare file name, without the directory that fixture() puts before it.
        EXPECT_EQ(sent[0].value("filename"), QStringLiteral("rank_full.xlsx"));
        if (k.sentTitle) {
            EXPECT_EQ(sent[1].has("scheduleid"), k.withSchedule) << k.name;
            if (k.withSchedule) {
                EXPECT_EQ(sent[1].value("scheduleid"), QStringLiteral("7"));
            } else {
                EXPECT_EQ(sent[1].value("groupname"), QString());
            }
        }
    }
}
