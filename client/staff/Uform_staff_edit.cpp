// Switching the record panel between showing a record, entering a new person and changing the
// record shown (StaffEditRules), and the record panel's height.
#include "Uform_staff.h"

#include "Datamodule.h"
#include "NullableDateEdit.h"
#include "StaffEditRules.h"
#include "StaffSaveRequest.h"
#include "StaffWidgets.h"
#include "TwoLineList.h"
#include "UnsavedForm.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace staffpage;

void TFrmStaff::btnAddStaffClick(QObject *) {
    if (StaffType < 0) {
        platform::Dialogs::instance().information(QStringLiteral("类别不明，无法添加！"));
        return;
    }
    ClearRecordPanel();
    for (QWidget *w : {Layout_Base, Layout_CoachType, Layout_UserPass, Layout_Coach})
        w->setEnabled(true);
    btnSave_Coach->show();
    UnlockRecordFields();
    Adding = true;
    Modifying = false;
    if (cmbUnit_Staff->count() == 1)
        cmbUnit_Staff->setCurrentIndex(0);
    const int code = FunctionCode;
    chkIsForeign->setEnabled(code == 1 || code == 2 || code == 21 || code == 22 || code == 3 ||
                             code == 10);
    edtName_Staff->setFocus();
}

void TFrmStaff::btnModify_StaffClick() {
    UnlockRecordFields();
    btnSave_Coach->show();
    if (deleteOnModify(FunctionCode, m_dm.UserFlag, m_dm.UserPower, CurUserKind, CurUserPower))
        btnDelete_Coach->show();
    const int code = FunctionCode;
    if (code == 1 || code == 2 || code == 21 || code == 22 || code == 3 || code == 10) {
        edtGender->setEnabled(chkIsForeign->isChecked());
        edtBirthday->setEnabled(chkIsForeign->isChecked());
    }
    Adding = false;
    Modifying = true;
    ModifyStartBody = modificationBody();
    edtName_Staff->setFocus();
}

QString TFrmStaff::modificationBody() const {
    return staffSaveRequest(saveForm(), session()).body.toJsonText();
}

void TFrmStaff::btnCloseClick() {
    if (Adding && views::mayDropUnsaved(views::UnsavedInput::NewRecord)) {
        Adding = false;
        showSelectedAgain();
    }
    // A record whose values are as they were when the change began has nothing to lose.
    if (Modifying && (modificationBody() == ModifyStartBody ||
                      views::mayDropUnsaved(views::UnsavedInput::Changes))) {
        Modifying = false;
        showSelectedAgain();
    }
}

// The input is thrown away: the selected person shows again, or, with none selected (a page
// that opened straight into a new record), the panel is emptied and locked.
void TFrmStaff::showSelectedAgain() {
    if (QListWidgetItem *row = ListAthletes->currentItem())
        ListAthletesItemClick(row);
    else
        ClearRecordPanel();
}

void TFrmStaff::UnlockRecordFields() {
    const UnlockPlan plan = unlockPlan(FunctionCode, CurUserKind, m_dm.UserFlag, m_dm.UserPower);
    const auto unlock = [](const QList<QWidget *> &widgets) {
        for (QWidget *w : widgets) {
            if (auto *e = qobject_cast<QLineEdit *>(w))
                e->setReadOnly(false);
            else if (auto *d = qobject_cast<TNullableDateEdit *>(w))
                staffui::setReadOnly(d, false);
            else
                w->setEnabled(true);
        }
    };
    if (plan.groups & BaseFields)
        unlock({cmbUnit_Staff, cmbSport_Staff, edtName_Staff, edtIDCard_Staff, edtAddress_Staff,
                edtDept_Staff, edtTele_Staff, edtDuty_Staff, edtPostcode_Staff});
    if (plan.groups & (CareerFields | WorkFields))
        unlock({edtUnitTime, edtDutyTime, cmbDutyType, cmbDutyLevel});
    if (plan.groups & CareerFields)
        unlock({cmbNation, cmbPolitical, cmbEducation, edtDegree, cmbProfessional,
                edtProfessionalTime, edtRemark});
    if (plan.groups & SchoolingFields)
        unlock({edtLocal, edtMajor, edtGraduateSchool, edtGraduateTime, edtTeacherAge, edtEmail});
    if (plan.groups & ClassBox)
        unlock({cmbCoachClass});
    if (plan.groups & JudgeFields)
        unlock({edtJudgeCardNo, edtJudgeCardDate, edtJudgeOrg, edtHeight, edtWeight, edtShirtSize,
                edtPantsSize, edtShoeSize, edtEmail2, edtRemark2});
    if (plan.coachType != Vis::Unchanged)
        cmbCoachType->setEnabled(plan.coachType == Vis::Shown);
    if (plan.isForeign != Vis::Unchanged)
        chkIsForeign->setEnabled(plan.isForeign == Vis::Shown);
    if (plan.userPower)
        cmbUserPower_Staff->setEnabled(true);
    if (plan.period) {
        edtStartTime_Impower->setEnabled(true);
        edtEndTime_Impower->setEnabled(true);
    }
}

void TFrmStaff::Layout_InfoResize() {
    // The entry tab holds the button row and the scrolled record panel.
    plCoach_Info->setMinimumHeight(recordPanelHeight(tbEntry->height(), plFunc_Athlete->height()));
}
