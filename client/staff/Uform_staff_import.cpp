// The staff import: each pasted row registers a new staff user, then completes the person's
// record; the operator stops or goes on after a failure, and learns at the end which lines
// were left out.
#include "Uform_staff.h"

#include "Datamodule.h"
#include "StaffImport.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QComboBox>
#include <QProgressBar>

using namespace staffpage;

namespace {

void showMessage(const QString &text) {
    platform::Dialogs::instance().information(text);
}

// Yes to "stop?" after a failed request.
bool operatorStops(TDM &dm, const QString &line, const QString &failure) {
    return dm.ConfirmYesNo(line + QStringLiteral("\r") + failure + QStringLiteral("\r") +
                           dm.GetLastErrorText() + QStringLiteral("\r\r 是否终止添加后续记录？")) ==
           platform::Dialogs::Yes;
}

} // namespace

void TFrmStaff::btnStaffImportClick() {
    const QStringList lines = importLines();
    if (lines.isEmpty())
        return;
    if (const QString refusal = importTitlesRefusal(ImportColumns); !refusal.isEmpty()) {
        showMessage(refusal);
        return;
    }
    if (m_dm.ConfirmYesNo(QStringLiteral("是否确实要导入所有的人员信息？\r\r该操作具有风险，请谨"
                                         "慎操作！")) != platform::Dialogs::Yes)
        return;
    const int picked = cmbStaffType->currentIndex();
    if (picked < 0 || picked >= StaffTypeCodes.size()) {
        showMessage(QStringLiteral("请选择导入人员类别！"));
        return;
    }
    ImportContext context;
    context.defaultPassword =
        DeploymentSettings::instance().value(QStringLiteral("ImportedStaffDefaultPassword"));
    if (context.defaultPassword.isEmpty()) {
        // Imported users would otherwise get an empty password.
        showMessage(
            QStringLiteral("本机尚未设置导入人员的初始密码，不能导入！\r\r请联系系统管理员。"));
        return;
    }
    context.userId = m_dm.UserID;
    context.ownStaffId = OwnStaffID;
    context.orgId = m_dm.OrgID;
    context.kindCode = QString::number(StaffTypeCodes[picked].toInt());
    if (cmbSport->currentIndex() >= 0)
        context.sportFallback = cmbSport->itemText(cmbSport->currentIndex());
    const QString kind = QStringLiteral("人员"), parent = context.orgId + u'/' + context.kindCode;
    if (!TakenAdds.MayAdd(kit::addedRecords(kind, parent, importNames(ImportColumns, lines))))
        return;
    const ImportOutcome outcome = runImport(lines, context);
    QString summary = importSummary(outcome);
    if (!outcome.stopped) {
        // One message: the persons imported, and whether the list shows them.
        const QString note = TakenAdds.TakenNote(
            kit::addedRecords(kind, parent, outcome.importedNames), RunQuery(true));
        if (!note.isEmpty())
            summary += QStringLiteral("\r\r") + note;
    }
    showMessage(summary);
}

ImportOutcome TFrmStaff::runImport(const QStringList &lines, const ImportContext &context) {
    ImportOutcome outcome;
    ProgressBar2->setRange(0, int(lines.size()));
    ProgressBar2->setValue(0);
    ProgressBar2->show();
    for (int i = firstDataLine(lines); i < lines.size() && !outcome.stopped; ++i) {
        const ImportLine line = splitImportLine(lines[i]);
        if (line.kind == LineKind::Title || line.kind == LineKind::Blank)
            continue;
        if (line.kind != LineKind::Row)
            outcome.skipped.append({i + 1, lines[i], skipReason(line.kind)});
        else if (importRow(lines[i], line.cells, context, outcome, i + 1) && !outcome.stopped)
            ProgressBar2->setValue(i + 1);
    }
    ProgressBar2->hide();
    return outcome;
}

// True when the person was registered.
bool TFrmStaff::importRow(const QString &line, const QStringList &cells,
                          const ImportContext &context, ImportOutcome &outcome, int number) {
    const QStringList registration = registrationParams(context, ImportColumns, cells);
    const auto registered = m_dm.CallAppBare(RegistrationFunction, registration);
    // The rest of the person's record is sent for the new staff id.
    const QString staffId = m_dm.NewRecordId(registered, QStringLiteral("staffid"));
    if (staffId.isEmpty()) {
        outcome.skipped.append({number, line, QStringLiteral("添加失败")});
        outcome.stopped = operatorStops(m_dm, line, QStringLiteral("添加失败！"));
        return false;
    }
    ++outcome.imported;
    outcome.importedNames << importCell(ImportColumns, cells, QStringLiteral("姓名"));
    const QStringList record = recordParams(context, staffId, ImportColumns, cells);
    if (!m_dm.CallAppBare(RecordFunction, record)) {
        outcome.incomplete.append({number, line, QStringLiteral("更新部分信息失败")});
        outcome.stopped = operatorStops(m_dm, line, QStringLiteral("更新部分信息失败！"));
    }
    return true;
}
