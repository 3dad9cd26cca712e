/*
 * Reads the client's service credential from the deployment settings and puts it, with the user's
 * encoded data, into the password-change body.
 */
#include "SelfService.h"

#include "shared/CryptoText.h"
#include "shared/DeploymentSettings.h"

namespace selfservice {

ServiceCredential serviceCredential() {
    const QString value = DeploymentSettings::instance().value(QStringLiteral("ServiceCredential"));
    // Only the first colon separates: "client:a:b" gives user "client" and password "a:b". Without
    // a colon the whole value is the user id.
    const int colon = value.indexOf(':');
    if (colon < 0)
        return {value, {}};
    return {value.left(colon), value.mid(colon + 1)};
}

JsonValue passwordChangeBody(const QString &userId, const QString &oldPassword,
                             const QString &newPassword) {
    const ServiceCredential credential = serviceCredential();
    JsonValue body = JsonValue::object();
    body.add("userid", base64EncodeText(userId))
        .add("oldpassword", md5Hex(oldPassword, true))
        .add("newpassword", md5Hex(newPassword, true))
        .add("adminuserid", credential.userId)
        .add("adminpassword", credential.password)
        .add("passmode", "7");
    return body;
}

} // namespace selfservice
