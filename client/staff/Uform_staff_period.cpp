// The authorised operation period of a user account: a double-click stamps a box and sends the
// period, Enter sends it as typed. Also the double-clicks that clear the unit and sport filters.
#include "Uform_staff.h"

#include "Datamodule.h"
#include "DateBoxes.h"
#include "StaffRecordRules.h"
#include "StaffRequests.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QLineEdit>

using namespace staffpage;

void TFrmStaff::edtStartTime_ImpowerDblClick() {
    edtStartTime_Impower->setText(periodStartStamp(platform::Clock::instance().now()));
    sendPeriod();
}

void TFrmStaff::edtEndTime_ImpowerDblClick() {
    edtEndTime_Impower->setText(periodEndStamp(platform::Clock::instance().now()));
    sendPeriod();
}

void TFrmStaff::edtEndTime_ImpowerKeyUp() {
    sendPeriod();
}

void TFrmStaff::sendPeriod() {
    // A stamp the server gave goes back as it stands; a typed one must be a moment.
    if (views::datesRefused(views::typedInto({edtStartTime_Impower, edtEndTime_Impower})))
        return;
    m_dm.RefreshFunctionPass();
    const JsonValue body = recordActionBody(
        session(), CurStaffID,
        {{QStringLiteral("impowerstarttime"), edtStartTime_Impower->text().trimmed()},
         {QStringLiteral("impowerendtime"), edtEndTime_Impower->text().trimmed()}},
        QStringLiteral("infomodify"));
    if (!sendShowingError(StaffFunction, body))
        reloadPeriod();
}

// A refused period does not stay on screen: the record's own period is shown again, and
// nothing else of the panel changes, so input being modified stays.
void TFrmStaff::reloadPeriod() {
    if (CurStaffID.isEmpty())
        return;
    const JsonValue body = staffRecordRequest(session(), CurStaffID, FunctionCode);
    if (!m_dm.CallInterfaceEx(StaffFunction, {}, &body, false))
        return;
    edtStartTime_Impower->setText(answerText("impowerstarttime"));
    edtEndTime_Impower->setText(answerText("impowerendtime"));
}

void TFrmStaff::cmbUnitDblClick() {
    cmbUnit->setCurrentIndex(-1);
    cmbUnit->setEditText(QString());
}

void TFrmStaff::cmbSportDblClick() {
    cmbSport->setCurrentIndex(-1);
    cmbSport->setEditText(QString());
}
