#pragma once
// The login form: the application's main form. Login with the session it fills, remembered
// credentials, role boxes, the registration panel and the password panels.

#include "LoginSession.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPropertyAnimation;
class QPushButton;
class TDM;

namespace arena::modules {
class TUpdateController;
}

class TLoginForm : public QWidget {
    Q_OBJECT
public:
    explicit TLoginForm(TDM &dm, QWidget *parent = nullptr);
    ~TLoginForm() override;

    // Login panel.
    QFrame *rcmain = nullptr;
    QWidget *rcContent = nullptr;
    QLabel *logintop = nullptr;
    QLabel *imgyun = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QComboBox *edtOrgKey = nullptr;
    QComboBox *edtuser = nullptr;
    QLineEdit *edtpwd = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *chkAsJudge = nullptr, *chkAsGame = nullptr, *chkAsSchool = nullptr;
    QCheckBox *chkAsCoach = nullptr, *chkAsDeclare = nullptr, *chkAsOrg = nullptr;
    QPushButton *btnLogin = nullptr;
    QCheckBox *chkSaveUserPass = nullptr;
    QFrame *plMsg = nullptr;
    QLabel *InputMsg = nullptr;
    QLabel *lbVersion = nullptr;
    QPushButton *btnclose = nullptr, *btnmin = nullptr, *btnsetting = nullptr;
    QLabel *lbRegNew = nullptr, *lbRegUnit = nullptr, *lbRegSchool = nullptr, *lbPassword = nullptr;
    QPropertyAnimation *FloatAnimation2 = nullptr;
    // The upgrade offer and the panel that shows an update's progress; hidden until used.
    QLabel *lbUpgrade = nullptr;
    QLabel *lbUpgradeCab = nullptr;
    QWidget *plUpgrade = nullptr;
    QLabel *lbTitle = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    // The version check and self-update; null until SetUpdateController.
    arena::modules::TUpdateController *Updater = nullptr;

    // Registration panel.
    QWidget *Reg_Layout = nullptr;
    QFrame *plUserReg = nullptr;
    QComboBox *cmbStaffType = nullptr;
    QLineEdit *edtUserID = nullptr, *edtVerifyCode = nullptr, *edtUserName = nullptr;
    QLineEdit *edtIDCard = nullptr, *edtPassWord = nullptr, *edtPassWord2 = nullptr;
    QPushButton *btnVerifyCode = nullptr;
    QLabel *lbOrgKey = nullptr, *lbOrgKeyRule = nullptr, *lbUserUnit = nullptr,
           *lbUserSport = nullptr;
    QLineEdit *edtOrgKey1 = nullptr, *edtUserUnit = nullptr, *edtUserSport = nullptr;
    QPushButton *btnUserReg = nullptr, *btnCancelReg = nullptr;

    // Change-password panel.
    QFrame *plChangePass = nullptr;
    QLineEdit *edtNewUserID = nullptr, *edtOldPass = nullptr, *edtNewPass = nullptr,
              *edtNewPass2 = nullptr;
    QPushButton *btnSendVC = nullptr, *btnChangePassword = nullptr, *btnCancelPass = nullptr;

    bool RoleBoxArmed = false;
    bool SaveBoxArmed = false;
    bool VersionCheckPending = false; // shown, the version check still to run after the paint
    int RegUserKind = 0;
    int RegPower = 0;
    int RegShortNameMode = 0;
    bool SessionShown = false; // a login of this run reached the main window

public Q_SLOTS:
    // Binds the update road to the upgrade link, the upgrade panel and the controls an update
    // locks. Called once, right after the form is created.
    void SetUpdateController(arena::modules::TUpdateController *controller);
    void FormCreate();
    void FormShow();
    void FormHide();
    void btnLoginClick();
    void lbUpgradeClick();
    void btncloseClick();
    void btnminClick();
    void btnsettingClick();
    void FloatAnimation2Finish();
    void edtOrgKeyDblClick();
    void chkAsCoachEnter();
    void chkAsJudgeEnter();
    void chkSaveUserPassClick();
    void chkSaveUserPassChange(bool ticked);

    void lbRegNewClick();
    void lbRegUnitClick();
    void lbRegSchoolClick();
    void cmbStaffTypeChange(int index);
    void btnVerifyCodeClick();
    void btnUserRegClick();
    void btnCancelRegClick();
    void lbPasswordClick();
    void btnSendVCClick();
    void btnChangePasswordClick();
    void btnCancelPassClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void buildLoginPanel();
    void buildRegistrationPanel();
    void buildPasswordPanel();
    void buildUpgradePanel();
    // A pending automatic update must not start while the user logs in or registers.
    void stopVersionTimer();
    void runVersionCheck(int triesLeft);
    void setUpdateBusy(bool running);
    void showHint(const QString &text, int y);
    void roleBoxChanged(QCheckBox *box);
    QString roleKind() const;
    void loginFailed();
    void finishLogin();
    void refreshLogos();
    void loadLogos();
    void openRegistration();
    void openRegistrationFor(const QString &item, const QString &unitLabel,
                             const QString &shortLabel, const QString &prompt);
    void focusInput(const QString &name);
    bool passesCheck(const shell::InputCheck &check);
    int passwordRule(const QString &password, QString &message) const;
    // The platform's user self-service functions; a refusal is shown.
    bool sendSelfService(const QString &function, const JsonValue &request);

    QString topLogoPath() const;
    QString leftLogoPath() const;

    TDM &m_dm;
    bool m_closeAllowed = false;
    int m_animationTag = 0; // 0 opening, 1 closing
};

extern TLoginForm *LoginForm;
