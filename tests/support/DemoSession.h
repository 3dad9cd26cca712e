#pragma once
// The demo as scripts/run.sh runs it, for the pages' end-to-end roads: the built devserver on the
// project's fixtures, the program's deployment settings taken from the devserver's file with the
// platform on this server's port, and data modules logged in as the demo users.

#include "Datamodule.h"
#include "DevServerProcess.h"
#include "shared/DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace arena::test {

class DemoSession {
public:
    DemoSession() = default;
    DemoSession(const DemoSession &) = delete;
    DemoSession &operator=(const DemoSession &) = delete;
    // The development defaults come back, so that no later test reaches this server.
    ~DemoSession() {
        DeploymentSettings::clearOverridesForTests();
        DeploymentSettings::reloadForTests(DeploymentSettings::defaultPath());
    }

    // Starts the server (downloads served from `files`); false when it did not start.
    [[nodiscard]] bool start(const QString &files) {
        const QString settings = QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini");
        if (!m_server.start(settings, QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures"),
                            files))
            return false;
        DeploymentSettings::clearOverridesForTests();
        DeploymentSettings::reloadForTests(settings);
        DeploymentSettings::setOverrideForTests("PlatformPort", m_server.portText());
        return true;
    }

    // start(), and the report library's deployment settings (read once a process, at its first
    // use) in a copy that names this server as the platform, written to `files`.
    [[nodiscard]] bool startForReportLibrary(const QString &files) {
        return start(files) && pointReportLibraryHere(files);
    }

    // A data module on this server for the demo organisation, before anyone logs in.
    std::unique_ptr<TDM> dataModule() const {
        auto dm = std::make_unique<TDM>();
        dm->SetServer(QStringLiteral("127.0.0.1"), m_server.port());
        dm->Func->SetServer(dm->ServerIP, dm->ServerPort);
        dm->OrgID = QStringLiteral("DEV001");
        return dm;
    }

    // The built report library reads the deployment settings once, from the file that
    // ARENADESK_DEPLOYMENT names: a copy of the development settings in `folder` with this server
    // as the platform. False when the copy could not be written.
    [[nodiscard]] bool pointReportLibraryHere(const QString &folder) const {
        const QString settings = QDir(folder).filePath(QStringLiteral("deployment.ini"));
        if (!m_server.writeDeployment(settings))
            return false;
        qputenv("ARENADESK_DEPLOYMENT", QFile::encodeName(settings));
        return true;
    }

    int port() const { return m_server.port(); }
    QString portText() const { return m_server.portText(); }

private:
    DevServerProcess m_server;
};

// One demo server for all the tests of a program that loads the built report library, which reads
// its settings once: the suite's SetUpTestSuite starts it, its TearDownTestSuite ends it.
class LibraryDemoServer {
public:
    void start() {
        m_files = std::make_unique<QTemporaryDir>();
        m_session = std::make_unique<DemoSession>();
        m_started = m_session->startForReportLibrary(m_files->path());
    }
    void stop() {
        m_session.reset();
        m_files.reset();
        m_started = false;
    }
    bool started() const { return m_started; }
    DemoSession &session() { return *m_session; }

private:
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<DemoSession> m_session;
    bool m_started = false;
};

// The session as the devserver's login answer leaves it for demo user `userId`.
inline void logInDemoUser(TDM &dm, const QString &userId, int userFlag, int userPower = 9) {
    dm.UserID = userId;
    dm.StaffID = dm.LoginStaffID = QStringLiteral("S") + userId;
    dm.FunctionPass = QStringLiteral("DEVFUNCPASS") + userId;
    dm.UserFlag = userFlag;
    dm.UserPower = userPower;
}

} // namespace arena::test
