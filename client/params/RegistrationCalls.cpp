/*
 * Hands a built request to the TDM call for its road, with either its body or its path.
 */
#include "RegistrationCalls.h"

#include "Datamodule.h"

namespace RegRequests {

const JsonValue *Send(TDM &dm, const Request &request) {
    // Must precede the switch: a refused GunUnit request has an empty path.
    if (!request.refusal.isEmpty())
        return nullptr; // the caller tells the reason
    switch (request.road) {
    case Road::Organisation:
        return dm.CallInterfaceEx(request.function, QString(), &request.body, false);
    case Road::Platform:
        return dm.CallPlatformInterface(request.function, QString(), &request.body);
    case Road::Path:
        return dm.CallApp(request.function, request.path);
    }
    return nullptr;
}

} // namespace RegRequests
