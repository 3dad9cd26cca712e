#pragma once
// What the registration prints of the athlete form hand to the report library: the personal
// report types, the registration list's title, condition and column set, the declaration
// summaries' condition and the roster of the listed athletes.

#include "AthleteRoad.h"

#include <QString>
#include <QStringList>

namespace athleteform::registration {

// The personal report of an item's type; the athlete file of an administrator-level user
// (power above 9) is a report of its own.
int personalReportType(int itemType, int userPower);

// Whether the registration list asks the server for the registration year and period: on the
// pages of these athlete types only.
bool asksRegistrationPeriod(int pageAthleteType);

QString registrationListTitle(bool schoolCoach, const QString &schoolName, const QString &orgName);
// 38 for a school coach, else 22 while the registration period is open, else 24.
int registrationColumnSet(bool schoolCoach, bool periodOpen);

// " and a.fGlid in ('A1','A2')": the listed athletes, in list order.
QString listedAthletes(const QStringList &athleteIds);

// The declared athletes (status 2 and up); for a school coach only those of his school, by the
// school's own record or by an identity number the school holds.
QString declarationCondition(bool schoolCoach, const QString &orgId, const QString &schoolId);

// The roster of the listed athletes of a school, for StandardTablePDF.
RoadTable rosterReport(const QString &orgId, const QString &schoolId, const QString &schoolName,
                       const QStringList &athleteIds);

} // namespace athleteform::registration
