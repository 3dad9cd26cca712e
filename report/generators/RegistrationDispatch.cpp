/*
 * Resolves a report-type code and the user's filters to one builder call on the report window. Two
 * constant tables map codes to a generator and a kind; coachCall and athleteCall search them,
 * apply the rules that depend on filters or code, and return a Call, or nothing for an unknown
 * code. run maps the generator to the window's method, and the dispatch functions join both steps
 * or write a failure paper. No state is kept between calls.
 */
#include "RegistrationDispatch.h"

#include "Report_form_vcl.h"

#include "shared/SqlText.h"

namespace RegistrationDispatch {

namespace {

// One row per coach or judge code. coachCall takes the first row that matches, so a second row
// with the same code would not be reached.
struct CoachCode {
    int code;
    Generator generator; // the overview stands for the count rule
    // The two differ for 310 (shown 1, exported 2) and 311 (shown 2, exported 0). A row that left
    // out the second value would still compile and export kind 0.
    int shownKind, exportedKind;
    bool countRule = false;
};

using G = Generator;

// clang-format off
constexpr CoachCode kCoachCodes[] = {
    {210, G::CoachList, 1, 1},           {211, G::CoachList, 2, 2},
    {220, G::CoachCountOverview, 0, 0, true}, {221, G::CoachCountOverview, 1, 1, true},
    {222, G::CoachCountOverview, 2, 2, true}, {223, G::CoachCountOverview, 3, 3, true},
    {224, G::CoachCountOverview, 4, 4, true},
    {225, G::CoachCountTable, 1, 1},     {226, G::CoachCountTable, 2, 2},
    {227, G::CoachCountTable, 3, 3},     {228, G::CoachCountTable, 4, 4},
    {310, G::JudgeList, 1, 2},           {311, G::JudgeList, 2, 0},
    {312, G::JudgeList, 3, 3},
    {320, G::JudgeCountOverview, 0, 0, true}, {321, G::JudgeCountOverview, 1, 1, true},
    {322, G::JudgeCountOverview, 2, 2, true}, {323, G::JudgeCountOverview, 3, 3, true},
    {324, G::JudgeCountOverview, 4, 4, true},
    {325, G::JudgeCountTable, 1, 1},     {326, G::JudgeCountTable, 2, 2},
    {327, G::JudgeCountTable, 3, 3},     {328, G::JudgeCountTable, 4, 4},
    {331, G::JudgeList, 4, 4},
};

// One row per athlete code. Shown and exported reports share the kind, which is why athleteCall
// takes no variant.
struct AthleteCode {
    int code;
    Generator generator;
    // -1 is an ordinary value that reaches the builder, not a mark for a missing kind.
    int kind;
};

// Codes 130 to 135 choose their generator by the filters and are not in this table.
constexpr AthleteCode kAthleteCodes[] = {
    {100, G::YouthPendingList, 0},       {101, G::YouthPendingList, 1},
    {102, G::YouthDeclaredSummary, 0},   {103, G::YouthDeclaredSummary, 1},
    {104, G::YouthIncompleteList, 0},    {105, G::YouthIncompleteList, 1},
    {106, G::YouthReturnedList, 0},      {107, G::YouthReturnedList, 1},
    {108, G::YouthApprovedList, 0},      {109, G::YouthApprovedList, 1},
    {110, G::YouthApprovalResults, 0},   {111, G::YouthApprovalResults, 1},
    {112, G::SportChangeRequests, 2},    {113, G::ExchangeRequests, 2},
    {114, G::DoubleScoringRequests, 2},
    {115, G::NonLocalAthleteSummary, 7}, {116, G::NonLocalAthleteSummary, 11},
    {117, G::NonLocalAthleteSummary, 12}, {118, G::NonLocalAthleteSummary, 13},
    {119, G::NonLocalAthleteSummary, 14}, {120, G::YouthApprovedList, 2},
    {121, G::NonLocalAthleteSummary, 1}, {122, G::NonLocalAthleteSummary, 2},
    {123, G::NonLocalAthleteSummary, 3}, {124, G::NonLocalAthleteSummary, 4},
    {125, G::NonLocalAthleteSummary, 5}, {126, G::NonLocalAthleteSummary, 6},
    {127, G::NonLocalAthleteSummary, 8}, {128, G::NonLocalAthleteSummary, 9},
    {129, G::NonLocalAthleteSummary, 10},
    {136, G::YouthRegistrationCounts, 4}, {137, G::YouthRegistrationCounts, 3},
    {138, G::YouthRegistrationCounts, 8}, {139, G::YouthRegistrationCounts, 9},
    {140, G::DeclaredCountsByUnit, 0},   {141, G::DeclaredCountsByUnit, 1},
    {142, G::DeclaredCountsByUnit, -1},  {143, G::QualifiedCountsByUnit, 0},
    {144, G::QualifiedCountsByUnit, 1},  {145, G::QualifiedCountsByUnit, -1},
    {149, G::YouthQualifiedCounts, 2},
    {150, G::DeclaredCountsBySport, 0},  {151, G::DeclaredCountsBySport, 1},
    {152, G::DeclaredCountsBySport, -1}, {153, G::QualifiedCountsBySport, 0},
    {154, G::QualifiedCountsBySport, 1}, {155, G::QualifiedCountsBySport, -1},
    {156, G::SportChangeRequests, -1},   {157, G::ExchangeRequests, -1},
    {158, G::DoubleScoringRequests, -1}, {159, G::DoubleScoringRequests, -1},
    {172, G::SchoolDeclaredSummary, 0},  {173, G::SchoolDeclaredSummary, 1},
    {174, G::SchoolIncompleteList, 0},   {175, G::SchoolIncompleteList, 1},
    {176, G::SchoolReturnedList, 0},     {177, G::SchoolReturnedList, 1},
    {178, G::SchoolApprovedList, 0},     {179, G::SchoolApprovedList, 1},
    {180, G::SchoolApprovalResults, 0},  {181, G::SchoolApprovalResults, 1},
    {182, G::SchoolDeclaredSummary, -1}, {183, G::SchoolIncompleteList, -1},
    {184, G::SchoolPendingList, -1},     {185, G::SchoolReturnedList, -1},
    {186, G::SchoolApprovedList, -1},    {187, G::SchoolApprovalResults, -1},
    {188, G::SchoolNonLocalList, -1},
    {190, G::SubUnitDeclaredSummary, 0}, {191, G::SubUnitIncompleteList, 0},
    {192, G::SubUnitEligibleList, 0},    {193, G::SubUnitNonLocalList, 0},
};
// clang-format on

const QString kDemonstration = QStringLiteral("项目示范");

} // namespace

// Code 321 with empty unit and sport gives JudgeCountOverview of kind 1; with a sport it gives
// JudgeCountTable of kind 1, the same call as code 325.
std::optional<Call> coachCall(int code, Variant variant, const Arguments &args) {
    for (const CoachCode &c : kCoachCodes) {
        if (c.code != code)
            continue;
        const int kind = variant == Variant::Shown ? c.shownKind : c.exportedKind;
        // A copy, because the rule below may replace it while the table is constant. That rule
        // takes whatever is not CoachCountOverview for the judge overview, so a flagged row with
        // another generator would become JudgeCountTable.
        Generator generator = c.generator;
        // With a unit or a sport (blanks count), the count table of the same kind.
        if (c.countRule && !(args.unit.isEmpty() && args.sport.isEmpty()))
            generator =
                generator == G::CoachCountOverview ? G::CoachCountTable : G::JudgeCountTable;
        return Call{generator, kind, args.addon};
    }
    return std::nullopt;
}

std::optional<Call> athleteCall(int code, const Arguments &args) {
    // Answered before the table is searched, so a row for one of these codes in kAthleteCodes
    // would have no effect.
    if (code >= 130 && code <= 135) {
        static constexpr int kKinds[] = {0, 1, -1};
        // The six codes are two runs of three: 134 gives (134 - 130) % 3 = 1, so kind 1, and 135
        // gives index 2, so kind -1.
        const int kind = kKinds[(code - 130) % 3];
        const bool qualified = code >= 133;
        Generator generator;
        // The rows of the table are the dimension that is not filtered: a chosen unit lists
        // sports, a chosen sport lists units. The unit is tested first and wins when both are set.
        // Code 134 with a unit gives QualifiedCountsBySport of kind 1, like code 154; with neither
        // filter it gives YouthQualifiedCounts of kind 1. Blanks count as a choice, since isEmpty
        // does not trim.
        if (!args.unit.isEmpty())
            generator = qualified ? G::QualifiedCountsBySport : G::DeclaredCountsBySport;
        else if (!args.sport.isEmpty())
            generator = qualified ? G::QualifiedCountsByUnit : G::DeclaredCountsByUnit;
        else
            generator = qualified ? G::YouthQualifiedCounts : G::YouthRegistrationCounts;
        return Call{generator, kind, args.addon};
    }
    for (const AthleteCode &c : kAthleteCodes) {
        if (c.code != code)
            continue;
        // The added text is completed with arg before it is appended, so a %1 inside the caller's
        // own condition stays as it is.
        QString addon = args.addon;
        // 158 and 159 share generator and kind and differ only here: 158 keeps rows whose
        // b.fCSXMNew lacks the word, 159 those that contain it. isnull turns NULL into an empty
        // text, where charindex returns 0, so such rows fall under 158; a bare NULL would satisfy
        // neither comparison. The builder's statement must define the alias b.
        if (code == 158)
            addon += QStringLiteral(" and charindex(%1,isnull(b.fCSXMNew,''))=0")
                         .arg(sqlText(kDemonstration));
        else if (code == 159)
            addon += QStringLiteral(" and charindex(%1,isnull(b.fCSXMNew,''))>0")
                         .arg(sqlText(kDemonstration));
        return Call{c.generator, c.kind, addon};
    }
    return std::nullopt;
}

ExportCode reduceExportCode(int code) {
    // 2310 becomes 310 with excel set; 2000 itself is not reduced, because the test is strict. The
    // subtraction happens once, so 4310 gives 2310, which neither code table holds.
    if (code > 2000)
        return {code - 2000, true};
    return {code, false};
}

void run(TReportForm &w, const Call &call, const Arguments &a) {
    const int k = call.kind;
    // Taken from the call and not from a.addon, because athleteCall may have lengthened it; with
    // the argument's text 158 and 159 would build the same report.
    const QString &addon = call.addon;
    // Without a default, a compiler that checks enum switches can point out a Generator that has
    // no case; at run time such a value builds nothing.
    switch (call.generator) {
    case G::CoachList:
        return w.BuildCoachList(a.orgId, k, a.year, a.unit, a.sport, a.schoolId, addon);
    case G::JudgeList:
        return w.BuildJudgeList(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::CoachCountOverview:
        return w.BuildCoachCountOverview(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::CoachCountTable:
        return w.BuildCoachCountTable(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::JudgeCountOverview:
        return w.BuildJudgeCountOverview(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::JudgeCountTable:
        return w.BuildJudgeCountTable(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::YouthPendingList:
        return w.BuildYouthPendingList(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::YouthDeclaredSummary:
        return w.BuildYouthDeclaredSummary(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::YouthIncompleteList:
        return w.BuildYouthIncompleteList(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::YouthReturnedList:
        return w.BuildYouthReturnedList(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::YouthApprovedList:
        return w.BuildYouthApprovedList(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::YouthApprovalResults:
        return w.BuildYouthApprovalResults(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::SportChangeRequests:
        return w.BuildSportChangeRequests(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::ExchangeRequests:
        return w.BuildExchangeRequests(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::DoubleScoringRequests:
        return w.BuildDoubleScoringRequests(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::NonLocalAthleteSummary:
        // Takes no year. The table gives it kinds 1 to 14, one code each but not in code order:
        // 115 is 7 and 121 is 1.
        return w.BuildNonLocalAthleteSummary(a.orgId, k, a.unit, a.sport, addon);
    case G::DeclaredCountsBySport:
        return w.BuildDeclaredCountsBySport(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::DeclaredCountsByUnit:
        return w.BuildDeclaredCountsByUnit(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::QualifiedCountsBySport:
        return w.BuildQualifiedCountsBySport(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::QualifiedCountsByUnit:
        return w.BuildQualifiedCountsByUnit(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::YouthRegistrationCounts:
        return w.BuildYouthRegistrationCounts(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::YouthQualifiedCounts:
        return w.BuildYouthQualifiedCounts(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::SchoolDeclaredSummary:
        return w.BuildSchoolDeclaredSummary(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::SchoolIncompleteList:
        return w.BuildSchoolIncompleteList(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::SchoolReturnedList:
        return w.BuildSchoolReturnedList(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::SchoolApprovedList:
        return w.BuildSchoolApprovedList(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::SchoolApprovalResults:
        return w.BuildSchoolApprovalResults(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::SchoolPendingList:
        return w.BuildSchoolPendingList(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::SchoolNonLocalList:
        return w.BuildSchoolNonLocalList(a.orgId, k, a.year, a.unit, a.sport, addon);
    case G::SubUnitDeclaredSummary:
        // The four sub-unit builders take no kind, so the 0 in rows 190 to 193 goes no further
        // than the call.
        return w.BuildSubUnitDeclaredSummary(a.orgId, a.year, a.unit, a.sport, addon);
    case G::SubUnitIncompleteList:
        return w.BuildSubUnitIncompleteList(a.orgId, a.year, a.unit, a.sport, addon);
    case G::SubUnitEligibleList:
        return w.BuildSubUnitEligibleList(a.orgId, a.year, a.unit, a.sport, addon);
    case G::SubUnitNonLocalList:
        return w.BuildSubUnitNonLocalList(a.orgId, a.year, a.unit, a.sport, addon);
    }
}

namespace {

const QString kUndefined = QStringLiteral("传入的报表类别未定义！");
const QString kParameterError = QStringLiteral("报表参数错误");

} // namespace

// The code is looked up as given: one above 2000 has to pass through reduceExportCode first, or it
// ends in the failure paper.
void dispatchCoach(TReportForm &window, int code, Variant variant, const Arguments &args) {
    // The empty optional marks an unknown code, not a kind of 0: code 220 resolves to kind 0 and
    // has to run.
    if (const std::optional<Call> call = coachCall(code, variant, args))
        return run(window, *call, args);
    window.NewTextPaper(kParameterError, kUndefined);
}

void dispatchAthlete(TReportForm &window, int code, Variant variant, const Arguments &args) {
    if (const std::optional<Call> call = athleteCall(code, args))
        return run(window, *call, args);
    // Code 189 has no row: shown, the text starts with "189-"; exported, it stands alone.
    window.NewTextPaper(kParameterError, variant == Variant::Shown
                                             ? QString::number(code) + QLatin1Char('-') + kUndefined
                                             : kUndefined);
}

} // namespace RegistrationDispatch
