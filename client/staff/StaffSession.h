#pragma once
// The logged-in user's keys that every request of the staff form carries.

#include "DmBase.h"

#include <QString>

namespace staffpage {

struct Session {
    QString orgId, userId, staffId, functionPass;
};

inline Session sessionOf(const TDMBase &dm) {
    return {dm.OrgID, dm.UserID, dm.StaffID, dm.FunctionPass};
}

} // namespace staffpage
