/*
 * Builds the query, display rows, title and save request of a line-up list, whose records are the
 * rows of IRS_GameResult_Athlete with Type 9. Column names tie the parts together: lineupSql
 * selects what lineupFields lists, and lineupRow reads the columns by those names. A column added
 * to the row must therefore be added to the field list and the select as well.
 */
#include "GameLineup.h"

#include "shared/SqlText.h"

namespace athleteform {

const QStringList &lineupTargets() {
    static const QStringList targets = {"争金A类", "争金B类", "争金C类", "前三名", "前八名"};
    return targets;
}

// The athlete's own sport wins; the chosen one serves when the athlete has none.
QString lineupSport(const QString &athleteSport, const QString &chosenSport) {
    return athleteSport.isEmpty() ? chosenSport : athleteSport;
}

QString lineupFields() {
    return QStringLiteral("gameClass;gameName;gameDate;gameAddr;GameGroup;EventName;EventName1;"
                          "gameResult;gameRank;RecordType;ResultID;SchoolID;athleteID;Name;Type;"
                          "SportName;Coaches;Remark");
}

// One filter is enough, and with both set they must both match. The newest years come first within
// each sport.
QString lineupSql(const QString &orgId, const QString &schoolId, const QString &sport,
                  const QString &year) {
    // With neither sport nor year there is no query at all, so the whole list is not read
    // unfiltered. The caller has to check for the empty text.
    if (sport.isEmpty() && year.isEmpty())
        return {};
    // The left outer join keeps entries whose athlete has no record in tbAthlete_info; their Name
    // is null. EventName1 is the group and the event joined for display, while both also come
    // separately.
    QString sql =
        QStringLiteral("select a.Type,a.athleteID,b.fxm as Name,a.ResultID,a.gameClass,a.gameName,"
                       "a.gameDate,a.gameAddr,a.GameGroup,a.EventName,a.GameGroup+a.EventName as "
                       "EventName1,a.gameResult,a.gameRank,a.RecordType,a.Ismain,a.Coaches,"
                       "a.Remark,a.SchoolID,a.SportName from IRS_GameResult_Athlete a left outer "
                       "join tbAthlete_info b on a.OrgID=b.OrgID and a.AthleteID=b.fGlid where "
                       "a.OrgID=%1 and a.SchoolID=%2 and a.Type=9")
            .arg(sqlText(orgId), sqlText(schoolId));
    // The filters are appended after arg() has run, so a percent sign in a sport or year is not
    // read as a placeholder.
    if (!sport.isEmpty())
        sql += QStringLiteral(" and a.SportName=") + sqlText(sport);
    if (!year.isEmpty())
        sql += QStringLiteral(" and a.EnrollYear=") + sqlText(year);
    return sql + QStringLiteral(" order by a.SportName,a.EnrollYear desc,a.ResultID desc");
}

RecordRow lineupRow(const RowColumn &c) {
    RecordRow row;
    const QChar tab(u'\t');
    row.text = c("gameName") + tab + c("SportName") + tab + c("gameClass") + tab + c("gameAddr");
    // Tested first so that an entry without a remark shows no empty brackets.
    if (!c("Remark").isEmpty())
        row.text += QStringLiteral("\t【") + c("Remark") + QStringLiteral("】");
    // RecordType carries the target in these records, and gameResult the result of the previous
    // games.
    row.detail = c("Name") + tab + c("SportName") + tab + c("EventName1") +
                 QStringLiteral("\t上届:") + c("gameResult") + QStringLiteral("\t目标:") +
                 c("RecordType");
    row.button = QStringLiteral("删除");
    // Covers every listed column except EventName1, which can be rebuilt from gamegroup and
    // eventname. The stored keys are lower case and partly differ from the columns: Name is kept
    // as athletename and Type as resulttype.
    const std::pair<const char *, const char *> data[] = {
        {"athleteid", "athleteID"},   {"athletename", "Name"},    {"resultid", "ResultID"},
        {"schoolid", "SchoolID"},     {"gamename", "gameName"},   {"gameclass", "gameClass"},
        {"gamedate", "gameDate"},     {"gameaddr", "gameAddr"},   {"resulttype", "Type"},
        {"gamegroup", "GameGroup"},   {"eventname", "EventName"}, {"recordtype", "RecordType"},
        {"gameresult", "gameResult"}, {"gamerank", "gameRank"},   {"sportname", "SportName"},
        {"coaches", "Coaches"},       {"remark", "Remark"}};
    for (const auto &[key, column] : data)
        row.data.append({QString::fromLatin1(key), c(QString::fromLatin1(column))});
    return row;
}

// An empty part is left out together with its suffix word: sport "游泳" and year "2025" add
// "游泳项目2025年度" to the school's name, and with both empty the name is followed directly by the
// closing words.
QString lineupTitle(const QString &schoolName, const QString &sport, const QString &year) {
    QString title = schoolName;
    if (!sport.isEmpty())
        title += sport + QStringLiteral("项目");
    if (!year.isEmpty())
        title += year + QStringLiteral("年度");
    return title + QStringLiteral(" 大赛备战名单");
}

// datatype 9 is the same number that lineupSql filters on as Type, so the two must change
// together. The entry's typed texts are trimmed; the organisation, sport, password and school are
// sent as passed in, and gender is sent empty.
JsonValue lineupBody(const QString &orgId, const QString &sport, const LineupEntry &e,
                     const QString &functionPass, const QString &schoolId) {
    JsonValue body = JsonValue::object();
    body.add("functype", "3")
        .add("datatype", "9")
        .add("orgid", orgId)
        .add("athleteid", e.athlete.trimmed())
        .add("sportname", sport)
        .add("gamename", e.gameName.trimmed())
        .add("gameclass", e.gameClass.trimmed())
        .add("gameaddress", e.gameAddress.trimmed())
        .add("eventname", e.event.trimmed())
        .add("result", e.result.trimmed())
        .add("place", e.target.trimmed())
        .add("remark", e.remark.trimmed())
        .add("coach", e.coach.trimmed())
        .add("gender", QString())
        .add("functionpass", functionPass)
        .add("schoolid", schoolId);
    return body;
}

} // namespace athleteform
