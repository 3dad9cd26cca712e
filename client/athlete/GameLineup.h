#pragma once
// The game line-up of a sports school: the statement that lists one sport's entries of a
// registration year, the rows it becomes, the list title and the add request's body.

#include "GameResults.h"
#include "shared/JsonValue.h"

#include <QString>
#include <QStringList>

namespace athleteform {

// The targets offered for this edition of a game.
const QStringList &lineupTargets();

// The sport of the line-up: the shown athlete's, else the one chosen in the query bar.
QString lineupSport(const QString &athleteSport, const QString &chosenSport);

QString lineupFields();
// The type-9 rows of the school, narrowed to the sport and the year when they are given; ""
// when both are empty (nothing is loaded then).
QString lineupSql(const QString &orgId, const QString &schoolId, const QString &sport,
                  const QString &year);
RecordRow lineupRow(const RowColumn &column);
QString lineupTitle(const QString &schoolName, const QString &sport, const QString &year);

// The panel's texts; trimmed by the body.
struct LineupEntry {
    QString athlete, gameName, gameClass, gameAddress, event, result, target, remark, coach;
};
// The "APP_School_Add_Result" body of a line-up entry (data type "9").
JsonValue lineupBody(const QString &orgId, const QString &sport, const LineupEntry &e,
                     const QString &functionPass, const QString &schoolId);

} // namespace athleteform
