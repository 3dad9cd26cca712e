// Declaration and approval of registrations, and the approval of business requests: each a
// command of the batch engine over the shown athlete or the ticked rows of the list.
#include "Uform_athlete.h"

#include "AthleteBatch.h"
#include "AthleteEditRules.h"
#include "AthleteRequestForms.h"
#include "Datamodule.h"
#include "TwoLineList.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace athleteform;

namespace {

enum Operation { Declare, DeclareCancel, Approve, ReturnWithReason, ApproveUndo };

struct RegistrationOperation {
    const char *function;
    const char *functype;
    bool declaration; // "remark" not sent, password refreshed once per command
    int newStatus;
    bool rowForManagersOnly; // the row's status changes only for the organisation's manager
    const char *confirm;
    const char *failure;
};

const RegistrationOperation kOperations[] = {
    {"APP_Athlete_Declare_Func", "1", true, 2, false,
     "是否申报勾选的所有运动员？\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？",
     "申报失败！因为：\r\r"},
    {"APP_Athlete_Declare_Func", "9", true, 0, false,
     "是否取消所有勾选运动员的注册申报？\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？",
     "申报失败！因为：\r\r"},
    {"APP_Athlete_Approve_Func", "1", false, 4, true,
     "是否审核通过所有勾选运动员？\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？",
     "审核通过未成功！因为：\r\r"},
    {"APP_Athlete_Approve_Func", "2", false, 3, false,
     "是否对所有勾选运动员全部同一原因审核不通过？\r\r批量操作具有风险，请谨慎操作！\r\r是否继续"
     "操作？",
     "审核不通过未成功！因为：\r\r"},
    {"APP_Athlete_Approve_Func", "9", false, 2, true,
     "是否取消对所有勾选运动员的审核？\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？",
     "取消审核失败！因为：\r\r"},
};

struct RequestApproval {
    const char *functype;
    const char *confirm;
    const char *failure;
};

const RequestApproval kRequestApprovals[] = {
    {"1", "是否审核通过所有勾选运动员申请？\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？",
     "审核通过未成功！因为：\r\r"},
    {"2", "是否审核否决所有勾选运动员申请？\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？",
     "审核否决未成功！因为：\r\r"},
    {"9",
     "是否取消对所有勾选运动员业务申请的审核？\r\r批量操作具有风险，请谨慎操作！\r\r是否继续操作？",
     "审核取消未成功！因为：\r\r"},
};

int numberOf(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

void TFrmAthlete::runRegistrationCommand(int operation, const QString &reason) {
    const RegistrationOperation &op = kOperations[operation];
    BatchCommand c;
    c.confirmText = QString::fromUtf8(op.confirm);
    c.failurePrefix = QString::fromUtf8(op.failure);
    c.refreshPerRow = !op.declaration;
    c.refreshPass = [this] { m_dm.RefreshFunctionPass(); };
    c.errorText = [this] { return m_dm.GetLastErrorText(); };
    c.send = [this, &op, reason](const QString &athleteId) {
        const RequestSession session{m_dm.OrgID, m_dm.FunctionPass};
        const QString functype = QString::fromLatin1(op.functype);
        const JsonValue body = op.declaration
                                   ? AthleteDeclareBody(session, athleteId, functype)
                                   : AthleteApproveBody(session, athleteId, functype, reason);
        return m_dm.CallAppPost(QString::fromLatin1(op.function), staffPathParameter(m_dm.StaffID),
                                &body) != nullptr;
    };
    if (!op.rowForManagersOnly || m_dm.UserFlag == 22)
        c.rowSucceeded = [this, &op](TTwoLineListItem *row) {
            if (!row)
                return;
            const QString enrollType =
                op.declaration && op.newStatus == 2
                    ? m_dm.GetResultText(nullptr, 0, QStringLiteral("enrolltype"))
                    : row->DataValue(QStringLiteral("enrolltype"));
            row->SetDataValue(QStringLiteral("statusint"), QString::number(op.newStatus));
            row->setText(row->DataValue(QStringLiteral("name")) + QStringLiteral("\t\t") +
                         TDM::GetRegistrationStatusText(
                             numberOf(row->DataValue(QStringLiteral("athletetype"))),
                             numberOf(enrollType), op.newStatus));
        };
    c.shownSucceeded = [this] {
        ShowAthleteInfo(CurAthleteID);
        showLoadedStatusInRow();
    };
    runBatchCommand(c, {ListAthletes, ProgressBar1, TemplatePickMode}, CurAthleteID);
}

void TFrmAthlete::showLoadedStatusInRow() {
    if (CurAthleteID.isEmpty())
        return; // the record did not load: the row keeps what it showed
    for (int i = 0; i < ListAthletes->count(); ++i) {
        TTwoLineListItem *row = ListAthletes->Row(i);
        if (row->DataValue(QStringLiteral("athleteid")) != CurAthleteID)
            continue;
        row->SetDataValue(QStringLiteral("statusint"), QString::number(CurStatus));
        row->setText(row->DataValue(QStringLiteral("name")) + QStringLiteral("\t\t") +
                     TDM::GetRegistrationStatusText(CurAthleteType, CurEnrollType, CurStatus));
    }
}

void TFrmAthlete::btnDeclareClick(QObject *) {
    runRegistrationCommand(Declare);
}

void TFrmAthlete::btnDeclareCancelClick(QObject *) {
    runRegistrationCommand(DeclareCancel);
}

void TFrmAthlete::btnApproveOKClick(QObject *) {
    runRegistrationCommand(Approve);
}

void TFrmAthlete::btnApproveUndoClick(QObject *) {
    runRegistrationCommand(ApproveUndo);
}

void TFrmAthlete::ApproveFailWithReason(const QString &reason) {
    runRegistrationCommand(ReturnWithReason, reason);
}

void TFrmAthlete::btnApproveFailClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    popupMenu(pmApproveFail, btnApproveFail, 40, 20);
}

void TFrmAthlete::mAgeErrorClick(QAction *item) {
    ApproveFailWithReason(item->text());
}

void TFrmAthlete::runRequestApproval(int operation) {
    const RequestApproval &op = kRequestApprovals[operation];
    BatchCommand c;
    c.confirmText = QString::fromUtf8(op.confirm);
    c.failurePrefix = QString::fromUtf8(op.failure);
    c.refreshPass = [this] { m_dm.RefreshFunctionPass(); };
    c.errorText = [this] { return m_dm.GetLastErrorText(); };
    c.send = [this, &op](const QString &athleteId) {
        const JsonValue body = AthleteApproveBody({m_dm.OrgID, m_dm.FunctionPass}, athleteId,
                                                  QString::fromLatin1(op.functype), QString());
        return m_dm.CallAppPost(QStringLiteral("APP_ Athlete_Request_Approve"),
                                staffPathParameter(m_dm.StaffID), &body) != nullptr;
    };
    c.shownSucceeded = [this] { ShowAthleteInfo(CurAthleteID); };
    runBatchCommand(c, {ListAthletes, ProgressBar1, TemplatePickMode}, CurAthleteID);
}

void TFrmAthlete::btnApproveOK2Click(QObject *) {
    runRequestApproval(0);
}

void TFrmAthlete::btnApproveFail2Click(QObject *) {
    runRequestApproval(1);
}

void TFrmAthlete::btnApproveCancelClick(QObject *) {
    runRequestApproval(2);
}
