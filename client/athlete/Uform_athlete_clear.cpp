// Clearing the detail panel to its empty, read-only state, and appending a newly saved athlete
// to the list.
#include "Uform_athlete.h"

#include "FormKit.h"
#include "Idcardfmx.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TFrmAthlete::ClearAthleteInfo() {
    for (QWidget *w :
         std::initializer_list<QWidget *>{btnApproveOK,      btnApproveFail,    btnApproveUndo,
                                          btnSave_Athlete,   btnDeleteAthlete,  btnDeclare,
                                          btnDeclareCancel,  btnModify_Athlete, btnReport,
                                          plAthlete_Coach,   plAthlete_Coach2,  btnReturnSchool,
                                          btnSetNoFinger,    btnMatchFinger,    btnTeamManage,
                                          btnAthleteModify,  btnToRecord,       btnDeclareNoIDCard,
                                          btnRequest_School, btnFinger1,        btnFinger2,
                                          btnClose})
        w->hide();
    CurEnableFlag = CanTakeFinger = CurHasIDCard = NeedDiploma = CanTakePhoto = CanTakeAddon = 0;
    kit::chooseOnlyItem(cmbUnit_Athlete);
    kit::chooseOnlyItem(cmbSport_Athlete);
    if (cmbUnit_Athlete->currentIndex() < 0)
        cmbUnit_Athlete->setEditText(QString());
    if (cmbSport_Athlete->currentIndex() < 0)
        cmbSport_Athlete->setEditText(QString());
    cmbUnitDeclare->setCurrentIndex(-1);
    cmbUnitDeclare->setEnabled(false);
    CurScoreUnit.clear();
    for (QLineEdit *edit :
         PersonEdits() + QList<QLineEdit *>{edtNativePlace_Athlete, edtUnitDeclare, edtAddon,
                                            edtAthleteRemark, edtParantAddress_Athlete,
                                            edtGender_Athlete, edtBirthYear, edtCultureResult})
        edit->clear();
    edtUnitDeclare->setReadOnly(true);
    // The editing flags go first, so that resetting the boxes sends nothing.
    NonLocalArmed = ProfessionalArmed = CoachChangeArmed = CultureResultArmed = false;
    CultureResultChanged = UnitDeclareArmed = IDCardEntered = IDCardTyped = false;
    AthleteFlagArmed = ScoreTypeArmed = false;
    for (QCheckBox *box : {chkNonLocal, chkProfessional, chkAtSchool}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (QLineEdit *edit : {edtGender_Athlete, edtBirthYear, edtCultureResult})
        edit->setEnabled(false);
    for (QLabel *status :
         {lbStatus_Athlete, lbPhotoStatus, lbStatus_Finger, lbInfoStatus, lbEnrollID})
        status->clear();
    for (QLineEdit *edit : {edtNationEnrollNo, edtNationTime, edtNationTime2})
        edit->clear();
    cmbGrade_Athlete->setCurrentIndex(-1);
    cmbGrade_Athlete->setEditText(QString());
    myIDCardFrame->ClearCardView();
    imgPhoto->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{
             plRemark_Athlete, plCoachHistory, btnPhotoTake, btnPhotoDelete, lbStartTime,
             edtStartTime, lbEndTime, edtEndTime, lbRequestType, cmbRequestType, lbRequestRemark,
             edtRequestRemark, lbRequestTeam, edtRequestTeam, btnRequestGo})
        w->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{
             plRequestInfo, btnRequestApproveOK, btnRequestApproveBack, btnRequestApproveModify,
             btnRequestApproveReturn, btnRequestApproveCancel, btnApproveOK2, btnApproveFail2,
             btnApproveCancel})
        w->setEnabled(false);
    btnInfoEntry->hide();
    btnQueryTotal->hide();
    lbNationFlag->hide();
    InfoEntryMode = 0;
    for (QComboBox *box : {cmbCounty, cmbQuality, cmbBoardFeelType, cmbBoardStandard,
                           cmbDormBuildingNo, cmbClassID}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    for (QLineEdit *edit : {edtDormRoomNo, edtBedNo, edtTrainingStart, edtTrainingEnd})
        edit->clear();
    cmbNationality->setCurrentIndex(-1);
    cmbNationality->setEditText(QString());
    lbRequestTitle->clear();
    plRequest->hide();
    plRequest2->hide();
    lbRequestStatus->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{btnRequestApplying, btnRequest,
                                                       plApproveButtons2, plBigImage})
        w->hide();
    btnStartCard->setEnabled(false);
    btnDeleteCard->setEnabled(false);
    edtSchoolCardNo->setEnabled(false);
    plSchoolCard->hide();
    plCoachTime->hide();
    CoachHistoryID = -1;
    CurApproveBack = 0;
    CurCoachEnroll.clear();
    CurSport.clear();
    CurAthleteID.clear();
    CurAthleteName.clear();
    CurClassName.clear();
    CurCardNo.clear();
    CurIDNumber.clear();
    CurSchoolGrade.clear();
    CurNonLocal = 0;
    // The whole record goes, so that nothing of the athlete before survives a failed load.
    CurGender.clear();
    CurUnit.clear();
    CurTrainingPlace.clear();
    CurBirthYear.clear();
    CurOldUnit.clear();
    CurUnitDeclare.clear();
    CurAthleteType = CurEnrollType = CurStatus = CurSchoolStatus = CurRequestID = 0;
    ModifyMode = 0;
    RowSchoolID.clear();
    RowCoachName.clear();
    RowSchoolCoach.clear();
    RowHasIDCard = RowFingerCounts = 0;
    RowFingerPictureMissing = false;
    // A request's fields belong to the athlete it was shown or typed for.
    for (QLineEdit *edit :
         {edtOld, edtNew, edtYear, edtStartTime, edtEndTime, edtRequestRemark, edtRequestTeam})
        edit->clear();
    cmbRequestType->setCurrentIndex(-1);
    lbRequestTitle3->clear();
    InfoModified = EditMode = NewRecordPending = ResultAddPending = false;
    SchoolApproveType = -1;
    LockAthleteInfo();
}

QList<QLineEdit *> TFrmAthlete::PersonEdits() const {
    return {edtName_Athlete,       edtIDCard_Athlete,    edtAddress_Athlete,
            edtSchool_Athlete,     edtSchoolReg,         edtSchool_Time,
            edtCoach_Athlete,      edtTrainingTime,      edtSchoolNum_Athlete,
            edtPolice_Athlete,     edtHousehold_Athlete, edtParantName_Athlete,
            edtParantTele_Athlete, edtParantUnit_Athlete};
}

void TFrmAthlete::RefreshAthleteListItem(const QString &athleteId, const QString &name,
                                         const QString &unit, const QString &sport,
                                         int athleteType) {
    NewRecordPending = false;
    TTwoLineListItem *item =
        ListAthletes->AddRow(name + QStringLiteral("\t\t新添加"), unit + QLatin1Char('\t') + sport);
    item->SetDataValue(QStringLiteral("athleteid"), athleteId);
    item->SetDataValue(QStringLiteral("name"), name);
    item->SetDataValue(QStringLiteral("athletetype"), QString::number(athleteType));
    item->SetDataValue(QStringLiteral("unit"), unit);
    item->SetDataValue(QStringLiteral("sport"), sport);
    item->SetDataValue(QStringLiteral("statusint"), QStringLiteral("0"));
    showAthleteCount();
    ListAthletes->setCurrentItem(item);
    ListAthletesItemClick(nullptr, item);
}
