#pragma once
// The personal centre: the logged-in user's own account — photo, organisation, school link,
// password change and log-out. The page refreshes lazily: whatever changes the account sets
// TDM::PersonalReloadPending, and the next showing re-reads the session.
//
// Split by concern: Uform_personal.cpp (refresh, photo, log-out), _build.cpp (panels),
// _school.cpp (school link), _password.cpp (password change); the rules are in PersonalRules.h.

#include "HostedForm.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TfrrmImage;

class TFrmPersonal : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmPersonal(TDM &dm, QWidget *parent = nullptr);
    ~TFrmPersonal() override;

    // Run each time the main window shows the page; refreshes only when the page is stale.
    void InitPersonalPage(QObject *sender);

    // The photo and the user-kind list were loaded for the current login.
    bool UserDataLoaded = false;
    QStringList SchoolIDs;   // parallel to cmbSchoolList
    QStringList UserFlagIDs; // parallel to cmbUserFlag

    // Left column.
    QScrollArea *plPersonal1 = nullptr;
    QWidget *plPersonal = nullptr;
    QScrollArea *plPersonalLeft1 = nullptr;
    QWidget *plPersonalLeft = nullptr;
    QLabel *imgPhoto = nullptr;
    QWidget *Layout1 = nullptr;
    QLineEdit *edtOrgName = nullptr;
    QComboBox *edtOrgKey1 = nullptr;
    QPushButton *btnChangeOrg = nullptr;
    QLabel *lbLinkSchool = nullptr;
    QComboBox *cmbSportsSchool = nullptr;
    QPushButton *btnLinkSchool = nullptr;
    QPushButton *btnChangePhoto = nullptr;
    QPushButton *btnLinkKey = nullptr;
    QPushButton *btnChangePass = nullptr;
    QPushButton *btnLogOut = nullptr;
    QLabel *lbUserPower = nullptr;
    QComboBox *cmbUserFlag = nullptr; // kept, never shown

    // The app download codes at the right edge.
    QWidget *plAppDownload = nullptr;
    QLabel *imgAndroidApp = nullptr;
    QLabel *imgAppleApp = nullptr;

    // Photo frame overlay.
    QWidget *plPhoto = nullptr;
    TfrrmImage *frrmImage1 = nullptr;

    // School panel.
    QWidget *School_Layout = nullptr;
    QLineEdit *edtKey = nullptr;
    QPushButton *btnGetSchoolList = nullptr;
    QComboBox *cmbSchoolList = nullptr;
    QLineEdit *edtSchoolPass = nullptr;
    QComboBox *cmbUserPower = nullptr;
    QPushButton *btnSchoolLinkGo = nullptr;
    QPushButton *btnStopLinkSchool = nullptr;

    // Password panel.
    QWidget *ChangePass_Layout = nullptr;
    QLineEdit *edtPassword_Old = nullptr;
    QLineEdit *edtPassword_New = nullptr;
    QLineEdit *edtPassword_New2 = nullptr;
    QPushButton *btnChangePassGo = nullptr;
    QPushButton *btnClosePass = nullptr;

public Q_SLOTS:
    void btnChangePhotoClick();
    void btnLogOutClick();
    void plPersonalResize();

    void btnLinkSchoolClick();
    void btnGetSchoolListClick();
    void cmbSchoolListChange();
    void btnSchoolLinkGoClick();
    void btnStopLinkSchoolClick();

    void btnChangePassClick();
    void btnChangePassGoClick();
    void edtPassword_NewChange();
    void edtPassword_OldKeyUp();
    void edtPassword_NewKeyUp();
    void edtPassword_New2KeyUp();
    void btnClosePassClick();

protected:
    void ReloadPage() override;
    void ForgetRecords() override;

private:
    void buildLeftColumn();
    void buildOrganisationRow(QWidget *parent);
    QWidget *buildSchoolRow(QWidget *parent);
    void buildAppDownload();
    void buildPhotoPanel();
    void buildSchoolPanel();
    void buildPasswordPanel();
    void bindEvents();
    void bindSchoolEvents();
    void bindPasswordEvents();

    void loadUserData();
    void loadPhoto();
    void loadUserFlags();
    void showSchoolRow();
    void loadUserPowers(const QString &schoolId);
    static void inform(const QString &text);
};

extern TFrmPersonal *FrmPersonal;
