#pragma once
// What the school's list reports of the athlete form share: the texts of one table report, the
// school it is printed for, and the register columns that several rosters print. A report's
// `scope` is the report scope's condition (" and (...)", or empty), appended after the report's
// own conditions.

#include <QList>
#include <QString>

namespace athleteform::reports {

// One table report as the report wrappers and the print library's table entry take it.
struct ReportTable {
    QString sql, fields, captions, specs, title, subtitle;
};

// The sports school a report is printed for; the id filters the rows, the name begins the title.
struct SchoolKeys {
    QString orgId, schoolId, schoolName;
};

// The training status of an athlete's school record ("AthleteFlag") and its printed label; any
// other code prints no label.
struct TrainingStatus {
    int code;
    const char *label;
};
const QList<TrainingStatus> &trainingStatuses();

// "b.AthleteFlag" as its label, for a query whose school record has the alias b.
QString trainingStatusLabelColumn();

// The register (alias a) left-joined with the school record (alias b), and the columns that the
// rosters and the list of a coach's athletes select from them.
QString registerWithSchoolRecord();
QString rosterColumns();

// Conditions joined with " and ", empty ones left out.
QString allOf(std::initializer_list<QString> conditions);

} // namespace athleteform::reports
