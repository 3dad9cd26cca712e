// What each page shows: title, list look, query panels, filter boxes, add and card buttons.
#include "AthletePagePlan.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace athleteform;

namespace {

struct PageSetup {
    int code;
    int userKind;
    int athleteType;
    int userFlag;
    int power;
    int systemKind = 1;
    int listScope = -1;
    bool canAdd = false;
};

PagePlan planFor(const PageSetup &s, Login login = {}) {
    TAthletePageState page;
    PageOpening o;
    o.userKind = s.userKind;
    o.staffId = "S1";
    o.athleteType = s.athleteType;
    o.pageCode = s.code;
    o.listScope = s.listScope;
    o.canAddAthletes = s.canAdd;
    page.OpenPageState(o, {}, {});
    page.SystemKind = s.systemKind;
    login.userFlag = s.userFlag;
    login.userPower = s.power;
    login.orgFuncType = login.orgFuncType ? login.orgFuncType : 1;
    login.idCardFlag = 1;
    return pagePlan(page, s.userKind, s.athleteType, login);
}

QString panels(const PagePlan &p) {
    QStringList shown;
    for (int i = 0; i < kQueryPanelCount; ++i)
        if (p.queryPanels[size_t(i)])
            shown << QString::fromLatin1(queryPanelName(QueryPanel(i)));
    return shown.join(',');
}

TEST(PagePlan, TitleListModeAndQueryPanelsByPage) {
    struct Case {
        PageSetup s;
        const char *title;
        ListMode mode;
        const char *panels;
    };
    const Case cases[] = {
        {{1, 20, -3, 20, 2},
         "运动员注册申报",
         ListMode::Declaration,
         "plQuery_EnrollType,plQuery_ApproveType,plQuery_Unit,plQuery_Unit_Declare,plQuery_Sport,"
         "plbtnQuery"},
        {{11, 20, -3, 20, 2},
         "运动员首次注册申报",
         ListMode::Declaration,
         "plQuery_ApproveType,plQuery_Unit,plQuery_Unit_Declare,plQuery_Sport,plbtnQuery"},
        {{2, 22, 16, 22, 9},
         "学校组注册审核",
         ListMode::Approval,
         "plQuery_EnrollType,plQuery_ApproveType,plQuery_Unit,plQuery_Sport,plbtnQuery"},
        {{17, 22, 16, 22, 9},
         "学校组年度确认身份证过期名单",
         ListMode::Approval,
         "plQuery_ApproveType,plQuery_Unit,plQuery_Sport,plbtnQuery"},
        {{6, 22, -3, 22, 9, 1, -2},
         "业务申请审核",
         ListMode::RequestApproval,
         "plQuery_ApproveType,plQuery_RequestType,plQuery_Unit,plQuery_Sport,plbtnQuery"},
        {{3, 22, -3, 22, 9},
         "运动员资料管理",
         ListMode::Plain,
         "plQuery_EnrollType,plQuery_ApproveType,plQuery_Unit,plQuery_Sport,plbtnQuery"},
        {{18, 22, -3, 22, 9},
         "备案运动员名单",
         ListMode::Plain,
         "plQuery_Unit,plQuery_Sport,plbtnQuery"},
        {{7, 30, 12, 30, 9, 2},
         "体校业务申请审核",
         ListMode::SchoolRequests,
         "plQuery_School_Athlete,plQuery_Sport,plbtnQuery"},
        {{21, 22, 28, 22, 9, 4},
         "运动员资料管理",
         ListMode::Plain,
         "plQueryGame,plQuery_Unit,plQuery_Sport,plbtnQuery"},
        {{9, 21, -3, 21, 0}, "运动员资料管理", ListMode::Plain, ""},
    };
    for (const Case &c : cases) {
        const PagePlan p = planFor(c.s);
        EXPECT_EQ(p.title, QString::fromUtf8(c.title)) << c.s.code;
        EXPECT_EQ(p.listMode, c.mode) << c.s.code;
        EXPECT_EQ(panels(p), QString::fromLatin1(c.panels)) << c.s.code;
        EXPECT_EQ(p.listVisible, c.s.userKind != 21) << c.s.code;
    }
}

TEST(PagePlan, ApprovalFilterBoxes) {
    // Page 17 keeps the completeness box unticked; page 13 ticks it; scope -2 disables it.
    const PagePlan expired = planFor({17, 22, -3, 22, 9});
    EXPECT_EQ(expired.onlyToDo.checked, true);
    EXPECT_EQ(expired.onlyAllInfo.checked, false);
    const PagePlan first = planFor({13, 22, -3, 22, 9});
    EXPECT_EQ(first.onlyAllInfo.checked, true);
    EXPECT_TRUE(first.listEditMode);
    EXPECT_FALSE(first.listSelectionShown);
    EXPECT_EQ(first.countsText, QStringLiteral("勾选可批量审核"));
    const PagePlan returned = planFor({16, 22, -3, 22, 9, 1, -2});
    EXPECT_EQ(returned.onlyAllInfo.checked, false);
    EXPECT_FALSE(returned.onlyAllInfo.enabled);
    const PagePlan declaring = planFor({1, 30, -3, 30, 9});
    EXPECT_FALSE(declaring.onlyFail.enabled);
    EXPECT_EQ(declaring.onlyToDoCaption, QStringLiteral("仅包含待申报"));
}

TEST(PagePlan, AddAndCardButtonsByUserKindAndPower) {
    struct Case {
        PageSetup s;
        bool add, card;
    };
    const Case cases[] = {
        {{3, 23, 11, 23, 0, 1, -1, true}, true, true},   // a coach adds on an adding page
        {{3, 20, 11, 20, 8, 1, -1, true}, false, false}, // a unit of power 8 never does
        {{8, 22, -3, 22, 9, 1, -1, true}, true, false},  // no card button on the notice page
        {{9, 22, 28, 22, 9, 4, -1, true}, true, false},  // game athletes read no cards
        {{3, 29, 11, 29, 0, 1, -1, true}, true, false},  // parents add, never by card
        {{3, 27, 11, 27, 9, 1, -1, true}, false, false},
    };
    for (const Case &c : cases) {
        const PagePlan p = planFor(c.s);
        EXPECT_EQ(p.addAthleteVisible, c.add) << c.s.code << ' ' << c.s.userKind;
        EXPECT_EQ(p.startIDCardVisible, c.card) << c.s.code << ' ' << c.s.userKind;
    }
}

TEST(PagePlan, PhotoKindsAndBoneAgeKind) {
    EXPECT_EQ(planFor({3, 22, 11, 22, 9}).photoKinds, PhotoKinds::Load);
    EXPECT_TRUE(planFor({3, 22, 11, 22, 9}).boneAgePhotoKind);
    EXPECT_FALSE(planFor({2, 22, 11, 22, 9}).boneAgePhotoKind);
    const PagePlan own = planFor({9, 0, 0, 0, 0});
    EXPECT_EQ(own.photoKinds, PhotoKinds::Empty);
    EXPECT_FALSE(own.photoTitlesVisible);
    EXPECT_FALSE(own.listVisible);
}

TEST(PagePlan, BatchButtonsOnTheirPages) {
    const PagePlan test0 = planFor({33, 30, 12, 30, 0, 2});
    EXPECT_TRUE(test0.addTestResultEnabled);
    EXPECT_FALSE(test0.addOutlineEnabled);
    const PagePlan outline0 = planFor({36, 30, 12, 30, 0, 2});
    EXPECT_FALSE(outline0.addOutlineEnabled);
    const PagePlan outline6 = planFor({36, 30, 12, 30, 6, 2});
    EXPECT_TRUE(outline6.addOutlineEnabled);
    EXPECT_TRUE(outline6.backButtonsVisible);
    EXPECT_FALSE(planFor({32, 30, 12, 30, 6, 2}).backButtonsVisible);
}

TEST(PagePlan, TeamOrganisationListsWithRowButtons) {
    Login team;
    team.orgFuncType = 6;
    const PagePlan p = planFor({9, 30, 12, 30, 6, 2}, team);
    EXPECT_EQ(p.listMode, ListMode::Team);
    EXPECT_TRUE(p.listRowButton);
    EXPECT_FALSE(p.panel(QueryPanel::ApproveType));
    EXPECT_EQ(p.infoStatusVisible, false);
}

} // namespace
