// The sport panel: its loader, its setters and their roads, the Delete key of its dates, the
// token and the judge-terminal file.

#include "Found.h"
#include "ParamsFixture.h"
#include "UserInput.h"

#include "NullableDateEdit.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace paramstest;

// Starts each test with the sport loaded and the request log empty, so the counts cover just what
// the test itself does.
class SportPanel : public ParamsFixture {
protected:
    void SetUp() override {
        ParamsFixture::SetUp();
        openSport();
        org.clear();
    }
    // Setters for the sport and for its venue differ in the functitle; pass "setvenue" for the
    // latter.
    std::vector<fake::Received> sets(const char *functitle = "setsport") const {
        return sent("Interface_Game_Para_Function", functitle);
    }
};

// Codes in the loaded record decide which inputs are open. A closed input may still show its
// value, as the third result title does, or hide it, as the disabled year does.
TEST_F(SportPanel, TheLoaderOpensTheInputsItsCodesAllow) {
    EXPECT_EQ(form->edtSportName->text(), QStringLiteral("田径"));
    EXPECT_EQ(form->edtEntryAthletesLimited_G->text(), "4");
    EXPECT_TRUE(form->edtEntryAthletesLimited_G->isEnabled()) << "mixed athlete-data mode";
    EXPECT_EQ(form->cmbNationalEnrollType->currentIndex(), 2);
    EXPECT_TRUE(form->edtNationalEnrollAge->isEnabled());
    EXPECT_FALSE(form->edtGameEventRank->isEnabled());
    EXPECT_FALSE(form->plDisableEntry->isEnabled());
    EXPECT_EQ(form->edtDisableGameYear->text(), "") << "no restriction: stored values hidden";
    EXPECT_TRUE(form->edtResultTitle->isEnabled());
    EXPECT_EQ(form->edtResultTitle3->text(), QStringLiteral("第三成绩"));
    EXPECT_FALSE(form->edtResultTitle3->isEnabled());
    EXPECT_TRUE(form->mSportNoticeDelete->isEnabled());
    EXPECT_FALSE(form->mSportRuleDelete->isEnabled());
    EXPECT_EQ(form->chkNeedPosition->text(), QStringLiteral("需要报场上位置"));
}

// Covers the different triggers: the Enter key, leaving a field, picking a day and clicking a box.
// Three requests are expected for the sport, and the venue's goes by a request of its own.
TEST_F(SportPanel, SettersSendTheirFieldByTheirRoad) {
    // The field must get the focus before the typing, as it would from a user.
    focus(form->edtDelegationTeams, QEvent::FocusIn);
    typeText(form->edtDelegationTeams, QStringLiteral("3"));
    QTest::keyClick(form->edtDelegationTeams, Qt::Key_Return);
    // Enter has already sent the value, so leaving the field must not send it a second time; a
    // repeat would make the count 4.
    focus(form->edtDelegationTeams, QEvent::FocusOut); // already sent by the Enter key
    focus(form->edtVenueName, QEvent::FocusIn);
    focus(form->edtVenueName, QEvent::FocusOut);
    form->edtEntryEndDate->ShowPopup();
    // Emits the calendar's own signal, which stands for a click on 15 July and goes out as
    // 2026-07-15.
    Q_EMIT arena::test::found(form->edtEntryEndDate->findChild<QCalendarWidget *>(),
                              "the entry end date's calendar")
        ->clicked(QDate(2026, 7, 15));
    ASSERT_GT(form->SportFlags.size(), 10);
    form->SportFlags[10]->click(); // chkNeedShirtNo

    const auto set = sets();
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(
        fake::bodyKeys(set[0]),
        (QStringList{"orgid", "gameid", "sportid", "mstaffid", "functype", "paratype", "fieldname",
                     "fieldvalue", "fieldtitle", "functionpass", "userid", "functitle"}));
    EXPECT_EQ(member(set[0], "fieldname"), "DelegationTeams");
    EXPECT_EQ(member(set[0], "fieldvalue"), "3");
    EXPECT_EQ(member(set[0], "functype"), "22");
    EXPECT_EQ(member(set[1], "fieldname"), "EntryEndDate");
    EXPECT_EQ(member(set[1], "fieldvalue"), "2026-07-15");
    ASSERT_GT(form->SportFlags.size(), 10);
    // The box carries its field name in the Hint property, so a changed hint changes what is sent.
    EXPECT_EQ(member(set[2], "fieldname"), form->SportFlags[10]->property("Hint").toString());
    const auto venue = sets("setvenue");
    ASSERT_EQ(venue.size(), 1u);
    EXPECT_EQ(member(venue[0], "functype"), "27");
    EXPECT_EQ(member(venue[0], "fieldvalue"), QStringLiteral("体育场"));
}

// These boxes send the index and not the text, so the order of their items is part of the stored
// data.
TEST_F(SportPanel, CodeListsSendTheirIndexOnlyWithAChoiceAndFollowItOnSuccess) {
    focus(form->cmbNationalEnrollType, QEvent::FocusIn);
    form->cmbNationalEnrollType->setCurrentIndex(-1);
    // An empty choice has the index -1, which must not reach the server as a value.
    form->cmbNationalEnrollTypeClosePopup(form->cmbNationalEnrollType);
    EXPECT_TRUE(sets().empty()) << "no choice, no \"-1\"";
    form->cmbNationalEnrollType->setCurrentIndex(11);
    // Setting the index in code does not emit activated, so the test emits it as a user's choice
    // would.
    Q_EMIT form->cmbNationalEnrollType->activated(11);
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(member(sets()[0], "fieldvalue"), "11");
    // Code 11 opens both inputs, while the loaded code 2 opened the age alone. This follows once
    // the server has accepted the value.
    EXPECT_TRUE(form->edtNationalEnrollAge->isEnabled());
    EXPECT_TRUE(form->edtGameEventRank->isEnabled());

    focus(form->cmbDisableEntryType, QEvent::FocusIn);
    form->cmbDisableEntryType->setCurrentIndex(1);
    Q_EMIT form->cmbDisableEntryType->activated(1);
    EXPECT_EQ(sent("Interface_Game_Para_Function", "sportinfo").size(), 1u)
        << "the sport is loaded again for its restriction inputs";
}

TEST_F(SportPanel, EveryRefusalIsToldTheOnceSilentOnesIncluded) {
    // Replaces the usual answer with a refusal for each setsport, so both actions below must
    // report it.
    org.on("Interface_Game_Para_Function", "setsport", fake::Answer::error(-4, "大项已锁定"));
    focus(form->edtDelegationTeams, QEvent::FocusIn);
    typeText(form->edtDelegationTeams, QStringLiteral("9"));
    focus(form->edtDelegationTeams, QEvent::FocusOut);
    // The token has a road of its own, and its refusal must be shown too: two actions give two
    // messages.
    form->edtSportTokenDblClick();
    EXPECT_EQ(dialogs.messages(),
              (QStringList{QStringLiteral("大项已锁定"), QStringLiteral("大项已锁定")}));
    EXPECT_EQ(form->edtDelegationTeams->text(), "") << "read back from the server";
}

// Several date boxes share the Delete key, so each case checks that the question, the cleared box
// and the field sent all belong to the box in focus.
TEST_F(SportPanel, TheDeleteKeyClearsTheDateOfTheBoxInFocusAfterAskingAboutIt) {
    const struct {
        TNullableDateEdit *TFrmPara::*box;
        const char *field, *asked;
    } cases[] = {
        {&TFrmPara::edtNationalEndDate, "NationalEndDate", "需全国注册的出生日期"},
        {&TFrmPara::edtEntryModifyDate, "EntryModifyDate", "延长调整截止日期"},
        {&TFrmPara::edtEntryStartDate, "EntryStartDate", "报名开始时间"},
    };
    for (const auto &c : cases) {
        TNullableDateEdit *box = form.get()->*c.box;
        box->SetText("2026-01-01");
        dialogs.nextAnswer(platform::Dialogs::No);
        // The key goes to the inner edit, which is what holds the focus. The first reply is No, so
        // the date must stay.
        QTest::keyClick(box->edit(), Qt::Key_Delete);
        EXPECT_EQ(box->Text(), "2026-01-01") << c.field;
        dialogs.nextAnswer(platform::Dialogs::Yes);
        QTest::keyClick(box->edit(), Qt::Key_Delete);
        EXPECT_EQ(box->Text(), "") << c.field;
        ASSERT_FALSE(dialogs.messages().isEmpty()) << c.field;
        // The question has to name this date, so that the user knows which one is about to be
        // cleared.
        EXPECT_TRUE(dialogs.messages().last().contains(QString::fromUtf8(c.asked))) << c.field;
        ASSERT_FALSE(sets().empty()) << c.field;
        EXPECT_EQ(member(sets().back(), "fieldname"), c.field);
        EXPECT_EQ(member(sets().back(), "fieldvalue"), "");
    }
    // Six key presses give three requests: the three answered No sent nothing.
    EXPECT_EQ(sets().size(), 3u);
}

// The file needs a token. With none shown, one is requested first, and the value written comes
// from the sport's next load.
TEST_F(SportPanel, TheJudgeTerminalFileGetsATokenFirstAndOpensPrivately) {
    // Without this the loaded token, if there is one, would be used and no request would be made.
    form->edtSportToken->clear();
    // What the server returns when the sport is read again; ST-9 must end up in the file.
    sportAnswer = fake::Answer::rows(R"([{"SportID":"1","SportName":"田径","SportToken":"ST-9"}])");
    // The trailing space is kept and shows up in the expected file name.
    form->CurrentGameName = QStringLiteral("市运会 ");
    form->btnGameLoadFileClick();
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(member(sets()[0], "fieldname"), "SportToken");
    ASSERT_EQ(opener.files().size(), 1);
    const QString path = opener.files()[0];
    EXPECT_TRUE(path.endsWith(QStringLiteral("GameLoad-市运会 -田径.ini")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared in binary mode, so the Windows line ending after the last line is checked as well.
    EXPECT_TRUE(file.readAll().endsWith("GameToken=ST-9\r\n"));
    // The file holds the token, so other users of the machine must not be able to read it.
    EXPECT_FALSE(file.permissions() & QFileDevice::ReadOther);
}

} // namespace
