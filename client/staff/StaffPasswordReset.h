#pragma once
// The administrator's reset of a staff account's password: the credential the server asks for,
// the request body and the two texts the administrator reads. Pure.

#include "StaffSession.h"
#include "shared/JsonValue.h"

namespace staffpage {

inline const QString UserFunction = QStringLiteral("Interface_User_Function");

// Deployment settings "StaffPasswordResetAdminID" and "StaffPasswordResetAdminPassword"; never
// shown or logged.
struct ResetCredential {
    QString adminId, adminPassword;
};
ResetCredential passwordResetCredential();

// "userid" is the account being reset; the logged-in user goes as "mstaffid" only.
JsonValue passwordResetBody(const Session &session, const QString &staffId,
                            const QString &accountId, const ResetCredential &credential);
QString passwordResetQuestion(const QString &accountId);
QString passwordResetDone(const QString &accountId, const QString &newPassword);

} // namespace staffpage
