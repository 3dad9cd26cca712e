#pragma once
// The request that writes one fact of an athlete at once ("Interface_Athlete_Flags_Function"),
// with the table of its codes.

#include "shared/JsonValue.h"

#include <QString>

namespace athleteform {

struct AthleteFlagCode {
    const char *functype;  // "" for the culture result, which is sent without one
    const char *functitle; // "" where the fact has none
    const char *fact;
};

// Every "functype" the system sends, in code order.
const AthleteFlagCode *athleteFlagCodes(int *count);
// The code's "functitle"; "" for a code that has none or that is unknown.
QString flagTitle(const QString &functype);

struct FlagSession {
    QString orgId, userId, staffId, functionPass;
};

struct FlagWrite {
    QString athleteId;
    QString functype;
    QString flagValue;
    QString dutyFlag; // sent for the coach ("6") only
    QString remark;
};

// The athlete form's body: keys in the order the server reads them.
JsonValue AthleteFlagsBody(const FlagSession &session, const FlagWrite &write);

} // namespace athleteform
