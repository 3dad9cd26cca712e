// Two demo users of two organisations, one after the other, through the real main window: the
// second finds nothing of the first on any page, before or after opening it, and has no record
// of the first to write to.
#include "DemoSession.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "FunctionGroup.h"
#include "TreeLines.h"
#include "TwoLineList.h"
#include "Uform_athlete.h"
#include "Uform_home.h"
#include "Uform_para.h"
#include "Uform_staff.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

QStringList texts(const TTwoLineList *list) {
    return arena::test::listLines(*list);
}

// The texts the program's windows show, each with the name of a control that shows it.
using Shown = QMap<QString, QString>;

void addModelTexts(const QAbstractItemModel &model, const QModelIndex &parent, const QString &where,
                   Shown &out) {
    for (int r = 0; r < model.rowCount(parent) && r < 2000; ++r)
        for (int c = 0; c < model.columnCount(parent); ++c) {
            const QModelIndex index = model.index(r, c, parent);
            if (const QString text = index.data().toString(); !text.trimmed().isEmpty())
                out.insert(text, where);
            if (c == 0 && model.hasChildren(index))
                addModelTexts(model, index, where, out);
        }
}

// What the records of a page show: edits, memos and the rows of lists, trees and grids. With
// `lookups` also labels and the items of choice boxes, which hold code lists and titles too.
Shown shownTexts(bool lookups) {
    Shown out;
    for (QWidget *w : QApplication::allWidgets()) {
        if (LoginForm->isAncestorOf(w) || w == LoginForm)
            continue;
        const QString where = w->objectName().isEmpty() && w->parentWidget()
                                  ? w->parentWidget()->objectName()
                                  : w->objectName();
        const auto put = [&](const QString &text) {
            if (!text.trimmed().isEmpty())
                out.insert(text, where);
        };
        auto *box = qobject_cast<QComboBox *>(w);
        const bool inBox =
            qobject_cast<QComboBox *>(w->parentWidget()) ||
            (w->parentWidget() && w->parentWidget()->inherits("QComboBoxPrivateContainer"));
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && (lookups || !inBox))
            put(edit->text());
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            put(memo->toPlainText());
        else if (auto *rich = qobject_cast<QTextEdit *>(w))
            put(rich->toPlainText());
        else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model() && !inBox)
            addModelTexts(*view->model(), view->rootIndex(), where, out);
        else if (auto *label = qobject_cast<QLabel *>(w); label && lookups)
            put(label->text());
        else if (box && lookups) {
            // A box's items, whether its list was ever opened or not.
            put(box->currentText());
            for (int i = 0; i < box->count(); ++i)
                put(box->itemText(i));
        }
    }
    return out;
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

    // Every function button the user has, and on each page the first row of every list shown
    // and every tab with the first rows of its lists: what a user leaves chosen on the pages.
    void visitEveryPage() {
        for (TFunctionGroup *group : NewMainForm->plFuncButtons->findChildren<TFunctionGroup *>())
            for (QPushButton *button : group->Grid->findChildren<QPushButton *>()) {
                if (button->isHidden() || !button->isEnabled())
                    continue;
                button->click();
                chooseEverywhere(NewMainForm->CurrentPageLayout);
            }
        NewMainForm->btnPersonal->click();
    }
    static void chooseFirstRows(QWidget *page) {
        for (QListWidget *list : page->findChildren<QListWidget *>())
            if (list->isVisible() && list->count() > 0) {
                list->setCurrentRow(0);
                Q_EMIT list->itemClicked(list->item(0));
            }
    }
    static void chooseEverywhere(QWidget *page) {
        if (!page)
            return;
        chooseFirstRows(page);
        for (QTabWidget *tabs : page->findChildren<QTabWidget *>())
            for (int i = 0; tabs->isVisible() && i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i)) {
                    tabs->setCurrentIndex(i);
                    chooseFirstRows(tabs->widget(i));
                }
    }

    QTemporaryDir files;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
};

// The prompt line that the sub-unit box of the unit page shows again after every unit chosen.
const QString kUnitBoxPrompt = QStringLiteral("【批量添加二级单位名称】");

class SessionChangeOnEveryPage : public SessionChange,
                                 public ::testing::WithParamInterface<const char *> {};

TEST_P(SessionChangeOnEveryPage, NoPageShowsTheLastOrganisationsDataAfterTheNextLogin) {
    const QString second = QStringLiteral("13800138039");
    // What the second user's pages show on their own, in a run of their own.
    loginAs(second);
    visitEveryPage();
    const Shown ownTexts = shownTexts(true);
    DestroyApplicationForms();
    CreateApplicationForms();
    EnsurePageForms();
    const Shown builtIn = shownTexts(true);

    loginAs(QString::fromLatin1(GetParam()));
    visitEveryPage();
    Shown first = shownTexts(true);
    first.removeIf(
        [&](auto it) { return builtIn.contains(it.key()) || it.key() == kUnitBoxPrompt; });
    ASSERT_GT(first.size(), 20) << "the first user's pages show records";

    NewMainForm->ReturnToLogin();
    loginAs(second);
    const Shown kept = shownTexts(false);
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_FALSE(kept.contains(it.key()))
            << "before the pages open again, " << kept.value(it.key()).toStdString()
            << " still shows " << it.key().left(40).toStdString();
    visitEveryPage();
    const Shown after = shownTexts(true);
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_FALSE(after.contains(it.key()) && !ownTexts.contains(it.key()))
            << after.value(it.key()).toStdString() << " still shows "
            << it.key().left(40).toStdString();
}

// An organisation administrator with judge games and units, a sports school with athlete
// records, a training base with teams and plans, a shooting unit with guns.
INSTANTIATE_TEST_SUITE_P(FirstUsers, SessionChangeOnEveryPage,
                         ::testing::Values("13800138000", "13800138031", "13800138032",
                                           "13800138040"));

TEST_F(SessionChange, TheNextOrganisationSeesAndWritesNothingOfTheLast) {
    loginAs(QStringLiteral("13800138000"));
    const QString statistics = FrmHome->lbStatistics->text();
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
    // The home page counts the second organisation's registrations, not the first one's.
    EXPECT_NE(FrmHome->lbStatistics->text(), statistics);
    EXPECT_FALSE(FrmHome->lbStatistics->text().isEmpty());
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
    // Its athlete query lists its own athletes and none of the first organisation's.
    press("btnSchool_Athlete");
    FrmAthlete->cmbUnit->setCurrentText(QStringLiteral("东城区代表团"));
    FrmAthlete->btnQueryClick(nullptr);
    const QString athletes = texts(FrmAthlete->ListAthletes).join('\n');
    EXPECT_TRUE(athletes.contains(QStringLiteral("林子轩")))
        << dialogs.messages().join('|').toStdString();
    EXPECT_FALSE(athletes.contains(QStringLiteral("张小明"))) << athletes.toStdString();
}

} // namespace
