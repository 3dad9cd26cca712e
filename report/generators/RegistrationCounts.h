#pragma once
// Statements and headings of the registration count tables, apart from the window that runs
// them: coach and judge counts (overview by unit and sport, table by unit or sport with gender,
// grade and education) and the youth athletes' declared and qualified counts.

#include <QString>

namespace RegistrationCounts {

enum class Person { Coach, Judge };

// Headings by kind 0 to 4; an unknown kind reads as 0.
QString overviewHeading(Person person, int kind);
QString tableHeading(Person person, int kind);

// The registration-state terms of a kind: 0 everyone, 1 and 2 declared and registered up to
// the end of `year`, 3 and 4 newly declared and registered in `year`.
QString personKindTerms(Person person, int kind, const QString &year);

// Grouped counts of persons: by unit and sport (overview), or by the table's row key with
// gender, grade and education.
QString personOverviewSql(Person person, const QString &orgId, int kind, const QString &year,
                          const QString &addon);
QString personTableSql(Person person, const QString &orgId, int kind, const QString &year,
                       const QString &unit, const QString &sport, const QString &addon,
                       bool rowsBySport);

// The youth athlete tables.
enum class AthleteCount {
    DeclaredBySport,
    DeclaredByUnit,
    QualifiedBySport,
    QualifiedByUnit,
    Qualified,    // by unit and sport
    Registration, // declarations and their review by unit
};
QString athleteHeading(AthleteCount table, int kind);
// The terms over athlete `a` and declaration `b` of a kind: 0 first registrations, 1 annual
// confirmations, anything else both.
QString declaredTerms(int kind);
QString qualifiedTerms(int kind);
QString athleteCountSql(AthleteCount table, const QString &orgId, int kind, const QString &year,
                        const QString &unit, const QString &sport, const QString &addon);

} // namespace RegistrationCounts
