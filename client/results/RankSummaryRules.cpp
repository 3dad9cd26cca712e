/*
 * Builds the SQL statements of the rank summary and lays their rows out as table cells. The
 * statements on the rank list share the filter of game(), with the list under the alias b, so
 * conditions and joins appended to them refer to b. The qualifying places and the highest of them
 * feed PlanTables, which splits them between a main and a second table. TableRows then fills the
 * columns of one such place list and relies on the row order that RowsSql asks for.
 */
#include "RankSummaryRules.h"

#include "TeamScoreRules.h"
#include "shared/SqlText.h"

namespace results::ranksummary {

namespace {

// The three values go in through one arg() call, so a percent sign inside the quoted organisation
// text is not taken for a further placeholder. A game id that is not a number becomes 0.
QString game(const QString &alias, const QString &orgId, const QString &gameId) {
    return QStringLiteral("%1.OrgID=%2 and %1.GameID=%3")
        .arg(alias, sqlText(orgId), QString::number(gameId.toInt()));
}

// Starts at " from" and ends inside an open where clause, so callers put a select list in front
// and append further " and ..." conditions. RowsSql also cuts this text at its first " where ".
QString groupRows(const QString &orgId, const QString &gameId, const QString &group) {
    return QStringLiteral(" from IRS_Result_RankList b where ") + game("b", orgId, gameId) +
           QStringLiteral(" and b.SportID in (select SportID from Info_Game_Sports where "
                          "OrgID=%1 and GameID=%2 and SportEnroll=%3)")
               .arg(sqlText(orgId), QString::number(gameId.toInt()), sqlText(group));
}

// Places 1 to 8 count with or without a score, 9 to 12 need one above 0: place 10 with score 3
// qualifies, with score 0 it does not. The text begins with " and", so it has to follow an
// existing condition.
const char kQualifying[] = " and b.Place>=1 and (b.Place<=8 or (b.Place<=12 and b.Score>0))";

QString joinOn(const char *table, const char *alias, const char *keys) {
    return teamscore::LeftJoin(table, alias, keys, "b");
}

} // namespace

// Names the columns in the order of the RowsSql select list; a change to one needs the same change
// in the other.
const char RowFields[] = "EventID;EventTitle;DelegationName;place;Result;Names;RecordType;RankNo";

QString TitleSql(const QString &orgId, const QString &gameId) {
    return QStringLiteral("select b.OrgName,a.GameName from Info_Games a left outer join Info_Org "
                          "b on b.OrgID=a.OrgID where ") +
           game("a", orgId, gameId);
}

QString HighestPlaceSql(const QString &orgId, const QString &gameId, const QString &group) {
    return QStringLiteral("select max(b.Place) as place") + groupRows(orgId, gameId, group) +
           QLatin1String(kQualifying);
}

QString PlacesSql(const QString &orgId, const QString &gameId, const QString &group) {
    return QStringLiteral("select distinct b.Place as place") + groupRows(orgId, gameId, group) +
           QLatin1String(kQualifying) + QStringLiteral(" order by b.Place");
}

QString RowsSql(const QString &orgId, const QString &gameId, const QString &group, int low,
                int high) {
    // Cycling's disciplines are entered as one group: their titles name the discipline.
    const QString sportName =
        group == u"自行车"
            ? QStringLiteral("(case when s.SportName<>'自行车' then s.SportName else '' end)+")
            : QString();
    // The isnull calls matter because a null operand would turn the whole concatenated text into
    // null. The join of e has to come before that of g, whose condition uses e.GroupID. A record
    // state of 4 with a record type reads as 破 followed by the type's name, and a state above 0
    // also puts ▲ behind the result.
    QString sql =
        QStringLiteral("select b.EventID,") + sportName +
        QStringLiteral(
            "isnull(g.GroupName,'')+(case upper(g.Gender) when 'M' then '男子' when 'F' "
            "then '女子' when 'X' then '混合' else '' end)+isnull(e.EventName,'') as "
            "EventTitle,d.DelegationName,b.Place as place,isnull(b.Result,'')+(case when "
            "b.RecordState>0 then '▲' else '' end) as Result,n.Names,(case when "
            "b.RecordTypeID>0 then (case b.RecordState when 4 then '破' when 1 then '平' "
            "when 2 then '超' else '' end)+isnull(r.RecordType,'') else '' end) as "
            "RecordType,b.RankNo from IRS_Result_RankList b") +
        joinOn("Info_Game_Sports", "s", "SportID") +
        joinOn("Info_Game_Sport_Events", "e", "SportID,EventID") +
        QStringLiteral(" left outer join Info_Game_Sport_Groups g on g.OrgID=b.OrgID and "
                       "g.GameID=b.GameID and g.SportID=b.SportID and g.GroupID=e.GroupID") +
        joinOn("Info_Game_Delegations", "d", "DelegationID") +
        QStringLiteral(" left outer join Info_Record_Type r on r.RecordTypeID=b.RecordTypeID") +
        joinOn("IRS_Result_RankList_Athlete_Names", "n", "SportID,Arrange_No,EventID,RankNo");
    // The from clause is already written above with its joins, so only the part from the first "
    // where " on is taken over. The subselect has a " where " of its own, but it comes later.
    const QString rows = groupRows(orgId, gameId, group);
    sql += rows.mid(rows.indexOf(QStringLiteral(" where ")));
    return sql + QStringLiteral(" and b.Place>=%1 and b.Place<=%2 order by "
                                "g.GroupShowOrder,b.EventID,b.Place,b.RankNo")
                     .arg(low)
                     .arg(high);
}

QString SportGroupSql(const QString &orgId, const QString &gameId, const QString &sportId) {
    return QStringLiteral("select a.SportEnroll from Info_Game_Sports a where ") +
           game("a", orgId, gameId) + QStringLiteral(" and a.SportID=") + sqlText(sportId);
}

QString RankedGroupsSql(const QString &orgId, const QString &gameId) {
    return QStringLiteral("select distinct s.SportEnroll from IRS_Result_RankList b inner join "
                          "Info_Game_Sports s on s.OrgID=b.OrgID and s.GameID=b.GameID and "
                          "s.SportID=b.SportID where ") +
           game("b", orgId, gameId) + QStringLiteral(" order by s.SportEnroll");
}

SummaryPlan PlanTables(const QList<int> &places, int highest) {
    SummaryPlan plan;
    // Only a highest place of exactly 9 widens the main table to nine places. With a highest of 10
    // the depth stays 8, and places 9 and 10 both go to the second table.
    plan.depth = highest == 9 ? 9 : 8;
    for (int place : places) {
        TablePlan &t = place <= plan.depth ? plan.main : plan.second;
        // The first place a table receives also opens its event title column, so a table without
        // places keeps empty texts. Places 1 and 2 with a highest of 2 give the captions
        // 组别项目;第1名;第2名 and the specs 80C;60C;60C, one entry per column in both.
        if (t.places.isEmpty()) {
            t.captions = QStringLiteral("组别项目");
            t.specs =
                &t == &plan.main && plan.depth == 9 ? QStringLiteral("60C") : QStringLiteral("80C");
        }
        t.places << place;
        t.captions += QStringLiteral(";第%1名").arg(place);
        t.specs += QStringLiteral(";60C");
    }
    return plan;
}

QString CellText(const RankRow &row) {
    QString text = row.delegation;
    // An empty result is left out together with its line break, so the names follow the delegation
    // directly.
    if (!row.result.isEmpty())
        text += u'\r' + row.result;
    return text + u'\r' + row.names;
}

QList<QStringList> TableRows(const std::vector<RankRow> &rows, const QList<int> &places) {
    QList<QStringList> out;
    QString event;
    bool first = true;
    for (const RankRow &row : rows) {
        // A new table row starts whenever the event id changes, so the rows of one event must be
        // consecutive. The flag is needed for a first row with an empty event id: it would equal
        // the initial value, and out.last() would be called on an empty list.
        if (first || row.eventId != event) {
            first = false;
            event = row.eventId;
            out << (QStringList{row.eventTitle} + QStringList(places.size(), QStringLiteral(" ")));
        }
        // Cell 0 holds the title, hence the shift by one: with places 1, 2, 3 a row of place 2 has
        // column 1 and lands in cell 2. A place without a column is skipped, though its event
        // keeps its table row.
        const qsizetype column = places.indexOf(row.place);
        if (column < 0)
            continue;
        QString &cell = out.last()[column + 1];
        // A cell still holding its blank is replaced; a shared place appends the next entry on a
        // new line.
        cell = cell.trimmed().isEmpty() ? CellText(row) : cell + u'\r' + CellText(row);
    }
    return out;
}

} // namespace results::ranksummary
