#include "RuleRequests.h"

#include "shared/SqlText.h"

namespace RuleRequests {

JsonValue Body(Members members) {
    JsonValue b = JsonValue::object();
    for (const auto &[key, value] : members)
        b.add(QString::fromLatin1(key), value);
    return b;
}

namespace {

QString number(int value) {
    return QString::number(value);
}

} // namespace

JsonValue NewGame(const Session &s, const QString &enrollYear, const QString &gameName, int orgType,
                  const QString &sportEnroll) {
    return Body({{"userid", s.userId},
                 {"mstaffid", s.staffId},
                 {"orgid", s.orgId},
                 {"enrollyear", enrollYear},
                 {"address", QString()},
                 {"gamecode", QString()},
                 {"gamename", gameName},
                 {"orgtype", number(qMin(orgType, 8))},
                 {"gametype", QStringLiteral("12")}, // a provincial championship
                 {"sportenroll", sportEnroll},
                 {"functionpass", s.functionPass},
                 {"functitle", QStringLiteral("newgame")}});
}

JsonValue SetGame(const Session &s, int gameId, const FieldChange &field) {
    return Body({{"orgid", s.orgId},
                 {"gameid", number(gameId)},
                 {"mstaffid", s.staffId},
                 {"functype", QStringLiteral("21")},
                 {"paratype", QStringLiteral("0")},
                 {"fieldname", field.name},
                 {"fieldtitle", field.title},
                 {"fieldvalue", field.value},
                 {"functionpass", s.functionPass},
                 {"userid", s.userId},
                 {"functitle", QStringLiteral("setgame")}});
}

JsonValue GameInfo(const Session &s, int gameId) {
    return Body({{"functitle", QStringLiteral("gameinfo")},
                 {"orgid", s.orgId},
                 {"userid", s.userId},
                 {"mstaffid", s.staffId},
                 {"functionpass", s.functionPass},
                 {"gameid", number(gameId)}});
}

JsonValue SetSport(const Session &s, int gameId, const QString &sportId, SportOperation operation,
                   const FieldChange &field) {
    const bool venue = operation == SportOperation::SetVenue;
    return Body({{"orgid", s.orgId},
                 {"gameid", number(gameId)},
                 {"sportid", sportId},
                 {"mstaffid", s.staffId},
                 {"functype", venue ? QStringLiteral("27") : QStringLiteral("22")},
                 {"paratype",
                  operation == SportOperation::Delete ? QStringLiteral("9") : QStringLiteral("0")},
                 {"fieldname", field.name},
                 {"fieldvalue", field.value},
                 {"fieldtitle", field.title},
                 {"functionpass", s.functionPass},
                 {"userid", s.userId},
                 {"functitle", venue ? QStringLiteral("setvenue") : QStringLiteral("setsport")}});
}

JsonValue SportInfo(const Session &s, int gameId, const QString &sportId) {
    return Body({{"functitle", QStringLiteral("sportinfo")},
                 {"orgid", s.orgId},
                 {"userid", s.userId},
                 {"mstaffid", s.staffId},
                 {"functionpass", s.functionPass},
                 {"gameid", number(gameId)},
                 {"sportid", sportId}});
}

JsonValue NewSport(const Session &s, int gameId, const QString &sportEnroll,
                   const QString &sportName) {
    return Body({{"userid", s.userId},
                 {"mstaffid", s.staffId},
                 {"orgid", s.orgId},
                 {"gameid", number(gameId)},
                 {"sportenroll", sportEnroll},
                 {"sportname", sportName},
                 {"functionpass", s.functionPass},
                 {"functitle", QStringLiteral("newsport")}});
}

JsonValue GameSportList(const Session &s, const QString &year, const QString &gameType,
                        const QString &nameFilter) {
    JsonValue b = Body({{"userid", s.userId},
                        {"mstaffid", s.staffId},
                        {"orgid", s.orgId},
                        {"enrollyear", year},
                        {"gametype", gameType}});
    if (!nameFilter.isEmpty())
        b.add(QStringLiteral("addon"), SportNameCondition(nameFilter));
    b.add(QStringLiteral("functionpass"), s.functionPass)
        .add(QStringLiteral("functitle"), "gamesportlist");
    return b;
}

JsonValue NewSportFrom(const Session &s, int gameId, const QString &fromGameId,
                       const QString &fromSportId) {
    return Body({{"orgid", s.orgId},
                 {"gameid", number(gameId)},
                 {"fromgameid", fromGameId},
                 {"fromsportid", fromSportId},
                 {"functionpass", s.functionPass},
                 {"userid", s.userId},
                 {"mstaffid", s.staffId},
                 {"functitle", QStringLiteral("newsportfrom")}});
}

JsonValue PublishEntries(const Session &s, int gameId, const QString &sportId) {
    return Body({{"orgid", s.orgId},
                 {"gameid", number(gameId)},
                 {"sportid", sportId},
                 {"functionpass", s.functionPass}});
}

namespace {
// A sport's rule configuration through the server-document function: up (801) with its content,
// down (851) for a sport.
JsonValue ruleConfig(const Session &s, const char *reportType, int gameId, const char *key,
                     const QString &value) {
    return Body({{"reporttype", QString::fromLatin1(reportType)},
                 {"doctype", QStringLiteral("3")},
                 {"orgid", s.orgId},
                 {"gameid", number(gameId)},
                 {key, value},
                 {"staffid", s.staffId},
                 {"functionpass", s.functionPass},
                 {"returndoc", QStringLiteral("1")},
                 {"testmode", QStringLiteral("0")},
                 {"userid", s.userId},
                 {"mstaffid", s.staffId}});
}
} // namespace

JsonValue RuleConfigUpload(const Session &s, int gameId, const QString &content) {
    return ruleConfig(s, "801", gameId, "content", content);
}

JsonValue RuleConfigDownload(const Session &s, int gameId, const QString &sportId) {
    return ruleConfig(s, "851", gameId, "sportid", sportId);
}

JsonValue SetOrgField(const Session &s, const QString &paraOrgId, const FieldChange &field) {
    return Body({{"orgid", s.orgId},
                 {"paraorgid", paraOrgId},
                 {"mstaffid", s.staffId},
                 {"functype", QStringLiteral("1")},
                 {"fieldname", field.name},
                 {"fieldvalue", field.value},
                 {"fieldtitle", field.title},
                 {"functionpass", s.functionPass}});
}

JsonValue SetOrgSwitch(const Session &s, const QString &paraOrgId, const FieldChange &field) {
    JsonValue b = SetOrgField(s, paraOrgId, field);
    b.add(QStringLiteral("functitle"), "setorg");
    return b;
}

QString SportNameCondition(const QString &typed) {
    return ContainsCondition(QStringLiteral("sportname"), typed);
}

QString ContainsCondition(const QString &column, const QString &typed) {
    QString literal;
    for (const QChar c : typed) {
        if (c == u'%' || c == u'_' || c == u'[' || c == u'\\')
            literal += u'\\';
        literal += c;
    }
    return column + QStringLiteral(" like ") + sqlText(u'%' + literal + u'%') +
           QStringLiteral(" escape '\\'");
}

QString SportDatesFields(const DatePair &dates) {
    return QLatin1String(dates.start) + u';' + QLatin1String(dates.end);
}

QString SportDatesSql(const QString &orgId, int gameId, const QString &sportId,
                      const DatePair &dates) {
    return QStringLiteral("select %1,%2 from Info_Game_Sports where OrgID=%3 and GameID=%4 and "
                          "SportID=%5")
        .arg(QLatin1String(dates.start), QLatin1String(dates.end), sqlText(orgId), number(gameId),
             sqlText(sportId));
}

QString CopyDatesSql(const QString &orgId, int gameId, const DatePair &dates, const QString &start,
                     const QString &end) {
    return QStringLiteral("update Info_Game_Sports set %1=%2,%3=%4 where OrgID=%5 and GameID=%6")
        .arg(QLatin1String(dates.start), sqlText(start), QLatin1String(dates.end), sqlText(end),
             sqlText(orgId), number(gameId));
}

QString ClearEntryDatesSql(const QString &orgId, int gameId, const QString &sportId) {
    return CopyDatesSql(orgId, gameId, EntryDates, QString(), QString()) +
           QStringLiteral(" and SportID=") + sqlText(sportId);
}

QString OrgTypeSql(const QString &orgId) {
    return QStringLiteral("select OrgName,OrgType from Info_Org where OrgID=") + sqlText(orgId);
}

QString ScoreTypesSql(const QString &orgId, int gameId) {
    return QStringLiteral(
               "select ScoreTypeName,ScoreTypeNo from Info_Rank_ScoreType where OrgID=%1 "
               "and GameID=%2 order by ScoreTypeNo")
        .arg(sqlText(orgId), number(gameId));
}

QString RegistrationUnitsSql(const QString &orgId) {
    return QStringLiteral("select OrgID,fUnitID,fUnitName,fUnitShortName from Info_Unit where "
                          "orgid=%1 and Type=0 order by fUnitName")
        .arg(sqlText(orgId));
}

} // namespace RuleRequests
