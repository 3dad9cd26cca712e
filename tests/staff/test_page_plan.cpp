// The page plan walked over the main window's fifteen staff menu entries, the title rules and
// the user-kind lists.

#include "StaffFixture.h"
#include "StaffPagePlan.h"

namespace {

using namespace staffpage;
using G = RecordGroup;

// The organisation administrator of the demo: kind 22, power 9, no school.
PageContext administrator(int staffType, int functionCode, bool mayAdd = false) {
    PageContext p;
    p.staffType = staffType;
    p.functionCode = functionCode;
    p.mayAdd = mayAdd;
    p.userFlag = 22;
    p.userPower = 9;
    p.orgType = 2;
    p.orgFuncType = 1;
    return p;
}

QStringList codes(const QList<KindItem> &items) {
    QStringList out;
    for (const KindItem &i : items)
        out << QString::number(i.code);
    return out;
}

TEST(PagePlan, EveryMenuEntryGivesItsTitleGroupsQueryBarAndKinds) {
    const QStringList allKinds = {"22", "20", "24", "34", "30", "23", "27", "29"};
    const QStringList accountBar = {"plUserType",    "plQuery_Other", "plQuery_Unit",
                                    "plQuery_Sport", "plbtnQuery",    "plBtnRepoort"};
    const QList<G> accountGroups = {G::UnitDeclare, G::UserPass, G::Impower, G::Status};
    const QList<G> coachGroups = {G::CoachType, G::Coach, G::Status};
    const QList<G> judgeGroups = {G::CoachClass, G::Judge, G::Status};
    const struct Entry {
        const char *menu;
        PageContext page;
        const char *title;
        QList<G> groups;
        QStringList queryBar;
        QStringList kinds;
    } entries[] = {
        {"教练员资料管理 / 体校教练员查询",
         administrator(23, 3),
         "体校教练员资料管理",
         {G::CoachClass, G::Coach, G::Status},
         {"plQuery_School", "plQuery_Sport", "plbtnQuery"},
         {}},
        {"本校用户审核", administrator(30, 0), "体校管理用户资料管理", accountGroups, accountBar,
         allKinds},
        {"工作人员登记",
         administrator(26, 10, true),
         "参赛工作人员名单管理",
         {G::UnitDeclare, G::Status},
         {"plQuery_Unit", "plQuery_Sport", "plbtnQuery"},
         {}},
        {"参赛工作人员查询",
         administrator(26, 10),
         "参赛工作人员名单管理",
         {G::UnitDeclare, G::Status},
         {"plQuery_Unit", "plQuery_Sport", "plbtnQuery"},
         {}},
        {"教练资料管理",
         administrator(23, 1),
         "教练员注册管理",
         coachGroups,
         {"plQuery_Unit", "plQuery_Sport", "plbtnQuery", "plBtnRepoort"},
         {}},
        {"教练资料审核",
         administrator(23, 7),
         "教练员注册审核",
         coachGroups,
         {"plQuery_ApproveType", "plQuery_Unit", "plQuery_Sport", "plbtnQuery", "plBtnRepoort"},
         {}},
        {"裁判资料管理",
         administrator(27, 2),
         "裁判员注册管理",
         judgeGroups,
         {"plQuery_Unit", "plQuery_Sport", "plbtnQuery", "plBtnRepoort"},
         {}},
        {"裁判资料审核",
         administrator(27, 8),
         "裁判员注册审核",
         judgeGroups,
         {"plQuery_ApproveType", "plQuery_Unit", "plQuery_Sport", "plbtnQuery", "plBtnRepoort"},
         {}},
        {"裁判执裁简历管理",
         administrator(27, 23),
         "裁判员执裁简历管理",
         judgeGroups,
         {"plQuery_Unit", "plQuery_Sport", "plbtnQuery"},
         {}},
        {"裁判执裁简历录入",
         administrator(27, 23, true),
         "裁判员执裁简历管理",
         judgeGroups,
         {"plQuery_Unit", "plQuery_Sport", "plbtnQuery"},
         {}},
        {"教练员资料申报",
         administrator(23, 1),
         "教练员注册管理",
         coachGroups,
         {"plQuery_Unit", "plQuery_Sport", "plbtnQuery", "plBtnRepoort"},
         {}},
        {"裁判员资料申报",
         administrator(27, 2),
         "裁判员注册管理",
         judgeGroups,
         {"plQuery_Unit", "plQuery_Sport", "plbtnQuery", "plBtnRepoort"},
         {}},
        {"新用户审核", administrator(-40, 0), "用户资料管理", accountGroups, accountBar, allKinds},
        {"用户资料查询", administrator(-35, 9), "用户资料管理", accountGroups,
         QStringList{"plQuery_ApproveType"} + accountBar, allKinds},
    };
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.menu);
        EXPECT_EQ(pageTitle(e.page), QString::fromUtf8(e.title));
        EXPECT_EQ(recordPanelPlan(e.page).stack, e.groups);
        EXPECT_EQ(visibleQueryPanels(queryBarPlan(e.page), true), e.queryBar);
        // Only the user-account pages offer the kind filter.
        const bool accounts = isUserAccountPage(e.page.functionCode);
        EXPECT_EQ(accounts ? codes(userKindItems(e.page.userFlag, e.page.orgType)) : QStringList(),
                  e.kinds);
    }
}

TEST(PagePlan, SchoolCoachPageOfASportsSchoolUser) {
    PageContext p = administrator(23, 3, true);
    p.userFlag = 30;
    p.userPower = 2;
    p.schoolId = "SCH02";
    p.schoolName = "演示区业余体校";
    EXPECT_EQ(pageTitle(p), QStringLiteral("演示区业余体校教练员资料查询"));
    EXPECT_EQ(visibleQueryPanels(queryBarPlan(p), true),
              QStringList({"plQuery_Sport", "plbtnQuery"}));
    EXPECT_TRUE(showsCoachTree(p));
    p.isSchoolCoach = true;
    p.userSchoolName = "本校";
    EXPECT_EQ(pageTitle(p), QStringLiteral("本校教练员资料管理"));
    p.userFlag = 23;
    p.userPower = 0;
    EXPECT_FALSE(showsCoachTree(p)) << "a coach of power 0 sees the plain list";
}

TEST(PagePlan, TitlesOfAccountPagesFollowTheStaffType) {
    const struct {
        int staffType;
        const char *title;
    } cases[] = {{23, "教练用户资料管理"},     {20, "申报用户资料管理"},
                 {34, "申报用户资料管理"},     {22, "机构管理用户资料管理"},
                 {30, "体校管理用户资料管理"}, {27, "裁判用户资料管理"},
                 {24, "参赛单位用户管理"},     {29, "用户资料管理"}};
    for (const auto &c : cases)
        EXPECT_EQ(pageTitle(administrator(c.staffType, 9)), QString::fromUtf8(c.title))
            << c.staffType;
    PageContext school = administrator(23, 0);
    school.schoolId = "SCH01";
    school.schoolName = "一校";
    EXPECT_EQ(pageTitle(school), QStringLiteral("一校用户资料查询"));
    EXPECT_EQ(pageTitle(administrator(0, -1)), QStringLiteral("人员资料管理"));
}

TEST(PagePlan, UserKindsByTheLoggedInKind) {
    const struct {
        int kind, orgType;
        QStringList texts;
    } cases[] = {
        {22, 8, {"机构管理用户", "赛事裁判用户", "家长用户"}},
        {20, 2, {"申报单位用户", "二级申报用户", "教练用户", "注册裁判用户", "辖区体校用户"}},
        {24, 2, {"参赛单位用户"}},
        {34, 2, {"二级申报用户"}},
        {30, 2, {"体校管理用户", "本校教练用户"}},
        {23, 2, {}},
    };
    for (const auto &c : cases) {
        QStringList texts;
        for (const KindItem &item : userKindItems(c.kind, c.orgType))
            texts << item.text;
        EXPECT_EQ(texts, c.texts) << c.kind;
    }
}

TEST(PagePlan, AccountPagesStackTheirRightsPanelsByStaffTypeAndOrganisation) {
    const struct {
        int staffType, orgFuncType;
        bool sports, unitDeclare, games;
    } cases[] = {{23, 1, true, true, false},  {20, 6, true, false, false},
                 {27, 1, true, false, true},  {22, 1, true, false, true},
                 {30, 1, true, false, false}, {23, 10, false, false, false}};
    for (const auto &c : cases) {
        PageContext p = administrator(c.staffType, 0);
        p.orgFuncType = c.orgFuncType;
        const RightsPanelsPlan r = accountRightsPanels(p);
        EXPECT_EQ(std::tuple(r.sports, r.unitDeclare, r.games),
                  std::tuple(c.sports, c.unitDeclare, c.games))
            << c.staffType << " in " << c.orgFuncType;
    }
}

TEST(PagePlan, SchoolStaffOfferTheNameBoxAloneAndOtherCodesNoFilter) {
    EXPECT_EQ(queryBarPlan(administrator(23, 5)).sport, SportFilter::NameOnly);
    EXPECT_EQ(queryBarPlan(administrator(23, 3)).sport, SportFilter::Full);
    // A code without a row leaves the unit filter as the last page left it.
    EXPECT_EQ(visibleQueryPanels(queryBarPlan(administrator(0, 15)), false),
              QStringList{"plbtnQuery"});
    EXPECT_EQ(recordPanelPlan(administrator(27, 9)).recordSport, Vis::Hidden);
    EXPECT_EQ(recordPanelPlan(administrator(20, 9)).recordSport, Vis::Shown);
}

} // namespace
