#pragma once
// The condition that narrows an athlete-form report to what the logged-in user may see: a coach
// sees the athletes he trains now, or his coach group's teams, or his sports; another user with
// sport rights sees his sports. Each report names its own sport and athlete columns; the
// condition comes back as " and (...)" (or empty) for the report to append after its own
// conditions and before its ORDER BY. Values go in as SQL literals, columns are the caller's
// constants.

#include <QString>

namespace athleteform {

// What the scope reads of the login and of the page.
struct ReportUser {
    int userFlag = 0; // 23 is a coach
    int userPower = 0;
    QString coachGroup;      // the coach group's name, empty when none
    QString coachSportGroup; // the coach's group name, else his sport
    bool sportsFlag = false; // the user's reports are limited to his sports
    QString orgId, staffId, sport;
    QString schoolId; // the school the page works on
};

enum class ReportScope {
    Full,         // coach's athletes, group or sports; other users their sports
    CoachesOnly,  // the same for coaches; other users see everything
    GroupOrSport, // gated; the coach group whenever there is one, else the user's sports
    SportGroup,   // gated; a coach of power 3 sees his sport group
    GateOnly,     // gated, no condition
};

inline constexpr int kCoachUserFlag = 23;

// A coach whose power is not 3 gets nothing from the gated reports.
bool reportGateCloses(const ReportUser &user);

// `sportColumn` and `athleteColumn` are the report query's own columns (e.g. "a.fCSXM" and
// "a.fGlid"); SportGroup compares `sportColumn` with the coach's sport group.
QString athleteReportScope(ReportScope scope, const ReportUser &user, const QString &sportColumn,
                           const QString &athleteColumn = QString());

} // namespace athleteform
