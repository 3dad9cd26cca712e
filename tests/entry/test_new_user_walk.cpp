// The entry walk of a new user through the whole program against the built devserver with the
// project's fixtures: the declaring unit (13800138020) logs in, opens "运动员参赛报名", chooses a
// game and a sport, enters an athlete in an event, sees him in the entry tree, and withdraws
// the entry after the question. With ARENA_SCREENSHOTS naming a folder, the main window is
// saved there at each step.

#include "DemoSession.h"
#include "DownScrollBox.h"
#include "TreeLines.h"
#include "Uform_entry.h"
#include "WalkLists.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using arena::test::treeShows;
using entrytest::rowNamed;

class NewUserWalk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        CreateApplicationForms();
    }
    void TearDown() override { DestroyApplicationForms(); }

    void snapshot(const char *name) {
        const QString folder = qEnvironmentVariable("ARENA_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QApplication::processEvents();
        // The page itself: the function list may lie over it on a narrow virtual screen.
        FrmEntry->LayoutForm->grab().save(QDir(folder).filePath(QLatin1String(name) + ".png"));
    }

    // Every detail field lies whole inside each box that holds it, up to the detail box's
    // visible area: no box cuts its right edge.
    static void expectDetailFieldsWhole(int windowWidth) {
        NewMainForm->resize(windowWidth, 900);
        QApplication::processEvents();
        const QWidget *viewport = FrmEntry->sbEntryInfo->viewport();
        for (const QWidget *field : std::initializer_list<const QWidget *>{
                 FrmEntry->edtName, FrmEntry->edtResult[0], FrmEntry->btnDeleteEntry}) {
            const QPoint rightEdge(field->width(), 0);
            for (const QWidget *box = field->parentWidget(); box; box = box->parentWidget()) {
                EXPECT_LE(field->mapTo(box, rightEdge).x(), box->width())
                    << field->objectName().toStdString() << " cut by "
                    << box->objectName().toStdString() << " at window width " << windowWidth;
                if (box == viewport)
                    break;
            }
        }
    }

    QTemporaryDir files;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
};

TEST_F(NewUserWalk, TheDeclaringUnitEntersAnAthleteAndWithdrawsTheEntry) {
    LoginForm->edtuser->setEditText(QStringLiteral("13800138020"));
    LoginForm->edtpwd->setText(QStringLiteral("Arena2026"));
    LoginForm->btnLoginClick();
    ASSERT_EQ(DM->UserFlag, 20) << dialogs.messages().join('|').toStdString();
    NewMainForm->resize(1440, 900);
    NewMainForm->show();
    QPushButton *entryButton = NewMainForm->Buttons.value(QStringLiteral("btnAthlete_Entry"));
    ASSERT_NE(entryButton, nullptr);
    ASSERT_EQ(entryButton->text(), QStringLiteral("运动员参赛报名"));
    entryButton->click();
    ASSERT_EQ(NewMainForm->CurrentPageLayout, FrmEntry->LayoutForm);
    snapshot("1-page");

    FrmEntry->cmbEntryGame->setCurrentIndex(
        FrmEntry->cmbEntryGame->findText(QStringLiteral("演示市第十届运动会")));
    FrmEntry->cmbEntryGameClosePopup();
    FrmEntry->ListSportsItemClick(rowNamed(FrmEntry->ListSports, QStringLiteral("田径")));
    TTwoLineListItem *athlete = rowNamed(FrmEntry->ListAthletes, QStringLiteral("王浩然"));
    ASSERT_NE(athlete, nullptr);
    FrmEntry->ListAthletes->setCurrentItem(athlete);
    FrmEntry->ListAthletesItemClick(athlete);
    EXPECT_FALSE(treeShows(*FrmEntry->treeEntryAthletes, QStringLiteral("王浩然"))); // no entry yet
    TTwoLineListItem *event = rowNamed(FrmEntry->ListEntry, QStringLiteral("男子乙组60米"));
    ASSERT_NE(event, nullptr);
    FrmEntry->ListEntry->setCurrentItem(event);
    FrmEntry->ListEntryItemClick(event);
    snapshot("2-event");
    FrmEntry->mEntryNewClick();
    EXPECT_TRUE(treeShows(*FrmEntry->treeEntryAthletes, QStringLiteral("王浩然")));
    EXPECT_EQ(event->Detail(), QStringLiteral("已报名"));
    snapshot("3-entered");
    for (const int windowWidth : {1440, 1920})
        expectDetailFieldsWhole(windowWidth);
    NewMainForm->resize(1440, 900);

    dialogs.nextAnswer(platform::Dialogs::Yes);
    FrmEntry->btnDeleteEntryClick();
    EXPECT_FALSE(treeShows(*FrmEntry->treeEntryAthletes, QStringLiteral("王浩然")));
    snapshot("4-withdrawn");
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("继续操作将取消该报项，请谨慎操作！\r\r是否继续取消？")});
}

} // namespace
