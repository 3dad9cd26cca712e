#pragma once
// The requests of the athlete form's capture functions (photos, fingerprints, identity card),
// built from the logged-in user's values so that their key orders are tested without widgets.

#include "AthleteLogin.h"

#include "shared/JsonValue.h"

#include <QString>

namespace athleteform {

// "Interface_Athlete_Info_Function" "photodelete": a photo of the kind, or with a finger name
// the fingerprint of that finger (kind 98).
JsonValue photoDeleteBody(const Login &login, const QString &athleteId, int kind,
                          const QString &finger = {});

// One fact of an athlete written at once ("Interface_Athlete_Flags_Function"); "dutyflag" goes
// only with code 6, "functitle" only where the code has one. The function password must have
// been refreshed into `login` just before.
struct AthleteFlag {
    QString functype;
    QString value;
    QString remark;
    QString functitle;
    QString dutyFlag;
};
JsonValue athleteFlagsBody(const Login &login, const QString &athleteId, const AthleteFlag &flag);
// The flags the capture functions send.
AthleteFlag noFingerFlag();
AthleteFlag cardNameFlag(const QString &cardName);
AthleteFlag cardGenderFlag(const QString &cardGender);

// The path parameters of a photo upload: the user, staff and function password joined by "|",
// then the organisation, the athlete and the photo kind.
QString photoUploadParams(const Login &login, const QString &athleteId, int kind);

// "APP_Delete_Athlete_Attachment" of the linked identity card.
JsonValue cardUnlinkBody(const Login &login, const QString &athleteId);

} // namespace athleteform
