// The judge lists of the judge pages' sport menu: each a query of the chosen sport's judges in
// the judge game, laid out as a table in the report window.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryJudgeLists.h"

#include <QMenu>

using namespace entrypage;

void TFrmEntry::wireJudgeLists() {
    for (const JudgeListSpec &spec : judgeListSpecs())
        connect(reportAction(spec.item), &QAction::triggered, this,
                [this, &spec] { JudgeListClick(spec); });
}

void TFrmEntry::JudgeListClick(const JudgeListSpec &spec) {
    if (spec.need == JudgeListNeed::JudgeGame ? JudgeGameID <= 0 : SportID.isEmpty())
        return;
    const bool ownUnit = m_dm.UserFlag == 20 || m_dm.UserFlag == 30;
    JudgeListQuery q{m_dm.OrgID, JudgeGameID, SportEnroll, std::nullopt};
    if (ownUnit && spec.subtitle == JudgeSubtitle::UnitOrSport)
        q.unit = m_dm.Unit;
    const QString sportLine = QStringLiteral("赛事：") + SportName + u' ';
    QString title = GameName + QString::fromUtf16(spec.titleWords);
    QString subtitle = q.unit ? QStringLiteral("单位：") + m_dm.Unit + u' ' : sportLine;
    QString sql;
    if (spec.sql)
        sql = spec.sql(q);
    else if (!sourceGameList(q, title, subtitle, sql))
        return;
    m_dm.StandardCommonTableEx(sql, judgeListFields(spec.fieldsA), judgeListCaptions(),
                               judgeListColumnSpec(spec.spec100),
                               spec.bySport ? QStringLiteral("Sport") : QString(), title, subtitle,
                               QString(), 0, 1, spec.numberWidth);
}

// The summary list over the judge game's source game: its name for the title, and the sports
// of a staff member below power 9 who handles particular sports.
bool TFrmEntry::sourceGameList(const JudgeListQuery &q, QString &title, QString &subtitle,
                               QString &sql) {
    const JsonValue *judgeGame = m_dm.OpenSql(QStringLiteral("OrgID;JudgeGameID;FromGameID"),
                                              judgeGameSql(q.orgId, q.judgeGameId));
    if (!judgeGame || !judgeGame->isArray() || judgeGame->size() == 0)
        return false;
    int fromGame = TDMRequests::GetJsonArrayInt(judgeGame, 0, QStringLiteral("FromGameID"));
    QString name = GameName;
    if (fromGame >= 1) {
        const JsonValue *source =
            m_dm.OpenSql(QStringLiteral("OrgID;GameID;GameName"), sourceGameSql(q.orgId, fromGame));
        if (source && source->isArray() && source->size() > 0)
            name = TDMRequests::GetJsonArrayText(source, 0, QStringLiteral("GameName"));
        else
            fromGame = 0;
    }
    std::optional<QString> sportsOf;
    if (m_dm.UserPower < 9) {
        const JsonValue *count =
            m_dm.OpenSql(QStringLiteral("Counts"), staffSportCountSql(q.orgId, m_dm.StaffID));
        if (TDMRequests::GetJsonArrayInt(count, 0, QStringLiteral("Counts")) > 0)
            sportsOf = m_dm.StaffID;
    }
    title = name + QStringLiteral("推荐裁判公示名单");
    subtitle = fromGame < 0 ? QStringLiteral("赛事：") + SportName + u' ' : QString();
    sql = sourceGameJudgesSql(q, fromGame, sportsOf);
    return true;
}
