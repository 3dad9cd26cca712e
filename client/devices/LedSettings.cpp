#include "LedSettings.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// The display program reads the file in the system code page.
platform::IniFile ledIni(const QString &file) {
    return platform::IniFile(file, platform::IniFile::Encoding::Gbk);
}

QString flagText(int value) {
    return value != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString LedFolderFile(const QString &folder, const QString &name) {
    const QString exact = QDir(folder).filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList found =
        QDir(folder).entryList({name}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    return found.isEmpty() ? exact : QDir(folder).filePath(found.first());
}

TLedSettingsPlace ChooseLedSettingsFile(const QString &templateFolder) {
    const QString first = LedFolderFile(templateFolder, QString::fromLatin1(kLedSettingsFile));
    if (QFileInfo::exists(first))
        return {first, QString::fromLatin1(kLedSettingsSection), true};
    const QString other = LedFolderFile(templateFolder, QString::fromLatin1(kLedOtherSettingsFile));
    if (QFileInfo::exists(other))
        return {other, QString::fromLatin1(kLedOtherSettingsSection), true};
    return {first, QString::fromLatin1(kLedSettingsSection), false};
}

TLedSettings ReadLedSettings(const QString &file, const QString &section) {
    TLedSettings s;
    platform::IniFile ini = ledIni(file);
    ini.load();
    const auto number = [&](const char *key, int &value) {
        value = ini.intValue(section, QString::fromLatin1(key), value);
    };
    const auto text = [&](const char *key, QString &value) {
        value = ini.value(section, QString::fromLatin1(key), value);
    };
    number("ledw", s.ledw);
    number("ledh", s.ledh);
    text("TxtFileName", s.TxtFileName);
    number("timer", s.timer);
    number("movespeed", s.movespeed);
    number("GDFontColor", s.GDFontColor);
    number("GDFontSize", s.GDFontSize);
    text("GDFontName", s.GDFontName);
    number("GDFontBold", s.GDFontBold);
    number("LineHeight", s.LineHeight);
    number("SpaceHeight", s.SpaceHeight);
    number("EmptyFirst", s.EmptyFirst);
    number("AutoCenter", s.AutoCenter);
    return s;
}

bool SaveLedSettings(const QString &file, const QString &section, const TLedSettings &settings,
                     QString *error) {
    platform::IniFile ini = ledIni(file);
    ini.load();
    const std::pair<const char *, QString> keys[] = {
        {"TxtFileName", settings.TxtFileName},
        {"ledw", QString::number(settings.ledw)},
        {"ledh", QString::number(settings.ledh)},
        {"timer", QString::number(settings.timer)},
        {"LineHeight", QString::number(settings.LineHeight)},
        {"SpaceHeight", QString::number(settings.SpaceHeight)},
        {"AutoCenter", flagText(settings.AutoCenter)},
        {"movespeed", QString::number(settings.movespeed)},
        {"EmptyFirst", flagText(settings.EmptyFirst)},
    };
    bool ok = true;
    for (const auto &[key, value] : keys)
        ok = ini.setValue(section, QString::fromLatin1(key), value) && ok;
    if (ok)
        ok = ini.save();
    if (!ok && error)
        *error = ini.errorText().isEmpty() ? QStringLiteral("无效的设置值") : ini.errorText();
    return ok;
}
