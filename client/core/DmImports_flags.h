#pragma once
// The rules of the athlete-flag importers that read words of a path or a cell, apart so that
// they can be tested alone.

#include <QString>

namespace imports::flags {

// 1 sets the competition age from the identity number, 2 changes it, 0 takes the list's
// results; from words of the full path.
int boneAgeMode(const QString &path);
// "U12组" -> "U12", "原U12组" stays, "2010年" -> "2010".
QString cleanBoneAge(QString text);
// A culture or fitness result text as a verdict code: 0 untested, 1 failed, 2 passed, 3 failed
// a spot check, -1 unknown.
int verdictCode(const QString &text);
// The verdict a list without result column stands for, from words of its path.
int defaultVerdict(const QString &path);

} // namespace imports::flags
