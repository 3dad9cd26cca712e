// Trees and counts: the school game-result tree, the search of game trees, the sport counts.

#include "GameResultTree.h"
#include "TreeLines.h"
#include "ViewsFixture.h"

#include <QFile>
#include <QTreeWidget>

namespace {

using namespace viewstest;

// The tree's texts, one line per node, indented by level.
using arena::test::treeLines;

// A file that cannot be opened reads as "[]", an empty list of rows, so a missing fixture shows up
// as failed expectations on the tree and not as a crash.
std::string fixture(const char *name) {
    QFile file(QStringLiteral(ARENA_TEST_DATA "/views/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("[]");
}

// Rank 9 is what a text gets when it contains none of the rank words, the empty text included.
// "亚运会" and "市运会" land there too: the shared ending "运会" is no rank word by itself, while "省运会"
// (7) and "全运会" (5) are ranked.
TEST(GameResultTree, ClassRankByTheFirstRankWordContained) {
    const struct {
        const char *gameClass;
        int rank;
    } cases[] = {{"青年奥运会", 1}, {"世界杯", 2}, {"国际邀请赛", 3},
                 {"亚洲锦标赛", 4}, {"全运会", 5}, {"全国比赛", 6},
                 {"省运会", 7},     {"省级", 8},   {"亚运会", 9},
                 {"市运会", 9},     {"", 9}};
    for (const auto &c : cases)
        EXPECT_EQ(GameResultTree::ClassRank(QString::fromUtf8(c.gameClass)), c.rank) << c.gameClass;
}

// One scope is changed step by step, so each expectation builds on the settings made above it. The
// quote in "o'1" checks that ids are escaped by doubling: the SQL must read 'o''1'.
TEST(GameResultTree, CoachesSeeTheirSportsOrTheirAthletes) {
    GameResultTree::Scope scope;
    scope.schoolOnly = true;
    scope.orgId = QStringLiteral("o'1");
    scope.schoolId = QStringLiteral("sc1");
    scope.staffId = QStringLiteral("st1");
    scope.sport = QStringLiteral("田径");
    // With userFlag and userPower at their defaults the query carries no staff condition.
    EXPECT_FALSE(GameResultTree::QuerySql(scope).contains("Info_Staff"));
    EXPECT_TRUE(GameResultTree::QuerySql(scope).contains("OrgID='o''1'"));
    scope.userFlag = 23;
    scope.userPower = 3;
    // Power 3 widens the coach's own sport by the sports listed for him. The parentheses belong to
    // the expected text: they hold the "or" together when other conditions are joined with "and".
    EXPECT_TRUE(GameResultTree::QuerySql(scope).contains(
        "(SportName='田径' or SportName in (select SportName from Info_Staff_Sports where "
        "OrgID='o''1' and StaffID='st1'))"));
    // Power 1 with the same flag goes by athletes instead: those linked to this staff member and
    // still on duty.
    scope.userPower = 1;
    EXPECT_TRUE(GameResultTree::QuerySql(scope).contains(
        "Athleteid in (select AthleteID from Info_Athlete_Staff where OrgID='o''1' and "
        "StaffID='st1' and IsInDuty<>0)"));
    // Outside school-only mode the rows come from the School database and are picked by SchoolID.
    // The flag and power set above are still in force here.
    scope.schoolOnly = false;
    EXPECT_TRUE(
        GameResultTree::QuerySql(scope).contains("School..Result_Game where SchoolID='sc1'"));
}

class Trees : public ViewsFixture {
protected:
    // The base fixture has to be set up before logIn(), which works on what it prepares.
    void SetUp() override {
        ViewsFixture::SetUp();
        logIn();
    }
    QTreeWidget tree;
};

// The return value counts the game leaves, 4 + 2 + 1 = 7 over the three years. leafLevel is the
// depth of those leaves with the root as level 1: root, year, class, game.
TEST_F(Trees, SchoolGameResultsByYearClassAndGameWithTotals) {
    dm->SchoolOnlyMode = true;
    org.on("APP_Open_Sql", fake::Answer::rows(fixture("school_game_results.json")));
    int leafLevel = 0;
    EXPECT_EQ(dm->LoadSchoolGameResultTree(&tree, "sc1", "一中", leafLevel), 7);
    EXPECT_EQ(leafLevel, 4);
    EXPECT_EQ(org.last().member("titles"), "enrollyear;gameclass;gamename;counts");
    EXPECT_NE(org.last().member("sqlstr").find("SchoolID='sc1'"), std::string::npos);
    // Years run downwards and classes within a year follow ClassRank: 1, 6, 7, 9 under 2026. Each
    // total adds up the level below, so 2026 has 1 + 3 + 12 + 0 = 16. The count "x" is no number:
    // it is shown as it stands and adds 0 to the sums.
    EXPECT_EQ(treeLines(tree), (QStringList{
                                   "一中参赛成绩",
                                   "  2026年度【共4项赛事，16人次】",
                                   "    青年奥运会类【共1项赛事，1人次】",
                                   "      青奥会【1人次】",
                                   "    全国比赛类【共1项赛事，3人次】",
                                   "      全国青年赛【3人次】",
                                   "    省运会类【共1项赛事，12人次】",
                                   "      省运会【12人次】",
                                   "    亚运会类【共1项赛事，0人次】",
                                   "      亚运会【x人次】",
                                   "  2025年度【共2项赛事，7人次】",
                                   "    省级类【共1项赛事，5人次】",
                                   "      省锦标赛【5人次】",
                                   "    亚运会类【共1项赛事，2人次】",
                                   "      杭州亚运会【2人次】",
                                   "  2024年度【共1项赛事，6人次】",
                                   "    亚运会类【共1项赛事，6人次】",
                                   "      名人赛【6人次】",
                               }));
    // These are assertions because the chain of child() calls below would go through a null
    // pointer if a level were missing.
    ASSERT_GT(tree.topLevelItemCount(), 0);
    ASSERT_GT(tree.topLevelItem(0)->childCount(), 1);
    ASSERT_GT(tree.topLevelItem(0)->child(1)->childCount(), 0);
    ASSERT_GT(tree.topLevelItem(0)->child(1)->child(0)->childCount(), 0);
    // Second year (2025), its first class (省级), that class's only game.
    const QTreeWidgetItem *game = tree.topLevelItem(0)->child(1)->child(0)->child(0);
    EXPECT_EQ(TDM::TreeNodeText(game, "enrollyear"), "2025");
    EXPECT_EQ(TDM::TreeNodeText(game, "gameclass"), "省级");
    EXPECT_EQ(TDM::TreeNodeText(game, "GameName"), "省锦标赛");
    EXPECT_TRUE(game->parent()->isExpanded());
}

// An empty school id returns before anything is touched: the old node, leafLevel and the server
// all stay as they were. A failed query comes later, when the old nodes are gone and the new root
// and level are set.
TEST_F(Trees, NoSchoolTouchesNothingAndAFailedQueryLeavesTheRootAlone) {
    new QTreeWidgetItem(&tree, {"旧"});
    int leafLevel = 2;
    // Cleared first, so that the check on received() below speaks for this load alone.
    org.clear();
    EXPECT_EQ(dm->LoadSchoolGameResultTree(&tree, "", "一中", leafLevel), 0);
    EXPECT_EQ(treeLines(tree), QStringList{"旧"});
    EXPECT_EQ(leafLevel, 2);
    EXPECT_TRUE(org.received().empty());

    org.on("APP_Open_Sql", fake::Answer::error(-5, "bad"));
    EXPECT_EQ(dm->LoadSchoolGameResultTree(&tree, "sc1", "一中", leafLevel), 0);
    EXPECT_EQ(treeLines(tree), QStringList{"一中参赛成绩"});
    EXPECT_EQ(leafLevel, 4);
    // The failure stays silent: the caller gets 0, the same as for a school without results.
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(Trees, FindTreeItemByIdsLooksBelowTheGameOnly) {
    // GroupID is stored only when given, so game and sport nodes lack the member altogether
    // instead of holding an empty one.
    const auto node = [](QTreeWidgetItem *item, const char *game, const char *sport,
                         const char *group) {
        JsonValue data = JsonValue::object();
        data.add("GameID", game).add("SportID", sport);
        if (*group)
            data.add("GroupID", group);
        TDM::SetTreeNodeData(item, data);
        return item;
    };
    auto *game = node(new QTreeWidgetItem(&tree, {"赛事"}), "7", "", "");
    auto *sport1 = node(new QTreeWidgetItem(game, {"田径"}), "7", "1", "");
    auto *sport2 = node(new QTreeWidgetItem(game, {"游泳"}), "7", "2", "");
    auto *group = node(new QTreeWidgetItem(sport2, {"甲组"}), "7", "2", "g1");
    // A node without data below sport 1: the search for group g1 there has to pass it and come
    // back with nothing.
    new QTreeWidgetItem(sport1, {"无数据"});
    // An empty group id asks for the sport node itself, a filled one for the group node below it.
    // An unknown group gives null and does not fall back to its sport.
    EXPECT_EQ(dm->FindTreeItemByIds(&tree, "7", "2", ""), sport2);
    EXPECT_EQ(dm->FindTreeItemByIds(&tree, "7", "2", "g1"), group);
    EXPECT_EQ(dm->FindTreeItemByIds(&tree, "7", "2", "g9"), nullptr) << "not the sport node";
    EXPECT_EQ(dm->FindTreeItemByIds(&tree, "7", "1", "g1"), nullptr);
    EXPECT_EQ(dm->FindTreeItemByIds(&tree, "8", "1", ""), nullptr);
    // clear() deletes the items, so the node pointers above must not be used after it.
    tree.clear();
    EXPECT_EQ(dm->FindTreeItemByIds(&tree, "7", "1", ""), nullptr);
}

// The count arrives as the text "3" and is returned as a number. The game id goes into the SQL
// bare, the two text ids quoted with inner quotes doubled.
TEST_F(Trees, CountSportGroupsOfAGameAndSport) {
    org.on("APP_Open_Sql", fake::Answer::rows(R"([{"Counts":"3"}])"));
    EXPECT_EQ(dm->CountSportGroups("org9", 7, "s'1"), 3);
    EXPECT_EQ(org.last().member("sqlstr"),
              "select count(*) as Counts from Info_Game_Sport_Groups where GameID=7 and "
              "OrgID='org9' and SportID='s''1'");
    dm->CountSportGroups("org9", 7, "   ");
    EXPECT_EQ(org.last().member("sqlstr").find("SportID"), std::string::npos)
        << "a sport of blanks counts the whole game";
    org.on("APP_Open_Sql", fake::Answer::error(-5, "bad"));
    // A failed query counts as 0, which a caller cannot tell from a game without groups.
    EXPECT_EQ(dm->CountSportGroups("org9", 7, "1"), 0);
}

TEST_F(Trees, SumSportScoreSendsTheCallersOrganisationAndSaysWhyItFailed) {
    org.on("Interface_VRS_Info_Func", "sum_sport_score", fake::Answer::rows("[]"));
    // 0 means success; on an error the server's own code is returned and its message is shown, as
    // the second half checks.
    EXPECT_EQ(dm->SumSportScore("org2", "7", "3"), 0);
    // The body is compared as one text, so the order of the members counts as well. The user's
    // members come from the log-in, while orgid is the "org2" passed in.
    EXPECT_EQ(org.last().json,
              R"({"functitle":"sum_sport_score","summode":"1","userid":"u1","mstaffid":"s-u1",)"
              R"("functionpass":"pass-u1","orgid":"org2","gameid":"7","sportid":"3"})");
    EXPECT_EQ(workStarts, 1);
    org.on("Interface_VRS_Info_Func", "sum_sport_score", fake::Answer::error(-12, "成绩未发布"));
    EXPECT_EQ(dm->SumSportScore("org2", "7", "3"), -12);
    EXPECT_EQ(dialogs->messages(), QStringList{"成绩未发布"});
}

} // namespace
