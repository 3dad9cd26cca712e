#pragma once
// Data-module services the shell needs that the data module itself does not carry: the session
// reset before a login. It acts on the data module through its public methods only. The service
// credential of the user self-service requests lives below the shell, where the forms reach it.

#include "SelfService.h"
#include "shared/FileNames.h"

#include <QString>

class TDM;

namespace shell {

// Puts every field a login fills back to its start value, so that nothing of an earlier user
// survives the next login. Settings, folders, versions and the engine's keys stay.
void ResetSessionDefaults(TDM &dm);

using selfservice::ServiceCredential;
using selfservice::serviceCredential;

} // namespace shell
