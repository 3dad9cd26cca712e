// The password change: the present password once and the new one twice, the password rules on
// the client, the change on the platform server, and a log-out so that the user logs in again.

#include "OneAction.h"
#include "Uform_personal.h"

#include "Datamodule.h"
#include "FormEvents.h"
#include "PersonalRules.h"
#include "SelfService.h"

#include <QLineEdit>
#include <QPushButton>

void TFrmPersonal::bindPasswordEvents() {
    connect(btnChangePass, &QPushButton::clicked, this, &TFrmPersonal::btnChangePassClick);
    kit::onAction(btnChangePassGo, this, [this] { btnChangePassGoClick(); });
    connect(btnClosePass, &QPushButton::clicked, this, &TFrmPersonal::btnClosePassClick);
    for (QLineEdit *box : {edtPassword_New, edtPassword_New2})
        views::onUserEdit(box, this, [this](const QString &) { edtPassword_NewChange(); });
    connect(edtPassword_Old, &QLineEdit::returnPressed, this, &TFrmPersonal::edtPassword_OldKeyUp);
    connect(edtPassword_New, &QLineEdit::returnPressed, this, &TFrmPersonal::edtPassword_NewKeyUp);
    connect(edtPassword_New2, &QLineEdit::returnPressed, this,
            &TFrmPersonal::edtPassword_New2KeyUp);
}

void TFrmPersonal::btnChangePassClick() {
    for (QLineEdit *box : {edtPassword_Old, edtPassword_New, edtPassword_New2})
        box->clear();
    btnChangePassGo->setEnabled(false);
    ChangePass_Layout->show();
    edtPassword_Old->setFocus();
}

// Once enabled, the button stays so while the panel is open.
void TFrmPersonal::edtPassword_NewChange() {
    if (!edtPassword_New->text().isEmpty() || !edtPassword_New2->text().isEmpty())
        btnChangePassGo->setEnabled(true);
}

void TFrmPersonal::edtPassword_OldKeyUp() {
    edtPassword_New->setFocus();
}

void TFrmPersonal::edtPassword_NewKeyUp() {
    edtPassword_New2->setFocus();
}

void TFrmPersonal::edtPassword_New2KeyUp() {
    const QString typed = edtPassword_New->text();
    if (!typed.isEmpty() && typed == edtPassword_New2->text())
        btnChangePassGo->setFocus();
}

void TFrmPersonal::btnChangePassGoClick() {
    const QString refusal =
        personal::passwordChangeRefusal(edtPassword_New->text(), edtPassword_New2->text(),
                                        [this](const QString &password, QString &message) {
                                            return m_dm.CheckPasswordStrength(password, message);
                                        });
    if (!refusal.isEmpty()) {
        inform(refusal);
        edtPassword_New->setFocus();
        return;
    }
    const JsonValue body = selfservice::passwordChangeBody(
        m_dm.UserID, edtPassword_Old->text().trimmed(), edtPassword_New->text().trimmed());
    if (!m_dm.CallPlatformAppBarePost(QStringLiteral("APP_User_Change_Password"), {}, &body))
        return inform(m_dm.GetLastErrorText());
    inform(QStringLiteral("密码修改成功，请重新登录！"));
    ChangePass_Layout->hide();
    btnLogOutClick();
}

void TFrmPersonal::btnClosePassClick() {
    ChangePass_Layout->hide();
}
