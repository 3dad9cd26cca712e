#include "Ulogin.h"

#include "Datamodule.h"
#include "Frmmainnew.h"
#include "LoginSession.h"
#include "ShellServices.h"
#include "modules/UpdateController.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

TLoginForm *LoginForm = nullptr;

namespace {

// The logos of the organisation logged in, or before the login of the one last remembered.
QString logoPath(int kind) {
    if (!DM)
        return {};
    return TDM::OrgLogoCacheFile(DM->OrgID.isEmpty() ? DM->LogoOrgID : DM->OrgID, kind);
}
QString topLogoPath() {
    return logoPath(2);
}
QString leftLogoPath() {
    return logoPath(3);
}

QLabel *linkLabel(const QString &text, const char *name, QWidget *parent) {
    auto *label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text), parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TLoginForm::TLoginForm(QWidget *parent) : QWidget(parent) {
    LoginForm = this;
    setObjectName("LoginForm");
    setWindowTitle(QStringLiteral("用户登录"));
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(472, 486);
    setStyleSheet(QStringLiteral(
        "#LoginForm { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f5f8b, stop:1 "
        "#e8f0f8); }"
        "#rcmain, #plUserReg, #plChangePass { background: white; border-radius: 8px; }"
        "#logintop { color: white; font-size: 20px; font-weight: bold; }"
        "#plMsg { background: #fff8d0; border: 1px solid #c8b060; border-radius: 4px; }"));
    buildLoginPanel();
    buildRegistrationPanel();
    buildPasswordPanel();
    buildUpgradePanel();
    FloatAnimation2 = new QPropertyAnimation(rcmain, "maximumHeight", this);
    FloatAnimation2->setObjectName("FloatAnimation2");
    FloatAnimation2->setDuration(400);
    FloatAnimation2->setStartValue(0);
    FloatAnimation2->setEndValue(340);
    connect(FloatAnimation2, &QPropertyAnimation::finished, this,
            &TLoginForm::FloatAnimation2Finish);
    FormCreate();
}

void TLoginForm::buildLoginPanel() {
    logintop = new QLabel(QStringLiteral("运动档案系统云终端"), this);
    logintop->setObjectName("logintop");
    logintop->setGeometry(110, 20, 300, 50);
    imgyun = new QLabel(this);
    imgyun->setObjectName("imgyun");
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(40, 14, 60, 60);
    Image1->setScaledContents(true);
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setGeometry(4, 100, 10, 10);
    Image2->setScaledContents(true);

    btnsetting = new QPushButton(QStringLiteral("⚙"), this);
    btnmin = new QPushButton(QStringLiteral("—"), this);
    btnclose = new QPushButton(QStringLiteral("✕"), this);
    int x = 372;
    for (auto [button, name] : {std::pair{btnsetting, "btnsetting"}, std::pair{btnmin, "btnmin"},
                                std::pair{btnclose, "btnclose"}}) {
        button->setObjectName(name);
        button->setGeometry(x, 6, 30, 26);
        button->setFlat(true);
        x += 32;
    }

    rcmain = new QFrame(this);
    rcmain->setObjectName("rcmain");
    rcmain->setGeometry(16, 96, 440, 340);
    rcContent = new QWidget(rcmain);
    rcContent->setGeometry(0, 0, 440, 340);

    auto addLabel = [this](const QString &text, int y) {
        auto *label = new QLabel(text, rcContent);
        label->setGeometry(10, y, 60, 30);
    };
    addLabel(QStringLiteral("机构"), 10);
    addLabel(QStringLiteral("手机号"), 50);
    addLabel(QStringLiteral("密码"), 90);
    edtOrgKey = new QComboBox(rcContent);
    edtOrgKey->setObjectName("edtOrgKey");
    edtOrgKey->setEditable(true);
    edtOrgKey->setGeometry(70, 10, 330, 30);
    edtOrgKey->lineEdit()->setPlaceholderText(QStringLiteral("机构关键字（可不输）"));
    edtuser = new QComboBox(rcContent);
    edtuser->setObjectName("edtuser");
    edtuser->setEditable(true);
    edtuser->setGeometry(70, 50, 330, 30);
    edtuser->lineEdit()->setPlaceholderText(QStringLiteral("请输入用户手机号"));
    edtpwd = new QLineEdit(rcContent);
    edtpwd->setObjectName("edtpwd");
    edtpwd->setEchoMode(QLineEdit::Password);
    edtpwd->setPlaceholderText(QStringLiteral("请输入用户登录密码"));
    edtpwd->setGeometry(70, 90, 330, 30);

    GroupBox1 = new QGroupBox(QStringLiteral("指定想要登录的用户类别（可不选）"), rcContent);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(10, 128, 420, 84);
    auto *roles = new QGridLayout(GroupBox1);
    const std::pair<QCheckBox **, std::pair<const char *, const char *>> boxes[] = {
        {&chkAsJudge, {"chkAsJudge", "作为裁判用户"}},
        {&chkAsGame, {"chkAsGame", "参赛单位用户"}},
        {&chkAsSchool, {"chkAsSchool", "体校管理用户"}},
        {&chkAsCoach, {"chkAsCoach", "作为教练用户"}},
        {&chkAsDeclare, {"chkAsDeclare", "申报单位用户"}},
        {&chkAsOrg, {"chkAsOrg", "审核管理用户"}}};
    int index = 0;
    for (const auto &[box, names] : boxes) {
        *box = new QCheckBox(QString::fromUtf8(names.second), GroupBox1);
        (*box)->setObjectName(names.first);
        (*box)->installEventFilter(this);
        roles->addWidget(*box, index / 3, index % 3);
        QCheckBox *self = *box;
        connect(self, &QCheckBox::toggled, this, [this, self] { roleBoxChanged(self); });
        ++index;
    }

    btnLogin = new QPushButton(QStringLiteral("用  户  登   录"), rcContent);
    btnLogin->setObjectName("btnLogin");
    btnLogin->setGeometry(70, 220, 330, 36);
    chkSaveUserPass = new QCheckBox(QStringLiteral("记住用户密码"), rcContent);
    chkSaveUserPass->setObjectName("chkSaveUserPass");
    chkSaveUserPass->setGeometry(70, 264, 140, 24);
    lbPassword = linkLabel(QStringLiteral("忘记密码"), "lbPassword", rcContent);
    lbPassword->setGeometry(330, 264, 80, 24);
    lbRegNew = linkLabel(QStringLiteral("新用户注册"), "lbRegNew", rcContent);
    lbRegNew->setGeometry(20, 300, 120, 24);
    lbRegUnit = linkLabel(QStringLiteral("参赛单位注册"), "lbRegUnit", rcContent);
    lbRegUnit->setGeometry(160, 300, 120, 24);
    lbRegSchool = linkLabel(QStringLiteral("新体校注册申请"), "lbRegSchool", rcContent);
    lbRegSchool->setGeometry(300, 300, 130, 24);

    lbVersion = new QLabel(this);
    lbVersion->setObjectName("lbVersion");
    lbVersion->setGeometry(16, 450, 300, 24);

    plMsg = new QFrame(this);
    plMsg->setObjectName("plMsg");
    plMsg->setGeometry(100, 150, 330, 30);
    InputMsg = new QLabel(plMsg);
    InputMsg->setObjectName("InputMsg");
    InputMsg->setGeometry(6, 2, 320, 26);
    plMsg->hide();

    for (QWidget *input :
         {static_cast<QWidget *>(edtuser->lineEdit()), static_cast<QWidget *>(edtpwd),
          static_cast<QWidget *>(edtOrgKey->lineEdit())})
        input->installEventFilter(this);

    connect(btnLogin, &QPushButton::clicked, this, &TLoginForm::btnLoginClick);
    connect(btnclose, &QPushButton::clicked, this, &TLoginForm::btncloseClick);
    connect(btnmin, &QPushButton::clicked, this, &TLoginForm::btnminClick);
    connect(btnsetting, &QPushButton::clicked, this, &TLoginForm::btnsettingClick);
    connect(edtuser->lineEdit(), &QLineEdit::returnPressed, this, [this] { edtpwd->setFocus(); });
    connect(edtpwd, &QLineEdit::returnPressed, this, &TLoginForm::btnLoginClick);
    connect(edtOrgKey->lineEdit(), &QLineEdit::returnPressed, this, &TLoginForm::btnLoginClick);
    connect(chkSaveUserPass, &QCheckBox::clicked, this, &TLoginForm::chkSaveUserPassClick);
    connect(chkSaveUserPass, &QCheckBox::toggled, this, &TLoginForm::chkSaveUserPassChange);
    connect(lbRegNew, &QLabel::linkActivated, this, &TLoginForm::lbRegNewClick);
    connect(lbRegUnit, &QLabel::linkActivated, this, &TLoginForm::lbRegUnitClick);
    connect(lbRegSchool, &QLabel::linkActivated, this, &TLoginForm::lbRegSchoolClick);
    connect(lbPassword, &QLabel::linkActivated, this, &TLoginForm::lbPasswordClick);
}

void TLoginForm::FormCreate() {
    Reg_Layout->hide();
    Reg_Layout->move(0, 100);
    lbVersion->setText(QStringLiteral("版本:") + (DM ? DM->ClientVersion : QString()));
    plChangePass->hide();
    plChangePass->move(35, 140);
    SaveBoxArmed = false;
    setFixedHeight(600);
    lbVersion->move(16, 560);
    plUpgrade->hide();
    loadLogos();
    chkSaveUserPass->setChecked(DM && DM->SaveUserPass != 0);
    edtOrgKey->clear();
    const QString keywords = DeploymentSettings::instance().value(QStringLiteral("OrgKeywords"));
    for (const QString &keyword : keywords.split(',', Qt::SkipEmptyParts))
        edtOrgKey->addItem(keyword.trimmed());
    edtOrgKey->setCurrentIndex(-1);
    lbOrgKeyRule->setText(DeploymentSettings::instance().value(QStringLiteral("OrgKeyRule")));
}

void TLoginForm::loadLogos() {
    for (auto [image, path] :
         {std::pair{Image1, topLogoPath()}, std::pair{Image2, leftLogoPath()}}) {
        QPixmap picture;
        if (QFile::exists(path) && picture.load(path))
            image->setPixmap(picture);
    }
}

void TLoginForm::buildUpgradePanel() {
    lbUpgrade = linkLabel(QStringLiteral("新版本在线升级"), "lbUpgrade", this);
    lbUpgrade->setGeometry(300, 560, 160, 24);
    lbUpgrade->hide();
    connect(lbUpgrade, &QLabel::linkActivated, this, &TLoginForm::lbUpgradeClick);
    // The installer-package link of older releases; the version check always keeps it hidden.
    lbUpgradeCab = linkLabel(QStringLiteral("下载升级安装包"), "lbUpgradeCab", this);
    lbUpgradeCab->setGeometry(300, 584, 160, 24);
    lbUpgradeCab->hide();

    plUpgrade = new QFrame(this);
    plUpgrade->setObjectName("plUpgrade");
    plUpgrade->setGeometry(36, 480, 400, 70);
    auto *layout = new QVBoxLayout(plUpgrade);
    lbTitle = new QLabel(QStringLiteral("正在下载"), plUpgrade);
    lbTitle->setObjectName("lbTitle");
    ProgressBar1 = new QProgressBar(plUpgrade);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    layout->addWidget(lbTitle);
    layout->addWidget(ProgressBar1);
    plUpgrade->hide();
}

void TLoginForm::SetUpdateController(arena::modules::TUpdateController *controller) {
    using arena::modules::TUpdateController;
    Updater = controller;
    if (!Updater)
        return;
    connect(Updater, &TUpdateController::upgradeOffered, lbUpgrade, &QWidget::setVisible);
    connect(Updater, &TUpdateController::busyChanged, this, &TLoginForm::setUpdateBusy);
    connect(Updater, &TUpdateController::panelStarted, this,
            [this](int maximumKB, const QString &text) {
                ProgressBar1->setRange(0, maximumKB);
                ProgressBar1->setValue(0);
                lbTitle->setText(text);
                plUpgrade->show();
                plUpgrade->raise();
            });
    connect(Updater, &TUpdateController::panelProgress, this,
            [this](int valueKB, const QString &text) {
                ProgressBar1->setValue(qMin(valueKB, ProgressBar1->maximum()));
                lbTitle->setText(text);
            });
    connect(Updater, &TUpdateController::panelText, lbTitle, &QLabel::setText);
    connect(Updater, &TUpdateController::panelHidden, plUpgrade, &QWidget::hide);
}

void TLoginForm::stopVersionTimer() {
    if (Updater)
        Updater->StopTimer();
}

void TLoginForm::lbUpgradeClick() {
    if (Updater)
        Updater->lbUpgradeClick();
}

void TLoginForm::setUpdateBusy(bool running) {
    for (QWidget *w : {static_cast<QWidget *>(btnLogin), static_cast<QWidget *>(lbRegNew),
                       static_cast<QWidget *>(lbRegUnit), static_cast<QWidget *>(lbRegSchool),
                       static_cast<QWidget *>(lbUpgrade)})
        w->setEnabled(!running);
}

void TLoginForm::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    FormShow();
}

void TLoginForm::FormShow() {
    RoleBoxArmed = false;
    for (QCheckBox *box : {chkAsJudge, chkAsGame, chkAsSchool, chkAsCoach, chkAsDeclare, chkAsOrg})
        box->setChecked(false);
    // Blocks until the platform answers, before the user can type.
    if (Updater)
        Updater->FormShown();
    SaveBoxArmed = false;
    edtOrgKey->setCurrentIndex(-1);
    edtOrgKey->setEditText({});
    edtpwd->clear();
    if (!DM || DM->SaveUserPass == 0) {
        edtuser->setEditText({});
        edtuser->setFocus();
    } else {
        edtuser->setEditText(DM->DecodeBase64Text(DM->SavedUserID));
        edtpwd->setFocus();
    }
    if (FloatAnimation2->state() != QAbstractAnimation::Running && m_animationTag == 0 &&
        rcmain->maximumHeight() < 340)
        FloatAnimation2->start();
}

void TLoginForm::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    FormHide();
}

void TLoginForm::FormHide() {
    stopVersionTimer();
    if (FloatAnimation2->state() == QAbstractAnimation::Running)
        FloatAnimation2->setCurrentTime(FloatAnimation2->duration());
}

void TLoginForm::closeEvent(QCloseEvent *event) {
    if (m_closeAllowed) {
        event->accept();
        QCoreApplication::quit();
        return;
    }
    // The first request plays the closing animation; its end closes the form for good.
    event->ignore();
    m_animationTag = 1;
    FloatAnimation2->setDirection(QAbstractAnimation::Backward);
    FloatAnimation2->start();
}

void TLoginForm::FloatAnimation2Finish() {
    if (m_animationTag == 1) {
        m_closeAllowed = true;
        close();
    }
}

void TLoginForm::btncloseClick() {
    close();
}

void TLoginForm::btnminClick() {
    showMinimized();
}

void TLoginForm::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void TLoginForm::btnsettingClick() {
    // A flat flip: the panel folds to its middle line and opens again.
    btnsetting->setEnabled(false);
    const QRect full = rcmain->geometry();
    QRect folded = full;
    folded.setLeft(full.center().x());
    folded.setWidth(1);
    auto *group = new QSequentialAnimationGroup(this);
    for (auto [from, to] : {std::pair{full, folded}, std::pair{folded, full}}) {
        auto *step = new QPropertyAnimation(rcmain, "geometry", group);
        step->setDuration(350);
        step->setStartValue(from);
        step->setEndValue(to);
        group->addAnimation(step);
    }
    QEventLoop wait;
    connect(group, &QAbstractAnimation::finished, &wait, &QEventLoop::quit);
    group->start(QAbstractAnimation::DeleteWhenStopped);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    rcmain->setGeometry(full);
    btnsetting->setEnabled(true);
}

void TLoginForm::showHint(const QString &text, int y) {
    InputMsg->setText(text);
    plMsg->move(plMsg->x(), y);
    plMsg->show();
    plMsg->raise();
}

bool TLoginForm::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    const bool enter = type == QEvent::FocusIn || type == QEvent::Enter;
    const bool leave = type == QEvent::FocusOut || type == QEvent::Leave;
    if (watched == edtuser->lineEdit()) {
        if (enter)
            showHint(QStringLiteral("请输入用户手机号"), 150);
        else if (leave)
            plMsg->hide();
    } else if (watched == edtpwd) {
        if (enter)
            showHint(QStringLiteral("请输入用密码"), 190);
        else if (leave)
            plMsg->hide();
    } else if (watched == edtOrgKey->lineEdit()) {
        if (enter)
            showHint(QStringLiteral("请输入机构关键字改变登录机构（可选项，可不输）"), 110);
        else if (leave)
            plMsg->hide();
        else if (type == QEvent::MouseButtonDblClick)
            edtOrgKeyDblClick();
    } else if (type == QEvent::FocusIn && qobject_cast<QCheckBox *>(watched)) {
        chkAsCoachEnter();
    }
    return QWidget::eventFilter(watched, event);
}

void TLoginForm::edtOrgKeyDblClick() {
    edtOrgKey->setEditText({});
}

void TLoginForm::chkAsCoachEnter() {
    RoleBoxArmed = true;
}

void TLoginForm::chkAsJudgeEnter() {
    RoleBoxArmed = true;
}

void TLoginForm::roleBoxChanged(QCheckBox *box) {
    if (!box->isChecked() || !RoleBoxArmed)
        return;
    for (QCheckBox *other :
         {chkAsJudge, chkAsGame, chkAsSchool, chkAsCoach, chkAsDeclare, chkAsOrg})
        if (other != box && other->isChecked())
            other->setChecked(false);
    RoleBoxArmed = false;
}

QString TLoginForm::roleKind() const {
    const std::pair<QCheckBox *, const char *> order[] = {{chkAsCoach, "23"},   {chkAsJudge, "27"},
                                                          {chkAsDeclare, "20"}, {chkAsGame, "24"},
                                                          {chkAsSchool, "30"},  {chkAsOrg, "22"}};
    for (const auto &[box, kind] : order)
        if (box->isChecked())
            return QString::fromLatin1(kind);
    return {};
}

void TLoginForm::chkSaveUserPassClick() {
    SaveBoxArmed = true;
}

void TLoginForm::chkSaveUserPassChange(bool ticked) {
    if (SaveBoxArmed && DM)
        DM->SaveUserPass = ticked ? 1 : 0;
}

void TLoginForm::btnLoginClick() {
    stopVersionTimer();
    // The password field's Enter reaches here even while an update locks the button.
    if (Updater && Updater->IsRunning())
        return;
    const QString phone = edtuser->currentText().trimmed();
    const QString password = edtpwd->text().trimmed();
    platform::Dialogs &dialogs = platform::Dialogs::instance();
    if (phone.isEmpty()) {
        dialogs.information(QStringLiteral("请输入登录用户名！"));
        return;
    }
    if (password.isEmpty()) {
        dialogs.information(QStringLiteral("请输入登录密码！"));
        return;
    }
    if (!DM || !btnLogin->isEnabled())
        return;
    // Every attempt starts from the defaults: nothing of an earlier user may survive it.
    shell::ResetSessionDefaults(*DM);
    DM->DisableOrgChange = false;
    DM->OrgFuncType = 0;
    DM->EnableCoachEnroll = DM->EnableJudgeEnroll = 0;
    DM->UserID = phone;
    const JsonValue request =
        shell::buildLoginRequest({phone, password, edtOrgKey->currentText().trimmed(), DM->CurOrgID,
                                  roleKind(), DM->ClientPlatform, DM->ClientVersion});
    btnLogin->setEnabled(false);
    const JsonValue *answer =
        DM->CallPlatformInterface(QStringLiteral("Interface_User_Login"), {}, &request);
    btnLogin->setEnabled(true);
    if (!answer) {
        loginFailed();
        return;
    }
    shell::readLoginAnswer(*DM, DM->GetFirstResultRow(answer));
    DM->Func->SetServer(DM->ServerIP, DM->ServerPort);
    DM->Func->SetUser(DM->OrgID, DM->UserID, DM->StaffID, DM->FunctionPass);
    DM->SavedUserID = request.value("userid")->text();
    DM->SavedPassword = request.value("password")->text();
    finishLogin();
}

void TLoginForm::loginFailed() {
    const int code = DM->GetLastErrorCode();
    if (code == -134) {
        plChangePass->show();
        plChangePass->raise();
        edtOldPass->setFocus();
        return;
    }
    QString message = DM->GetLastErrorText();
    if (code == -95)
        message += QStringLiteral(
            "\r\r通常可点击“新版本在线升级”进行升级。\r\r如果在线升级失败，可下载安装包重新安装。");
    platform::Dialogs::instance().information(message);
}

void TLoginForm::finishLogin() {
    if (!DM->ParentServerIP.isEmpty() && !DM->ParentOrgID.isEmpty()) {
        if (const JsonValue *answer =
                DM->CallParentApp(QStringLiteral("APP_Get_Org_Para"), DM->ParentOrgID))
            DM->ParentOrgName = DM->GetResultText(answer, 0, QStringLiteral("orgname"));
    }
    const int kind = DM->UserFlag;
    if (DM->OrgType == 1 && (kind == 20 || kind == 34 || kind == 24) && !DM->Unit.isEmpty()) {
        if (const JsonValue *answer = DM->CallPlatformApp(QStringLiteral("APP_Get_Unit_Org_Para"),
                                                          DM->OrgID + "/" + DM->Unit)) {
            DM->UnitOrgID = DM->GetResultText(answer, 0, QStringLiteral("orgid"));
            DM->UnitOrgName = DM->GetResultText(answer, 0, QStringLiteral("orgname"));
            DM->UnitServerIP = DM->GetResultText(answer, 0, QStringLiteral("serverip"));
            const QString port = DM->GetResultText(answer, 0, QStringLiteral("serverport"));
            if (!port.isEmpty())
                DM->UnitServerPort = port;
            if (!DM->UnitServerIP.isEmpty())
                DM->SetUnitClientUrl(DM->UnitServerIP, DM->UnitServerPort);
        }
    }
    hide();
    if (NewMainForm) {
        NewMainForm->ArrangeFunctionGroups();
        NewMainForm->show();
    }
    refreshLogos();
    DM->SaveLoginSettings();
}

void TLoginForm::refreshLogos() {
    const bool orgChanged = DM->LogoOrgID != DM->OrgID;
    if (orgChanged) {
        QFile::remove(topLogoPath());
        QFile::remove(leftLogoPath());
    }
    for (auto [kind, path] : {std::pair{2, topLogoPath()}, std::pair{3, leftLogoPath()}})
        if (!QFile::exists(path))
            DM->DownloadOrgLogoFile(DM->OrgID, kind, path);
    if (orgChanged)
        loadLogos();
}
