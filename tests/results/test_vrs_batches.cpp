// Live-entry batches: queue rows, one request per commit, the open flags and their refusals.
#include "VrsTestBed.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vrstest;

namespace {
// Drives the client's batch calls against a test bed that records requests and plays the server.
// SetUp opens a session and prepares answers, a test then saves rows through the client, and the
// helpers decode what was sent. The table of save calls lets the refusal tests put the batch kinds
// through the same checks. Batches follow begin, add, commit; the one-call saves run these steps
// themselves, and the open flags show whether a batch was left behind. GoogleTest builds a new
// fixture for each test, so no batch or request carries over.
class Batches : public ::testing::Test {
protected:
    void SetUp() override {
        bed.openSession();
        bed.answerAll();
    }
    TSQLServerFunc &c() { return bed.client(); }
    // The rows a request carried under "resultdata".
    JsonValue sentRows(size_t index = 0) const {
        // The rows travel encoded inside one request value, so they are decoded before comparing.
        // Index 0 is the first request since the bed was created or last cleared.
        return VrsTestBed::decodeRows(bed.sent().at(index).value("resultdata"));
    }
    // Returns a marker text when the row or key is missing or the value is no string. A number
    // sent unquoted therefore fails the comparison, and an absent key is not mistaken for an empty
    // string.
    static QString field(const JsonValue &rows, int row, const char *key) {
        const JsonValue *v =
            rows.item(row) ? rows.item(row)->value(QString::fromLatin1(key)) : nullptr;
        return v && v->isString() ? v->text() : QStringLiteral("<absent or not a string>");
    }
    VrsTestBed bed;
};

struct SaveCase {
    const char *name;
    // May be null: the schedule entry has no row-array save, so loops must test this before
    // calling it.
    std::function<int(TSQLServerFunc &, const JsonValue *)> save;
    const char *notOpen;
    // Tries to add a row with no batch begun, which must be refused with the notOpen text.
    std::function<int(TSQLServerFunc &)> addRow;
};

// Heat results and check-in share the LiveBatchOpen flag, while laps, height, distance, lanes and
// schedule each have their own. A new batch kind needs an entry here to be covered by the two
// refusal tests.
const SaveCase kSaves[] = {
    {"heat", [](TSQLServerFunc &c, const JsonValue *r) { return c.SaveResultHeat(5, 1, r); },
     "即时成绩队列尚未初始化！",
     [](TSQLServerFunc &c) { return c.AddResultHeatRow(1, {}, 0, {}); }},
    {"check", [](TSQLServerFunc &c, const JsonValue *r) { return c.SaveCheckHeat(5, 1, r); },
     "即时成绩队列尚未初始化！", [](TSQLServerFunc &c) { return c.AddCheckHeatRow(1, {}); }},
    {"laps", [](TSQLServerFunc &c, const JsonValue *r) { return c.SaveResultHeatLaps(5, 1, 2, r); },
     "即时成绩队列尚未初始化！", [](TSQLServerFunc &c) { return c.AddResultHeatLapRow(1, {}, 0); }},
    {"height",
     [](TSQLServerFunc &c, const JsonValue *r) { return c.SaveResultHeight(5, 1, 1.5, r); },
     "即时成绩队列尚未初始化！", [](TSQLServerFunc &c) { return c.AddResultHeightRow(1, 1, {}); }},
    {"distance",
     [](TSQLServerFunc &c, const JsonValue *r) { return c.SaveResultDistance(5, 1, 1, r); },
     "即时成绩队列尚未初始化！",
     [](TSQLServerFunc &c) { return c.AddResultDistanceRow(1, 1, {}, {}, {}); }},
    {"lanes",
     [](TSQLServerFunc &c, const JsonValue *r) { return c.SaveStartlistLaneChanges(5, r); },
     "编排秩序队列尚未初始化！", [](TSQLServerFunc &c) { return c.AddStartlistLaneRow(1, 1, 1); }},
    {"schedule", nullptr, "日程队列尚未初始化！",
     [](TSQLServerFunc &c) { return c.AddScheduleRow({}, {}, {}, {}, {}, {}, {}, {}); }},
};
} // namespace

TEST_F(Batches, EmptyInputSendsNothingAndLeavesEveryBatchClosed) {
    const JsonValue empty = JsonValue::array();
    for (const SaveCase &k : kSaves) {
        if (k.save) {
            // An empty array and a null pointer both count as success with nothing to do, hence 0
            // and not an error code.
            EXPECT_EQ(k.save(c(), &empty), 0) << k.name;
            EXPECT_EQ(k.save(c(), nullptr), 0) << k.name;
        }
        // The -997 proves that the saves above did not leave a batch open, since an open one would
        // have taken the row.
        EXPECT_EQ(k.addRow(c()), -997) << k.name;
        EXPECT_EQ(c().LastErrorText(), QString::fromUtf8(k.notOpen)) << k.name;
        EXPECT_EQ(c().ErrorCode, -997) << k.name;
    }
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_FALSE(c().ScheduleBatchOpen || c().LiveBatchOpen || c().LapBatchOpen ||
                 c().HeightBatchOpen || c().DistanceBatchOpen || c().LaneBatchOpen);
}

TEST_F(Batches, WithoutSessionEverySaveIsRefused) {
    // This is the same client that SetUp opened, not a second one; the call below leaves it
    // without a game set.
    TSQLServerFunc &fresh = bed.client();
    fresh.OpenGameSessionById(QStringLiteral("1001"), QStringLiteral("x"), {});
    // One row is needed here: an empty array would return 0 before the session matters, as the
    // test above shows.
    const JsonValue rows = VrsTestBed::rows(R"([{"laneno":"1"}])");
    for (const SaveCase &k : kSaves) {
        if (k.save) {
            EXPECT_EQ(k.save(fresh, &rows), -999) << k.name;
        }
        EXPECT_EQ(fresh.LastErrorText(), QStringLiteral("赛事未设置！")) << k.name;
    }
    // The schedule has no save in the table, so its refusal is checked at the begin call.
    EXPECT_EQ(fresh.BeginScheduleBatch(), -999);
    EXPECT_TRUE(bed.sent().empty());
}

// The two rows differ on purpose: the first gives laneno as a JSON number, the second writes the
// key in capitals and leaves the reaction time out. Both must go out with string values,
// lower-case keys and a rowno counted from 1.
TEST_F(Batches, HeatRowsAreNumberedAndAllValuesAreStrings) {
    const JsonValue rows = VrsTestBed::rows(
        R"([{"laneno":4,"result":"10.51","reactiontime":"0.151"},{"LANENO":"5","result":"10.80"}])");
    ASSERT_EQ(c().SaveResultHeat(12, 3, &rows), 0);
    const Seen seen = bed.sent().at(0);
    EXPECT_EQ(seen.value("scheduleid"), QStringLiteral("12"));
    EXPECT_EQ(seen.value("heatno"), QStringLiteral("3"));
    const JsonValue sent = sentRows();
    ASSERT_EQ(sent.size(), 2);
    // Comparing the whole text also fixes the key order. reactiontime is sent as reaction, and the
    // missing place is filled with "0".
    EXPECT_EQ(sent.at(0).toJsonText(),
              QStringLiteral(
                  R"({"rowno":"1","laneno":"4","result":"10.51","place":"0","reaction":"0.151"})"));
    EXPECT_EQ(field(sent, 1, "rowno"), QStringLiteral("2"));
    EXPECT_EQ(field(sent, 1, "laneno"), QStringLiteral("5"));
    // A missing reaction time is sent as an empty string, not left out; the helper's marker would
    // show the difference.
    EXPECT_EQ(field(sent, 1, "reaction"), QString());
    EXPECT_FALSE(c().LiveBatchOpen);
}

// Each filled trial column becomes a row of its own, with rowno running on across athletes. Lane
// values above 10000 stand for a bib: 10001 is sent as bibnumber 1, while 10000 itself is still a
// laneno.
TEST_F(Batches, TrialsGoOutOnePerFilledTrialWithLaneOrBib) {
    const JsonValue heights = VrsTestBed::rows(
        R"([{"laneno":"10000","trial1":"O","trial3":"X"},{"laneno":"10001","trial2":"XO"}])");
    ASSERT_EQ(c().SaveResultHeight(5, 1, 1.85, &heights), 0);
    EXPECT_EQ(bed.sent().at(0).value("height"), QStringLiteral("1.85"));
    JsonValue sent = sentRows();
    // Trials 1 and 3 of the first athlete and trial 2 of the second make three rows; empty trials
    // leave gaps in trialno but not in rowno.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent.at(0).toJsonText(),
              QStringLiteral(R"({"rowno":"1","laneno":"10000","trialno":"1","result":"O"})"));
    EXPECT_EQ(field(sent, 1, "trialno"), QStringLiteral("3"));
    EXPECT_EQ(sent.at(2).toJsonText(),
              QStringLiteral(R"({"rowno":"3","bibnumber":"1","trialno":"2","result":"XO"})"));

    // Dropping the height request makes index 0 mean the distance request below.
    bed.clear();
    // Six distance trials: the sixth goes out, a seventh column is no trial.
    const JsonValue distances = VrsTestBed::rows(
        R"([{"laneno":"2","trial2":"7.10","wind2":"+1.2","wind1":"9","trial6":"7.25","trial7":"8"}])");
    ASSERT_EQ(c().SaveResultDistance(5, 1, 2, &distances), 0);
    EXPECT_EQ(bed.sent().at(0).value("trialround"), QStringLiteral("2"));
    sent = sentRows();
    // wind1 has no trial1 beside it and so produces no row, and trial7 is ignored, which leaves
    // trials 2 and 6.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(
        sent.at(0).toJsonText(),
        QStringLiteral(
            R"({"rowno":"1","laneno":"2","trialno":"2","result":"7.10","wind":"+1.2","remark":""})"));
    EXPECT_EQ(field(sent, 1, "trialno"), QStringLiteral("6"));
    EXPECT_EQ(field(sent, 1, "result"), QStringLiteral("7.25"));
}

// Rows are present but hold no filled trial, so the save gets as far as an empty commit and
// returns -990, unlike an empty array, which returns 0. It must close its batch on the way out, or
// the next save would be refused.
TEST_F(Batches, TrialSaveWithoutTrialsEndsClosedWithTheNoRowsMessage) {
    const JsonValue rows = VrsTestBed::rows(R"([{"laneno":"1","trial1":""},{"laneno":"2"}])");
    EXPECT_EQ(c().SaveResultHeight(5, 1, 2.0, &rows), -990);
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("没有即时成绩数据！"));
    EXPECT_FALSE(c().HeightBatchOpen);
    EXPECT_TRUE(bed.sent().empty());
    const JsonValue filled = VrsTestBed::rows(R"([{"laneno":"1","trial1":"O"}])");
    EXPECT_EQ(c().SaveResultHeight(5, 1, 2.0, &filled), 0);
    // The height is sent without trailing zeros: 2.0 becomes "2". Index 0 is the second save's
    // request, because the first sent none.
    EXPECT_EQ(bed.sent().at(0).value("height"), QStringLiteral("2"));
}

// Walks one batch through its states; the order of the calls is the test. Begin works once, and
// while the batch is open a second begin and the one-call save both return -998.
TEST_F(Batches, ScheduleBatchStepByStep) {
    EXPECT_EQ(c().BeginScheduleBatch(), 0);
    EXPECT_EQ(c().BeginScheduleBatch(), -998);
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("前序操作未完成！"));
    EXPECT_EQ(c().SaveSchedules({}, {}, {}, {}, {}, {}, {}, {}), -998);
    // Committing without rows is refused but keeps the batch open, so a caller can still add rows
    // and commit again. The one-call trial save differs: it ends closed.
    EXPECT_EQ(c().CommitScheduleBatch(), -990);
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("没有日程数据！"));
    EXPECT_TRUE(c().ScheduleBatchOpen);
    EXPECT_EQ(c().AddScheduleRow(QStringLiteral("甲组"), QStringLiteral("女"),
                                 QStringLiteral("200米"), QStringLiteral("预赛"),
                                 QStringLiteral("3"), QStringLiteral("2026-05-02"),
                                 QStringLiteral("10:00"), QStringLiteral("副场")),
              0);
    EXPECT_EQ(c().CommitScheduleBatch(), 0);
    EXPECT_FALSE(c().ScheduleBatchOpen);
    const JsonValue sent = sentRows();
    ASSERT_EQ(sent.size(), 1);
    // AddScheduleRow takes the group before the gender, while the request lists the gender first,
    // so swapped arguments would show up here.
    EXPECT_EQ(
        sent.at(0).toJsonText(),
        QStringLiteral(
            R"({"rowno":"1","gender":"女","groupname":"甲组","eventname":"200米","round":"预赛","matchno":"3","gamedate":"2026-05-02","resulttime":"10:00","venue":"副场"})"));
    // The successful commit closed the batch, so another finds none open and returns -997.
    EXPECT_EQ(c().CommitScheduleBatch(), -997);
}

// The work mode picks both the server function and the testmode value. Even a schedule with all
// fields empty counts as one row and is sent, so no real data is needed.
TEST_F(Batches, ScheduleCommitFollowsTheWorkMode) {
    const std::tuple<int, const char *, const char *> cases[] = {
        {0, "Interface_VRS_Info_Func", "9"}, {1, "Interface_VRS_Arrange_Func", "8"}};
    for (const auto &[mode, function, testmode] : cases) {
        // Clears the previous turn's request so that index 0 belongs to the current mode.
        bed.clear();
        c().SetArrangeMode(mode);
        ASSERT_EQ(c().SaveSchedules({}, {}, {}, {}, {}, {}, {}, {}), 0);
        EXPECT_EQ(bed.sent().at(0).function, function);
        EXPECT_EQ(bed.sent().at(0).value("testmode"), QString::fromLatin1(testmode));
    }
}

TEST_F(Batches, FailedCommitReturnsTheServerCodeAndClosesTheBatch) {
    // Set after SetUp's general answers, so this command alone fails while other saves still
    // succeed.
    bed.server().on("Interface_VRS_Arrange_Func", "add_check_heat",
                    fake::Answer::error(-5, "拒绝"));
    const JsonValue rows = VrsTestBed::rows(R"([{"laneno":"1","checkstatus":"1"}])");
    // The server's code and message reach the caller unchanged, and the batch closes even though
    // the commit failed.
    EXPECT_EQ(c().SaveCheckHeat(5, 1, &rows), -5);
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("拒绝"));
    EXPECT_FALSE(c().LiveBatchOpen);
    const Seen seen = bed.sent().at(0);
    const JsonValue checked = VrsTestBed::decodeRows(seen.value("resultdata"));
    ASSERT_GT(checked.size(), 0);
    EXPECT_EQ(checked.at(0).toJsonText(),
              QStringLiteral(R"({"rowno":"1","laneno":"1","checkflag":"1"})"));
    // Heat results use the same live batch as check-in, so a batch left open by the failure would
    // block this save.
    EXPECT_EQ(c().SaveResultHeat(5, 1, &rows), 0); // the shared batch opens again
}

// Unlike heat rows, plan rows are not renumbered or turned into strings: heatcounts stays the
// number 3. The caller's array is emptied even when the server refuses.
TEST_F(Batches, QualifyPlanRowsGoAsGivenAndTheArrayIsEmptiedAfterwards) {
    JsonValue rows = VrsTestBed::rows(R"([{"rowno":"1","eventid":"E1","heatcounts":3}])");
    // The text must be taken before the call, because rows is empty afterwards.
    const QString original = rows.toJsonText();
    bed.server().on("Interface_VRS_Arrange_Func", "add_qualify_Plan_data",
                    fake::Answer::error(-3, "失败"));
    EXPECT_EQ(c().AddQualifyPlanData(&rows), -3);
    EXPECT_EQ(rows.size(), 0);
    EXPECT_EQ(VrsTestBed::decodeRows(bed.sent().at(0).value("resultdata")).toJsonText(), original);

    bed.clear();
    // Reusing the emptied array is refused, not treated as success. A null pointer gives the same
    // -998, so the message is what tells the two apart.
    EXPECT_EQ(c().AddQualifyPlanData(&rows), -998);
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("没有有效数据！"));
    EXPECT_EQ(c().AddQualifyPlanData(nullptr), -998);
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("数据无效！"));
    EXPECT_TRUE(bed.sent().empty());
}
