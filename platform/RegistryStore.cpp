/*
 * Keeps registry-style values in one INI file through QSettings. The key path fixes the file at
 * construction; after that each value is addressed as section/name. Values are written as text
 * through write(), and readInt() and readBool() parse what readString() returns, so a missing
 * value and an unparsable one both end in the caller's default.
 */
#include "platform/RegistryStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace {

QString settingsKey(const QString &section, const QString &name) {
    return section + u'/' + name;
}

} // namespace

QString userConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString IniRegistryStore::filePathFor(const QString &keyPath, const QString &configFolder) {
    // Either slash separates and empty parts vanish, so "Software\Maker\Program" and
    // "/Maker//Program" both lead to Maker/Program.ini.
    QStringList parts = QString(keyPath).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.front().compare(u"Software", Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    // The key path is ours, but a dot component must never climb out of the config folder.
    parts.removeIf([](const QString &part) { return part == u"." || part == u".."; });
    // A path such as "Software" or ".." leaves no parts, and the file name would be a bare ".ini".
    if (parts.isEmpty())
        parts.append(QStringLiteral("registry"));
    const QString base = configFolder.isEmpty() ? userConfigFolder() : configFolder;
    return QDir(base).filePath(parts.join(u'/') + QStringLiteral(".ini"));
}

IniRegistryStore::IniRegistryStore(const QString &keyPath, const QString &configFolder)
    : m_settings(
          std::make_unique<QSettings>(filePathFor(keyPath, configFolder), QSettings::IniFormat)) {}

IniRegistryStore::~IniRegistryStore() = default;

QString IniRegistryStore::filePath() const {
    return m_settings->fileName();
}

QString IniRegistryStore::readString(const QString &section, const QString &name,
                                     const QString &def) const {
    const QVariant value = m_settings->value(settingsKey(section, name));
    // QSettings reads an INI value with unquoted commas as a string list, which counts here as the
    // wrong type.
    if (!value.isValid() || value.typeId() == QMetaType::QStringList)
        return def;
    return value.toString();
}

int IniRegistryStore::readInt(const QString &section, const QString &name, int def) const {
    bool ok = false;
    // A missing value arrives as an empty text, which fails to parse, so `ok` covers that case
    // too.
    const int value = readString(section, name).trimmed().toInt(&ok);
    return ok ? value : def;
}

bool IniRegistryStore::readBool(const QString &section, const QString &name, bool def) const {
    const QString text = readString(section, name).trimmed();
    bool ok = false;
    const int number = text.toInt(&ok);
    // Numbers are tried first: "2" gives true and "0" false, while "yes" passes every test and
    // ends in `def`.
    if (ok)
        return number != 0;
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return def;
}

bool IniRegistryStore::contains(const QString &section, const QString &name) const {
    return m_settings->contains(settingsKey(section, name));
}

bool IniRegistryStore::sectionExists(const QString &section) const {
    // childGroups() lists top-level groups only, so a nested name like "A/B" is not found even
    // when it holds values.
    return m_settings->childGroups().contains(section);
}

bool IniRegistryStore::write(const QString &section, const QString &name, const QString &text) {
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    m_settings->setValue(settingsKey(section, name), text);
    // Flushes now instead of at some later event loop turn, so the status below covers the file
    // write itself.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool IniRegistryStore::writeString(const QString &section, const QString &name,
                                   const QString &value) {
    return write(section, name, value);
}

bool IniRegistryStore::writeInt(const QString &section, const QString &name, int value) {
    return write(section, name, QString::number(value));
}

bool IniRegistryStore::writeBool(const QString &section, const QString &name, bool value) {
    return write(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace platform
