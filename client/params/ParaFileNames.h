#pragma once
// Names typed by users (a game's or a sport's name) as parts of the names of files we write:
// the text as the screen shows it, with the characters that a file name cannot hold (folder
// separators, ':', '<', '>', '"', '|', '?', '*', control characters) made "_", so that a name
// can never lead the file into another folder.

#include <QString>

QString FileNamePart(const QString &text);
