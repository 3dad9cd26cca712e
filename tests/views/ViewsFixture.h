#pragma once
// A data module on fake servers with the report library stand-in as its report library, a
// scripted dialog service, a desktop opener that records instead of opening, and its own
// documents folder.

#include "DmFixture.h"
#include "QStringPrinting.h"
#include "ReceivedRequests.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <ostream>

namespace viewstest {

// The report library stand-ins: full/ has every export the library has, partial/ lacks
// StandardTablePDF and NewTextPaper.
QString docsmithFolder(const char *variant);
QString docsmithFile(const char *variant = "full");
// The calls the report stand-in received since the last look, one per line.
QStringList reportCalls(const char *variant = "full");
// The general fingerprint module stand-in of tests/updater.
QString touchprintFolder();
QStringList fingerCalls();

class RecordingOpener final : public platform::DesktopOpener {
public:
    RecordingOpener() { m_previous = install(this); }
    ~RecordingOpener() override { install(m_previous); }
    QList<QUrl> launched;

protected:
    bool launch(const QUrl &target) override {
        launched.append(target);
        return true;
    }

private:
    platform::DesktopOpener *m_previous = nullptr;
};

class ViewsFixture : public coretest::DmFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Session values of a logged-in user on the organisation fake server.
    void logIn(const QString &userId = QStringLiteral("u1"));

    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<RecordingOpener> opener;
    QTemporaryDir documents;
};

using fake::bodyKeys;
using fake::requestsOf;

} // namespace viewstest
