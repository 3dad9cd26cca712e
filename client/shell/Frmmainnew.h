#pragma once
// The main window: title bar, function list with the groups the user's kind and power allow,
// the page area that hosts one working page at a time, the waiting panel, the idle timer and
// the game QR box. The page switcher is btnTestInterfaceClick.

#include "PageFactories.h"
#include "PageHost.h"

#include <QHash>
#include <QSize>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTimer;
class QVBoxLayout;
class TDM;
class TFunctionGroup;
class THostedForm;

class TNewMainForm : public QWidget, public TPageHost {
    Q_OBJECT
public:
    explicit TNewMainForm(TDM &dm, QWidget *parent = nullptr);
    ~TNewMainForm() override;

    // Operations other forms call.
    void ArrangeFunctionGroups();
    void UpdateFunctionButtons();
    void UpdateTitle();
    void ClearGameQRCode();
    void ShowGameQRCode(const QString &text, const QString &caption,
                        const QString &fileTitle) override;
    void OpenGameRules(int gameId) override;
    void HideAllPages() override;
    // Every working form forgets the session that logged out (THostedForm::ForgetSession).
    void ForgetAllPages();
    // The report windows close with their panes and titles: the next report makes a new one with
    // the next login's server and user.
    void CloseReportWindows();
    void OpenFunctionPage(QWidget *pressed) override;
    void ReturnToLogin() override;

    // The window size for a screen, and whether it starts maximised.
    static QSize WindowSizeFor(const QSize &screen);
    static QString TitleFor(const TDM &dm);
    // The screen the window sizes itself by; tests set another one.
    void SetScreenSize(const QSize &screen) { ScreenSize = screen; }

    // Controls.
    QWidget *LayoutMain = nullptr;
    QWidget *TopToolBar = nullptr;
    QPushButton *btnChangeState = nullptr;
    QPushButton *btnPersonal = nullptr;
    QLabel *lbTitle = nullptr;
    QPushButton *btnHome = nullptr;
    QPushButton *btnClose = nullptr;
    QScrollArea *VBFuncList = nullptr;
    QWidget *plMainFunc = nullptr;
    QWidget *plFuncButtons = nullptr;
    QWidget *plDisabledButtons = nullptr;
    QWidget *plGameQRCode = nullptr;
    QLabel *lbGameQRCode1 = nullptr;
    QLabel *imgGameQRCode1 = nullptr;
    QSplitter *Splitter1 = nullptr;
    QScrollArea *Viewport3DForm = nullptr;
    QWidget *plWaitingMsg = nullptr;
    QLabel *lbWaiting = nullptr;
    QLabel *lbWaitingSeconds = nullptr;
    QWidget *RectForm = nullptr;
    QWidget *BottomToolBar = nullptr;
    QLabel *EllipseShadowMenu = nullptr;
    QLabel *imgLogo_Tarveloc = nullptr;
    QLabel *lbVersion = nullptr;
    QLabel *lbCompany = nullptr;
    QTimer *InterfaceTimer = nullptr;
    QPushButton *btnOldInterface = nullptr;
    QPushButton *btnTestInterface = nullptr;
    QHash<QString, TFunctionGroup *> Groups;
    QHash<QString, QPushButton *> Buttons;
    // What each page kind hosts and how it opens; see PageFactories.h.
    shell::TPageFactories PageFactories;

    // State.
    QWidget *CurrentPageLayout = nullptr;
    QWidget *SuspendedPageLayout = nullptr;
    QWidget *CurrentButton = nullptr;
    TFunctionGroup *OpenGroup = nullptr;
    bool CallbacksRegistered = false;
    int WorkProgressValue = 0;
    bool HomePageShown = false;

    // Waiting panel and fingerprint-window callbacks.
    void OnWorkStart();
    void OnWorkEnd();
    void OnWorkProgress(int value);
    void OnFingerFormShow();
    void OnFingerFormHide();
    void DisablePages();
    void EnablePages();

public Q_SLOTS:
    void FormCreate();
    void FormShow();
    bool FormClose();
    void btnCloseClick();
    void btnChangeStateClick();
    void btnHomeClick();
    void btnPersonalClick();
    void EllipseShadowMenuDblClick();
    void gbAthleteClick(TFunctionGroup *group);
    void InterfaceTimerTimer();
    void imgGameQRCode1DblClick();
    void btnTestInterfaceClick(QWidget *pressed);
    void HostedPageCloseClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void buildTitleBar(QVBoxLayout *main);
    void buildFunctionList();
    void buildPageArea();
    void buildStatusBar(QVBoxLayout *main);
    void handOverBounds();
    void installPageFactories();
    void hostPage(THostedForm *form);
    void openPage(const shell::PageOpening &opening, QWidget *pressed);
    void openFitnessResults(const shell::FitnessOpening &fitness);
    void bindNarrowList(QWidget *widget);
    void showHiddenFunctionList();
    void narrowListEnter();
    void narrowListLeave();
    void setFunctionListWidth(int width);

    TDM &m_dm;
    QSize ScreenSize;
    bool m_closing = false;
};

extern TNewMainForm *NewMainForm;
