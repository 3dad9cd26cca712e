#pragma once
// The culture marks of an athlete as plain values: the school's course results by school year
// and term, and the culture tests of the yearly culture-test games.

#include "GameResults.h"

namespace athleteform {

QString cultureResultFields(const QStringList &courseFields);
QString cultureResultsSql(const QString &athleteId, const QString &schoolId);
// The courses go alternately to the text line and the detail line; an empty mark adds nothing
// but still takes its turn.
RecordRow cultureCourseRow(const RowColumn &column, const QStringList &courseNames,
                           const QStringList &courseFields);

// The culture-test games: the page's game, or the recent open games of the organisation.
QString cultureGamesSql(const QString &orgId, int pageGameId, int currentYear, int userPower);
QString enrollCultureFields();
QString enrollCultureSql(const QString &orgId, const QString &athleteId);
RecordRow enrollCultureRow(const RowColumn &column);

// The subjects of the enrolment title row, in the row's order: column name and check box.
struct CultureSubject {
    const char *name, *box;
};
const QList<CultureSubject> &cultureSubjects();

} // namespace athleteform
