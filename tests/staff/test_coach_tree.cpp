// The coach statistics tree: the three counts and the restriction of the logged-in user, the
// list condition of each group, and the tree built from the answers.

#include "CoachStatTree.h"
#include "Datamodule.h"
#include "StaffFixture.h"
#include "TreeLines.h"

#include <QFile>
#include <QTreeWidget>

namespace {

using namespace coachtree;
using namespace stafftest;
using arena::test::treeLines;

// A file that cannot be opened reads as an empty row list, so the test then fails on its counts
// and tree lines, not here.
std::string fixture(const char *name) {
    QFile file(QStringLiteral(ARENA_TEST_DATA "/staff/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("[]");
}

// The base scope that tests copy and alter. The quote in the organisation id makes the escaping
// visible: o'1 has to appear as 'o''1' in the SQL.
Scope school() {
    return {"o'1", "sc1", 22, 9, "田径", "st1", false};
}

TEST(CoachTree, CountsAreSortedByTheParameterTablesWithBlankValuesLast) {
    const QString titles = CountSql(Professional, school());
    EXPECT_TRUE(titles.contains("when rtrim(isnull(a.Professional,''))='' then '无职称'"));
    // A group without a parameter id counts as 98, so the ordering by groupid puts it behind all
    // smaller ids.
    EXPECT_TRUE(titles.contains("isnull(f.ID,98) as groupid"));
    EXPECT_TRUE(titles.contains("where a.OrgID='o''1' and a.StaffType=23 and a.OrgSchoolID='sc1'"));
    EXPECT_TRUE(titles.endsWith("order by Type, groupid, GroupName"));
    EXPECT_TRUE(CountSql(CoachClass, school()).contains("then '未分类'"));
    EXPECT_TRUE(
        CountSql(SportGroup, school()).contains("isnull(e.GroupName,a.Sport) as GroupName"));
}

TEST(CoachTree, TheLoggedInUserNarrowsTheCounts) {
    const QString granted =
        "a.Sport in (select SportName from Info_Staff_Sports where OrgID='o''1' and StaffID='st1')";
    Scope s = school();
    s.userFlag = 23;
    // For kind 23 the power decides the width: 3 gives the user's own sport plus the granted ones,
    // 0 only the user's own row.
    s.userPower = 3;
    EXPECT_TRUE(CountSql(CoachClass, s).contains("and (a.Sport='田径' or " + granted + ")"));
    s.userPower = 0;
    EXPECT_TRUE(CountSql(Professional, s).contains("and a.StaffID='st1' group by"));
    s = school();
    s.sportsFlag = true;
    EXPECT_TRUE(CountSql(SportGroup, s).contains("and " + granted));
    EXPECT_FALSE(CountSql(Professional, s).contains("Info_Staff_Sports"))
        << "only the sport groups follow the user's sports";
}

TEST(CoachTree, EachGroupCarriesItsQuotedCondition) {
    // The condition repeats the expression that the counts group by, so opening a group selects
    // the rows that were counted in it. Quotes in both the group name and the school id are
    // doubled.
    EXPECT_EQ(GroupCondition(SportGroup, "O'Neil组", "sc'1"),
              QStringLiteral("isnull(e.GroupName,a.Sport)='O''Neil组' and a.OrgSchoolID='sc''1'"));
    EXPECT_EQ(GroupCondition(CoachClass, "未分类", "sc1"),
              QStringLiteral("(case when rtrim(isnull(a.CoachClass,''))='' then '未分类' else "
                             "a.CoachClass end)='未分类' and a.OrgSchoolID='sc1'"));
}

class CoachTreeLoad : public StaffFixture {};

TEST_F(CoachTreeLoad, TheTreeOfASchoolFromItsThreeCounts) {
    // Tells the count queries apart by their Type literal. The sport group query falls through to
    // the error, which is why 项目(中心) has no children and no total in the expected tree.
    org.on("APP_Open_Sql", [](const fake::Received &r) {
        const std::string sql = r.member("sqlstr");
        if (sql.find("'1' as Type") != std::string::npos)
            return fake::Answer::rows(fixture("coach_professionals.json"));
        if (sql.find("'2' as Type") != std::string::npos)
            return fake::Answer::rows(fixture("coach_classes.json"));
        return fake::Answer::error(-5, "no groups");
    });
    QTreeWidget tree;
    int leaf = 0;
    // Five is the number of groups: three titles and two classes.
    EXPECT_EQ(LoadCoachStatTree(*dm, &tree, "sc1", "一校", leaf), 5);
    EXPECT_EQ(leaf, 3);
    // The totals add up the numeric counts: 2 + 3 + 4 gives 9, while the count x adds nothing to
    // the 1 of 国家级.
    EXPECT_EQ(treeLines(tree),
              QStringList({"一校", "  项目(中心)", "  职称职级【共9人】", "    高级教练【2人】",
                           "    中级教练【3人】", "    无职称【4人】", "  教练类别【共1人】",
                           "    国家级【1人】", "    未分类【x人】"}));
    // child() returns null for an index out of range, so these checks come before the chained
    // calls.
    ASSERT_GT(tree.topLevelItemCount(), 0);
    ASSERT_GT(tree.topLevelItem(0)->childCount(), 1);
    ASSERT_GT(tree.topLevelItem(0)->child(1)->childCount(), 2);
    QTreeWidgetItem *blank = tree.topLevelItem(0)->child(1)->child(2);
    EXPECT_EQ(TDMViews::TreeNodeText(blank, "type"), QStringLiteral("1"));
    EXPECT_TRUE(
        TDMViews::TreeNodeText(blank, "constr").endsWith("='无职称' and a.OrgSchoolID='sc1'"));

    leaf = 0;
    // A load that returns 0 must not clear the widget: 二校 is asked for, but the root still reads
    // 一校 from the first load.
    EXPECT_EQ(LoadCoachStatTree(*dm, &tree, "", "二校", leaf), 0);
    EXPECT_EQ(leaf, 0);
    ASSERT_GT(tree.topLevelItemCount(), 0);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("一校")) << "the tree stays";
}

} // namespace
