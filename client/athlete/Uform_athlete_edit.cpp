// Editing the record of the entry tab: starting a new record, locking and unlocking the fields,
// noticing the user's changes, the Enter walk, deleting the athlete and abandoning the edit.
#include "Uform_athlete.h"

#include "AthleteEditRules.h"
#include "Datamodule.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "Idcardfmx.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;

namespace {

QList<QComboBox *> lockedCombos(const TFrmAthlete *f) {
    return {f->cmbNationality,    f->cmbGrade_Athlete, f->cmbCounty,
            f->cmbQuality,        f->cmbBoardFeelType, f->cmbBoardStandard,
            f->cmbDormBuildingNo, f->cmbClassID,       f->cmbAthleteFlag_Athlete};
}

QList<QLineEdit *> lockedEdits(const TFrmAthlete *f) {
    return f->PersonEdits() + QList<QLineEdit *>{f->edtParantAddress_Athlete,
                                                 f->edtNativePlace_Athlete,
                                                 f->edtAddon,
                                                 f->edtAthleteRemark,
                                                 f->edtDormRoomNo,
                                                 f->edtBedNo,
                                                 f->edtTrainingStart,
                                                 f->edtTrainingEnd,
                                                 f->edtNationEnrollNo,
                                                 f->edtNationTime,
                                                 f->edtNationTime2};
}

void setComboReadOnly(QComboBox *box, bool readOnly) {
    if (box->lineEdit())
        box->lineEdit()->setReadOnly(readOnly);
}

} // namespace

void TFrmAthlete::NewAthleteRecord() {
    if (AthleteType <= 0) {
        platform::Dialogs::instance().information(QStringLiteral("运动员类别不明，无法添加！"));
        return;
    }
    ClearAthleteInfo();
    for (QWidget *w : std::initializer_list<QWidget *>{
             cmbUnit_Athlete, cmbSport_Athlete, edtName_Athlete, edtIDCard_Athlete,
             edtAddress_Athlete, edtSchool_Athlete, edtSchoolReg, edtSchool_Time, edtCoach_Athlete,
             cmbClassID, edtSchoolNum_Athlete, edtPolice_Athlete, edtHousehold_Athlete,
             edtParantName_Athlete, edtParantTele_Athlete, edtParantUnit_Athlete,
             edtParantAddress_Athlete, edtAddon, cmbCounty, cmbQuality, cmbBoardFeelType,
             cmbBoardStandard, cmbDormBuildingNo, edtDormRoomNo, cmbAthleteFlag_Athlete,
             // a modification opened before may have disabled these two, which a new record needs
             cmbGrade_Athlete, edtTrainingTime})
        w->setEnabled(true);
    cmbUnitDeclare->setCurrentIndex(-1);
    cmbUnitDeclare->setEnabled(false);
    if (AthleteType == 12)
        edtSchoolReg->setText(SchoolName);
    setCurrentTab(tbEntry);
    btnSave_Athlete->show();
    btnClose->show();
    btnPhotoTake->hide();
    NewRecordPending = true;
    EditMode = false;
    IDCardRefused = false;
    UnlockAthleteInfo();
    edtName_Athlete->setFocus();
    btnSave_Athlete->setEnabled(false);
    btnDeleteAthlete->hide();
    myIDCardFrame->ClearCardView();
}

void TFrmAthlete::LockAthleteInfo() {
    ModifyMode = 0;
    cmbUnit_Athlete->setEnabled(false);
    cmbSport_Athlete->setEnabled(false);
    for (QLineEdit *edit : lockedEdits(this))
        edit->setReadOnly(true);
    for (QComboBox *box : lockedCombos(this))
        setComboReadOnly(box, true);
    for (QLineEdit *edit :
         {edtName_Athlete, edtIDCard_Athlete, edtAddress_Athlete, edtSchool_Athlete, edtSchoolReg,
          edtSchool_Time, edtCoach_Athlete, edtSchoolNum_Athlete, edtPolice_Athlete,
          edtHousehold_Athlete, edtParantName_Athlete, edtParantTele_Athlete, edtParantUnit_Athlete,
          edtParantAddress_Athlete, edtDormRoomNo, edtBedNo, edtTrainingStart, edtTrainingEnd})
        edit->setEnabled(true); // read-only, yet selectable and copyable
}

void TFrmAthlete::UnlockAthleteInfo() {
    for (QLineEdit *edit : lockedEdits(this))
        edit->setReadOnly(false);
    for (QComboBox *box : lockedCombos(this))
        setComboReadOnly(box, false);
    const bool teamOrg = m_dm.OrgFuncType == 6 || SystemKind == 6;
    edtCoach_Athlete->setReadOnly(!NewRecordPending && teamOrg);
    cmbUnitDeclare->setEnabled(m_dm.UserFlag == 20 && m_dm.UserPower >= 9);
    if (!edtNationEnrollNo->isHidden() && edtNationEnrollNo->text().isEmpty())
        lbNationFlag->show();
}

// ---- Change tracking.

void TFrmAthlete::edtName_AthleteChange(QObject *) {
    if (EditMode && !CurAthleteID.isEmpty() && !InfoModified) {
        InfoModified = true;
        btnSave_Athlete->setEnabled(true);
    }
}

void TFrmAthlete::edtIDCard_AthleteChangeTracking(QObject *sender) {
    IDCardRefused = false; // a retyped number is examined again
    if (EditMode)
        edtName_AthleteChange(sender);
    else if (NewRecordPending && IDCardEntered)
        IDCardTyped = true;
}

void TFrmAthlete::edtIDCard_AthleteEnter(QObject *) {
    if (IDCardEntered)
        return;
    IDCardEntered = true;
    IDCardTyped = false;
}

void TFrmAthlete::edtName_AthleteExit(QObject *) {
    if (NewRecordPending && !IDCardRefused && !edtName_Athlete->text().isEmpty() &&
        edtIDCard_Athlete->text().size() == 18)
        btnSave_Athlete->setEnabled(true);
}

void TFrmAthlete::cmbDormBuildingNoClosePopup(QObject *) {
    if (EditMode && !InfoModified) {
        InfoModified = true;
        btnSave_Athlete->setEnabled(true);
    }
}

void TFrmAthlete::cmbUnit_AthleteClosePopup(QObject *sender) {
    auto *box = qobject_cast<QComboBox *>(sender);
    if (box && box->currentIndex() >= 0)
        cmbDormBuildingNoClosePopup(sender);
}

void TFrmAthlete::cmbClassIDClosePopup(QObject *sender) {
    cmbDormBuildingNoClosePopup(sender);
    const int index = cmbClassID->currentIndex();
    if (!(EditMode || InfoModified) || index < 1)
        return; // the first class does not carry a grade
    cmbGrade_Athlete->setCurrentIndex(
        TDM::FindComboEditItem(cmbGrade_Athlete, ClassGrades.value(index)));
}

void TFrmAthlete::EntryFieldKeyUp(QObject *sender, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const QString target = enterTarget(sender->objectName(), !edtNationEnrollNo->isHidden());
    if (QWidget *next = target.isEmpty() ? nullptr : PageControl(target))
        next->setFocus();
}

void TFrmAthlete::btnAddAthleteClick(QObject *) {
    NewAthleteRecord();
}

// ---- Delete and cancel.

void TFrmAthlete::btnDeleteAthleteClick(QObject *) {
    if (m_dm.ConfirmYesNo(QStringLiteral(
            "继续操作将删除该运动员已登记的所有资料！\r\r包括基本资料、身份证资料、图片资料以及"
            "指纹资料等！\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？")) !=
        platform::Dialogs::Yes)
        return;
    imgPhoto->clear();
    m_dm.RefreshFunctionPass();
    JsonValue body = JsonValue::object();
    body.add("orgid", m_dm.OrgID).add("athleteid", CurAthleteID);
    body.add("functionpass", m_dm.FunctionPass);
    if (!m_dm.CallAppPost(QStringLiteral("APP_Delete_Athlete_Info"),
                          staffPathParameter(m_dm.StaffID), &body)) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    imgPhoto->clear();
    // The deleted athlete's own row goes, whichever row the user selected meanwhile.
    for (int i = ListAthletes->count() - 1; i >= 0; --i)
        if (ListAthletes->Row(i)->DataValue(QStringLiteral("athleteid")) == CurAthleteID)
            delete ListAthletes->takeItem(i);
    myIDCardFrame->ClearCardView();
    EditMode = false;
    ClearAthleteInfo();
}

void TFrmAthlete::btnCloseClick(QObject *) {
    auto reload = [this] { ListAthletesItemClick(ListAthletes, ListAthletes->SelectedRow()); };
    if (NewRecordPending && views::mayDropUnsaved(views::UnsavedInput::NewRecord)) {
        NewRecordPending = false;
        reload();
    }
    // Only a change the user made is worth a question; an untouched record just closes.
    if (EditMode && (!InfoModified || views::mayDropUnsaved(views::UnsavedInput::Changes))) {
        EditMode = false;
        reload();
    }
    plRemark_Athlete->hide();
}

void TFrmAthlete::popupMenu(QMenu *menu, QWidget *beside, int dx, int dy) {
    LastPopupMenu = menu;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        menu->popup(beside->mapToGlobal(QPoint(dx, dy)));
}

// ---- Wiring.

void TFrmAthlete::connectEditHandlers() {
    for (const QString &name : trackedEdits())
        if (auto *edit = qobject_cast<QLineEdit *>(PageControl(name)))
            views::onUserEdit(edit, this,
                              [this, edit](const QString &) { edtName_AthleteChange(edit); });
    views::onUserEdit(edtIDCard_Athlete, this, [this](const QString &) {
        edtIDCard_AthleteChangeTracking(edtIDCard_Athlete);
    });
    bind::onFocusIn(edtIDCard_Athlete, [this] { edtIDCard_AthleteEnter(edtIDCard_Athlete); });
    views::onFocusOut(edtIDCard_Athlete, [this] { edtIDCard_AthleteExit(edtIDCard_Athlete); });
    for (QLineEdit *edit : {edtName_Athlete, edtAddress_Athlete})
        views::onFocusOut(edit, [this, edit] { edtName_AthleteExit(edit); });
    for (const QString &name : trackedCombos()) {
        auto *box = qobject_cast<QComboBox *>(PageControl(name));
        if (!box)
            continue;
        const bool unitOrSport = box == cmbUnit_Athlete || box == cmbSport_Athlete;
        views::onUserPick(box, this, [this, box, unitOrSport](int) {
            unitOrSport ? cmbUnit_AthleteClosePopup(box) : cmbDormBuildingNoClosePopup(box);
        });
        // Typing into a combo's own edit is a change as much as picking an item.
        if (box->lineEdit() && !unitOrSport)
            views::onUserEdit(box->lineEdit(), this,
                              [this, box](const QString &) { cmbDormBuildingNoClosePopup(box); });
    }
    views::onUserPick(cmbClassID, this, [this](int) { cmbClassIDClosePopup(cmbClassID); });
    for (const QString &name : enterChainFields())
        if (auto *edit = qobject_cast<QLineEdit *>(PageControl(name)))
            connect(edit, &QLineEdit::returnPressed, this,
                    [this, edit] { EntryFieldKeyUp(edit, Qt::Key_Return); });
    connectFlagHandlers();
    connectRequestHandlers();
}
