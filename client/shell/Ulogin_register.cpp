// The login form's registration panel and its password panels.
#include "Datamodule.h"
#include "FormKit.h"
#include "LoginSession.h"
#include "OneAction.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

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

    cmbStaffType = kit::combo(plUserReg, "cmbStaffType", shell::registrationKindItems());
    edtUserID = kit::edit(plUserReg, "edtUserID");
    edtVerifyCode = kit::edit(plUserReg, "edtVerifyCode");
    btnVerifyCode = kit::button(plUserReg, "btnVerifyCode", QStringLiteral("获取验证码"));
    edtUserName = kit::edit(plUserReg, "edtUserName");
    edtIDCard = kit::edit(plUserReg, "edtIDCard");
    edtPassWord = kit::passwordEdit(plUserReg, "edtPassWord");
    edtPassWord2 = kit::passwordEdit(plUserReg, "edtPassWord2");
    lbOrgKey = kit::label(plUserReg, "lbOrgKey", QStringLiteral("管理机构关键字"));
    edtOrgKey1 = kit::edit(plUserReg, "edtOrgKey1");
    lbUserUnit = kit::label(plUserReg, "lbUserUnit", QStringLiteral("单位名称"));
    edtUserUnit = kit::edit(plUserReg, "edtUserUnit");
    lbUserSport = kit::label(plUserReg, "lbUserSport", QStringLiteral("用户项目"));
    edtUserSport = kit::edit(plUserReg, "edtUserSport");
    for (auto [label, input] : {std::pair{lbOrgKey, edtOrgKey1}, std::pair{lbUserUnit, edtUserUnit},
                                std::pair{lbUserSport, edtUserSport}})
        kit::setLabelFor(label, input);
    lbOrgKeyRule = kit::label(plUserReg, "lbOrgKeyRule", QString());
    lbOrgKeyRule->setWordWrap(true);
    btnUserReg = kit::button(plUserReg, "btnUserReg", QStringLiteral("提交资料注册新用户"));
    btnCancelReg = kit::button(plUserReg, "btnCancelReg", QStringLiteral("退出"));

    int row = 0;
    grid->addWidget(kit::labelFor(plUserReg, "", QStringLiteral("选择用户类别"), cmbStaffType), row,
                    0);
    grid->addWidget(cmbStaffType, row++, 1, 1, 2);
    grid->addWidget(kit::labelFor(plUserReg, "", QStringLiteral("手机号"), edtUserID), row, 0);
    grid->addWidget(edtUserID, row++, 1, 1, 2);
    grid->addWidget(kit::labelFor(plUserReg, "", QStringLiteral("手机验证码"), edtVerifyCode), row,
                    0);
    grid->addWidget(edtVerifyCode, row, 1);
    grid->addWidget(btnVerifyCode, row++, 2);
    for (auto [text, field] :
         {std::pair{"用户姓名", edtUserName}, std::pair{"身份证号", edtIDCard},
          std::pair{"用户密码", edtPassWord}, std::pair{"重复用户密码", edtPassWord2}}) {
        grid->addWidget(kit::labelFor(plUserReg, "", QString::fromUtf8(text), field), row, 0);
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
    kit::onAction(btnVerifyCode, this, [this] { btnVerifyCodeClick(); });
    kit::onAction(btnUserReg, this, [this] { btnUserRegClick(); });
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
    auto *shadow = new QGraphicsDropShadowEffect(plChangePass);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 2);
    plChangePass->setGraphicsEffect(shadow);
    auto *grid = new QGridLayout(plChangePass);
    edtNewUserID = kit::edit(plChangePass, "edtNewUserID");
    edtNewUserID->setInputMask(QStringLiteral("99999999999;_"));
    btnSendVC = kit::button(plChangePass, "btnSendVC", QStringLiteral("获取手机验证码"));
    edtOldPass = kit::passwordEdit(plChangePass, "edtOldPass");
    edtNewPass = kit::passwordEdit(plChangePass, "edtNewPass");
    edtNewPass2 = kit::passwordEdit(plChangePass, "edtNewPass2");
    btnChangePassword =
        kit::button(plChangePass, "btnChangePassword", QStringLiteral("确认修改密码"));
    btnCancelPass = kit::button(plChangePass, "btnCancelPass", QStringLiteral("退出"));
    const std::pair<const char *, QLineEdit *> rows[] = {{"输入用户手机号", edtNewUserID},
                                                         {"验证码或原密码", edtOldPass},
                                                         {"输入新密码", edtNewPass},
                                                         {"重复新密码", edtNewPass2}};
    for (int row = 0; row < 4; ++row) {
        auto [text, input] = rows[row];
        grid->addWidget(kit::labelFor(plChangePass, "", QString::fromUtf8(text), input), row, 0);
        grid->addWidget(input, row, 1, 1, row == 0 ? 1 : 2);
    }
    grid->addWidget(btnSendVC, 0, 2);
    grid->addWidget(btnChangePassword, 4, 0, 1, 2);
    grid->addWidget(btnCancelPass, 4, 2);
    kit::onAction(btnSendVC, this, [this] { btnSendVCClick(); });
    kit::onAction(btnChangePassword, this, [this] { btnChangePasswordClick(); });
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

int TLoginForm::passwordRule(const QString &password, QString &message) const {
    return m_dm.CheckPasswordStrength(password, message);
}

bool TLoginForm::passesCheck(const shell::InputCheck &check) {
    if (!check.failed())
        return true;
    inform(check.message);
    focusInput(check.focus);
    return false;
}

bool TLoginForm::sendSelfService(const QString &function, const JsonValue &request) {
    if (m_dm.CallPlatformAppBarePost(function, {}, &request))
        return true;
    inform(m_dm.GetLastErrorText());
    return false;
}

void TLoginForm::openRegistration() {
    stopVersionTimer();
    for (QLineEdit *e : {edtUserID, edtUserName, edtPassWord, edtPassWord2, edtIDCard, edtOrgKey1})
        e->clear();
    const bool keyword = m_dm.CurOrgID.isEmpty();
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
    if (m_dm.SendSmsCode(phone) == 0)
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
    in.presetOrgId = m_dm.CurOrgID;
    in.kind = RegUserKind;
    in.power = RegPower;
    in.shortNameMode = RegShortNameMode;
    if (!passesCheck(shell::checkRegistration(
            in, [this](const QString &p, QString &m) { return passwordRule(p, m); })))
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
    const JsonValue request = shell::buildInitialPasswordRequest(edtNewUserID->text().trimmed());
    const JsonValue *answer =
        m_dm.CallPlatformInterface(QStringLiteral("Interface_User_Function"), {}, &request);
    if (!answer) {
        inform(QStringLiteral("获取验证密码失败，因为：") + m_dm.GetLastErrorText());
        return;
    }
    inform(QStringLiteral("验证密码已发送到用户手机号【") +
           m_dm.GetFirstResultText(answer, QStringLiteral("mobile")) +
           QStringLiteral("】。\r\r请输入左侧输入框。"));
}

void TLoginForm::btnChangePasswordClick() {
    const shell::PasswordChangeInput in{edtNewUserID->text().trimmed(),
                                        edtOldPass->text().trimmed(), edtNewPass->text(),
                                        edtNewPass2->text()};
    if (!passesCheck(shell::checkPasswordChange(
            in, [this](const QString &p, QString &m) { return passwordRule(p, m); })))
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
