#pragma once
// Sends a request of the registration and judge pages by its road: the answer, or null when the
// call failed (the engine keeps the reason for TDM::GetLastErrorText). A refused request is not
// sent (null); its caller tells the reason.

#include "RegistrationRequests.h"

class TDM;

namespace RegRequests {
const JsonValue *Send(TDM &dm, const Request &request);
} // namespace RegRequests
