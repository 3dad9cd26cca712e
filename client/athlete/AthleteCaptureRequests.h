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

// The path parameters of a photo upload: the user, staff and function password joined by "|",
// then the organisation, the athlete and the photo kind.
QString photoUploadParams(const Login &login, const QString &athleteId, int kind);

// "APP_Delete_Athlete_Attachment" of the linked identity card.
JsonValue cardUnlinkBody(const Login &login, const QString &athleteId);

} // namespace athleteform
