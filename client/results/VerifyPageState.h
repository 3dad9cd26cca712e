#pragma once
// The identity-check page of the result form: the athlete on view, the check under way and the
// controls of the verification tab (a base of the form, like the on-site node state).

#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;
class TIDCard_Frame;
class TfrrmImage;

struct TVerifyPageState {
    int VerifyKind = 0;  // 30 entry check, 38 bone-age collection check
    QString VerifySport; // the sport chosen in the entry check; empty for none
    QString VerifyAthleteID, VerifyAthleteName;       // empty while no athlete is on view
    QString VerifyRegisteredPhoto, VerifyIDCardPhoto; // Base64; empty when there is none
    int FaceReference = -1; // -1 none, 0 registered photo, 1 ID-card photo
    int FingerFailCount = 0;
    // A fingerprint, face or manual confirmation is under way: card events wait meanwhile.
    bool ConfirmInProgress = false;

    QWidget *plVerify_Left = nullptr, *plVerify_info = nullptr, *plVerify_Func = nullptr,
            *plFaceMatch = nullptr, *plVerify_Photo = nullptr;
    QComboBox *cmbSport_Athlete = nullptr, *cmbFingers = nullptr;
    QLineEdit *edtSearchNo = nullptr;
    QCheckBox *chkDisableBoneageNo = nullptr, *chkAthlete_Professional = nullptr,
              *chkAthlete_NonLocal = nullptr;
    QGroupBox *gbMatchMode = nullptr;
    QRadioButton *rbFirstFinger = nullptr, *rbFirstPhotoIDCard = nullptr, *rbFirstPhoto = nullptr;
    QLabel *imgShow = nullptr, *imgPhoto = nullptr, *lbStaffGroupNo = nullptr;
    QLabel *lbAthlete_Name = nullptr, *lbAthlete_Gender = nullptr, *lbAthlete_BirthYear = nullptr,
           *lbAthlete_Local = nullptr, *lbAthlete_Sport = nullptr, *lbAthlete_Unit = nullptr,
           *lbAthlete_EnrollID = nullptr, *lbAthlete_Coach = nullptr, *lbAthlete_Remark = nullptr,
           *lbAthlete_IDCardNo = nullptr;
    QLabel *lbFinger = nullptr, *lbFinger2 = nullptr, *lbTitleBoneageNo = nullptr,
           *lbBoneageNo = nullptr, *lbErrorMsg = nullptr;
    QPushButton *btnVerifyOK = nullptr, *btnMatchFinger = nullptr, *btnMatchFace1 = nullptr,
                *btnMatchFace = nullptr, *btnIDCardQuery = nullptr;
    TIDCard_Frame *myIDCardFrame = nullptr;
    TfrrmImage *frmFaceMatch = nullptr;
    QMenu *pmVerify_Report = nullptr;
    QAction *mVerifyLog_Today = nullptr, *mVerifyLog_All = nullptr, *mBoneageNoToday = nullptr,
            *mBoneageNo = nullptr;
};
