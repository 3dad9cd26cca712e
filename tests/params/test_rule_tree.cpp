// The rule tree: its node texts and records from one "rulelist" answer, its rebuild and
// re-selection in the data module, and how a click opens and closes its branches.

#include "DmFixture.h"
#include "Found.h"
#include "RuleTree.h"
#include "RuleTreeNavigation.h"
#include "platform/Dialogs.h"

#include <QTreeWidget>

#include <map>

namespace {

using namespace coretest;

// The counts deliberately differ from the contents: the game says 3 sports but lists two, and
// group 11 says 2 events but lists one. That way the test can tell a count read from the field
// from one taken from the list. Gender Q belongs to no known gender, and the event has another
// group name and gender than the group around it.
const char kRuleList[] = R"([{"gamename":"市运会","sportcounts":"3","orgid":"DEV001","gameid":"7",
  "gametype":"21","gameaddress":"体育中心","gamecode":"","enrollyear":"2026","sports":[
  {"sportname":"田径","entrystartdate":"2026-06-01","entryenddate":"","groupcounts":"2",
   "sportid":"1","sportenroll":"田径","groups":[
    {"gender":"X","groupname":"甲组","startbirthyear":"2001","endbirthyear":"2003","eventcounts":"2",
     "groupid":"11","startdate":"","enddate":"","athleteslimited":"3","substitutelimited":"1",
     "events":[{"eventname":"100米","groupname":"乙组","gender":"F","eventid":"111",
                "eventtypeno":"1","scoretypeno":"2","eventclassno":"3"}]},
    {"gender":"Q","groupname":"乙组","startbirthyear":"2004","endbirthyear":"2005","eventcounts":"0",
     "groupid":"12"}]},
  {"sportname":"游泳","entrystartdate":"","entryenddate":"","groupcounts":"0","sportid":"2",
   "sportenroll":"游泳","groups":[]}]}])";

// Texts are checked first and records after, because they follow different rules: a text leaves
// out what is empty or zero, while a record keeps empty values as empty strings.
TEST(RuleTree, NodeTextsAndRecordsFollowTheAnswer) {
    const auto rows = JsonValue::parse(QByteArray(kRuleList));
    ASSERT_TRUE(rows);
    const RuleTree::Node game = RuleTree::Build(rows->at(0));
    // The 3 is the sportcounts field; the list holds two sports.
    EXPECT_EQ(game.text, QStringLiteral("市运会【3项】"));
    ASSERT_EQ(game.children.size(), 2);
    const RuleTree::Node &track = game.children[0];
    // With a start date alone the ~ still stands, open at the end.
    EXPECT_EQ(track.text, QStringLiteral("田径 2026-06-01~【2组】"));
    // Without dates and groups just the name and the separating blank remain. The blank is part of
    // the node text.
    EXPECT_EQ(game.children[1].text, QStringLiteral("游泳 "));
    ASSERT_GT(track.children.size(), 1);
    // X reads 男女混合, and the 2 again comes from the field, since one event is listed.
    EXPECT_EQ(track.children[0].text, QStringLiteral("男女混合甲组 2001~2003【2项】"));
    // The unknown gender Q adds no word, and a count of 0 adds no brackets.
    EXPECT_EQ(track.children[1].text, QStringLiteral("乙组 2004~2005"));
    ASSERT_GT(track.children[0].children.size(), 0);
    EXPECT_EQ(track.children[0].children[0].text, QStringLiteral("100米"));

    // GameType is repeated in the records of the sports, groups and events below, so each can be
    // used without looking up its parents.
    EXPECT_EQ(game.record.toJsonText(),
              R"({"OrgID":"DEV001","GameID":"7","GameType":"21","GameName":"市运会",)"
              R"("GameAddress":"体育中心","GameCode":"","EnrollYear":"2026"})");
    EXPECT_EQ(track.record.toJsonText(),
              R"({"OrgID":"DEV001","GameID":"7","GameType":"21","SportID":"1","SportName":"田径",)"
              R"("SportEnroll":"田径","EntryStartDate":"2026-06-01","EntryEndDate":""})");
    ASSERT_GT(track.children.size(), 0);
    EXPECT_EQ(
        track.children[0].record.toJsonText(),
        R"({"OrgID":"DEV001","GameID":"7","SportID":"1","GameType":"21","SportEnroll":"田径",)"
        R"("GroupID":"11","GroupName":"甲组","Gender":"X","StartBirthYear":"2001",)"
        R"("EndBirthYear":"2003","StartDate":"","EndDate":"","AthletesLimited":"3",)"
        R"("SubstituteLimited":"1"})");
    // An event's group name and gender are its own, its group id its group's.
    ASSERT_GT(track.children[0].children.size(), 0);
    EXPECT_EQ(
        track.children[0].children[0].record.toJsonText(),
        R"({"OrgID":"DEV001","GameID":"7","SportID":"1","GameType":"21","SportEnroll":"田径",)"
        R"("GroupID":"11","GroupName":"乙组","Gender":"F","EventID":"111","EventName":"100米",)"
        R"("EventTypeNo":"1","ScoreTypeNo":"2","EventClassNo":"3"})");
}

// Gives each test a logged-in data module, an empty tree and dialogs that answer from a script.
class RuleTreeOnServer : public DmFixture {
protected:
    // The base comes first, as dm is used directly after it. The three user values reappear in the
    // expected request body.
    void SetUp() override {
        DmFixture::SetUp();
        dm->OrgID = "DEV001";
        dm->UserID = "u1";
        dm->StaffID = "s1";
        dm->FunctionPass = "p1";
    }
    // Keeps the messages, so a test can show that a failed rebuild stays silent.
    platform::ScriptedDialogs dialogs;
    QTreeWidget tree;
};

// Three loads run on one widget in turn: one that succeeds, one that the server refuses and one
// without an organisation. The refused load has to remove the game shown by the first, and the
// last must not reach the server.
TEST_F(RuleTreeOnServer, ARebuildAsksOnceAndShowsTheGameExpandedAlone) {
    org.on("Interface_Game_Para_Function", "rulelist", fake::Answer::rows(kRuleList));
    QTreeWidgetItem *game = dm->LoadRuleTree(&tree, "DEV001", 7);
    ASSERT_NE(game, nullptr);
    const fake::Received sent = org.last();
    EXPECT_EQ(sent.json, R"({"orgid":"DEV001","functitle":"rulelist","gameid":"7",)"
                         R"("functionpass":"p1","userid":"u1","mstaffid":"s1"})");
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_TRUE(game->isExpanded());
    // The game is opened but its sports stay closed, and no node becomes current; choosing one is
    // left to the selection calls.
    EXPECT_FALSE(arena::test::found(game->child(0), "the game's first sport")->isExpanded());
    EXPECT_EQ(tree.currentItem(), nullptr);
    EXPECT_EQ(workStarts, 1) << "the waiting panel frames the request";

    org.on("Interface_Game_Para_Function", "rulelist", fake::Answer::error(-5, "停机"));
    EXPECT_EQ(dm->LoadRuleTree(&tree, "DEV001", 7), nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 0) << "a failed rebuild leaves the tree empty";
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // Drops the requests recorded so far, otherwise the check for no request would see the earlier
    // loads.
    org.clear();
    EXPECT_EQ(dm->LoadRuleTree(&tree, "", 7), nullptr);
    EXPECT_TRUE(org.received().empty());
}

// A node is looked up by game, sport and group id. When the sport or the game does not match, the
// game node is returned but not made current, so a caller must not take a returned node for a
// selected one.
TEST_F(RuleTreeOnServer, ReselectionFindsTheSportOrGroupOfTheGameOrFallsBack) {
    org.on("Interface_Game_Para_Function", "rulelist", fake::Answer::rows(kRuleList));
    QTreeWidgetItem *game = dm->LoadRuleTree(&tree, "DEV001", 7);
    ASSERT_NE(game, nullptr);
    ASSERT_GT(game->childCount(), 1);
    // Opens the branch of sport 2 beforehand, so that its closing can be seen when group 12 under
    // sport 1 is chosen.
    game->child(1)->setExpanded(true);
    QTreeWidgetItem *group = dm->SelectRuleTreeNode(&tree, "7", "1", "12");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(0), QStringLiteral("乙组 2004~2005"));
    EXPECT_EQ(tree.currentItem(), group);
    ASSERT_GT(game->childCount(), 1);
    EXPECT_FALSE(game->child(1)->isExpanded()) << "the other branches are closed";

    ASSERT_GT(game->childCount(), 1);
    EXPECT_EQ(dm->SelectRuleTreeSport(&tree, "7", "2"), game->child(1));
    // Clears the selection left by the successful call; without this the later check for no
    // current item would prove nothing about the fallback.
    tree.setCurrentItem(nullptr);
    EXPECT_EQ(dm->SelectRuleTreeSport(&tree, "7", "9"), game);
    // Sport 1 is in the tree, but the game id 8 is not, so the sport is not accepted on its own
    // id.
    EXPECT_EQ(dm->SelectRuleTreeSport(&tree, "8", "1"), game);
    EXPECT_EQ(tree.currentItem(), nullptr) << "a fallback selects nothing";
    EXPECT_TRUE(game->isExpanded());
    tree.clear();
    // With no nodes there is no game to fall back on, and the result is null.
    EXPECT_EQ(dm->SelectRuleTreeNode(&tree, "7", "1", ""), nullptr);
}

// game ─ S1 ─ G11 ─ E111
//          └ G12
//      └ S2 ─ G21
class Navigation : public ::testing::Test {
protected:
    // Parents have to be added before their children. Reading a name that is not yet in the map
    // yields a null pointer, and add would then place the item at the top level.
    void SetUp() override {
        add("game", nullptr);
        add("S1", n["game"]);
        add("S2", n["game"]);
        add("G11", n["S1"]);
        add("G12", n["S1"]);
        add("G21", n["S2"]);
        add("E111", n["G11"]);
    }
    // A null parent makes a top-level item of the tree. The tree owns the items in either case;
    // the map holds plain pointers for looking them up by name.
    void add(const char *name, QTreeWidgetItem *parent) {
        n[name] = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(&tree, {name});
    }
    // The names come in the order of the map, where capitals sort before small letters. That is
    // why the expected texts end in game, as in G11 S1 game.
    QString expanded() const {
        QStringList open;
        for (const auto &[name, item] : n)
            if (item->isExpanded())
                open << name;
        return open.join(u' ');
    }
    QTreeWidget tree;
    std::map<QString, QTreeWidgetItem *> n;
};

// Opening a sport closes the other sport but not the groups inside it: from S1 with G11, a click
// on S2 leaves G11 S2 game, so G11 is open yet hidden. A click on a group closes its open sibling,
// or the other sport when it lies there. A click on the game closes all below it, and a click on
// an event changes neither the branches nor the current node.
TEST_F(Navigation, OneSportAndOneGroupBranchStayOpen) {
    const struct {
        // The first three columns set the scene: the nodes open beforehand, the current node and
        // the clicked one. The last two are the open nodes and the current node expected
        // afterwards; an empty current stands for none.
        const char *open, *current, *clicked, *expanded, *nowCurrent;
    } cases[] = {
        {"game S1", "S1", "S2", "S2 game", "S2"},
        {"game S1", "S1", "S1", "S1 game", "S1"},
        {"game S1 G11", "G11", "S2", "G11 S2 game", "S2"},
        {"game S1 G11", "G11", "S1", "G11 S1 game", "S1"},
        {"game S1", "S1", "G21", "G21 game", "G21"},
        {"game S1 G11", "G11", "G12", "G12 S1 game", "G12"},
        {"game S1 G11 S2", "G11", "G21", "G11 G21 S2 game", "G21"},
        {"game S1 G11 S2 G21", "G21", "game", "game", "game"},
        {"game S1 G11", "G11", "E111", "G11 S1 game", "G11"},
        {"game", "", "S1", "S1 game", "S1"},
    };
    for (const auto &c : cases) {
        // Sets all nodes, closed ones included, because the cases share one tree and the previous
        // case has left its own state.
        for (auto &[name, item] : n)
            item->setExpanded(QString::fromLatin1(c.open).split(u' ').contains(name));
        QTreeWidgetItem *current = *c.current ? n[c.current] : nullptr;
        QTreeWidgetItem *now = RuleTreeNavigation::Open(current, n[c.clicked]);
        EXPECT_EQ(expanded(), QString::fromLatin1(c.expanded)) << c.current << "->" << c.clicked;
        EXPECT_EQ(now, n[c.nowCurrent]) << c.current << "->" << c.clicked;
    }
}

// Levels count from 1 at the game to 4 at the event; 0 and 5 lie outside and offer nothing.
TEST(RuleTreeNavigation, EachLevelOffersItsOwnCommands) {
    EXPECT_EQ(RuleTreeNavigation::CommandsAt(1), QStringList{"mImportmSportRuleXml"});
    EXPECT_EQ(RuleTreeNavigation::CommandsAt(2).size(), 6);
    EXPECT_TRUE(RuleTreeNavigation::CommandsAt(2).contains("mClearEntryTime"));
    EXPECT_EQ(RuleTreeNavigation::CommandsAt(3),
              (QStringList{"mGroupDelete", "mGroupDeleteEvent"}));
    EXPECT_EQ(RuleTreeNavigation::CommandsAt(4).size(), 5);
    EXPECT_TRUE(RuleTreeNavigation::CommandsAt(0).isEmpty());
    EXPECT_TRUE(RuleTreeNavigation::CommandsAt(5).isEmpty());
    // The levels offer 1, 6, 2 and 5 commands, which add up to these 14. A new command has to be
    // counted at its level and here.
    EXPECT_EQ(RuleTreeNavigation::AllCommands().size(), 14);
}

} // namespace
