// The administrator's password reset of the account shown: the server picks a random password
// and the administrator reads it here to pass it on.
#include "Uform_staff.h"

#include "Datamodule.h"
#include "StaffPasswordReset.h"
#include "platform/Dialogs.h"

using namespace staffpage;

void TFrmStaff::btnInitPasswordClick() {
    if (CurStaffID.isEmpty() || CurUserID.isEmpty())
        return; // a person without a login account
    platform::Dialogs &dialogs = platform::Dialogs::instance();
    const ResetCredential credential = passwordResetCredential();
    if (credential.adminId.isEmpty() || credential.adminPassword.isEmpty()) {
        dialogs.information(QStringLiteral("本机尚未设置重置密码所需的管理员凭据，不能重置密码！"
                                           "\r\r请联系系统管理员。"));
        return;
    }
    if (m_dm.ConfirmYesNo(passwordResetQuestion(CurUserID)) != platform::Dialogs::Yes)
        return;
    m_dm.RefreshFunctionPass();
    const JsonValue body = passwordResetBody(session(), CurStaffID, CurUserID, credential);
    const auto answer = m_dm.CallInterface(UserFunction, {}, &body);
    if (!answer) {
        dialogs.information(m_dm.GetLastErrorText());
        return;
    }
    QString message;
    const QString password =
        m_dm.GetFirstResultTextEx(answer, QStringLiteral("newpassword"), message);
    dialogs.information(passwordResetDone(CurUserID, password));
}
