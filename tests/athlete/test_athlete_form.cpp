// The athlete form offscreen against the fake servers: the lookups in their order, the list
// query, one athlete's detail, a failed load, and the list's rows.
#include "AthleteFixture.h"
#include "FailedAnswers.h"
#include "FormKit.h"

#include "TwoLineList.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace athletetest;

namespace {

// Wraps rows for the lookup functions that are answered by name alone. The second argument is 1
// for these, while the answers of Interface_Athlete_Info_Function leave it at its default.
fake::Answer app(const char *rows) {
    return fake::Answer::rows(rows, 1);
}

// The record behind most detail checks, so a changed value here must be changed in the
// expectations too. Its id A1 matches the first row of the list answer, and unit2 names the second
// entry of unitdeclarelist, which is the text expected in edtUnitDeclare.
const char *kAthlete = R"([{"athleteid":"A1","name":"张三","unit":"一中","sport":"田径",
    "athletetype":"11","enrolltype":"1","statusint":"4","idcard":"110101200901010011",
    "gender":"男","birthyear":"2009","status":"已注册","haveidcard":"0","fingerstatus":"",
    "scoreunit":"二中","scoreratio":"50","enablemodify":"1","enabledeclare":"1",
    "enableapprove":"1","changedeclare":"2","changetype":"1","oldvalue":"一中",
    "newvalue":"二中","curschool":"一中","coach":"李教练","enrollid":"E01",
    "unitdeclarelist":[{"unitname":"一中初中部"},{"unitname":"一中高中部"}],"unit2":"一中高中部",
    "phototitles":[{"phototitle":"证件照","photoid":"12","width":"300","height":"400"}]}])";

// Gives each test a full set of working answers before a page is opened. A test that needs another
// answer calls on() again for the same function, and the later answer replaces the one set here.
class AthleteFormTest : public AthleteFixture {
protected:
    void SetUp() override {
        AthleteFixture::SetUp();
        for (const char *list :
             {"APP_Get_AthleteLevel_List", "APP_Get_EnrollGrade_List", "APP_Get_Nationality_List"})
            platform.on(list, app("[]"));
        for (const char *list : {"APP_School_Get_ApproveStatusList", "APP_School_Get_TrainTypeList",
                                 "APP_School_Get_FeedTypeList", "APP_Get_Athlete_PhotoTitles",
                                 "APP_Get_UnitDeclare_List"})
            org.on(list, app("[]"));
        // Id 3 is the one the first test looks up in the reject menu, where it is expected at
        // index 2.
        org.on("APP_Get_ApproveMsg_List", app(R"([{"id":"3","approvemsg":"年龄不符"},
                                                  {"id":"31","approvemsg":"越界"}])"));
        platform.on("APP_Get_AthleteFlag_List", app(R"([{"id":"F1","athleteflag":"小学"}])"));
        // Three rows lead to a single ratio: id 2 brings 30, while id 0 has no ratio and id x is
        // not a number. The expected ScoreTypeRatios is therefore just "30".
        platform.on("APP_Get_AthleteScoreType_List",
                    app(R"([{"id":"0","scoretype":"无"},{"id":"2","scoretype":"协议计分",
                            "ratio":"30"},{"id":"x","scoretype":"坏"}])"));
        // A single unit gets chosen without the user, which lets the automatic list query run.
        // With two units it stops, as the query button test shows.
        org.on("APP_Get_Delegation_Enroll", app(R"([{"delegationname":"一中"}])"));
        org.on("APP_Get_SportsList_Enroll",
               app(R"([{"sportname":"田径","sportid":"1"},{"sportname":"游泳","sportid":"2"}])"));
        // The same function serves the list and the detail, so the answer is registered under its
        // functitle as well. A1 comes first and is the athlete a page shows when it opens with a
        // detail.
        org.on("Interface_Athlete_Info_Function", "athletelist",
               fake::Answer::rows(R"([{"athleteid":"A1","name":"张三","unit":"一中",
                   "sport":"田径","statusint1":"4","enrolltype":"1","athletetype":"11",
                   "gender":"男","birthyear":"2009"},{"athleteid":"A2","name":"李四",
                   "unit":"一中","sport":"田径","statusint1":"1","athletetype":"11"}])"));
        // This answer holds A1 whichever athlete is asked for. A test that chooses another row
        // gets a mismatched record unless it sets its own answer first.
        org.on("Interface_Athlete_Info_Function", "athleteinfo", fake::Answer::rows(kAthlete));
    }
};

TEST_F(AthleteFormTest, AppliedPageAsksItsListsInOrderAndOnceForTheCodeLists) {
    openPage(8, -3);
    // The whole sequence is compared, so a missing, repeated or reordered code list request fails
    // here.
    EXPECT_EQ(functionsOf(platform),
              QStringList({"APP_Get_AthleteLevel_List", "APP_Get_AthleteFlag_List",
                           "APP_Get_AthleteScoreType_List", "APP_Get_EnrollGrade_List",
                           "APP_Get_Nationality_List"}));
    // Only the first nine requests are pinned down. The order matters because the declared units
    // are asked for by unit name and the athlete query needs the chosen unit, so both must follow
    // the delegation list.
    EXPECT_EQ(functionsOf(org).mid(0, 9),
              QStringList({"APP_Get_Athlete_PhotoTitles", "APP_Get_ApproveMsg_List",
                           "APP_School_Get_ApproveStatusList", "APP_School_Get_TrainTypeList",
                           "APP_School_Get_FeedTypeList", "APP_Get_Delegation_Enroll",
                           "APP_Get_UnitDeclare_List", "APP_Get_SportsList_Enroll",
                           "Interface_Athlete_Info_Function"}));
    // lastParams joins the last n parameters with slashes, here four of them. Page 8 ends in an
    // extra 1, which page 2 further down does not send.
    EXPECT_EQ(lastParams(requestsOf(org, "APP_Get_Delegation_Enroll").at(0), 4), "O1/0/S1/1");
    EXPECT_EQ(lastParams(requestsOf(org, "APP_Get_UnitDeclare_List").at(0), 2), "O1/一中");
    EXPECT_EQ(lastParams(requestsOf(platform, "APP_Get_AthleteScoreType_List").at(0), 1), "O1");
    // The one unit is chosen, so the automatic query passes its guard and lists the unit.
    const fake::Received list = requestsOf(org, "Interface_Athlete_Info_Function").at(0);
    EXPECT_EQ(member(list, "unit"), "一中");
    EXPECT_EQ(member(list, "declareflag"), "8");
    EXPECT_EQ(form->cmbEnrollRequestType->count(), 1);
    EXPECT_EQ(form->ScoreTypeRatios, QStringList{"30"});
    EXPECT_EQ(form->AthleteFlagIDs, QStringList{"F1"});
    // Stops the test before at(2) could read past the end of the menu.
    ASSERT_GT(form->pmApproveFail->actions().size(), 2);
    EXPECT_EQ(form->pmApproveFail->actions().at(2)->text(), "年龄不符");
    EXPECT_TRUE(form->pmApproveFail->actions().at(2)->isVisible());
    // The entry at index 0 exists but is hidden, as no message was given for it; index 2 was
    // filled by id 3.
    EXPECT_FALSE(form->pmApproveFail->actions().at(0)->isVisible());
    EXPECT_EQ(form->ListAthletes->count(), 2);
    EXPECT_EQ(form->lbAthleteCounts->text(), "共有：2 人");

    // Clearing drops the recorded requests but keeps the configured answers, so what is read
    // afterwards comes from the next opening alone.
    org.clear();
    platform.clear();
    openPage(8, -3); // the same page again: nothing is applied
    EXPECT_TRUE(functionsOf(org).isEmpty());
    // A different page asks for the unit list again but reuses the code lists and approval
    // messages, which do not depend on the page.
    openPage(2, -3);
    EXPECT_TRUE(functionsOf(platform).isEmpty()); // the code lists came back before
    EXPECT_FALSE(functionsOf(org).contains("APP_Get_ApproveMsg_List"));
    EXPECT_EQ(lastParams(requestsOf(org, "APP_Get_Delegation_Enroll").at(0), 3), "O1/0/S1");
    // The code lists are kept per login. Changing the ids in the data module is enough for the
    // next opening to ask again, even though page 2 is already the open one.
    dm->UserID = "U2"; // another login brings its own code lists
    dm->StaffID = "S2";
    openPage(2, -3);
    EXPECT_TRUE(functionsOf(platform).contains("APP_Get_Nationality_List"));
}

// Guards the shortcut that skips a page already open: it may only apply once the unit and sport
// lists have arrived, or a short outage would leave both boxes empty.
TEST_F(AthleteFormTest, UnitAndSportListsThatFailAreAskedAgainWhenTheSamePageOpens) {
    // The server away at the first opening, back at the second.
    org.on("APP_Get_Delegation_Enroll", fake::Answer::error(-999, "连接中断"));
    org.on("APP_Get_SportsList_Enroll", fake::Answer::error(-999, "连接中断"));
    openPage(8, -3);
    EXPECT_EQ(form->cmbUnit->count(), 0);
    EXPECT_EQ(form->cmbSport->count(), 0);
    // Later answers replace the errors, so the second opening finds the server working.
    org.on("APP_Get_Delegation_Enroll", app(R"([{"delegationname":"一中"}])"));
    org.on("APP_Get_SportsList_Enroll", app(R"([{"sportname":"田径","sportid":"1"}])"));
    org.clear();
    openPage(8, -3);
    // Exactly one request: the failed list is asked again once, not once for each failure before.
    EXPECT_EQ(requestsOf(org, "APP_Get_Delegation_Enroll").size(), 1u);
    EXPECT_EQ(form->cmbUnit->count(), 1);
    EXPECT_EQ(form->cmbSport->count(), 1);
    org.clear();
    openPage(8, -3); // everything came back: the same page again asks nothing
    EXPECT_TRUE(functionsOf(org).isEmpty());
}

TEST_F(AthleteFormTest, CodeListsThatFailAreAskedAgainAtTheNextPage) {
    // One failure among the five code lists is enough to keep LookupsLoaded false, although the
    // other four were answered.
    platform.on("APP_Get_Nationality_List", fake::Answer::error(-5, "维护中"));
    openPage(8, -3);
    EXPECT_FALSE(form->LookupsLoaded);
    platform.clear();
    // Moving to another page, with the same login, is what triggers the retry. Compare the first
    // test, where the same move asks the platform nothing.
    openPage(2, -3);
    EXPECT_TRUE(functionsOf(platform).contains("APP_Get_Nationality_List"));
}

TEST_F(AthleteFormTest, SchoolListsWithTheirParameters) {
    // The clock takes effect by being constructed and is not used by name again. It must stay in
    // scope while the lists load, since the 2022 in the training plan request comes from it.
    platform::ManualClock clock(QDateTime(QDate(2022, 5, 1), QTime(9, 0)));
    dm->OrgFuncType = 6;
    // Builds 25 courses, five more than the form keeps. arg() replaces both %1 marks of a row, so
    // i = 20 gives 课程20 with field C20.
    QString courses = "[";
    for (int i = 1; i <= 25; ++i)
        courses += QString(R"({"coursename":"课程%1","fieldname":"C%1"},)").arg(i);
    // Removes the comma after the last row, which would make the JSON invalid.
    courses.chop(1);
    courses += "]";
    org.on("APP_School_Get_Courses", app(courses.toUtf8().constData()));
    form->AthleteType = -3;
    form->SchoolID = "X1";
    form->LoadSchoolLookupLists("X1");
    // The parameter list is one function asked five times with a different last value, so the
    // calls are collected in order and compared together.
    QStringList paras;
    for (const fake::Received &r : requestsOf(org, "APP_School_Get_ParaList"))
        paras << lastParams(r, 3);
    EXPECT_EQ(paras, QStringList({"O1/X1/1", "O1/X1/3", "O1/X1/42", "O1/X1/41", "O1/X1/43"}));
    // The fourth of the five parameters is empty, hence the double slash before the year.
    EXPECT_EQ(lastParams(requestsOf(org, "APP_School_Get_TrainingPlan").at(0), 5),
              "O1/X1|S1/2//2022");
    // With a school chosen, the sports request carries the athlete type and the school id after
    // the usual values.
    EXPECT_EQ(lastParams(requestsOf(org, "APP_Get_SportsList_Enroll").at(0), 5), "O1/0/S1/-3/X1");
    // 25 courses were answered and 20 are kept. The check at index 19 therefore shows the
    // twentieth, and the rest are dropped.
    EXPECT_EQ(form->CourseNames.size(), 20);
    ASSERT_GT(form->CourseChecks.size(), 19);
    // isHidden() reports whether the widget itself was hidden, so it gives a useful result even
    // when its parents are not on screen.
    EXPECT_FALSE(form->CourseChecks.at(19)->isHidden());
    EXPECT_EQ(form->CourseChecks.at(19)->text(), "课程20");

    // Loading a second time on the same form finds 20 boxes already in use. Those past the new
    // count must be hidden and lose their text, or old course names would remain.
    org.on("APP_School_Get_Courses", app(R"([{"coursename":"语文","fieldname":"C1"}])"));
    form->LoadSchoolLookupLists("X1");
    ASSERT_GT(form->CourseChecks.size(), 1);
    EXPECT_TRUE(form->CourseChecks.at(1)->isHidden()); // a shorter school hides the rest
    EXPECT_TRUE(form->CourseChecks.at(1)->text().isEmpty());
}

// A login of another organisation finds neither the chosen athlete nor the lists of the last
// one's school or game, and its next opening asks for its own.
TEST_F(AthleteFormTest, ANewLoginLeavesNoAthleteNorSchoolListsOfTheLast) {
    openPage(3, -3, 1, true);
    // Makes sure there is an athlete to forget; otherwise the empty id expected later would prove
    // nothing.
    ASSERT_EQ(form->CurAthleteID, "A1");
    org.on("APP_School_Get_ClassList", app(R"([{"classname":"初一(1)班","classid":"C1"}])"));
    org.on("APP_School_Get_TestTypes", app(R"([{"typename":"春季测试","typeno":"1"}])"));
    // The school lists and game number are filled by hand for the same reason: each field must
    // hold something before the session is forgotten.
    form->SchoolID = "X1";
    form->LoadSchoolLookupLists("X1");
    ASSERT_EQ(form->cmbClass->count(), 1);
    ASSERT_EQ(form->cmbTestTypes->count(), 1);
    form->EntryGameID = 7;

    form->ForgetSession();
    EXPECT_TRUE(form->CurAthleteID.isEmpty()) << "a save has no record to write to";
    EXPECT_EQ(form->EntryGameID, 0);
    // The boxes and the id lists beside them must be emptied together, since an id left behind
    // would belong to the last login's school.
    for (const QComboBox *box : {form->cmbClass, form->cmbClassID, form->cmbTestTypes})
        EXPECT_EQ(box->count(), 0) << box->objectName().toStdString();
    EXPECT_TRUE(form->ClassIDs.isEmpty());
    EXPECT_TRUE(form->TestTypeNos.isEmpty());
    EXPECT_EQ(form->ListAthletes->count(), 0);
    org.clear();
    // These are the arguments of the first opening. Had the form still remembered that page, it
    // would take this for a repeat and send nothing.
    openPage(3, -3, 1, true);
    EXPECT_FALSE(requestsOf(org, "Interface_Athlete_Info_Function").empty()) << "asked afresh";
}

TEST_F(AthleteFormTest, AthleteAnswerFillsTheRegistrationVariantAndItsActions) {
    logIn(22, 6);
    // Opened by hand because this variant needs other flags. Page, system kind and then mode are
    // set in that order, and the requests are read only after ApplyPageMode.
    form->OpenPage(22, "S1", -3, 0, QString(), true, false, false, 3, -1);
    form->SetSystemKind(1);
    form->ApplyPageMode(nullptr);
    ASSERT_FALSE(requestsOf(org, "Interface_Athlete_Info_Function").empty());
    // The detail request follows the list request under the same function name, so the last one
    // received is the detail.
    const fake::Received info = requestsOf(org, "Interface_Athlete_Info_Function").back();
    EXPECT_EQ(member(info, "functitle"), "athleteinfo");
    EXPECT_EQ(member(info, "athleteid"), "A1");
    EXPECT_EQ(member(info, "infotype"), "1");
    EXPECT_EQ(form->CurAthleteID, "A1");
    EXPECT_EQ(form->edtName_Athlete->text(), "张三");
    EXPECT_EQ(form->edtSchool_Athlete->text(), "一中");
    EXPECT_EQ(form->lbBirthYear->text(), "参赛年龄");
    EXPECT_EQ(form->edtBirthYear->text(), "2009");
    // Joins scoreunit and scoreratio of the record: 二中 and 50 become 二中【50% 】.
    EXPECT_EQ(form->CurScoreUnit, "二中【50% 】");
    // haveidcard 0 gives the first half of the text and the empty fingerstatus the second.
    EXPECT_EQ(form->lbStatus_Finger->text(), "未关联身份证...未采集指纹");
    EXPECT_EQ(form->lbEnrollID->text(), "注册号:E01 ");
    EXPECT_EQ(form->edtGender_Athlete->y(), 476); // the registration variant's row
    // isVisibleTo() asks whether the field would show if the panel did, which works while the form
    // is offscreen.
    EXPECT_TRUE(form->edtUnitDeclare->isVisibleTo(form->plAthlete_Info));
    EXPECT_EQ(form->edtUnitDeclare->text(), "一中高中部");
    // Buttons allowed by the record stand side by side, 92 apart: 4, 96, 188, 280. A hidden button
    // or another order would shift the ones after it.
    const std::pair<QPushButton *, int> placed[] = {{form->btnModify_Athlete, 4},
                                                    {form->btnDeclare, 96},
                                                    {form->btnApproveOK, 188},
                                                    {form->btnApproveFail, 280}};
    for (const auto &[button, x] : placed) {
        EXPECT_FALSE(button->isHidden()) << button->objectName().toStdString();
        EXPECT_EQ(button->x(), x) << button->objectName().toStdString();
    }
    EXPECT_EQ(form->btnApproveOK->text(), "审核通过");
    EXPECT_EQ(form->ModifyMode, 1);
    EXPECT_FALSE(form->plRequest2->isHidden());
    // The title is put together from the athlete's name, the kind of change (changetype 1) and its
    // state (changedeclare 2). The requested unit in edtNew comes from newvalue.
    EXPECT_EQ(form->lbRequestTitle3->text(), "张三 交流申请 待审核");
    EXPECT_EQ(form->edtNew->text(), "二中");
    // The record lists one photo kind, id 12; the form adds 92 itself, and the ids stay in the
    // same order as the box.
    EXPECT_EQ(form->cmbPhotoTitles->count(), 2); // the answer's kind and the bone-age kind
    EXPECT_EQ(form->PhotoTitleIDs, QStringList({"12", "92"}));
}

TEST_F(AthleteFormTest, AnAnswerForAnotherAthleteIsRefusedAndNothingOfItShows) {
    openPage(3, -3, 1, true);
    ASSERT_EQ(form->CurAthleteID, "A1");
    // The server answers with A1's record (张三) while A2 (李四) is the chosen row.
    form->ListAthletes->setCurrentRow(1);
    // Called directly with A2 while the server still answers A1, so the id asked for and the id
    // returned differ.
    form->ShowAthleteInfo("A2");
    ASSERT_FALSE(dialogs->messages().isEmpty()) << "the refusal is told";
    EXPECT_EQ(dialogs->messages().back(), "服务器返回的不是所选记录的资料，请重新选择！");
    EXPECT_TRUE(form->CurAthleteID.isEmpty()) << "a save has no record to write to";
    EXPECT_TRUE(form->edtName_Athlete->text().isEmpty());
    EXPECT_TRUE(form->btnModify_Athlete->isHidden());
}

// A school's request is approved from the panel of the athlete's current request: another
// request's terms (the one shown before, a row naming another id) are not shown there for it.
TEST_F(AthleteFormTest, AnotherRequestsTermsAreNotOfferedForApproval) {
    dm->UserFlag = 23;
    org.on("Interface_Athlete_Info_Function", "athleteinfo",
           fake::Answer::rows(R"([{"athleteid":"A1","name":"张三","unit":"一中",)"
                              R"("currentrequestid":"5"}])"));
    // Builds request terms that differ in requestid alone, so a refusal can only come from that id
    // and not from dates or permissions.
    const auto terms = [](const char *id) {
        return fake::Answer::rows(std::string(R"([{"requestid":")") + id +
                                  R"(","approvetype":"1","enableapprove":"1",)"
                                  R"("starttime":"2026-03-01","endtime":"2026-06-30"}])");
    };
    // 5 is the athlete's current request; 4 and 9 lie on either side of it, so neither an older
    // nor a newer one is accepted.
    for (const char *id : {"5", "4", "9"}) {
        SCOPED_TRACE(id);
        org.on("Interface_School_Function", "requestinfo", terms(id));
        // A fresh form for each id keeps a panel shown in one pass from counting in the next, and
        // keeps openPage from being taken as a repeat.
        form = std::make_unique<TFrmAthlete>(*dm);
        openPage(3, -3, 2, true);
        // The current request id comes from the athlete record, so it is 5 even when the terms
        // that arrive are refused.
        ASSERT_EQ(form->CurRequestID, 5);
        // The view compares characters; comparing the two pointers would not be reliable.
        const bool own = std::string_view(id) == "5";
        EXPECT_EQ(form->plRequest->isHidden(), !own);
        if (!own) {
            ASSERT_FALSE(dialogs->messages().isEmpty());
            EXPECT_EQ(dialogs->messages().back(), kit::OtherRecordAnswer);
        }
    }
}

TEST_F(AthleteFormTest, FailedLoadLeavesAClearedDetail) {
    openPage(3, -3, 1, true);
    ASSERT_EQ(form->CurAthleteID, "A1");
    org.on("Interface_Athlete_Info_Function", "athleteinfo", fake::Answer::error(-5, "无此运动员"));
    // A9 is not in the list, and the server's own error text is what the user must see. The fields
    // of A1, shown just before, must all be cleared.
    form->ShowAthleteInfo("A9");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "无此运动员");
    EXPECT_TRUE(form->CurAthleteID.isEmpty());
    EXPECT_TRUE(form->CurUnit.isEmpty());
    EXPECT_TRUE(form->edtName_Athlete->text().isEmpty());
    EXPECT_TRUE(form->btnModify_Athlete->isHidden());
    EXPECT_TRUE(form->btnDeclare->isHidden());
    EXPECT_TRUE(form->plRequest2->isHidden());
    EXPECT_TRUE(form->lbEnrollID->text().isEmpty());
    EXPECT_TRUE(form->edtUnitDeclare->isReadOnly());
}

// However the read of the chosen athlete fails, or answers for another athlete, the page says
// why and shows no athlete: no change can be started, nothing is sent for the athlete shown
// before, and no row of the list stays chosen for an athlete not shown.
TEST_F(AthleteFormTest, EveryFailedReadOfTheChosenAthleteIsToldAndLeavesNoAthlete) {
    // Starts from the shared set of failed reads and adds two answers that arrive well but name A9
    // instead of the chosen athlete.
    std::vector<fake::FailedAnswer> failures = fake::failedRecordReads();
    for (size_t kind : {0, 1})
        failures.push_back(fake::otherRecordAnswer(
            kind, kAthlete, R"([{"athleteid":"A9","name":"王五","unit":"二中"}])"));
    for (const fake::FailedAnswer &failure : failures) {
        SCOPED_TRACE(failure.kind);
        // Puts the good answer back first, because the pass before left its failure registered and
        // the page must open on A1.
        org.on("Interface_Athlete_Info_Function", "athleteinfo", fake::Answer::rows(kAthlete));
        form = std::make_unique<TFrmAthlete>(*dm); // a page opened afresh shows its first row
        openPage(3, -3, 1, true);
        ASSERT_EQ(form->edtName_Athlete->text(), "张三");
        ASSERT_FALSE(form->btnModify_Athlete->isHidden());
        org.on("Interface_Athlete_Info_Function", "athleteinfo", failure.answer);
        // Messages pile up over the passes, so the count is taken before the click to prove that
        // this failure was told anew.
        const qsizetype told = dialogs->messages().size();
        // Sets the row and then runs the click handler, the two steps a user's click would cause.
        form->ListAthletes->setCurrentRow(1);
        form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(1));
        ASSERT_GT(dialogs->messages().size(), told);
        EXPECT_TRUE(fake::toldFailure(dialogs->messages().last(), failure));
        EXPECT_TRUE(form->CurAthleteID.isEmpty());
        EXPECT_TRUE(form->edtName_Athlete->text().isEmpty());
        EXPECT_TRUE(form->btnModify_Athlete->isHidden());
        EXPECT_TRUE(form->btnSave_Athlete->isHidden());
        // Qt keeps the current row and the selection apart, so both are checked; clearing one can
        // leave the other behind.
        EXPECT_EQ(form->ListAthletes->currentRow(), -1);
        EXPECT_TRUE(form->ListAthletes->selectedItems().isEmpty());
    }
}

// A server that cannot be reached is said in the program's words, with the address tried, and
// the row chosen does not stay highlighted for the athlete the page could not show.
TEST_F(AthleteFormTest, AnUnreachableServerIsToldInChineseAndLeavesNoRowChosen) {
    openPage(3, -3, 1, true);
    ASSERT_EQ(form->edtName_Athlete->text(), "张三");
    // Changed only after the page has loaded, so the opening succeeds and the next read is the one
    // that meets a refused connection.
    dm->ServerPort = QString::number(coretest::refusingPort());
    const qsizetype told = dialogs->messages().size();
    form->ListAthletes->setCurrentRow(1);
    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(1));
    ASSERT_GT(dialogs->messages().size(), told);
    // The port is chosen at run time, so the expected text is built from the same value the form
    // uses.
    EXPECT_EQ(dialogs->messages().last(),
              "无法连接服务器：127.0.0.1:" + dm->ServerPort + " 连接被拒绝或网络不通");
    EXPECT_TRUE(form->edtName_Athlete->text().isEmpty());
    EXPECT_EQ(form->ListAthletes->currentRow(), -1);
    EXPECT_TRUE(form->ListAthletes->selectedItems().isEmpty());
}

TEST_F(AthleteFormTest, ListRowsGuardsAndTicks) {
    openPage(3, -3, 1, true);
    ASSERT_EQ(form->ListAthletes->count(), 2);
    // An unsaved new athlete blocks the choice of another row: the user is told and no request may
    // leave, or the new entry would be replaced.
    form->NewRecordPending = true;
    org.clear();
    form->ListAthletesItemClick(nullptr, form->ListAthletes->Row(1));
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "未保存新添加的资料，请先保存！");
    EXPECT_TRUE(functionsOf(org).isEmpty());

    // The refresh below also loads the detail, and a record with another id would be refused, so
    // the answer must name A7 for that call.
    org.on("Interface_Athlete_Info_Function", "athleteinfo",
           fake::Answer::rows(R"([{"athleteid":"A7","name":"王五","unit":"一中"}])"));
    // A7 is not in the list yet, so the call appends a row, selects it and asks for its detail.
    form->RefreshAthleteListItem("A7", "王五", "一中", "", 11);
    // Restored so that choosing row 0 later receives A1's own record.
    org.on("Interface_Athlete_Info_Function", "athleteinfo", fake::Answer::rows(kAthlete));
    ASSERT_GT(form->ListAthletes->count(), 2);
    TTwoLineListItem *added = form->ListAthletes->Row(2);
    // Tabs separate the parts of a row; the new row carries 新添加 where its status would stand, and
    // its statusint is 0.
    EXPECT_EQ(added->text(), "王五\t\t新添加");
    EXPECT_EQ(added->Detail(), "一中\t");
    EXPECT_EQ(added->DataValue("statusint"), "0");
    EXPECT_EQ(form->ListAthletes->SelectedRow(), added);
    ASSERT_FALSE(requestsOf(org, "Interface_Athlete_Info_Function").empty());
    EXPECT_EQ(member(requestsOf(org, "Interface_Athlete_Info_Function").back(), "athleteid"), "A7");

    form->EditMode = true; // editing without a change does not stop the choice
    ASSERT_GT(form->ListAthletes->count(), 0);
    form->ListAthletesItemClick(nullptr, form->ListAthletes->Row(0));
    ASSERT_FALSE(requestsOf(org, "Interface_Athlete_Info_Function").empty());
    EXPECT_EQ(member(requestsOf(org, "Interface_Athlete_Info_Function").back(), "athleteid"), "A1");

    form->ListAthletes->SetEditMode(true);
    form->chkAllAthletes->setChecked(true);
    // Runs the handler that carries the state of the one box over to each row; the list is put
    // into edit mode beforehand.
    form->chkAllAthletesChange(nullptr);
    for (int i = 0; i < form->ListAthletes->count(); ++i)
        EXPECT_TRUE(form->ListAthletes->Row(i)->IsChecked());
    // Starts as true so that false can only have been set by the handler, which refuses the
    // deletion through this reference.
    bool canDelete = true;
    form->ListAthletesDeletingItem(nullptr, 0, canDelete);
    EXPECT_FALSE(canDelete);
}

TEST_F(AthleteFormTest, QueryButtonGuardsAndEmptyAnswers) {
    // Two units need a choice: the automatic query stops silently, the button says why.
    org.on("APP_Get_Delegation_Enroll",
           app(R"([{"delegationname":"一中"},{"delegationname":"二中"}])"));
    openPage(9, -3);
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_TRUE(requestsOf(org, "Interface_Athlete_Info_Function").empty());
    form->btnQueryClick(form->btnQuery);
    // Exactly one message shows that the automatic query added none and the button added its own.
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages().back(), "请先选择注册单位或项目！");
    org.on("Interface_Athlete_Info_Function", "athletelist", fake::Answer::rows("[]"));
    // Index 1 is the second unit, 二中, so the box has no blank entry in front of the units.
    form->cmbUnit->setCurrentIndex(1);
    form->btnQueryClick(form->btnQuery);
    // An empty list is a valid answer: the count goes to 0.
    EXPECT_EQ(form->lbAthleteCounts->text(), "共有：0 人");
    ASSERT_FALSE(requestsOf(org, "Interface_Athlete_Info_Function").empty());
    EXPECT_EQ(member(requestsOf(org, "Interface_Athlete_Info_Function").back(), "unit"), "二中");
}

} // namespace

TEST_F(AthleteFormTest, EntryFieldsShowTheirCaptionsPromptsAndLimits) {
    // control is the Qt object name, caption the accessible name, and prompt the placeholder of an
    // edit field.
    struct Case {
        const char *control, *caption, *prompt;
    };
    // An empty prompt on an edit field means its placeholder must be empty. For the combo boxes it
    // is not compared at all, since only line edits are checked for one.
    const Case cases[] = {
        {"edtIDCard_Athlete", "身份证号", "18位数字，最后1位可为X"},
        {"edtAddress_Athlete", "出生地点", "需包含省市县区街道乡镇等字样"},
        {"edtSchool_Time", "入校时间", "格式:yyyy-mm"},
        {"edtTrainingTime", "从训时间", "格式:yyyy-mm"},
        {"edtPolice_Athlete", "户口派出所", "需包含省市县区街道乡镇等字样"},
        {"edtHousehold_Athlete", "户口本号", ""},
        {"edtParantAddress_Athlete", "家庭住址", "需包含省市县区街道乡镇等字样"},
        {"cmbBoardFeelType", "伙食费类别", ""},
        {"cmbDormBuildingNo", "宿舍栋次", ""},
        {"edtDormRoomNo", "宿舍房号", "数字房间号"},
        {"edtBedNo", "床位号", "数字床位号"},
        {"edtTrainingStart", "集训开始时间", "格式:yyyy-mm-dd"},
        {"edtTrainingEnd", "集训截止", "格式:yyyy-mm-dd"},
        {"edtAddon", "备用信息", "不超过20字符"},
        {"edtNationTime", "全国注册协议时间", "格式:yyyy-mm"},
        {"edtNationTime2", "截止时间", "格式:yyyy-mm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        auto *w = form->findChild<QWidget *>(QString::fromLatin1(c.control));
        // Ends the test at the first control that cannot be found by name, as the checks below
        // would use a null pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(c.caption));
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            EXPECT_EQ(edit->placeholderText(), QString::fromUtf8(c.prompt));
        }
    }
    EXPECT_EQ(form->chkAtSchool->text(), "学籍在选送学校");
    // QLineEdit cuts text set from code to its maximum length, so 25 characters become 20, the
    // limit the field's prompt announces.
    form->edtAddon->setText(QString(25, QChar('x')));
    EXPECT_EQ(form->edtAddon->text().size(), 20);
}
