#pragma once
// The data module's traces of the identity checks at events: one verification log entry per
// outcome, and the bone-age sequence number that a successful check at a bone-age collection
// draws from the server.

#include "DmServices.h"

class TDMVerify : public virtual TDMServices {
public:
    // 0 when the server stored the entry, else the request's code (its text stays readable
    // through GetLastErrorText). The bone-age kind (38) files it under the group number, any
    // other kind under the game.
    int LogAthleteVerification(const QString &athleteId, int groupOrGame, int verifyKind,
                               int verifyMode, const QString &finger, bool success);
    // The number the server assigned; 0 when its answer has none, the request's negative code
    // when it did not answer. Callers treat anything below 1 as no number.
    int DrawBoneAgeNumber(const QString &athleteId, int groupNo, const QString &finger);
};
