/*
 * Turns a session's user kind and power into menu rights and report groups, and composes one
 * register list as title, row terms and SQL. BuildListQuery joins the parts: it calls ListTerms
 * and ListTitle, and passes the same kind to registerlist for columns and order. It takes a plain
 * year, so a caller settles ListYear's empty result first. The functions keep no state between
 * calls.
 */
#include "TotalListRules.h"

#include "ReportDocuments.h"
#include "UserKinds.h"
#include "shared/SqlText.h"

namespace total {

namespace {

bool isUnitUser(int userFlag) {
    return userFlag == UserKind::DeclaringUnit || userFlag == UserKind::CountyUnit ||
           userFlag == UserKind::CompetingUnit;
}

} // namespace

JsonValue LookupBody(const Session &s, const QString &functitle) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), s.orgId)
        .add(QStringLiteral("userid"), s.userId)
        .add(QStringLiteral("mstaffid"), s.staffId)
        .add(QStringLiteral("functionpass"), s.functionPass)
        .add(QStringLiteral("functitle"), functitle);
    return body;
}

ListMenuRights ListRights(int userFlag, int userPower) {
    if (userFlag == UserKind::OrgManager) {
        // Managers of power 3 or 4 get the athlete and bone-age menus only. A power of 5 passes
        // neither test and gets none.
        if (userPower >= 6 && userPower != UserPower::JudgeOffice)
            return {true, true, true, true};
        if (userPower == 3 || userPower == 4)
            return {false, false, true, true};
        return {};
    }
    // The power condition binds to the sports school alone; unit users qualify at any power.
    if (isUnitUser(userFlag) || (userFlag == UserKind::SportsSchool && userPower > 5 &&
                                 userPower != UserPower::JudgeOffice))
        return {true, true, true, false};
    return {};
}

ReportGroups ReportGroupsFor(int userFlag) {
    if (userFlag == UserKind::OrgManager)
        return {true, false};
    // Competing units get neither group, although isUnitUser counts them for titles and row terms.
    if (userFlag == UserKind::DeclaringUnit || userFlag == UserKind::CountyUnit)
        return {false, true};
    return {};
}

bool MayOpenFunctionPanel(int userFlag, int userPower) {
    return userFlag == UserKind::OrgManager && userPower >= UserPower::Full;
}

bool ShowsUnitDeclare(int userFlag) {
    return userFlag == UserKind::DeclaringUnit;
}

std::optional<int> ListYear(const QString &selectedYear, const QString &enrollYear) {
    // Only an empty selection falls back to the session's year; a selected text that is no integer
    // gives nullopt.
    const std::optional<QString> year =
        sqlValue(selectedYear.isEmpty() ? enrollYear : selectedYear, SqlValueKind::Integer);
    if (!year)
        return std::nullopt;
    return year->toInt();
}

QString ListTitle(int year, const Session &s, const QString &title) {
    // Year 2024, organisation X, title Y, unit A and second-level unit B give "2024年度XY【A-B】";
    // without B the bracket is "【A】".
    QString t = QString::number(year) + QStringLiteral("年度") + s.orgName + title;
    if (isUnitUser(s.userFlag)) {
        t += QStringLiteral("【") + s.unit;
        if (!s.unitDeclare.isEmpty())
            t += QStringLiteral("-") + s.unitDeclare;
        t += QStringLiteral("】");
    } else if (s.userFlag == UserKind::SportsSchool) {
        t += QStringLiteral("【") + s.schoolName + QStringLiteral("】");
    }
    return t;
}

QString ListTerms(int kind, const Session &s, const QString &condition) {
    // This term opens the text without " and ", so it has to stay first.
    QString terms = QStringLiteral("a.OrgID=") + sqlText(s.orgId);
    if (s.sportsFlag && kind != 9)
        terms += ReportDocuments::StaffSportCondition(s.orgId, s.staffId);
    if (isUnitUser(s.userFlag)) {
        terms += QStringLiteral(" and a.fDBDW=") + sqlText(s.unit);
        if (!s.unitDeclare.isEmpty())
            terms += QStringLiteral(" and a.fDBDW2=") + sqlText(s.unitDeclare);
    } else if (s.userFlag == UserKind::SportsSchool) {
        terms += QStringLiteral(" and a.SchoolID=") + sqlText(s.schoolId);
    }
    // Joined on as it stands, so the caller's text has to bring its own leading " and ".
    if (!condition.isEmpty())
        terms += condition;
    return terms;
}

ListQuery BuildListQuery(int kind, int year, const Session &s, const QString &title,
                         const QString &condition) {
    ListQuery q;
    q.queryFields = registerlist::ColumnsFor(kind, s.nonLocalTitle, false).fields;
    q.grid = registerlist::ColumnsFor(kind, s.nonLocalTitle, true);
    q.sql = registerlist::Query(year, ListTerms(kind, s, condition), registerlist::OrderFor(kind));
    q.title = ListTitle(year, s, title);
    return q;
}

} // namespace total
