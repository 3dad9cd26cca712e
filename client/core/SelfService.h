#pragma once
// The user self-service requests that the platform server answers for the login form and the
// personal centre: the client's service credential and the password-change body.

#include "shared/JsonValue.h"

#include <QString>

namespace selfservice {

// The user id and password that identify this client to the platform's self-service
// functions: the deployment setting "ServiceCredential" as "userid:password".
struct ServiceCredential {
    QString userId;
    QString password;
};
ServiceCredential serviceCredential();

// "userid" (Base64 of the UTF-8 bytes), "oldpassword" and "newpassword" (upper-case MD5 hex),
// the service credential and "passmode" "7", in this order. The passwords come trimmed.
JsonValue passwordChangeBody(const QString &userId, const QString &oldPassword,
                             const QString &newPassword);

} // namespace selfservice
