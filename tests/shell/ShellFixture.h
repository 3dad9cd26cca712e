#pragma once
// The program's data module and forms, created in their order, against two fake servers on
// the loopback: the platform server (login, registration) and the organisation's server that
// the login answer names.

#include "FakeServer.h"
#include "ReceivedRequests.h"
#include "platform/DesktopOpener.h"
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

// A loopback port that refuses connections for as long as this object lives.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort &) = delete;
    RefusingPort &operator=(const RefusingPort &) = delete;
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Notes what would have been opened on the desktop instead of opening it.
class RecordingOpener : public platform::DesktopOpener {
public:
    QList<QUrl> opened;

protected:
    bool launch(const QUrl &target) override {
        opened << target;
        return true;
    }
};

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
    // Types the credentials and presses the login button.
    void login(const QString &phone = "13800138000", const QString &password = "Secret#2026");

    QTemporaryDir root;
    QString home;
    RefusingPort refusing; // the face service's host: nothing answers there
    fake::FakeServer platform{fake::Keys{SignKeyText, CipherKeyText}};
    fake::FakeServer org{fake::Keys{SignKeyText, CipherKeyText}};
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    RecordingOpener opener;
    platform::DesktopOpener *previousOpener = nullptr;
};

} // namespace shelltest
