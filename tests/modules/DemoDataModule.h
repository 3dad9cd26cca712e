#pragma once
// The project's devserver on the development settings and fixtures, with a data module pointed
// at it as the demo's login leaves the organisation: the pages' demo roads start from here.

#include "Datamodule.h"
#include "DevServerProcess.h"
#include "shared/DeploymentSettings.h"

#include <memory>

namespace arena::test {

// Starts `server` (downloads served from `files`) with the development settings pointed at it,
// as the program's forms find them at login; false when it did not start. Undo with endDemo().
inline bool startDemoServer(DevServerProcess &server, const QString &files) {
    const QString settings = QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini");
    if (!server.start(settings, QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures"),
                      files))
        return false;
    DeploymentSettings::clearOverridesForTests();
    DeploymentSettings::reloadForTests(settings);
    DeploymentSettings::setOverrideForTests("PlatformPort", server.portText());
    return true;
}

// Starts the server as above and returns the data module on it; null when the server did not
// start. Undo with endDemo().
inline std::unique_ptr<TDM> startDemoDataModule(DevServerProcess &server, const QString &files) {
    if (!startDemoServer(server, files))
        return nullptr;
    auto dm = std::make_unique<TDM>();
    dm->SetServer(QStringLiteral("127.0.0.1"), server.port());
    dm->Func->SetServer(dm->ServerIP, dm->ServerPort);
    dm->OrgID = QStringLiteral("DEV001");
    return dm;
}

inline void endDemo() {
    DeploymentSettings::reloadForTests(DeploymentSettings::defaultPath());
}

} // namespace arena::test
