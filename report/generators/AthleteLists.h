#pragma once
// The athlete lists of a registration year as data: which athletes each list takes (its row
// terms by kind), its headings by kind, which register-list columns it shows and which checks
// it runs. One generator walks this table for every approval list, summary and sub-unit list.

#include <QString>

#include <optional>

namespace AthleteLists {

enum class List {
    DoubleScoringRequests,
    ExchangeRequests,
    SportChangeRequests,
    SchoolApprovalResults,
    SchoolApprovedList,
    SchoolDeclaredSummary,
    SchoolIncompleteList,
    SchoolNonLocalList,
    SchoolPendingList,
    SchoolReturnedList,
    YouthApprovalResults,
    YouthApprovedList,
    YouthDeclaredSummary,
    YouthIncompleteList,
    YouthPendingList,
    YouthReturnedList,
    SubUnitDeclaredSummary,
    SubUnitIncompleteList,
    SubUnitEligibleList,
    SubUnitNonLocalList,
};

enum class YearRule {
    Settings,    // a named year must be one of the organisation's registration years
    CurrentOnly, // only the current registration year
};

enum class Scope {
    All,      // the caller's filters alone
    Operator, // narrowed by the operator's staff type and unit; refused without a staff record
    SubUnit,  // the second-level unit rights
};

struct Definition {
    List list;
    // Headings for kinds below 0, 0, 1 and 2 or more; null: the kind is not defined.
    const char *headings[4];
    YearRule yearRule;
    bool rowLimit;
    Scope scope;
};

const Definition &definition(List list);
// The heading of a kind; none when the list does not define the kind.
std::optional<QString> heading(List list, int kind);

// The list's own row terms of a kind over a (athlete), b (declaration of the year), each
// introduced by " and ".
QString rowTerms(List list, int kind, const QString &year);
// The register-list columns (layout kind) a list shows for a kind.
int layoutKind(List list, int kind);

// Lists of the organisation's current year by kind 1 to 14; none for another kind.
std::optional<QString> nonLocalHeading(int kind);
QString nonLocalTerms(int kind, const QString &year);
int nonLocalLayout(int kind);

// The athlete types of the youth and of the middle-school registrations.
QString youthTypes();
QString schoolTypes();

} // namespace AthleteLists
