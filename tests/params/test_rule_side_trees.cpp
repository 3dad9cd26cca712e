// The rank-score and age-segment trees: their node texts and records from the answers, and
// their rebuilds in the data module.

#include "DmFixture.h"
#include "RuleSideTrees.h"

#include <QTreeWidget>

namespace {

using namespace coretest;

// Type 1 with two places, type 2 without any, type 3 with one place of a bad medal kind.
const char kScoreRows[] = R"([
  {"GameID":"7","ScoreTypeNo":"1","ScoreTypeName":"个人项目","Place":"1","Score":"9",
   "MedalType":"0","MedalAmount":"0"},
  {"GameID":"7","ScoreTypeNo":"1","ScoreTypeName":"个人项目","Place":"2","Score":"10",
   "MedalType":"2","MedalAmount":"0.5"},
  {"GameID":"7","ScoreTypeNo":"2","ScoreTypeName":"集体项目","Place":""},
  {"GameID":"7","ScoreTypeNo":"3","ScoreTypeName":"接力","Place":"1","Score":"x",
   "MedalType":"7","MedalAmount":"1"}])";

// Lists a node before its children, so an expected list reads like the open tree from top to
// bottom. Depth is not visible in it, which is why the tests also look at the children directly.
QStringList texts(const RuleTree::Node &node) {
    QStringList out{node.text};
    for (const RuleTree::Node &child : node.children)
        out << texts(child);
    return out;
}

// The answer has one row for each place, and rows with the same ScoreTypeNo share a type node.
// Type 2 comes with an empty Place, so it gets no child and no count. A score of x shows as 0.0,
// and a medal kind of 7 is called invalid, not dropped.
TEST(ScoreTypeTree, TypesCountTheirPlacesAndPlacesShowScoreAndMedals) {
    const RuleTree::Node root =
        RuleTree::ScoreTypeTree(*JsonValue::parse(QByteArray(kScoreRows)), "DEV001");
    EXPECT_EQ(texts(root),
              (QStringList{"计分模式设置", "个人项目(1)-2项", "第1名:计9.0分;默认方式计牌",
                           "第2名:计10.0分;计银牌0.5枚", "集体项目(2)", "接力(3)-1项",
                           "第1名:计0.0分;无效计牌类别1.0枚"}));
    // Stops the test before an index runs past the end of the children; the later size checks do
    // the same.
    ASSERT_GT(root.children.size(), 0);
    // The rows carry no organisation, so OrgID comes from the argument. The record of a type holds
    // none of the place fields, although they stood in the same row.
    EXPECT_EQ(root.children[0].record.toJsonText(),
              R"({"OrgID":"DEV001","GameID":"7","ScoreTypeName":"个人项目","ScoreTypeNo":"1"})");
    ASSERT_GT(root.children[0].children.size(), 1);
    // A place repeats the keys of its type and adds its own values as the server sent them: Score
    // stays 10 here, while the node text shows 10.0.
    EXPECT_EQ(root.children[0].children[1].record.toJsonText(),
              R"({"OrgID":"DEV001","GameID":"7","ScoreTypeName":"个人项目","ScoreTypeNo":"1",)"
              R"("Place":"2","Score":"10","MedalType":"2","MedalAmount":"0.5"})");
    // An empty answer still gives the root, unlike a failed one, which leaves the widget without
    // any node.
    EXPECT_EQ(texts(RuleTree::ScoreTypeTree(JsonValue::array(), "DEV001")),
              QStringList{"计分模式设置"});
}

// Group 11 with two segments (the first with two delegation segments), group 12 without any.
const char kAgeRows[] = R"([
  {"orgid":"DEV001","gameid":"7","sportid":"1","grouptitle":"男子甲组","groupagecounts":"2",
   "groupid":"11","groupname":"甲组","groupgender":"M","gendertitle":"男子","groupages":[
    {"groupagetitle":"2010~2011年","delegationcounts":"2","startbirthyear":"2010",
     "endbirthyear":"2011","athleteslimited":"-1","eventathleteslimited":"1","eventslimited":"2",
     "athletespercent":"50","gender":"男","delegations":[
      {"delegationtitle":"一中 2010~2011","startbirthyear":"2010","endbirthyear":"2011",
       "delegationathletes":"3","delegationevents":"1","delegationid":"5",
       "delegationname":"一中"},
      {"delegationtitle":"体校 2010~2011","delegationid":"6"}]},
    {"groupagetitle":"2012年","delegationcounts":"0","startbirthyear":"2012"}]},
  {"grouptitle":"女子乙组","groupagecounts":"0","groupid":"12"}])";

// A zero count leaves the brackets off, as for 女子乙组 and the 2012 segment. The root is the
// exception and shows 【0组】 for an empty answer.
TEST(GroupAgeTree, GroupsAndSegmentsCountWhatTheyHold) {
    const RuleTree::Node root = RuleTree::GroupAgeTree(*JsonValue::parse(QByteArray(kAgeRows)));
    EXPECT_EQ(texts(root),
              (QStringList{"年龄组分段设置【2组】", "男子甲组【2段】", "2010~2011年【2代表团分段】",
                           "一中 2010~2011", "体校 2010~2011", "2012年", "女子乙组"}));
    ASSERT_GT(root.children.size(), 0);
    const RuleTree::Node &group = root.children[0];
    // The keys are renamed from the lower-case ones of the answer, and their order is part of the
    // expected text.
    EXPECT_EQ(group.record.toJsonText(),
              R"({"OrgID":"DEV001","GameID":"7","SportID":"1","GroupID":"11","GroupName":"甲组",)"
              R"("GroupTitle":"男子甲组","GroupGender":"M","GenderTitle":"男子"})");
    ASSERT_GT(group.children.size(), 0);
    // A segment takes the keys of its group but not GroupTitle or GenderTitle. Its Gender is the
    // segment's own field, 男, beside the GroupGender M of the group.
    EXPECT_EQ(group.children[0].record.toJsonText(),
              R"({"OrgID":"DEV001","GameID":"7","SportID":"1","GroupID":"11","GroupName":"甲组",)"
              R"("GroupGender":"M","StartBirthYear":"2010","EndBirthYear":"2011",)"
              R"("AthletesLimited":"-1","EventAthletesLimited":"1","EventsLimited":"2",)"
              R"("AthletesPercent":"50","Gender":"男"})");
    ASSERT_GT(group.children[0].children.size(), 0);
    // A delegation segment has its own limits for athletes and events; those of the segment above
    // it are not passed down.
    EXPECT_EQ(group.children[0].children[0].record.toJsonText(),
              R"({"OrgID":"DEV001","GameID":"7","SportID":"1","GroupID":"11","GroupName":"甲组",)"
              R"("GroupGender":"M","StartBirthYear":"2010","EndBirthYear":"2011",)"
              R"("DelegationAthletes":"3","DelegationEvents":"1","DelegationID":"5",)"
              R"("DelegationName":"一中"})");
    ASSERT_GT(root.children.size(), 1);
    EXPECT_TRUE(root.children[1].record.toJsonText().startsWith(
        R"({"OrgID":"DEV001","GameID":"7","SportID":"1","GroupID":"12")"))
        << "every node takes its game and sport from the first row";
    EXPECT_EQ(texts(RuleTree::GroupAgeTree(JsonValue::array())),
              QStringList{"年龄组分段设置【0组】"});
}

// Supplies a data module with a known session and a bare tree widget, so that the request bodies
// can be compared as whole texts and the loaded nodes counted.
class SideTreesOnServer : public DmFixture {
protected:
    void SetUp() override {
        // The base has to run first, since dm is used right after it. The session values set here
        // come back in the expected bodies as u1, s1 and p1.
        DmFixture::SetUp();
        dm->OrgID = "DEV001";
        dm->UserID = "u1";
        dm->StaffID = "s1";
        dm->FunctionPass = "p1";
    }
    // Writes one entry for each node in tree order, with + for an open node or a leaf and - for a
    // closed node that has children. Leaves count as open so that a fully expanded tree shows no
    // leading minus at all.
    static QStringList shown(const QTreeWidget &tree) {
        QStringList out;
        // The iterator wants a pointer that is not const, though nothing is changed through it.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it)
            out << QString((*it)->isExpanded() || (*it)->childCount() == 0 ? "+" : "-") +
                       (*it)->text(0);
        return out;
    }
    QTreeWidget tree;
};

TEST_F(SideTreesOnServer, TheScoreTreeComesFromOneQueryAllOpenOrNotAtAll) {
    org.on("APP_Open_Sql", fake::Answer::rows(kScoreRows));
    dm->LoadScoreTypeTree(&tree, "DEV001", 7);
    ASSERT_FALSE(shown(tree).isEmpty());
    EXPECT_EQ(shown(tree).first(), "+计分模式设置");
    // One root, three types and three places.
    EXPECT_EQ(shown(tree).size(), 7);
    // The minus is searched together with the name, because the node text 个人项目(1)-2项 holds a minus
    // of its own.
    EXPECT_FALSE(shown(tree).join(u'|').contains(u'-' + QStringLiteral("个人项目")))
        << "every node is expanded";
    const fake::Received query = org.last();
    // The column names travel in lower case, so the expected list is lowered before it is
    // compared.
    EXPECT_EQ(query.member("titles"),
              QString("GameID;ScoreTypeNo;ScoreTypeName;Place;Score;MedalType;MedalAmount;MaxRank;"
                      "ScoreRank1;ScoreDiff1;ScoreDiff2;ScoreMulti;MedalRatio;TiedScoreType;"
                      "AgreementScoreType;AgreementScore;AgreementMedal;DoubleScoreType;"
                      "DoubleScore;DoubleMedal")
                  .toLower()
                  .toStdString());
    // The outer join keeps a type that has no places, which is where the row with an empty Place
    // comes from. The order keeps the rows of a type together and its places in sequence.
    EXPECT_EQ(RuleTree::ScoreTypeTreeSql("DEV'1", 7),
              "select a.*,b.Place,b.Score,b.MedalType,b.MedalAmount from Info_Rank_ScoreType a "
              "left outer join Info_Rank_Score b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
              "a.ScoreTypeNo=b.ScoreTypeNo where a.OrgID='DEV''1' and a.GameID=7 order by "
              "a.ScoreTypeNo,b.Place");

    org.on("APP_Open_Sql", fake::Answer::error(-103, "拒绝"));
    // The widget still holds the seven nodes of the first load, so an empty tree now shows that
    // the load removes the old nodes even when the query fails.
    dm->LoadScoreTypeTree(&tree, "DEV001", 7);
    EXPECT_EQ(tree.topLevelItemCount(), 0) << "not even the root";
}

TEST_F(SideTreesOnServer, TheAgeTreeAsksForTheSportAndLeavesNothingOnFailure) {
    org.on("Interface_Game_Para_Function", "groupagetree", fake::Answer::rows(kAgeRows));
    dm->LoadGroupAgeTree(&tree, "DEV001", 7, "1");
    EXPECT_EQ(org.last().json,
              R"({"orgid":"DEV001","functitle":"groupagetree","gameid":"7",)"
              R"("sportid":"1","functionpass":"p1","userid":"u1","mstaffid":"s1"})");
    // One root, two groups, two segments and two delegation segments.
    EXPECT_EQ(shown(tree).size(), 7);
    EXPECT_TRUE(shown(tree).filter(QRegularExpression("^-")).isEmpty()) << "all open";
    // Checked before the next load, so the count covers this single request.
    EXPECT_EQ(workStarts, 1);

    org.on("Interface_Game_Para_Function", "groupagetree", fake::Answer::error(-5, "停机"));
    dm->LoadGroupAgeTree(&tree, "DEV001", 7, "1");
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    // Forgets the earlier requests, so the check below speaks of the load with an empty
    // organisation alone, which must end before it asks the server.
    org.clear();
    dm->LoadGroupAgeTree(&tree, "", 7, "1");
    EXPECT_TRUE(org.received().empty());
}

} // namespace
