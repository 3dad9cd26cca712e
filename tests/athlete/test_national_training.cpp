// National-team training: the request builders and the row as tables, then the page offscreen
// against the fake server (openers, adds, the whole save body and its refused twin, the finish
// step asked only for a user's click).
#include "AthleteFixture.h"
#include "BodyText.h"
#include "NationalTraining.h"
#include "NullableDateEdit.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;
using namespace athletetest;

TEST(NationalTrainingRules, TitlesParametersRowsAndPersons) {
    EXPECT_EQ(nationalTrainingTitle(0, "射击", "旧"), "射击 国家队集训情况(运动员)");
    EXPECT_EQ(nationalTrainingTitle(1, "射击", "旧"), "射击 国家队集训情况(教练员)");
    EXPECT_EQ(nationalTrainingTitle(2, "射击", "旧"), "旧");
    EXPECT_EQ(nationalTrainingListParams("O1", "X1", 1, "射击/飞碟"),
              QStringList({"O1", "X1", "1", "射击/飞碟", ""})); // one part, encoded by the engine
    EXPECT_EQ(finishTrainingParams("O1", "S1", "P1", "X1", "7"),
              QStringList({"O1", "S1|P1", "X1", "7"}));
    const struct {
        const char *stored;
        bool finished;
    } flags[] = {{"0", false}, {"", true}, {"1", true}, {"00", true}};
    for (const auto &f : flags)
        EXPECT_EQ(trainingFinished(f.stored), f.finished) << f.stored;
    const struct {
        const char *chosen, *person;
    } coaches[] = {{"S5", "S5"}, {" S5 ", "S5"}, {"XX", ""}, {"", ""}};
    for (const auto &c : coaches)
        EXPECT_EQ(coachTrainingPersonId(c.chosen), c.person) << c.chosen;
    const RecordRow row = nationalTrainingRow([](const QString &c) { return c + "!"; });
    EXPECT_EQ(row.text, "title!");
    EXPECT_EQ(row.button, "操作");
    ASSERT_EQ(row.data.size(), 14);
    EXPECT_EQ(row.data.last(), qMakePair(QString("name"), QString("name!")));
}

TEST(NationalTrainingRules, SaveBodyInKeyOrderTrimmedWithMinusOneForNew) {
    const NationalTrainingFields f{"国家队集训", " 国家青年队 ", "2026-03-01",
                                   "2026-04-30", " 北京 ",       ""};
    const JsonValue body = nationalTrainingBody("O1", "A1", 0, -1, f, "P1");
    EXPECT_EQ(keysOf(body), QStringList({"orgid", "athleteid", "functype", "trainingid",
                                         "trainingtype", "teamname", "startdate", "enddate",
                                         "address", "remark", "functionpass"}));
    EXPECT_EQ(valueOf(body, "trainingid"), "-1");
    EXPECT_EQ(valueOf(body, "teamname"), "国家青年队");
    EXPECT_EQ(valueOf(body, "address"), "北京");
    EXPECT_EQ(valueOf(nationalTrainingBody("O1", "S5", 1, 7, f, "P1"), "functype"), "1");
}

namespace {

const char *kRecords =
    R"([{"title":"张三 国家青年队","details":"北京 2026-03-01","schoolid":"X1","trainingid":"7",)"
    R"("type":"0","trainingtype":"国家队集训","groupsport":"射击","athleteid":"A1",)"
    R"("teamname":"国家青年队","address":"北京","startdate":"2026-03-01","enddate":"2026-04-30",)"
    R"("remark":"","isfinished":"0","name":"张三"},)"
    R"({"title":"李四 国家队","details":"上海","schoolid":"X1","trainingid":"8","type":"0",)"
    R"("trainingtype":"国家队集训","athleteid":"A2","teamname":"国家队","address":"上海",)"
    R"("startdate":"2025-05-01","enddate":"2025-08-01","remark":"","isfinished":"","name":"李四"}])";

class NationalTrainingPage : public AthleteFixture {
protected:
    void SetUp() override {
        AthleteFixture::SetUp();
        showRecordAthlete();
        form->CurSport = "射击";
        form->GroupSport = "射击中心";
        form->cmbTrainingType->addItems({"省队集训", "国家队集训"});
        org.on("APP_School_Get_TrainingList", fake::Answer::rows(kRecords, 1));
        org.on("APP_School_Set_Training", fake::Answer::rows("[]", 1));
        org.on("APP_School_Finish_Training", fake::Answer::rows("[]", 1));
    }
    void type(QLineEdit *edit, const QString &text) {
        form->cmbTrainingTypeEnter(edit);
        edit->setText(text);
        form->cmbTrainingTypeChange(edit);
        form->cmbTrainingTypeExit(edit);
    }
};

} // namespace

TEST_F(NationalTrainingPage, AthletesPageListsBySportStartsARecordAndSavesTheWholeBody) {
    form->mTraining_NationClick(nullptr);
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabTraining);
    const auto listed = requestsOf(org, "APP_School_Get_TrainingList");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(lastParams(listed[0], 5), "O1/X1/0/射击/");
    EXPECT_EQ(form->lbTitle_Training->text(), "射击 国家队集训情况(运动员)");
    ASSERT_EQ(form->ListTraining->count(), 2);
    EXPECT_EQ(form->ListTraining->Row(0)->ButtonText(), "操作");
    EXPECT_EQ(form->edtTraining_Name->text(), "张三");
    EXPECT_EQ(form->cmbTrainingType->currentText(), "国家队集训");
    EXPECT_FALSE(form->cmbTrainingType->isEnabled());
    EXPECT_FALSE(form->btnSave_Training->isEnabled());
    EXPECT_FALSE(form->btnAdd_Training_Athlete->isEnabled());
    EXPECT_FALSE(form->btnAdd_Training_Coach->isEnabled());

    type(form->edtTeamName, " 国家少年队 ");
    EXPECT_TRUE(form->btnSave_Training->isEnabled());
    form->edtTraining_StartDate->SetText("2026-06-01");
    form->edtTraining_EndDate->SetText("2026-07-15");
    form->edtTraining_Address->setText("秦皇岛");
    form->edtTraining_Remark->setText("暑期");
    org.clear();
    form->btnSave_TrainingClick(nullptr);
    const auto saved = requestsOf(org, "APP_School_Set_Training");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(lastParams(saved[0], 1), "S1");
    const std::pair<const char *, const char *> body[] = {{"orgid", "O1"},
                                                          {"athleteid", "A1"},
                                                          {"functype", "0"},
                                                          {"trainingid", "-1"},
                                                          {"trainingtype", "国家队集训"},
                                                          {"teamname", "国家少年队"},
                                                          {"startdate", "2026-06-01"},
                                                          {"enddate", "2026-07-15"},
                                                          {"address", "秦皇岛"},
                                                          {"remark", "暑期"}};
    for (const auto &[key, value] : body)
        EXPECT_EQ(member(saved[0], key), value) << key;
    // Reloads follow the sport group of the team pages.
    EXPECT_EQ(lastParams(requestsOf(org, "APP_School_Get_TrainingList").at(0), 5),
              "O1/X1/0/射击中心/");
    EXPECT_FALSE(form->btnSave_Training->isEnabled());
    EXPECT_EQ(form->TrainingRecordID, -1);
    EXPECT_TRUE(form->TrainingAthleteID.isEmpty()); // a second save sends nothing
}

TEST_F(NationalTrainingPage, RefusedSaveKeepsThePanelAndReloadsNothing) {
    form->mTraining_NationClick(nullptr);
    type(form->edtTeamName, "国家少年队");
    org.on("APP_School_Set_Training", fake::Answer::error(-5, "集训记录重复"));
    org.clear();
    form->btnSave_TrainingClick(nullptr);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "集训记录重复");
    EXPECT_TRUE(requestsOf(org, "APP_School_Get_TrainingList").empty());
    EXPECT_EQ(form->edtTeamName->text(), "国家少年队");
    EXPECT_TRUE(form->btnSave_Training->isEnabled());
    EXPECT_EQ(form->TrainingAthleteID, "A1");
}

TEST_F(NationalTrainingPage, OpenersAndCoachAddNeedTheirPerson) {
    form->CurAthleteID.clear();
    form->mTraining_NationClick(nullptr);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请先选择运动员！");
    EXPECT_NE(form->TabControl1->currentWidget(), form->tabTraining);

    form->CoachFilter = "XX"; // a group node, no coach
    form->mTraining_CoachClick(nullptr);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请先选择教练员！");
    form->btnAdd_Training_CoachClick(nullptr);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请先选择教练员！");
    EXPECT_TRUE(form->TrainingAthleteID.isEmpty());
    EXPECT_TRUE(requestsOf(org, "APP_School_Get_TrainingList").empty());

    form->CoachFilter = "S5";
    form->CoachFilterName = "王教练";
    form->mTraining_CoachClick(nullptr);
    EXPECT_EQ(lastParams(requestsOf(org, "APP_School_Get_TrainingList").at(0), 5),
              "O1/X1/1/射击中心/");
    EXPECT_EQ(form->lbTitle_Training->text(), "射击中心 国家队集训情况(教练员)");
    EXPECT_EQ(form->edtTraining_Name->text(), "王教练");
    EXPECT_TRUE(form->btnAdd_Training_Athlete->isEnabled());
    EXPECT_FALSE(form->btnAdd_Training_Coach->isEnabled());
    type(form->edtTeamName, "国家队教练组");
    form->btnSave_TrainingClick(nullptr);
    const auto saved = requestsOf(org, "APP_School_Set_Training");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(member(saved[0], "athleteid"), "S5");
    EXPECT_EQ(member(saved[0], "functype"), "1");
}

TEST_F(NationalTrainingPage, AnOpenTabKeepsItsListUntilTheNextReload) {
    form->mTraining_NationClick(nullptr);
    ASSERT_EQ(requestsOf(org, "APP_School_Get_TrainingList").size(), 1u);
    const QString title = form->lbTitle_Training->text();
    form->CoachFilter = "S5";
    form->CoachFilterName = "王教练";
    form->mTraining_CoachClick(nullptr); // the tab is open: the athletes' list stays
    EXPECT_EQ(requestsOf(org, "APP_School_Get_TrainingList").size(), 1u);
    EXPECT_EQ(form->lbTitle_Training->text(), title);
    EXPECT_EQ(form->ListTraining->count(), 2);
    type(form->edtTeamName, "国家队教练组");
    form->btnSave_TrainingClick(nullptr); // the reload takes the coaches' type
    const auto loads = requestsOf(org, "APP_School_Get_TrainingList");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(lastParams(loads.at(1), 5), "O1/X1/1/射击中心/");
}

TEST_F(NationalTrainingPage, FinishAsksOnlyForAUsersClickAndActsOnThePanelsRecord) {
    form->mTraining_NationClick(nullptr);
    ASSERT_GT(form->ListTraining->count(), 1);
    form->ListTrainingItemClick(form->ListTraining->Row(1));
    EXPECT_TRUE(form->chkTraining_Finished->isChecked()); // an empty flag counts as finished
    EXPECT_FALSE(form->chkTraining_Finished->isEnabled());
    ASSERT_GT(form->ListTraining->count(), 0);
    form->ListTrainingItemClick(form->ListTraining->Row(0));
    EXPECT_EQ(form->TrainingRecordID, 7);
    EXPECT_EQ(form->edtTraining_StartDate->Text(), "2026-03-01");
    ASSERT_TRUE(form->chkTraining_Finished->isEnabled());
    const int shown = int(dialogs->messages().size());
    form->chkTraining_Finished->setChecked(true); // by code: no question
    form->chkTraining_Finished->setChecked(false);
    EXPECT_EQ(dialogs->messages().size(), shown);

    form->ListTraining->setCurrentRow(1); // the list's selection is not what is finished
    dialogs->nextAnswer(platform::Dialogs::No);
    org.clear();
    form->chkTraining_Finished->click();
    EXPECT_TRUE(requestsOf(org, "APP_School_Finish_Training").empty());
    EXPECT_FALSE(form->chkTraining_Finished->isChecked()); // No puts the box back
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->chkTraining_Finished->click();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_TRUE(dialogs->messages().last().startsWith("继续操作将设置结束该项集训"));
    const auto finished = requestsOf(org, "APP_School_Finish_Training");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(lastParams(finished[0], 4), "O1/S1|P1/X1/7");
    EXPECT_EQ(requestsOf(org, "APP_School_Get_TrainingList").size(), 1u);
    EXPECT_FALSE(form->chkTraining_Finished->isEnabled());
}

TEST_F(NationalTrainingPage, QueryModeShowsRecordsReadOnly) {
    form->PageAccess = 4;
    form->mTraining_NationClick(nullptr);
    ASSERT_GT(form->ListTraining->count(), 0);
    form->ListTrainingItemClick(form->ListTraining->Row(0));
    EXPECT_TRUE(form->edtTeamName->isReadOnly());
    EXPECT_FALSE(form->btnAdd_Training_Athlete->isEnabled());
    EXPECT_FALSE(form->btnAdd_Training_Coach->isEnabled());
    EXPECT_FALSE(form->chkTraining_Finished->isEnabled());
    EXPECT_FALSE(form->btnSave_Training->isEnabled());
    form->LoadTrainingList(0, "射击中心", QString()); // a reload keeps Add off too
    EXPECT_FALSE(form->btnAdd_Training_Athlete->isEnabled());
    EXPECT_FALSE(form->btnAdd_Training_Coach->isEnabled());
}

TEST_F(NationalTrainingPage, ADatePickedFromTheCalendarSwitchesSaveOn) {
    form->mTraining_NationClick(nullptr);
    form->cmbTrainingTypeEnter(form->edtTraining_StartDate);
    Q_EMIT form->edtTraining_StartDate->dateEdited("2026-06-01"); // the calendar's pick
    EXPECT_FALSE(form->btnSave_Training->isEnabled());
    Q_EMIT form->edtTraining_StartDate->popupClosed();
    EXPECT_TRUE(form->btnSave_Training->isEnabled());
    EXPECT_FALSE(form->btnAdd_Training_Athlete->isEnabled());
}
