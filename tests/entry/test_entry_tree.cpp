// The tree of entered athletes: the SQL the server runs for it (live and test tables, every
// branch of the delegation filter), and the tree with its counts and marks built from rows.

#include "EntryTree.h"

#include "DmFixture.h"
#include "TreeLines.h"

#include <QFile>
#include <QTreeWidget>

namespace {

using namespace entrypage;

// A file that cannot be opened gives an empty string, so the comparison with real SQL fails
// instead of being skipped. Trimming drops the file's final line break, so the SQL must not start
// or end with white space.
QString golden(const char *name) {
    QFile file(QStringLiteral(ARENA_TEST_DATA "/entry/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Falls back to an empty row set, which shows up as a tree without its groups.
std::string fixtureRows() {
    QFile file(QStringLiteral(ARENA_TEST_DATA "/entry/entry_tree_rows.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("[]");
}

using arena::test::treeLines;

TEST(EntryTreeSql, LiveAndTestTablesAndEveryDelegationFilter) {
    // The organisation, the unit and the schools contain a single quote on purpose, so each
    // statement also tests that quotes in values are escaped.
    const auto query = [](int tableMode, int kind, const char *group, const char *event,
                          const char *filter, int source, const char *school) {
        EntryTreeQuery q;
        q.orgId = QStringLiteral("DEV'1");
        q.gameId = 7;
        q.sportId = QStringLiteral("SP");
        q.groupId = QString::fromUtf8(group);
        q.eventId = QString::fromUtf8(event);
        q.delegationFilter = QString::fromUtf8(filter);
        q.tableMode = tableMode;
        q.userFlag = kind;
        q.unit = QStringLiteral("一'中");
        q.schoolName = QString::fromUtf8(school);
        q.entrySourceType = source;
        return q;
    };
    // Table mode is 0 for the live files and 1 for the test one. The two school cases differ only
    // in the source type, 1 against 21. The unfiltered case passes a single blank, not an empty
    // string, as group and filter.
    const struct {
        const char *file;
        EntryTreeQuery query;
    } cases[] = {
        {"tree_live_group_unit.sql", query(0, 20, "G1", "", "一'中", 0, "")},
        {"tree_test_event.sql", query(1, 22, "G1", "E1", "", 0, "")},
        {"tree_live_school_or_unit.sql", query(0, 30, "G1", "", "一'中", 1, "育才'校")},
        {"tree_live_school.sql", query(0, 30, "G1", "", "一'中", 21, "育才'校")},
        {"tree_live_unfiltered.sql", query(0, 30, " ", "", " ", 21, "")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(entryTreeSql(c.query), golden(c.file)) << c.file;
    // The quote in DEV'1 must come out doubled, as 'DEV''1', or it would end the SQL string early.
    EXPECT_EQ(entryTreeSettingsSql("DEV'1", 7, "SP"),
              QStringLiteral("select a.OrgID,a.GameID,b.EntrySourceType,a.NonQuotaTitle from "
                             "Info_Game_Sports a left outer join Info_Games b on a.OrgID=b.OrgID "
                             "and a.GameID=b.GameID where a.OrgID='DEV''1' and a.GameID=7 and "
                             "a.SportID='SP'"));
}

class EntryTreeLoad : public coretest::DmFixture {
protected:
    // The base set-up runs first, before anything is written to `dm`.
    void SetUp() override {
        DmFixture::SetUp();
        dm->OrgID = QStringLiteral("O1");
        dm->UserFlag = 20;
        dm->Unit = QStringLiteral("一中");
    }
    void answerSettings(const std::string &settingsRows) {
        // Both queries arrive under the same function name, so the reply is picked by looking for
        // the settings table in the SQL text. `settingsRows` is captured by value because the
        // handler runs after this method has returned.
        org.on("APP_Open_Sql", [settingsRows](const fake::Received &r) {
            const bool settings =
                r.member("sqlstr").find("Info_Game_Sports a") != std::string::npos;
            return fake::Answer::rows(settings ? settingsRows : fixtureRows());
        });
    }
    QTreeWidget tree;
};

TEST_F(EntryTreeLoad, GroupsEventsDelegationsEntriesAndAthletesWithCountsAndMarks) {
    // With no title set, 张三 is marked (自费). The next test sets 预备, which then stands in that
    // place.
    answerSettings(R"([{"entrysourcetype": "0", "nonquotatitle": ""}])");
    LoadEntryTree(*dm, &tree, "O1", 7, "SP", "G1", "", "一中", 0);
    // The counts add up from below: 一中 with 2 athletes and 二中 with 1 make 2队，3人 for the 100米. The
    // relay has one entry with two athletes and shows 2人, so people are counted, not entries.
    EXPECT_EQ(treeLines(tree), (QStringList{
                                   "一中已报名名单",
                                   "  男子甲组【共2项】",
                                   "    100米【共2队，3人】",
                                   "      一中【共2人】",
                                   "        张三",
                                   "          张三[15](自费)",
                                   "        李四【11.20】",
                                   "          李四",
                                   "      二中【共1人】",
                                   "        王五",
                                   "          王五【团体】(特增名额)",
                                   "    4×100米接力【共1队，2人】",
                                   "      一中【共2人】",
                                   "        一中队",
                                   "          赵六(R)",
                                   "          钱七【二中组队】(候补)",
                                   "  女子乙组【共1项】",
                                   "    跳远【共1队，1人】",
                                   "      一中【共1人】",
                                   "        陈静",
                                   "          陈静(双计)",
                               }));
    // child() returns null for an index out of range, so each level is checked before the chain
    // below walks through it.
    ASSERT_GT(tree.topLevelItemCount(), 0);
    ASSERT_GT(tree.topLevelItem(0)->childCount(), 0);
    ASSERT_GT(tree.topLevelItem(0)->child(0)->childCount(), 1);
    ASSERT_GT(tree.topLevelItem(0)->child(0)->child(1)->childCount(), 0);
    ASSERT_GT(tree.topLevelItem(0)->child(0)->child(1)->child(0)->childCount(), 0);
    ASSERT_GT(tree.topLevelItem(0)->child(0)->child(1)->child(0)->child(0)->childCount(), 1);
    // The path is first group, second event, first delegation, first entry, second athlete: 钱七 in
    // the relay.
    QTreeWidgetItem *athlete =
        tree.topLevelItem(0)->child(0)->child(1)->child(0)->child(0)->child(1);
    EXPECT_EQ(TDMViews::TreeNodeText(athlete, "athleteid"), "A5");
    // The stored name includes the 【二中组队】 part, while the (候补) mark exists only in the displayed
    // text.
    EXPECT_EQ(TDMViews::TreeNodeText(athlete, "name"), "钱七【二中组队】");
    EXPECT_EQ(TDMViews::TreeNodeText(athlete, "entryid"), "N4");
    EXPECT_EQ(TDMViews::TreeNodeText(athlete, "eventid"), "E2");
    const auto sent = org.received();
    // The settings are read first and the tree second; the size is checked before both are
    // indexed.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].member("titles"), "entrysourcetype;nonquotatitle");
    EXPECT_NE(sent[1].member("sqlstr").find("c.DelegationEnroll='一中'"), std::string::npos);
}

TEST_F(EntryTreeLoad, TheSportsQuotaTitleAndTheSchoolsRootTitle) {
    answerSettings(R"([{"entrysourcetype": "0", "nonquotatitle": "预备"}])");
    // With this user kind the root takes the school's name, although `Unit` is still 一中 from the
    // set-up.
    dm->UserFlag = 30;
    dm->SchoolName = QStringLiteral("育才学校");
    LoadEntryTree(*dm, &tree, "O1", 7, "SP", "G1", "", "", 0);
    const QStringList lines = treeLines(tree);
    EXPECT_EQ(lines.value(0), "育才学校已报名名单");
    // value() gives an empty string past the end, so a short tree fails the comparison instead of
    // stopping the program. Index 5 is 张三's line, as in the full tree above.
    EXPECT_EQ(lines.value(5), "          张三[15](预备)");
}

TEST_F(EntryTreeLoad, AFailedQueryLeavesTheRootAndAnEmptyOrganisationNothing) {
    QTreeWidget untouched;
    new QTreeWidgetItem(&untouched, {"old"});
    // It is the argument that counts: `dm` still has O1. With an empty organisation the call
    // returns before it clears the tree or sends a request, so "old" stays.
    LoadEntryTree(*dm, &untouched, "", 7, "SP", "G1", "", "一中", 0);
    EXPECT_EQ(treeLines(untouched), QStringList{"old"});
    EXPECT_TRUE(org.received().empty());
    org.on("APP_Open_Sql", fake::Answer::error(-5, "查询失败"));
    // Now the old item is removed and the root is added even though the query fails.
    LoadEntryTree(*dm, &untouched, "O1", 7, "SP", "G1", "", "一中", 0);
    EXPECT_EQ(treeLines(untouched), QStringList{"一中已报名名单"});
}

} // namespace
