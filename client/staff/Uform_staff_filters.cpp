// Deleting the person shown, the query bar's filters, the foreign-person switch and the
// widths that keep the record panel usable.
#include "Uform_staff.h"

#include "Datamodule.h"
#include "StaffEditRules.h"
#include "StaffRequests.h"
#include "StaffWidgets.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

using namespace staffpage;

void TFrmStaff::btnDelete_CoachClick() {
    if (m_dm.ConfirmYesNo(
            QStringLiteral("继续操作将删除该人的所有资料！\r\r包括基本资料、图片资料以"
                           "及其他登记的附属资料等！\r\r资料删除以后不可恢复，请谨慎"
                           "操作！\r\r是否继续删除？")) != 6)
        return;
    imgPhoto->clear();
    m_dm.RefreshFunctionPass();
    const JsonValue body =
        recordActionBody(session(), CurStaffID, {}, QStringLiteral("infodelete"));
    if (!sendShowingError(StaffFunction, body))
        return;
    imgPhoto->clear();
    if (QListWidgetItem *row = ListAthletes->currentItem())
        delete ListAthletes->takeItem(ListAthletes->row(row));
    // The person is gone: nothing of him stays on the panel to be saved again.
    ClearRecordPanel();
}

void TFrmStaff::cmbQuerySchoolChange() {
    const int index = cmbQuerySchool->currentIndex();
    if (index >= 0 && index < QuerySchoolIDs.size())
        SetSchool(QuerySchoolIDs[index], cmbQuerySchool->itemText(index));
}

void TFrmStaff::cmbQuerySchoolDblClick() {
    cmbQuerySchool->setCurrentIndex(-1);
}

void TFrmStaff::cmbUserTypeDblClick() {
    cmbUserType->setCurrentIndex(-1);
}

void TFrmStaff::cmbUserPowerDblClick() {
    cmbUserPower->setCurrentIndex(-1);
}

// At most one approval filter is ticked; unticking one changes nothing else.
void TFrmStaff::chkOnlyToDoChange() {
    if (chkOnlyToDo->isChecked())
        tickApprovalFilter(chkOnlyToDo);
}

void TFrmStaff::chkOnlyFailChange() {
    if (chkOnlyFail->isChecked())
        tickApprovalFilter(chkOnlyFail);
}

void TFrmStaff::chkOnlyOKChange() {
    if (chkOnlyOK->isChecked())
        tickApprovalFilter(chkOnlyOK);
}

void TFrmStaff::edtName_SearchKeyUp() {
    btnQueryClick();
}

void TFrmStaff::edtName_SearchDblClick() {
    edtName_Search->clear();
}

void TFrmStaff::chkIsForeignChange() {
    if (!Adding && !Modifying)
        return;
    edtGender->setEnabled(chkIsForeign->isChecked());
    edtBirthday->setEnabled(chkIsForeign->isChecked());
}

void TFrmStaff::cmbSport_StaffDblClick() {
    cmbSport_Staff->setCurrentIndex(-1);
    cmbSport_Staff->setEditText(QString());
}

// Only a laid-out panel has a width to go by: the columns take the widths just given first.
void TFrmStaff::FitRecordPanel() {
    if (!plInfo->isVisible())
        return;
    if (QLayout *columns = plInfo->parentWidget()->layout())
        columns->activate();
    const ColumnWidths widths = fitRecordPanel(plInfo->width(), plLeft->width(), plImage->width(),
                                               !plLeft_Coach->isHidden());
    plLeft->setWidth(widths.list);
    plImage->setWidth(widths.photo);
}
