#include "Uform_staff.h"
#include "Uform_staff_tabs.h"

#include "CoachStatTree.h"
#include "Datamodule.h"
#include "FormKit.h"
#include "Frame_imageprocess.h"
#include "Idcardfmx.h"
#include "NullableDateEdit.h"
#include "StaffDateBoxes.h"
#include "StaffWidgets.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TFrmStaff *FrmStaff = nullptr;

TFrmStaff::TFrmStaff(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmStaff", QStringLiteral("人员资料管理"), parent) {
    FrmStaff = this;
    buildPage();
    views::holdDates(this, staffpage::staffDateBoxes());
    bindEvents();
    FormCreate();
}

TFrmStaff::~TFrmStaff() {
    if (FrmStaff == this)
        FrmStaff = nullptr;
}

staffpage::Session TFrmStaff::session() const {
    return staffpage::sessionOf(m_dm);
}

void TFrmStaff::FormCreate() {
    giveButtonsTheirPictures();
    plBigImage->hide();
    myIDCardFrame->Setup(-1, QString(), QString(), 12, 0, nullptr);
    frrmImage1->SetPhotoSavedCallback(
        [this](const QString &ownerId, int photoKind) { PhotoSavedCallback(ownerId, photoKind); });
    prepareImportTab();
    kit::fitCurrentTab(TabStaffInfo);
    SetupForEntry(0);
}

void TFrmStaff::FormClose() {
    PageMode = 4;
    myIDCardFrame->StopAndReset();
}

void TFrmStaff::OpenPage(int userKind, const QString &ownStaffId, int staffType, int functionCode,
                         const QString &presetCondition) {
    OpenPageQuery(userKind, ownStaffId, staffType, functionCode, presetCondition, false, false,
                  false, -1);
}

void TFrmStaff::OpenPageWithFlags(int userKind, const QString &ownStaffId, int staffType,
                                  int functionCode, const QString &presetCondition, bool mayAdd,
                                  bool secondFlag) {
    OpenPageQuery(userKind, ownStaffId, staffType, functionCode, presetCondition, mayAdd,
                  secondFlag, false, -1);
}

void TFrmStaff::OpenPageEx(int userKind, const QString &ownStaffId, int staffType, int functionCode,
                           const QString &presetCondition, bool mayAdd, bool secondFlag,
                           bool ownRecordOnly) {
    OpenPageQuery(userKind, ownStaffId, staffType, functionCode, presetCondition, mayAdd,
                  secondFlag, ownRecordOnly, -1);
}

// The one body of the four entry operations: each stores its own arguments and the defaults of
// the ones it lacks. Only the coach tree of a school page may send a request here.
void TFrmStaff::OpenPageQuery(int userKind, const QString &ownStaffId, int staffType,
                              int functionCode, const QString &presetCondition, bool mayAdd,
                              bool /*secondFlag*/, bool ownRecordOnly, int startMode) {
    GameID = 0;
    // Another page, or the page of another user after a new login: nothing of the last stays.
    if (functionCode != FunctionCode || staffType != StaffType || ownStaffId != OwnStaffID)
        PageDirty = true;
    OwnStaffID = ownStaffId;
    UserKind = userKind;
    FunctionCode = functionCode;
    // A page whose report button opens no menu (competition staff, teachers, leaders...) shows
    // it greyed instead of doing nothing when clicked.
    btnReport->setEnabled(staffpage::personReportMenu(functionCode) != staffpage::ReportMenu::None);
    StaffType = staffType;
    ImportTabReset = false;
    PresetCondition = presetCondition;
    const bool ownSchool = (staffpage::isUserAccountPage(functionCode) && staffType == 30) ||
                           (functionCode == 3 && staffType == 23);
    SchoolID = ownSchool ? m_dm.SchoolID : QString();
    SchoolName = ownSchool ? m_dm.SchoolName : QString();
    MayAdd = mayAdd;
    PageMode = MayAdd ? 3 : 4;
    if (functionCode == 3 && !SchoolID.isEmpty())
        LoadCoachStatTree(m_dm, treeCoachs, SchoolID, SchoolName, CoachTreeLeafLevel);
    OwnRecordOnly = ownRecordOnly;
    StartMode = startMode;
}

void TFrmStaff::SetSchool(const QString &schoolId, const QString &schoolName) {
    SchoolID = schoolId;
    SchoolName = schoolName;
    if (FunctionCode == 3)
        LoadCoachStatTree(m_dm, treeCoachs, SchoolID, SchoolName, CoachTreeLeafLevel);
}

void TFrmStaff::ApplyPageMode(QObject *sender) {
    if (PageDirty) {
        SetupForEntry(StaffType);
        LoadParameterLists(StaffType);
        PageDirty = false;
    }
    if (FunctionCode == 21 || FunctionCode == 22) {
        TabStaffInfo->setCurrentWidget(tbEntry);
        btnAddStaffClick(sender);
    } else if (FunctionCode == 23) {
        TabStaffInfo->setCurrentWidget(tbResume_Judge);
        if (OwnRecordOnly)
            btnQueryClick(sender);
    } else {
        TabStaffInfo->setCurrentWidget(tbEntry);
        if (StartMode == -2)
            btnQueryClick(sender);
    }
}

void TFrmStaff::ClearRecordPanel() {
    plCoach_Info->setEnabled(true);
    for (QPushButton *b :
         {btnApproveOK, btnApproveFail, btnApproveUndo, btnSave_Coach, btnDelete_Coach, btnDeclare,
          btnDeclareCancel, btnPhotoTake, btnModify_Staff, btnReport, btnFunc, btnSchoolCancel,
          btnInitPassword, btnJudgeResume})
        b->hide();
    edtStartTime_Impower->setEnabled(false);
    edtEndTime_Impower->setEnabled(false);
    for (QComboBox *box : {cmbUnit_Staff, cmbSport_Staff}) {
        box->show();
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    for (QLineEdit *e :
         {edtName_Staff,     edtIDCard_Staff,   edtAddress_Staff, edtDept_Staff, edtDuty_Staff,
          edtTele_Staff,     edtPostcode_Staff, edtRemark,        edtLocal,      edtMajor,
          edtGraduateSchool, edtGraduateTime,   edtTeacherAge,    edtEmail,      edtGender,
          edtBirthday,       edtJudgeCardNo,    edtJudgeCardDate, edtJudgeOrg,   edtHeight,
          edtWeight,         edtShirtSize,      edtPantsSize,     edtShoeSize,   edtEmail2,
          edtRemark2})
        e->clear();
    lbSchool->clear();
    for (TNullableDateEdit *d : {edtProfessionalTime, edtDutyTime, edtUnitTime})
        d->SetText(QString());
    for (QComboBox *box : {cmbDutyType, cmbDutyLevel, cmbCoachClass}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    for (QComboBox *box : {cmbCoachType, cmbUserPower_Staff, cmbNation, cmbNation2, cmbPolitical,
                           cmbEducation, edtDegree, cmbProfessional})
        box->setCurrentIndex(-1);
    cmbUnitDeclare->setEnabled(false);
    chkIsForeign->setChecked(false);
    lbStatus_Staff->clear();
    lbSavedUser->clear();
    CurStaffName.clear();
    CurStaffID.clear();
    CurSport.clear();
    CurUnit.clear();
    CurUnitDeclare.clear();
    lbPhotoStatus->clear();
    imgPhoto->clear();
    plBigImage->hide();
    RecordModifiable = false;
    for (QWidget *w : {Layout_Base, Layout_CoachType, Layout_UserPass, Layout_Coach, Layout_Impower,
                       Layout_UnitDeclare})
        w->setEnabled(true);
    Modifying = false;
    Adding = false;
    UnitDeclareEntered = false;
    LockRecordFields();
}

void TFrmStaff::LockRecordFields() {
    for (QWidget *w : QList<QWidget *>{cmbUnit_Staff, cmbSport_Staff, cmbCoachType,
                                       cmbUserPower_Staff, edtGender, edtBirthday, chkIsForeign,
                                       edtStartTime_Impower, edtEndTime_Impower})
        w->setEnabled(false);
    for (QLineEdit *e :
         {edtName_Staff,     edtIDCard_Staff,   edtAddress_Staff, edtDept_Staff, edtTele_Staff,
          edtDuty_Staff,     edtPostcode_Staff, edtRemark,        edtLocal,      edtMajor,
          edtGraduateSchool, edtGraduateTime,   edtTeacherAge,    edtEmail,      edtJudgeCardNo,
          edtJudgeCardDate,  edtJudgeOrg,       edtHeight,        edtWeight,     edtShirtSize,
          edtPantsSize,      edtShoeSize,       edtEmail2,        edtRemark2})
        e->setReadOnly(true);
    for (TNullableDateEdit *d : {edtUnitTime, edtDutyTime, edtProfessionalTime})
        staffui::setReadOnly(d, true);
    // Choice boxes cannot be read-only in Qt; locked, they take no input.
    for (QComboBox *box : {cmbDutyType, cmbDutyLevel, cmbCoachClass, cmbNation, cmbPolitical,
                           cmbEducation, edtDegree, cmbProfessional})
        box->setEnabled(false);
}

void TFrmStaff::ForgetRecords() {
    PageDirty = true; // the parameter lists of the next opening come from the new session
    for (QString *text : {&CurStaffID, &CurStaffName, &CurSport, &CurUnit, &CurUnitDeclare,
                          &CurUserID, &CurResumeID, &CurTrainingID, &CurPublishID})
        text->clear();
    CurUserKind = CurUserPower = 0;
}
