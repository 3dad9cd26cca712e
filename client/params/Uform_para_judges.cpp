// The judge-duty page: the organisation's duties per sport (restricted to the user's own sports
// below power 10), adding and deleting them, and each duty's scores per game class.

#include "Uform_para.h"

#include "Datamodule.h"
#include "JudgeParaRules.h"
#include "RegistrationCalls.h"
#include "TwoLineList.h"
#include "UserKinds.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

int TFrmPara::ownSportsCount() {
    const JsonValue *rows = m_dm.OpenSql(QStringLiteral("Counts"),
                                         JudgeRules::StaffSportsCountSql(m_dm.OrgID, m_dm.StaffID));
    return TDM::GetJsonArrayInt(rows, 0, QStringLiteral("Counts")); // 0 when not read
}

bool TFrmPara::LoadJudgeDutys(TTwoLineList *list, const QString &sport) {
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    // Users up to power 9 with sports of their own see the duties of those sports.
    const bool restricted = m_dm.UserPower <= UserPower::Full && ownSportsCount() > 0;
    list->clear();
    const JsonValue *rows = m_dm.OpenSql(
        QLatin1String(JudgeRules::DutyFields),
        JudgeRules::DutyListSql(m_dm.OrgID, m_dm.StaffID, sport.trimmed(), restricted));
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        const JudgeRules::Field field = [rows, i](const QString &name) {
            return TDM::GetJsonArrayText(rows, i, name);
        };
        TTwoLineListItem *item =
            list->AddRow(JudgeRules::DutyItemText(field), JudgeRules::DutyItemDetail(field));
        item->SetDataValue(QStringLiteral("orgid"), field(QStringLiteral("OrgID")));
        item->SetDataValue(QStringLiteral("dutyid"), field(QStringLiteral("DutyID")));
        item->SetDataValue(QStringLiteral("dutyname"), field(QStringLiteral("DutyName")));
        item->SetDataValue(QStringLiteral("sportname"), field(QStringLiteral("SportEnroll")));
        item->SetButtonText(QStringLiteral("删除"));
    }
    return rows && rows->isArray();
}

bool TFrmPara::LoadDutyScores(const QString &sport, const QString &dutyId, TTwoLineList *list) {
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    list->clear();
    const JsonValue *answer =
        RegRequests::Send(m_dm, RegRequests::DutyScores(session(), sport, dutyId));
    if (!answer)
        return false;
    QString message;
    const JsonValue *rows = m_dm.DecodeAnswerEx(answer, message);
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        const JudgeRules::Field field = [rows, i](const QString &name) {
            return TDM::GetJsonArrayText(rows, i, name);
        };
        TTwoLineListItem *item =
            list->AddRow(JudgeRules::DutyScoreText(field), JudgeRules::DutyScoreDetail(field));
        for (const char *key : {"orgid", "dutyid", "gameclassid", "score", "sportname"})
            item->SetDataValue(QLatin1String(key), field(QLatin1String(key)));
        item->SetButtonText(QStringLiteral("删除"));
    }
    return rows && rows->isArray();
}

void TFrmPara::btnAddDutyClick() {
    const QString duty = edtDutyName->text().trimmed();
    const QString sport = cmbSports_Duty->currentText().trimmed();
    if (duty.isEmpty())
        return tell(QStringLiteral("请输入岗位名称"));
    if (sport.isEmpty())
        return tell(QStringLiteral("请选择项目"));
    const QList<kit::AddedRecord> added{{QStringLiteral("裁判岗位"), sport, duty}};
    if (!TakenAdds.MayAdd(added))
        return;
    if (!RegRequests::Send(m_dm, RegRequests::NewJudgeDuty(freshSession(), duty, sport)))
        return tellLastError();
    TakenAdds.Taken(added, kit::unreadList(m_dm, LoadJudgeDutys(ListDutys, sport)));
}

void TFrmPara::ListDutysButtonClick(TTwoLineListItem *item) {
    if (!item || ask(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该裁判岗位？")) !=
                     platform::Dialogs::Yes)
        return;
    const QString sport = item->DataValue(QStringLiteral("sportname"));
    if (!RegRequests::Send(
            m_dm, RegRequests::DeleteJudgeDuty(freshSession(), sport,
                                               item->DataValue(QStringLiteral("dutyname")))))
        return tellLastError();
    LoadJudgeDutys(ListDutys, sport);
}

void TFrmPara::ListDutysItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    lbDutySelected->setText(QStringLiteral("当前岗位名称:") +
                            item->DataValue(QStringLiteral("dutyname")));
    LoadDutyScores(item->DataValue(QStringLiteral("sportname")),
                   item->DataValue(QStringLiteral("dutyid")), ListDutyScores);
}

void TFrmPara::ListDutysDblClick() {
    if (const TTwoLineListItem *item = ListDutys->SelectedRow())
        edtDutyName->setText(item->DataValue(QStringLiteral("dutyname")));
}

void TFrmPara::btnDutyScoreClick() {
    const TTwoLineListItem *duty = ListDutys->SelectedRow();
    if (!duty)
        return tell(QStringLiteral("请先选择裁判岗位！"));
    const QString score = edtDutyScore->text().trimmed();
    if (score.isEmpty())
        return tell(QStringLiteral("请输入岗位计分值"));
    if (cmbDutyGameClass->currentIndex() < 0)
        return tell(QStringLiteral("请选择项目"));
    const QString sport = duty->DataValue(QStringLiteral("sportname"));
    const QString dutyId = duty->DataValue(QStringLiteral("dutyid"));
    const QList<kit::AddedRecord> added{
        {QStringLiteral("岗位计分"), sport + u'/' + dutyId, cmbDutyGameClass->currentText()}};
    if (!TakenAdds.MayAdd(added))
        return;
    if (!RegRequests::Send(m_dm, RegRequests::NewDutyScore(freshSession(), sport, dutyId,
                                                           cmbDutyGameClass->currentText(), score)))
        return tellLastError();
    TakenAdds.Taken(added, kit::unreadList(m_dm, LoadDutyScores(sport, dutyId, ListDutyScores)));
}

void TFrmPara::ListDutyScoresButtonClick(TTwoLineListItem *item) {
    if (!item ||
        ask(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该裁判岗位计分设置？")) !=
            platform::Dialogs::Yes)
        return;
    const QString sport = item->DataValue(QStringLiteral("sportname"));
    const QString dutyId = item->DataValue(QStringLiteral("dutyid"));
    if (!RegRequests::Send(
            m_dm, RegRequests::DeleteDutyScore(freshSession(), sport, dutyId,
                                               item->DataValue(QStringLiteral("gameclassid")))))
        return tellLastError();
    LoadDutyScores(sport, dutyId, ListDutyScores);
}

void TFrmPara::cmbSports_Duty2ClosePopup() {
    const QString sport = cmbSports_Duty2->currentText();
    if (sport.isEmpty())
        return;
    cmbSports_Duty->setCurrentText(sport); // the next duty is added to this sport
    LoadJudgeDutys(ListDutys, cmbSports_Duty->currentText().trimmed());
}
