// The staff form's pages: the entry operations with the dirty rule, the page set-up on the
// controls and the lookup lists each page loads.

#include "Datamodule.h"
#include "StaffFixture.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

using namespace stafftest;

// The query-bar panels that show, from left to right as the user sees them.
QStringList shownQueryPanels(TFrmStaff &form) {
    // isVisible is true only when the parents are shown as well, so showPage must have run before
    // this helper gives a useful result.
    QList<QWidget *> shown;
    for (QWidget *panel :
         {form.plQuery_School, form.plQuery_ApproveType, form.plUserType, form.plQuery_Other,
          form.plQuery_Unit, form.plQuery_Sport, form.plbtnQuery, form.plBtnRepoort})
        if (panel->isVisible())
            shown << panel;
    // The list above is in code order, so the panels are sorted by their x position. Mapping to
    // the window makes positions comparable even where panels have different parents.
    std::sort(shown.begin(), shown.end(), [](QWidget *a, QWidget *b) {
        return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
    });
    QStringList names;
    for (QWidget *panel : shown)
        names << panel->objectName();
    return names;
}

// Returns the entries in their order, so a comparison checks both content and sequence.
QStringList items(const QComboBox *box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

class StaffPage : public StaffFixture {
protected:
    void showPage() {
        // Without a parent the layout becomes a window of its own and can be shown without the
        // rest of the form. Tests that ask isVisible or compare positions need this; isHidden
        // works without it.
        form->LayoutForm->setParent(nullptr);
        form->LayoutForm->resize(1700, 900);
        form->LayoutForm->show();
    }
};

TEST_F(StaffPage, ReenteringTheSamePageKeepsItsSetUpAndTakesTheNewFlags) {
    openQueryPage(27, 23);
    EXPECT_EQ(form->lbFormTitle->text(), QStringLiteral("裁判员执裁简历管理"));
    EXPECT_TRUE(form->btnAdd_Judge->isHidden()) << "view only";
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbResume_Judge);
    EXPECT_EQ(form->ListAthletes->contextMenuPolicy(), Qt::CustomContextMenu);
    // Taken after the first set-up, as the base for showing that a second entry to the same page
    // sends nothing.
    const int afterSetUp = requestCount();

    form->OpenPageWithFlags(22, "s1", 27, 23, QString(), true, false);
    // OpenPageWithFlags stores the page and its flags; ApplyPageMode then does the set-up, and
    // does it only when the page has changed.
    form->ApplyPageMode(nullptr);
    EXPECT_EQ(requestCount(), afterSetUp) << "no set-up and no lists for the same page";
    EXPECT_EQ(form->PageMode, 3);
    EXPECT_TRUE(form->MayAdd);
    // MayAdd is already true here, yet the button is still hidden: the flag is taken over at once,
    // but the controls follow it only in a set-up.
    EXPECT_TRUE(form->btnAdd_Judge->isHidden()) << "the buttons stay as the set-up left them";

    // Same staff type, but function code 2 instead of 23. That makes it another page, so requests
    // go out and the title changes.
    form->OpenPageWithFlags(22, "s1", 27, 2, QString(), false, false);
    form->ApplyPageMode(nullptr);
    EXPECT_GT(requestCount(), afterSetUp);
    EXPECT_EQ(form->lbFormTitle->text(), QStringLiteral("裁判员注册管理"));
    EXPECT_TRUE(form->btnBackJudgeResume->isEnabled());
}

TEST_F(StaffPage, EntryKeepsTheUsersSchoolOnlyOnSchoolPages) {
    dm->SchoolID = "SCH01";
    dm->SchoolName = "一校";
    // A fresh form is built after the school is put in the data module, so nothing from the
    // fixture's form takes part.
    form = std::make_unique<TFrmStaff>(*dm);
    form->SetSchool("SCH09", "九校");
    form->OpenPage(22, "s1", 30, 0, QString());
    EXPECT_EQ(form->SchoolID, QStringLiteral("SCH01")) << "the user's school replaces the set one";
    EXPECT_EQ(form->PageMode, 4);
    EXPECT_EQ(form->StartMode, -1);
    // Staff type 23 with code 1 is not a school page, so the school taken on the page before must
    // be emptied. Otherwise SCH01 would linger on a page for the whole organisation.
    form->OpenPageQuery(22, "s1", 23, 1, QString(), true, false, true, -2);
    EXPECT_TRUE(form->SchoolID.isEmpty());
    EXPECT_EQ(std::tuple(form->PageMode, form->OwnRecordOnly, form->StartMode),
              std::tuple(3, true, -2));
    EXPECT_TRUE(fake::requestsOf(org, "APP_Open_Sql").empty()) << "no coach tree off code 3";
    form->OpenPageWithFlags(30, "s1", 23, 3, QString(), true, false);
    // Building the tree takes three SQL requests. The earlier pages sent none, so the count
    // belongs to this opening alone.
    EXPECT_EQ(fake::requestsOf(org, "APP_Open_Sql").size(), 3u) << "the school's coach tree";
    ASSERT_GT(form->treeCoachs->topLevelItemCount(), 0);
    EXPECT_EQ(form->treeCoachs->topLevelItem(0)->text(0), QStringLiteral("一校"));
    EXPECT_EQ(form->CoachTreeLeafLevel, 3);
}

TEST_F(StaffPage, OpeningRunsTheQueryOrStartsANewRecordAsThePageAsks) {
    listRows(R"([{"name":"王一","staffid":"C1","stafftype":"23"}])");
    dm->UserFlag = 20; // no unit-or-sport guard for declaring units
    openQueryPage(23, 1);
    EXPECT_TRUE(titled(org, "Interface_Staff_Function", "stafflist").empty());
    // The start mode of -2 makes the page run its query on opening. The opening before it used the
    // default and sent no list query.
    openQueryPage(23, 7, false, false, -2);
    EXPECT_EQ(titled(org, "Interface_Staff_Function", "stafflist").size(), 1u);
    openQueryPage(23, 21);
    EXPECT_TRUE(form->Adding);
    EXPECT_TRUE(form->btnSave_Coach->isVisibleTo(form->LayoutForm));
    // Cleared by hand, because a flag left over from the first opening would let the next check
    // pass by itself. The page is the same as before, so a new record must start even though the
    // set-up is not repeated.
    form->Adding = false;
    openQueryPage(23, 21);
    EXPECT_TRUE(form->Adding) << "every opening of the own registration starts a new record";
    EXPECT_EQ(titled(org, "Interface_Staff_Function", "stafflist").size(), 1u);
}

TEST_F(StaffPage, AnotherPageEmptiesTheListAndItsCount) {
    listRows(R"([{"name":"王一","staffid":"C1","stafftype":"23"}])");
    dm->UserFlag = 20;
    // Fills the list and its count first, so that the later check sees them emptied rather than
    // never filled.
    openQueryPage(23, 7, false, false, -2);
    ASSERT_EQ(form->ListAthletes->count(), 1);
    ASSERT_EQ(form->lbAthleteCounts->text(), QStringLiteral("共有：1 人"));
    openQueryPage(23, 1);
    EXPECT_EQ(form->ListAthletes->count(), 0);
    EXPECT_TRUE(form->lbAthleteCounts->text().isEmpty());
}

TEST_F(StaffPage, UserQueryPageShowsItsFiltersInOrder) {
    openQueryPage(-35, 9);
    // Must come before shownQueryPanels. The form then stays shown, so the second openQueryPage
    // below changes the panels in place.
    showPage();
    EXPECT_EQ(shownQueryPanels(*form),
              QStringList({"plQuery_ApproveType", "plUserType", "plQuery_Other", "plQuery_Unit",
                           "plQuery_Sport", "plbtnQuery", "plBtnRepoort"}));
    EXPECT_EQ(form->btnReportTotal->text(), QStringLiteral("操作统计报表"));
    EXPECT_TRUE(form->chkOnlyOK->isChecked());
    EXPECT_FALSE(form->chkOnlyToDo->isChecked());
    EXPECT_EQ(form->cmbUserPower->currentText(), QStringLiteral("所有权限"));
    EXPECT_EQ(items(form->cmbUserType).size(), 8);
    ASSERT_FALSE(form->UserKindList.isEmpty());
    EXPECT_EQ(form->UserKindList.first(), QStringLiteral("22"));
    EXPECT_FALSE(form->cmbSport->isVisible()) << "the name box alone";
    EXPECT_TRUE(form->Layout_Impower->isVisible());
    EXPECT_FALSE(form->Layout_Coach->isVisible());
    EXPECT_TRUE(form->plStaffSports->isVisible());
    // The page was opened with the negative type -35, and the panel for declaring units stays
    // away.
    EXPECT_FALSE(form->plUnitDeclare->isVisible()) << "no staff type of its own";

    openQueryPage(23, 3);
    // The same form, switched from the account query to a coach page: the user filters go and the
    // school panel comes. Panels left over from the previous page would show up as extra names.
    EXPECT_EQ(shownQueryPanels(*form),
              QStringList({"plQuery_School", "plQuery_Sport", "plbtnQuery"}));
    EXPECT_TRUE(form->Layout_Coach->isVisible());
    EXPECT_EQ(form->lbCoachClass->text(), QStringLiteral("教练类别"));
}

TEST_F(StaffPage, ListsOfACoachPage) {
    // The answers must be in place before openQueryPage, since the page loads its lists while it
    // opens.
    answer("Interface_Coach_Function", "delegationlist", R"([{"delegationname":"一区"}])");
    answer("Interface_Coach_Function", "sportlist", R"([{"sportname":"田径"}])");
    answer("Interface_Common_Function_Portal", "coachclasses",
           R"([{"coachclass":"国家级"},{"coachclass":"高级"}])");
    answer("Interface_Common_Function_Portal", "nationalitylist", R"([{"nationality":"汉族"}])");
    openQueryPage(23, 1);
    EXPECT_EQ(items(form->cmbUnit_Staff), QStringList{"一区"});
    // The unit list also has one entry here, but it is not picked, unlike the single sport on the
    // next line.
    EXPECT_EQ(form->cmbUnit->currentIndex(), -1) << "an organisation manager picks the unit";
    EXPECT_EQ(form->cmbSport->currentText(), QStringLiteral("田径")) << "a single sport is picked";
    EXPECT_EQ(form->cmbSport_Staff->currentIndex(), -1);
    EXPECT_EQ(items(form->cmbCoachClass), QStringList({"国家级", "高级"}));
    EXPECT_EQ(items(form->cmbNation2), QStringList{"汉族"});
    EXPECT_EQ(fake::requestsOf(platform, "Interface_Common_Function_Portal").size(), 9u)
        << "nine parameter lists";
    EXPECT_TRUE(titled(platform, "Interface_Common_Function_Portal", "userpowers").empty())
        << "no power list off the account pages";
}

TEST_F(StaffPage, ListsOfAnAccountPage) {
    answer("Interface_Get_GameList", "empower_gamelist", R"([{"gamename":"市运会","gameid":"7"}])");
    answer("Interface_Common_Function_Portal", "userpowers", R"([{"userpower":"管理员"}])");
    answer("Interface_Org_Para_Function", "sportslist", R"([{"sportname":"射击"}])");
    openQueryPage(22, 0);
    // An entry joins the game's name and id with "|", so the id can be had from the text: 市运会 with
    // id 7 gives "市运会|7".
    EXPECT_EQ(items(form->cmbStaffGame), QStringList{"市运会|7"});
    EXPECT_EQ(items(form->cmbUserPower_Staff), QStringList{"管理员"});
    EXPECT_EQ(
        fake::requestsOf(platform, "Interface_Common_Function_Portal").at(0).member("stafftype"),
        "22");
    EXPECT_EQ(items(form->cmbStaffSports), QStringList{"射击"});
    EXPECT_EQ(fake::requestsOf(platform, "Interface_Common_Function_Portal").size(), 1u)
        << "code 0 loads no record choices";
    // The body is compared line by line, so the order of the fields is checked along with their
    // values.
    EXPECT_EQ(bodyLines(titled(org, "Interface_Get_GameList", "empower_gamelist").at(0)),
              QStringList({"orgid=org1", "userid=u1", "mstaffid=s1", "functype=0",
                           "functitle=empower_gamelist", "functionpass=fp1"}));
}

TEST_F(StaffPage, PhotoKindsAreAskedOncePerStaffType) {
    answer("Interface_Coach_Function", "phototitles",
           R"([{"phototitle":"证件照","photoid":"21","width":"358","height":""}])");
    // Codes 1 and 7 are different pages, so the set-up runs twice, but both are staff type 23 and
    // the kinds already loaded are used again. Type 27 below brings the second request.
    openQueryPage(23, 1);
    openQueryPage(23, 7);
    EXPECT_EQ(titled(org, "Interface_Coach_Function", "phototitles").size(), 1u);
    // The empty height is kept as an empty string, so the heights stay in step with the list of
    // kinds.
    EXPECT_EQ(form->PhotoTitleHeights, QStringList{""});
    EXPECT_EQ(form->PhotoTitlesKind, 23);
    openQueryPage(27, 2);
    EXPECT_EQ(titled(org, "Interface_Coach_Function", "phototitles").size(), 2u);
}

TEST_F(StaffPage, SchoolUsersGetTheirOwnSchoolInTheChooser) {
    answer(
        "Interface_School_Function", "schoollist",
        R"([{"schoolname":"一校","schoolid":"SCH01"},{"schoolname":"二校","schoolid":"SCH02"}])");
    openQueryPage(23, 5);
    EXPECT_EQ(items(form->cmbQuerySchool), QStringList({"一校", "二校"}));
    EXPECT_EQ(form->cmbQuerySchool->currentIndex(), -1);
    // The server would still answer with both schools. For a school user the chooser holds just
    // the school from the data module, and the form takes over its id and puts its name in the
    // title.
    dm->IsSchoolCoach = true;
    dm->SchoolID = "SCH02";
    dm->SchoolName = "二校";
    openQueryPage(23, 6);
    EXPECT_EQ(items(form->cmbQuerySchool), QStringList{"二校"});
    EXPECT_EQ(form->SchoolID, QStringLiteral("SCH02"));
    EXPECT_EQ(form->lbFormTitle->text(), QStringLiteral("二校领导资料管理"));
}

} // namespace
