#include "DmFixture.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace coretest;

namespace {

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        setTestDeployment(refusingPort());
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // Each test starts without a remembered login.
        QFile::remove(platform::IniRegistryStore::filePathFor(registryRoot()));
    }
    void TearDown() override {
        QDir::setCurrent(previous);
        DeploymentSettings::clearOverridesForTests();
    }
    static QString registryRoot() {
        return QStringLiteral("Software\\Tarveloc\\Tarveloc_Arena_Desk");
    }
    QString versionFile() const { return folder.filePath("VersionInfo.ini"); }

    QTemporaryDir folder;
    QString previous;
};

TEST_F(Settings, WithoutAVersionFileTheDefaultsStayAndNothingIsWritten) {
    TDM dm;
    EXPECT_EQ(dm.VersionInfoFile, versionFile());
    dm.ReadModuleVersions();
    EXPECT_EQ(dm.TouchprintVersion, "1.1.2016.0401");
    EXPECT_FALSE(dm.AutoShowPhoto);
    dm.DocsmithVersion = "2.0";
    dm.SaveModuleVersions();
    EXPECT_FALSE(QFile::exists(versionFile()));
}

TEST_F(Settings, OnlyChangedVersionKeysAreRewritten) {
    const QByteArray original = "; delivered with the installation\r\n"
                                "[Versions]\r\n"
                                "TouchprintVersion = 1.1.2016.0301\r\n"
                                "DocsmithVersion=1.1.2016.0302\r\n"
                                "SchoolVersion=1.1.2016.0303\r\n"
                                "[Flags]\r\n"
                                "AutoShowPhoto=1\r\n";
    writeFile(versionFile(), original);
    TDM dm;
    dm.ReadModuleVersions();
    EXPECT_EQ(dm.TouchprintVersion, "1.1.2016.0301");
    EXPECT_EQ(dm.EnrollVersion, "1.1.2016.0101"); // missing key: the file's own default
    EXPECT_EQ(dm.IniEnrollVersion, "1.1.2016.0101");
    EXPECT_TRUE(dm.AutoShowPhoto);

    dm.SaveModuleVersions();
    EXPECT_EQ(readFile(versionFile()), original);

    dm.DocsmithVersion = "9.0.2022.0520";
    dm.TouchprintVersion = "5.0";
    dm.TouchprintVersion = "1.1.2016.0301"; // set back: not written again
    dm.SaveModuleVersions();
    QByteArray expected = original;
    expected.replace("DocsmithVersion=1.1.2016.0302", "DocsmithVersion=9.0.2022.0520");
    EXPECT_EQ(readFile(versionFile()), expected);
    EXPECT_EQ(dm.IniDocsmithVersion, "9.0.2022.0520");

    dm.AutoShowPhoto = false;
    dm.SaveModuleVersions();
    expected.replace("AutoShowPhoto=1", "AutoShowPhoto=0");
    EXPECT_EQ(readFile(versionFile()), expected);
}

TEST_F(Settings, NonNumericFlagReadsAsOff) {
    writeFile(versionFile(), "[Flags]\nAutoShowPhoto=yes\n");
    TDM dm;
    dm.ReadModuleVersions();
    EXPECT_FALSE(dm.AutoShowPhoto);
}

TEST_F(Settings, RememberedLoginRoundTripIsProtected) {
    {
        TDM dm;
        dm.OrgID = "A001";
        dm.SaveUserPass = 1;
        dm.SavedUserID = TDM::EncodeBase64Text("13800138000");
        dm.SavedPassword = "0123456789ABCDEF0123456789ABCDEF";
        dm.SaveLoginSettings();
        EXPECT_EQ(dm.LogoOrgID, "A001");
    }
    const platform::IniRegistryStore store(registryRoot());
    const QString stored = store.readString("DefaultValue", "Saved_Password");
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains("0123456789ABCDEF")); // never in the clear
    EXPECT_EQ(store.readString("DefaultValue", "CurOrgID"), "A001");

    TDM dm;
    dm.ReadLoginSettings();
    EXPECT_EQ(dm.SaveUserPass, 1);
    EXPECT_EQ(TDM::DecodeBase64Text(dm.SavedUserID), "13800138000");
    EXPECT_EQ(dm.SavedPassword, "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(dm.LogoOrgID, "A001");

    dm.SaveUserPass = 0;
    dm.SaveLoginSettings();
    TDM forgotten;
    forgotten.ReadLoginSettings();
    EXPECT_EQ(forgotten.SaveUserPass, 0);
    EXPECT_TRUE(forgotten.SavedUserID.isEmpty());
    EXPECT_TRUE(forgotten.SavedPassword.isEmpty());
}

TEST_F(Settings, PlainStoredPasswordIsAccepted) {
    platform::IniRegistryStore store(registryRoot());
    store.writeInt("DefaultValue", "SaveUserPass", 1);
    store.writeString("DefaultValue", "Saved_UserID", "MTM4MDAxMzgwMDA=");
    store.writeString("DefaultValue", "Saved_Password", "FEDCBA9876543210FEDCBA9876543210");
    TDM dm;
    dm.ReadLoginSettings();
    EXPECT_EQ(dm.SaveUserPass, 1);
    EXPECT_EQ(dm.SavedPassword, "FEDCBA9876543210FEDCBA9876543210");
}

TEST_F(Settings, RememberingWithoutAPasswordReadsAsNotRemembering) {
    platform::IniRegistryStore store(registryRoot());
    store.writeInt("DefaultValue", "SaveUserPass", 1);
    store.writeString("DefaultValue", "Saved_UserID", "MTM4MDAxMzgwMDA=");
    TDM dm;
    dm.ReadLoginSettings();
    EXPECT_EQ(dm.SaveUserPass, 0);
}

TEST_F(Settings, CurOrgIdIsWrittenOnlyWhenItChanges) {
    TDM dm;
    dm.OrgID = "A001";
    dm.SaveLoginSettings();
    platform::IniRegistryStore store(registryRoot());
    store.writeString("DefaultValue", "CurOrgID", "edited elsewhere");
    dm.SaveLoginSettings(); // same organisation: nothing written for it
    EXPECT_EQ(store.readString("DefaultValue", "CurOrgID"), "edited elsewhere");
    dm.OrgID = "B002";
    dm.SaveLoginSettings();
    EXPECT_EQ(store.readString("DefaultValue", "CurOrgID"), "B002");
}

} // namespace
