#pragma once
// Data-module services the shell needs that the data module itself does not carry: the session
// reset before a login, and the service credential of the user self-service requests. They act
// on the data module through its public methods only.

#include "shared/FileNames.h"

#include <QString>

class TDM;

namespace shell {

// Puts every field a login fills back to its start value, so that nothing of an earlier user
// survives the next login. Settings, folders, versions and the engine's keys stay.
void ResetSessionDefaults(TDM &dm);

// The user id and password that identify this client to the platform's self-service
// functions: the deployment setting "ServiceCredential" as "userid:password".
struct ServiceCredential {
    QString userId;
    QString password;
};
ServiceCredential serviceCredential();

} // namespace shell
