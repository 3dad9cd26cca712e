// The registration and judge parameter pages tried as a new user would, against the built
// devserver with the project's fixtures as scripts/run.sh runs it: the demo administrator opens
// "注册参数设置", adds a registration year and sets its dates, adds a participating unit, and on
// "裁判管理参数设置" adds a judge game; reopening the pages finds all of it. With ARENA_SHOT_DIR
// set, the pages are saved as pictures along the way.

#include "DemoRulesFixture.h"
#include "Found.h"
#include "NullableDateEdit.h"
#include "TwoLineList.h"
#include "Uform_para.h"
#include "Uform_para_regyears.h"
#include "platform/Dialogs.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "RowMouse.h"
#include "UserInput.h"

#include <gtest/gtest.h>

namespace {

// Keeps the row order and any duplicates, so a position found here is a row number and count()
// shows an entry added twice.
QStringList texts(const TTwoLineList *list) {
    QStringList found;
    for (int i = 0; i < list->count(); ++i)
        found << list->item(i)->text();
    return found;
}

// Opens the parameter form in the page mode a test asks for and drives it through its widgets and
// handlers. The dialogs belong to the fixture and outlive each form, so shown() and the closing
// checks cover the messages of both openings.
class DemoRegistration : public paramstest::DemoRulesFixture {
protected:
    void SetUp() override {
        DemoRulesFixture::SetUp();
        // Set after the base class's set-up, so that this value holds when a test opens the form.
        dm->OrgFuncType = 1;
    }
    // Sends the calendar's own clicked signal, as a click on a day does. The popup is opened first
    // because the calendar is looked up among the date box's children.
    static void pick(TNullableDateEdit *date, QDate day) {
        date->ShowPopup();
        Q_EMIT arena::test::found(date->findChild<QCalendarWidget *>(), "the date's calendar")
            ->clicked(day);
    }
    std::string shown() const { return dialogs.messages().join('|').toStdString(); }
};

// Each change is made on one form and checked on a second one. The first is destroyed in between,
// so the later values cannot come from its widgets.
TEST_F(DemoRegistration, AYearWithItsDatesAndAParticipatingUnitStayAfterReopening) {
    auto form = open(1);
    TEnrollYearPage &year = *form->AthleteYear;
    // The demo data opens on 2026 with one sport. The test stops here otherwise, since adding 2027
    // would then prove little.
    ASSERT_EQ(year.edtEnrollYear->text(), "2026") << shown();
    EXPECT_EQ(year.ListSports->count(), 1);
    shoot(*form, "reg-1-year");

    year.edtEnrollYear_New->setText(QStringLiteral("2027"));
    year.btnEnrollYear_AddClick();
    // The page must have moved on to the new year before the dates are picked; otherwise they
    // would be set on 2026.
    ASSERT_EQ(year.edtEnrollYear->text(), "2027") << shown();
    EXPECT_TRUE(dialogs.messages().contains(QStringLiteral("注册年度已添加！")));
    EXPECT_FALSE(year.btnEnrollYear_Delete->isHidden()) << "a new year can be deleted";
    // The start is picked before the end, 10 January and then 31 March, so the period is in order
    // at each step.
    pick(year.DateOf("SBStartDate"), QDate(2027, 1, 10));
    pick(year.DateOf("SBEndDate"), QDate(2027, 3, 31));
    shoot(*form, "reg-2-new-year");

    form->btnParaUnitsClick();
    ASSERT_GT(form->ListOrgUnits->count(), 3) << shown();
    form->edtOrgUnitName->setText(QStringLiteral("演示市田径俱乐部"));
    form->edtShortName->setText(QStringLiteral("田径俱乐部"));
    // The unit type chosen here supplies the bracketed ending of the list entry expected below.
    form->cmbUnitType->setCurrentIndex(1);
    form->btnAddUnitClick();
    EXPECT_TRUE(texts(form->ListOrgUnits).contains(QStringLiteral("演示市田径俱乐部【参赛单位】")))
        << shown();
    shoot(*form, "reg-3-units");

    // The old form goes before the new one is opened, so the two do not exist side by side.
    form.reset();
    auto again = open(1);
    EXPECT_EQ(again->AthleteYear->edtEnrollYear->text(), "2027");
    EXPECT_EQ(again->AthleteYear->DateOf("SBStartDate")->Text(), "2027-01-10");
    EXPECT_EQ(again->AthleteYear->DateOf("SBEndDate")->Text(), "2027-03-31");
    again->btnParaUnitsClick();
    EXPECT_TRUE(
        texts(again->ListOrgUnits).contains(QStringLiteral("演示市田径俱乐部【参赛单位】")));
    again->btnParaOrgsClick();
    EXPECT_EQ(again->edtOrgName->text(), QStringLiteral("演示市体育局"));
    shoot(*again, "reg-4-orgs");
    again->btnParaSportsClick();
    EXPECT_EQ(again->ListOrgSports->count(), 4);
    shoot(*again, "reg-5-sports");
    again->btnDeclareTime_CoachClick();
    shoot(*again, "reg-6-coach-year");
    // "失败" means failed. One such message from either form, on any page opened above, fails the
    // test.
    EXPECT_TRUE(dialogs.messages().filter(QStringLiteral("失败")).isEmpty()) << shown();
}

// Mode 2 must land on the judge games tab, and the demo data must hold at least two games before
// one is added.
TEST_F(DemoRegistration, AJudgeGameStaysAfterReopening) {
    auto form = open(2);
    ASSERT_EQ(form->Control_OrgInfo->currentWidget(), form->tabJudgeGames);
    ASSERT_GE(form->ListJudgeGames->count(), 2) << shown();
    form->ListJudgeGames->setCurrentRow(0);
    // Selecting a row in code is no click, so the click handler is called by hand to fill the
    // game's details.
    form->ListJudgeGamesItemClick(form->ListJudgeGames->Row(0));
    EXPECT_TRUE(form->plJudgeGameInfo->isEnabled());
    shoot(*form, "judge-1-games");

    form->edtGameName_Judge->setText(QStringLiteral("演示市秋季田径裁判员选拔赛"));
    // findText gives -1 for a missing entry, which would leave the box without a choice. The sport
    // and the class both appear in the entry expected below.
    form->cmbSports_Judge->setCurrentIndex(form->cmbSports_Judge->findText(QStringLiteral("田径")));
    form->cmbJudgeGameClass->setCurrentIndex(
        form->cmbJudgeGameClass->findText(QStringLiteral("市级比赛")));
    form->btnAddJudgeGameClick();
    const QString added = QStringLiteral("演示市秋季田径裁判员选拔赛【市级比赛】-田径");
    EXPECT_TRUE(texts(form->ListJudgeGames).contains(added)) << shown();
    {
        // The follow-up requests of a new judge game: its record, then a write per field.
        const int at = int(texts(form->ListJudgeGames).indexOf(added));
        // The new game's row is looked up by its text, because its place in the list is not
        // assumed. Without it indexOf gives -1, and the test stops before using that as a row.
        ASSERT_GE(at, 0);
        form->ListJudgeGames->setCurrentRow(at);
        form->ListJudgeGamesItemClick(form->ListJudgeGames->Row(at));
        for (QLineEdit *edit :
             {form->edtJudgeGameAddress, form->edtCheckInAddress, form->edtContacterName,
              form->edtContacterTele, form->edtJudgeRemark}) {
            // Focus arrives, the text is typed and focus leaves, as when a user goes through the
            // boxes. Calling setText would give the page neither key nor focus events.
            paramstest::focus(edit, QEvent::FocusIn);
            paramstest::typeText(edit, QStringLiteral("体育路1/2号"));
            paramstest::focus(edit, QEvent::FocusOut);
        }
        // The same game is shown once more after the writes, so a failure message from this step
        // also reaches the check at the end.
        form->ListJudgeGamesItemClick(form->ListJudgeGames->Row(at));
    }

    form->btnJudgeDutyClick();
    ASSERT_GE(form->ListDutys->count(), 4) << shown();
    const int starter = int(texts(form->ListDutys).indexOf(QStringLiteral("田径-发令员")));
    // The duty entry reads sport, dash, duty name. Its row must exist before it is clicked, and
    // the demo data gives this duty two scores.
    ASSERT_GE(starter, 0);
    form->ListDutys->setCurrentRow(starter);
    form->ListDutysItemClick(form->ListDutys->Row(starter));
    EXPECT_EQ(form->ListDutyScores->count(), 2);
    shoot(*form, "judge-2-duties");

    form.reset();
    auto again = open(2);
    EXPECT_TRUE(texts(again->ListJudgeGames).contains(added));
    // The follow-up writes after the add were taken (none refused), a slash kept in its value.
    const int at = int(texts(again->ListJudgeGames).indexOf(added));
    // The row is looked up again, since the reopened list need not keep the earlier order.
    ASSERT_GE(at, 0);
    again->ListJudgeGames->setCurrentRow(at);
    again->ListJudgeGamesItemClick(again->ListJudgeGames->Row(at));
    EXPECT_EQ(again->edtJudgeGameAddress->text(), QStringLiteral("体育路1/2号"));
    EXPECT_EQ(again->edtJudgeRemark->text(), QStringLiteral("体育路1/2号"));
    EXPECT_TRUE(dialogs.messages().filter(QStringLiteral("失败")).isEmpty()) << shown();
}

// A double click on the add button adds the game once, and the name box is emptied for the next.
TEST_F(DemoRegistration, ADoubleClickAddsOneJudgeGame) {
    auto form = open(2);
    // Mouse events are sent to the button here, so the form gets a size and is shown first. The
    // tests above call the button's handler instead.
    form->resize(1366, 768);
    form->show();
    form->edtGameName_Judge->setText(QStringLiteral("演示市冬季游泳裁判员培训赛"));
    form->cmbSports_Judge->setCurrentIndex(form->cmbSports_Judge->findText(QStringLiteral("田径")));
    form->cmbJudgeGameClass->setCurrentIndex(
        form->cmbJudgeGameClass->findText(QStringLiteral("市级比赛")));
    arena::test::doubleClickWidget(form->btnAddJudgeGame);
    const QString added = QStringLiteral("演示市冬季游泳裁判员培训赛【市级比赛】-田径");
    // Exactly one entry is wanted, so an add that did not happen fails just as a doubled one does.
    EXPECT_EQ(texts(form->ListJudgeGames).count(added), 1) << shown();
    EXPECT_TRUE(form->edtGameName_Judge->text().isEmpty());
    // With the name box empty, a further click must end in the request for a name. That message
    // also shows that the button still responds after the double click.
    arena::test::clickWidget(form->btnAddJudgeGame);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请输入赛事名称")) << "nothing to add";

    form.reset();
    auto again = open(2);
    // A second record saved without appearing in the first form's list would turn up here.
    EXPECT_EQ(texts(again->ListJudgeGames).count(added), 1);
}

// 13800138040 (市射击队 of 演示市射击运动管理中心) finds its unit's gun settings, and what it saves
// comes back on the next opening.
class DemoGunUnit : public DemoRegistration {
protected:
    void SetUp() override {
        DemoRegistration::SetUp();
        dm->OrgID = QStringLiteral("DEV010");
        arena::test::logInDemoUser(*dm, QStringLiteral("10040"), 20, 2);
        dm->Unit = QStringLiteral("市射击队");
        // Replaces the 1 set by the base class. Like the unit, it is set after the login, so it
        // holds whatever the login leaves there.
        dm->OrgFuncType = 10;
    }
    // Gives a form already on the gun unit page. Both openings of the test go through here and so
    // take the same path.
    std::unique_ptr<TFrmPara> openGunUnits() {
        auto form = open(1);
        form->btnParaUnitGunClick();
        return form;
    }
};

TEST_F(DemoGunUnit, TheShownUnitsSettingsAreReadAndWhatIsSavedComesBack) {
    auto form = openGunUnits();
    // These are the values before the edit. The gun count is 6 here and 9 is typed later, so a
    // save that did nothing cannot pass.
    ASSERT_EQ(form->ListUnits->count(), 1) << shown();
    EXPECT_EQ(form->SelectedUnitName, QStringLiteral("市射击队"));
    EXPECT_EQ(form->edtUnitFullName->text(), QStringLiteral("演示市射击队"));
    EXPECT_EQ(form->edtGunCounts->text(), "6");

    // A distinct value in every field.
    const std::pair<QLineEdit * TFrmPara::*, QString> typed[] = {
        {&TFrmPara::edtUnitFullName, QStringLiteral("演示市射击运动队")},
        {&TFrmPara::edtUnitAddress, QStringLiteral("演示市靶场路1号")},
        {&TFrmPara::edtName_Legal, QStringLiteral("赵法人")},
        {&TFrmPara::edtTele_Legal, QStringLiteral("010-61000001")},
        {&TFrmPara::edtName_Manager, QStringLiteral("钱负责")},
        {&TFrmPara::edtTele_Manager, QStringLiteral("13900000002")},
        {&TFrmPara::edtName_Linkman, QStringLiteral("孙联系")},
        {&TFrmPara::edtTele_Linkman, QStringLiteral("13900000003")},
        {&TFrmPara::edtAthleteCounts1, QStringLiteral("7")},
        {&TFrmPara::edtAthleteCounts2, QStringLiteral("8")},
        {&TFrmPara::edtGunCounts, QStringLiteral("9")},
        {&TFrmPara::edtRemark, QStringLiteral("gun@demo-arena.cn")},
    };
    // The table holds pointers to members and not widgets, so it serves to type into the first
    // form and, after that form is destroyed, to check the second.
    for (const auto &[member, value] : typed) {
        QLineEdit *edit = (*form).*member;
        paramstest::focus(edit, QEvent::FocusIn);
        // Selecting the old text makes the typed text replace it. With the cursor at the end,
        // typing 9 after the old 6 would give 69.
        edit->selectAll();
        paramstest::typeText(edit, value);
        paramstest::focus(edit, QEvent::FocusOut);
    }
    // The handler is called directly and does not depend on the button's state, so the test first
    // checks that the edits enabled it. A finished save disables it again.
    ASSERT_TRUE(form->btnSaveUnitInfo->isEnabled());
    form->btnSaveUnitInfoClick();
    EXPECT_FALSE(form->btnSaveUnitInfo->isEnabled()) << shown();

    form.reset();
    auto again = openGunUnits();
    for (const auto &[member, value] : typed)
        EXPECT_EQ(((*again).*member)->text(), value)
            << ((*again).*member)->objectName().toStdString();
    // Stricter than the tests above: reading, saving and reopening must show no message at all,
    // not merely none about a failure.
    EXPECT_TRUE(dialogs.messages().isEmpty()) << shown();
}

} // namespace
