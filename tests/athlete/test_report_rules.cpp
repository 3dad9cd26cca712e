// The athlete form's report rules as tables: which menu the report button opens, what the menus
// show and enable, the report scope of every kind of user, the shared report texts and the
// registration prints' choices.

#include "AthleteReportMenus.h"
#include "AthleteReportScope.h"
#include "AthleteReportTexts.h"
#include "AthleteReportsRegistration.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using namespace athleteform;

// The rows are ordered by rule, and most of them would also meet a later one. With page 31, no
// school coach and system 1 the answer is Registration although function 6 alone would lead to
// Training, so rule 3 has to be tested before rule 4. Moving a rule changes which menu opens.
TEST(ReportPopupChoice, TheFirstRuleThatHoldsDecides) {
    using P = ReportPopup;
    const struct {
        int page;
        bool schoolCoach;
        int systemKind, funcType, athleteType;
        P popup;
    } cases[] = {
        {1, true, 2, 6, 12, P::Registration},   // rule 1 before everything
        {20, true, 2, 6, 12, P::Registration},  //
        {13, true, 2, 6, 12, P::Registration},  // rule 2, even for a school athlete
        {17, true, 4, 6, 12, P::Registration},  //
        {31, false, 1, 6, 12, P::Registration}, // rule 3: no school coach in system 1
        {31, false, 2, 6, 12, P::Training},     // rule 4: a training base
        {31, true, 1, 6, 12, P::Training},      //
        {31, true, 1, 1, 12, P::School},        // rule 5: a sports-school athlete
        {31, false, 2, 1, 12, P::School},       //
        {31, true, 1, 1, 11, P::Registration},  // rule 6
        {3, false, 4, 1, 0, P::Registration},   //
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            chooseReportPopup({c.page, c.schoolCoach, c.systemKind, c.funcType, c.athleteType}),
            c.popup)
            << "page " << c.page << " coach " << c.schoolCoach << " kind " << c.systemKind
            << " func " << c.funcType << " type " << c.athleteType;
}

// Both parts are needed to hide it: flag 23 with power 1 still shows the certificate, and so do
// flags 22 and 30 with power 0.
TEST(ReportMenuRules, CertificateHiddenOnlyFromCoachesOfPowerZero) {
    const struct {
        int flag, power;
        bool shown;
    } cases[] = {{23, 0, false}, {23, 1, true}, {23, 3, true}, {22, 0, true}, {30, 0, true}};
    for (const auto &c : cases)
        EXPECT_EQ(certificateShown(c.flag, c.power), c.shown) << c.flag << "/" << c.power;
}

// Level 1 enables two items, level 2 four and level 3 all six. Levels outside 1 to 3, here 0 and
// 4, behave like level 1 and do not switch everything off.
TEST(ReportMenuRules, CoachTreeItemsEnableByNodeLevel) {
    const struct {
        int level;
        CoachTreeItems on;
    } cases[] = {
        {1, {true, false, false, false, true, false}},
        {2, {true, true, false, true, true, false}},
        {3, {true, true, true, true, true, true}},
        {4, {true, false, false, false, true, false}},
        {0, {true, false, false, false, true, false}},
    };
    for (const auto &c : cases) {
        const CoachTreeItems got = coachTreeItems(c.level);
        // The fields are copied into arrays so that a failure can name the item by its index. Both
        // arrays must list the fields in the same order, and a new field needs a place in both and
        // a higher loop bound.
        const bool expected[] = {c.on.coachTotal,        c.on.coachTotalGroup,
                                 c.on.athleteTotalCoach, c.on.athleteTotalGroup,
                                 c.on.athleteTotal,      c.on.trainingCoach};
        const bool actual[] = {got.coachTotal,        got.coachTotalGroup, got.athleteTotalCoach,
                               got.athleteTotalGroup, got.athleteTotal,    got.trainingCoach};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(actual[i], expected[i]) << "level " << c.level << " item " << i;
    }
}

// The scope's conditions, named by what they admit.
const QString kCoachAthletes =
    " and (a.fGlid in (select AthleteID from Info_Athlete_Staff where OrgID='O''1' and "
    "StaffID='S1' and IsInDuty<>0))";
// Limits the team column to the teams of the coach group 射击组 within school X1. Like the other
// conditions it begins with " and (", so it can only be appended to an existing where clause.
const QString kGroupTeams =
    " and (a.fCSXM in (select distinct g.TeamName from School..Info_Master_Group_Team g left join "
    "School..Info_Master_Group h on g.SchoolID=h.SchoolID and g.GroupID=h.GroupID where "
    "g.SchoolID='X1' and h.GroupName='射击组'))";
// Admits the sports stored for the staff member, and also the user's own sport even if it is not
// stored there.
const QString kStaffSports = " and (a.fCSXM in (select SportName from Info_Staff_Sports where "
                             "OrgID='O''1' and StaffID='S1') or a.fCSXM='田径')";
// Compares with the one sport group that user() gives to everybody, so it differs from the group
// condition above.
const QString kSportGroup = " and (a.fCSXM='射击中心')";

// Builds a user from the four values that decide the scope. The others are the same for all cases,
// so a difference between two results can only come from these four.
ReportUser user(int flag, int power, const QString &group, bool sportsFlag) {
    ReportUser u;
    u.userFlag = flag;
    u.userPower = power;
    u.coachGroup = group;
    u.coachSportGroup = QStringLiteral("射击中心");
    u.sportsFlag = sportsFlag;
    u.orgId = QStringLiteral("O'1"); // a quote in a value stays inside its literal
    u.staffId = QStringLiteral("S1");
    u.sport = QStringLiteral("田径");
    u.schoolId = QStringLiteral("X1");
    return u;
}

// Coaches (flag 23) below power 3 are gated and see their own athletes, whatever group or sport
// rights they hold. At power 3 a group decides first, otherwise the staff sports. Other users get
// nothing from CoachesOnly, and their Full scope depends on their sport rights.
TEST(AthleteReportScope, FiveVariantsForEveryKindOfUser) {
    using S = ReportScope;
    const QString group = QStringLiteral("射击组");
    const struct {
        const char *who;
        ReportUser u;
        // An empty text means that the variant adds no condition, not that it admits nobody.
        QString full, coachesOnly, groupOrSport, sportGroup;
        bool gated;
    } cases[] = {
        {"coach of power 0", user(23, 0, group, true), kCoachAthletes, kCoachAthletes, "", "",
         true},
        {"coach of power 1 without group", user(23, 1, "", false), kCoachAthletes, kCoachAthletes,
         "", "", true},
        {"coach of power 3 with group", user(23, 3, group, false), kGroupTeams, kGroupTeams,
         kGroupTeams, kSportGroup, false},
        {"coach of power 3 without group, no sport rights", user(23, 3, "", false), kStaffSports,
         kStaffSports, "", kSportGroup, false},
        {"coach of power 3 without group, sport rights", user(23, 3, "", true), kStaffSports,
         kStaffSports, kStaffSports, kSportGroup, false},
        {"manager with sport rights", user(22, 9, "", true), kStaffSports, "", kStaffSports, "",
         false},
        {"manager without sport rights", user(22, 9, "", false), "", "", "", "", false},
        {"manager holding a coach group", user(22, 9, group, false), "", "", kGroupTeams, "",
         false},
        {"school office of power 3", user(30, 3, "", true), kStaffSports, "", kStaffSports, "",
         false},
    };
    // The caller names the columns, because queries use different table aliases. The athlete
    // column is needed only where the scope can fall back to a coach's own athletes, so two of the
    // variants are called without it.
    const QString sport = QStringLiteral("a.fCSXM"), athlete = QStringLiteral("a.fGlid");
    for (const auto &c : cases) {
        EXPECT_EQ(reportGateCloses(c.u), c.gated) << c.who;
        // The gated variants yield nothing for the users the gate turns away.
        EXPECT_EQ(athleteReportScope(S::GroupOrSport, c.u, sport), c.groupOrSport) << c.who;
        EXPECT_EQ(athleteReportScope(S::SportGroup, c.u, sport), c.sportGroup) << c.who;
        EXPECT_EQ(athleteReportScope(S::Full, c.u, sport, athlete), c.full) << c.who;
        EXPECT_EQ(athleteReportScope(S::CoachesOnly, c.u, sport, athlete), c.coachesOnly) << c.who;
        // This variant never adds a condition for any of these users; turning a user away is left
        // to reportGateCloses.
        EXPECT_EQ(athleteReportScope(S::GateOnly, c.u, sport, athlete), "") << c.who;
    }
}

TEST(ReportTexts, YearsTitlesAndDocumentNames) {
    using namespace reporttext;
    // Surrounding blanks are dropped, the first four characters are read as the year and the
    // second argument is subtracted: " 2026-12-18 " with 1 gives 2025. A text that is too short or
    // not a number gives an empty year.
    EXPECT_EQ(reportYear("2026"), "2026");
    EXPECT_EQ(reportYear(" 2026-12-18 ", 1), "2025");
    EXPECT_EQ(reportYear("26"), "");
    EXPECT_EQ(reportYear("abcd"), "");
    EXPECT_EQ(yearTitle("一中", "2026", "年度运动员成绩汇总表"), "一中2026年度运动员成绩汇总表");
    EXPECT_EQ(datedDocumentName("一中运动员名单", "20261218"), "一中运动员名单-20261218");
    EXPECT_EQ(nameAndSport("张三", "田径"), "姓名：张三  项目：田径");
}

// The width is the whole-number quotient, raised to 16 if it is smaller: 320/7 gives 45, 400/25
// gives exactly 16, and 400/401 would be 0 but becomes 16. The sum of many columns can therefore
// exceed the total.
TEST(ReportTexts, SharedColumnsNeverGetNarrowerThanSixteen) {
    const struct {
        int total, count, width;
    } cases[] = {{320, 3, 106}, {320, 7, 45},   {400, 3, 133}, {320, 8, 40},
                 {400, 25, 16}, {400, 401, 16}, {320, 1, 320}};
    for (const auto &c : cases)
        EXPECT_EQ(reporttext::sharedColumnWidth(c.total, c.count), c.width)
            << c.total << "/" << c.count;
}

TEST(RegistrationRules, ReportNumbersColumnSetsAndConditions) {
    using namespace registration;
    // Only item 161 changes, and only at the higher power: 10 turns it into 164 while 9 leaves it.
    // Items 160 and 162 keep their number even at power 10 or 12.
    const struct {
        int item, power, type;
    } types[] = {{161, 10, 164}, {161, 9, 161}, {160, 10, 160}, {162, 12, 162}, {163, 0, 163}};
    for (const auto &t : types)
        EXPECT_EQ(personalReportType(t.item, t.power), t.type) << t.item << "/" << t.power;

    // The first flag outranks the second: once it is true the set is 38 either way, and only
    // otherwise does the second choose between 22 and 24.
    EXPECT_EQ(registrationColumnSet(true, false), 38);
    EXPECT_EQ(registrationColumnSet(true, true), 38);
    EXPECT_EQ(registrationColumnSet(false, true), 22);
    EXPECT_EQ(registrationColumnSet(false, false), 24);
    // The types are single values and not a range: 11 and 13 ask for a period, 12 between them
    // does not.
    for (const int type : {-3, -2, 11, 13})
        EXPECT_TRUE(asksRegistrationPeriod(type)) << type;
    for (const int type : {12, 16, 28, 0})
        EXPECT_FALSE(asksRegistrationPeriod(type)) << type;

    // A quote inside an id is doubled, so B'2 stays within its literal.
    EXPECT_EQ(listedAthletes({"A1", "B'2"}), " and a.fGlid in ('A1','B''2')");
    // With the flag off the two ids are not used at all. With it on, a declaration counts if it
    // belongs to the school or if its identity number is found among the school's athletes.
    EXPECT_EQ(declarationCondition(false, "O1", "X1"), " and a.status>=2");
    EXPECT_EQ(declarationCondition(true, "O1", "X1"),
              " and a.status>=2 and (a.SchoolID='X1' or a.IDCardNo in (select distinct IDcardNo "
              "from tbAthlete_Info where OrgID='O1' and Schoolid='X1'))");
}

} // namespace
