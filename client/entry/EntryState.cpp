/*
 * Copies the logged-in user's values from the data module into a plain struct.
 */
#include "EntryState.h"

#include "Datamodule.h"

namespace entrypage {

EntrySession EntrySession::of(const TDM &dm) {
    return {dm.OrgID,     dm.UserID, dm.StaffID,    dm.FunctionPass, dm.UserFlag,
            dm.UserPower, dm.Unit,   dm.SchoolName, dm.EnrollYear};
}

} // namespace entrypage
