// The staff page's reports through the recording stand-in of the report library: which menu the
// buttons open, the summary items an entitled user sees, and what each kind of item asks for.

#include "Datamodule.h"
#include "Found.h"
#include "RowClicks.h"
#include "StaffFixture.h"
#include "StandinAccess.h"
#include "TwoLineList.h"
#include "platform/Clock.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

namespace {

using namespace stafftest;

// The recorded calls are read back from this library file, and SetUp points ReportModuleFolder at
// the folder that holds it. The two paths must change together, or the tests would look for calls
// in a library the page was not told to use.
const QString Library = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full/libDocsmith.so");

// The tests share one pattern: open a page, choose a menu item by its object name, then compare
// reports() with the exact call text. Since reports() returns only what came after the last look,
// each comparison also fixes the number of calls an item makes.
class StaffReportsPage : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        dm->ReportModuleFolder = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full");
        dm->OrgName = QStringLiteral("市体育局");
        dm->EnrollYear = QStringLiteral("2026");
        record("C1", R"("staffid":"C1","name":"王一","stafftype":"23","sport":"田径")");
        arena::test::standinCalls(Library); // an earlier test's calls are not this one's
    }
    // The report calls since the last look.
    QStringList reports() { return arena::test::standinCallsNamed(Library, "Standard"); }
    // Triggers the action directly, without opening its menu, so a test that depends on a menu's
    // popup handler calls that handler itself. The assertion leaves only this helper: after a
    // missing item the test is marked failed but runs on.
    void choose(const char *name) {
        QAction *item = form->findChild<QAction *>(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }
};

TEST_F(StaffReportsPage, TheButtonsOpenTheMenuOfThePage) {
    const struct {
        int staffType, code;
        const char *person, *summary; // "" : no menu
    } pages[] = {
        {-35, 9, "pmReport_User", "pmReport_UserManage"},
        {23, 1, "pmReport_Coach", "pmReport_Coach_Total"},
        {23, 3, "pmReport_Coach", ""},
        {27, 8, "pmReport_Judge", "pmReport_Judge_Total"},
        {27, 22, "pmReport", ""},
        {27, 23, "", ""},
        {31, 4, "", ""},
        {26, 10, "", ""},
    };
    // Joins the names of all visible menus, so two menus open at once give "a,b" and match no row
    // of the table. Hiding them as they are read keeps the person menu from being counted again
    // after the summary button is clicked.
    const auto opened = [&] {
        QStringList shown;
        for (QMenu *menu : form->findChildren<QMenu *>())
            if (menu->isVisible()) {
                shown << menu->objectName();
                menu->hide();
            }
        return shown.join(u',');
    };
    for (const auto &p : pages) {
        openQueryPage(p.staffType, p.code);
        form->Adding = false;
        form->btnReportClick();
        EXPECT_EQ(opened(), QString::fromUtf8(p.person)) << p.code;
        // A report button that opens no menu shows greyed.
        EXPECT_EQ(form->btnReport->isEnabled(), *p.person != '\0') << p.code;
        form->btnReportTotalClick();
        EXPECT_EQ(opened(), QString::fromUtf8(p.summary)) << p.code;
        // Page 23 is the one whose person list has its own context menu, while its report button
        // opens none; on the other pages of the table the list must not have this policy.
        EXPECT_EQ(form->ListAthletes->contextMenuPolicy() == Qt::CustomContextMenu, p.code == 23)
            << "the judge menu on the person list: " << p.code;
    }
}

TEST_F(StaffReportsPage, PersonalReportsAskForTheShownPerson) {
    openQueryPage(23, 1);
    choose("mCoachPaper");
    EXPECT_TRUE(reports().isEmpty()) << "no person shown";
    // Adding a row also makes its person the current one, which is why the calls below carry C1.
    form->AddNewListItem("C1", "王一", "一区", "田径");
    const struct {
        const char *item;
        const char *call;
    } cases[] = {
        {"mCoachPaper", "Standard_Report_Athlete_Coach(201,org1,C1)"},
        {"mCoachPublishList", "Standard_Report_Athlete_Coach(201,org1,C1)"},
        {"mCoachAthleteList", "Standard_Report_Athlete_Coach(203,org1,C1)"},
        {"mDeclareList_Confirm", "Standard_Report_Athlete_Coach(204,org1,C1)"},
        {"mCoachLog", "Standard_Report_Athlete_Coach(202,org1,C1)"},
        {"mJudgeResume_Indiv", "Standard_Report_Athlete_Coach(330,org1,C1)"},
        {"MenuItem39", "Standard_Report_Athlete_Coach(401,org1,C1)"},
        {"mListStaffLog", "Standard_Report_Athlete_Coach(402,org1,C1)"},
        {"mCoachAwardList", nullptr},
    };
    for (const auto &c : cases) {
        choose(c.item);
        // A null call stands for an item that must send nothing, so the expected list is empty
        // rather than holding one empty string.
        EXPECT_EQ(reports(), c.call ? QStringList{c.call} : QStringList()) << c.item;
    }
    // Covers the whole test so far: neither the choice without a person nor the item without a
    // report may bring up a message.
    EXPECT_TRUE(dialogs->messages().isEmpty());
    // The two items without a report show greyed instead of doing nothing when clicked.
    for (const char *item : {"mCoachAwardList", "mCoachExamine"}) {
        const QAction *action = form->findChild<QAction *>(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        EXPECT_TRUE(action->isVisible()) << item;
        EXPECT_FALSE(action->isEnabled()) << item;
    }
    // The counter-check: an item of the same page that has a report stays enabled.
    EXPECT_TRUE(
        arena::test::found(form->findChild<QAction *>("mCoachPaper"), "mCoachPaper")->isEnabled());
}

// On the officiating-record page a right click on a person's row prints for that person: the
// press has made the row current, the page still shows the person clicked before.
TEST_F(StaffReportsPage, TheJudgeMenuOfARightClickedRowPrintsForThatPerson) {
    record("C2", R"("staffid":"C2","name":"赵二","stafftype":"27","sport":"田径")");
    openQueryPage(27, 23);
    form->AddNewListItem("C1", "王一", "一区", "田径");
    form->AddNewListItem("C2", "赵二", "一区", "田径");
    // The row added last is current, so the right click on row 0 has a change to make, from C2 to
    // C1.
    ASSERT_EQ(form->CurStaffID, "C2");
    rightClickRow(form->ListAthletes, 0);
    EXPECT_EQ(form->CurStaffID, "C1");
    form->pmReport_Judge->hide();
    // Read and dropped, so that only the call of the item chosen next is compared.
    reports();
    choose("mJudgeResume_Indiv");
    EXPECT_EQ(reports(), QStringList{"Standard_Report_Athlete_Coach(330,org1,C1)"});
}

TEST_F(StaffReportsPage, SummariesCarryTheFiltersTheYearAndTheUsersSports) {
    dm->UserFlag = 20; // no unit-or-sport guard and entitled with power 9
    // Differs from the EnrollYear of 2026 given in SetUp, so the 2027 in the expected call shows
    // which of the two was used.
    dm->StaffEnrollYear = QStringLiteral("2027");
    dm->SportsFlag = true;
    openQueryPage(23, 1);
    form->pmReport_CoachPopup();
    EXPECT_TRUE(arena::test::found(form->findChild<QAction *>("mCoachListSport"), "mCoachListSport")
                    ->isVisible());
    // The blanks around the unit must be gone in the call: " 一区 " is sent as "一区".
    form->cmbUnit->setEditText(" 一区 ");
    form->cmbSport->setEditText("");
    choose("mCoachListUnit");
    EXPECT_EQ(reports(), QStringList({"Standard_Report_Coach_Total(211,org1,2027,一区,,,"
                                      " and a.Sport in (select SportName from Info_Staff_Sports "
                                      "where OrgID='org1' and StaffID='s1'))"}));
    // With the flag off, the condition on the user's sports disappears from the end of the call.
    dm->SportsFlag = false;
    choose("MenuItem41");
    EXPECT_EQ(reports(), QStringList({"Standard_Report_Coach_Total(326,org1,,一区,,,)"}))
        << "judge summaries leave the year to the library";

    // With the lower power the ranking by sport is hidden, while another item of the judge menu
    // stays visible.
    dm->UserPower = 2;
    form->pmReport_JudgePopup();
    EXPECT_FALSE(
        arena::test::found(form->findChild<QAction *>("mJudgeScore1_Sport"), "mJudgeScore1_Sport")
            ->isVisible());
    EXPECT_TRUE(
        arena::test::found(form->findChild<QAction *>("MenuItem37"), "MenuItem37")->isVisible());
}

TEST_F(StaffReportsPage, ListReportsNameTheListedPersonsAndJudgeReportsASport) {
    dm->UserFlag = 20;
    dm->Unit = QStringLiteral("本单位");
    openQueryPage(27, 2);
    choose("MenuItem29");
    EXPECT_TRUE(reports().isEmpty()) << "an empty list prints nothing";

    form->AddNewListItem("C1", "王一", "一区", "田径");
    // The quote in this id must be doubled inside the SQL list, so X'9 becomes 'X''9' and does not
    // end the string early.
    form->AddNewListItem("X'9", "赵二", "一区", "田径");
    choose("MenuItem29");
    const QStringList staff = reports();
    ASSERT_EQ(staff.size(), 1);
    EXPECT_TRUE(staff[0].contains("a.Staffid in ('C1','X''9')")) << staff[0].toStdString();
    EXPECT_TRUE(staff[0].contains(",市体育局注册裁判员清单,,,0,1,")) << staff[0].toStdString();

    // Without a sport filter the shown person's sport, without either a message.
    form->CurSport = QStringLiteral("田径");
    form->cmbSport->setEditText("  ");
    choose("mJudgeScore1_Sport");
    const QStringList ranking = reports();
    ASSERT_EQ(ranking.size(), 1);
    EXPECT_TRUE(ranking[0].contains("b.Sport='田径' and e.Score>0")) << ranking[0].toStdString();
    // Now both sources of a sport are empty, the blank filter and the shown person, so the item
    // must ask for one and send no report.
    form->CurSport.clear();
    choose("mJudgeScore_Sport");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "需要选择项目查询！");
    EXPECT_TRUE(reports().isEmpty());

    platform::ManualClock clock(QDateTime(QDate(2026, 1, 1), QTime(9, 0)));
    // The typed filter is enough without a shown person's sport, and it is trimmed in both the
    // condition and the heading.
    form->cmbSport->setEditText(" 游泳 ");
    choose("mJudgeResume_ThisYear");
    const QStringList yearly = reports();
    ASSERT_EQ(yearly.size(), 1);
    EXPECT_TRUE(yearly[0].contains("a.SportEnroll='游泳' and a.EnrollYear='2026' and "
                                   "b.unit='本单位'"))
        << yearly[0].toStdString();
    EXPECT_TRUE(yearly[0].contains(",游泳\t2026年度,")) << yearly[0].toStdString();
}

TEST_F(StaffReportsPage, OperationStatisticsOverTheirPeriods) {
    // The periods are counted from this fixed day. On 1 March 2026 the month item covers 1 to 28
    // February, and the four years run from 2023 to 2026, both ends included.
    platform::ManualClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    openQueryPage(-35, 9);
    dm->Unit = QStringLiteral("一区");
    const struct {
        int kind;
        const char *item;
        const char *call;
    } cases[] = {
        {22, "mProcessLog_Games", "Standard_Report_Log_Total(408,org1,赛事类,,,)"},
        {22, "mProcessTotal_Month", "Standard_Report_Log_Total(409,org1,,,2026-02-01,2026-02-28)"},
        {20, "mProcessTotal_LastMonth",
         "Standard_Report_Log_Total(409,org1,,一区,2026-02-01,2026-02-31)"},
        {20, "mProcessTotal_Year", "Standard_Report_Log_Total(409,org1,,一区,2026,)"},
        {20, "mProcessTotal_fouryears", "Standard_Report_Log_Total(409,org1,,一区,2023,2026)"},
    };
    for (const auto &c : cases) {
        // Set after the page was opened, so an item must go by the user's kind at the moment it is
        // chosen. Kind 20 sends its own unit 一区, where kind 22 leaves that place empty.
        dm->UserFlag = c.kind;
        choose(c.item);
        EXPECT_EQ(reports(), QStringList{c.call}) << c.item;
    }
}

} // namespace
