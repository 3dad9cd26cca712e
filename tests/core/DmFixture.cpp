#include "DmFixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace coretest {

int bindLoopback(int &port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

int closedPort() {
    // Bind, read the port the system chose and close again: nobody listens there now.
    int port = 0;
    close(bindLoopback(port));
    return port;
}

void setTestDeployment(int platformPort) {
    DeploymentSettings::clearOverridesForTests();
    DeploymentSettings::setOverrideForTests("SignKey", SignKeyText);
    DeploymentSettings::setOverrideForTests("CipherKey", CipherKeyText);
    DeploymentSettings::setOverrideForTests("PlatformHost0", "127.0.0.1");
    DeploymentSettings::setOverrideForTests("PlatformHost1", "127.0.0.1");
    DeploymentSettings::setOverrideForTests("PlatformPort", QString::number(platformPort));
    DeploymentSettings::setOverrideForTests(
        "FaceApiHost", QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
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
