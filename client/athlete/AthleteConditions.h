#pragma once
// The SQL fragments the athlete form hands to the server: the "addon" conditions of the list
// query and the queries of its lookups and coach tree. Every value goes through sqlText or
// sqlValue, so a unit, name or id typed or received can never change a statement; the fixed
// conditions are written here once.

#include <QString>

#include <optional>

namespace athleteform::sql {

// The base condition of a page that has none.
QString alwaysTrue();
// The condition of a group query when no school can be named.
QString alwaysFalse();

QString integer(int value);
// Joins two conditions with AND; an empty side gives the other.
QString andJoin(const QString &left, const QString &right);

// The base condition with its school-status limit lifted to the athletes who left (up to 10).
QString withLeftSchool(const QString &base);
// Athletes still at school: status below 8, and for a school coach also 19.
QString atSchool(bool schoolCoach);
QString schoolIs(const QString &schoolId);
QString identityNumberPresent();
QString completeMaterials();
QString unitDeclareIs(const QString &unit);
QString enrollTypeNew();         // first registrations, with the transfers and restarts
QString enrollTypeNewRecorded(); // the same, not yet approved (recorded athletes' page)
QString enrollTypeFirstOnly();
QString enrollTypeConfirm(); // annual confirmations
QString requestTypeIs(int type);
// A sport group: the sport itself or any team the school lists under the group.
QString sportGroup(const QString &sport, const QString &schoolId);
// The athletes a coach trains (with allDuties also those he trained once).
QString coachAthletes(const QString &orgId, const QString &staffId, bool allDuties);

// The link of a school's teams to its master groups (aliases d and e), joined on a school and a
// team column of the outer query; groupOrSport is the group's name, or the sport where its team
// belongs to no group.
QString masterGroupJoin(const QString &schoolColumn, const QString &teamColumn);
QString groupOrSport(const QString &sportColumn);

// Coaches that may be chosen: registered or approved.
QString coachStatusFilter();

// Queries of the lookups and the coach tree.
QString gunTypesQuery();
QString unitGunHoldersQuery(const QString &orgId, const QString &unit);
QString unitGunsQuery(const QString &orgId, const QString &unit);
QString coachGroupQuery(const QString &orgId, const QString &staffId);
QString coachTreeQuery(const QString &orgId, const QString &schoolId,
                       const std::optional<QString> &group);
// The game-result condition of a game node of the school's result tree.
QString gameNodeCondition(const QString &gameName, const QString &gameClass, const QString &year,
                          bool byEnrollYear);

} // namespace athleteform::sql
