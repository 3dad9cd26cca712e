#pragma once
// The yearly line-up of a sports school and its result-class summaries: who is named for the
// coming competitions, and the athletes with the class ("档次") of their results.

#include "AthleteReportsCommon.h"

namespace athleteform::reports {

// The line-up of a registration year, in competition order; its rows are grouped under
// `sectionField`. `scope` narrows it on the line-up row's squad a.SportName.
struct LineUpReport {
    ReportTable table;
    QString sectionField;
};
LineUpReport lineUpSummary(const SchoolKeys &school, const QString &enrollYear,
                           const QString &titleYear, const QString &scope);

// The summary of one year (current or last year) or of all years.
enum class ClassPeriod { CurrentYear, LastYear, AllYears };

// `year` is the four-digit year of a yearly summary (not read for all years); `scope` narrows
// the athletes on the register's a.fCSXM and a.fGlid.
ReportTable resultClassSummary(const SchoolKeys &school, ClassPeriod period, const QString &year,
                               const QString &scope);

// A class column as its label: "第n档" for a class above 0, else `none`.
QString classLabelColumn(const QString &column, const QString &none, const QString &alias);

} // namespace athleteform::reports
