/*
 * Points the deployment settings at the loopback and builds a TDM on them for each test. SetUp
 * sets the overrides before it creates the module, then gives it the ports of the organisation and
 * the parent; TearDown destroys the module before it clears the overrides.
 */
#include "DmFixture.h"

#include "LoopbackPorts.h"

namespace coretest {

int refusingPort() {
    // Static, so the port is taken at the first call and later calls return the same number.
    static const arena::test::RefusingPort refusing;
    return refusing.port();
}

void setTestDeployment(int platformPort) {
    DeploymentSettings::clearOverridesForTests();
    DeploymentSettings::setOverrideForTests("SignKey", SignKeyText);
    DeploymentSettings::setOverrideForTests("CipherKey", CipherKeyText);
    DeploymentSettings::setOverrideForTests("PlatformHost0", "127.0.0.1");
    DeploymentSettings::setOverrideForTests("PlatformHost1", "127.0.0.1");
    DeploymentSettings::setOverrideForTests("PlatformPort", QString::number(platformPort));
    DeploymentSettings::setOverrideForTests(
        "FaceApiHost", QStringLiteral("http://127.0.0.1:%1").arg(refusingPort()));
}

void DmFixture::SetUp() {
    setTestDeployment(platform.port());
    dm = std::make_unique<TDM>();
    dm->ServerIP = "127.0.0.1";
    dm->ServerPort = QString::number(org.port());
    dm->ParentServerIP = "127.0.0.1";
    dm->ParentServerPort = QString::number(parent.port());
    dm->SetWorkStartCallback([this] { ++workStarts; });
    dm->SetWorkEndCallback([this] { ++workEnds; });
}

void DmFixture::TearDown() {
    dm.reset();
    DeploymentSettings::clearOverridesForTests();
}

} // namespace coretest
