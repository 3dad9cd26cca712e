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
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace shelltest {

namespace {

int closedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

} // namespace

void ShellFixture::SetUp() {
    DeploymentSettings::clearOverridesForTests();
    DeploymentSettings::setOverrideForTests("SignKey", SignKeyText);
    DeploymentSettings::setOverrideForTests("CipherKey", CipherKeyText);
    DeploymentSettings::setOverrideForTests("PlatformHost0", "127.0.0.1");
    DeploymentSettings::setOverrideForTests("PlatformHost1", "127.0.0.1");
    DeploymentSettings::setOverrideForTests("PlatformPort", QString::number(platform.port()));
    DeploymentSettings::setOverrideForTests("ServiceCredential", "_test_abc:135246");
    DeploymentSettings::setOverrideForTests(
        "FaceApiHost", QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    // Logo files and the remembered login start afresh in every test.
    QDir::setCurrent(QDir::homePath());
    QDir config(QDir::home().filePath("shell-config"));
    config.removeRecursively();
    qputenv("XDG_CONFIG_HOME", config.absolutePath().toUtf8());
    QFile::remove("Tarveloc.png");
    QFile::remove("Tarveloc_Left.png");
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    // Every show of the login form checks the version: the installed one is the newest here.
    answerVersions("9.0.2022.0522");
    CreateApplicationForms();
    // A fake server stopped before its accept loop ran never stops: one exchange with each.
    for (fake::FakeServer *server : {&platform, &org})
        DM->Func->CallAppBare(0, "127.0.0.1", QString::number(server->port()), "APP_Ready", "",
                              nullptr, false);
    DM->Func->SetLastError(0, {});
    platform.clear();
    org.clear();
}

void ShellFixture::TearDown() {
    DestroyApplicationForms();
    dialogs.reset();
    DeploymentSettings::clearOverridesForTests();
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

void ShellFixture::login(const QString &phone, const QString &password) {
    LoginForm->edtuser->setEditText(phone);
    LoginForm->edtpwd->setText(password);
    LoginForm->btnLoginClick();
}

} // namespace shelltest
