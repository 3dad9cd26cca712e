#pragma once
// The yearly summaries of a sports school as plain values: the sport-level applications made in
// a year and the competition results registered for a year, with their columns and queries.

#include "AthleteReportsSheets.h"

namespace athleteform {

// The column names the report scope narrows by: the register's sport and athlete id.
constexpr const char *kSummarySportColumn = "b.fCSXM";
constexpr const char *kSummaryAthleteColumn = "b.fGlid";

SheetColumns levelSummaryColumns();
SheetColumns resultSummaryColumns();
QString levelSummaryTitle(const QString &schoolName, const QString &year);
QString resultSummaryTitle(const QString &schoolName, const QString &year);

// `scope` is the user's report-scope condition, appended as it comes (" and ..." or empty).
QString levelSummarySql(const QString &orgId, const QString &schoolId, const QString &year,
                        const QString &scope);
QString resultSummarySql(const QString &orgId, const QString &schoolId, const QString &year,
                         const QString &scope);

} // namespace athleteform
