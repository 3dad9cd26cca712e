#include "StaffPasswordReset.h"

#include "shared/DeploymentSettings.h"

namespace staffpage {

ResetCredential passwordResetCredential() {
    const DeploymentSettings &settings = DeploymentSettings::instance();
    return {settings.value(QStringLiteral("StaffPasswordResetAdminID")),
            settings.value(QStringLiteral("StaffPasswordResetAdminPassword"))};
}

JsonValue passwordResetBody(const Session &session, const QString &staffId,
                            const QString &accountId, const ResetCredential &credential) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), session.orgId)
        .add(QStringLiteral("mstaffid"), session.staffId)
        .add(QStringLiteral("staffid"), staffId)
        .add(QStringLiteral("userid"), accountId)
        .add(QStringLiteral("usermobile"), QString())
        .add(QStringLiteral("username"), QString())
        .add(QStringLiteral("adminuserid"), credential.adminId)
        .add(QStringLiteral("adminpassword"), credential.adminPassword)
        .add(QStringLiteral("randpassword"), QStringLiteral("1"))
        .add(QStringLiteral("functionpass"), session.functionPass)
        .add(QStringLiteral("functitle"), QStringLiteral("passwordinit"));
    return body;
}

QString passwordResetQuestion(const QString &accountId) {
    return QStringLiteral("继续操作会将用户") + accountId +
           QStringLiteral("的登录密码重置为随机密码！\r\r密码重置以后该用户下次登录必须修改密码，"
                          "请谨慎操作！\r\r是否继续操作？");
}

QString passwordResetDone(const QString &accountId, const QString &newPassword) {
    return u'【' + accountId + u'】' + QStringLiteral("密码已重置为:") + newPassword +
           QStringLiteral("\r该用户下次登录必须修改密码！");
}

} // namespace staffpage
