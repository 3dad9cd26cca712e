// The review remarks of training plans: change tracking of the three memos, saving and clearing
// a remark, and the plan-kind box that reloads the coach tree.
#include "Uform_result.h"

#include "CirculationRules.h"
#include "Datamodule.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace circ = results::circulation;

// Tracks edits in the three remark memos and sends a remark, or the order to clear it, for the
// chosen plan. Entering any memo starts an edit once, and the first change after that enables that
// memo's save button. Saving and clearing both end in SendRemark, which reloads the plan list on
// success. They depend on the plan and staff IDs set when a plan was shown, and do nothing while
// either is empty.
void TFrmResult::edtRemark_ManageEnter() {
    if (RemarkEditStarted)
        return;
    RemarkEditStarted = true;
    UserChangePending = false;
}

// Only the first memo changed after entering gets its save button, until the next reload.
void TFrmResult::RemarkChanged(QPushButton *save) {
    // Changes that come before a memo has been entered are ignored.
    if (!RemarkEditStarted || UserChangePending)
        return;
    UserChangePending = true;
    save->setEnabled(true);
}

void TFrmResult::edtRemark_ManageChange() {
    RemarkChanged(btnSave_Manage);
}

void TFrmResult::edtRemark_MedicalChange() {
    RemarkChanged(btnSave_Medical);
}

void TFrmResult::edtRemark_TechnicalChange() {
    RemarkChanged(btnSave_Technical);
}

void TFrmResult::btnSave_ManageClick() {
    SaveRemark(circ::RemarkArea::Manage);
}

void TFrmResult::btnSave_TechnicalClick() {
    SaveRemark(circ::RemarkArea::Technical);
}

void TFrmResult::btnSave_MedicalClick() {
    SaveRemark(circ::RemarkArea::Medical);
}

void TFrmResult::mDeleteRemark_TechnicalClick() {
    ClearRemark(circ::remarkClearCode(circ::RemarkArea::Technical));
}

void TFrmResult::mDeleteRemark_MedicalClick() {
    ClearRemark(circ::remarkClearCode(circ::RemarkArea::Medical));
}

void TFrmResult::mDeleteRemarkClick() {
    ClearRemark(circ::remarkClearCode(circ::RemarkArea::Manage));
}

void TFrmResult::SaveRemark(circ::RemarkArea area) {
    if (SelectedListDocID.isEmpty() || PlanStaffID.isEmpty())
        return;
    const QPlainTextEdit *memo = area == circ::RemarkArea::Manage      ? edtRemark_Manage
                                 : area == circ::RemarkArea::Technical ? edtRemark_Technical
                                                                       : edtRemark_Medical;
    const QStringList lines = circ::memoLines(memo->toPlainText());
    if (lines.isEmpty()) {
        platform::Dialogs::instance().information(QStringLiteral("请先输入训科医工作意见！"));
        return;
    }
    // ShowRemarks reads the stored text back through decodeRemark, so the two encodings must
    // change together.
    const QString content = circ::encodeRemark(lines);
    // The pointer is used only during this call, so a local string is enough.
    SendRemark(circ::remarkSaveCode(area), &content);
}

// A clear is sent at once: the entry is shown only to the remark's writer.
void TFrmResult::ClearRemark(const QString &code) {
    if (SelectedListDocID.isEmpty() || PlanStaffID.isEmpty())
        return;
    SendRemark(code, nullptr);
}

// The code selects area and action; a null content means a clear, and the body then has no content
// field at all.
void TFrmResult::SendRemark(const QString &code, const QString *content) {
    m_dm.FunctionPass = m_dm.RefreshFunctionPass();
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), m_dm.OrgID)
        .add(QStringLiteral("functype"), code)
        .add(QStringLiteral("docid"), SelectedListDocID)
        .add(QStringLiteral("staffid"), PlanStaffID);
    // Tests the pointer, not the text, so an empty string would still be sent as a field.
    if (content)
        body.add(QStringLiteral("content"), *content);
    body.add(QStringLiteral("functionpass"), m_dm.FunctionPass);
    if (m_dm.CallAppPost(QStringLiteral("APP_School_PlanDoc_Func"),
                         m_dm.OrgID + u'/' + m_dm.StaffID, &body))
        treeCoachsClick();
    else
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
}

void TFrmResult::edtPlanSportChange() {
    // No selection or a blank entry leaves the tree as it is.
    if (edtPlanSport->currentIndex() != -1 && !edtPlanSport->currentText().trimmed().isEmpty())
        LoadCoachPlanTree(m_dm.SchoolID, CoachGroupFlag, CoachOnlyWithPlans);
}
