#pragma once
// The data module of the demo administrator (13800138000) as the login leaves him, talking to
// a devserver started with the project's fixtures and development settings.

#include "Datamodule.h"
#include "DevServerProcess.h"
#include "shared/DeploymentSettings.h"

#include <memory>

namespace arena::test {

inline const QString DevSettings =
    QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini");
inline const QString DevFixtures = QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures");

// Points the deployment settings at the server (platform and organisation alike) and logs the
// administrator in; null when the server does not run.
inline std::unique_ptr<TDM> DemoAdministrator(const DevServerProcess &server) {
    if (server.port() <= 0)
        return nullptr;
    DeploymentSettings::clearOverridesForTests();
    DeploymentSettings::reloadForTests(DevSettings);
    DeploymentSettings::setOverrideForTests("PlatformPort", server.portText());
    auto dm = std::make_unique<TDM>();
    dm->SetServer(QStringLiteral("127.0.0.1"), server.port());
    dm->Func->SetServer(dm->ServerIP, dm->ServerPort);
    dm->OrgID = QStringLiteral("DEV001");
    dm->UserID = QStringLiteral("10001");
    dm->StaffID = QStringLiteral("S10001");
    dm->FunctionPass = QStringLiteral("DEVFUNCPASS10001");
    dm->UserFlag = 22;
    dm->UserPower = 9;
    dm->OrgFuncType = 1;
    return dm;
}

} // namespace arena::test
