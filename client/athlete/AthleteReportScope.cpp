/*
 * Builds the SQL condition that limits a report to the rows its user may see. The scope picks a
 * branch in condition(), the branch helpers write the bare test on the caller's columns, and
 * clause() wraps it for appending. An empty result means no narrowing and does not tell that the
 * gate is closed, so a gated report has to ask reportGateCloses before it runs its query.
 */
#include "AthleteReportScope.h"

#include "shared/SqlText.h"

namespace athleteform {

namespace {

bool isCoach(const ReportUser &u) {
    return u.userFlag == kCoachUserFlag;
}

// The parentheses are needed because staffSports joins two tests with "or"; without them the
// second test would escape the conditions the report has put in front. An empty condition stays
// empty, so that no " and ()" reaches the query.
QString clause(const QString &condition) {
    return condition.isEmpty() ? QString() : QStringLiteral(" and (") + condition + u')';
}

// The athletes the logged-in coach trains now.
QString coachAthletes(const ReportUser &u, const QString &athleteColumn) {
    return athleteColumn +
           QStringLiteral(" in (select AthleteID from Info_Athlete_Staff where OrgID=%1 and "
                          "StaffID=%2 and IsInDuty<>0)")
               .arg(sqlText(u.orgId), sqlText(u.staffId));
}

// The teams of the coach group at the page's school.
QString groupTeams(const ReportUser &u, const QString &sportColumn) {
    // Goes by the page's school and the group's name, not by the staff member as the other two
    // helpers do. The test on h.GroupName also drops teams whose group row is not found by the
    // left join.
    return sportColumn +
           QStringLiteral(" in (select distinct g.TeamName from School..Info_Master_Group_Team g "
                          "left join School..Info_Master_Group h on g.SchoolID=h.SchoolID and "
                          "g.GroupID=h.GroupID where g.SchoolID=%1 and h.GroupName=%2)")
               .arg(sqlText(u.schoolId), sqlText(u.coachGroup));
}

// The staff member's sports together with his own sport.
QString staffSports(const ReportUser &u, const QString &sportColumn) {
    return sportColumn +
           QStringLiteral(" in (select SportName from Info_Staff_Sports where OrgID=%1 and "
                          "StaffID=%2) or %3=%4")
               .arg(sqlText(u.orgId), sqlText(u.staffId), sportColumn, sqlText(u.sport));
}

// Branches 1 to 3: the coach's athletes, group or sports.
QString coachScope(const ReportUser &u, const QString &sport, const QString &athlete) {
    // Power decides before the group does: a coach of power 2 is held to his own athletes even if
    // he has a coach group.
    if (u.userPower != 3)
        return coachAthletes(u, athlete);
    if (!u.coachGroup.isEmpty())
        return groupTeams(u, sport);
    return staffSports(u, sport);
}

QString condition(ReportScope scope, const ReportUser &u, const QString &sport,
                  const QString &athlete) {
    switch (scope) {
    case ReportScope::Full:
        // A coach is narrowed whatever his sportsFlag says; the flag counts only for other users,
        // who see everything without it.
        if (isCoach(u))
            return coachScope(u, sport, athlete);
        return u.sportsFlag ? staffSports(u, sport) : QString();
    case ReportScope::CoachesOnly:
        return isCoach(u) ? coachScope(u, sport, athlete) : QString();
    case ReportScope::GroupOrSport:
        // Past this point a coach has power 3.
        if (reportGateCloses(u))
            return QString();
        if (!u.coachGroup.isEmpty())
            return groupTeams(u, sport);
        return u.sportsFlag ? staffSports(u, sport) : QString();
    case ReportScope::SportGroup:
        if (isCoach(u) && u.userPower == 3)
            return sport + u'=' + sqlText(u.coachSportGroup);
        return QString();
    case ReportScope::GateOnly:
        return QString();
    }
    return QString();
}

} // namespace

bool reportGateCloses(const ReportUser &user) {
    return isCoach(user) && user.userPower != 3;
}

QString athleteReportScope(ReportScope scope, const ReportUser &user, const QString &sportColumn,
                           const QString &athleteColumn) {
    return clause(condition(scope, user, sportColumn, athleteColumn));
}

} // namespace athleteform
