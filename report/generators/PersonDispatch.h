#pragma once
// The report-type codes of the person reports (athletes 160 to 164, coaches 201 to 204, judges
// 301, 302 and 330, users 401 and 402) and of the operation-log reports (408 and 409). Resolving a
// code is a table look-up; running the call is the window's.

#include "RegistrationDispatch.h"

#include <QString>

#include <optional>

class TReportForm;

namespace PersonDispatch {

using RegistrationDispatch::Variant;

enum class Generator {
    AthleteForm,
    StaffForm,
    PersonalLog,
    AthleteGameRecords,
    CoachTrainees,
    JudgeDutyResume,
};

// One generator call of a person code: the generator, its kind and its flag (the full log, or
// the flag the resume and trainee lists pass on).
struct PersonCall {
    Generator generator;
    int kind = 0;
    int flag = 0;
};

// The call of a person code; none for an undefined one (164 is the shown variant's only).
std::optional<PersonCall> personCall(int code, Variant variant);

// The operation-log codes: 408 the journal of one class, 409 the statistics by unit.
enum class LogReport { Journal, Statistics };
std::optional<LogReport> logReport(int code);

struct LogArguments {
    QString orgId, operationClass, unit, start, end;
};

// Builds the report of a code in the window, or the failure paper "报表参数错误" of an
// undefined one; the shown log variant puts the code before the failure text.
void dispatchPerson(TReportForm &window, int code, Variant variant, const QString &orgId,
                    const QString &personId);
void dispatchLog(TReportForm &window, int code, Variant variant, const LogArguments &args);

} // namespace PersonDispatch
