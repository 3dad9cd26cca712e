// The demo's on-site road end to end, as scripts/run.sh runs it: the built devserver with the
// project's fixtures, the demo administrator, a game and a sport chosen, the schedule tree, a
// start list in the grid and the LED opening page written into the LED folder.

#include "ResultFormFixture.h"

#include "Datamodule.h"
#include "DevServerProcess.h"
#include "Frame_led.h"
#include "Frame_ledpanel.h"
#include "Frame_stringgrid.h"
#include "RecordingOpener.h"
#include "Uform_result.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QTreeWidgetItem *child(QTreeWidgetItem *parent, const QString &start) {
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0).startsWith(start))
            return parent->child(i);
    return nullptr;
}

class ResultsDemoRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start(QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini"),
                                 QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures"),
                                 files.path()));
        DeploymentSettings::clearOverridesForTests();
        DeploymentSettings::reloadForTests(
            QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini"));
        DeploymentSettings::setOverrideForTests("PlatformPort", server.portText());
        resultstest::copyLedTemplates(start.path());
        dm = std::make_unique<TDM>();
        // The demo administrator as the login leaves him.
        dm->SetServer(QStringLiteral("127.0.0.1"), server.port());
        dm->Func->SetServer(dm->ServerIP, dm->ServerPort);
        dm->OrgID = QStringLiteral("DEV001");
        dm->UserID = QStringLiteral("10001");
        dm->StaffID = dm->LoginStaffID = QStringLiteral("S10001");
        dm->FunctionPass = QStringLiteral("DEVFUNCPASS10001");
        dm->UserFlag = 22;
        dm->UserPower = 9;
        dm->BaseFolder = start.path();
        form = std::make_unique<TFrmResult>(*dm);
    }
    void TearDown() override {
        form.reset();
        dm.reset();
        DeploymentSettings::reloadForTests(DeploymentSettings::defaultPath());
    }
    void click(QTreeWidgetItem *item) {
        ASSERT_NE(item, nullptr);
        form->treeSchedlues->setCurrentItem(item);
        form->treeSchedluesClick();
    }

    QTemporaryDir files, start;
    arena::test::DevServerProcess server;
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmResult> form;
};

TEST_F(ResultsDemoRoad, TheAdministratorWalksFromTheGameToTheLedPage) {
    form->OpenLiveResults();
    ASSERT_EQ(form->cmbEntryGame->count(), 2) << dialogs.messages().join(u'|').toStdString();
    form->cmbEntryGame->setCurrentIndex(0);
    form->cmbEntryGameClosePopup();
    EXPECT_EQ(form->lbFormTitle->text(), "演示市第十届运动会-赛事编排及现场成绩处理");
    ASSERT_EQ(form->cmbGameSport_VRS->count(), 2);
    EXPECT_EQ(form->cmbGameSport_VRS->itemText(0), "田径");
    form->cmbGameSport_VRS->setCurrentIndex(0);
    form->cmbGameSport_VRSChange();

    QTreeWidgetItem *root = form->treeSchedlues->topLevelItem(0);
    ASSERT_NE(root, nullptr) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(root->text(0), "演示市第十届运动会-田径【共7项】");
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_FALSE(form->imgQRCode->pixmap().isNull());

    QTreeWidgetItem *sprint = child(child(root, "第一单元"), "09:00 男子甲组100米");
    click(child(sprint, "秩序编排"));
    EXPECT_EQ(form->ResultGrid_VRS->GetRowCount(), 8);
    EXPECT_EQ(form->ResultGrid_VRS->lbGridTitle->text(), "男子甲组100米-预赛-小项秩序单，共8行");

    click(child(child(sprint, "轮次汇总成绩"), "第1组"));
    EXPECT_EQ(form->ResultGrid_VRS->GetRowCount(), 4);
    ASSERT_FALSE(form->plLED->isHidden());
    const QString page = form->plLED->myLED->GetTextFileName();
    EXPECT_EQ(page, start.filePath("templet/showtxt.txt"));
    form->plLED->btnLED_MatchInfo->click();
    EXPECT_TRUE(QFile::exists(page));
    EXPECT_GT(QFileInfo(page).size(), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();

    // A new schedule item appears in the rebuilt tree, and goes again.
    form->btnAddSchedule_VRSClick();
    form->edtScheduleGender_VRS->setEditText("女子");
    form->edtScheduleGroup_VRS->setEditText("乙组");
    form->edtScheduleEvent_VRS->setEditText("铅球");
    form->edtScheduleRound_VRS->setEditText("决赛");
    form->edtScheduleTime_VRS->setText("16:00");
    form->edtScheduleMatch_VRS->setText("第四单元");
    form->btnSaveSchedule_VRSClick();
    root = form->treeSchedlues->topLevelItem(0);
    EXPECT_EQ(root->text(0), "演示市第十届运动会-田径【共8项】");
    QTreeWidgetItem *added = child(child(root, "第四单元"), "16:00 女子乙组铅球");
    click(added);
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnDeleteSchdule_VRSClick();
    EXPECT_EQ(form->treeSchedlues->topLevelItem(0)->text(0), "演示市第十届运动会-田径【共7项】");
}

} // namespace
