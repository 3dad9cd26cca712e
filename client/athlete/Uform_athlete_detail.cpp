// The detail loader: one request for the athlete's record, its fields written into the detail
// panel, then the displays that depend on the record and on the user (action buttons, pending
// requests, coaches, photo kinds and the identity card) and the page's extras.
#include "Uform_athlete.h"

#include "AthleteActionRules.h"
#include "AthleteDetailRules.h"
#include "ChosenRecord.h"
#include "Datamodule.h"
#include "FormKit.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

using namespace athleteform;

namespace {

QString text(const JsonValue *rows, const char *key) {
    return TDM::GetJsonArrayText(rows, 0, QString::fromLatin1(key));
}

int number(const JsonValue *rows, const char *key) {
    return TDM::GetJsonArrayInt(rows, 0, QString::fromLatin1(key));
}

AthleteFlags flagsOf(const JsonValue *rows) {
    AthleteFlags f;
    f.enableModify = number(rows, "enablemodify");
    f.enableDeclare = number(rows, "enabledeclare");
    f.enableDeclareUndo = number(rows, "enabledeclareundo");
    f.enableApprove = number(rows, "enableapprove");
    f.enableApproveUndo = number(rows, "enableapproveundo");
    f.enableTake = number(rows, "enabletake");
    f.enableTakeAddon = number(rows, "enabletakeaddon");
    f.enableTakeFinger = number(rows, "enabletakefinger");
    f.fingerCounts = number(rows, "fingercounts");
    f.enableAttachEnroll = number(rows, "enableattachenroll");
    f.changeDeclare = number(rows, "changedeclare");
    f.enableRequestEnroll = number(rows, "enablerequestenroll");
    f.enableRequest = number(rows, "enablerequest");
    f.hasIDCard = number(rows, "hasidcard");
    f.noFingerFlag = text(rows, "nofingerflag");
    f.fingerPictureMissing = text(rows, "fingerstatus").contains(QStringLiteral("无图片"));
    return f;
}

} // namespace

void TFrmAthlete::ShowAthleteInfo(const QString &shownId) {
    const QString athleteId = shownId; // callers pass CurAthleteID, which the clearing empties
    ClearAthleteInfo();
    if (PageUserKind == 0)
        return;
    JsonValue body = JsonValue::object();
    body.add("functype", "1").add("functitle", "athleteinfo").add("orgid", m_dm.OrgID);
    body.add("userid", m_dm.UserID).add("mstaffid", m_dm.StaffID);
    body.add("functionpass", m_dm.FunctionPass).add("athleteid", athleteId);
    body.add("infotype", QString::number(SystemKind));
    const auto answer = m_dm.CallInterfaceEx(QStringLiteral("Interface_Athlete_Info_Function"),
                                             QString(), &body, false);
    // The cleared panel stays: no athlete is chosen, nothing can be changed or saved, and no
    // row stays chosen for him. An answer for another athlete is never shown under this one's
    // row, nor saved to.
    if (const QString failure =
            kit::readFailure(m_dm, answer, {{QStringLiteral("athleteid"), athleteId}});
        !failure.isEmpty()) {
        kit::chooseNoRow(ListAthletes);
        return kit::tellReadFailure(failure);
    }
    QString message;
    const JsonValue *decoded = m_dm.DecodeAnswerEx(answer, message);
    // The engine's rows are replaced by the next request: the loader works on its own copy.
    const JsonValue rows = *decoded;
    fillDetailFields(&rows);

    ActionInputs in;
    in.flags = flagsOf(&rows);
    in.record = {CurAthleteType, CurEnrollType, CurStatus, CurSchoolStatus, CurApproveBack,
                 CurRequestID,   NeedDiploma,   CurUnit,   CurOldUnit};
    in.page = {PageUserKind, PageCode, PageAccess, SystemKind, ListScope};
    in.login = login();
    ActionRow row;
    fillPageExtras(&rows, in, row);
    showPhotoKindsAndCard(&rows);
    lateActionRules(in, row);
    if (PageCode != 1 && PageCode != 2 && PageCode != 8 && PageCode != 35) {
        showSchoolRequest();
        lateModifyRules(in, SchoolApproveType, row);
    }
    applyActionRow(row);
    if (PageCode != 8) {
        showCoachPanel();
        resetItemBoxes();
    }
    if (PageCode == 42) {
        plCoachHistory->show();
        LoadAthleteGuns(CurAthleteID);
    }
}

void TFrmAthlete::fillDetailFields(const JsonValue *rows) {
    const Login l = login();
    CurAthleteType = number(rows, "athletetype");
    CurEnrollType = number(rows, "enrolltype");
    RowHasIDCard = number(rows, "hasidcard");
    CurScoreUnit =
        scoreUnitText(text(rows, "scoreunit"), text(rows, "scoreratio"), text(rows, "scoreperiod"));
    cmbUnit_Athlete->setEditText(text(rows, "unit"));
    cmbSport_Athlete->setEditText(text(rows, "sport"));
    CurSchoolGrade = text(rows, "schoolgrade");
    cmbGrade_Athlete->setEditText(CurSchoolGrade);
    CurAthleteID = text(rows, "athleteid");
    CurUnit = text(rows, "unit");
    CurOldUnit = text(rows, "oldunit");
    CurUnitDeclare = text(rows, "unit2");
    CurSport = text(rows, "sport");
    if (QuerySport.isEmpty())
        QuerySport = CurSport;
    RowSchoolID = text(rows, "schoolid");
    CurTrainingPlace = text(rows, "trainingplace");
    CurAthleteName = text(rows, "name");
    edtName_Athlete->setText(CurAthleteName);
    CurIDNumber = text(rows, "idcard");
    edtIDCard_Athlete->setText(CurIDNumber);
    CurCardNo = text(rows, "cardno");
    edtAddress_Athlete->setText(text(rows, "birthaddress"));
    RowCoachName = text(rows, "coachstaffname");

    const SchoolKeys keys = schoolKeys(PageCode, SystemKind, CurAthleteType, SchoolID, l);
    edtSchool_Athlete->setText(text(rows, keys.school));
    edtSchool_Time->setText(text(rows, keys.schoolTime));
    edtCoach_Athlete->setText(text(rows, keys.coach));
    edtSchoolReg->setText(text(rows, "schoolreg"));
    CurCoachEnroll = text(rows, "coachenroll");
    edtTrainingTime->setText(text(rows, "trainingtime"));
    edtAddon->setText(text(rows, "addoninfo"));
    RowSchoolCoach = text(rows, "schoolcoach");
    cmbNationality->setEditText(text(rows, "nationality"));
    edtAthleteRemark->setText(text(rows, "athleteremark"));
    RowFingerPictureMissing = text(rows, "fingerstatus").contains(QStringLiteral("无图片"));

    auto family = [this, rows] {
        edtSchoolNum_Athlete->setText(text(rows, "schoolid"));
        edtPolice_Athlete->setText(text(rows, "policestation"));
        edtHousehold_Athlete->setText(text(rows, "householdno"));
        edtParantName_Athlete->setText(text(rows, "parentname"));
        edtParantTele_Athlete->setText(text(rows, "parenttele"));
        edtParantUnit_Athlete->setText(text(rows, "parentunit"));
        edtParantAddress_Athlete->setText(text(rows, "familyaddress"));
    };
    switch (fieldSet(PageCode, SystemKind, CurAthleteType, SchoolID, l)) {
    case FieldSet::SchoolMode:
        HistoryListKind = 0;
        cmbCounty->setEditText(text(rows, "fromcounty"));
        cmbQuality->setCurrentIndex(TDM::FindComboEditItem(cmbQuality, text(rows, "quality")));
        cmbQuality->setEditText(text(rows, "quality"));
        showCoachHistory(rows);
        break;
    case FieldSet::Family:
        family();
        break;
    case FieldSet::SportsSchool:
        cmbClassID->setCurrentIndex(TDM::FindListItem(&ClassIDs, text(rows, "classid")));
        family();
        cmbCounty->setEditText(text(rows, "fromcounty"));
        cmbQuality->setEditText(text(rows, "quality"));
        cmbBoardFeelType->setEditText(text(rows, "boardfeetype"));
        cmbBoardStandard->setEditText(text(rows, "boardstandard"));
        cmbDormBuildingNo->setEditText(text(rows, "dormbuildingno"));
        edtDormRoomNo->setText(text(rows, "dormroomno"));
        CurClassName = text(rows, "classname");
        edtCultureResult->setText(text(rows, "cultureresult"));
        edtBedNo->setText(text(rows, "bedno"));
        break;
    case FieldSet::SchoolNumberOnly:
        edtSchoolNum_Athlete->setText(text(rows, "schoolid"));
        break;
    }

    edtNativePlace_Athlete->setText(text(rows, "nativeplace"));
    CurGender = text(rows, "gender");
    edtGender_Athlete->setText(CurGender);
    CurBirthYear = text(rows, "birthyear");
    edtNationEnrollNo->setText(text(rows, "enrollid_state"));
    edtNationTime->setText(text(rows, "enrolltime_state"));
    edtNationTime2->setText(text(rows, "enrolltime_state2"));

    // Keys marked for the current rows: read there, where the answer's escape tokens are undone.
    QString message;
    const BirthField birth = birthField(SystemKind, CurAthleteType, CurBirthYear, CurIDNumber);
    lbBirthYear->setText(birth.caption);
    edtBirthYear->setPlaceholderText(birth.prompt);
    if (birth.fromBirthday) {
        edtBirthYear->setText(m_dm.GetResultTextEx(nullptr, 0, "birthday", message));
        TDM::SelectComboEditByListValue(cmbAthleteFlag_Athlete, &AthleteFlagIDs,
                                        m_dm.GetResultTextEx(nullptr, 0, "athleteflag", message));
        edtTrainingStart->setText(m_dm.GetResultTextEx(nullptr, 0, "trainingstart", message));
        edtTrainingEnd->setText(m_dm.GetResultTextEx(nullptr, 0, "trainingend", message));
    } else {
        edtBirthYear->setText(birth.text);
    }

    CurStatus = number(rows, "statusint");
    CurSchoolStatus = number(rows, "schoolstatusint");
    CurRequestID = number(rows, "currentrequestid");
    RowFingerCounts = number(rows, "fingercounts");
    CurEnableFlag = number(rows, "enableflag");
    CurApproveBack = number(rows, "approveback");
    NeedDiploma = number(rows, "needdiploma");
    if (number(rows, "isnonlocal") < 1) {
        chkNonLocal->setChecked(false);
        CurNonLocal = 0;
    } else {
        chkNonLocal->setChecked(true);
        CurNonLocal = m_dm.GetResultInt(nullptr, 0, QStringLiteral("isnonlocal"));
    }
    chkProfessional->setChecked(number(rows, "isprofessional") > 0);
    if (!chkAtSchool->isHidden())
        chkAtSchool->setChecked(number(rows, "fromschoolflag") > 0);

    lbStatus_Athlete->setText(text(rows, "status"));
    const QString photoStatus = text(rows, "photostatus");
    lbPhotoStatus->setText(photoStatus.isEmpty() ? QStringLiteral("尚未录入图片资料")
                                                 : photoStatus);
    CurHasIDCard = number(rows, "haveidcard") >= 1 ? 1 : 0;
    lbStatus_Finger->setText(fingerStatusText(CurHasIDCard, text(rows, "fingerstatus")));
}

void TFrmAthlete::fillPageExtras(const JsonValue *rows, ActionInputs &in, ActionRow &row) {
    auto enrollLabel = [this, rows] {
        lbEnrollID->setText(enrollIdLabel(text(rows, "enrollid"), CurCardNo, m_dm.UserPower));
        if (!lbInfoStatus->isHidden())
            lbInfoStatus->setText(text(rows, "infostatus"));
    };
    if (PageCode == 8) {
        enrollLabel();
        return;
    }
    ActionModes modes;
    mainActionRules(in, row, modes);
    ModifyMode = modes.modifyMode;
    InfoEntryMode = modes.infoEntryMode;
    CanTakePhoto = modes.canTakePhoto;
    CanTakeAddon = modes.canTakeAddon;
    CanTakeFinger = modes.canTakeFinger;
    if (PageCode == 35 || PageCode == 25)
        return;
    enrollLabel();
    if (SystemKind == 2 && m_dm.UserFlag == 30 && m_dm.UserPower >= 5 && m_dm.SchoolAdminMode > 0) {
        edtSchoolCardNo->setText(text(rows, "schoolcardno"));
        const bool noCard = edtSchoolCardNo->text().trimmed().isEmpty();
        btnStartCard->setEnabled(noCard);
        btnDeleteCard->setEnabled(!noCard);
        plSchoolCard->show();
    }
    showUnitDeclare(rows);
    if (PageCode != 2 && in.flags.changeDeclare > 1)
        showChangeRequest(rows);
}
