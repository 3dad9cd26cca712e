#include "ShellFixture.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "Ulogin.h"
#include "shared/DeploymentSettings.h"
#include "shared/JsonValue.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace shelltest {

void ShellFixture::SetUp() {
    // A fresh home for every test: settings, logos and saved files of an earlier test or run
    // cannot make a check pass. Its parent is fresh too, for names that try to climb out.
    ASSERT_TRUE(root.isValid());
    home = QDir(root.path()).filePath("home");
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qunsetenv(variable);
    QDir::setCurrent(home);
    ASSERT_GT(refusing.port(), 0);
    DeploymentSettings::clearOverridesForTests();
    DeploymentSettings::setOverrideForTests("SignKey", SignKeyText);
    DeploymentSettings::setOverrideForTests("CipherKey", CipherKeyText);
    DeploymentSettings::setOverrideForTests("PlatformHost0", "127.0.0.1");
    DeploymentSettings::setOverrideForTests("PlatformHost1", "127.0.0.1");
    DeploymentSettings::setOverrideForTests("PlatformPort", QString::number(platform.port()));
    DeploymentSettings::setOverrideForTests("ServiceCredential", "_test_abc:135246");
    DeploymentSettings::setOverrideForTests(
        "FaceApiHost", QStringLiteral("http://127.0.0.1:%1").arg(refusing.port()));
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    // Every show of the login form checks the version: the installed one is the newest here.
    answerVersions("9.0.2022.0522");
    createForms();
    // A fake server stopped before its accept loop ran never stops: one exchange with each.
    for (fake::FakeServer *server : {&platform, &org})
        DM->Func->CallAppBare(0, "127.0.0.1", QString::number(server->port()), "APP_Ready", "",
                              nullptr, false);
    DM->Func->SetLastError(0, {});
    platform.clear();
    org.clear();
}

void ShellFixture::createForms() {
    CreateApplicationForms(moduleFolder());
}

void ShellFixture::TearDown() {
    DestroyApplicationForms();
    dialogs.reset();
    DeploymentSettings::clearOverridesForTests();
    QDir::setCurrent(QDir::tempPath()); // the home goes with the fixture
}

std::string ShellFixture::loginRow(const QMap<QString, QString> &keys) const {
    JsonValue row = JsonValue::object();
    row.add("orgid", "ORG1")
        .add("orgname", "测试市体育局")
        .add("serverip", "127.0.0.1")
        .add("serverport", QString::number(org.port()))
        .add("systemname", "测试平台")
        .add("functionpass", "FP1");
    for (auto it = keys.begin(); it != keys.end(); ++it)
        row.set(it.key(), it.value());
    return "[" + row.toJson().toStdString() + "]";
}

void ShellFixture::answerVersions(const QString &client) {
    JsonValue row = JsonValue::object();
    row.add("version_win32_v9", client);
    platform.on("Interface_Common_Function_Portal", "checkversion",
                fake::Answer::rows("[" + row.toJson().toStdString() + "]"));
}

void ShellFixture::answerLogin(const QMap<QString, QString> &keys) {
    platform.on("Interface_User_Login", fake::Answer::rows(loginRow(keys)));
}

void ShellFixture::showLogin() {
    LoginForm->show();
    QTest::qWaitFor([] { return !LoginForm->VersionCheckPending; }, 10000);
}

void ShellFixture::login(const QString &phone, const QString &password) {
    LoginForm->edtuser->setEditText(phone);
    LoginForm->edtpwd->setText(password);
    LoginForm->btnLoginClick();
}

} // namespace shelltest
