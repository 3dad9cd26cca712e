#pragma once
// The configuration file that binds a judge terminal (a program outside this system) to one
// sport of one game: "GameLoad-<game>-<sport>.ini" with the section "Game" and the keys OrgID,
// GameName, SportName and GameToken (the sport's token) in this order, in GBK with CR LF, as the
// terminal's Windows reader expects. The file holds a token, so only its owner may read it.

#include <QString>

namespace JudgeTerminalFile {

struct Content {
    QString orgId, gameName, sportName, sportToken;
};

// Each name part as the screen shows it, made safe by FileNamePart.
QString FileName(const QString &gameName, const QString &sportName);

// Writes the file in place of an earlier one of that path (nothing of it survives), under a
// temporary name renamed when complete. "" when written; otherwise why not, and no file is left.
QString Write(const QString &path, const Content &content);

} // namespace JudgeTerminalFile
