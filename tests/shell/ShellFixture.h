#pragma once
// The program's data module and forms, created in their order, against two fake servers on
// the loopback: the platform server (login, registration) and the organisation's server that
// the login answer names.

#include "FakeServer.h"
#include "LoopbackPorts.h"
#include "ReceivedRequests.h"
#include "RecordingOpener.h"
#include "platform/Dialogs.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace shelltest {

inline const char SignKeyText[] = "c2lnbmluZy1rZXktZm9yLXRlc3RzLW9ubHktMDEyMzQ1Njc4";
inline const char CipherKeyText[] = "VGVzdENpcGhlcjE2";

inline QString qs(const std::string &text) {
    return QString::fromStdString(text);
}

using fake::bodyKeys;
using fake::requestsOf;

// Every test runs in a fresh home folder (also the current folder), removed afterwards.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A login answer row: the organisation on the org fake server plus the given keys.
    std::string loginRow(const QMap<QString, QString> &keys) const;
    void answerLogin(const QMap<QString, QString> &keys);
    // The platform's version check names `client` as the newest main program.
    void answerVersions(const QString &client);
    // Where the program's forms look for the module libraries; the program's folder when empty.
    virtual QString moduleFolder() const { return {}; }
    // Every form of the program, in its order; a test of the start-up makes fewer.
    virtual void createForms();
    // Shows the login form and lets its version check, which follows the first paint, run.
    void showLogin();
    // Types the credentials and presses the login button.
    void login(const QString &phone = "13800138000", const QString &password = "Secret#2026");

    QTemporaryDir root;
    QString home;
    arena::test::RefusingPort refusing; // the face service's host: nothing answers there
    fake::FakeServer platform{fake::Keys{SignKeyText, CipherKeyText}};
    fake::FakeServer org{fake::Keys{SignKeyText, CipherKeyText}};
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    arena::test::RecordingOpener opener;
};

} // namespace shelltest
