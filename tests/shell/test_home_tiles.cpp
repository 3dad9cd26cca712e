/*
 * Checks which quick tiles the home page offers, in which order and with which captions and
 * filters, without a form or a server. homeTiles takes a HomeSession, with kind, power and open
 * periods, and a lookup function that returns the text of an answer key. The tests build that
 * lookup from a map, so a missing key reads as empty text. Captions use a carriage return between
 * their lines, and the expected strings spell it out.
 */
#include "HomeTiles.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Counters that the tests fill together; a counter missing here reads as empty in the full
// sequences below.
const char *const kCounters[] = {"enternewall",         "totakeall",        "todeclarenewall",
                                 "todeclareconfirmall", "recordall",        "approvebacknew",
                                 "toentrygames",        "toentrytest",      "toverifygames",
                                 "toresultgames",       "allrequest",       "toapproveuser",
                                 "toapprovecoach",      "toapprovejudge",   "tonoticeread",
                                 "toinfogames",         "toapprovenew",     "toapprovelack",
                                 "toapproveconfirm",    "toapproveexpired", "toapproverequest"};

// Captures the map by value: the lookup outlives the caller's map, but does not see later changes
// to it. The tests therefore call answerOf(row) again after each change.
AnswerText answerOf(const QMap<QString, QString> &row) {
    return [row](const QString &key) { return row.value(key); };
}

// Gives every counter the same text: "0" stands for nothing waiting, while another number brings
// out all tiles that the session allows.
QMap<QString, QString> allCounters(const QString &value) {
    QMap<QString, QString> row;
    for (const char *key : kCounters)
        row[key] = value;
    return row;
}

// The school number contains a quote on purpose, to check how it is written into a filter.
HomeSession session(int kind, int power, bool declare = false, bool approve = false,
                    bool confirm = false) {
    HomeSession s;
    s.kind = kind;
    s.power = power;
    s.declareTime = declare;
    s.approveTime = approve;
    s.confirmTime = confirm;
    s.schoolId = "S'01";
    return s;
}

QList<int> tags(const QList<HomeTile> &tiles) {
    QList<int> result;
    for (const HomeTile &t : tiles)
        result << t.tag;
    return result;
}

} // namespace

TEST(HomeTiles, OnlyUnitKindsAskTheServer) {
    for (int kind : {22, 20, 34, 24, 30})
        EXPECT_TRUE(homeAsksServer(kind)) << kind;
    for (int kind : {0, 21, 23, 25, 27, 29})
        EXPECT_FALSE(homeAsksServer(kind)) << kind;
}

TEST(HomeTiles, SequenceForEveryKindWithEveryCounterSet) {
    struct Case {
        HomeSession s;
        QList<int> tags;
    };
    // With every counter set, only kind, power and periods decide. Kind 20 begins with 11 in the
    // declaration period, with 20 when just the confirmation period is open, and with 24 when no
    // period is. At power 7 both open periods change nothing: the tiles are 92, 127 and 117.
    const Case cases[] = {
        // The fullest sequence fills all fifteen quick buttons.
        {session(20, 9, true, true),
         {11, 25, 19, 20, 16, 72, 76, 115, 116, 26, 121, 82, 92, 127, 117}},
        {session(20, 6, false, false, true), {20, 72, 76, 115, 116, 26, 82, 92, 127, 117}},
        {session(20, 2), {24, 72, 76, 115, 116, 26, 127, 117}},
        {session(20, 7, true, true), {92, 127, 117}},
        {session(34, 9, true, true), {11, 25, 19, 20, 16, 72, 26, 121, 127}},
        {session(34, 2), {11, 25, 72, 26, 127}},
        {session(34, 7, true, true), {}},
        {session(22, 9, false, true),
         {51, 59, 61, 60, 62, 53, 114, 76, 115, 116, 121, 82, 92, 117}},
        {session(22, 2), {51, 114, 76, 115, 116, 117}},
        {session(22, 7, true, true), {92, 117}},
        {session(30, 9), {31, 25, 33, 37, 72, 76, 127, 117}},
        {session(30, 3), {33, 72, 76, 127, 117}},
        {session(24, 9), {72, 71, 76, 121, 127}},
    };
    const AnswerText answer = answerOf(allCounters("2"));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.s.kind << " power " << c.s.power);
        const QList<HomeTile> tiles = homeTiles(c.s, answer);
        EXPECT_EQ(tags(tiles), c.tags);
        // The page has a fixed number of quick buttons, so a longer list would not fit.
        EXPECT_LE(tiles.size(), kMaxHomeTiles);
    }
}

TEST(HomeTiles, OrganisationOutsideApprovalWithNothingWaiting) {
    // No period is open and every count is zero, so the other tiles fall away. Tag 51 stays and
    // states its zero.
    const QList<HomeTile> tiles = homeTiles(session(22, 9), answerOf(allCounters("0")));
    ASSERT_EQ(tiles.size(), 1);
    EXPECT_EQ(tiles[0], (HomeTile{51, "本年度新登记资料0人\r点击此处可查看已录入的资料", true,
                                  " a.fType in (0,8) "}));
}

TEST(HomeTiles, AlwaysShownTilesShowAnEmptyCountWhenTheKeyIsMissing) {
    // The lookup has no keys at all. Tag 24 is still offered, and its caption simply has no figure
    // before the last word of its first line.
    const QList<HomeTile> tiles = homeTiles(session(20, 9), answerOf({}));
    ASSERT_EQ(tags(tiles), QList<int>{24});
    EXPECT_EQ(tiles[0].caption, "已有备案运动员人\r点击此处查询名单，或添加备案\r");
}

TEST(HomeTiles, DeadlineNotes) {
    QMap<QString, QString> row = allCounters("1");
    // Three different dates, so a note that takes the wrong deadline shows up.
    row["declareend"] = "2026-06-30";
    row["approveend"] = "2026-07-15";
    row["confirmend"] = "2026-05-01";
    const QList<HomeTile> unit = homeTiles(session(20, 9, true, true), answerOf(row));
    // Guards the indexing below. With both periods open the sequence is 11, 25, 19, 20, 16, so
    // index 4 is the tile of records sent back.
    ASSERT_GT(unit.size(), 4);
    EXPECT_EQ(unit[0].caption,
              "本年度新登记资料1人\r点击此处继续录入新资料或申报注册\r【申报截止日期:2026-06-30】");
    EXPECT_EQ(unit[0].hint, " a.fType in (0,8) ");
    EXPECT_EQ(unit[4].caption,
              "首次注册审核退回1人\r点击此处修改和补充资料\r【审核截止日期:2026-07-15】");
    // The county unit's first tile has no note.
    ASSERT_GT(homeTiles(session(34, 9, true), answerOf(row)).size(), 0);
    EXPECT_EQ(homeTiles(session(34, 9, true), answerOf(row))[0].caption,
              "本年度新登记资料1人\r点击此处继续录入新资料或申报注册\r");
    ASSERT_GT(homeTiles(session(20, 9, false, false, true), answerOf(row)).size(), 0);
    // Outside the declaration period the confirmation tile comes first. Its note has the same
    // label as the declaration note but takes its date from confirmend.
    EXPECT_EQ(homeTiles(session(20, 9, false, false, true), answerOf(row))[0].caption,
              "尚有1人年度确认可补申报\r点击此处可进入申报\r【申报截止日期:2026-05-01】");

    // Without deadlines no note; the approval note follows its own deadline.
    row.remove("declareend");
    // With both dates gone neither tile has a note. Putting back only approveend then restores the
    // approval note while declareend is still missing.
    row.remove("approveend");
    const QList<HomeTile> bare = homeTiles(session(20, 9, true, true), answerOf(row));
    ASSERT_GT(bare.size(), 4);
    EXPECT_EQ(bare[0].caption, "本年度新登记资料1人\r点击此处继续录入新资料或申报注册\r");
    EXPECT_EQ(bare[4].caption, "首次注册审核退回1人\r点击此处修改和补充资料\r");
    row["approveend"] = "2026-07-15";
    ASSERT_GT(homeTiles(session(20, 9, true, true), answerOf(row)).size(), 4);
    EXPECT_EQ(homeTiles(session(20, 9, true, true), answerOf(row))[4].caption,
              "首次注册审核退回1人\r点击此处修改和补充资料\r【审核截止日期:2026-07-15】");
}

TEST(HomeTiles, FiltersAndKindTexts) {
    QMap<QString, QString> row = allCounters("3");
    // Not a number, so the two kinds can be told apart: the organisation's tile falls back to "0",
    // while the unit's tile passes the text on unchanged.
    row["addonuser"] = "x1";
    row["addonrequest"] = " r.a=1 ";
    row["tonoticetotal"] = "9";
    const QList<HomeTile> org = homeTiles(session(22, 9), answerOf(row));
    // Returns a copy, so the tile stays valid after a temporary list is gone. A missing tag is
    // reported and yields an empty tile, which lets the remaining checks run.
    const auto byTag = [](const QList<HomeTile> &tiles, int tag) {
        for (const HomeTile &t : tiles)
            if (t.tag == tag)
                return t;
        ADD_FAILURE() << tag;
        return HomeTile{};
    };
    EXPECT_EQ(byTag(org, 121).hint, "0");
    EXPECT_EQ(byTag(org, 121).caption, "尚有3项用户或管理员申请待审核\r点击此处可进入审核");
    EXPECT_EQ(byTag(org, 115).caption, "尚有3项赛事正在比赛期\r点击此处可进行现场身份验证");
    // This tile carries no filter of its own.
    EXPECT_FALSE(byTag(org, 117).setsHint);

    const QList<HomeTile> unit = homeTiles(session(20, 9), answerOf(row));
    EXPECT_EQ(byTag(unit, 121).hint, "x1");
    EXPECT_EQ(byTag(unit, 121).caption, "尚有3项本单位用户申请待审核\r点击此处可进入审核");
    EXPECT_EQ(byTag(unit, 116).caption,
              "尚有3项二级平台赛事正在比赛期\r点击此处可进行成绩信息发布处理");
    EXPECT_EQ(byTag(unit, 26).hint, " r.a=1 ");
    // The first figure is the counter tonoticeread, the second tonoticetotal.
    EXPECT_EQ(byTag(unit, 127).caption, "尚有3/9项注册或竞赛通知待查看\r点击此处可进入通知查看");

    // A numeric text does reach the organisation's filter.
    row["addonuser"] = "17";
    EXPECT_EQ(byTag(homeTiles(session(22, 9), answerOf(row)), 121).hint, "17");

    const QList<HomeTile> school = homeTiles(session(30, 9), answerOf(row));
    // The quote in S'01 is doubled, as an SQL string literal needs; left single it would end the
    // literal early.
    EXPECT_EQ(byTag(school, 25).hint, " a.fType in (0,4) and a.SchoolID='S''01' ");
    EXPECT_EQ(byTag(school, 31).hint, " a.fType in (0,4) ");
}

TEST(HomeTiles, CompetingUnitGetsBothEntryTiles) {
    QMap<QString, QString> row;
    row["toentrygames"] = "3";
    // A single counter yields two tiles here, one for entering the games and one for recording
    // athletes, each with its own caption. The counters left out bring no tile.
    const QList<HomeTile> tiles = homeTiles(session(24, 2), answerOf(row));
    ASSERT_EQ(tags(tiles), (QList<int>{72, 71}));
    EXPECT_EQ(tiles[0].caption, "尚有3项赛事正在报名期\r点击此处可进入报名\r");
    EXPECT_EQ(tiles[1].caption, "尚有3项赛事正在报名期\r点击此处可登记运动员资料\r");
}

TEST(HomeTiles, StatisticsLabelsDependOnTheKind) {
    QMap<QString, QString> row;
    row["declarenewall"] = "5";
    row["totakephotoall"] = "6";
    row["gameentry"] = "7";
    const QString org = homeStatistics(22, "2026", answerOf(row));
    EXPECT_TRUE(org.startsWith("2026年度注册统计数据：\r\r首次注册已申报：5\r\r相片图片未采集：6"));
    EXPECT_TRUE(org.endsWith("\r\r年度注册可参赛：7"));
    // Thirteen separators mean a heading and thirteen figures. A figure whose key is missing keeps
    // its label, so the count does not depend on the answer.
    EXPECT_EQ(org.count("\r\r"), 13);
    // The same counter is labelled as not yet collected for kind 22, but as waiting to be
    // collected for kind 20.
    EXPECT_TRUE(homeStatistics(20, "2026", answerOf(row)).contains("相片图片待采集：6"));
    EXPECT_TRUE(homeStatistics(20, "2026", answerOf(row)).contains("指 纹 待 采 集："));
}
