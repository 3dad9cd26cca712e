// The editing functions of the athlete form offscreen against the fake server: the batch
// engine, the armed flag controls, saving a new record, the identity check's refusal, delete,
// the coach dates and the request approval's road.
#include "AthleteDateBoxes.h"
#include "AthleteFixture.h"
#include "NoRecordAnswers.h"
#include "TakenAddRoads.h"

#include "ReceivedRequests.h"
#include "TwoLineList.h"
#include "TypedDates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

using namespace athletetest;

namespace {

// Builds rows with a second argument of 1, the form used here for the APP_ services. The
// Interface_ services are answered by rows() without it.
fake::Answer app(const char *rows) {
    return fake::Answer::rows(rows, 1);
}

// The record that ShowAthleteInfo reads unless a test replaces it. Its values matter to the flag
// tests: isprofessional 1 makes loading tick that box, and isnonlocal 0 leaves the other one
// unticked.
const char *kShown = R"([{"athleteid":"A1","name":"张三","unit":"一中","sport":"田径",
    "athletetype":"11","enrolltype":"0","statusint":"0","isprofessional":"1","isnonlocal":"0",
    "enabledeclare":"1","enablemodify":"1"}])";

// Every test drives the form's handlers directly and then looks at three things: the requests the
// fake server received, the messages shown, and the state of the widgets. The helpers below keep
// the athlete data the same from test to test.
class AthleteEditingTest : public AthleteFixture {
protected:
    void SetUp() override {
        AthleteFixture::SetUp();
        form->PageUserKind = 22;
        form->AthleteType = 11;
        org.on("Interface_Athlete_Info_Function", "athleteinfo", fake::Answer::rows(kShown));
    }

    // The shown athlete's record as the server holds it after the command.
    void shownAfterwards(const char *statusMembers) {
        // statusMembers is spliced into the JSON object as it stands, after a comma, so it must be
        // a non-empty member list without a closing comma, such as
        // "enrolltype":"1","statusint":"2". Call it after the first load and before the command,
        // so that only the reload sees the new status.
        org.on("Interface_Athlete_Info_Function", "athleteinfo",
               fake::Answer::rows(std::string(R"([{"athleteid":"A1","name":"张三","unit":"一中",)"
                                              R"("sport":"田径","athletetype":"11",)") +
                                  statusMembers + "}]"));
    }

    // A new record begun on the tab, with 一中 and 田径 to choose.
    void beginNewRecord() {
        // The entries are added before the record is begun. A second call on the same form adds
        // them again, which does no harm because index 0 still names the same unit and sport.
        form->cmbUnit_Athlete->addItem("一中");
        form->cmbSport_Athlete->addItem("田径");
        form->NewAthleteRecord();
    }
    // Its unit, sport, grade, name and identity number given; the name left.
    void typeNewRecord() {
        // The name box is left last, when every other field is filled. Setting texts from code
        // does not run the exit handler, so it is called by hand; the save button is expected to
        // be disabled before this and enabled after it.
        form->cmbUnit_Athlete->setCurrentIndex(0);
        form->cmbSport_Athlete->setCurrentIndex(0);
        form->cmbGrade_Athlete->setEditText("初一");
        form->edtName_Athlete->setText("新同学");
        form->edtIDCard_Athlete->setText("110101201201010011");
        form->edtName_AthleteExit(form->edtName_Athlete);
    }

    // Adds a list row with the data values of type 11 and enrolment type 0. No statusint is set,
    // so a test can tell a row that was never updated by its empty value. The item is returned so
    // that the caller can tick it.
    TTwoLineListItem *row(const char *id, const char *name) {
        TTwoLineListItem *item = form->ListAthletes->AddRow(QString::fromUtf8(name));
        item->SetDataValue("athleteid", id);
        item->SetDataValue("name", QString::fromUtf8(name));
        item->SetDataValue("athletetype", "11");
        item->SetDataValue("enrolltype", "0");
        return item;
    }
};

// Ticked rows make the command a batch, which asks once and then sends one request for each ticked
// row. A refused row is reported and the batch goes on with the next.
TEST_F(AthleteEditingTest, BatchOfThreeWhoseSecondFails) {
    // The answer depends on the athlete: A2 is refused with its own reason and the others succeed.
    // A batch that stopped at the first failure would never send A3.
    org.on("APP_Athlete_Approve_Func", [](const fake::Received &r) {
        return r.member("athleteid") == "A2" ? fake::Answer::error(-9, "资料不全") : app("[]");
    });
    form->ListAthletes->SetEditMode(true);
    for (auto [id, name] : {std::pair{"A1", "张三"}, {"A2", "李四"}, {"A3", "王五"}})
        row(id, name)->SetChecked(true);
    row("A4", "赵六"); // not ticked: skipped
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnApproveOKClick(form->btnApproveOK);

    const auto sent = athletetest::requestsOf(org, "APP_Athlete_Approve_Func");
    // Three requests for four rows: the refused A2 is counted and the unticked A4 is not.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(member(sent[0], "athleteid"), "A1");
    EXPECT_EQ(member(sent[2], "athleteid"), "A3");
    // The lists are compared in order, so this fixes the sequence of the body's keys as well as
    // their names. remark is sent even when approving, where no reason was given.
    EXPECT_EQ(fake::bodyKeys(sent[1]),
              QStringList({"orgid", "athleteid", "functype", "remark", "functionpass"}));
    EXPECT_EQ(lastParams(sent[0], 1), "S1");
    int passReads = 0; // the function password is read again before every row
    for (const fake::Received &r : athletetest::requestsOf(org, "APP_Open_Sql"))
        passReads += r.member("sqlstr").find("select FunctionPass") != std::string::npos ? 1 : 0;
    EXPECT_EQ(passReads, 3);
    ASSERT_EQ(dialogs->messages().size(), 2); // the confirmation and one failure
    EXPECT_EQ(dialogs->messages().at(0),
              "是否审核通过所有勾选运动员？\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？");
    EXPECT_EQ(dialogs->messages().at(1), "李四审核通过未成功！因为：\r\r资料不全");
    ASSERT_GE(form->ListAthletes->count(), 4);
    // The ticks are taken off after the run, also from the row that failed, so pressing the button
    // again does not repeat the batch.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(form->ListAthletes->Row(i)->IsChecked()) << i;
    // The bar counts the ticked rows it went through, failures included: A1, A2 and A3 make 3.
    // Afterwards it is hidden and the list can be used again.
    EXPECT_EQ(form->ProgressBar1->value(), 3);
    EXPECT_TRUE(form->ProgressBar1->isHidden());
    EXPECT_TRUE(form->ListAthletes->isEnabled());
    ASSERT_GT(form->ListAthletes->count(), 1);
    EXPECT_EQ(form->ListAthletes->Row(0)->text(), "张三\t\t注册已审核");
    EXPECT_EQ(form->ListAthletes->Row(1)->text(), "李四"); // failed: unchanged
}

TEST_F(AthleteEditingTest, DeclarationTakesTheEnrolmentTypeTheServerAnswers) {
    // The row was created with enrolment type 0 and the server answers 1, so a status text made
    // from the row's old value would come out wrong.
    org.on("APP_Athlete_Declare_Func", app(R"([{"enrolltype":"1"}])"));
    form->ListAthletes->SetEditMode(true);
    row("A1", "张三");
    form->ListAthletes->setCurrentRow(0);
    form->ShowAthleteInfo("A1"); // shown athlete, no tick: single mode without a question
    // The changed record is registered between the first load and the click. Placed earlier, the
    // athlete would already be shown with the new status before the command ran.
    shownAfterwards(R"("enrolltype":"1","statusint":"2")");
    form->btnDeclareClick(form->btnDeclare);
    ASSERT_EQ(athletetest::requestsOf(org, "APP_Athlete_Declare_Func").size(), 1u);
    EXPECT_EQ(fake::bodyKeys(athletetest::requestsOf(org, "APP_Athlete_Declare_Func")[0]),
              QStringList({"orgid", "athleteid", "functype", "functionpass"}));
    EXPECT_TRUE(dialogs->messages().isEmpty());
    ASSERT_GT(form->ListAthletes->count(), 0);
    // Enrolment type 1 gives a text beginning with 确认, whereas the rows of type 0 in the other
    // tests read 注册.
    EXPECT_EQ(form->ListAthletes->Row(0)->text(), "张三\t\t确认待审核");
    EXPECT_EQ(form->ListAthletes->Row(0)->DataValue("statusint"), "2");
    const auto loads = athletetest::requestsOf(org, "Interface_Athlete_Info_Function");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(member(loads.back(), "athleteid"), "A1"); // the shown athlete is loaded again

    form->TemplatePickMode = true; // ticks that pick a print are no batch
    ASSERT_GT(form->ListAthletes->count(), 0);
    form->ListAthletes->Row(0)->SetChecked(true);
    // Without clearing, the declaration sent above would be counted too. Withdrawing uses the same
    // service, so the name alone cannot tell the two apart.
    org.clear();
    form->btnDeclareCancelClick(form->btnDeclareCancel);
    EXPECT_EQ(athletetest::requestsOf(org, "APP_Athlete_Declare_Func").size(), 1u);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// With nothing ticked, the command goes to the athlete shown in the detail, and the row to update
// is found by that athlete's id. Using the current row would mark 李四 with the status of 张三.
TEST_F(AthleteEditingTest, SingleModeUpdatesTheShownAthletesRowNotTheSelectedOne) {
    org.on("APP_Athlete_Approve_Func", app("[]"));
    row("A1", "张三");
    row("A2", "李四");
    form->ListAthletes->setCurrentRow(0);
    form->ShowAthleteInfo("A1");
    form->ListAthletes->setCurrentRow(1); // the selection moved, the detail still shows 张三
    shownAfterwards(R"("enrolltype":"0","statusint":"3")");
    // The reason is given as an argument and arrives as the request's remark. No answer is queued
    // because single mode asks no question.
    form->ApproveFailWithReason("照片不清晰");
    const auto sent = athletetest::requestsOf(org, "APP_Athlete_Approve_Func");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(member(sent[0], "athleteid"), "A1");
    EXPECT_EQ(member(sent[0], "remark"), "照片不清晰");
    ASSERT_GT(form->ListAthletes->count(), 1);
    EXPECT_EQ(form->ListAthletes->Row(0)->text(), "张三\t\t注册未通过");
    EXPECT_EQ(form->ListAthletes->Row(0)->DataValue("statusint"), "3");
    EXPECT_EQ(form->ListAthletes->Row(1)->text(), "李四");
    // The helper sets no statusint, so an empty value proves that nothing was written to the
    // selected row.
    EXPECT_TRUE(form->ListAthletes->Row(1)->DataValue("statusint").isEmpty());
}

TEST_F(AthleteEditingTest, TheShownRowTakesTheStatusTheServerNowHolds) {
    logIn(30, 9); // not the organisation's manager: no status of the row's own reckoning
    org.on("APP_Athlete_Approve_Func", app("[]"));
    row("A1", "张三");
    form->ListAthletes->setCurrentRow(0);
    form->ShowAthleteInfo("A1");
    // Status 4 exists only in this reloaded record. The row can therefore show 注册已审核 only by
    // taking over what the server answers after the command.
    shownAfterwards(R"("enrolltype":"0","statusint":"4")");
    form->btnApproveOKClick(form->btnApproveOK);
    ASSERT_EQ(athletetest::requestsOf(org, "APP_Athlete_Approve_Func").size(), 1u);
    ASSERT_GT(form->ListAthletes->count(), 0);
    EXPECT_EQ(form->ListAthletes->Row(0)->text(), "张三\t\t注册已审核");
    EXPECT_EQ(form->ListAthletes->Row(0)->DataValue("statusint"), "4");
}

TEST_F(AthleteEditingTest, RequestApprovalKeepsTheBlankOfItsName) {
    // The service name has a blank after the underscore, and the answer must be registered with it
    // to match the request. Removing the blank in one place only would part the two.
    org.on("APP_ Athlete_Request_Approve", app("[]"));
    form->ListAthletes->SetEditMode(true);
    row("A1", "张三");
    form->ListAthletes->setCurrentRow(0);
    form->ShowAthleteInfo("A1");
    form->btnApproveFail2Click(form->btnApproveFail2);
    const auto sent = athletetest::requestsOf(org, "APP_ Athlete_Request_Approve");
    ASSERT_EQ(sent.size(), 1u);
    // target holds the path as it was sent, where the blank appears as %20. The slashes on both
    // sides make sure that the whole path segment is matched and not a piece of a longer name.
    EXPECT_NE(sent[0].target.find("/APP_%20Athlete_Request_Approve/"), std::string::npos)
        << sent[0].target;
    EXPECT_EQ(member(sent[0], "functype"), "2");
}

// Goes through three steps on one form: a request filed with two values, one refused before it is
// sent, and a withdrawal. The recorded requests are not cleared in between, so the counts add up
// from step to step.
TEST_F(AthleteEditingTest, BusinessRequestIsFiledFromItsPanelAndWithdrawn) {
    org.on("APP_Athlete_Request_Func", app("[]"));
    form->ShowAthleteInfo("A1");
    form->OpenBusinessRequest(3); // training place: old place shown, new place and end date typed
    EXPECT_FALSE(form->plRequest2->isHidden());
    // The request panel takes the place of the approval buttons, and the old value is shown but
    // cannot be edited.
    EXPECT_TRUE(form->plApproveButtons2->isHidden());
    EXPECT_FALSE(form->btnRequestApplying->isHidden());
    EXPECT_EQ(form->lbRequestTitle3->text(), "运动员训练地点申报");
    EXPECT_FALSE(form->edtOld->isEnabled());
    // Ten characters are just the length of a date such as 2026-12-31.
    EXPECT_EQ(form->edtYear->maxLength(), 10);
    form->edtNew->setText("新基地 ");
    form->edtYear->setText("2026-12-31");
    form->btnRequestApplyingClick(form->btnRequestApplying);
    auto sent = athletetest::requestsOf(org, "APP_Athlete_Request_Func");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(sent[0]), QStringList({"orgid", "athleteid", "functype", "requesttype",
                                                    "requestvalue", "remark", "functionpass"}));
    EXPECT_EQ(member(sent[0], "athleteid"), "A1");
    EXPECT_EQ(member(sent[0], "requesttype"), "3");
    // New place and end date travel as one value with a bar between them. The blank typed after
    // 新基地 is kept, so the text is not trimmed on its way.
    EXPECT_EQ(member(sent[0], "requestvalue"), "新基地 |2026-12-31");

    form->OpenBusinessRequest(1);
    form->edtNew->setText("A|B");
    form->btnRequestApplyingClick(form->btnRequestApplying); // the bar would split the value
    // The count is still 1, so the refusal comes before anything is sent.
    EXPECT_EQ(athletetest::requestsOf(org, "APP_Athlete_Request_Func").size(), 1u);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "申请内容中不能包含字符“|”，请修改后再提交！");

    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnRequestUndoClick(form->btnRequestUndo);
    sent = athletetest::requestsOf(org, "APP_Athlete_Request_Func");
    // The second request is the withdrawal. It has functype 9 and leaves type and value empty, so
    // the text typed into the panel before plays no part in it.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(member(sent[1], "functype"), "9");
    EXPECT_EQ(member(sent[1], "requesttype"), "");
    EXPECT_EQ(member(sent[1], "requestvalue"), "");
}

TEST_F(AthleteEditingTest, LoadingSendsNothingAndOneTickSendsOneRequest) {
    org.on("Interface_Athlete_Flags_Function", fake::Answer::rows("[]"));
    // Entering the box arms it. The loads that follow tick it from code, and this must not be
    // taken for a change made by the user, or opening a record would write to the server.
    form->chkProfessionalEnter(form->chkProfessional); // the user tabbed in before
    form->ShowAthleteInfo("A1");
    // The second load finds the box already ticked by the first, so both the changing and the
    // unchanged case are covered.
    form->ShowAthleteInfo("A1");
    EXPECT_TRUE(form->chkProfessional->isChecked());
    EXPECT_TRUE(athletetest::requestsOf(org, "Interface_Athlete_Flags_Function").empty());

    // click() does nothing on a disabled box, so it is enabled by hand. Entering it again then
    // arms it, as the focus would when a user comes to it.
    form->chkProfessional->setEnabled(true);
    form->chkProfessionalEnter(form->chkProfessional);
    form->chkProfessional->click();
    const auto sent = athletetest::requestsOf(org, "Interface_Athlete_Flags_Function");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(member(sent[0], "functype"), "3");
    // The record had the box ticked, so one click unticks it and 0 is sent.
    EXPECT_EQ(member(sent[0], "flagvalue"), "0");
    EXPECT_EQ(member(sent[0], "functitle"), "firstclass");
    EXPECT_TRUE(sent[0].signatureOk); // the encrypted, signed road
}

TEST_F(AthleteEditingTest, FlagWaitsWhileOtherChangesWaitForTheSave) {
    form->ShowAthleteInfo("A1");
    // A save button that is shown and enabled is how unsaved changes look to the flag handler. The
    // test sets up just that state without editing a field.
    form->btnSave_Athlete->show();
    form->btnSave_Athlete->setEnabled(true);
    form->chkNonLocal->setEnabled(true);
    form->chkNonLocalEnter(form->chkNonLocal);
    form->chkNonLocal->click();
    EXPECT_TRUE(athletetest::requestsOf(org, "Interface_Athlete_Flags_Function").empty());
    // The whole message list is compared, so a second message would fail here too.
    EXPECT_EQ(dialogs->messages(), QStringList{"已修改了其他信息，请先保存！"});
    // The record has isnonlocal 0, so the click ticked the box. The refusal neither takes the tick
    // back nor disarms the box, and the user's choice stays in sight.
    EXPECT_TRUE(form->chkNonLocal->isChecked());
    EXPECT_TRUE(form->NonLocalArmed);
}

TEST_F(AthleteEditingTest, NewRecordIsRegisteredAndListed) {
    // The answer supplies only the new id. The name in the list row has to come from what was
    // typed.
    org.on("APP_Athlete_Registration", app(R"([{"athleteid":"A99"}])"));
    beginNewRecord();
    // Beginning a record sets the pending mark and leaves nothing to save; typing the fields
    // enables the button, and a successful registration takes the mark away again.
    EXPECT_TRUE(form->NewRecordPending);
    EXPECT_FALSE(form->btnSave_Athlete->isEnabled());
    typeNewRecord();
    EXPECT_TRUE(form->btnSave_Athlete->isEnabled());
    form->btnSave_AthleteClick(form->btnSave_Athlete);
    const auto sent = athletetest::requestsOf(org, "APP_Athlete_Registration");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(member(sent[0], "name"), "新同学");
    // The type is the form's AthleteType, set to 11 in SetUp, and not something typed by the user.
    EXPECT_EQ(member(sent[0], "type"), "11");
    EXPECT_FALSE(form->NewRecordPending);
    EXPECT_TRUE(dm->PersonalReloadPending);
    ASSERT_EQ(form->ListAthletes->count(), 1);
    EXPECT_EQ(form->ListAthletes->Row(0)->text(), "新同学\t\t新添加");
    // The row takes the id from the registration answer. Without it, choosing the row later could
    // not open the new athlete.
    EXPECT_EQ(form->ListAthletes->Row(0)->DataValue("athleteid"), "A99");
}

// Registered and listed, an athlete whose record cannot be read again is said to be registered,
// and the same athlete (his name in the unit and sport) is not registered twice without a word.
TEST_F(AthleteEditingTest, ARegisteredAthleteWhoseRecordCannotBeReadIsToldAsRegistered) {
    org.on("APP_Athlete_Registration", app(R"([{"athleteid":"A99"}])"));
    const fake::FailedAnswer failure = fake::failedAnswers().front(); // no connection
    // Only the reading of the record fails here. The registration itself succeeds, so the server
    // already holds the athlete when the error appears.
    org.on("Interface_Athlete_Info_Function", "athleteinfo", failure.answer);
    // The road carries the action to repeat and a way to count the registrations sent so far. Both
    // presses begin a new record and type the same name, unit and sport, which is what makes the
    // second one a repetition.
    const fake::TakenAddRoad road{
        "athlete", "运动员“新同学”",
        [this] {
            beginNewRecord();
            typeNewRecord();
            form->btnSave_AthleteClick(form->btnSave_Athlete);
        },
        [this] { return athletetest::requestsOf(org, "APP_Athlete_Registration").size(); }};
    fake::pressTwice(road, *dialogs, failure);
    EXPECT_EQ(form->ListAthletes->count(), 1) << "listed once";
}

// The card reader's registration is told the same way, and the same athlete typed in afterwards
// is asked about before he goes.
TEST_F(AthleteEditingTest, AnAthleteRegisteredByCardIsToldAsRegisteredAndAskedAboutWhenTyped) {
    const fake::FailedAnswer failure = fake::failedAnswers().front();
    org.on("Interface_Athlete_Info_Function", "athleteinfo", failure.answer);
    // Name, unit and sport must equal those that typeNewRecord gives further down, since the later
    // question depends on recognising the same athlete.
    form->AthleteFormCardRecordAdded("A90001", "新同学", "一中", "田径");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    // One message carries both parts: it starts with the note that the athlete is registered, and
    // the reason why the record could not be read is found in it as well.
    EXPECT_TRUE(dialogs->messages().last().startsWith(fake::takenNote("运动员“新同学”")));
    EXPECT_TRUE(fake::toldFailure(dialogs->messages().last(), failure));
    beginNewRecord();
    typeNewRecord();
    form->btnSave_AthleteClick(form->btnSave_Athlete);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), fake::takenQuestion("运动员“新同学”"));
    // The question comes before the request. No answer is queued for it, and no registration may
    // go out.
    EXPECT_TRUE(athletetest::requestsOf(org, "APP_Athlete_Registration").empty());
}

// A registration whose answer names no athlete is refused: the reason is shown, the new record
// stays on the tab with what was typed, and no row opens an empty record.
TEST_F(AthleteEditingTest, ARegistrationThatNamesNoAthleteKeepsTheNewRecord) {
    // The record is begun and typed once, before the loop. Each following answer meets what the
    // last refusal left behind, so a refusal that lost a field would show up in that pass or the
    // next.
    beginNewRecord();
    typeNewRecord();
    for (const fake::NoRecordAnswer &a : fake::answersNamingNoRecord("athleteid")) {
        SCOPED_TRACE(a.kind);
        org.on("APP_Athlete_Registration", a.answer);
        // The messages pile up over the passes. Remembering the count lets mid() pick out those of
        // this pass, which must be exactly one.
        const int shown = int(dialogs->messages().size());
        form->btnSave_AthleteClick(form->btnSave_Athlete);
        EXPECT_EQ(dialogs->messages().mid(shown), QStringList{QString::fromUtf8(a.reported)});
        EXPECT_TRUE(form->NewRecordPending);
        EXPECT_TRUE(form->CurAthleteID.isEmpty());
        EXPECT_EQ(form->ListAthletes->count(), 0);
        EXPECT_FALSE(dm->PersonalReloadPending);
        EXPECT_TRUE(form->btnSave_Athlete->isEnabled());
        EXPECT_EQ(form->edtName_Athlete->text(), "新同学");
        EXPECT_EQ(form->edtIDCard_Athlete->text(), "110101201201010011");
        EXPECT_EQ(form->cmbGrade_Athlete->currentText(), "初一");
    }
    // The requests are not cleared in the loop, so zero holds for all the answers together.
    EXPECT_EQ(athletetest::requestsOf(org, "Interface_Athlete_Info_Function").size(), 0u)
        << "nothing reloaded over the typed values";
}

// A user without a record who registers as an athlete works as the new record from then on,
// as the account link names it; a link that names none leaves the session as it was.
TEST_F(AthleteEditingTest, AnOwnRegistrationWorksAsTheRecordTheLinkNames) {
    // This answer stays the same in every pass. What changes is the answer to the account link,
    // which is asked for after the registration has succeeded.
    org.on("APP_Athlete_Registration", app(R"([{"athleteid":"A99","userflag":"21"}])"));
    // Each on a fresh page: a registration of one's own resets the page for the new user kind.
    const auto registerOwn = [this](const fake::Answer &link) {
        // The new form lacks the values SetUp gave the old one, so kind and type are set again.
        // The data module is shared by all passes and keeps the session of the pass before, so its
        // ids and flag are put back as well.
        form = std::make_unique<TFrmAthlete>(*dm);
        form->PageUserKind = 0;
        form->AthleteType = 11;
        dm->StaffID = dm->LoginStaffID = "__";
        dm->UserFlag = 0;
        // The link is answered by the platform server, while the registration goes to the
        // organisation's own. An answer registered on the wrong one would not be used.
        platform.on("APP_User_Athlete_Staff", link);
        beginNewRecord();
        typeNewRecord();
        form->btnSave_AthleteClick(form->btnSave_Athlete);
    };
    registerOwn(app(R"([{"userflag":"21","id":"A99"}])"));
    // The three session values are compared together because they must change together: a flag of
    // 21 beside an id of __ would name a user who is an athlete without a record.
    EXPECT_EQ(std::tuple(dm->UserFlag, dm->StaffID, dm->LoginStaffID),
              std::tuple(21, QStringLiteral("A99"), QStringLiteral("A99")));
    for (const fake::NoRecordAnswer &a : fake::answersNamingNoRecord("id")) {
        SCOPED_TRACE(a.kind);
        const int shown = int(dialogs->messages().size());
        registerOwn(a.answer);
        EXPECT_EQ(dialogs->messages().mid(shown),
                  QStringList{"登记的运动员资料与用户关联失败，请联系系统管理员！"});
        // The registration went through, yet the session keeps its old values, since the link
        // named no record to work as.
        EXPECT_EQ(std::tuple(dm->UserFlag, dm->StaffID, dm->LoginStaffID),
                  std::tuple(0, QStringLiteral("__"), QStringLiteral("__")));
    }
    const auto links = athletetest::requestsOf(platform, "APP_User_Athlete_Staff");
    // One link for each refused answer and one for the good answer at the start. The good one was
    // sent first, so links[0] is the one with A99 checked below.
    ASSERT_EQ(links.size(), fake::answersNamingNoRecord("id").size() + 1);
    EXPECT_EQ(lastParams(links[0], 3), QStringLiteral("O1/21/A99"));
}

TEST_F(AthleteEditingTest, NewRecordAfterALockedModificationCanTakeGradeAndTrainingTime) {
    logIn(22, 6); // a manager of power 6 may change none of the record's fields
    form->ShowAthleteInfo("A1");
    form->btnModify_AthleteClick(form->btnModify_Athlete);
    // Opening the record for change locks the fields this user may not touch. That lock sits on
    // the widgets and would outlast the record unless the next new one lifts it.
    EXPECT_FALSE(form->cmbGrade_Athlete->isEnabled());
    EXPECT_FALSE(form->edtTrainingTime->isEnabled());
    form->btnCloseClick(form->btnClose); // nothing changed: closed without a question
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(form->EditMode);
    form->NewAthleteRecord();
    // The three pointers have different widget classes, so the element type must be spelt out; it
    // could not be deduced from them.
    for (QWidget *w : std::initializer_list<QWidget *>{
             form->cmbGrade_Athlete, form->edtTrainingTime, form->edtName_Athlete})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(AthleteEditingTest, GivingUpAChangedRecordAsksFirst) {
    form->PageAccess = 3;
    form->ShowAthleteInfo("A1");
    form->btnModify_AthleteClick(form->btnModify_Athlete);
    form->edtAddress_Athlete->setText("演示市");
    // The handler named after the name box is called with the address box as its sender. It marks
    // the record as changed; without that mark closing asks nothing, as the test before shows.
    form->edtName_AthleteChange(form->edtAddress_Athlete); // what a typed change reports
    dialogs->nextAnswer(platform::Dialogs::No);
    form->btnCloseClick(form->btnClose);
    EXPECT_EQ(dialogs->messages(),
              QStringList{
                  "尚有修改的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？"});
    // Answering No leaves everything as it was: the record is still open for change and the typed
    // address is still there.
    EXPECT_TRUE(form->EditMode);
    EXPECT_EQ(form->edtAddress_Athlete->text(), "演示市");
}

TEST_F(AthleteEditingTest, RefusedNumberKeepsTheSaveDisabledUntilRetyped) {
    // The number belongs to an athlete of another unit. Unit and sport of this answer are what the
    // refusal text names.
    org.on("APP_Get_IDCardNo_Status",
           app(R"([{"idcardstatus":"1","unit":"二中","sport":"田径","athletetype":"11"}])"));
    form->cmbUnit_Athlete->addItem("一中");
    form->NewAthleteRecord();
    form->cmbUnit_Athlete->setCurrentIndex(0);
    form->edtName_Athlete->setText("新同学");
    // The handlers are called in the order a user causes them: enter, change, leave. The query is
    // sent on leaving, once the number is complete.
    form->edtIDCard_AthleteEnter(form->edtIDCard_Athlete);
    form->edtIDCard_Athlete->setText("110101201201010011");
    form->edtIDCard_AthleteChangeTracking(form->edtIDCard_Athlete);
    form->edtIDCard_AthleteExit(form->edtIDCard_Athlete);
    const auto sent = athletetest::requestsOf(org, "APP_Get_IDCardNo_Status");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].suffix.size(), 11u); // "/" and the ten parameters
    // value(0) gives an empty string when no message came, so the test fails with a readable
    // difference instead of reading past the end.
    EXPECT_EQ(dialogs->messages().value(0),
              "该身份证已经注册登记!\r登记单位：二中\r登记项目：田径\r\r该运动员资料将无法保存，"
              "请修改身份证号！");
    form->edtName_AthleteExit(form->edtName_Athlete);
    EXPECT_FALSE(form->btnSave_Athlete->isEnabled());
    form->edtIDCard_AthleteExit(form->edtIDCard_Athlete); // left again untouched: no query
    EXPECT_EQ(athletetest::requestsOf(org, "APP_Get_IDCardNo_Status").size(), 1u);
}

TEST_F(AthleteEditingTest, DeleteRemovesTheDeletedAthletesRow) {
    org.on("APP_Delete_Athlete_Info", app("[]"));
    row("A7", "其他");
    row("A1", "张三");
    // The selected row is A7 and the shown athlete is A1. Deleting by the current row would take
    // the wrong line out of the list.
    form->ListAthletes->setCurrentRow(0); // another row selected meanwhile
    form->ShowAthleteInfo("A1");
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnDeleteAthleteClick(form->btnDeleteAthlete);
    const auto sent = athletetest::requestsOf(org, "APP_Delete_Athlete_Info");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(sent[0]), QStringList({"orgid", "athleteid", "functionpass"}));
    ASSERT_EQ(form->ListAthletes->count(), 1);
    EXPECT_EQ(form->ListAthletes->Row(0)->DataValue("athleteid"), "A7");
    // The detail is emptied along with the row, id included, so no later command can be sent for
    // the deleted athlete.
    EXPECT_TRUE(form->CurAthleteID.isEmpty());
    EXPECT_TRUE(form->edtName_Athlete->text().isEmpty());
}

TEST_F(AthleteEditingTest, CoachDateIsWrittenOnceAsAQuotedLiteralWhereCoachesMayChange) {
    org.on("APP_Open_Sql", app("[]"));
    TTwoLineListItem *history = form->ListCoachHistory->AddRow("王教练\t主教练\t【已解除】");
    // The id becomes the number in the statement's where clause, and isduty 0 marks the relation
    // as ended.
    history->SetDataValue("id", "42");
    history->SetDataValue("isduty", "0");
    history->SetDataValue("startdate", "2020-01-01");
    history->SetDataValue("enddate", "2021-01-01");
    form->ListCoachHistory->setCurrentItem(history);
    form->PageAccess = 4; // no right to change coaches: the dates show read-only
    form->ListCoachHistoryItemClick(form->ListCoachHistory, history);
    EXPECT_TRUE(form->edtCoachEnd->isEnabled()); // an ended relation has an end to correct
    EXPECT_TRUE(form->edtCoachStart->isReadOnly());
    EXPECT_TRUE(form->edtCoachEnd->isReadOnly());
    form->edtCoachStartEnter(form->edtCoachStart);
    // Read-only stops typing but not a text set from code. Calling the change handler after it
    // shows that the handler itself refuses to write without the right.
    form->edtCoachStart->setText("2020-02-01");
    form->edtCoachStartChange(form->edtCoachStart);
    EXPECT_TRUE(athletetest::requestsOf(org, "APP_Open_Sql").empty());

    form->PageAccess = 3;
    // The boxes take their read-only state when a history row is clicked, so the new access has no
    // effect until the row is clicked again.
    form->ListCoachHistoryItemClick(form->ListCoachHistory, history);
    EXPECT_FALSE(form->edtCoachStart->isReadOnly());
    EXPECT_FALSE(form->edtCoachEnd->isReadOnly());
    // Each entry fails for a different reason: a quote breaks the format, 30 February has the
    // right format but is no day, and an empty box has no date at all. Each has its own message.
    const std::pair<const char *, const char *> refused[] = {
        {"2020-02'01", "任教开始时间的格式应为yyyy-mm-dd！"},
        {"2020-02-30", "任教开始时间“2020-02-30”不是有效日期！"},
        {"", "日期格式不正确，请按yyyy-mm-dd格式输入！"},
    };
    for (const auto &[typed, message] : refused) { // told as the box is left, before any SQL
        form->edtCoachStartEnter(form->edtCoachStart);
        arena::test::typeAndLeave(form->edtCoachStart, QString::fromUtf8(typed));
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(), QString::fromUtf8(message));
        // The wrong text stays in the box so that the user can mend it.
        EXPECT_EQ(form->edtCoachStart->text(), QString::fromUtf8(typed));
    }
    EXPECT_TRUE(athletetest::requestsOf(org, "APP_Open_Sql").empty());
    form->edtCoachStartEnter(form->edtCoachStart);
    form->edtCoachStart->setText("2020-02-01");
    form->edtCoachStartChange(form->edtCoachStart);
    // The second call brings the same finished text, and only one statement may result from it.
    form->edtCoachStartChange(form->edtCoachStart); // one entry writes once
    const auto sent = athletetest::requestsOf(org, "APP_Open_Sql");
    ASSERT_EQ(sent.size(), 1u);
    // The statement travels in base64 and is decoded before comparing. The select for the function
    // password, counted in the batch test, is found in plain text.
    const QString sql = QString::fromUtf8(
        QByteArray::fromBase64(QByteArray::fromStdString(sent[0].member("sqlstr"))));
    EXPECT_EQ(sql, "update Info_Athlete_Staff set StartDate='2020-02-01' where ID=42");
    // The list row is brought up to date from the written value: the start is the new date and the
    // end is still the old one.
    EXPECT_EQ(history->Detail(), "起始时间:2020-02-01\t截止时间:2021-01-01");
}

// Both dates of a coach's term, from the form's own table: each is written as it is left, so a
// wrong or missing one is named as it is left, nothing is written and the text stays; a right one
// is written.
TEST_F(AthleteEditingTest, EachCoachDateNamesWhatIsWrongAsItIsLeftAndWritesNothing) {
    org.on("APP_Open_Sql", app("[]"));
    TTwoLineListItem *history = form->ListCoachHistory->AddRow("王教练\t主教练\t【已解除】");
    history->SetDataValue("id", "42");
    history->SetDataValue("isduty", "0"); // ended: its end may be mended too
    form->ListCoachHistory->setCurrentItem(history);
    form->PageAccess = 3;
    // Counts the boxes found on this page. Without the count, a renamed page would make the loop
    // skip every row and the test would pass without checking anything.
    int rows = 0;
    for (const views::DateBoxRow &row : athleteform::athleteDateBoxes()) {
        if (qstrcmp(row.page, "任教记录") != 0)
            continue;
        ++rows;
        // The table names its boxes by object name. A widget renamed in the form but not in the
        // table is caught by the assertion below.
        QWidget *box = form->findChild<QWidget *>(QLatin1String(row.box));
        ASSERT_NE(box, nullptr) << row.box;
        // Four wrong entries and a right one: a day that February lacks, a month 13, no date at
        // all, an empty box, and a date that must be written.
        for (const char *typed : {"2026-02-30", "2026-13-01", "abc", "", "2026-03-02"}) {
            SCOPED_TRACE(std::string(row.box) + " " + typed);
            // A successful write changes the stored term, so both dates are set afresh for each
            // entry and the click loads them into the boxes.
            history->SetDataValue("startdate", "2020-01-01");
            history->SetDataValue("enddate", "2026-12-31"); // the right date falls within
            form->ListCoachHistoryItemClick(form->ListCoachHistory, history);
            org.clear();
            const qsizetype told = dialogs->messages().size();
            arena::test::focusInto(box);
            arena::test::typeAndLeave(box, QString::fromUtf8(typed));
            // The expected words come from the same rule the table gives the box. An empty refusal
            // means that the date is good and must be written.
            const QString refusal = kit::dateRefusal(row.rule(), QString::fromUtf8(typed));
            const auto written = athletetest::requestsOf(org, "APP_Open_Sql");
            if (refusal.isEmpty()) {
                ASSERT_EQ(written.size(), 1u) << dialogs->messages().join('|').toStdString();
                // The text begins with Date=, which is the end of the column name, so one check
                // can serve both the start and the end box.
                EXPECT_TRUE(QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromStdString(
                                                  written[0].member("sqlstr"))))
                                .contains(QStringLiteral("Date='2026-03-02' where ID=42")));
                continue;
            }
            ASSERT_GT(dialogs->messages().size(), told);
            EXPECT_EQ(dialogs->messages().last(), refusal);
            // The message for an empty box is a general one without the caption, so the caption is
            // looked for only when something was typed.
            if (*typed) {
                EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(row.caption)));
            }
            EXPECT_TRUE(written.empty());
            EXPECT_EQ(views::shownText(box), QString::fromUtf8(typed));
        }
    }
    // The page has a start box and an end box, and both must have been through the loop.
    EXPECT_EQ(rows, 2);
}

// The coach's term, the period of the form's table on this page: a date that turns it back,
// typed into either box, is named with both captions as it is left and nothing is written; a term
// of one day, or a longer one, is written.
TEST_F(AthleteEditingTest, ACoachsTermRunsForward) {
    org.on("APP_Open_Sql", app("[]"));
    TTwoLineListItem *history = form->ListCoachHistory->AddRow("王教练\t主教练\t【已解除】");
    history->SetDataValue("id", "42");
    history->SetDataValue("isduty", "0");
    form->ListCoachHistory->setCurrentItem(history);
    form->PageAccess = 3;
    // The periods are kept in a local variable because term is an iterator into them and is used
    // to the end of the test.
    const auto periods = views::datePeriods(athleteform::athleteDateBoxes());
    const auto term = std::find_if(periods.begin(), periods.end(), [](const auto &p) {
        return qstrcmp(p.first.page, "任教记录") == 0;
    });
    ASSERT_NE(term, periods.end());
    QWidget *start = form->findChild<QWidget *>(QLatin1String(term->first.box));
    QWidget *end = form->findChild<QWidget *>(QLatin1String(term->second.box));
    // The sentence is the same whichever box was typed into: the end may not be earlier than the
    // start.
    const QString backward = QString::fromUtf8(term->second.caption) + "不能早于" +
                             QString::fromUtf8(term->first.caption) + "！";
    // The stored term runs from 2020-01-01 to 2021-01-01. An end of 2019-12-31 and a start of
    // 2021-01-02 each miss by one day. An end of 2020-01-01 equals the start and makes a term of
    // one day, which is allowed.
    const struct {
        QWidget *box;
        const char *typed;
        bool written;
    } cases[] = {
        {end, "2019-12-31", false},
        {start, "2021-01-02", false},
        {end, "2020-01-01", true},
        {start, "2020-06-01", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The last case needs the old end back. With the end left at 2020-01-01 by the case
        // before, a start of 2020-06-01 would turn the term round and be refused.
        history->SetDataValue("startdate", "2020-01-01");
        history->SetDataValue("enddate", "2021-01-01");
        form->ListCoachHistoryItemClick(form->ListCoachHistory, history);
        org.clear();
        const qsizetype told = dialogs->messages().size();
        arena::test::focusInto(c.box);
        arena::test::typeAndLeave(c.box, QString::fromUtf8(c.typed));
        const auto written = athletetest::requestsOf(org, "APP_Open_Sql");
        if (c.written) {
            EXPECT_EQ(written.size(), 1u) << dialogs->messages().join('|').toStdString();
            // A date that is written is accepted without a word, so the number of messages has not
            // moved.
            EXPECT_EQ(dialogs->messages().size(), told);
            continue;
        }
        ASSERT_GT(dialogs->messages().size(), told);
        EXPECT_EQ(dialogs->messages().last(), backward);
        EXPECT_TRUE(written.empty());
        EXPECT_EQ(views::shownText(c.box), QString::fromUtf8(c.typed));
    }
}

TEST_F(AthleteEditingTest, CoachChoiceOfSystemKindSixListsTheCoachesInStepWithTheirIds) {
    org.on("Interface_Athlete_Info_Function", "athleteinfo",
           fake::Answer::rows(R"([{"athleteid":"A1","name":"张三","unit":"一中","sport":"田径",
               "athletetype":"11","enrolltype":"0","coachstaffname":"王教练"}])"));
    org.on("APP_Get_CoachList",
           app(R"([{"name":"李教练","staffid":"S7"},{"name":"王教练","staffid":"S8"}])"));
    // The kind is set before the athlete is shown, because showing the record is what brings up
    // this panel and asks for the coaches.
    form->SystemKind = 6;
    form->ShowAthleteInfo("A1");
    EXPECT_FALSE(form->plAthlete_Coach2->isHidden());
    ASSERT_EQ(form->cmbAthlete_Coach2->count(), 2);
    EXPECT_EQ(form->cmbAthlete_Coach2->itemText(0), "李教练");
    EXPECT_EQ(form->cmbAthlete_Coach2->currentText(), "王教练");
    // Names and ids are parallel lists. The record names 王教练, the second entry, so index 1 must
    // lead to S8; a list sorted on one side only would give the wrong coach.
    EXPECT_EQ(form->CoachStaffIDs.value(form->cmbAthlete_Coach2->currentIndex()), "S8");
}

TEST_F(AthleteEditingTest, ARequestOfTheAthleteBeforeIsNotCarriedToTheNext) {
    form->ShowAthleteInfo("A1");
    form->OpenSchoolRequest(3); // return from a camp: the team field shows
    form->edtRequestTeam->setText("集训一队");
    form->edtRequestRemark->setText("省队");
    // Clearing the athlete must empty the request fields too. They belong to another panel, and
    // text left in them could be sent for the next athlete.
    form->ClearAthleteInfo();
    EXPECT_TRUE(form->edtRequestTeam->text().isEmpty());
    EXPECT_TRUE(form->edtRequestRemark->text().isEmpty());
    form->ShowAthleteInfo("A1");
    // Another request type is opened this time, so the team stays empty whichever request follows.
    form->OpenSchoolRequest(4);
    EXPECT_TRUE(form->edtRequestTeam->text().isEmpty());
}

// Every field of the shown athlete typed with its own value, as the modification save sends it.
class AthleteModificationSave : public AthleteEditingTest {
protected:
    void SetUp() override {
        AthleteEditingTest::SetUp();
        form->PageAccess = 3; // a page where records may be changed
        form->ShowAthleteInfo("A1");
        // The record is loaded and opened for change before the values are typed, since loading
        // fills the same boxes and would overwrite them.
        form->btnModify_AthleteClick(form->btnModify_Athlete);
        // Nearly every value carries its own number or date, so two fields exchanged in the
        // request show up at once in the comparison.
        for (auto [edit, value] : std::initializer_list<std::pair<QLineEdit *, const char *>>{
                 {form->edtName_Athlete, "名1"},
                 {form->edtIDCard_Athlete, "110101201003150011"},
                 {form->edtAddress_Athlete, "址2"},
                 {form->edtSchool_Athlete, "校3"},
                 {form->edtSchoolReg, "籍4"},
                 {form->edtSchool_Time, "2020-09-05"},
                 {form->edtTrainingTime, "2021-06"},
                 {form->edtCoach_Athlete, "练7"},
                 {form->edtSchoolNum_Athlete, "号8"},
                 {form->edtPolice_Athlete, "所9"},
                 {form->edtNativePlace_Athlete, "贯10"},
                 {form->edtHousehold_Athlete, "户11"},
                 {form->edtParantAddress_Athlete, "家12"},
                 {form->edtParantName_Athlete, "亲13"},
                 {form->edtParantUnit_Athlete, "单14"},
                 {form->edtParantTele_Athlete, "1390000015"},
                 {form->edtAddon, "补16"},
                 {form->edtAthleteRemark, "注17"},
                 {form->edtNationEnrollNo, "N19"},
                 {form->edtNationTime, "2022-01-20"},
                 {form->edtNationTime2, "2026-01-21"},
             })
            edit->setText(QString::fromUtf8(value));
        form->cmbGrade_Athlete->setEditText("初二");
        form->cmbNationality->setEditText("国18");
    }
    // Counts the reads since the start of the test, the one in SetUp included. The tests therefore
    // compare it before and after the save instead of expecting a fixed number.
    int loads() {
        return int(athletetest::requestsOf(org, "Interface_Athlete_Info_Function").size());
    }
};

TEST_F(AthleteModificationSave, SendsEveryFieldUnderItsOwnKey) {
    org.on("APP_Athlete_Modify", app("[]"));
    const int before = loads();
    form->btnSave_AthleteClick(form->btnSave_Athlete);
    const auto sent = athletetest::requestsOf(org, "APP_Athlete_Modify");
    ASSERT_EQ(sent.size(), 1u) << dialogs->messages().join('|').toStdString();
    // Lists the lines in the order they are sent. unit and sport come from the loaded record, as
    // nothing was typed for them. unit2 and coach go out as __, the latter although 练7 stands in
    // the coach box.
    const QStringList expected = {"orgid=O1",
                                  "athleteid=A1",
                                  "unit=一中",
                                  "sport=田径",
                                  "unit2=__",
                                  "name=名1",
                                  "idcard=110101201003150011",
                                  "adress=址2",
                                  "school=校3",
                                  "schoolreg=籍4",
                                  "schooltime=2020-09-05",
                                  "trainingtime=2021-06",
                                  "coach=__",
                                  "schoolenrollid=号8",
                                  "schoolgrade=初二",
                                  "policestation=所9",
                                  "native=贯10",
                                  "householdno=户11",
                                  "familyaddress=家12",
                                  "parentname=亲13",
                                  "parentunit=单14",
                                  "parenttele=1390000015",
                                  "addon=补16",
                                  "remark=注17",
                                  "nation=国18",
                                  "nenrollid=N19",
                                  "nenrollstart=2022-01-20",
                                  "nenrollend=2026-01-21"};
    // Both sides are joined into plain strings, so a failure prints readable lines with the
    // differing field.
    EXPECT_EQ(fake::bodyLines(sent[0]).join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(form->EditMode);
    EXPECT_TRUE(form->btnSave_Athlete->isHidden());
    EXPECT_EQ(loads(), before + 1); // the saved record is shown as the server now holds it
}

TEST_F(AthleteModificationSave, ARefusalKeepsTheRecordOpenWithItsValues) {
    // The server's own reason has to reach the user unchanged and as the only message.
    org.on("APP_Athlete_Modify", fake::Answer::error(-7, "该运动员资料已锁定"));
    const int before = loads();
    form->btnSave_AthleteClick(form->btnSave_Athlete);
    ASSERT_EQ(athletetest::requestsOf(org, "APP_Athlete_Modify").size(), 1u);
    EXPECT_EQ(dialogs->messages(), QStringList{"该运动员资料已锁定"});
    EXPECT_TRUE(form->EditMode);
    EXPECT_FALSE(form->btnSave_Athlete->isHidden());
    // The boxes must still accept input, so that the user can correct the record and save again
    // without retyping it.
    EXPECT_TRUE(form->edtParantUnit_Athlete->isEnabled());
    EXPECT_EQ(form->edtParantUnit_Athlete->text(), "单14");
    EXPECT_EQ(form->edtParantTele_Athlete->text(), "1390000015");
    EXPECT_EQ(form->cmbGrade_Athlete->currentText(), "初二");
    // The reload mark belongs to a successful save. Set after a refusal, it would announce a
    // change that the server never took.
    EXPECT_FALSE(dm->PersonalReloadPending);
    EXPECT_EQ(loads(), before); // nothing reloaded over the typed values
}

} // namespace
