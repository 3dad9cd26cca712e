// The identity card and the campus card of the shown athlete: starting the card reader to
// register, declare or look up athletes by their cards, what the card frame reports back, the
// menu of the linked card (unlinking, taking over name or gender) and the campus card number.
#include "Uform_athlete.h"

#include "AthleteCaptureRequests.h"
#include "AthleteCardRules.h"
#include "Datamodule.h"
#include "Idcardfmx.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace athleteform;

namespace {

void inform(const QString &text) {
    platform::Dialogs::instance().information(text);
}

// The item chosen in a combo of the query bar; typed text that chose no item counts as none.
QString chosenText(const QComboBox *box) {
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

} // namespace

// ---- Starting the card reader.

void TFrmAthlete::startCardReading(const CardReading &reading) {
    if (!reading.refusal.isEmpty()) {
        inform(reading.refusal);
        return;
    }
    myIDCardFrame->SetRegistrationTarget(reading.athleteType, reading.unit, reading.sport,
                                         reading.schoolId);
    myIDCardFrame->SetWorkMode(reading.workMode);
    myIDCardFrame->SetWorkOption(0);
    myIDCardFrame->StartReading(true);
}

void TFrmAthlete::btnStartIDCardClick(QObject *) {
    startCardReading(
        registerByCard(AthleteType, chosenText(cmbUnit), chosenText(cmbSport), m_dm.SchoolID));
}

void TFrmAthlete::btnIDCardDeclareClick(QObject *) {
    startCardReading(declareByCard(AthleteType, chosenText(cmbUnit)));
}

void TFrmAthlete::btnIDCardQueryClick(QObject *) {
    startCardReading(lookUpByCard(AthleteType, chosenText(cmbUnit), m_dm.UserFlag, m_dm.SchoolID));
}

// ---- What the card frame reports.

void TFrmAthlete::AthleteFormCardRecordAdded(const QString &athleteId, const QString &name,
                                             const QString &unit, const QString &sport) {
    ListRegisteredAthlete(athleteId, name, unit, sport);
}

void TFrmAthlete::AthleteFormCardLinked(const QString &athleteId) {
    ShowAthleteInfo(athleteId);
}

void TFrmAthlete::AthleteFormCardDeclared(const QString &athleteId) {
    ShowAthleteInfo(athleteId);
}

void TFrmAthlete::AthleteFormCardFound(const QString &athleteId) {
    ShowAthleteInfo(athleteId);
}

// The reader shares its view with the shown athlete's stored card, which comes back when it stops.
void TFrmAthlete::AthleteFormCardReadingStopped() {
    if (!CurAthleteID.isEmpty())
        showStoredCard();
}

// ---- The menu of the linked card.

void TFrmAthlete::myIDCardFrameImage2DblClick(QObject *) {
    const CardMenu menu = cardMenu(
        {CurHasIDCard, PageAccess, m_dm.UserFlag, m_dm.UserPower, CurStatus, CurEnrollType});
    if (menu == CardMenu::None)
        return;
    mDeleteIDCard->setVisible(menu == CardMenu::WithUnlink);
    popupCaptureMenu(pmIDCardFunc, myIDCardFrame->Image2, QPoint(IDCardPopupX, IDCardPopupY));
}

void TFrmAthlete::myIDCardFrameImage2MouseMove(QObject *, double x, double y) {
    IDCardPopupX = int(x); // truncated toward zero
    IDCardPopupY = int(y);
}

void TFrmAthlete::mDeleteIDCardClick(QObject *) {
    if (m_dm.ConfirmYesNo(
            QStringLiteral("继续操作将解除该运动员已关联的二代身份证！\r\r身份证解除关"
                           "联以后不可恢复，请谨慎操作！\r\r是否继续操作？")) != 6)
        return;
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    const JsonValue body = cardUnlinkBody(login(), CurAthleteID);
    const QString staff = m_dm.StaffID.isEmpty() ? QStringLiteral(" ") : m_dm.StaffID;
    if (!m_dm.CallAppPost(QStringLiteral("APP_Delete_Athlete_Attachment"), staff, &body)) {
        inform(m_dm.GetLastErrorText());
        return;
    }
    myIDCardFrame->ClearCardView();
    // The athlete has no card now: his status and the card's menu follow the server again.
    reloadShownAthlete();
}

// Takes the card's name or gender over into the record (a fact written at once).
void TFrmAthlete::syncFromCard(const QString &functype, const QString &value,
                               const QString &remark) {
    if (!mayWriteFlag())
        return;
    NonLocalArmed = false;
    sendFlagAndReload(functype, value, remark);
}

void TFrmAthlete::mSyncIDCardNameClick(QObject *) {
    syncFromCard(QStringLiteral("41"), myIDCardFrame->GetCardName(),
                 QStringLiteral("根据身份证姓名修改"));
}

void TFrmAthlete::mSyncIDCardGenderClick(QObject *) {
    syncFromCard(QStringLiteral("42"), myIDCardFrame->GetCardGender(),
                 QStringLiteral("根据身份证性别修改"));
}

// ---- The campus card: a keyboard-like reader types its number into the edit.

void TFrmAthlete::btnStartCardClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    if (!edtSchoolCardNo->text().isEmpty()) {
        inform(QStringLiteral("已有卡号，必须先清除原有卡号才能设置！"));
        return;
    }
    edtSchoolCardNo->clear();
    edtSchoolCardNo->setEnabled(true);
    edtSchoolCardNo->setFocus();
}

void TFrmAthlete::edtSchoolCardNoKeyUp(QObject *, int key) {
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || CurAthleteID.isEmpty() ||
        edtSchoolCardNo->text().isEmpty())
        return;
    if (m_dm.SetAthleteSchoolCardNo(CurAthleteID, edtSchoolCardNo->text()) != 0)
        inform(m_dm.GetLastErrorText());
    reloadShownAthlete();
}

void TFrmAthlete::btnDeleteCardClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    if (m_dm.ConfirmYesNo(QStringLiteral("继续操作将清除该运动员已关联的校园卡号。\r请谨慎操作！"
                                         "\r是否要继续操作？")) != 6)
        return;
    if (m_dm.SetAthleteSchoolCardNo(CurAthleteID, QString()) != 0)
        inform(m_dm.GetLastErrorText());
    reloadShownAthlete();
}
