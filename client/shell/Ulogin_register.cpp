// The login form's registration panel and its password panels.
#include "Datamodule.h"
#include "LoginSession.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

QLineEdit *edit(const char *name, QWidget *parent, bool password = false) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (password)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

QLabel *label(const QString &text, const char *name, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(name);
    return l;
}

int passwordRule(const QString &password, QString &message) {
    return DM ? DM->CheckPasswordStrength(password, message) : 0;
}

void inform(const QString &text) {
    platform::Dialogs::instance().information(text);
}

} // namespace

void TLoginForm::buildRegistrationPanel() {
    Reg_Layout = new QWidget(this);
    Reg_Layout->setObjectName("Reg_Layout");
    Reg_Layout->setGeometry(0, 100, 472, 500);
    auto *fill = new QVBoxLayout(Reg_Layout);
    fill->setContentsMargins(16, 0, 16, 16);
    plUserReg = new QFrame(Reg_Layout);
    plUserReg->setObjectName("plUserReg");
    fill->addWidget(plUserReg);
    auto *grid = new QGridLayout(plUserReg);

    cmbStaffType = new QComboBox(plUserReg);
    cmbStaffType->setObjectName("cmbStaffType");
    cmbStaffType->addItems(shell::registrationKindItems());
    cmbStaffType->setCurrentIndex(-1);
    edtUserID = edit("edtUserID", plUserReg);
    edtVerifyCode = edit("edtVerifyCode", plUserReg);
    btnVerifyCode = new QPushButton(QStringLiteral("获取验证码"), plUserReg);
    btnVerifyCode->setObjectName("btnVerifyCode");
    edtUserName = edit("edtUserName", plUserReg);
    edtIDCard = edit("edtIDCard", plUserReg);
    edtPassWord = edit("edtPassWord", plUserReg, true);
    edtPassWord2 = edit("edtPassWord2", plUserReg, true);
    lbOrgKey = label(QStringLiteral("管理机构关键字"), "lbOrgKey", plUserReg);
    edtOrgKey1 = edit("edtOrgKey1", plUserReg);
    lbUserUnit = label(QStringLiteral("单位名称"), "lbUserUnit", plUserReg);
    edtUserUnit = edit("edtUserUnit", plUserReg);
    lbUserSport = label(QStringLiteral("用户项目"), "lbUserSport", plUserReg);
    edtUserSport = edit("edtUserSport", plUserReg);
    lbOrgKeyRule = label(QString(), "lbOrgKeyRule", plUserReg);
    lbOrgKeyRule->setWordWrap(true);
    btnUserReg = new QPushButton(QStringLiteral("提交资料注册新用户"), plUserReg);
    btnUserReg->setObjectName("btnUserReg");
    btnCancelReg = new QPushButton(QStringLiteral("退出"), plUserReg);
    btnCancelReg->setObjectName("btnCancelReg");

    int row = 0;
    grid->addWidget(label(QStringLiteral("选择用户类别"), nullptr, plUserReg), row, 0);
    grid->addWidget(cmbStaffType, row++, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("手机号"), nullptr, plUserReg), row, 0);
    grid->addWidget(edtUserID, row++, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("手机验证码"), nullptr, plUserReg), row, 0);
    grid->addWidget(edtVerifyCode, row, 1);
    grid->addWidget(btnVerifyCode, row++, 2);
    for (auto [text, field] :
         {std::pair{"用户姓名", edtUserName}, std::pair{"身份证号", edtIDCard},
          std::pair{"用户密码", edtPassWord}, std::pair{"重复用户密码", edtPassWord2}}) {
        grid->addWidget(label(QString::fromUtf8(text), nullptr, plUserReg), row, 0);
        grid->addWidget(field, row++, 1, 1, 2);
    }
    grid->addWidget(lbOrgKey, row, 0);
    grid->addWidget(edtOrgKey1, row++, 1, 1, 2);
    grid->addWidget(lbUserUnit, row, 0);
    grid->addWidget(edtUserUnit, row++, 1, 1, 2);
    grid->addWidget(lbUserSport, row, 0);
    grid->addWidget(edtUserSport, row++, 1, 1, 2);
    grid->addWidget(lbOrgKeyRule, row++, 0, 1, 3);
    grid->addWidget(btnUserReg, row, 0, 1, 2);
    grid->addWidget(btnCancelReg, row, 2);

    connect(cmbStaffType, &QComboBox::currentIndexChanged, this, &TLoginForm::cmbStaffTypeChange);
    connect(btnVerifyCode, &QPushButton::clicked, this, &TLoginForm::btnVerifyCodeClick);
    connect(btnUserReg, &QPushButton::clicked, this, &TLoginForm::btnUserRegClick);
    connect(btnCancelReg, &QPushButton::clicked, this, &TLoginForm::btnCancelRegClick);
    const std::pair<QLineEdit *, QLineEdit *> chain[] = {
        {edtUserID, edtVerifyCode}, {edtVerifyCode, edtUserName}, {edtUserName, edtIDCard},
        {edtIDCard, edtPassWord},   {edtPassWord, edtPassWord2},  {edtPassWord2, edtOrgKey1}};
    for (auto [from, to] : chain) {
        QLineEdit *next = to;
        connect(from, &QLineEdit::returnPressed, this, [next] { next->setFocus(); });
    }
    connect(edtOrgKey1, &QLineEdit::returnPressed, this, [this] {
        if (!edtUserSport->isHidden())
            edtUserSport->setFocus();
        else if (!edtUserUnit->isHidden())
            edtUserUnit->setFocus();
        else
            btnUserRegClick();
    });
    connect(edtUserUnit, &QLineEdit::returnPressed, this, &TLoginForm::btnUserRegClick);
    connect(edtUserSport, &QLineEdit::returnPressed, this, &TLoginForm::btnUserRegClick);
}

void TLoginForm::buildPasswordPanel() {
    plChangePass = new QFrame(this);
    plChangePass->setObjectName("plChangePass");
    plChangePass->setGeometry(35, 140, 400, 260);
    auto *grid = new QGridLayout(plChangePass);
    edtNewUserID = edit("edtNewUserID", plChangePass);
    edtNewUserID->setInputMask(QStringLiteral("99999999999;_"));
    btnSendVC = new QPushButton(QStringLiteral("获取手机验证码"), plChangePass);
    btnSendVC->setObjectName("btnSendVC");
    edtOldPass = edit("edtOldPass", plChangePass, true);
    edtNewPass = edit("edtNewPass", plChangePass, true);
    edtNewPass2 = edit("edtNewPass2", plChangePass, true);
    btnChangePassword = new QPushButton(QStringLiteral("确认修改密码"), plChangePass);
    btnChangePassword->setObjectName("btnChangePassword");
    btnCancelPass = new QPushButton(QStringLiteral("退出"), plChangePass);
    btnCancelPass->setObjectName("btnCancelPass");
    grid->addWidget(label(QStringLiteral("输入用户手机号"), nullptr, plChangePass), 0, 0);
    grid->addWidget(edtNewUserID, 0, 1);
    grid->addWidget(btnSendVC, 0, 2);
    grid->addWidget(label(QStringLiteral("验证码或原密码"), nullptr, plChangePass), 1, 0);
    grid->addWidget(edtOldPass, 1, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("输入新密码"), nullptr, plChangePass), 2, 0);
    grid->addWidget(edtNewPass, 2, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("重复新密码"), nullptr, plChangePass), 3, 0);
    grid->addWidget(edtNewPass2, 3, 1, 1, 2);
    grid->addWidget(btnChangePassword, 4, 0, 1, 2);
    grid->addWidget(btnCancelPass, 4, 2);
    connect(btnSendVC, &QPushButton::clicked, this, &TLoginForm::btnSendVCClick);
    connect(btnChangePassword, &QPushButton::clicked, this, &TLoginForm::btnChangePasswordClick);
    connect(btnCancelPass, &QPushButton::clicked, this, &TLoginForm::btnCancelPassClick);
    connect(edtNewUserID, &QLineEdit::returnPressed, this, [this] { edtOldPass->setFocus(); });
    connect(edtOldPass, &QLineEdit::returnPressed, this, [this] { edtNewPass->setFocus(); });
    connect(edtNewPass, &QLineEdit::returnPressed, this, [this] { edtNewPass2->setFocus(); });
    connect(edtNewPass2, &QLineEdit::returnPressed, this, &TLoginForm::btnChangePasswordClick);
}

void TLoginForm::focusInput(const QString &name) {
    if (QWidget *input = findChild<QWidget *>(name))
        input->setFocus();
}

bool TLoginForm::passesCheck(const shell::InputCheck &check) {
    if (!check.failed())
        return true;
    inform(check.message);
    focusInput(check.focus);
    return false;
}

bool TLoginForm::sendSelfService(const QString &function, const JsonValue &request) {
    if (!DM)
        return false;
    if (DM->CallPlatformAppBarePost(function, {}, &request))
        return true;
    inform(DM->GetLastErrorText());
    return false;
}

void TLoginForm::openRegistration() {
    stopVersionTimer();
    for (QLineEdit *e : {edtUserID, edtUserName, edtPassWord, edtPassWord2, edtIDCard, edtOrgKey1})
        e->clear();
    const bool keyword = !DM || DM->CurOrgID.isEmpty();
    for (QWidget *w : {static_cast<QWidget *>(lbOrgKeyRule), static_cast<QWidget *>(lbOrgKey),
                       static_cast<QWidget *>(edtOrgKey1)})
        w->setVisible(keyword);
    for (QWidget *w : {static_cast<QWidget *>(lbUserUnit), static_cast<QWidget *>(edtUserUnit),
                       static_cast<QWidget *>(edtUserSport)})
        w->hide();
    edtUserUnit->clear();
    edtUserSport->clear();
    Reg_Layout->show();
    Reg_Layout->raise();
}

void TLoginForm::lbRegNewClick() {
    openRegistration();
    lbUserSport->hide();
    cmbStaffType->setCurrentIndex(-1);
    cmbStaffType->setEnabled(true);
    btnVerifyCode->setEnabled(true);
    lbUserSport->setText(QStringLiteral("用户项目"));
    lbUserUnit->setText(QStringLiteral("单位名称"));
    edtUserSport->setPlaceholderText(QStringLiteral("输入注册项目"));
    RegUserKind = 0;
    RegShortNameMode = 0;
    edtUserID->setFocus();
}

void TLoginForm::openRegistrationFor(const QString &item, const QString &unitLabel,
                                     const QString &shortLabel, const QString &prompt) {
    openRegistration();
    RegUserKind = 0;
    // Selecting the item applies its kind rule; a reselection of the same item must too.
    cmbStaffType->setCurrentIndex(-1);
    cmbStaffType->setCurrentIndex(cmbStaffType->findText(item));
    lbUserUnit->setText(unitLabel);
    lbUserUnit->show();
    edtUserUnit->show();
    lbUserSport->setText(shortLabel);
    lbUserSport->show();
    edtUserSport->show();
    edtUserSport->setPlaceholderText(prompt);
    cmbStaffType->setEnabled(false);
    RegShortNameMode = 1;
    edtUserID->setFocus();
}

void TLoginForm::lbRegUnitClick() {
    openRegistrationFor(QStringLiteral("参赛单位用户"), QStringLiteral("参赛单位全称"),
                        QStringLiteral("参赛单位简称"), QStringLiteral("作为用户申报单位关键字"));
}

void TLoginForm::lbRegSchoolClick() {
    openRegistrationFor(QStringLiteral("体校（基地）用户"), QStringLiteral("体校全称"),
                        QStringLiteral("体校简称"), QStringLiteral("作为体校关键字"));
    edtOrgKey1->setToolTip(lbOrgKeyRule->text());
}

void TLoginForm::cmbStaffTypeChange(int index) {
    if (index < 0) {
        RegUserKind = 0;
        return;
    }
    const shell::RegistrationKind rule = shell::registrationKindFor(cmbStaffType->itemText(index));
    RegUserKind = rule.kind;
    RegPower = rule.power;
    edtUserUnit->clear();
    edtUserSport->clear();
    lbUserUnit->setVisible(rule.unitShown);
    edtUserUnit->setVisible(rule.unitShown);
    lbUserUnit->setText(rule.unitLabel);
    lbUserSport->setVisible(rule.sportShown);
    edtUserSport->setVisible(rule.sportShown);
    lbUserSport->setText(rule.sportLabel);
    edtIDCard->setEnabled(true);
}

void TLoginForm::btnVerifyCodeClick() {
    const QString phone = edtUserID->text().trimmed();
    if (phone.isEmpty()) {
        inform(QStringLiteral("请先输入手机号码"));
        return;
    }
    if (DM && DM->SendSmsCode(phone) == 0)
        btnVerifyCode->setEnabled(false);
}

void TLoginForm::btnUserRegClick() {
    plMsg->hide();
    shell::RegistrationInput in;
    in.userId = edtUserID->text().trimmed();
    in.verifyCode = edtVerifyCode->text().trimmed();
    in.userName = edtUserName->text().trimmed();
    in.idCard = edtIDCard->text().trimmed();
    in.password = edtPassWord->text().trimmed();
    in.password2 = edtPassWord2->text().trimmed();
    in.orgKey1 = edtOrgKey1->text().trimmed();
    in.unit = edtUserUnit->text().trimmed();
    in.sport = edtUserSport->text().trimmed();
    in.presetOrgId = DM ? DM->CurOrgID : QString();
    in.kind = RegUserKind;
    in.power = RegPower;
    in.shortNameMode = RegShortNameMode;
    if (!passesCheck(shell::checkRegistration(in, passwordRule)))
        return;
    if (!sendSelfService(QStringLiteral("APP_User_Registration"),
                         shell::buildRegistrationRequest(in))) {
        edtVerifyCode->clear();
        btnVerifyCode->setEnabled(true);
        return;
    }
    edtuser->setEditText(in.userId);
    edtpwd->clear();
    Reg_Layout->hide();
    edtpwd->setFocus();
}

void TLoginForm::btnCancelRegClick() {
    Reg_Layout->hide();
    edtuser->setFocus();
}

void TLoginForm::lbPasswordClick() {
    for (QLineEdit *e : {edtNewUserID, edtOldPass, edtNewPass, edtNewPass2})
        e->clear();
    plChangePass->show();
    plChangePass->raise();
    const QString phone = edtuser->currentText().trimmed();
    if (!phone.isEmpty()) {
        edtNewUserID->setText(phone);
        edtOldPass->setFocus();
    } else {
        edtNewUserID->setFocus();
    }
}

void TLoginForm::btnSendVCClick() {
    if (!DM)
        return;
    const JsonValue request = shell::buildInitialPasswordRequest(edtNewUserID->text().trimmed());
    const JsonValue *answer =
        DM->CallPlatformInterface(QStringLiteral("Interface_User_Function"), {}, &request);
    if (!answer) {
        inform(QStringLiteral("获取验证密码失败，因为：") + DM->GetLastErrorText());
        return;
    }
    inform(QStringLiteral("验证密码已发送到用户手机号【") +
           DM->GetFirstResultText(answer, QStringLiteral("mobile")) +
           QStringLiteral("】。\r\r请输入左侧输入框。"));
}

void TLoginForm::btnChangePasswordClick() {
    const shell::PasswordChangeInput in{edtNewUserID->text().trimmed(),
                                        edtOldPass->text().trimmed(), edtNewPass->text(),
                                        edtNewPass2->text()};
    if (!passesCheck(shell::checkPasswordChange(in, passwordRule)))
        return;
    if (!sendSelfService(QStringLiteral("APP_User_Change_Password"),
                         shell::buildPasswordChangeRequest(in)))
        return;
    inform(QStringLiteral("密码修改成功，请重新登录！"));
    plChangePass->hide();
    edtpwd->clear();
    edtpwd->setFocus();
}

void TLoginForm::btnCancelPassClick() {
    plChangePass->hide();
    edtuser->setFocus();
}
