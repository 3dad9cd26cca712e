#pragma once
// The prints of the coach tree's menu: the school's coaches, the coaches of a group, the athletes
// a coach trains now, and the athlete rosters by training status of a group or of the school.

#include "AthleteReportsCommon.h"

namespace athleteform::reports {

// The sports group of a coach in the coach list's query (the group, or his sport where its team
// belongs to no group): the column that narrows the list to a coach user's group.
QString coachGroupSportColumn();

// The school's coaches by group and name. With a group only that group's coaches, the group
// being the subtitle. `scope` (" and (...)", or empty) narrows the list further.
ReportTable coachList(const SchoolKeys &school, const QString &group, const QString &scope);

// The athletes whom the coach trains now, by sport, training status and name.
ReportTable coachAthleteList(const SchoolKeys &school, const QString &staffId,
                             const QString &coachName);

// One roster of the five: which status it lists and what it prints.
struct RosterKind {
    int member; // 1 to 5, the menu items' order
    const char *caption, *titleWord, *statusFilter, *fields, *captions, *specs;
};
const QList<RosterKind> &rosterKinds();

// The roster of `member` (1 to 5) for a group or sport (its subtitle) or, with an empty group,
// for the whole school; `scope` (" and (...)", or empty) narrows it. The register's sport column is
// a.fCSXM and its athlete id a.fGlid.
ReportTable roster(const SchoolKeys &school, int member, const QString &group,
                   const QString &scope);

} // namespace athleteform::reports
