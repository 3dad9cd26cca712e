// A new user's walk against the built devserver with the project's fixtures, through the whole
// program as scripts/run.sh runs it: the demo coach opens the personal centre, links a sports
// school, tries a weak password, changes it to the one the fixtures know, logs out and logs in
// again with it.

#include "AppForms.h"
#include "Datamodule.h"
#include "DemoSession.h"
#include "Frmmainnew.h"
#include "LoopbackPorts.h"
#include "Uform_personal.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PersonalWalk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        DeploymentSettings::setOverrideForTests(
            "FaceApiHost", QStringLiteral("http://127.0.0.1:%1").arg(refusing.port()));
        CreateApplicationForms();
    }
    void TearDown() override { DestroyApplicationForms(); }
    void login(const QString &password) {
        LoginForm->edtuser->setEditText(QStringLiteral("13800138023"));
        LoginForm->edtpwd->setText(password);
        LoginForm->btnLoginClick();
    }
    // Types into a box as the user does, so that its change handlers run (ASCII only).
    static void typeInto(QLineEdit *box, const QString &text) {
        box->clear();
        QTest::keyClicks(box, text);
    }
    QString lastMessage() const {
        return dialogs.messages().isEmpty() ? QString() : dialogs.messages().last();
    }
    // With PERSONAL_SHOTS naming a folder, the main window as the user sees it at each step.
    static void shot(const char *name) {
        const QString folder = qEnvironmentVariable("PERSONAL_SHOTS");
        if (folder.isEmpty())
            return;
        NewMainForm->resize(1280, 800);
        QCoreApplication::processEvents();
        NewMainForm->grab().save(QDir(folder).filePath(QLatin1String(name) + ".png"));
    }

    QTemporaryDir files;
    arena::test::DemoSession demo;
    arena::test::RefusingPort refusing;
    platform::ScriptedDialogs dialogs;
};

TEST_F(PersonalWalk, TheCoachLinksASchoolChangesThePasswordAndLogsInWithIt) {
    login(QStringLiteral("Arena2026"));
    ASSERT_TRUE(NewMainForm->isVisible()) << lastMessage().toStdString();
    NewMainForm->btnPersonal->click();
    TFrmPersonal &page = *FrmPersonal;
    ASSERT_FALSE(page.LayoutForm->isHidden());
    EXPECT_EQ(page.lbFormTitle->text(), "用户个人中心");
    EXPECT_FALSE(page.imgPhoto->pixmap().isNull()) << "the coach's demo photo";
    EXPECT_EQ(page.edtOrgName->text(), "演示市体育局");
    EXPECT_FALSE(page.btnLinkSchool->isHidden());
    shot("1-personal");

    // Link a sports school of the organisation.
    page.btnLinkSchool->click();
    page.edtKey->setText(QStringLiteral("体校"));
    page.btnGetSchoolList->click();
    ASSERT_EQ(page.cmbSchoolList->count(), 2) << lastMessage().toStdString();
    page.cmbSchoolList->setCurrentIndex(0);
    page.cmbSchoolListChange();
    EXPECT_EQ(page.cmbSchoolList->currentText(), "演示市少年体校");
    ASSERT_EQ(page.cmbUserPower->count(), 2);
    page.cmbUserPower->setCurrentIndex(page.cmbUserPower->findText(QStringLiteral("体校主教练")));
    typeInto(page.edtSchoolPass, QStringLiteral("wrong"));
    shot("2-school-link");
    page.btnSchoolLinkGo->click();
    EXPECT_EQ(lastMessage(), "体校关联密码错误，请向体校索取正确的关联密码！");
    EXPECT_EQ(DM->StatusInt, 3);
    typeInto(page.edtSchoolPass, QStringLiteral("tx2101"));
    page.btnSchoolLinkGo->click();
    EXPECT_EQ(DM->UserPower, 2);
    EXPECT_EQ(DM->StatusInt, 4);
    EXPECT_TRUE(page.School_Layout->isHidden());

    // A weak password first, then the one the fixtures know.
    page.btnChangePass->click();
    typeInto(page.edtPassword_Old, QStringLiteral("Arena2026"));
    typeInto(page.edtPassword_New, QStringLiteral("123456"));
    typeInto(page.edtPassword_New2, QStringLiteral("123456"));
    shot("3-password");
    page.btnChangePassGo->click();
    EXPECT_EQ(lastMessage(), "用户密码太过简单！");
    EXPECT_FALSE(page.ChangePass_Layout->isHidden());
    typeInto(page.edtPassword_New, QStringLiteral("Coach2027"));
    typeInto(page.edtPassword_New2, QStringLiteral("Coach2027"));
    page.btnChangePassGo->click();
    EXPECT_EQ(lastMessage(), "密码修改成功，请重新登录！");
    EXPECT_FALSE(NewMainForm->isVisible());
    EXPECT_TRUE(LoginForm->isVisible());

    login(QStringLiteral("Coach2027"));
    ASSERT_TRUE(NewMainForm->isVisible()) << lastMessage().toStdString();
    EXPECT_EQ(DM->UserID, "10023");
    EXPECT_EQ(DM->StatusInt, 3) << "the new login starts from the server's values";
    NewMainForm->btnPersonal->click();
    EXPECT_FALSE(page.LayoutForm->isHidden());
    EXPECT_FALSE(page.imgPhoto->pixmap().isNull());
    EXPECT_TRUE(page.ChangePass_Layout->isHidden());
}

} // namespace
