// The athlete pages tried as a new user would, against the built devserver and the project's
// fixtures: the demo administrator queries a unit's athletes and opens one, the declaring unit
// sees only its own. With ATHLETE_SCREENSHOTS set to a folder, the pages are saved there.

#include "Datamodule.h"
#include "DevServerProcess.h"
#include "TwoLineList.h"
#include "Uform_athlete.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AthleteDemoRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start(QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini"),
                                 QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures"),
                                 files.path()));
        DeploymentSettings::clearOverridesForTests();
        DeploymentSettings::reloadForTests(
            QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini"));
        DeploymentSettings::setOverrideForTests("PlatformPort", server.portText());
        dm = std::make_unique<TDM>();
        dm->SetServer(QStringLiteral("127.0.0.1"), server.port());
        dm->Func->SetServer(dm->ServerIP, dm->ServerPort);
        dm->OrgID = QStringLiteral("DEV001");
        dm->OrgFuncType = 1;
        dm->IDCardFlag = 1;
    }
    void TearDown() override {
        form.reset();
        dm.reset();
        DeploymentSettings::reloadForTests(DeploymentSettings::defaultPath());
    }

    // The session as the login answer of the demo user leaves it.
    void logIn(const char *userId, int userFlag, int orgType, const char *unit) {
        dm->UserID = QString::fromLatin1(userId);
        dm->StaffID = QStringLiteral("S") + dm->UserID;
        dm->FunctionPass = QStringLiteral("DEVFUNCPASS") + dm->UserID;
        dm->UserFlag = userFlag;
        dm->UserPower = 9;
        dm->OrgType = orgType;
        dm->Unit = QString::fromUtf8(unit);
        form = std::make_unique<TFrmAthlete>(*dm);
        form->resize(1400, 860);
        form->show();
    }

    // The main window's four calls for one of its athlete entries.
    void open(int pageCode, int athleteType, bool canAdd) {
        form->OpenPage(dm->UserFlag, dm->StaffID, athleteType, 0, QString(), false, canAdd, false,
                       pageCode, -1);
        form->SetBatchEditAllowed(true);
        form->SetSystemKind(1);
        form->ApplyPageMode(nullptr);
    }

    void shoot(const char *name) {
        const QString folder = qEnvironmentVariable("ATHLETE_SCREENSHOTS");
        QApplication::processEvents(); // the layouts settle as under the event loop
        if (!folder.isEmpty())
            form->LayoutForm->grab().save(QDir(folder).filePath(QString::fromLatin1(name)));
    }

    QStringList rowUnits() const {
        QStringList units;
        for (int i = 0; i < form->ListAthletes->count(); ++i)
            units << form->ListAthletes->Row(i)->DataValue(QStringLiteral("unit"));
        return units;
    }

    QTemporaryDir files;
    arena::test::DevServerProcess server;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmAthlete> form;
};

TEST_F(AthleteDemoRoad, AdministratorQueriesAUnitAndOpensAnAthlete) {
    logIn("10001", 22, 2, "");
    open(3, -3, false); // 注册资料管理 of the management group
    EXPECT_EQ(form->lbFormTitle->text(), QStringLiteral("运动员资料管理"));
    EXPECT_EQ(form->cmbUnit->count(), 4);
    EXPECT_EQ(form->ListAthletes->count(), 0); // no unit chosen yet: the first query waits
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();

    form->cmbUnit->setCurrentIndex(1); // 第二中学
    form->cmbUnitClosePopup(form->cmbUnit);
    form->btnQueryClick(form->btnQuery);
    ASSERT_EQ(form->ListAthletes->count(), 2) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(rowUnits(), QStringList({"第二中学", "第二中学"}));
    EXPECT_EQ(form->lbAthleteCounts->text(), QStringLiteral("共有：2 人"));
    EXPECT_EQ(form->edtName_Athlete->text(), QStringLiteral("刘思雨"));
    EXPECT_FALSE(form->plRequest2->isHidden()); // her exchange request waits
    shoot("admin_first.png");

    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(1));
    EXPECT_EQ(form->CurAthleteID, QStringLiteral("A10005"));
    EXPECT_EQ(form->edtName_Athlete->text(), QStringLiteral("王子涵"));
    EXPECT_EQ(form->btnModify_Athlete->x(), 4);
    EXPECT_FALSE(form->btnModify_Athlete->isHidden());
    EXPECT_EQ(form->btnApproveOK->text(), QStringLiteral("审核通过"));
    EXPECT_EQ(form->btnApproveOK->x(), 96);
    EXPECT_EQ(form->btnApproveFail->x(), 188);
    EXPECT_FALSE(form->btnReport->isHidden());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    shoot("admin_athlete.png");
}

TEST_F(AthleteDemoRoad, DeclaringUnitSeesOnlyItsOwnAthletes) {
    logIn("10020", 20, 1, "第一中学");
    open(3, 11, true); // 注册资料管理 of the registration group
    EXPECT_EQ(form->cmbUnit->count(), 1);
    EXPECT_EQ(form->cmbUnit->currentText(), QStringLiteral("第一中学"));
    EXPECT_FALSE(form->btnAddAthlete->isHidden());
    form->cmbSport->setCurrentIndex(0); // 田径
    form->btnQueryClick(form->btnQuery);
    ASSERT_EQ(form->ListAthletes->count(), 2) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(rowUnits(), QStringList({"第一中学", "第一中学"}));
    form->cmbSport->setCurrentIndex(-1);
    form->cmbSport->setEditText(QString());
    form->edtName_Search->setText(QStringLiteral("赵"));
    form->btnQueryClick(form->btnQuery); // another unit's athlete stays out of his list
    EXPECT_EQ(form->ListAthletes->count(), 0);
    form->edtName_Search->setText(QStringLiteral("李"));
    form->btnQueryClick(form->btnQuery);
    ASSERT_EQ(form->ListAthletes->count(), 1);
    EXPECT_EQ(form->edtName_Athlete->text(), QStringLiteral("李小红"));
    EXPECT_EQ(form->btnApproveOK->text(), QStringLiteral("确认资格"));
    EXPECT_TRUE(form->btnApproveFail->isHidden());
    shoot("unit_athlete.png");
}

} // namespace
