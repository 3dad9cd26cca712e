// Many events at once: the event and all-round imports from the group panel's memo, reading the
// group's events back into it, and the tree's commands that copy one setting of the open event
// to its whole group or sport.

#include "Uform_para.h"

#include "Datamodule.h"
#include "RuleItemTexts.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QPlainTextEdit>

void TFrmPara::btnEventImportClick() {
    importEventLines(false);
}

void TFrmPara::btnAllRoundImportClick() {
    importEventLines(true);
}

// The lines are checked before the group's events are cleared, so a memo without lines (only
// its format lines and blanks) costs the group nothing; a failed clearing stops the import. The
// tree shows the outcome afterwards.
void TFrmPara::importEventLines(bool allAround) {
    if (CurrentGameID < 1 || CurrentSportID.isEmpty() || CurrentGroupID.isEmpty())
        return;
    if (ask(QStringLiteral("继续操作将导入左侧的比赛小项！\r\r导入操作可能删除或修改原有小项设置，"
                           "请谨慎操作！\r\r是否真的导入？")) != platform::Dialogs::Yes)
        return;
    const auto lines =
        RuleItemTexts::EventImportLines(RuleItemTexts::MemoLines(edtEvents->toPlainText()));
    if (!lines) {
        tell(QStringLiteral("没有输入要导入的信息！"));
        return;
    }
    const QString kind = allAround ? QStringLiteral("全能小项") : QStringLiteral("小项");
    const QString parent = groupParent();
    // A group cleared first holds no event of the lines twice.
    const bool clears = !allAround && chkAutoClearEvents->isChecked() && !lines->isEmpty();
    if (!clears && !TakenAdds.MayAdd(kit::addedRecords(kind, parent, *lines)))
        return;
    const RuleRequests::Session s = freshSession();
    const RuleRequests::GroupKey group = groupKey();
    if (chkAutoClearEvents->isChecked() && !lines->isEmpty()) {
        if (!allAround && m_dm.ExecSql(RuleRequests::ClearGroupEventsSql(m_dm.OrgID, group)) < 0) {
            tellLastError();
            ReopenRuleNode(group.sportId, group.groupId);
            return;
        }
        chkAutoClearEvents->setChecked(false);
    }
    const QString failed = allAround ? QStringLiteral("\r添加全能小项数据失败！\r")
                                     : QStringLiteral("\r添加小项数据失败！\r");
    QStringList added;
    for (const QString &line : *lines) {
        const JsonValue body = allAround ? RuleRequests::NewAllAroundEventFromLine(s, group, line)
                                         : RuleRequests::NewEventFromLine(s, group, line);
        if (sendRules(body, false)) {
            added << line;
            continue;
        }
        if (ask(line + failed + m_dm.GetLastErrorText() +
                QStringLiteral("\r\r 是否终止添加后续记录？")) == platform::Dialogs::Yes)
            break;
    }
    const QList<kit::AddedRecord> taken = kit::addedRecords(kind, parent, added);
    TakenAdds.Taken(taken, ReopenRuleNode(group.sportId, group.groupId));
}

void TFrmPara::edtEventsDblClick() {
    if (CurrentGameID < 1 || CurrentSportID.isEmpty() || CurrentGroupID.isEmpty())
        return;
    if (ask(QStringLiteral(
            "继续操作将读取该组别的小项设置，并自动添加到该列表后面！\r\r是否继续？")) !=
        platform::Dialogs::Yes)
        return;
    const JsonValue *rows = m_dm.OpenSql(RuleRequests::EventLinesFields(),
                                         RuleRequests::EventLinesSql(m_dm.OrgID, groupKey()));
    if (!rows)
        return;
    for (const QString &line : RuleItemTexts::EventLines(*rows))
        edtEvents->appendPlainText(line);
}

void TFrmPara::mEventScoreTypeClick() {
    spreadEventSetting(QStringLiteral("mEventScoreType"));
}

void TFrmPara::mEventLimitedClick() {
    spreadEventSetting(QStringLiteral("mEventLimited"));
}

void TFrmPara::mEventResultTypeClick() {
    spreadEventSetting(QStringLiteral("mEventResultType"));
}

void TFrmPara::mEventLimitedSportClick() {
    spreadEventSetting(QStringLiteral("mEventLimitedSport"));
}

// The open event's values as the server holds them, written into its group's (or sport's)
// events by one statement; the group opens again to show them.
void TFrmPara::spreadEventSetting(const QString &command) {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || CurrentGroupID.isEmpty() ||
        CurrentEventID.isEmpty())
        return;
    const RuleRequests::EventSpread *spread = RuleRequests::EventSpreadOf(command);
    const RuleRequests::GroupKey group = groupKey();
    const JsonValue *rows = m_dm.OpenSql(
        spread->readFields, RuleRequests::OpenEventSql(m_dm.OrgID, group, CurrentEventID));
    if (!rows || !rows->isArray() || rows->size() == 0)
        return;
    QList<int> values;
    for (const QString &column : spread->columns)
        values << TDM::GetJsonArrayInt(rows, 0, column);
    if (ask(QString::fromUtf8(spread->question)) != platform::Dialogs::Yes)
        return;
    if (m_dm.ExecSql(RuleRequests::EventSpreadSql(*spread, m_dm.OrgID, group, values)) < 0) {
        tellLastError();
        return;
    }
    ReopenRuleNode(group.sportId, group.groupId);
}
