// Declaring the record shown, withdrawing the declaration, and unlinking a user from a sports
// school; each reloads the record on success.
#include "Uform_staff.h"

#include "Datamodule.h"
#include "StaffRequests.h"

using namespace staffpage;

void TFrmStaff::btnDeclareClick() {
    runRecordAction(CoachEnrollFunction, QStringLiteral("declareok"));
}

void TFrmStaff::btnDeclareCancelClick() {
    runRecordAction(CoachEnrollFunction, QStringLiteral("declareundo"));
}

void TFrmStaff::btnSchoolCancelClick() {
    if (CurStaffID.isEmpty())
        return;
    if (m_dm.ConfirmYesNo(
            QStringLiteral("继续操作将解除该用户与体校的关联！\r\r与体校的关联解除以后不可"
                           "恢复，请谨慎操作！\r\r是否继续操作？")) != 6)
        return;
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    runRecordAction(StaffFunction, QStringLiteral("unlinkschool"));
}
