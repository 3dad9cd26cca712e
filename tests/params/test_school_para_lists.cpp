// The parameter-list loader: its guard, the team selectors it keeps in step, failures and the
// search box above each list.

#include "SchoolParaFixture.h"

#include "TwoLineList.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace schooltest;

// Calls the list loader directly, and through choosing a school, against faked list answers. A
// load runs only when the school selector has a choice and CurSchoolID is set. A team load (code
// 9) also refills the four team selectors, while a load of another list such as grades only clears
// their choice. The tests plant rows or choices first, so that a change, or its absence, can be
// seen afterwards.
class SchoolParaLists : public SchoolParaFixture {
protected:
    QList<QComboBox *> teamSelectors() const {
        return {page->cmbTeam_CoachGroup, page->cmbTeam_TrainingGroup, page->cmbTeam_Outline,
                page->cmbTeam_Test};
    }
};

TEST_F(SchoolParaLists, WithoutAChosenSchoolNothingIsAskedOrTouched) {
    openAsAdmin();
    forget();
    // Planted entries: a load that got past the guard would replace or clear them.
    page->ListTeams->AddRow("旧");
    page->cmbTeam_Test->addItem("旧队");
    page->CurSchoolID = "S1"; // from an earlier choice, but the selector has none now
    page->LoadSchoolParaList(page->ListTeams, 9, {});
    EXPECT_EQ(page->ListTeams->count(), 1);
    EXPECT_EQ(page->cmbTeam_Test->count(), 1);

    chooseSchool(0);
    forget();
    // The opposite case: the selector has a choice but CurSchoolID is empty. Either one missing is
    // enough to stop the load.
    page->ListGrades->AddRow("旧");
    page->CurSchoolID.clear();
    page->LoadSchoolParaList(page->ListGrades, 5, {});
    EXPECT_EQ(page->ListGrades->count(), 1);
    EXPECT_TRUE(listLoads().isEmpty());
}

TEST_F(SchoolParaLists, TheTeamListFillsTheTeamSelectorsAndAGradeLoadClearsTheirChoice) {
    answerList(9, TeamsJson);
    openAsAdmin();
    chooseSchool(0);
    EXPECT_EQ(rows(page->ListTeams),
              (QStringList{"田径队(91)|【奥运项目】", "武术队(92)|【非奥项目】"}));
    ASSERT_GT(page->ListTeams->count(), 0);
    const TTwoLineListItem *team = page->ListTeams->Row(0);
    EXPECT_EQ(team->ButtonText(), "删除");
    EXPECT_EQ(team->DataValue("schoolid"), "S1");
    EXPECT_EQ(team->DataValue("paraid"), "91");
    EXPECT_EQ(team->DataValue("paraname"), "田径队");
    for (QComboBox *selector : teamSelectors()) {
        EXPECT_EQ(items(selector), (QStringList{"田径队", "武术队"}))
            << selector->objectName().toStdString();
        // Chooses the second team so that the -1 expected after the grade load can only come from
        // that load.
        selector->setCurrentIndex(1);
    }
    page->LoadSchoolParaList(page->ListGrades, 5, {});
    for (QComboBox *selector : teamSelectors()) {
        EXPECT_EQ(selector->currentIndex(), -1) << selector->objectName().toStdString();
        EXPECT_EQ(selector->count(), 2) << "the items stay";
    }

    // With this value the same row also shows the second mark, so the detail is worked out again
    // at each load.
    dm->OrgFuncType = 6;
    page->LoadSchoolParaList(page->ListTeams, 9, {});
    ASSERT_GT(rows(page->ListTeams).size(), 0);
    EXPECT_EQ(rows(page->ListTeams).at(0), "田径队(91)|【奥运项目】【非全运项目】");

    // A failed team load empties the list and the selectors instead of leaving the earlier teams
    // in place.
    failList(9);
    page->LoadSchoolParaList(page->ListTeams, 9, {});
    EXPECT_EQ(page->ListTeams->count(), 0);
    for (QComboBox *selector : teamSelectors())
        EXPECT_EQ(selector->count(), 0) << selector->objectName().toStdString();
    EXPECT_TRUE(messages().isEmpty()) << "a failed load shows nothing";
}

TEST_F(SchoolParaLists, TheSearchBoxHidesOtherRowsAlsoAfterAReload) {
    answerList(9, TeamsJson);
    openAsAdmin();
    chooseSchool(0);
    // The search box is found by the list's name followed by "_Search".
    auto *search = page->LayoutForm->findChild<QLineEdit *>("ListTeams_Search");
    ASSERT_NE(search, nullptr);
    search->setText("武术");
    EXPECT_TRUE(page->ListTeams->isRowHidden(0));
    EXPECT_FALSE(page->ListTeams->isRowHidden(1));
    // The reload builds new rows while the search text stays the same, so no text change will hide
    // them; the loader has to apply the filter again.
    page->LoadSchoolParaList(page->ListTeams, 9, {});
    EXPECT_TRUE(page->ListTeams->isRowHidden(0));
    // Only the first row's detail contains "奥运"; the second reads "非奥项目", which does not match.
    search->setText("奥运");
    EXPECT_FALSE(page->ListTeams->isRowHidden(0)) << "the detail line is searched too";
    EXPECT_TRUE(page->ListTeams->isRowHidden(1));
}

} // namespace
