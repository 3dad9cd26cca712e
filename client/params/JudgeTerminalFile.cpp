/*
 * Creates the terminal's file in steps whose order matters: the old file goes, an empty private
 * one takes its place, and the INI writer then fills and saves that. A failure after the creation
 * passes through one helper, which deletes the file.
 */
#include "JudgeTerminalFile.h"

#include "ParaFileNames.h"
#include "platform/IniFile.h"

#include <QFile>

namespace JudgeTerminalFile {
namespace {

// The reason is already a finished text when this runs, so removing the file cannot change it.
QString failed(const QString &path, const QString &reason) {
    QFile::remove(path);
    return reason;
}

} // namespace

QString FileName(const QString &gameName, const QString &sportName) {
    return QStringLiteral("GameLoad-") + FileNamePart(gameName) + u'-' + FileNamePart(sportName) +
           QStringLiteral(".ini");
}

QString Write(const QString &path, const Content &content) {
    if (QFile::exists(path) && !QFile::remove(path))
        return QStringLiteral("不能替换原有文件：") + path;
    // Created empty and private first: the INI writer keeps the permissions of the file it
    // replaces, also for its temporary copy.
    QFile file(path);
    // NewOnly refuses a file that appeared since the removal, whose permissions would not be ours.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return file.errorString();
    file.close();
    platform::IniFile ini(path, platform::IniFile::Encoding::Gbk);
    ini.load();
    const QString section = QStringLiteral("Game");
    // The chain stops at the first value the writer refuses; nothing has been saved by then.
    const bool set = ini.setValue(section, QStringLiteral("OrgID"), content.orgId) &&
                     ini.setValue(section, QStringLiteral("GameName"), content.gameName) &&
                     ini.setValue(section, QStringLiteral("SportName"), content.sportName) &&
                     ini.setValue(section, QStringLiteral("GameToken"), content.sportToken);
    if (!set)
        return failed(path, QStringLiteral("赛事或项目名称中有不能写入配置文件的字符"));
    if (!ini.save())
        return failed(path, ini.errorText());
    return {};
}

} // namespace JudgeTerminalFile
