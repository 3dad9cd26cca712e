// The person and operation-log codes as data, and their calls on the window.
#include "PersonDispatch.h"

#include "Report_form_vcl.h"

namespace PersonDispatch {

namespace {

using G = Generator;

// One row of the code table: shownOnly limits the code to Variant::Shown.
struct PersonCode {
    int code;
    PersonCall call;
    bool shownOnly;
};

// The inner braces hold generator, kind and flag. Codes 161 and 164 differ just in the flag, which
// asks for the full log, and 201 and 301 make the same call. Each code may stand here once,
// because the search stops at the first match.
constexpr PersonCode kPersonCodes[] = {
    {160, {G::AthleteForm, 0, 1}, false},        {161, {G::PersonalLog, 0, 0}, false},
    {162, {G::AthleteGameRecords, 1, 0}, false}, {163, {G::AthleteGameRecords, 2, 0}, false},
    {164, {G::PersonalLog, 0, 1}, true},         {201, {G::StaffForm, 0, 1}, false},
    {202, {G::PersonalLog, 1, 0}, false},        {203, {G::CoachTrainees, 1, 0}, false},
    {204, {G::CoachTrainees, 3, 0}, false},      {301, {G::StaffForm, 0, 1}, false},
    {302, {G::PersonalLog, 2, 0}, false},        {330, {G::JudgeDutyResume, 1, 1}, false},
    {401, {G::PersonalLog, 4, 0}, false},        {402, {G::PersonalLog, 3, 0}, false},
};

const QString kUndefined = QStringLiteral("传入的报表类别未定义！");
const QString kParameterError = QStringLiteral("报表参数错误");

} // namespace

// A shown-only code asked for in another variant ends like an undefined one: 164 then yields no
// call, and dispatchPerson writes the failure paper.
std::optional<PersonCall> personCall(int code, Variant variant) {
    for (const PersonCode &c : kPersonCodes)
        if (c.code == code && (!c.shownOnly || variant == Variant::Shown))
            return c.call;
    return std::nullopt;
}

std::optional<LogReport> logReport(int code) {
    if (code == 408)
        return LogReport::Journal;
    if (code == 409)
        return LogReport::Statistics;
    return std::nullopt;
}

void dispatchPerson(TReportForm &window, int code, Variant variant, const QString &orgId,
                    const QString &personId) {
    const std::optional<PersonCall> call = personCall(code, variant);
    if (!call)
        return window.NewTextPaper(kParameterError, kUndefined);
    // The flag becomes a bool for the forms and the personal log but is passed on as a number to
    // the trainee list and the duty resume; the game records do not use it. There is no default
    // case, so a new Generator value needs its own case here, or its codes would build nothing.
    switch (call->generator) {
    case G::AthleteForm:
        return window.AthletePaper(orgId, personId, call->flag != 0);
    case G::StaffForm:
        return window.CoachPaperEnroll(orgId, personId, call->flag != 0);
    case G::PersonalLog:
        return window.BuildPersonalLog(orgId, call->kind, personId, call->flag != 0);
    case G::AthleteGameRecords:
        return window.BuildAthleteGameRecords(orgId, call->kind, personId);
    case G::CoachTrainees:
        return window.BuildCoachTraineeList(orgId, call->kind, personId, call->flag);
    case G::JudgeDutyResume:
        return window.BuildJudgeDutyResume(orgId, call->kind, personId, call->flag);
    }
}

// The variant changes the failure text alone: 410 gives "410-传入的报表类别未定义！" when shown. The
// operation class reaches the journal but not the statistics.
void dispatchLog(TReportForm &window, int code, Variant variant, const LogArguments &a) {
    const std::optional<LogReport> report = logReport(code);
    if (!report)
        return window.NewTextPaper(kParameterError,
                                   variant == Variant::Shown
                                       ? QString::number(code) + QLatin1Char('-') + kUndefined
                                       : kUndefined);
    if (*report == LogReport::Journal)
        return window.BuildOperationJournal(a.orgId, a.operationClass, a.start, a.end, a.unit);
    window.BuildOperationStatistics(a.orgId, a.start, a.end, a.unit);
}

} // namespace PersonDispatch
