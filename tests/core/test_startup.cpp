#include "DmFixture.h"
#include "FaceService.h"
#include "LoopbackPorts.h"

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

using namespace coretest;

namespace {

class Startup : public ::testing::Test {
protected:
    void TearDown() override {
        SetOrgPresetArgument({});
        DeploymentSettings::clearOverridesForTests();
    }
};

TEST_F(Startup, ConstructorDefaults) {
    setTestDeployment(refusingPort());
    SetOrgPresetArgument({});
    TDM dm;
    EXPECT_EQ(DM, &dm);
    EXPECT_EQ(dm.ClientPlatform, "WIN32");
    EXPECT_EQ(dm.ServerPort, "6818");
    EXPECT_EQ(dm.ServerPortNo, 6818);
    EXPECT_EQ(dm.ParentServerPort, "6818");
    EXPECT_EQ(dm.UnitServerPort, "6818");
    EXPECT_EQ(dm.ClientVersion, "9.0.2022.0522");
    EXPECT_EQ(dm.DocsmithVersion, "1.1.2016.0401");
    EXPECT_EQ(dm.IniResultVersion, "1.1.2016.0401");
    EXPECT_EQ(dm.SystemTitle, "运动档案系统云终端");
    EXPECT_EQ(dm.OrgFuncType, -1);
    EXPECT_EQ(dm.PendingRulesGameID, -1);
    EXPECT_EQ(dm.NonLocalTitle, "外地户籍");
    EXPECT_EQ(dm.ReportWidth, 800);
    EXPECT_EQ(dm.ReportHeight, 600);
    EXPECT_EQ(dm.ServicePorts, (std::array<int, 4>{6859, 6858, 6809, 6808}));
    EXPECT_EQ(dm.ReleaseNotes.size(), 69);
    EXPECT_TRUE(dm.CurOrgID.isEmpty());
    EXPECT_EQ(dm.GetSignKey(), SignKeyText);
    EXPECT_EQ(dm.Func->SignKey, SignKeyText);
    EXPECT_EQ(dm.Func->CipherKey, CipherKeyText);
    EXPECT_TRUE(dm.VersionInfoFile.endsWith("/VersionInfo.ini"));
}

struct PresetCase {
    QString argument;
    QString curOrgId;
    bool testMode;
};

TEST_F(Startup, OrganisationPreset) {
    setTestDeployment(refusingPort());
    const PresetCase cases[] = {
        {"A0012", "A0012", false},
        {"INTERFACETEST", "", true},
        {"1234567890123456789", "1234567890123456789", false},
        {"12345678901234567890", "1234567890123456789", false},
        {"体育局体育局体育局体育局", "体育局体育局体育局",
         false}, // 24 GBK bytes, cut at a whole character
    };
    for (const PresetCase &c : cases) {
        SetOrgPresetArgument(c.argument);
        TDM dm;
        EXPECT_EQ(dm.CurOrgID, c.curOrgId) << qPrintable(c.argument);
        EXPECT_EQ(dm.InterfaceTestMode, c.testMode);
    }
}

TEST_F(Startup, CreateWithoutANetworkKeepsTheDefaults) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const int dead = refusingPort();
    setTestDeployment(dead);
    DeploymentSettings::setOverrideForTests("PlatformHost0", "127.0.0.2");
    DeploymentSettings::setOverrideForTests("PlatformHost1", "127.0.0.3");
    SetOrgPresetArgument({});
    TDM *dm = CreateDataModule();
    ASSERT_EQ(DM, dm);
    EXPECT_FALSE(dm->PlatformHostSelected) << "probed once the login window is painted";
    EXPECT_EQ(dm->SelectPlatformHost(), 0);
    EXPECT_EQ(dm->PlatformHostIndex, 0);
    EXPECT_FALSE(dm->LocalIP.isEmpty());
    EXPECT_EQ(dm->TouchprintVersion, "1.1.2016.0401");
    EXPECT_TRUE(dm->FaceApiToken.isEmpty());
    EXPECT_EQ(dm->GetLastErrorCode(), -999);
    EXPECT_EQ(dm->BaseFolder, folder.path());
    EXPECT_EQ(dm->RequestCount, 0);
    EXPECT_EQ(dm->SaveUserPass, 0);

    bool reportClosed = false;
    bool engineAliveWhenClosed = false;
    dm->CloseReportModuleHook = [&] {
        reportClosed = true;
        engineAliveWhenClosed = DM && DM->Func != nullptr;
    };
    DestroyDataModule();
    EXPECT_EQ(DM, nullptr);
    EXPECT_TRUE(reportClosed);
    EXPECT_TRUE(engineAliveWhenClosed);
    QDir::setCurrent(previous);
}

// A platform server that takes every connection and never answers (a hung server, a proxy that
// swallows requests): the data module is made without asking it, and the probe, run once the
// login window is painted, waits once for a host named four times and keeps the defaults. The
// face token, fetched on first use, is bounded the same way: one try.
TEST_F(Startup, ASilentServerHoldsTheStartOnlyForTheProbeBounds) {
    const arena::test::SilentServer silent;
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    setTestDeployment(silent.port());
    for (const char *host : {"PlatformHost2", "PlatformHost3"})
        DeploymentSettings::setOverrideForTests(QString::fromLatin1(host), "127.0.0.1");
    DeploymentSettings::setOverrideForTests("FaceApiHost", QString::fromStdString(silent.url()));
    SetOrgPresetArgument({});
    const int probeBound = std::exchange(TDMServices::PlatformProbeTimeoutMs, 200);
    const int tokenBound = std::exchange(TFaceService::TokenTimeoutMs, 200);

    TDM *dm = CreateDataModule();
    ASSERT_EQ(DM, dm);
    EXPECT_EQ(silent.connections(), 0);
    EXPECT_EQ(dm->SelectPlatformHost(), 0);
    EXPECT_EQ(dm->GetLastErrorCode(), -999);
    EXPECT_TRUE(dm->FaceApiToken.isEmpty());
    EXPECT_EQ(dm->Func->GetTimeout(), 300000) << "later requests keep their usual bound";
    for (int i = 0; i < 100 && silent.connections() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(silent.connections(), 1) << "one probe of the one host";

    EXPECT_TRUE(dm->RefreshFaceApiToken().isEmpty());
    for (int i = 0; i < 100 && silent.connections() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(silent.connections(), 2) << "and one token try";

    DestroyDataModule();
    TDMServices::PlatformProbeTimeoutMs = probeBound;
    TFaceService::TokenTimeoutMs = tokenBound;
    QDir::setCurrent(previous);
}

} // namespace
