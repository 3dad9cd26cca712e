// The record actions on the form: approval, declaration and school unlink, saving with the
// account link, adding, modifying and closing, the authorised period, the rights lists,
// deleting and the query-bar filters.

#include "Datamodule.h"
#include "NoRecordAnswers.h"
#include "StaffFixture.h"
#include "TakenAddRoads.h"
#include "TwoLineList.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace stafftest;
using platform::Dialogs;

// The record is a run of JSON members without the surrounding braces or a trailing comma, so that
// a test can add members to it, as SecondLevelUnits does with Account. Keep that shape when
// editing. The three enable members are all "1", and the tests go on to approve, declare and
// modify this person.
const char Coach[] =
    R"("staffid":"C1","name":"王一","stafftype":"23","unit":"一区","sport":"田径",)"
    R"("userpower":"0","coachtypeint":"1","enablemodify":"1","enableapprove":"1",)"
    R"("enabledeclare":"1","schoolname":"一校")";
// The period here is checked by value in TheAuthorisedPeriodIsStampedAndSent: its start must come
// back after a refused change, and it is sent unchanged when only the end is stamped. The unit is
// also what btnAddUnitDeclareClick sends as unitname.
const char Account[] =
    R"("staffid":"A1","name":"一区申报员","stafftype":"20","unit":"一区","userpower":"9",)"
    R"("userpowertext":"单位管理员","impowerstarttime":"2026-01-01 00:00:00",)"
    R"("impowerendtime":"2026-02-01 00:00:00")";

// Both people are prepared before a test opens its page, so a test only adds the answers its own
// action needs. An answer given later for the same function and title takes the place of the
// earlier one, which is how one test plays a success and then a refusal.
class StaffActions : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        answer("Interface_Coach_Function", "sportlist", R"([{"sportname":"田径"}])");
        answer("Interface_Common_Function_Portal", "coachtypes", R"([{"coachtype":"体校教练"}])");
        record("C1", Coach);
        record("A1", Account);
    }
    // Counts how often a person's record was read: a read is a request to the staff function with
    // an empty title, told apart by its staffid. The count covers the whole test, so one
    // LoadStaffRecord followed by one reload gives 2, and a test that wants the reads of a single
    // step must compare with an earlier count.
    int loadsOf(const QString &staffId) {
        int loads = 0;
        for (const auto &r : titled(org, "Interface_Staff_Function", ""))
            loads += QString::fromStdString(r.member("staffid")) == staffId;
        return loads;
    }
};

TEST_F(StaffActions, AnAnswerForAnotherPersonIsRefusedAndNothingIsSavedToIt) {
    openQueryPage(23, 7);
    // The answer is a complete, successful record, and only its staffid differs from the one asked
    // for (C9 against C1). The refusal can therefore come from nothing but the comparison of the
    // two.
    answer("Interface_Staff_Function", "",
           R"([{"staffid":"C9","name":"张小明","stafftype":"23","unit":"一中"}])");
    form->LoadStaffRecord("C1");
    ASSERT_FALSE(dialogs->messages().isEmpty()) << "the refusal is told";
    EXPECT_EQ(dialogs->messages().last(), "服务器返回的不是所选记录的资料，请重新选择！");
    EXPECT_TRUE(form->CurStaffID.isEmpty());
    EXPECT_TRUE(form->edtName_Staff->text().isEmpty());
    // A good answer to the approval is ready, yet the click must send nothing: with CurStaffID
    // empty there is nobody to approve, neither C1 nor C9.
    answer("Interface_Coach_Enroll_Function", "approveok", "[]");
    form->btnApproveOKClick();
    EXPECT_TRUE(titled(org, "Interface_Coach_Enroll_Function", "approveok").empty());
}

TEST_F(StaffActions, ApprovalGoesToTheEnrolmentFunctionAndReloads) {
    openQueryPage(23, 7);
    // Clicked before any record is loaded. The handler must stop before it sends anything, and the
    // later count of exactly one request relies on that too.
    form->btnApproveOKClick();
    EXPECT_TRUE(titled(org, "Interface_Coach_Enroll_Function", "approveok").empty())
        << "nothing without a record";
    form->LoadStaffRecord("C1");
    answer("Interface_Coach_Enroll_Function", "approveok", "[]");
    form->btnApproveOKClick();
    const auto sent = titled(org, "Interface_Coach_Enroll_Function", "approveok");
    ASSERT_EQ(sent.size(), 1u);
    // The whole body is compared, order included: who is working, whom it concerns, the function
    // password, and the title last. Moving or adding a parameter in the form breaks this check.
    EXPECT_EQ(bodyLines(sent[0]),
              QStringList({"orgid=org1", "userid=u1", "mstaffid=s1", "staffid=C1",
                           "functionpass=fp1", "functitle=approveok"}));
    // One read from LoadStaffRecord and one from the reload after the approval.
    EXPECT_EQ(loadsOf("C1"), 2);

    // With a negative code the text is the server's reason rather than rows, and it must reach the
    // user word for word.
    answer("Interface_Coach_Enroll_Function", "approvefail", "已审核，不能否决！", -3);
    form->btnApproveFailClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("已审核，不能否决！"));
    EXPECT_EQ(loadsOf("C1"), 2) << "no reload after a refusal";

    // On the accounts page (type 20) the approval actions go to the staff function instead of the
    // enrolment function used for coaches. Only the sending is checked here, so no answer is
    // prepared for approveundo.
    openQueryPage(20, 0);
    form->LoadStaffRecord("A1");
    form->btnApproveUndoClick();
    EXPECT_EQ(titled(org, "Interface_Staff_Function", "approveundo").size(), 1u);
}

TEST_F(StaffActions, DeclarationAndSchoolUnlink) {
    openQueryPage(23, 1);
    form->LoadStaffRecord("C1");
    answer("Interface_Coach_Enroll_Function", "declareok", "[]");
    form->btnDeclareClick();
    EXPECT_EQ(titled(org, "Interface_Coach_Enroll_Function", "declareok").size(), 1u);
    // Taken after the declaration, so that whatever the declaration itself read is already in the
    // number and only the unlink can change it.
    const int passReads = int(fake::requestsOf(org, "APP_Open_Sql").size());
    // The answer has to be queued before the click, because the question is asked and answered
    // inside the handler.
    dialogs->nextAnswer(Dialogs::No);
    form->btnSchoolCancelClick();
    EXPECT_TRUE(titled(org, "Interface_Staff_Function", "unlinkschool").empty());
    EXPECT_EQ(int(fake::requestsOf(org, "APP_Open_Sql").size()), passReads)
        << "No reads no function password";
    dialogs->nextAnswer(Dialogs::Yes);
    answer("Interface_Staff_Function", "unlinkschool", "[]");
    form->btnSchoolCancelClick();
    EXPECT_EQ(titled(org, "Interface_Staff_Function", "unlinkschool").size(), 1u);
    ASSERT_GT(dialogs->messages().size(), 0);
    // Looking at the first message also shows that the declaration told the user nothing before
    // this question. The same text is asked both times, for No and for Yes.
    EXPECT_EQ(dialogs->messages().at(0),
              QStringLiteral("继续操作将解除该用户与体校的关联！\r\r与体校的关联解除以后不可恢复，"
                             "请谨慎操作！\r\r是否继续操作？"));
}

TEST_F(StaffActions, ANewOwnRecordIsSavedListedAndLinkedToTheAccount) {
    // The session starts with "__" as its person and 0 as its kind. The page sends that "__" as
    // the staffid of the registration, and the account is linked once the person exists.
    dm->StaffID = "__";
    dm->UserFlag = 0;
    // Three answers follow one another in a single save: coachreg gives the new id, the record of
    // that id is read, and the account link returns the id and kind the session takes over. All
    // three must agree on C9.
    answer("Interface_Coach_Function", "coachreg", R"([{"staffid":"C9"}])");
    record("C9", R"("staffid":"C9","name":"新教练","stafftype":"23","sport":"田径")");
    platform.on("APP_User_Athlete_Staff",
                fake::Answer::rows(R"([{"userflag":"23","id":"C9"}])", 1));
    openQueryPage(23, 21);
    ASSERT_TRUE(form->Adding);
    // The blanks around the name are there to be cut off: the request below carries the name
    // without them.
    form->edtName_Staff->setText(" 新教练 ");
    form->cmbSport_Staff->setEditText("田径");
    // The coach type is still missing. The save stops at that check with one message, before
    // anything is sent, and the page stays in adding.
    form->btnSave_CoachClick();
    EXPECT_EQ(dialogs->messages(), QStringList{"请选择教练类别"});
    EXPECT_TRUE(titled(org, "Interface_Coach_Function", "coachreg").empty());

    // With the type chosen the same typed record is saved, so the refusal before has not emptied
    // the fields.
    form->cmbCoachType->setCurrentIndex(0);
    form->btnSave_CoachClick();
    const auto sent = titled(org, "Interface_Coach_Function", "coachreg");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].member("staffid"), "__");
    EXPECT_EQ(sent[0].member("name"), "新教练");
    EXPECT_EQ(sent[0].member("power"), "");
    EXPECT_FALSE(form->Adding);
    EXPECT_EQ(form->OwnStaffID, QStringLiteral("C9"));
    ASSERT_EQ(form->ListAthletes->count(), 1);
    // A row just added shows the name, two tabs and a mark for new in its first line. No unit is
    // given in this test, so the second line says "所有单位" before the sport.
    EXPECT_EQ(form->ListAthletes->item(0)->text(), QStringLiteral("新教练\t\t新添加"));
    EXPECT_EQ(static_cast<TTwoLineListItem *>(form->ListAthletes->item(0))->Detail(),
              QStringLiteral("所有单位\t田径"));
    const auto links = fake::requestsOf(platform, "APP_User_Athlete_Staff");
    ASSERT_EQ(links.size(), 1u);
    ASSERT_FALSE(links[0].suffix.empty());
    // The link's parts are read from the end: the person, before it the kind of user, before that
    // the organisation, so the suffix ends in org1, 23, C9. What stands before these three is left
    // open.
    EXPECT_EQ(links[0].suffix.back(), "C9");
    EXPECT_EQ(links[0].suffix.at(links[0].suffix.size() - 2), "23");
    EXPECT_EQ(links[0].suffix.at(links[0].suffix.size() - 3), "org1");
    // The person now worked as and the one the account logged in with both move from 0 and "__" to
    // 23 and C9. Changing one pair without the other would leave the session split between two
    // identities.
    EXPECT_EQ(std::tuple(dm->UserFlag, dm->AccountUserFlag, dm->StaffID, dm->LoginStaffID),
              std::tuple(23, 23, QStringLiteral("C9"), QStringLiteral("C9")));
    EXPECT_TRUE(dm->PersonalReloadPending);
}

// Saved and listed, a new person whose record cannot be read again is said to be added, and the
// same person (his name in the unit and sport) is not added twice without a word.
TEST_F(StaffActions, ANewPersonWhoseRecordCannotBeReadIsToldAsAdded) {
    // The registration itself succeeds and only the read of C9 that follows it fails. The person
    // exists by then, so the outcome must not be told like a failed registration.
    answer("Interface_Coach_Function", "coachreg", R"([{"staffid":"C9"}])");
    const fake::FailedAnswer failure = fake::failedAnswers().front(); // no connection
    failRecord("C9", failure.answer);
    const fake::TakenAddRoad road{
        "new coach", "人员“新教练”",
        [this] {
            // The road opens the page again and types everything anew, so it can be run more than
            // once without leaning on what the last run left on the form.
            openQueryPage(23, 21);
            ASSERT_TRUE(form->Adding);
            form->edtName_Staff->setText("新教练");
            form->cmbSport_Staff->setEditText("田径");
            form->cmbCoachType->setCurrentIndex(0);
            form->btnSave_CoachClick();
        },
        [this] { return titled(org, "Interface_Coach_Function", "coachreg").size(); }};
    fake::pressTwice(road, *dialogs, failure);
}

// A registration whose answer names no new person is refused: the reason shows, the page stays
// on the new record with what was typed, nothing is listed and no account is linked to it.
TEST_F(StaffActions, ARegistrationThatNamesNoPersonKeepsTheNewRecord) {
    // Set to a known value so that the last check can show that no link and no change of the
    // session took place.
    dm->StaffID = "__";
    openQueryPage(23, 21);
    form->edtName_Staff->setText("新教练");
    form->cmbSport_Staff->setEditText("田径");
    form->cmbCoachType->setCurrentIndex(0);
    const QString own = form->OwnStaffID;
    // The page is opened and filled once, before the loop. Each pass presses Save on what the
    // previous refusal left, so a refusal that cleared a field or left adding would also upset the
    // passes after it.
    for (const fake::NoRecordAnswer &a : fake::answersNamingNoRecord("staffid")) {
        SCOPED_TRACE(a.kind);
        org.on("Interface_Coach_Function", "coachreg", a.answer);
        // Messages pile up over the passes. The number before the click lets the check take just
        // this pass's messages and insist that there is exactly one.
        const int shown = int(dialogs->messages().size());
        form->btnSave_CoachClick();
        EXPECT_EQ(dialogs->messages().mid(shown), QStringList{QString::fromUtf8(a.reported)});
        EXPECT_TRUE(form->Adding);
        EXPECT_TRUE(form->CurStaffID.isEmpty());
        EXPECT_EQ(form->OwnStaffID, own);
        EXPECT_EQ(form->ListAthletes->count(), 0);
        EXPECT_EQ(form->edtName_Staff->text(), QStringLiteral("新教练"));
        EXPECT_EQ(form->cmbSport_Staff->currentText(), QStringLiteral("田径"));
        EXPECT_FALSE(form->btnSave_Coach->isHidden());
    }
    // One request for each kind of answer: every press was really sent and none was sent twice.
    EXPECT_EQ(titled(org, "Interface_Coach_Function", "coachreg").size(),
              fake::answersNamingNoRecord("staffid").size());
    EXPECT_TRUE(fake::requestsOf(platform, "APP_User_Athlete_Staff").empty());
    EXPECT_EQ(dm->StaffID, QStringLiteral("__"));
}

// The save has two steps at the server, and only the second is refused here. The person stays
// registered and in the list, while the session must not take on an id the account was never
// linked to.
TEST_F(StaffActions, AFailedAccountLinkIsShownAndTheRecordStays) {
    // An empty StaffID leads to a link attempt just as "__" does in the tests above.
    dm->StaffID = "";
    answer("Interface_Coach_Function", "coachreg", R"([{"staffid":"C9"}])");
    platform.on("APP_User_Athlete_Staff", fake::Answer::error(-4, "帐号已关联其他人员！"));
    openQueryPage(23, 21);
    form->edtName_Staff->setText("新教练");
    form->cmbSport_Staff->setEditText("田径");
    form->cmbCoachType->setCurrentIndex(0);
    form->btnSave_CoachClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("帐号已关联其他人员！"));
    EXPECT_EQ(form->ListAthletes->count(), 1);
    EXPECT_TRUE(dm->StaffID.isEmpty());
}

// A link whose answer names no record leaves the session working as it did, rather than as no
// one: the reason shows, the new record stays saved and listed.
TEST_F(StaffActions, AnAccountLinkThatNamesNoRecordKeepsTheSession) {
    answer("Interface_Coach_Function", "coachreg", R"([{"staffid":"C9"}])");
    record("C9", R"("staffid":"C9","name":"新教练","stafftype":"23","sport":"田径")");
    for (const fake::NoRecordAnswer &a : fake::answersNamingNoRecord("id")) {
        SCOPED_TRACE(a.kind);
        // All four values are put back on each pass. Otherwise a pass that wrongly changed the
        // session would also show up in the passes after it, and the trace would point at the
        // wrong kinds.
        dm->StaffID = dm->LoginStaffID = "__";
        dm->UserFlag = dm->AccountUserFlag = 0;
        platform.on("APP_User_Athlete_Staff", a.answer);
        // Unlike a refused registration, a refused link leaves the record saved and the page out
        // of adding, so each pass has to open a new record of its own.
        openQueryPage(23, 21);
        ASSERT_TRUE(form->Adding);
        form->edtName_Staff->setText("新教练");
        form->cmbSport_Staff->setEditText("田径");
        form->cmbCoachType->setCurrentIndex(0);
        const int shown = int(dialogs->messages().size());
        form->btnSave_CoachClick();
        EXPECT_EQ(dialogs->messages().mid(shown), QStringList{QString::fromUtf8(a.reported)});
        // The session keeps 0 and "__" although the form is already on C9: what the page shows and
        // whom the session works as are separate, and only a link that names a record may bring
        // them together.
        EXPECT_EQ(std::tuple(dm->UserFlag, dm->AccountUserFlag, dm->StaffID, dm->LoginStaffID),
                  std::tuple(0, 0, QStringLiteral("__"), QStringLiteral("__")));
        EXPECT_EQ(form->CurStaffID, QStringLiteral("C9")) << "the record is saved";
    }
    // One link request for each kind, so the unchanged session comes from how the answer was
    // handled and not from a link that was never asked for.
    EXPECT_EQ(fake::requestsOf(platform, "APP_User_Athlete_Staff").size(),
              fake::answersNamingNoRecord("id").size());
}

TEST_F(StaffActions, AChangeReloadsTheRecordOrTheListAsTheServerAsks) {
    openQueryPage(23, 1);
    form->LoadStaffRecord("C1");
    form->btnModify_StaffClick();
    EXPECT_TRUE(form->Modifying);
    EXPECT_FALSE(form->edtName_Staff->isReadOnly());
    EXPECT_TRUE(form->btnDelete_Coach->isHidden()) << "an administrator of power 9 on code 1";
    // The blank at the end must not be sent; the request is checked for the bare number.
    form->edtTele_Staff->setText("13911112222 ");
    // With needrefresh "0" only the person is read again, which takes the count of reads of C1
    // from 1 to 2. With "1", further down, the list is asked for instead.
    answer("Interface_Coach_Function", "infomodify", R"([{"needrefresh":"0"}])");
    form->btnSave_CoachClick();
    const auto sent = titled(org, "Interface_Coach_Function", "infomodify");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].member("mobile"), "13911112222");
    EXPECT_EQ(sent[0].member("staffid"), "C1");
    EXPECT_FALSE(form->Modifying);
    EXPECT_TRUE(form->edtName_Staff->isReadOnly());
    EXPECT_EQ(loadsOf("C1"), 2);

    answer("Interface_Coach_Function", "infomodify", R"([{"needrefresh":"1"}])");
    form->btnModify_StaffClick();
    form->edtName_Search->setText("王");
    form->btnSave_CoachClick();
    // The count covers the whole test, so 1 also shows that neither opening the page nor the first
    // save, with needrefresh "0", asked for the list.
    EXPECT_EQ(titled(org, "Interface_Staff_Function", "stafflist").size(), 1u);
}

TEST_F(StaffActions, AddingModifyingAndClosing) {
    answer("Interface_Coach_Function", "delegationlist", R"([{"delegationname":"一区"}])");
    // A page opened with type -1 has no kind of person to add. The button must say so and leave
    // Adding off, or the form would hold a new record that no save could place.
    openQueryPage(-1, 1);
    form->btnAddStaffClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("类别不明，无法添加！"));
    EXPECT_FALSE(form->Adding);

    openQueryPage(23, 1);
    form->btnAddStaffClick();
    EXPECT_EQ(form->cmbUnit_Staff->currentText(), QStringLiteral("一区")) << "the only unit";
    EXPECT_TRUE(form->chkIsForeign->isEnabled());
    EXPECT_TRUE(form->cmbCoachType->isEnabled());
    // Nothing has been typed yet, but a new record is asked about all the same. A record being
    // modified is closed without a question as long as nothing in it has changed, as the second
    // half of the test shows.
    dialogs->nextAnswer(Dialogs::No);
    form->btnCloseClick();
    EXPECT_TRUE(form->Adding);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              QStringLiteral("尚有新录入的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r"
                             "是否继续？"));
    // Typed after the No, so that the Yes has something to throw away and the empty field below
    // means it was cleared.
    form->edtName_Staff->setText("张三");
    dialogs->nextAnswer(Dialogs::Yes);
    form->btnCloseClick();
    EXPECT_FALSE(form->Adding);
    // No person selected to show again: the typed input goes and nothing is left to save.
    EXPECT_TRUE(form->edtName_Staff->text().isEmpty());
    EXPECT_TRUE(form->edtName_Staff->isReadOnly());
    EXPECT_TRUE(form->btnSave_Coach->isHidden());

    // The login changes before the page is opened again, so that the page is set up for this
    // administrator.
    logIn(22, 9);
    openQueryPage(20, 0);
    form->LoadStaffRecord("A1");
    form->btnModify_StaffClick();
    EXPECT_FALSE(form->btnDelete_Coach->isHidden()) << "an administrator over a unit user";
    // The opposite of the coach page: a user account has an authorised period that can be edited,
    // while the foreign mark belongs to coaches and stays off.
    EXPECT_TRUE(form->edtStartTime_Impower->isEnabled());
    EXPECT_FALSE(form->chkIsForeign->isEnabled());
    const qsizetype asked = dialogs->messages().size();
    form->btnCloseClick(); // nothing changed: closed without a question
    EXPECT_FALSE(form->Modifying);
    EXPECT_EQ(dialogs->messages().size(), asked);

    form->btnModify_StaffClick();
    form->edtTele_Staff->setText("13911112222");
    dialogs->nextAnswer(Dialogs::No);
    // No must leave everything as it was, still in modifying, so that the next close asks again
    // and Yes can then give the change up.
    form->btnCloseClick();
    EXPECT_TRUE(form->Modifying);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              QStringLiteral("尚有修改的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r"
                             "是否继续？"));
    dialogs->nextAnswer(Dialogs::Yes);
    form->btnCloseClick();
    EXPECT_FALSE(form->Modifying);
}

// Another person chosen while the record shown is being changed: asked first, as the close
// button asks; kept, the change stays on the record it was typed for.
TEST_F(StaffActions, AnotherPersonChosenWhileTheRecordIsChangedAsksFirst) {
    record("C2", R"("staffid":"C2","name":"李二","stafftype":"23","unit":"一区","sport":"田径")");
    listRows(R"([{"staffid":"C1","name":"王一","stafftype":"23"},)"
             R"({"staffid":"C2","name":"李二","stafftype":"23"}])");
    openQueryPage(23, 1);
    form->btnQueryClick();
    ASSERT_EQ(form->ListAthletes->count(), 2);
    // The query has put the first person on the page by itself, with no row clicked.
    ASSERT_EQ(form->CurStaffID, "C1");
    // Setting the row in code does not make a Qt list emit itemClicked, so the signal is sent by
    // hand. The order is that of a real click: the selection has already moved when the form gets
    // to ask its question.
    const auto choose = [&](int row) {
        form->ListAthletes->setCurrentRow(row);
        Q_EMIT form->ListAthletes->itemClicked(form->ListAthletes->item(row));
    };
    // Modifying without a change, then away to C2 and back to C1. Both moves pass without a
    // question, and C2 has been read once, which the later counts build on.
    form->btnModify_StaffClick();
    const qsizetype asked = dialogs->messages().size();
    choose(1);
    choose(0);
    EXPECT_EQ(dialogs->messages().size(), asked) << "nothing changed: nothing to ask";
    EXPECT_EQ(loadsOf("C2"), 1);

    form->btnModify_StaffClick();
    form->edtTele_Staff->setText("13911112222");
    dialogs->nextAnswer(Dialogs::No);
    choose(1);
    // Exactly one more message: the question is asked once, and putting the selection back does
    // not raise it again.
    ASSERT_EQ(dialogs->messages().size(), asked + 1);
    EXPECT_EQ(dialogs->messages().last(),
              QStringLiteral("尚有修改的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r"
                             "是否继续？"));
    EXPECT_TRUE(form->Modifying);
    EXPECT_EQ(form->CurStaffID, "C1");
    EXPECT_EQ(form->edtTele_Staff->text(), "13911112222");
    // The click had already moved the selection to row 1. The form must move it back, or the list
    // would point at C2 while the typed change belongs to C1.
    EXPECT_EQ(form->ListAthletes->currentRow(), 0) << "back on the person being changed";
    EXPECT_EQ(loadsOf("C2"), 1);

    dialogs->nextAnswer(Dialogs::Yes);
    choose(1);
    EXPECT_EQ(form->CurStaffID, "C2");
    EXPECT_FALSE(form->Modifying);
    // The first read of C2 came from the unchanged visit, the second from the Yes. The No in
    // between added none.
    EXPECT_EQ(loadsOf("C2"), 2);
}

TEST_F(StaffActions, TheAuthorisedPeriodIsStampedAndSent) {
    // The clock stands at a fixed moment late on the last day of a year, so that a stamped end
    // must carry over into the next day, month and year.
    platform::ManualClock clock(QDateTime(QDate(2021, 12, 31), QTime(22, 15, 0)));
    openQueryPage(20, 0);
    form->LoadStaffRecord("A1");
    answer("Interface_Staff_Function", "infomodify", "[]");
    // The double click stamps and sends at once, with no Modify or Save around it. The end is four
    // hours after the clock: 22:15 on 31 December 2021 becomes 02:15 on 1 January 2022. The start
    // is sent as the record holds it.
    form->edtEndTime_ImpowerDblClick();
    const auto sent = titled(org, "Interface_Staff_Function", "infomodify");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bodyLines(sent[0]),
              QStringList({"orgid=org1", "userid=u1", "mstaffid=s1", "staffid=A1",
                           "functionpass=fp1", "impowerstarttime=2026-01-01 00:00:00",
                           "impowerendtime=2022-01-01 02:15:00", "functitle=infomodify"}));

    // The start takes the clock's time itself, without the four hours: 09:30 is sent as 09:30.
    clock.set(QDateTime(QDate(2022, 3, 1), QTime(9, 30, 0)));
    answer("Interface_Staff_Function", "infomodify", "授权时间无效！", -6);
    form->edtStartTime_ImpowerDblClick();
    ASSERT_FALSE(titled(org, "Interface_Staff_Function", "infomodify").empty());
    // The accepted change of the end is still among the requests, so the newest is taken from the
    // back.
    EXPECT_EQ(
        titled(org, "Interface_Staff_Function", "infomodify").back().member("impowerstarttime"),
        "2022-03-01 09:30:00");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("授权时间无效！"));
    // The stamp was shown or sent before the server answered. After a refusal the field must
    // return to the record's value, or the page would show a period that is not in force.
    EXPECT_EQ(form->edtStartTime_Impower->text(), QStringLiteral("2026-01-01 00:00:00"))
        << "the record's own period again";
}

TEST_F(StaffActions, SportAndGameRights) {
    openQueryPage(20, 0);
    // The choice is added and selected by hand and the handler called directly. With no account
    // loaded it must ask for a person first; sending the right would leave it without an owner.
    form->cmbStaffSports->addItem("射击");
    form->cmbStaffSports->setCurrentIndex(0);
    form->cmbStaffSportsChange();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("请先选择用户人员！"));
    form->LoadStaffRecord("A1");
    form->cmbStaffSports->setCurrentIndex(0);
    answer("Interface_Staff_Function", "sportnew", "[]");
    // The list is filled from this answer, read after the right was added, and not from the sport
    // chosen in the box.
    answer("Interface_Staff_Function", "staffsports", R"([{"sportname":"射击"}])");
    form->cmbStaffSportsChange();
    EXPECT_EQ(bodyLines(titled(org, "Interface_Staff_Function", "sportnew").at(0)),
              QStringList({"orgid=org1", "userid=u1", "mstaffid=s1", "staffid=A1",
                           "functionpass=fp1", "sport=射击", "functitle=sportnew"}));
    ASSERT_EQ(form->ListSports->count(), 1);

    // The entry is sent whole, with its bar and number, as gamename. Here functionpass stands
    // before staffid, the other way round from sportnew, and the comparison keeps both orders.
    form->cmbStaffGame->addItem("市运会|7");
    form->cmbStaffGame->setCurrentIndex(0);
    answer("Interface_Staff_Function", "gamenew", "[]");
    form->cmbStaffGameChange();
    EXPECT_EQ(bodyLines(titled(org, "Interface_Staff_Function", "gamenew").at(0)),
              QStringList({"orgid=org1", "userid=u1", "mstaffid=s1", "functionpass=fp1",
                           "staffid=A1", "gamename=市运会|7", "functitle=gamenew"}));

    // The sport row's button opens the menu for the sport list, whatever opened it before.
    form->ListResultButtonClick(nullptr);
    ASSERT_GT(form->ListSports->count(), 0);
    // The button tells the shared menu which list and row it is to work on, so it must come before
    // mDeleteListItemClick. Without it the menu would still belong to the result list.
    form->ListSportsButtonClick(form->ListSports->Row(0));
    dialogs->nextAnswer(Dialogs::Yes);
    answer("Interface_Staff_Function", "sportdelete", "[]");
    form->mDeleteListItemClick();
    EXPECT_EQ(titled(org, "Interface_Staff_Function", "sportdelete").at(0).member("sport"), "射击");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              QStringLiteral("继续操作将删除该用户设置的项目记录！\r\r删除以后不可恢复，请谨慎操作"
                             "！\r\r是否继续操作？"));

    // Closing the popup is what sends the choice, and the group number sent is the position in the
    // box: entry 9 goes out as "9".
    form->cmbStaff_GroupNo->setCurrentIndex(9);
    form->cmbStaff_GroupNoClosePopup();
    EXPECT_EQ(titled(org, "Interface_Staff_Function", "setgroupno").at(0).member("groupno"), "9");
}

TEST_F(StaffActions, SecondLevelUnits) {
    // Account with another id: "A1" occurs in it only as the staffid, so the replacement touches
    // nothing else. The added members begin with a comma because the fragment has none at its end.
    record("A2", QString::fromUtf8(Account).replace("A1", "A2") +
                     R"(,"unitdeclare":"一中","unitdeclarelist":[{"unitname":"一中"},)"
                     R"({"unitname":"二中"}])");
    openQueryPage(20, 0);
    form->LoadStaffRecord("A2");
    // Entering the box comes before each choice, as it does for a user. Entry 0 is 一中, the unit
    // the record already has, so choosing it neither asks nor sends.
    form->cmbUnitDeclareEnter();
    form->cmbUnitDeclare->setCurrentIndex(0);
    form->cmbUnitDeclareChange();
    EXPECT_TRUE(titled(org, "Interface_Staff_Function", "unitdeclare").empty());
    EXPECT_TRUE(dialogs->messages().isEmpty()) << "the unit it has";

    form->cmbUnitDeclareEnter();
    form->cmbUnitDeclare->setCurrentIndex(1);
    dialogs->nextAnswer(Dialogs::Yes);
    answer("Interface_Staff_Function", "unitdeclare", "[]");
    form->cmbUnitDeclareChange();
    EXPECT_EQ(titled(org, "Interface_Staff_Function", "unitdeclare").at(0).member("unitdeclare"),
              "二中");

    // The comparison must be with the unit as last changed, now 二中. Held against the first value,
    // 一中 would look unchanged and the return would be lost.
    form->cmbUnitDeclareEnter();
    form->cmbUnitDeclare->setCurrentIndex(0);
    dialogs->nextAnswer(Dialogs::Yes);
    form->cmbUnitDeclareChange();
    EXPECT_EQ(titled(org, "Interface_Staff_Function", "unitdeclare").size(), 2u)
        << "going back to the earlier unit is a change too";

    // Saved changes may have read the record again already, so the check below counts from here.
    const int loads = loadsOf("A2");
    form->cmbUnitDeclareEnter();
    dialogs->nextAnswer(Dialogs::No);
    form->cmbUnitDeclareDblClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              QStringLiteral("继续操作会清除该操作用户的二级申报单位设置！\r\r是否继续操作？"));
    EXPECT_EQ(loadsOf("A2"), loads + 1) << "No puts the record's unit back";

    // Blanks alone count as no name: nothing is sent. The next name, with blanks around it, is
    // sent trimmed under the account's own unit 一区.
    form->edtUnitDeclare->setText("  ");
    form->btnAddUnitDeclareClick();
    EXPECT_TRUE(titled(org, "Interface_Org_Para_Function", "newsubunit").empty());
    form->edtUnitDeclare->setText(" 三中 ");
    answer("Interface_Org_Para_Function", "newsubunit", "[]");
    form->btnAddUnitDeclareClick();
    EXPECT_EQ(
        bodyLines(titled(org, "Interface_Org_Para_Function", "newsubunit").at(0)),
        QStringList({"orgid=org1", "userid=u1", "mstaffid=s1", "staffid=A2", "functionpass=fp1",
                     "unitname=一区", "unitdeclare=三中", "functitle=newsubunit"}));
    // The box is emptied after a success, so a second click has no name to add again.
    EXPECT_TRUE(form->edtUnitDeclare->text().isEmpty());
}

TEST_F(StaffActions, DeletingAPersonRemovesTheRowAndClearsThePanel) {
    listRows(R"([{"name":"王一","staffid":"C1","stafftype":"23"}])");
    // A user of this kind can list the coaches without choosing a unit first. It is set before the
    // page opens.
    dm->UserFlag = 20;
    openQueryPage(23, 1);
    // The query leaves C1 as the current person, so the delete button has someone to act on
    // without a click in the list.
    form->btnQueryClick();
    dialogs->nextAnswer(Dialogs::No);
    form->btnDelete_CoachClick();
    EXPECT_TRUE(titled(org, "Interface_Staff_Function", "infodelete").empty());
    dialogs->nextAnswer(Dialogs::Yes);
    answer("Interface_Staff_Function", "infodelete", "[]");
    form->btnDelete_CoachClick();
    EXPECT_EQ(titled(org, "Interface_Staff_Function", "infodelete").at(0).member("staffid"), "C1");
    // The row goes without a new query. The panel and CurStaffID must be cleared with it, since a
    // later action would otherwise still be sent for the deleted person.
    EXPECT_EQ(form->ListAthletes->count(), 0);
    EXPECT_TRUE(form->edtName_Staff->text().isEmpty());
    EXPECT_TRUE(form->CurStaffID.isEmpty());
}

TEST_F(StaffActions, QueryBarFilters) {
    openQueryPage(23, 7);
    EXPECT_TRUE(form->chkOnlyToDo->isChecked());
    // The three marks exclude one another: ticking one drops the one set on opening. Unticking it
    // leaves all three off and does not bring the first back.
    form->chkOnlyOK->setChecked(true);
    form->chkOnlyOKChange();
    EXPECT_EQ(std::tuple(form->chkOnlyToDo->isChecked(), form->chkOnlyFail->isChecked(),
                         form->chkOnlyOK->isChecked()),
              std::tuple(false, false, true));
    form->chkOnlyOK->setChecked(false);
    form->chkOnlyOKChange();
    EXPECT_FALSE(form->chkOnlyToDo->isChecked() || form->chkOnlyFail->isChecked());

    form->cmbUnit->addItem("一区");
    form->cmbUnit->setCurrentIndex(0);
    form->cmbUnitDblClick();
    EXPECT_EQ(std::pair(form->cmbUnit->currentIndex(), form->cmbUnit->currentText()),
              std::pair(-1, QString()));
    form->edtName_Search->setText("王");
    form->edtName_SearchDblClick();
    EXPECT_TRUE(form->edtName_Search->text().isEmpty());
    // Changing or clearing the filters only prepares a query; the list is not asked for until the
    // user does so.
    EXPECT_TRUE(titled(org, "Interface_Staff_Function", "stafflist").empty());
}

} // namespace

// A judge's record opened for change with every field typed its own value.
class JudgeModification : public StaffActions {
protected:
    void SetUp() override {
        StaffActions::SetUp();
        // Unit and sport are given because the change sends them along. What the record leaves
        // out, such as gender or birthday, is sent as an empty value.
        record("J1", R"("staffid":"J1","name":"裁判甲","stafftype":"27","unit":"一区",)"
                     R"("sport":"田径","enablemodify":"1")");
        openQueryPage(27, 2);
        form->LoadStaffRecord("J1");
        form->btnModify_StaffClick();
        // Typed after Modify, when the fields are open. No two values are alike, so two fields
        // swapped in the request, or one sent under another's key, show up in the comparison.
        for (auto [edit, value] : std::initializer_list<std::pair<QLineEdit *, const char *>>{
                 {form->edtName_Staff, "名1"},
                 {form->edtIDCard_Staff, "110101198001010022"},
                 {form->edtAddress_Staff, "址3"},
                 {form->edtDept_Staff, "部4"},
                 {form->edtDuty_Staff, "职5"},
                 {form->edtTele_Staff, "13900000006"},
                 {form->edtPostcode_Staff, "100007"},
                 {form->edtJudgeCardNo, "证8"},
                 {form->edtJudgeCardDate, "2019-09-09"},
                 {form->edtJudgeOrg, "会10"},
                 {form->edtHeight, "181"},
                 {form->edtWeight, "72"},
                 {form->edtShirtSize, "XL"},
                 {form->edtPantsSize, "L"},
                 {form->edtShoeSize, "43"},
                 {form->edtEmail2, "j16@example.org"},
                 {form->edtRemark2, "注17"},
             })
            edit->setText(QString::fromUtf8(value));
    }
};

TEST_F(JudgeModification, SendsEveryFieldUnderItsOwnKey) {
    // With needrefresh "0" the save ends in a second read of J1, which the final count of 2
    // expects.
    answer("Interface_Coach_Function", "infomodify", R"([{"needrefresh":"0"}])");
    form->btnSave_CoachClick();
    const auto sent = titled(org, "Interface_Coach_Function", "infomodify");
    ASSERT_EQ(sent.size(), 1u) << dialogs->messages().join('|').toStdString();
    // Every key and its place is fixed, the untouched ones too: coachtype and isforeign go out as
    // 0, and impowertime as a lone bar for a record without a period. The text of edtRemark2
    // appears under remark in both places.
    EXPECT_EQ(bodyLines(sent[0]), QStringList({"orgid=org1",
                                               "userid=u1",
                                               "mstaffid=s1",
                                               "staffid=J1",
                                               "unit=一区",
                                               "sport=田径",
                                               "name=名1",
                                               "idcard=110101198001010022",
                                               "adress=址3",
                                               "department=部4",
                                               "duty=职5",
                                               "mobile=13900000006",
                                               "postalcode=100007",
                                               "coachtype=0",
                                               "isforeign=0",
                                               "gender=",
                                               "birthday=",
                                               "unittime=",
                                               "dutytime=",
                                               "dutytype=",
                                               "dutylevel=",
                                               "remark=注17",
                                               "class=",
                                               "impowertime=|",
                                               "judgecardno=证8",
                                               "judgecarddate=2019-09-09",
                                               "judgeorg=会10",
                                               "height=181",
                                               "weight=72",
                                               "shirtsize=XL",
                                               "pantssize=L",
                                               "shoesize=43",
                                               "nation=",
                                               "email=j16@example.org",
                                               "remark=注17",
                                               "functionpass=fp1",
                                               "functitle=infomodify"}));
    EXPECT_FALSE(form->Modifying);
    EXPECT_EQ(loadsOf("J1"), 2);
}

TEST_F(JudgeModification, ARefusalKeepsTheRecordOpenWithItsValues) {
    answer("Interface_Coach_Function", "infomodify", "裁判证号已被使用", -5);
    form->btnSave_CoachClick();
    ASSERT_EQ(titled(org, "Interface_Coach_Function", "infomodify").size(), 1u);
    // The reason is the only message of the whole test, so opening, modifying and typing told
    // nothing.
    EXPECT_EQ(dialogs->messages(), QStringList{"裁判证号已被使用"});
    // The form must stay in modifying with Save on show and the fields open, so that the user can
    // correct the one refused value and save again without typing the rest.
    EXPECT_TRUE(form->Modifying);
    EXPECT_FALSE(form->btnSave_Coach->isHidden());
    EXPECT_FALSE(form->edtHeight->isReadOnly());
    EXPECT_EQ(form->edtHeight->text(), "181");
    EXPECT_EQ(form->edtWeight->text(), "72");
    EXPECT_EQ(loadsOf("J1"), 1); // nothing reloaded over the typed values
}
