// Two demo users of two organisations, one after the other, through the real main window: the
// second finds nothing of the first on the pages both opened, and has no record of the first to
// write to.
#include "DemoSession.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "TreeLines.h"
#include "TwoLineList.h"
#include "Uform_para.h"
#include "Uform_staff.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList texts(const TTwoLineList *list) {
    return arena::test::listLines(*list);
}

QStringList items(const QComboBox *box) {
    QStringList all;
    for (int i = 0; i < box->count(); ++i)
        if (!box->itemText(i).isEmpty())
            all << box->itemText(i);
    return all;
}

class SessionChange : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        CreateApplicationForms();
    }
    void TearDown() override { DestroyApplicationForms(); }

    void loginAs(const QString &user) {
        LoginForm->show();
        LoginForm->edtuser->setEditText(user);
        LoginForm->edtpwd->setText(QStringLiteral("Arena2026"));
        LoginForm->btnLoginClick();
        ASSERT_TRUE(NewMainForm->isVisible()) << dialogs.messages().join('|').toStdString();
    }
    void press(const char *button) {
        auto *pressed = NewMainForm->findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(pressed, nullptr) << button;
        NewMainForm->OpenFunctionPage(pressed);
    }
    // The judge games and the chosen one, then the coaches of the first unit.
    void openBothPages() {
        press("btnJudge_Para");
        if (FrmPara->ListJudgeGames->count() > 0) {
            auto *first = static_cast<TTwoLineListItem *>(FrmPara->ListJudgeGames->item(0));
            FrmPara->ListJudgeGames->setCurrentItem(first);
            FrmPara->ListJudgeGamesItemClick(first);
        }
        press("btnCoach_Info");
        if (FrmStaff->cmbUnit->count() > 0)
            FrmStaff->cmbUnit->setCurrentIndex(0);
        FrmStaff->btnQueryClick();
    }

    QTemporaryDir files;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
};

TEST_F(SessionChange, TheNextOrganisationSeesAndWritesNothingOfTheLast) {
    loginAs(QStringLiteral("13800138000"));
    openBothPages();
    const QStringList judgeGames = texts(FrmPara->ListJudgeGames);
    const QString judgeGameId = FrmPara->edtJudgeGameID->text();
    const QStringList coaches = texts(FrmStaff->ListAthletes);
    const QStringList units = items(FrmStaff->cmbUnit);
    ASSERT_FALSE(judgeGames.isEmpty()) << "the demo organisation has judge games";
    ASSERT_FALSE(judgeGameId.isEmpty());
    ASSERT_FALSE(coaches.isEmpty()) << "and coaches";

    NewMainForm->ReturnToLogin();
    loginAs(QStringLiteral("13800138039"));
    // Before the pages open again: nothing of the first organisation is held.
    EXPECT_TRUE(FrmPara->ListJudgeGames->count() == 0);
    EXPECT_TRUE(FrmPara->edtJudgeGameID->text().isEmpty());
    EXPECT_FALSE(FrmPara->plJudgeGameInfo->isEnabled()) << "no judge game to write to";
    EXPECT_EQ(FrmStaff->ListAthletes->count(), 0);
    EXPECT_TRUE(FrmStaff->CurStaffID.isEmpty());

    press("btnJudge_Para");
    EXPECT_NE(FrmPara->edtJudgeGameID->text(), judgeGameId);
    EXPECT_FALSE(FrmPara->plJudgeGameInfo->isEnabled()) << "nothing chosen yet";
    for (const QString &game : texts(FrmPara->ListJudgeGames))
        EXPECT_FALSE(judgeGames.contains(game)) << game.toStdString();
    press("btnCoach_Info");
    for (const QString &coach : texts(FrmStaff->ListAthletes))
        EXPECT_FALSE(coaches.contains(coach)) << coach.toStdString();
    // Its own registration units, none of the first organisation's, and its own coaches.
    EXPECT_FALSE(items(FrmStaff->cmbUnit).isEmpty());
    for (const QString &unit : items(FrmStaff->cmbUnit))
        EXPECT_FALSE(units.contains(unit)) << unit.toStdString();
    openBothPages();
    EXPECT_GT(FrmStaff->ListAthletes->count(), 0) << dialogs.messages().join('|').toStdString();
    for (const QString &coach : texts(FrmStaff->ListAthletes))
        EXPECT_FALSE(coaches.contains(coach)) << coach.toStdString();
}

} // namespace
