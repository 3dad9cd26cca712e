// Operations of the athlete form that belong to its editing, capture, record, import and team
// functions. The list and the detail already call them where those functions hook in; each does
// nothing until its function is built, except locking the detail, which the clearing needs now.
#include "Uform_athlete.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

// ---- Editing, declaration, approval and requests.

void TFrmAthlete::NewAthleteRecord() {}

void TFrmAthlete::LockAthleteInfo() {
    ModifyMode = 0;
    cmbUnit_Athlete->setEnabled(false);
    cmbSport_Athlete->setEnabled(false);
    for (QLineEdit *edit :
         PersonEdits() + QList<QLineEdit *>{edtParantAddress_Athlete, edtNativePlace_Athlete,
                                            edtAddon, edtAthleteRemark, edtDormRoomNo, edtBedNo,
                                            edtTrainingStart, edtTrainingEnd, edtNationEnrollNo,
                                            edtNationTime, edtNationTime2})
        edit->setReadOnly(true);
    for (QComboBox *box :
         {cmbNationality, cmbGrade_Athlete, cmbCounty, cmbQuality, cmbBoardFeelType,
          cmbBoardStandard, cmbDormBuildingNo, cmbClassID, cmbAthleteFlag_Athlete})
        if (box->lineEdit())
            box->lineEdit()->setReadOnly(true);
    for (QLineEdit *edit :
         {edtName_Athlete, edtIDCard_Athlete, edtAddress_Athlete, edtSchool_Athlete, edtSchoolReg,
          edtSchool_Time, edtCoach_Athlete, edtSchoolNum_Athlete, edtPolice_Athlete,
          edtHousehold_Athlete, edtParantName_Athlete, edtParantTele_Athlete, edtParantUnit_Athlete,
          edtParantAddress_Athlete, edtDormRoomNo, edtBedNo, edtTrainingStart, edtTrainingEnd})
        edit->setEnabled(true); // read-only, yet selectable and copyable
}

void TFrmAthlete::ApproveFailWithReason(const QString &) {}

void TFrmAthlete::mAgeErrorClick(QAction *item) {
    ApproveFailWithReason(item->text());
}

void TFrmAthlete::btnCloseClick(QObject *) {}
void TFrmAthlete::btnSave_AthleteClick(QObject *) {}
void TFrmAthlete::btnDeleteAthleteClick(QObject *) {}
void TFrmAthlete::btnModify_AthleteClick(QObject *) {}
void TFrmAthlete::btnAthleteModifyClick(QObject *) {}
void TFrmAthlete::btnDeclareClick(QObject *) {}
void TFrmAthlete::btnDeclareCancelClick(QObject *) {}
void TFrmAthlete::btnApproveOKClick(QObject *) {}
void TFrmAthlete::btnApproveFailClick(QObject *) {}
void TFrmAthlete::btnApproveUndoClick(QObject *) {}
void TFrmAthlete::btnDeclareNoIDCardClick(QObject *) {}
void TFrmAthlete::btnInfoEntryClick(QObject *) {}
void TFrmAthlete::btnRequestClick(QObject *) {}
void TFrmAthlete::btnRequest_SchoolClick(QObject *) {}
void TFrmAthlete::btnReturnSchoolClick(QObject *) {}
void TFrmAthlete::btnToRecordClick(QObject *) {}
void TFrmAthlete::btnAddAthleteClick(QObject *) {}
void TFrmAthlete::btnApproveOK2Click(QObject *) {}
void TFrmAthlete::btnApproveFail2Click(QObject *) {}
void TFrmAthlete::btnRequestUndoClick(QObject *) {}
void TFrmAthlete::btnApproveCancelClick(QObject *) {}
void TFrmAthlete::btnRequestGoClick(QObject *) {}
void TFrmAthlete::btnRequestApproveOKClick(QObject *) {}
void TFrmAthlete::btnRequestApproveBackClick(QObject *) {}
void TFrmAthlete::btnRequestApproveModifyClick(QObject *) {}
void TFrmAthlete::btnRequestApproveReturnClick(QObject *) {}
void TFrmAthlete::btnRequestApproveCancelClick(QObject *) {}
void TFrmAthlete::cmbAthlete_CoachClosePopup(QObject *) {}
void TFrmAthlete::btnCoachFUncClick(QObject *) {}
void TFrmAthlete::ListCoachHistoryItemClick(QObject *, TTwoLineListItem *) {}
void TFrmAthlete::ListCoachHistoryButtonClick(QObject *, TTwoLineListItem *) {}
void TFrmAthlete::edtBirthYearKeyUp(QObject *, int) {}
void TFrmAthlete::btnReportClick(QObject *) {}
void TFrmAthlete::btnQueryTotalClick(QObject *) {}
void TFrmAthlete::btnTeamManageClick(QObject *) {}

// ---- Result and school records.

void TFrmAthlete::mInfo_ResultGameClick(QObject *) {}
void TFrmAthlete::mInfo_ResultCultureClick(QObject *) {}
void TFrmAthlete::mInfo_ResultTestClick(QObject *) {}
void TFrmAthlete::mInfo_AthleteMedicalClick(QObject *) {}
void TFrmAthlete::mInfo_CultureClick(QObject *) {}
void TFrmAthlete::ReloadGameResults(const QString &athleteId) {
    LoadGameResults(athleteId, QString());
}
void TFrmAthlete::LoadGameResults(const QString &, const QString &) {}
void TFrmAthlete::LoadCultureResults(const QString &) {}
void TFrmAthlete::LoadEnrollCultureResults(const QString &) {}
void TFrmAthlete::LoadTestResults(const QString &) {}
void TFrmAthlete::LoadOutlineResults(const QString &) {}
void TFrmAthlete::cmbOutlineTypesChange(QObject *) {}
void TFrmAthlete::LoadLevelList(const QString &) {}
void TFrmAthlete::LoadResumeList(const QString &) {}
void TFrmAthlete::LoadFamilyList(const QString &) {}
void TFrmAthlete::LoadMedicalList(const QString &) {}

// ---- Imports, guns and training plans.

void TFrmAthlete::plFunc_AthleteDblClick(QObject *) {}
void TFrmAthlete::LoadGunList() {}
void TFrmAthlete::LoadBuyPlanTotals() {}
void TFrmAthlete::ShowGunInfo(const QString &) {}
void TFrmAthlete::LoadBuyPlans(const QString &, const QString &) {}
void TFrmAthlete::LoadAthleteGuns(const QString &) {}
void TFrmAthlete::LoadTrainingPlans(int, const QString &, const QString &) {}
