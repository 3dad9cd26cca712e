// The window's athlete list generators: each checks its year, its operator and its row count,
// then shows its rows in the register-list columns.
#include "AthleteLists.h"
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/AthleteRegisterList.h"
#include "shared/SqlText.h"

using namespace ReportGen;
using namespace AthleteLists;

namespace {

// Filled by position from braces in the macros below. All five members are strings, so a changed
// order would still compile and put a sport where a unit belongs.
struct Request {
    QString orgId, year, unit, sport, addon;
};

// Each part brings two leading spaces, which set it off from the year text in showList; where the
// line stands alone, BuildAthleteRegisterList trims it. With no unit and no sport the result is
// empty.
QString filterLine(const QString &unit, const QString &sport) {
    QString line;
    if (!unit.isEmpty())
        line += QStringLiteral("  单位：") + unit;
    if (!sport.isEmpty())
        line += QStringLiteral("  项目：") + sport;
    return line;
}

// The year a list works on; a failure text when it cannot run for the argument.
YearResult listYear(TRVE_Frame &frame, YearRule rule, const QString &orgId, const QString &text) {
    const YearArgument argument = readYearArgument(text);
    // Under this rule an earlier or relative year may be asked for, and resolveYear settles it.
    if (rule == YearRule::Settings)
        return resolveYear(frame, YearTable::Athlete, orgId, argument);
    const YearResult current = currentYear(frame, YearTable::Athlete, orgId);
    if (!current.ok())
        return current;
    // Under the other rules the argument may only confirm the current year. With 2024 current,
    // "2024" or an empty year passes, while 2023 or any offset other than 0 is refused.
    if ((!argument.year.isEmpty() && argument.year != current.year) || argument.offset != 0)
        return {QString(), kCurrentYearOnly};
    return current;
}

// The terms that keep an operator to what his staff record allows; a failure text otherwise.
struct ScopeResult {
    // An empty failure means success, and empty terms then mean no restriction; test failure
    // before using terms.
    QString terms, failure;
};

QString ownUnitTerms(const Operator &op) {
    return filterTerm(QStringLiteral("a.fDBDW"), op.unit) +
           filterTerm(QStringLiteral("a.fDBDW2"), op.unitDeclare);
}

// Scope::All returns before the operator is looked up, so those lists also work without a staff
// record. The two switches differ in their default: under Scope::Operator an unlisted staff type
// adds no terms, under the remaining scope it is refused.
ScopeResult scopeTerms(TRVE_Frame &frame, Scope scope, const Request &r) {
    if (scope == Scope::All)
        return {};
    const std::optional<Operator> op = operatorRecord(frame, r.orgId);
    if (!op)
        return {QString(), kNoOperator};
    if (scope == Scope::Operator) {
        switch (op->staffType) {
        case 20:
        case 24:
        case 34:
            return {ownUnitTerms(*op), QString()};
        case 30:
            return {filterTerm(QStringLiteral("a.SchoolID"), op->schoolId), QString()};
        default:
            return {};
        }
    }
    switch (op->staffType) {
    case 22:
        // This staff type may see any unit, but must name a unit or a sport. No terms are added,
        // since showList already filters by both.
        if (r.unit.isEmpty() && r.sport.isEmpty())
            return {QString(), QStringLiteral("需要明确查询单位或查询项目！")};
        return {};
    case 20:
    case 34:
        // Naming a foreign unit gets a message instead of an empty list. Leaving the unit empty is
        // fine, because the operator's own unit terms narrow the rows anyway.
        if (!r.unit.isEmpty() && r.unit != op->unit)
            return {QString(), kNoRight};
        return {ownUnitTerms(*op), QString()};
    default:
        return {QString(), kNoRight};
    }
}

// Also filled by position. The terms follow the organisation's condition directly, so they have to
// begin with their own " and ".
struct Shown {
    QString heading;
    int layout;
    QString terms; // the list's own, over a and b
    int rowLimit;  // 0: none
};

// Expects a year that has already been checked and takes it from its own parameter; the year
// inside the request is not read here.
void showList(TReportForm &window, const Shown &list, const QString &year, const Request &r,
              const QString &scope) {
    TRVE_Frame &frame = *window.myRVE;
    const int y = strictInt(year);
    // The pieces are joined without separators, so each non-empty one, addon included, must start
    // with " and ".
    const QString terms = QStringLiteral("a.OrgID=") + sqlText(r.orgId) + list.terms +
                          filterTerm(QStringLiteral("a.fDBDW"), r.unit) +
                          filterTerm(QStringLiteral("a.fCSXM"), r.sport) + scope + r.addon;
    // The count runs only for a list with a limit and with neither unit nor sport given; either
    // filter lifts the limit. Exactly rowLimit rows still pass. The same year and terms go to the
    // query below, so the count speaks for the rows that would be shown.
    if (list.rowLimit > 0 && r.unit.isEmpty() && r.sport.isEmpty() &&
        countRows(frame, registerlist::FromClause(y), terms) > list.rowLimit)
        return failurePaper(window, kTooManyRows);
    const Organisation org = organisation(frame, r.orgId);
    // The same layout number picks the columns here and the order below; keep the two in step.
    const registerlist::Columns columns =
        registerlist::ColumnsFor(list.layout, org.nonLocalTitle, false);
    frame.StandardCommonTable(registerlist::Query(y, terms, registerlist::OrderFor(list.layout)),
                              columns.fields, columns.titles, columns.specs, QString(),
                              list.heading,
                              org.name + QStringLiteral("  ") + year + QStringLiteral("年度") +
                                  filterLine(r.unit, r.sport),
                              QString(), 0, 1, 40);
}

// The checks run in order: heading, year, operator. The first to fail puts its text on the paper
// and ends the run, so a wrong year is reported before a missing right. The year must be settled
// before the rows are chosen, as rowTerms works on the resolved year and not on the text passed
// in.
void buildList(TReportForm &window, List list, int kind, const Request &r) {
    const WaitCursor wait;
    TRVE_Frame &frame = *window.myRVE;
    const Definition &d = definition(list);
    const std::optional<QString> title = heading(list, kind);
    if (!title)
        return failurePaper(window, QStringLiteral("统计类别未定义！"));
    const YearResult year = listYear(frame, d.yearRule, r.orgId, r.year);
    if (!year.ok())
        return failurePaper(window, year.failure);
    const ScopeResult scope = scopeTerms(frame, d.scope, r);
    if (!scope.failure.isEmpty())
        return failurePaper(window, scope.failure);
    // Lists not named here, the sub-unit lists and the change requests among them, fall to the
    // youth types. A new school list has to be added to this test.
    const bool school = list == List::SchoolApprovalResults || list == List::SchoolApprovedList ||
                        list == List::SchoolDeclaredSummary || list == List::SchoolIncompleteList ||
                        list == List::SchoolNonLocalList || list == List::SchoolPendingList ||
                        list == List::SchoolReturnedList;
    showList(window,
             {*title, layoutKind(list, kind),
              (school ? schoolTypes() : youthTypes()) + rowTerms(list, kind, year.year),
              d.rowLimit ? kRowLimit : 0},
             year.year, r, scope.terms);
}

} // namespace

// Defines one window method per list, differing only in the List value. The braces fill Request in
// its member order.
#define ARENA_ATHLETE_LIST(Method, ListName)                                                       \
    void TReportForm::Method(const QString &orgId, int kind, const QString &year,                  \
                             const QString &unit, const QString &sport, const QString &addon) {    \
        buildList(*this, List::ListName, kind, {orgId, year, unit, sport, addon});                 \
    }

ARENA_ATHLETE_LIST(BuildDoubleScoringRequests, DoubleScoringRequests)
ARENA_ATHLETE_LIST(BuildExchangeRequests, ExchangeRequests)
ARENA_ATHLETE_LIST(BuildSportChangeRequests, SportChangeRequests)
ARENA_ATHLETE_LIST(BuildSchoolApprovalResults, SchoolApprovalResults)
ARENA_ATHLETE_LIST(BuildSchoolApprovedList, SchoolApprovedList)
ARENA_ATHLETE_LIST(BuildSchoolDeclaredSummary, SchoolDeclaredSummary)
ARENA_ATHLETE_LIST(BuildSchoolIncompleteList, SchoolIncompleteList)
ARENA_ATHLETE_LIST(BuildSchoolNonLocalList, SchoolNonLocalList)
ARENA_ATHLETE_LIST(BuildSchoolPendingList, SchoolPendingList)
ARENA_ATHLETE_LIST(BuildSchoolReturnedList, SchoolReturnedList)
ARENA_ATHLETE_LIST(BuildYouthApprovalResults, YouthApprovalResults)
ARENA_ATHLETE_LIST(BuildYouthApprovedList, YouthApprovedList)
ARENA_ATHLETE_LIST(BuildYouthDeclaredSummary, YouthDeclaredSummary)
ARENA_ATHLETE_LIST(BuildYouthIncompleteList, YouthIncompleteList)
ARENA_ATHLETE_LIST(BuildYouthPendingList, YouthPendingList)
ARENA_ATHLETE_LIST(BuildYouthReturnedList, YouthReturnedList)
#undef ARENA_ATHLETE_LIST

#define ARENA_SUB_UNIT_LIST(Method, ListName)                                                      \
    void TReportForm::Method(const QString &orgId, const QString &year, const QString &unit,       \
                             const QString &sport, const QString &addon) {                         \
        buildList(*this, List::ListName, 0, {orgId, year, unit, sport, addon});                    \
    }

ARENA_SUB_UNIT_LIST(BuildSubUnitDeclaredSummary, SubUnitDeclaredSummary)
ARENA_SUB_UNIT_LIST(BuildSubUnitIncompleteList, SubUnitIncompleteList)
ARENA_SUB_UNIT_LIST(BuildSubUnitEligibleList, SubUnitEligibleList)
ARENA_SUB_UNIT_LIST(BuildSubUnitNonLocalList, SubUnitNonLocalList)
#undef ARENA_SUB_UNIT_LIST

void TReportForm::BuildNonLocalAthleteSummary(const QString &orgId, int kind, const QString &unit,
                                              const QString &sport, const QString &addon) {
    // Takes no year and applies no operator scope: it always works on the current year and passes
    // empty scope terms to showList. The larger row limit is still lifted by a unit or a sport.
    const WaitCursor wait;
    const std::optional<QString> title = nonLocalHeading(kind);
    if (!title)
        return failurePaper(*this, QStringLiteral("传入了未定义的报表类别！"));
    const YearResult year = currentYear(*myRVE, YearTable::Athlete, orgId);
    if (!year.ok())
        return failurePaper(*this, year.failure);
    showList(*this,
             {*title, nonLocalLayout(kind), youthTypes() + nonLocalTerms(kind, year.year),
              kLargeRowLimit},
             year.year, {orgId, year.year, unit, sport, addon}, QString());
}

// Unlike the lists above, this one checks neither the operator nor the row count; the year is its
// only ground for refusal.
void TReportForm::BuildAthleteRegisterList(const QString &orgId, const QString &unit,
                                           const QString &sport, const QString &addon,
                                           const QString &year, const QString &title,
                                           int athleteType, int columnSet,
                                           const QString &groupField) {
    const WaitCursor wait;
    TRVE_Frame &frame = *myRVE;
    const YearResult resolved =
        resolveYear(frame, YearTable::Athlete, orgId, readYearArgument(year));
    if (!resolved.ok())
        return failurePaper(*this, resolved.failure);
    const int y = strictInt(resolved.year);
    const Organisation org = organisation(frame, orgId);
    // A sport or unit grouping puts each group in its own table on its own page.
    const QString group = groupField.left(5).toLower();
    // Only the first five characters count, in any case: "fCSXM,a.fXM" groups by sport. Other
    // values, an empty one included, leave the section empty and keep the column set's usual
    // order.
    QString section, order = registerlist::OrderFor(columnSet);
    if (group == QStringLiteral("fcsxm")) {
        section = QStringLiteral("fcsxm");
        // The section field leads the order so that a group's rows arrive together; sorted
        // otherwise, one sport would be scattered through the result.
        order = QStringLiteral("a.fCSXM,a.fDBDW,a.fXM");
    } else if (group == QStringLiteral("fdbdw")) {
        section = QStringLiteral("fdbdw");
        order = QStringLiteral("a.fDBDW,a.fCSXM,a.fXM");
    }
    QString terms = QStringLiteral("a.OrgID=") + sqlText(orgId);
    // Zero or a negative type means athletes of every type.
    if (athleteType > 0)
        terms += QStringLiteral(" and a.AthleteType=%1").arg(athleteType);
    terms += filterTerm(QStringLiteral("a.fDBDW"), unit) +
             filterTerm(QStringLiteral("a.fCSXM"), sport) + addon;
    const registerlist::Columns columns =
        registerlist::ColumnsFor(columnSet, org.nonLocalTitle, false);
    // A title from the caller replaces the whole heading, year and organisation name included.
    const QString heading = title.isEmpty() ? resolved.year + QStringLiteral("年度") + org.name +
                                                  QStringLiteral("运动员注册名单")
                                            : title;
    frame.StandardCommonTable(registerlist::Query(y, terms, order), columns.fields, columns.titles,
                              columns.specs, section, heading, filterLine(unit, sport).trimmed(),
                              QString(), 0, 1, 40);
}

// The ungrouped form: an empty group field gives one table in the column set's own order.
void TReportForm::StandardAthleteList(const QString &orgId, const QString &unit,
                                      const QString &sport, const QString &addon,
                                      const QString &year, const QString &title, int athleteType,
                                      int columnSet) {
    BuildAthleteRegisterList(orgId, unit, sport, addon, year, title, athleteType, columnSet,
                             QString());
}

// The grouped form: hands groupField on, so a sport or unit field starts a new page for each
// group.
void TReportForm::StandardAthleteListPaged(const QString &orgId, const QString &unit,
                                           const QString &sport, const QString &addon,
                                           const QString &year, const QString &title,
                                           int athleteType, int columnSet,
                                           const QString &groupField) {
    BuildAthleteRegisterList(orgId, unit, sport, addon, year, title, athleteType, columnSet,
                             groupField);
}
