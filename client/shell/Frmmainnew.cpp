/*
 * Builds the program's main window and runs it from login to exit. The constructor lays out the
 * controls, installs the page factories and ends in FormCreate, which sizes the window and
 * registers the data module's callbacks. When the program shows the window, FormShow renews the
 * title and opens the home page; after that, button presses that open a page go through
 * btnTestInterfaceClick. The data module drives the waiting panel through the callbacks, while a
 * one-minute timer counts idle time. Moves and resizes pass the window's bounds on to the classic
 * window and the data module.
 */
#include "Frmmainnew.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "EventBinding.h"
#include "FormKit.h"
#include "FunctionGroup.h"
#include "FunctionGroupTable.h"
#include "ShellServices.h"
#include "Uform_home.h"
#include "UserKinds.h"
#include "modules/Frmmain.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QWindow>

TNewMainForm *NewMainForm = nullptr;

TNewMainForm::TNewMainForm(TDM &dm, QWidget *parent) : QWidget(parent), m_dm(dm) {
    NewMainForm = this;
    setObjectName("NewMainForm");
    setWindowTitle(QStringLiteral("岚桥智控"));
    setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    LayoutMain = new QWidget(this);
    LayoutMain->setObjectName("LayoutMain");
    outer->addWidget(LayoutMain);
    auto *main = new QVBoxLayout(LayoutMain);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    buildTitleBar(main);
    Splitter1 = new QSplitter(Qt::Horizontal, LayoutMain);
    Splitter1->setObjectName("Splitter1");
    main->addWidget(Splitter1, 1);
    // Order matters: buildPageArea gives the stretch to pane index 1, which is the page area only
    // when the function list already holds index 0, and setFunctionListWidth needs VBFuncList to
    // exist.
    buildFunctionList();
    buildPageArea();
    setFunctionListWidth(136);
    buildStatusBar(main);
    InterfaceTimer = new QTimer(this);
    InterfaceTimer->setObjectName("InterfaceTimer");
    connect(InterfaceTimer, &QTimer::timeout, this, &TNewMainForm::InterfaceTimerTimer);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        ScreenSize = screen->size();
    installPageFactories();
    // Comes last because it hides, clears and resizes controls that the steps above create.
    FormCreate();
}

TNewMainForm::~TNewMainForm() {
    bind::markClosing(this);
    // A window created later may have taken over the global, so it is cleared only while it still
    // points here.
    if (NewMainForm == this)
        NewMainForm = nullptr;
}

void TNewMainForm::buildTitleBar(QVBoxLayout *main) {
    TopToolBar = new QWidget(LayoutMain);
    TopToolBar->setObjectName("TopToolBar");
    TopToolBar->setFixedHeight(44);
    TopToolBar->setStyleSheet(
        QStringLiteral("#TopToolBar { background: #1f5f8b; } QLabel { color: white; }"));
    auto *bar = new QHBoxLayout(TopToolBar);
    bar->setContentsMargins(6, 2, 6, 2);
    btnChangeState = new QPushButton(QStringLiteral("□"), TopToolBar);
    btnChangeState->setObjectName("btnChangeState");
    btnPersonal = new QPushButton(QStringLiteral("个人中心"), TopToolBar);
    btnPersonal->setObjectName("btnPersonal");
    // btnTestInterfaceClick reads Tag to choose the page: a press here reaches pageOpeningFor with
    // c.tag 7.
    btnPersonal->setProperty("Tag", 7);
    lbTitle = new QLabel(TopToolBar);
    lbTitle->setObjectName("lbTitle");
    lbTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = lbTitle->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    lbTitle->setFont(titleFont);
    btnHome = new QPushButton(QStringLiteral("首页"), TopToolBar);
    btnHome->setObjectName("btnHome");
    btnClose = new QPushButton(QStringLiteral("✕"), TopToolBar);
    btnClose->setObjectName("btnClose");
    bar->addWidget(btnChangeState);
    bar->addWidget(btnPersonal);
    bar->addWidget(lbTitle, 1);
    bar->addWidget(btnHome);
    bar->addWidget(btnClose);
    main->addWidget(TopToolBar);
    connect(btnChangeState, &QPushButton::clicked, this, &TNewMainForm::btnChangeStateClick);
    connect(btnPersonal, &QPushButton::clicked, this, &TNewMainForm::btnPersonalClick);
    connect(btnHome, &QPushButton::clicked, this, &TNewMainForm::btnHomeClick);
    connect(btnClose, &QPushButton::clicked, this, &TNewMainForm::btnCloseClick);
    // The title bar moves the window; it also brings back a function list hidden for a page.
    bind::onEvent(TopToolBar, QEvent::MouseButtonPress, [this](QEvent *event) {
        // windowHandle() is null until the native window exists. After startSystemMove the window
        // system does the moving, so no drag position is kept here.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle())
            windowHandle()->startSystemMove();
    });
    bind::onEvent(TopToolBar, QEvent::MouseButtonRelease, [this] { handOverBounds(); });
    bind::onEnter(TopToolBar, [this] { showHiddenFunctionList(); });
}

void TNewMainForm::buildPageArea() {
    // A page larger than the area scrolls in it instead of growing the window past the screen.
    Viewport3DForm = new QScrollArea(Splitter1);
    Viewport3DForm->setObjectName("Viewport3DForm");
    Viewport3DForm->setFrameShape(QFrame::NoFrame);
    Viewport3DForm->setWidgetResizable(true);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    RectForm = new QWidget;
    RectForm->setObjectName("RectForm");
    auto *host = new QVBoxLayout(RectForm);
    host->setContentsMargins(0, 0, 0, 0);
    Viewport3DForm->setWidget(RectForm);
    Splitter1->addWidget(Viewport3DForm);
    Splitter1->setStretchFactor(1, 1);

    // The waiting panel floats over the page area.
    plWaitingMsg = new QWidget(Viewport3DForm);
    plWaitingMsg->setObjectName("plWaitingMsg");
    plWaitingMsg->setStyleSheet(QStringLiteral(
        "#plWaitingMsg { background: rgba(255,255,255,204); border: 1px solid gray; }"));
    auto *waiting = new QHBoxLayout(plWaitingMsg);
    lbWaiting = new QLabel(QStringLiteral("正在处理，请等待......"), plWaitingMsg);
    lbWaiting->setObjectName("lbWaiting");
    lbWaitingSeconds = new QLabel(QStringLiteral("0"), plWaitingMsg);
    lbWaitingSeconds->setObjectName("lbWaitingSeconds");
    waiting->addWidget(lbWaiting);
    waiting->addWidget(lbWaitingSeconds);
    // No layout holds the panel, so it is placed by hand. As a child of the scroll area and not of
    // RectForm, it stays put when a page scrolls and stays enabled when OnWorkStart disables the
    // page.
    plWaitingMsg->setGeometry(40, 40, 320, 60);
}

void TNewMainForm::buildStatusBar(QVBoxLayout *main) {
    BottomToolBar = new QWidget(LayoutMain);
    BottomToolBar->setObjectName("BottomToolBar");
    BottomToolBar->setFixedHeight(28);
    auto *bar = new QHBoxLayout(BottomToolBar);
    bar->setContentsMargins(6, 0, 6, 0);
    EllipseShadowMenu = new QLabel(BottomToolBar);
    EllipseShadowMenu->setObjectName("EllipseShadowMenu");
    EllipseShadowMenu->setFixedSize(60, 6);
    EllipseShadowMenu->setStyleSheet(QStringLiteral("background: #c0c8d0; border-radius: 3px;"));
    imgLogo_Tarveloc = new QLabel(QStringLiteral("◆"), BottomToolBar);
    imgLogo_Tarveloc->setObjectName("imgLogo_Tarveloc");
    imgLogo_Tarveloc->setToolTip(QStringLiteral("点击可进入澜岳汇垣平台网站"));
    lbVersion = new QLabel(BottomToolBar);
    lbVersion->setObjectName("lbVersion");
    lbCompany = new QLabel(DeploymentSettings::instance().value(QStringLiteral("CompanyCredit")),
                           BottomToolBar);
    lbCompany->setObjectName("lbCompany");
    bar->addWidget(imgLogo_Tarveloc);
    bar->addWidget(EllipseShadowMenu);
    bar->addWidget(lbVersion, 1);
    bar->addWidget(lbCompany);
    main->addWidget(BottomToolBar);
    bind::onDoubleClick(EllipseShadowMenu, [this] { EllipseShadowMenuDblClick(); });
    bind::onDoubleClick(imgLogo_Tarveloc, [this] { EllipseShadowMenuDblClick(); });
    bind::onEnter(imgLogo_Tarveloc, [this] { showHiddenFunctionList(); });
}

// A 1920x1080 screen gives 1380x960, and 1366x768 gives 1200x688. The middle width test is strict,
// so exactly 1400 gives 1200. Below 1280 the full screen width is used: 1024x768 gives 1024x688.
QSize TNewMainForm::WindowSizeFor(const QSize &screen) {
    const int w = screen.width();
    const int h = screen.height();
    const int width = w >= 1600 ? 1380 : w > 1400 ? 1300 : w >= 1280 ? 1200 : w;
    const int height = h >= 1080 ? h - 120 : h - 80;
    return {width, height};
}

void TNewMainForm::FormCreate() {
    resize(WindowSizeFor(ScreenSize));
    // Needs the size set above: the centre of the free desktop minus the window's own centre is
    // its top-left corner. A 1380 wide window on a 1920 wide desktop starts at 959 - 689 = 270.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    plDisabledButtons->hide();
    plWaitingMsg->hide();
    // Keeps a second FormCreate from registering again. The callbacks capture this window, so it
    // must outlive the calls made through them.
    if (!CallbacksRegistered) {
        m_dm.SetWorkStartCallback([this] { OnWorkStart(); });
        m_dm.SetWorkEndCallback([this] { OnWorkEnd(); });
        m_dm.SetProgressCallback([this](int value) { OnWorkProgress(value); });
        m_dm.SetFingerFormShowCallback([this] { OnFingerFormShow(); });
        m_dm.SetFingerFormHideCallback([this] { OnFingerFormHide(); });
        CallbacksRegistered = true;
    }
    lbGameQRCode1->clear();
    imgGameQRCode1->clear();
    if (ScreenSize.width() < 1200)
        btnChangeStateClick();
}

namespace {
// The title bar's room: an organisation or unit name from the server beyond it is cut.
constexpr qsizetype kTitleChars = 48;
} // namespace

// The first case that fits wins, so the order of the tests counts. A declaring or county unit with
// SecondaryPlatform set gets its full name even when Unit is filled too. Otherwise OrgName A, Unit
// B, UnitDeclare C and SystemTitle S give A【B-C】-S, or A【B】-S without UnitDeclare. An empty Unit
// falls through to A-S.
QString TNewMainForm::TitleFor(const TDM &dm) {
    const int kind = dm.UserFlag;
    const bool declaring = kind == UserKind::DeclaringUnit || kind == UserKind::CountyUnit;
    if (dm.IsSchoolCoach && !dm.SchoolName.isEmpty())
        return dm.SchoolName + "-" + dm.SystemTitle;
    if (declaring && dm.SecondaryPlatform) {
        QString title = dm.UnitFullName;
        if (!dm.UnitDeclare.isEmpty())
            title += "【" + dm.UnitDeclare + "】";
        return title + "-" + dm.SystemTitle;
    }
    if ((declaring || kind == UserKind::CompetingUnit) && !dm.Unit.isEmpty()) {
        QString title = dm.OrgName + "【" + dm.Unit;
        if (!dm.UnitDeclare.isEmpty())
            title += "-" + dm.UnitDeclare;
        return title + "】-" + dm.SystemTitle;
    }
    return dm.OrgName + "-" + dm.SystemTitle;
}

void TNewMainForm::UpdateTitle() {
    lbTitle->setText(kit::clippedText(TitleFor(m_dm), kTitleChars));
}

void TNewMainForm::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow for them would throw the user back to the home page.
    if (!event->spontaneous())
        FormShow();
}

void TNewMainForm::FormShow() {
    UpdateTitle();
    lbVersion->setText(QStringLiteral("登录用户：") + m_dm.Remark + QStringLiteral("  【版本号:") +
                       m_dm.ClientVersion + QStringLiteral("】"));
    // Clears what an unfinished OnWorkStart would leave behind: the panel on screen and the
    // current page disabled.
    plWaitingMsg->hide();
    if (CurrentPageLayout)
        CurrentPageLayout->setEnabled(true);
    btnHomeClick();
    handOverBounds();
    // One tick a minute; the limits of 30 and 15 in InterfaceTimerTimer count these ticks.
    // Starting a running timer restarts its interval, so showing the window again is harmless.
    InterfaceTimer->setInterval(60000);
    InterfaceTimer->start();
}

void TNewMainForm::handOverBounds() {
    const QRect bounds = geometry();
    // The classic window is created after this one, so the pointer can still be null.
    if (FrmMainForm)
        FrmMainForm->SetHostBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
    m_dm.SetReportPosition(bounds.left(), bounds.top(), bounds.width(), bounds.height());
}

void TNewMainForm::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    handOverBounds();
}

void TNewMainForm::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    handOverBounds();
}

void TNewMainForm::closeEvent(QCloseEvent *event) {
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

// Tells closeEvent whether the window may close. Any answer but Yes returns false and the window
// stays open; Yes saves the module versions and closes the report module before the program quits.
bool TNewMainForm::FormClose() {
    if (m_closing)
        return true;
    if (m_dm.ConfirmYesNo(QStringLiteral("是否真的退出系统？")) != platform::Dialogs::Yes)
        return false;
    m_dm.SaveModuleVersions();
    m_dm.CloseReportModule();
    // Set before quit(), which can close the windows and so lead back here; the check at the top
    // then lets the close through without asking twice.
    m_closing = true;
    QCoreApplication::quit();
    return true;
}

void TNewMainForm::btnCloseClick() {
    close();
}

void TNewMainForm::btnChangeStateClick() {
    if (isMaximized()) {
        showNormal();
        btnChangeState->setText(QStringLiteral("□"));
    } else {
        // Changes the state without showing a hidden window. FormCreate relies on this on narrow
        // screens, where it runs before the window is first shown.
        setWindowState(windowState() | Qt::WindowMaximized);
        btnChangeState->setText(QStringLiteral("❐"));
    }
}

// btnOldInterface stands in for btnHome: its Tag and Hint choose the page and it becomes the
// disabled current button, while btnHome stays enabled.
void TNewMainForm::btnHomeClick() {
    btnTestInterfaceClick(btnOldInterface);
}

void TNewMainForm::btnPersonalClick() {
    OpenFunctionPage(btnPersonal);
}

void TNewMainForm::OpenFunctionPage(QWidget *pressed) {
    btnTestInterfaceClick(pressed);
}

void TNewMainForm::EllipseShadowMenuDblClick() {
    if (m_dm.UserFlag == UserKind::OrgManager && m_dm.UserPower >= UserPower::Full)
        btnTestInterfaceClick(btnTestInterface);
}

void TNewMainForm::HostedPageCloseClick() {
    UpdateTitle();
}

void TNewMainForm::InterfaceTimerTimer() {
    // A tick that arrives while a request is still running is skipped: the pages must not be
    // switched under a handler that waits for its answer.
    if (m_dm.Func && m_dm.Func->IsBusy())
        return;
    // Counting from 0, the 31st tick goes home. Nothing here resets IdleCounter, so later ticks go
    // home again until other code does. HomeRefreshCounter is 0 after this block, so the check
    // below sees 1 and does not refresh in the same tick.
    if (++m_dm.IdleCounter > 30) {
        m_dm.HomeRefreshCounter = 0;
        btnHomeClick();
        m_dm.HomeRefreshCounter = 0;
    }
    // The increment runs before the page test, so the counter grows on other pages too. Counting
    // from 0 with the home page open, the 16th tick refreshes it.
    if (++m_dm.HomeRefreshCounter > 15 && HomePageShown) {
        if (FrmHome)
            FrmHome->RefreshHome(nullptr);
        m_dm.HomeRefreshCounter = 0;
    }
}

void TNewMainForm::OnWorkStart() {
    WorkProgressValue = 0;
    lbWaitingSeconds->clear();
    plWaitingMsg->show();
    plWaitingMsg->raise();
    if (CurrentPageLayout)
        CurrentPageLayout->setEnabled(false);
    // Lets the panel paint before the caller goes on. User input stays queued, so a click cannot
    // start a second request inside this one; timers still fire, which makes the IsBusy check in
    // InterfaceTimerTimer necessary.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TNewMainForm::OnWorkEnd() {
    WorkProgressValue = 0;
    lbWaitingSeconds->clear();
    plWaitingMsg->hide();
    if (CurrentPageLayout)
        CurrentPageLayout->setEnabled(true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TNewMainForm::OnWorkProgress(int value) {
    WorkProgressValue = value;
    lbWaitingSeconds->setText(QString::number(value));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TNewMainForm::OnFingerFormShow() {
    // Restarted here and again in OnFingerFormHide, so idle time from before the fingerprint
    // window closed does not count towards the return to the home page.
    m_dm.IdleCounter = 0;
    DisablePages();
}

void TNewMainForm::OnFingerFormHide() {
    m_dm.IdleCounter = 0;
    EnablePages();
}

// Remembers the disabled page because another one can become current before EnablePages runs. With
// no page open, the whole window content is disabled instead.
void TNewMainForm::DisablePages() {
    if (CurrentPageLayout) {
        CurrentPageLayout->setEnabled(false);
        SuspendedPageLayout = CurrentPageLayout;
    } else {
        LayoutMain->setEnabled(false);
    }
}

// Undoes either branch of DisablePages without knowing which one ran; enabling a widget that is
// already enabled changes nothing.
void TNewMainForm::EnablePages() {
    if (CurrentPageLayout)
        CurrentPageLayout->setEnabled(true);
    if (SuspendedPageLayout)
        SuspendedPageLayout->setEnabled(true);
    LayoutMain->setEnabled(true);
}

void TNewMainForm::ClearGameQRCode() {
    lbGameQRCode1->clear();
    imgGameQRCode1->setToolTip({});
    imgGameQRCode1->setProperty("Hint", QString());
    imgGameQRCode1->clear();
}

void TNewMainForm::ShowGameQRCode(const QString &text, const QString &caption,
                                  const QString &fileTitle) {
    lbGameQRCode1->setText(caption);
    imgGameQRCode1->setToolTip(fileTitle);
    // Carries the title to imgGameQRCode1DblClick, which makes the file name from it.
    imgGameQRCode1->setProperty("Hint", fileTitle);
    imgGameQRCode1->clear();
    m_dm.DrawQRCode(text, imgGameQRCode1);
}

// Saves the shown picture as a PNG in the documents folder, replacing a file of the same name, and
// opens it. After ClearGameQRCode the pixmap is null, so nothing is saved.
void TNewMainForm::imgGameQRCode1DblClick() {
    const QString title = plainFileName(imgGameQRCode1->property("Hint").toString());
    if (title.isEmpty() || imgGameQRCode1->pixmap().isNull())
        return;
    const QString path = QDir(m_dm.DocumentsFolder).filePath(title + ".PNG");
    if (!imgGameQRCode1->pixmap().save(path, "PNG")) {
        platform::Dialogs::instance().information(QStringLiteral("保存图片文件失败！"));
        return;
    }
    platform::DesktopOpener::instance().openFile(path);
}

void TNewMainForm::narrowListEnter() {
    if (width() <= 800)
        setFunctionListWidth(130);
}

// In a window up to 800 wide the list shrinks to 50 here and grows to 130 in narrowListEnter.
// While the home page is shown it keeps its width.
void TNewMainForm::narrowListLeave() {
    if (width() <= 800 && !HomePageShown)
        setFunctionListWidth(50);
}

// The fixed width also stops the user from resizing the list by dragging the splitter.
void TNewMainForm::setFunctionListWidth(int width) {
    VBFuncList->setFixedWidth(width);
    // The splitter sizes its panes by their hints: without this a gap opens beside the list.
    Splitter1->setSizes({width, Splitter1->width()});
}

void TNewMainForm::bindNarrowList(QWidget *widget) {
    bind::onEnter(widget, [this] { narrowListEnter(); });
}

void TNewMainForm::showHiddenFunctionList() {
    // isHidden() is true for a list hidden explicitly, as on narrow screens, but not for one that
    // is invisible only because its window is.
    if (VBFuncList->isHidden())
        VBFuncList->show();
}
