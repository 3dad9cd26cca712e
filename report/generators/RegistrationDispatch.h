#pragma once
// The report-type codes of the registration reports: coach and judge codes 210 to 331, athlete
// codes 100 to 193. Resolving a code is pure (a table and two filter rules); running the call
// is the window's.

#include <QString>

#include <optional>

class TReportForm;

namespace RegistrationDispatch {

enum class Generator {
    CoachList,
    JudgeList,
    CoachCountOverview,
    CoachCountTable,
    JudgeCountOverview,
    JudgeCountTable,
    YouthPendingList,
    YouthDeclaredSummary,
    YouthIncompleteList,
    YouthReturnedList,
    YouthApprovedList,
    YouthApprovalResults,
    SportChangeRequests,
    ExchangeRequests,
    DoubleScoringRequests,
    NonLocalAthleteSummary,
    DeclaredCountsBySport,
    DeclaredCountsByUnit,
    QualifiedCountsBySport,
    QualifiedCountsByUnit,
    YouthRegistrationCounts,
    YouthQualifiedCounts,
    SchoolDeclaredSummary,
    SchoolIncompleteList,
    SchoolReturnedList,
    SchoolApprovedList,
    SchoolApprovalResults,
    SchoolPendingList,
    SchoolNonLocalList,
    SubUnitDeclaredSummary,
    SubUnitIncompleteList,
    SubUnitEligibleList,
    SubUnitNonLocalList,
};

// Which export asked: the shown one builds in the visible window, the exported one builds,
// exports and delivers (codes 310 and 311 differ between the two).
enum class Variant { Shown, Exported };

struct Arguments {
    QString orgId, year, unit, sport, schoolId, addon;
};

// One generator call: the generator, its kind, and the additional condition it gets.
struct Call {
    Generator generator;
    int kind = 0;
    QString addon;
};

// The call of a coach or judge code; none for an undefined one.
std::optional<Call> coachCall(int code, Variant variant, const Arguments &args);
// The call of an athlete registration code; none for an undefined one.
std::optional<Call> athleteCall(int code, const Arguments &args);

// The exported variants' code: above 2000 asks for the spreadsheet export, once.
struct ExportCode {
    int code;
    bool excel;
};
ExportCode reduceExportCode(int code);

// Runs a resolved call on the window.
void run(TReportForm &window, const Call &call, const Arguments &args);

// Builds the report of a code in the window, or the failure paper "报表参数错误" of an undefined
// one; the shown athlete variant puts the code before the failure text.
void dispatchCoach(TReportForm &window, int code, Variant variant, const Arguments &args);
void dispatchAthlete(TReportForm &window, int code, Variant variant, const Arguments &args);

} // namespace RegistrationDispatch
