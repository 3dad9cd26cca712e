// The sports of the game: adding one from the organisation's base sports, deleting, copying
// from other games, publishing a sport's entries, and the date commands of the tree's menu.

#include "Uform_para.h"

#include "Datamodule.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

const QString GameFunction = QStringLiteral("Interface_Game_Para_Function");
constexpr int Yes = platform::Dialogs::Yes;

} // namespace

void TFrmPara::cmbSportEnrollClosePopup() {
    if (cmbSportEnroll->currentIndex() < 0 || CurrentGameID <= 0)
        return;
    const QString sport = cmbSportEnroll->currentText();
    if (ask(QStringLiteral("选择的竞赛项目是：") + sport +
            QStringLiteral("\r\r是否确定要添加该竞赛项目？")) != Yes)
        return;
    const QString ownName = edtSportNameNew->text().trimmed();
    const QList<kit::AddedRecord> added{
        {QStringLiteral("竞赛项目"), gameParent(),
         ownName.isEmpty() ? sport
                           : sport + QStringLiteral("（") + ownName + QStringLiteral("）")}};
    if (!TakenAdds.MayAdd(added))
        return;
    const JsonValue body = RuleRequests::NewSport(freshSession(), CurrentGameID, sport, ownName);
    const auto answer = m_dm.CallInterfaceEx(GameFunction, QString(), &body, false);
    const QString sportId = m_dm.NewRecordId(answer, QStringLiteral("sportid"));
    if (sportId.isEmpty()) {
        tellLastError();
        return;
    }
    RuleTreeState = 0;
    const QString unread = ReopenRuleNode(sportId);
    edtSportNameNew->clear();
    cmbSportEnroll->setCurrentIndex(-1);
    TakenAdds.Taken(added, unread);
}

void TFrmPara::mSportDeleteClick() {
    plSportInfoEntryDblClick();
}

void TFrmPara::plSportInfoEntryDblClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    if (ask(QStringLiteral("继续操作将删除该比赛大项！\r\r删除操作具有风险，请谨慎操作！\r\r"
                           "是否真的删除该比赛大项？")) != Yes)
        return;
    const JsonValue body = RuleRequests::SetSport(freshSession(), CurrentGameID, CurrentSportID,
                                                  RuleRequests::SportOperation::Delete,
                                                  {QString(), QString(), QString()});
    if (!m_dm.CallInterfaceEx(GameFunction, QString(), &body, false)) {
        tellLastError();
        return;
    }
    ClickedNode = nullptr;
    CurrentRuleNode = nullptr;
    CurrentRuleNode = m_dm.LoadRuleTree(treeGameInfo, m_dm.OrgID, CurrentGameID);
    if (treeGameInfo->topLevelItemCount() > 0)
        treeGameInfo->setCurrentItem(treeGameInfo->topLevelItem(0));
    clearCurrentIds();
    treeGameInfoClick(); // the game again
}

void TFrmPara::btnCopySportClick() {
    if (CurrentGameID < 1)
        return;
    const QString year = edtSport_Year->text().trimmed();
    const QString type = edtSport_Type->text().trimmed();
    if (year.isEmpty() || type.isEmpty()) {
        tell(year.isEmpty() ? QStringLiteral("请输入赛事年份") : QStringLiteral("请输入赛事类别"));
        return;
    }
    const JsonValue find =
        RuleRequests::GameSportList(session(), year, type, edtSport_Name->text().trimmed());
    const auto answer = m_dm.CallInterfaceEx(GameFunction, QString(), &find, false);
    if (!answer) {
        tellLastError();
        return;
    }
    QStringList sportIds, gameIds;
    for (int i = 0; i < m_dm.GetResultCount(answer); ++i) {
        sportIds << m_dm.GetResultText(answer, i, QStringLiteral("sportid"));
        gameIds << m_dm.GetResultText(answer, i, QStringLiteral("gameid"));
    }
    if (sportIds.isEmpty()) {
        tell(QStringLiteral("未发现匹配的赛事项目信息！"));
        return;
    }
    if (ask(QStringLiteral("已发现%1条匹配的赛事项目信息。\r\r是否确实要复制？")
                .arg(sportIds.size())) != Yes)
        return;
    // A copy is named by what it copies: the same search copied again is the same copy.
    const QList<kit::AddedRecord> copy{
        {QStringLiteral("复制的赛事项目"), gameParent(),
         QStringList{year, type, edtSport_Name->text().trimmed()}.join(u' ').trimmed()}};
    if (!TakenAdds.MayAdd(copy))
        return;
    QString lastSport;
    const int copied = copySports(gameIds, sportIds, lastSport);
    const QString failure = copied < sportIds.size() ? m_dm.GetLastErrorText() : QString();
    if (copied > 0) // the sports copied so far are on the server: the tree shows them
        TakenAdds.Taken(copy, ReopenRuleNode(lastSport));
    if (copied < sportIds.size())
        tell(failure);
}

// Copies the sports in order until one fails; the number copied, the last one's new id.
int TFrmPara::copySports(const QStringList &gameIds, const QStringList &sportIds,
                         QString &lastSport) {
    int copied = 0;
    for (; copied < sportIds.size(); ++copied) {
        const JsonValue body =
            RuleRequests::NewSportFrom(session(), CurrentGameID, gameIds[copied], sportIds[copied]);
        const auto answer = m_dm.CallInterfaceEx(GameFunction, QString(), &body, true);
        const QString made = m_dm.NewRecordId(answer, QStringLiteral("sportid"));
        if (made.isEmpty())
            break;
        lastSport = made;
    }
    return copied;
}

void TFrmPara::mSportToInfoClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    if (ask(QStringLiteral("继续操作会将本项报名信息导入信息发布系统发布查询！\r\r"
                           "操作具有风险，请谨慎使用！\r\r是否真的发布该项报名信息？")) != Yes)
        return;
    const JsonValue body =
        RuleRequests::PublishEntries(freshSession(), CurrentGameID, CurrentSportID);
    if (m_dm.CallAppPost(QStringLiteral("APP_VRS_Copy_EntryData"), m_dm.OrgID + u'/' + m_dm.StaffID,
                         &body))
        tell(QStringLiteral("导入完成！"));
    else
        tellLastError();
}

void TFrmPara::mSportEntryTimeClick() {
    copyDates(RuleRequests::EntryDates,
              QStringLiteral("继续操作将修改该赛事中所有项目的报名时间！\r\r\r请谨慎操作！\n\n"
                             "是否继续执行？"),
              true);
}

void TFrmPara::mSportJudgeTimeClick() {
    copyDates(RuleRequests::TestDates,
              QStringLiteral("继续操作将修改该赛事中所有项目的报名测试时间！\r\r\r请谨慎操作！\n\n"
                             "是否继续执行？"),
              false);
}

// The sport's two dates into every sport of the game; the tree shows entry dates, so it is
// rebuilt for them.
void TFrmPara::copyDates(const RuleRequests::DatePair &dates, const QString &question,
                         bool reopen) {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    const JsonValue *rows =
        m_dm.OpenSql(RuleRequests::SportDatesFields(dates),
                     RuleRequests::SportDatesSql(m_dm.OrgID, CurrentGameID, CurrentSportID, dates));
    if (!rows || !rows->isArray() || rows->size() == 0)
        return;
    const QString start = TDM::GetJsonArrayText(rows, 0, QLatin1String(dates.start));
    const QString end = TDM::GetJsonArrayText(rows, 0, QLatin1String(dates.end));
    if (ask(question) != Yes)
        return;
    if (m_dm.ExecSql(RuleRequests::CopyDatesSql(m_dm.OrgID, CurrentGameID, dates, start, end)) < 0)
        tellLastError();
    else if (reopen)
        ReopenRuleNode(CurrentSportID);
}

void TFrmPara::mClearEntryTimeClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    if (ask(QStringLiteral(
            "继续操作将清除本项项目的报名时间！\r\r\r请谨慎操作！\n\n是否继续执行？")) != Yes)
        return;
    if (m_dm.ExecSql(RuleRequests::ClearEntryDatesSql(m_dm.OrgID, CurrentGameID, CurrentSportID)) <
        0)
        tellLastError();
    else
        ReopenRuleNode(CurrentSportID);
}
