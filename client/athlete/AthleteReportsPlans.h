#pragma once
// The yearly lists of a sports school's squad management: who trains with a national team, and
// the plans of training and competitions away and of outside units training at the school.

#include "AthleteReportsCommon.h"

namespace athleteform::reports {

// One plan list: its plan type and what it prints.
struct PlanListKind {
    int planType; // 1 training away, 2 competitions away, 3 outside units at the school
    const char *titleWord, *fields, *captions, *specs;
};
const QList<PlanListKind> &planListKinds();

// The plans of `planType` of the year, by group, year and start (latest first). `scope` narrows
// them on the plan's GroupSport (empty: no narrowing); `titleYear` goes into the title.
ReportTable planList(const SchoolKeys &school, int planType, const QString &year,
                     const QString &titleYear, const QString &scope);

// Athletes and, with `withCoaches`, coaches in national-team training that ends in the year or
// later. `athleteScope` narrows the athletes on the register's b.fCSXM and b.fGlid. Without the
// coaches the rows come in the server's order.
ReportTable nationalTeamList(const SchoolKeys &school, const QString &year,
                             const QString &titleYear, const QString &athleteScope,
                             bool withCoaches);

} // namespace athleteform::reports
