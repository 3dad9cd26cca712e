// Outside training and game plans: the kinds, the list request and the save body as tables,
// then the plan page offscreen against the fake server.
#include "AthleteFixture.h"
#include "BodyText.h"
#include "Found.h"
#include "TrainingPlans.h"
#include "TwoLineList.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace athleteform;
using namespace athletetest;

// Calls the plan functions directly, with no page and no server, so a failure here lies in the
// tables or the body and not in the form.
TEST(TrainingPlans, KindsParametersAndBody) {
    ASSERT_EQ(trainingPlanKinds().size(), 3);
    // The kinds run from 1 to 3. A number outside them gives nullptr, so the result has to be
    // checked before a field is read from it.
    EXPECT_EQ(trainingPlanKind(4), nullptr);
    EXPECT_FALSE(trainingPlanKind(3)->finishedShown);
    EXPECT_EQ(trainingPlanListParams("O1", "X1", 2, "射击/飞碟"),
              QStringList({"O1", "X1", "2", "射击/飞碟", ""}));
    // The values are positional: a member added or moved in TrainingPlanFields shifts them without
    // an error where the types agree. The spaces around 一队 are there for the trim checked below.
    TrainingPlanFields f{"射击中心",   " 一队 ",     "全国青年锦标赛",
                         "北京",       "全国锦标赛", "2026-05-01",
                         "2026-05-10", "8",          "2",
                         "1",          "",           false};
    const JsonValue body = trainingPlanBody("O1", "X1", 2, -1, f, "P1");
    // The lists are compared position by position, so the order of the keys counts as well as
    // their names.
    EXPECT_EQ(keysOf(body), QStringList({"orgid", "schoolid", "functype", "trainingid", "sport",
                                         "teamname", "gamename", "gameaddress", "gameclass",
                                         "startdate", "enddate", "athletecounts", "coachcounts",
                                         "staffcounts", "remark", "isfinished", "functionpass"}));
    EXPECT_EQ(valueOf(body, "trainingid"), "-1");
    EXPECT_EQ(valueOf(body, "teamname"), "一队");
    EXPECT_EQ(valueOf(body, "isfinished"), "0");
    f.finished = true;
    EXPECT_EQ(valueOf(trainingPlanBody("O1", "X1", 1, 7, f, "P1"), "isfinished"), "1");
}

namespace {

// Both requests have a fixed answer: a save succeeds but stores nothing, and the list gives the
// same single plan however often it is asked for.
class TrainingPlanPage : public AthleteFixture {
protected:
    void SetUp() override {
        AthleteFixture::SetUp();
        showRecordAthlete();
        // This sport is the fourth value of the list request, the start of the page title and the
        // coach group of a new plan.
        form->GroupSport = "射击中心";
        // The plan's isfinished is empty on purpose, neither "0" nor "1", so that the tests show
        // how the page reads a missing state.
        org.on("APP_School_Get_TrainingPlan",
               fake::Answer::rows(R"([{"title":"一队 外训","details":"北京","planid":"7",)"
                                  R"("groupsport":"射击中心","teamname":"一队","isfinished":""}])",
                                  1));
        org.on("APP_School_Set_TrainingPlan", fake::Answer::rows("[]", 1));
    }
};

} // namespace

// Takes one page through both saves: first a plan that has no id yet, then the listed plan 7.
TEST_F(TrainingPlanPage, NewPlanGoesOutAsMinusOneAndTheListedOneWithItsId) {
    org.clear();
    form->OpenTrainingPlans(2);
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabTrainingGame);
    const auto listed = requestsOf(org, "APP_School_Get_TrainingPlan");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(lastParams(listed[0], 5), "O1/X1/2/射击中心/");
    EXPECT_EQ(form->lbTitle_TrainingGame->text(), "射击中心 外赛计划及实施情况");
    ASSERT_EQ(form->ListTrainingGame->count(), 1);

    form->btnAdd_TrainingGameClick(nullptr);
    EXPECT_EQ(form->edtCoachGroup->text(), "射击中心");
    form->edtTraningTeam->setText("二队");
    org.clear();
    form->btnSave_TrainingGameClick(nullptr);
    auto saved = requestsOf(org, "APP_School_Set_TrainingPlan");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(member(saved[0], "trainingid"), "-1");
    EXPECT_EQ(member(saved[0], "teamname"), "二队");
    EXPECT_FALSE(form->plTrainingGameInfo->isEnabled()); // no second copy by a second save

    ASSERT_GT(form->ListTrainingGame->count(), 0);
    // The new plan 二队 never reaches the list, as the fake server keeps nothing, so row 0 is still
    // plan 7.
    form->ListTrainingGameItemClick(form->ListTrainingGame->Row(0));
    EXPECT_TRUE(form->chkFinished->isChecked()); // only "0" is unfinished
    // Without this the save of the new plan would still be counted and the size below would be 2.
    org.clear();
    form->btnSave_TrainingGameClick(nullptr);
    saved = requestsOf(org, "APP_School_Set_TrainingPlan");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(member(saved[0], "trainingid"), "7");
    // The plan came with an empty isfinished and goes back as "1", although nobody touched the
    // box.
    EXPECT_EQ(member(saved[0], "isfinished"), "1");
}

TEST_F(TrainingPlanPage, APlanShownInQueryModeCannotBeChanged) {
    form->OpenTrainingPlans(1);
    ASSERT_EQ(form->ListTrainingGame->count(), 1);
    // The access is set before the click because the same row is clicked again for each value.
    // Going from 4 to 3 also shows that the lock is lifted again and does not stick to the
    // controls.
    for (const int access : {4, 3}) {
        form->PageAccess = access;
        form->ListTrainingGameItemClick(form->ListTrainingGame->Row(0));
        SCOPED_TRACE(access);
        EXPECT_EQ(form->edtTraningTeam->isReadOnly(), access == 4);
        EXPECT_EQ(form->edtTRainingRemark->isReadOnly(), access == 4);
        EXPECT_EQ(form->plTrainingGameInfo->isEnabled(), access == 3);
        EXPECT_EQ(form->btnAdd_TrainingGame->isEnabled(), access == 3);
    }
}

TEST_F(TrainingPlanPage, TeamMenuShowsItsWorkEntriesToSportsSchoolsOnly) {
    const auto visible = [this] {
        QStringList names;
        for (QAction *a : form->pmTeamManage->actions()) // the print entries always show
            if (a->isVisible() && form->TeamWorkEntries.contains(a))
                names << a->objectName();
        return names;
    };
    // Each type is set before the button is clicked, so the second click has to bring back the
    // entries that the first one hid.
    dm->OrgFuncType = 1;
    form->btnTeamManageClick(nullptr);
    EXPECT_TRUE(visible().isEmpty());
    dm->OrgFuncType = 6;
    form->btnTeamManageClick(nullptr);
    // The names are collected in the order of the menu's actions, so moving an entry in the menu
    // fails this check too.
    EXPECT_EQ(visible(), QStringList({"mSportLevel", "mGameDeclare", "mTraining_Nation",
                                      "mTraining_Out", "mGame_Out", "mTraining_From",
                                      "mVactionRequest", "mAthlete_GameResult"}));
    org.clear();
    for (QAction *a : form->pmTeamManage->actions())
        if (a->objectName() == "mTraining_From")
            a->trigger();
    EXPECT_EQ(form->TrainingPlanKind, 3);
    EXPECT_EQ(lastParams(requestsOf(org, "APP_School_Get_TrainingPlan").at(0), 5),
              "O1/X1/3/射击中心/");
    // isHidden asks for the box's own state, whatever its parents show. Kind 3 has finishedShown
    // false in the table of kinds.
    EXPECT_TRUE(form->chkFinished->isHidden());
    // the team page's own button
    arena::test::found(form->findChild<QPushButton *>("Button2"), "Button2")->click();
    // The page was on kind 3, so a 2 here can only come from the button.
    EXPECT_EQ(form->TrainingPlanKind, 2);
}

TEST_F(TrainingPlanPage, EnterMovesToTheNextInputOfThePlan) {
    form->OpenTrainingPlans(1); // no game name on outside training
    // Each pair is an input and the one Enter leads to. Both dates lead to the athlete count, so
    // Enter on the start date skips the end date. The save button ends the chain with nullptr.
    const std::pair<QWidget *, QWidget *> moves[] = {
        {form->edtTraningTeam, form->edtTrainingAddress},
        {form->edtTrainingAddress, form->edtTrainingStartDate},
        {form->edtTrainingStartDate, form->edtAthleteCounts},
        {form->edtTrainingEndtDate, form->edtAthleteCounts},
        {form->detStaffCounts, form->edtTRainingRemark},
        {form->edtTRainingRemark, form->btnSave_TrainingGame},
        {form->btnSave_TrainingGame, nullptr}};
    for (const auto &[from, to] : moves)
        EXPECT_EQ(form->trainingPlanEnterTarget(from), to) << from->objectName().toStdString();
    form->OpenTrainingPlans(2);
    // The same input has another target on kind 2: the game name comes between the team and the
    // address.
    EXPECT_EQ(form->trainingPlanEnterTarget(form->edtTraningTeam), form->edtTrainingGameName);
}
