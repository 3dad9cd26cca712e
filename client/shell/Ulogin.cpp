#include "Ulogin.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "EventBinding.h"
#include "FormKit.h"
#include "Frmmainnew.h"
#include "LoginSession.h"
#include "ShellServices.h"
#include "UserKinds.h"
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
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

TLoginForm *LoginForm = nullptr;

// The logos of the organisation logged in, or before the login of the one last remembered.
QString TLoginForm::topLogoPath() const {
    return TDM::OrgLogoCacheFile(m_dm.OrgID.isEmpty() ? m_dm.LogoOrgID : m_dm.OrgID, 2);
}

QString TLoginForm::leftLogoPath() const {
    return TDM::OrgLogoCacheFile(m_dm.OrgID.isEmpty() ? m_dm.LogoOrgID : m_dm.OrgID, 3);
}

TLoginForm::TLoginForm(TDM &dm, QWidget *parent) : QWidget(parent), m_dm(dm) {
    LoginForm = this;
    setObjectName("LoginForm");
    setWindowTitle(QStringLiteral("用户登录"));
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(472, 486);
    setStyleSheet(QStringLiteral(
        "#LoginForm { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f5f8b, stop:1 "
        "#e8f0f8); }"
        "#rcmain, #plUserReg, #plChangePass { background: white; border-radius: 8px; }"
        // The password panel lies over the login panel: its edge tells the two apart.
        "#plChangePass { border: 1px solid #7f9fb8; }"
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

TLoginForm::~TLoginForm() {
    bind::markClosing(this);
    if (LoginForm == this)
        LoginForm = nullptr;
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

    edtOrgKey = kit::combo(rcContent, "edtOrgKey", {}, true);
    edtOrgKey->setGeometry(70, 10, 330, 30);
    edtOrgKey->lineEdit()->setPlaceholderText(QStringLiteral("机构关键字（可不输）"));
    edtuser = kit::combo(rcContent, "edtuser", {}, true);
    edtuser->setGeometry(70, 50, 330, 30);
    edtuser->lineEdit()->setPlaceholderText(QStringLiteral("请输入用户手机号"));
    edtpwd = kit::passwordEdit(rcContent, "edtpwd", QStringLiteral("请输入用户登录密码"));
    edtpwd->setGeometry(70, 90, 330, 30);
    const std::pair<const char *, QWidget *> captions[] = {
        {"机构", edtOrgKey}, {"手机号", edtuser}, {"密码", edtpwd}};
    for (auto [text, input] : captions)
        kit::labelFor(rcContent, "", QString::fromUtf8(text), input)
            ->setGeometry(10, input->y(), 60, 30);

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
        QCheckBox *self = *box =
            kit::checkBox(GroupBox1, names.first, QString::fromUtf8(names.second));
        roles->addWidget(self, index / 3, index % 3);
        // Ticking a box through its own focus arms the one-box rule.
        bind::onFocusIn(self, [this] { chkAsCoachEnter(); });
        connect(self, &QCheckBox::toggled, this, [this, self] { roleBoxChanged(self); });
        ++index;
    }

    btnLogin = kit::button(rcContent, "btnLogin", QStringLiteral("用  户  登   录"));
    btnLogin->setGeometry(70, 220, 330, 36);
    chkSaveUserPass = kit::checkBox(rcContent, "chkSaveUserPass", QStringLiteral("记住用户密码"));
    chkSaveUserPass->setGeometry(70, 264, 140, 24);
    lbPassword = kit::linkLabel(rcContent, "lbPassword", QStringLiteral("忘记密码"));
    lbPassword->setGeometry(330, 264, 80, 24);
    lbRegNew = kit::linkLabel(rcContent, "lbRegNew", QStringLiteral("新用户注册"));
    lbRegNew->setGeometry(20, 300, 120, 24);
    lbRegUnit = kit::linkLabel(rcContent, "lbRegUnit", QStringLiteral("参赛单位注册"));
    lbRegUnit->setGeometry(160, 300, 120, 24);
    lbRegSchool = kit::linkLabel(rcContent, "lbRegSchool", QStringLiteral("新体校注册申请"));
    lbRegSchool->setGeometry(300, 300, 130, 24);

    lbVersion = kit::label(this, "lbVersion");
    lbVersion->setGeometry(16, 450, 300, 24);

    plMsg = new QFrame(this);
    plMsg->setObjectName("plMsg");
    plMsg->setGeometry(100, 150, 330, 30);
    InputMsg = kit::label(plMsg, "InputMsg");
    InputMsg->setGeometry(6, 2, 320, 26);
    plMsg->hide();

    // The hint bubble follows the input under the focus or the mouse.
    const std::tuple<QWidget *, const char *, int> hints[] = {
        {edtuser->lineEdit(), "请输入用户手机号", 150},
        {edtpwd, "请输入用密码", 190},
        {edtOrgKey->lineEdit(), "请输入机构关键字改变登录机构（可选项，可不输）", 110}};
    for (const auto &[input, text, y] : hints) {
        const QString hint = QString::fromUtf8(text);
        for (QEvent::Type enter : {QEvent::FocusIn, QEvent::Enter})
            bind::onEvent(input, enter, [this, hint, y = y] { showHint(hint, y); });
        for (QEvent::Type leave : {QEvent::FocusOut, QEvent::Leave})
            bind::onEvent(input, leave, [this] { plMsg->hide(); });
    }
    bind::onDoubleClick(edtOrgKey->lineEdit(), [this] { edtOrgKeyDblClick(); });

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
    lbVersion->setText(QStringLiteral("版本:") + m_dm.ClientVersion);
    plChangePass->hide();
    plChangePass->move(35, 140);
    SaveBoxArmed = false;
    setFixedHeight(600);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    lbVersion->move(16, 560);
    plUpgrade->hide();
    loadLogos();
    chkSaveUserPass->setChecked(m_dm.SaveUserPass != 0);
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
    lbUpgrade = kit::linkLabel(this, "lbUpgrade", QStringLiteral("新版本在线升级"));
    lbUpgrade->setGeometry(300, 560, 160, 24);
    lbUpgrade->hide();
    connect(lbUpgrade, &QLabel::linkActivated, this, &TLoginForm::lbUpgradeClick);
    // The installer-package link of older releases; the version check always keeps it hidden.
    lbUpgradeCab = kit::linkLabel(this, "lbUpgradeCab", QStringLiteral("下载升级安装包"));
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
    // The version check waits for the first paint: the window never waits on the network unseen.
    VersionCheckPending = Updater != nullptr;
    if (VersionCheckPending)
        QTimer::singleShot(0, this, [this] { runVersionCheck(50); });
    SaveBoxArmed = false;
    edtOrgKey->setCurrentIndex(-1);
    edtOrgKey->setEditText({});
    edtpwd->clear();
    if (m_dm.SaveUserPass == 0) {
        edtuser->setEditText({});
        edtuser->setFocus();
    } else {
        edtuser->setEditText(m_dm.DecodeBase64Text(m_dm.SavedUserID));
        edtpwd->setFocus();
    }
    if (FloatAnimation2->state() != QAbstractAnimation::Running && m_animationTag == 0 &&
        rcmain->maximumHeight() < 340)
        FloatAnimation2->start();
}

// Runs once the window is on the screen and painted; a window the system never exposes (none
// within a second) gets its check all the same.
void TLoginForm::runVersionCheck(int triesLeft) {
    if (!VersionCheckPending || !isVisible())
        return;
    const QWindow *window = windowHandle();
    // A request of the user's that is running takes the engine first.
    if (m_dm.Func->IsBusy() || (window && !window->isExposed() && triesLeft > 0)) {
        QTimer::singleShot(20, this, [this, triesLeft] { runVersionCheck(triesLeft - 1); });
        return;
    }
    repaint();
    VersionCheckPending = false;
    if (!m_dm.PlatformHostSelected)
        m_dm.SelectPlatformHost();
    if (Updater)
        Updater->FormShown();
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
    // The bubble heights (110, 150, 190) were made for a panel 26 pixels higher than this one:
    // shifted, the bubble stands under its input instead of over the text being typed.
    constexpr int PanelShift = 26;
    InputMsg->setText(text);
    plMsg->move(plMsg->x(), y + PanelShift);
    plMsg->show();
    plMsg->raise();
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
    const std::pair<QCheckBox *, int> order[] = {
        {chkAsCoach, UserKind::Coach},           {chkAsJudge, UserKind::Judge},
        {chkAsDeclare, UserKind::DeclaringUnit}, {chkAsGame, UserKind::CompetingUnit},
        {chkAsSchool, UserKind::SportsSchool},   {chkAsOrg, UserKind::OrgManager}};
    for (const auto &[box, kind] : order)
        if (box->isChecked())
            return QString::number(kind);
    return {};
}

// Qt reports the change before the click: the click itself applies the first tick.
void TLoginForm::chkSaveUserPassClick() {
    SaveBoxArmed = true;
    chkSaveUserPassChange(chkSaveUserPass->isChecked());
}

void TLoginForm::chkSaveUserPassChange(bool ticked) {
    if (SaveBoxArmed)
        m_dm.SaveUserPass = ticked ? 1 : 0;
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
    if (!btnLogin->isEnabled())
        return;
    // Every attempt starts from the defaults: nothing of an earlier user may survive it.
    shell::ResetSessionDefaults(m_dm);
    m_dm.DisableOrgChange = false;
    m_dm.OrgFuncType = 0;
    m_dm.EnableCoachEnroll = m_dm.EnableJudgeEnroll = 0;
    m_dm.UserID = phone;
    const JsonValue request = shell::buildLoginRequest(
        {phone, password, edtOrgKey->currentText().trimmed(), m_dm.CurOrgID, roleKind(),
         m_dm.ClientPlatform, m_dm.ClientVersion});
    btnLogin->setEnabled(false);
    const JsonValue *answer =
        m_dm.CallPlatformInterface(QStringLiteral("Interface_User_Login"), {}, &request);
    btnLogin->setEnabled(true);
    if (!answer) {
        loginFailed();
        return;
    }
    if (!shell::usableLoginRow(m_dm.GetFirstResultRow(answer))) {
        dialogs.information(shell::UnusableLoginAnswer);
        return;
    }
    shell::readLoginAnswer(m_dm, m_dm.GetFirstResultRow(answer));
    m_dm.Func->SetServer(m_dm.ServerIP, m_dm.ServerPort);
    m_dm.Func->SetUser(m_dm.OrgID, m_dm.UserID, m_dm.StaffID, m_dm.FunctionPass);
    m_dm.SavedUserID = request.value("userid")->text();
    m_dm.SavedPassword = request.value("password")->text();
    finishLogin();
}

void TLoginForm::loginFailed() {
    const int code = m_dm.GetLastErrorCode();
    if (code == -134) {
        plChangePass->show();
        plChangePass->raise();
        edtOldPass->setFocus();
        return;
    }
    QString message = m_dm.GetLastErrorText();
    if (code == -95)
        message += QStringLiteral(
            "\r\r通常可点击“新版本在线升级”进行升级。\r\r如果在线升级失败，可下载安装包重新安装。");
    platform::Dialogs::instance().information(message);
}

void TLoginForm::finishLogin() {
    if (!m_dm.ParentServerIP.isEmpty() && !m_dm.ParentOrgID.isEmpty()) {
        if (const JsonValue *answer =
                m_dm.CallParentApp(QStringLiteral("APP_Get_Org_Para"), m_dm.ParentOrgID))
            m_dm.ParentOrgName = m_dm.GetResultText(answer, 0, QStringLiteral("orgname"));
    }
    const int kind = m_dm.UserFlag;
    const bool unitKind = kind == UserKind::DeclaringUnit || kind == UserKind::CountyUnit ||
                          kind == UserKind::CompetingUnit;
    if (m_dm.OrgType == 1 && unitKind && !m_dm.Unit.isEmpty()) {
        if (const JsonValue *answer = m_dm.CallPlatformApp(QStringLiteral("APP_Get_Unit_Org_Para"),
                                                           QStringList{m_dm.OrgID, m_dm.Unit})) {
            m_dm.UnitOrgID = m_dm.GetResultText(answer, 0, QStringLiteral("orgid"));
            m_dm.UnitOrgName = m_dm.GetResultText(answer, 0, QStringLiteral("orgname"));
            m_dm.UnitServerIP = m_dm.GetResultText(answer, 0, QStringLiteral("serverip"));
            const QString port = m_dm.GetResultText(answer, 0, QStringLiteral("serverport"));
            if (!port.isEmpty())
                m_dm.UnitServerPort = port;
            if (!m_dm.UnitServerIP.isEmpty())
                m_dm.SetUnitClientUrl(m_dm.UnitServerIP, m_dm.UnitServerPort);
        }
    }
    EnsurePageForms();
    hide();
    if (NewMainForm) {
        // The forms live for the run; nothing of the last login may show or be written, whichever
        // way it ended.
        if (SessionShown) {
            NewMainForm->ForgetAllPages();
            NewMainForm->CloseReportWindows();
        }
        SessionShown = true;
        NewMainForm->ArrangeFunctionGroups();
        NewMainForm->show();
    }
    refreshLogos();
    m_dm.SaveLoginSettings();
}

void TLoginForm::refreshLogos() {
    const bool orgChanged = m_dm.LogoOrgID != m_dm.OrgID;
    if (orgChanged) {
        QFile::remove(topLogoPath());
        QFile::remove(leftLogoPath());
    }
    for (auto [kind, path] : {std::pair{2, topLogoPath()}, std::pair{3, leftLogoPath()}})
        if (!QFile::exists(path))
            m_dm.DownloadOrgLogoFile(m_dm.OrgID, kind, path);
    if (orgChanged)
        loadLogos();
}
