#include "PageTable.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

SwitchContext context(int tag, int kind = 22, int power = 9, const QString &hint = {}) {
    SwitchContext c;
    c.tag = tag;
    c.kind = kind;
    c.power = power;
    c.hint = hint;
    c.staffId = "S1";
    c.schoolId = "SC'1";
    c.schoolName = "一校";
    return c;
}

// Athlete opening: kind, staff, type, unit, filter, list, import, edit, page code, list start.
QVariantList athleteArgs(const PageOpening &o) {
    return o.calls.at(0).args;
}

} // namespace

TEST(PageTable, EveryCodeOpensAPageOrThePlaceholder) {
    int athlete = 0, entry = 0, staff = 0, building = 0;
    for (int tag = -5; tag <= 200; ++tag) {
        const PageOpening o = pageOpeningFor(context(tag));
        athlete += o.page == PageId::Athlete;
        entry += o.page == PageId::Entry;
        staff += o.page == PageId::Staff;
        if (o.page == PageId::Building) {
            ++building;
            EXPECT_TRUE(o.calls.isEmpty());
            EXPECT_TRUE(o.homeShown);
        }
    }
    EXPECT_EQ(athlete, 33);
    EXPECT_EQ(entry, 9);
    EXPECT_EQ(staff, 15);
    for (int tag : {0, 6, 34, 38, 83, 102, 128})
        EXPECT_EQ(pageOpeningFor(context(tag)).page, PageId::Building) << tag;
    const PageOpening none = pageOpeningFor(context(10));
    EXPECT_EQ(none.page, PageId::None);
    EXPECT_FALSE(none.homeShown);
}

TEST(PageTable, HomeAndPlainPages) {
    struct Case {
        int tag;
        int kind;
        int power;
        PageId page;
        QList<PageCall> calls;
        bool home;
    };
    const Case cases[] = {
        {8,
         22,
         9,
         PageId::Home,
         {{PageOp::RefreshHome, {}}, {PageOp::UpdateFunctionButtons, {}}},
         true},
        {7, 22, 9, PageId::Personal, {{PageOp::PersonalInit, {}}}, false},
        {9,
         22,
         9,
         PageId::InterfaceTest,
         {{PageOp::InterfaceSetWorkStartCallback, {}},
          {PageOp::InterfaceSetWorkEndCallback, {}},
          {PageOp::InterfaceShowPanel, {}}},
         false},
        {54, 22, 9, PageId::Total, {{PageOp::TotalOpenAthleteStatistics, {}}}, false},
        {23,
         20,
         9,
         PageId::Para,
         {{PageOp::ParaSetParaMode, {1}}, {PageOp::ParaInitParaForm, {}}},
         false},
        {98,
         22,
         9,
         PageId::Para,
         {{PageOp::ParaSetParaMode, {2}}, {PageOp::ParaInitParaForm, {}}},
         false},
        {113,
         22,
         9,
         PageId::Para,
         {{PageOp::ResetPendingRulesGame, {}},
          {PageOp::ParaSetParaMode, {3}},
          {PageOp::ParaInitParaForm, {}}},
         false},
        {39, 30, 9, PageId::SchoolPara, {{PageOp::SchoolParaInit, {}}}, false},
        {57, 22, 9, PageId::Result, {{PageOp::ResultOpenBoneAgeVerification, {}}}, false},
        {115, 22, 9, PageId::Result, {{PageOp::ResultOpenEntryVerification, {}}}, false},
        {119, 22, 99, PageId::Result, {{PageOp::ResultOpenLiveResults, {}}}, false},
        {126,
         22,
         9,
         PageId::Result,
         {{PageOp::ResultSetNoticeCategory, {0}}, {PageOp::ResultOpenNoticesManage, {}}},
         false},
        {126,
         22,
         8,
         PageId::Result,
         {{PageOp::ResultSetNoticeCategory, {0}}, {PageOp::ResultOpenNoticesQuery, {}}},
         false},
        {126,
         20,
         9,
         PageId::Result,
         {{PageOp::ResultSetNoticeCategory, {0}}, {PageOp::ResultOpenNoticesQuery, {}}},
         false},
        {21, 30, 9, PageId::Home, {{PageOp::RefreshHome, {}}, {PageOp::FitnessModule, {21}}}, true},
        {40, 30, 9, PageId::Home, {{PageOp::RefreshHome, {}}, {PageOp::FitnessModule, {40}}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        const PageOpening o = pageOpeningFor(context(c.tag, c.kind, c.power));
        EXPECT_EQ(o.page, c.page);
        EXPECT_EQ(o.calls, c.calls);
        EXPECT_EQ(o.homeShown, c.home);
    }
}

TEST(PageTable, AthletePagesCarryTheirArguments) {
    struct Case {
        int tag, kind, power;
        QVariantList args; // without kind and staff id
        bool batch;
        int system;
    };
    const QString h = " a.x=1 ";
    const Case cases[] = {
        {11, 20, 9, {11, 0, h, false, true, false, 3, -1}, true, 1},
        {12, 20, 9, {-3, 0, h, false, false, true, 1, -1}, false, 1},
        {16, 20, 9, {-3, 0, h, true, false, false, 4, -2}, true, 1},
        {22, 20, 9, {-3, 0, QString(" a.Status=4 "), false, false, false, 26, -1}, false, 1},
        {31, 30, 9, {12, 0, h, false, true, false, 3, -1}, false, 2},
        {31, 23, 9, {12, 0, h, false, false, false, 9, -1}, false, 2},
        {51, 22, 9, {-3, 0, h, false, false, false, 3, -1}, true, 1},
        {51, 22, 8, {-3, 0, h, false, false, false, 9, -1}, true, 1},
        {71, 20, 2, {28, 0, h, false, true, false, 9, -1}, true, 4},
        {71, 24, 2, {28, 0, h, false, true, false, 21, -1}, true, 4},
        {111, 22, 9, {28, 0, h, true, false, false, 21, -1}, true, 4},
        {111, 22, 6, {28, 0, h, true, false, false, 22, -1}, true, 4},
        {111, 20, 9, {28, 0, h, true, false, false, 22, -1}, true, 4},
        {61, 22, 9, {-3, 0, h, true, false, false, 16, -2}, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " kind " << c.kind << " power " << c.power);
        const PageOpening o = pageOpeningFor(context(c.tag, c.kind, c.power, h));
        ASSERT_EQ(o.page, PageId::Athlete);
        ASSERT_EQ(o.calls.size(), 4);
        EXPECT_EQ(athleteArgs(o), QVariantList({c.kind, "S1"}) + c.args);
        EXPECT_EQ(o.calls.at(1), (PageCall{PageOp::AthleteSetBatchEditAllowed, {c.batch}}));
        EXPECT_EQ(o.calls.at(2), (PageCall{PageOp::AthleteSetSystemKind, {c.system}}));
        EXPECT_EQ(o.calls.at(3).op, PageOp::AthleteApplyPageMode);
    }
}

TEST(PageTable, EntryPagesOpenWithoutAGame) {
    const PageOpening test = pageOpeningFor(context(76, 23, 0, "ignored"));
    EXPECT_EQ(test.calls,
              (QList<PageCall>{{PageOp::EntryOpenPage, {23, "S1", 0, QString(), 1, true}},
                               {PageOp::EntryApplyPageMode, {}}}));
    const PageOpening unitReport = pageOpeningFor(context(118, 20, 9));
    EXPECT_EQ(unitReport.calls.at(0),
              (PageCall{PageOp::EntryOpenPageEx, {20, "S1", 0, QString(), 0, false, 1}}));
    EXPECT_EQ(pageOpeningFor(context(97)).calls.at(0).args.at(4), 3);
    EXPECT_EQ(pageOpeningFor(context(74)).calls.at(0).args.at(4), 5);
}

TEST(PageTable, StaffPagesCarryTheirArguments) {
    struct Case {
        int tag, kind, power;
        QList<PageCall> calls; // before ApplyPageMode
    };
    const QString h = "42";
    const QVariantList school{"SC'1", "一校"};
    const Case cases[] = {
        {36,
         30,
         2,
         {{PageOp::StaffSetSchool, school},
          {PageOp::StaffOpenPageWithFlags, {30, "S1", 23, 3, QString(), true}}}},
        {48, 30, 5, {{PageOp::StaffOpenPageWithFlags, {30, "S1", 23, 3, QString(), false}}}},
        {37,
         30,
         9,
         {{PageOp::StaffOpenPage, {30, "S1", 30, 0, h}}, {PageOp::StaffSetSchool, school}}},
        {73, 20, 9, {{PageOp::StaffOpenPageWithFlags, {20, "S1", 26, 10, QString(), true}}}},
        {93, 27, 0, {{PageOp::StaffOpenPageWithFlags, {27, "S1", 27, 23, h, true}}}},
        {93, 22, 9, {{PageOp::StaffOpenPageWithFlags, {22, "S1", 27, 23, h, false}}}},
        {81, 30, 9, {{PageOp::StaffOpenPageQuery, {30, "S1", 23, 3, QString(), true, false, 0}}}},
        {81, 22, 9, {{PageOp::StaffOpenPageQuery, {22, "S1", 23, 1, h, false, false, 0}}}},
        {82, 22, 9, {{PageOp::StaffOpenPageQuery, {22, "S1", 23, 7, h, false, false, -2}}}},
        {92, 22, 9, {{PageOp::StaffOpenPageQuery, {22, "S1", 27, 8, QString(), false, false, -2}}}},
        {101, 23, 0, {{PageOp::StaffOpenPageQuery, {23, "S1", 23, 1, h, false, true, 0}}}},
        {121,
         22,
         9,
         {{PageOp::StaffOpenPageQuery, {22, "S1", -40, 0, QString(), false, false, -2}}}},
        {123,
         22,
         9,
         {{PageOp::StaffOpenPageQuery, {22, "S1", -35, 9, QString(), false, false, 0}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " kind " << c.kind << " power " << c.power);
        const PageOpening o = pageOpeningFor(context(c.tag, c.kind, c.power, h));
        EXPECT_EQ(o.page, PageId::Staff);
        const QList<PageCall> expected =
            c.calls + QList<PageCall>{{PageOp::StaffApplyPageMode, {}}};
        EXPECT_EQ(o.calls, expected);
    }
}

TEST(PageTable, NarrowScreensHideTheFunctionListForWorkingPages) {
    EXPECT_TRUE(functionListVisibleOnNarrowScreen(7));
    EXPECT_TRUE(functionListVisibleOnNarrowScreen(10));
    EXPECT_FALSE(functionListVisibleOnNarrowScreen(11));
}

TEST(PageTable, FitnessModuleUser) {
    FitnessSession s{30, 9, "S9", "U", "SC", "一校"};
    EXPECT_EQ(fitnessUserFor(21, s), (FitnessUser{"U|SC|一校|S9", 79}));
    s.kind = 23;
    EXPECT_EQ(fitnessUserFor(40, s), (FitnessUser{"U|SC|一校|S9", 99}));
    s.kind = 20;
    EXPECT_EQ(fitnessUserFor(40, s), (FitnessUser{"U|||S9", 89}));
    s.kind = 34;
    EXPECT_EQ(fitnessUserFor(21, s), (FitnessUser{"U|||S9", 89}));
    EXPECT_EQ(fitnessUserFor(40, s), (FitnessUser{"S9", 9}));
    s.kind = 25;
    EXPECT_EQ(fitnessUserFor(21, s), (FitnessUser{"S9", 59}));
    EXPECT_EQ(fitnessUserFor(40, s), (FitnessUser{"S9", 9}));
    EXPECT_EQ(fitnessResultMode(34), 3);
    EXPECT_EQ(fitnessResultMode(30), 4);
}
