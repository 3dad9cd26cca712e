#include "DmSettings.h"

#include "platform/IniFile.h"
#include "platform/ProtectedSecret.h"
#include "platform/RegistryStore.h"

#include <QFileInfo>

namespace {

const QString VersionsSection = QStringLiteral("Versions");
const QString FlagsSection = QStringLiteral("Flags");
const QString AutoShowPhotoKey = QStringLiteral("AutoShowPhoto");
const QString MissingVersion = QStringLiteral("1.1.2016.0101");
const QString LoginSection = QStringLiteral("DefaultValue");

struct VersionSlot {
    const char *key;
    QString TDMBase::*field;
    QString TDMBase::*iniCopy;
};

// In the order the version file is written.
const VersionSlot VersionSlots[] = {
    {"TouchprintVersion", &TDMBase::TouchprintVersion, &TDMBase::IniTouchprintVersion},
    {"DocsmithVersion", &TDMBase::DocsmithVersion, &TDMBase::IniDocsmithVersion},
    {"SchoolVersion", &TDMBase::SchoolVersion, &TDMBase::IniSchoolVersion},
    {"EnrollVersion", &TDMBase::EnrollVersion, &TDMBase::IniEnrollVersion},
    {"ResultVersion", &TDMBase::ResultVersion, &TDMBase::IniResultVersion},
};

} // namespace

void TDMSettings::ReadModuleVersions() {
    platform::IniFile ini(VersionInfoFile);
    if (!QFileInfo::exists(VersionInfoFile) || !ini.load())
        return;
    for (const VersionSlot &slot : VersionSlots) {
        const QString value =
            ini.value(VersionsSection, QString::fromLatin1(slot.key), MissingVersion);
        this->*slot.field = value;
        this->*slot.iniCopy = value;
    }
    AutoShowPhoto = ini.intValue(FlagsSection, AutoShowPhotoKey, 0) != 0;
}

void TDMSettings::SaveModuleVersions() {
    platform::IniFile ini(VersionInfoFile);
    if (!QFileInfo::exists(VersionInfoFile) || !ini.load())
        return;
    QList<const VersionSlot *> written;
    for (const VersionSlot &slot : VersionSlots) {
        if (this->*slot.field != this->*slot.iniCopy) {
            ini.setValue(VersionsSection, QString::fromLatin1(slot.key), this->*slot.field);
            written << &slot;
        }
    }
    ini.setValue(FlagsSection, AutoShowPhotoKey,
                 AutoShowPhoto ? QStringLiteral("1") : QStringLiteral("0"));
    if (!ini.save())
        return;
    for (const VersionSlot *slot : written)
        this->*slot->iniCopy = this->*slot->field;
}

void TDMSettings::ReadLoginSettings() {
    const platform::IniRegistryStore store(RegistryRoot);
    LogoOrgID = store.readString(LoginSection, QStringLiteral("CurOrgID"), LogoOrgID);
    SaveUserPass = store.readInt(LoginSection, QStringLiteral("SaveUserPass"), SaveUserPass);
    SavedUserID = store.readString(LoginSection, QStringLiteral("Saved_UserID"), SavedUserID);
    const QString stored = store.readString(LoginSection, QStringLiteral("Saved_Password"));
    // A value stored before protection is taken as it is; one that does not open for this
    // user reads as nothing remembered.
    QString password;
    platform::ProtectedSecret secret;
    if (secret.unprotect(stored, password))
        SavedPassword = password;
    if (SavedUserID.isEmpty() || SavedPassword.isEmpty())
        SaveUserPass = 0;
}

void TDMSettings::SaveLoginSettings() {
    platform::IniRegistryStore store(RegistryRoot);
    if (OrgID != LogoOrgID && store.writeString(LoginSection, QStringLiteral("CurOrgID"), OrgID))
        LogoOrgID = OrgID;
    QString storedPassword;
    const bool remember = SaveUserPass != 0;
    if (remember) {
        platform::ProtectedSecret secret;
        // A password that cannot be protected is not remembered in the clear.
        if (!secret.protect(SavedPassword, storedPassword))
            storedPassword.clear();
    }
    store.writeInt(LoginSection, QStringLiteral("SaveUserPass"), remember ? 1 : 0);
    store.writeString(LoginSection, QStringLiteral("Saved_UserID"),
                      remember ? SavedUserID : QString());
    store.writeString(LoginSection, QStringLiteral("Saved_Password"), storedPassword);
}
