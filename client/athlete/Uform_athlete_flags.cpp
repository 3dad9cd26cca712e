// The athlete's facts written at once through the flag request: competition age, the household
// and elite-team flags, school enrolment, the entrance culture result and the second-level
// declaring unit. Each control is armed by the user entering it, so that values the detail
// loader or the clearing put into it send nothing. Also the national registration fields.
#include "Uform_athlete.h"

#include "AthleteFlags.h"
#include "Datamodule.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace athleteform;

bool TFrmAthlete::sendAthleteFlag(const QString &functype, const QString &value,
                                  const QString &remark, const QString &dutyFlag) {
    m_dm.RefreshFunctionPass();
    const JsonValue body =
        AthleteFlagsBody({m_dm.OrgID, m_dm.UserID, m_dm.StaffID, m_dm.FunctionPass},
                         {CurAthleteID, functype, value, dutyFlag, remark});
    if (m_dm.CallInterface(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &body))
        return true;
    platform::Dialogs::instance().information(m_dm.GetLastErrorText());
    return false;
}

// The check boxes and the competition age: only for a registered athlete, and not while other
// changes of the record wait for the save.
bool TFrmAthlete::mayWriteFlag() const {
    if (CurAthleteID.isEmpty() || NewRecordPending)
        return false;
    if (!btnSave_Athlete->isHidden() && btnSave_Athlete->isEnabled()) {
        platform::Dialogs::instance().information(QStringLiteral("已修改了其他信息，请先保存！"));
        return false;
    }
    return true;
}

void TFrmAthlete::sendFlagAndReload(const QString &functype, const QString &value,
                                    const QString &remark) {
    sendAthleteFlag(functype, value, remark);
    ShowAthleteInfo(CurAthleteID); // shows the stored value, success or not
    EditMode = false;
}

void TFrmAthlete::endModificationAfterWrite() {
    if (InfoModified)
        return;
    LockAthleteInfo();
    btnSave_Athlete->hide();
    EditMode = false;
}

void TFrmAthlete::edtBirthYearEnter(QObject *) {
    BirthYearOnEnter = edtBirthYear->text();
}

void TFrmAthlete::edtBirthYearKeyUp(QObject *, int key) {
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || edtBirthYear->text() == BirthYearOnEnter)
        return;
    if (!mayWriteFlag())
        return;
    sendFlagAndReload(QStringLiteral("1"), edtBirthYear->text().trimmed(),
                      QStringLiteral("管理员修改"));
    BirthYearOnEnter = edtBirthYear->text(); // the stored age is the one entered now
}

void TFrmAthlete::chkNonLocalEnter(QObject *) {
    NonLocalArmed = true;
}

void TFrmAthlete::chkProfessionalEnter(QObject *) {
    ProfessionalArmed = true;
}

void TFrmAthlete::chkNonLocalChange(QObject *) {
    if (!NonLocalArmed || !mayWriteFlag())
        return;
    NonLocalArmed = false;
    sendFlagAndReload(QStringLiteral("2"), chkNonLocal->isChecked() ? "1" : "0", QString());
}

void TFrmAthlete::chkProfessionalChange(QObject *) {
    if (!ProfessionalArmed || !mayWriteFlag())
        return;
    ProfessionalArmed = false;
    sendFlagAndReload(QStringLiteral("3"), chkProfessional->isChecked() ? "1" : "0", QString());
}

void TFrmAthlete::chkAtSchoolChange(QObject *) {
    if (!NonLocalArmed || !mayWriteFlag())
        return;
    NonLocalArmed = false;
    sendFlagAndReload(QStringLiteral("4"), chkAtSchool->isChecked() ? "1" : "0", QString());
}

void TFrmAthlete::edtCultureResultEnter(QObject *) {
    CultureResultChanged = false;
    CultureResultArmed = true;
}

void TFrmAthlete::edtCultureResultChange(QObject *) {
    if (CultureResultArmed)
        CultureResultChanged = true;
}

void TFrmAthlete::edtCultureResultExit(QObject *) {
    if (CurAthleteID.isEmpty() || !CultureResultChanged)
        return;
    if (!sendAthleteFlag(QStringLiteral("13"), edtCultureResult->text(), QString()))
        return; // still changed: leaving the edit again retries
    CultureResultChanged = CultureResultArmed = false;
    endModificationAfterWrite();
}

void TFrmAthlete::cmbUnitDeclareEnter(QObject *) {
    UnitDeclareArmed = true;
}

void TFrmAthlete::edtUnitDeclareEnter(QObject *) {
    UnitDeclareArmed = true;
}

namespace {

const QString kUnitDeclareQuestion =
    QStringLiteral("继续操作将修改该运动员所属二级申报单位设置。\r请谨慎操作！\r是否要继续修改？");

} // namespace

void TFrmAthlete::cmbUnitDeclareChange(QObject *) {
    if (!UnitDeclareArmed)
        return;
    UnitDeclareArmed = false;
    if (CurAthleteID.isEmpty() || cmbUnitDeclare->currentIndex() < 0)
        return;
    if (m_dm.ConfirmYesNo(kUnitDeclareQuestion) != platform::Dialogs::Yes ||
        !sendAthleteFlag(QStringLiteral("7"), cmbUnitDeclare->currentText(), QString()))
        ShowAthleteInfo(CurAthleteID); // the stored unit comes back
}

void TFrmAthlete::edtUnitDeclareKeyUp(QObject *, int key) {
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !UnitDeclareArmed)
        return;
    UnitDeclareArmed = false;
    if (CurAthleteID.isEmpty())
        return;
    if (m_dm.ConfirmYesNo(kUnitDeclareQuestion) != platform::Dialogs::Yes ||
        !sendAthleteFlag(QStringLiteral("7"), edtUnitDeclare->text().trimmed(), QString()))
        ShowAthleteInfo(CurAthleteID);
}

void TFrmAthlete::lbNationFlagClick(QObject *) {
    if (edtNationEnrollNo->isHidden() || !edtNationEnrollNo->text().isEmpty())
        return;
    edtNationEnrollNo->setText(QStringLiteral("√"));
    lbNationFlag->hide();
    edtName_AthleteChange(edtNationEnrollNo); // a change of the record like typing it
}

void TFrmAthlete::edtNationEnrollNoExit(QObject *) {
    if (EditMode)
        lbNationFlag->setVisible(edtNationEnrollNo->text().isEmpty());
}

void TFrmAthlete::connectFlagHandlers() {
    bind::onFocusIn(edtBirthYear, [this] { edtBirthYearEnter(edtBirthYear); });
    for (QCheckBox *box : {chkNonLocal, chkAtSchool})
        bind::onFocusIn(box, [this, box] { chkNonLocalEnter(box); });
    bind::onFocusIn(chkProfessional, [this] { chkProfessionalEnter(chkProfessional); });
    views::onUserClick(chkNonLocal, this, [this] { chkNonLocalChange(chkNonLocal); });
    views::onUserClick(chkProfessional, this, [this] { chkProfessionalChange(chkProfessional); });
    views::onUserClick(chkAtSchool, this, [this] { chkAtSchoolChange(chkAtSchool); });
    bind::onFocusIn(edtCultureResult, [this] { edtCultureResultEnter(edtCultureResult); });
    views::onUserEdit(edtCultureResult, this,
                      [this](const QString &) { edtCultureResultChange(edtCultureResult); });
    views::onFocusOut(edtCultureResult, [this] { edtCultureResultExit(edtCultureResult); });
    bind::onFocusIn(cmbUnitDeclare, [this] { cmbUnitDeclareEnter(cmbUnitDeclare); });
    bind::onEvent(cmbUnitDeclare, QEvent::MouseButtonPress,
                  [this] { cmbUnitDeclareEnter(cmbUnitDeclare); });
    views::onUserPick(cmbUnitDeclare, this, [this](int) { cmbUnitDeclareChange(cmbUnitDeclare); });
    bind::onFocusIn(edtUnitDeclare, [this] { edtUnitDeclareEnter(edtUnitDeclare); });
    connect(edtUnitDeclare, &QLineEdit::returnPressed, this,
            [this] { edtUnitDeclareKeyUp(edtUnitDeclare, Qt::Key_Return); });
    views::onUserClick(lbNationFlag, this, [this] { lbNationFlagClick(lbNationFlag); });
    views::onFocusOut(edtNationEnrollNo, [this] { edtNationEnrollNoExit(edtNationEnrollNo); });
}
