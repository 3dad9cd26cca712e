// Approval of the record shown: approve, reject or take back a decision, then reload it so that
// its new rights flags decide the buttons.
#include "Uform_staff.h"

#include "Datamodule.h"
#include "StaffListQuery.h"
#include "StaffRequests.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

using namespace staffpage;

void TFrmStaff::btnApproveOKClick() {
    runRecordAction(approvalFunction(FunctionCode), QStringLiteral("approveok"));
}

void TFrmStaff::btnApproveFailClick() {
    runRecordAction(approvalFunction(FunctionCode), QStringLiteral("approvefail"));
}

void TFrmStaff::btnApproveUndoClick() {
    runRecordAction(approvalFunction(FunctionCode), QStringLiteral("approveundo"));
}

// One action on the record shown (approval, declaration, school unlink): nothing without a
// record, the record reloaded after success, the server's message after a failure.
void TFrmStaff::runRecordAction(const QString &function, const QString &functitle) {
    if (CurStaffID.isEmpty())
        return;
    const QString id = CurStaffID;
    const JsonValue body = recordActionBody(session(), id, {}, functitle);
    if (!sendShowingError(function, body))
        return;
    LoadStaffRecord(id);
    if (CurStaffID != id)
        return; // the record did not load: the row keeps what it showed
    // The person's row shows the status the server holds now.
    for (int i = 0; i < ListAthletes->count(); ++i)
        if (TTwoLineListItem *row = ListAthletes->Row(i);
            row && row->DataValue(QStringLiteral("staffid")) == id)
            row->setText(staffRowText([this](const char *field) { return answerText(field); },
                                      FunctionCode));
}

bool TFrmStaff::sendShowingError(const QString &function, const JsonValue &body) {
    if (m_dm.CallInterface(function, {}, &body))
        return true;
    platform::Dialogs::instance().information(m_dm.GetLastErrorText());
    return false;
}
