#include "RuleSideRequests.h"

#include "shared/SqlText.h"

namespace RuleRequests {
namespace {

QString number(int value) {
    return QString::number(value);
}

// The session's closing keys of the side panels' writes, then the operation.
JsonValue &closeBody(JsonValue &b, const Session &s, const char *functitle) {
    return b.add(QStringLiteral("functionpass"), s.functionPass)
        .add(QStringLiteral("userid"), s.userId)
        .add(QStringLiteral("mstaffid"), s.staffId)
        .add(QStringLiteral("functitle"), QString::fromLatin1(functitle));
}

// The loaders' opening keys: the operation, then the session with the cached password.
JsonValue infoBody(const Session &s, const char *functitle, const QString &gameId) {
    return Body({{"functitle", QString::fromLatin1(functitle)},
                 {"orgid", s.orgId},
                 {"userid", s.userId},
                 {"mstaffid", s.staffId},
                 {"functionpass", s.functionPass},
                 {"gameid", gameId}});
}

JsonValue scoreBody(const Session &s, int gameId, Members head, const ScoreFields &fields) {
    JsonValue b = Body({{"orgid", s.orgId}, {"gameid", number(gameId)}});
    for (const auto &[key, value] : head)
        b.add(QString::fromLatin1(key), value);
    for (const auto &[key, value] : fields)
        b.add(key, value);
    return closeBody(b, s, "newscoretype");
}

} // namespace

AgeSegment SegmentRemoval(const QString &gender, const QString &groupName,
                          const QString &startYear) {
    const QString zero = QStringLiteral("0");
    return {gender, groupName, startYear, QString(), zero, zero, zero, zero, QString()};
}

JsonValue NewGroupAge(const Session &s, int gameId, const QString &sportId,
                      const AgeSegment &segment) {
    JsonValue b = Body({{"orgid", s.orgId},
                        {"gameid", number(gameId)},
                        {"sportid", sportId},
                        {"gender", segment.gender},
                        {"groupname", segment.groupName},
                        {"startyear", segment.startYear},
                        {"endyear", segment.endYear},
                        {"athleteslimited", segment.athletes},
                        {"eventslimited", segment.events},
                        {"athleteslimitedevent", segment.athletesPerEvent},
                        {"athletespercent", segment.percent},
                        {"athletegender", segment.athleteGender}});
    return closeBody(b, s, "newgroupage");
}

namespace {
// A delegation's segment; its removal is the same form without an end year, with nothing to
// enter and no events.
JsonValue delegationSegment(const Session &s, int gameId, const QString &sportId,
                            const QString &name, const QString &startYear, const QString &endYear,
                            const QString &athletes, bool removal) {
    JsonValue b = Body({{"orgid", s.orgId},
                        {"gameid", number(gameId)},
                        {"sportid", sportId},
                        {"delegationname", name},
                        {"startyear", startYear},
                        {"endyear", endYear},
                        {"athleteslimited", athletes}});
    if (removal)
        b.add(QStringLiteral("eventslimited"), "0");
    return closeBody(b, s, "newgroupagedelegation");
}
} // namespace

JsonValue NewGroupAgeDelegation(const Session &s, int gameId, const QString &sportId,
                                const QString &delegationName, const QString &startYear,
                                const QString &endYear, const QString &athletes) {
    return delegationSegment(s, gameId, sportId, delegationName, startYear, endYear, athletes,
                             false);
}

JsonValue RemoveGroupAgeDelegation(const Session &s, int gameId, const QString &sportId,
                                   const QString &delegationName, const QString &startYear) {
    return delegationSegment(s, gameId, sportId, delegationName, startYear, QString(),
                             QStringLiteral("0"), true);
}

JsonValue GroupAgeInfo(const Session &s, const QString &gameId, const QString &sportId,
                       const QString &groupId, const QString &startYear) {
    return infoBody(s, "groupageinfo", gameId)
        .add(QStringLiteral("sportid"), sportId)
        .add(QStringLiteral("groupid"), groupId)
        .add(QStringLiteral("startyear"), startYear);
}

JsonValue GroupAgeDelegation(const Session &s, const QString &gameId, const QString &sportId,
                             const QString &delegationId, const QString &startYear) {
    return infoBody(s, "groupagedelegation", gameId)
        .add(QStringLiteral("sportid"), sportId)
        .add(QStringLiteral("delegationid"), delegationId)
        .add(QStringLiteral("startyear"), startYear);
}

JsonValue DelegationInfo(const Session &s, const QString &gameId, const QString &delegationId) {
    return infoBody(s, "delegationinfo", gameId).add(QStringLiteral("delegationid"), delegationId);
}

JsonValue NewDelegation(const Session &s, int gameId, const QString &enroll, const QString &name) {
    JsonValue b = Body({{"orgid", s.orgId},
                        {"gameid", number(gameId)},
                        {"delegationenroll", enroll},
                        {"delegationname", name},
                        {"shortname", QString()}});
    return closeBody(b, s, "newdelegation");
}

namespace {
JsonValue setDelegation(const Session &s, int gameId, const QString &delegationId,
                        const char *paraType, const FieldChange &field) {
    return Body({{"orgid", s.orgId},
                 {"gameid", number(gameId)},
                 {"delegationid", delegationId},
                 {"mstaffid", s.staffId},
                 {"functype", QStringLiteral("26")},
                 {"paratype", QString::fromLatin1(paraType)},
                 {"fieldname", field.name},
                 {"fieldvalue", field.value},
                 {"fieldtitle", field.title},
                 {"functionpass", s.functionPass},
                 {"userid", s.userId},
                 {"functitle", QStringLiteral("setdelegation")}});
}
} // namespace

JsonValue SetDelegation(const Session &s, int gameId, const QString &delegationId,
                        const FieldChange &field) {
    return setDelegation(s, gameId, delegationId, "0", field);
}

JsonValue DeleteDelegation(const Session &s, int gameId, const QString &delegationId) {
    return setDelegation(s, gameId, delegationId, "9", {});
}

QString DelegationsFields() {
    return QStringLiteral("OrgID;GameID;DelegationID;DelegationName;DelegationEnroll;ShortName;"
                          "ShowOrder;AutoDoubleScore;AutoDoubleMedal;NoScorePlace;Status");
}

QString DelegationsSql(const QString &orgId, int gameId) {
    return QStringLiteral("select a.* from Info_Game_Delegations a where a.orgid=%1 and "
                          "a.GameID=%2 order by a.DelegationEnroll,a.DelegationName")
        .arg(sqlText(orgId), number(gameId));
}

QString DeleteDelegationsSql(const QString &orgId, int gameId) {
    return QStringLiteral("delete from Info_Game_Delegations where OrgID=%1 and GameID=%2")
        .arg(sqlText(orgId), number(gameId));
}

JsonValue ScoreTypeInfo(const Session &s, const QString &gameId, const QString &typeNo) {
    return infoBody(s, "scoretypeinfo", gameId).add(QStringLiteral("scoretype"), typeNo);
}

JsonValue ScorePlaceInfo(const Session &s, const QString &gameId, const QString &typeNo,
                         const QString &place) {
    return infoBody(s, "scoreplaceinfo", gameId)
        .add(QStringLiteral("scoretype"), typeNo)
        .add(QStringLiteral("place"), place);
}

JsonValue NewScoreType(const Session &s, int gameId, const QString &name) {
    return scoreBody(s, gameId,
                     {{"funcmode", QStringLiteral("0")},
                      {"scoretypename", name},
                      {"scoretypeno", QStringLiteral("-1")}}, // the server numbers it
                     {});
}

JsonValue SaveScoreType(const Session &s, int gameId, const QString &name, int typeNo,
                        const ScoreFields &fields) {
    return scoreBody(s, gameId,
                     {{"funcmode", QStringLiteral("0")},
                      {"scoretypename", name},
                      {"scoretypeno", number(typeNo)}},
                     fields);
}

JsonValue SaveScorePlace(const Session &s, int gameId, int typeNo, const ScoreFields &fields) {
    return scoreBody(s, gameId,
                     {{"funcmode", QStringLiteral("1")}, {"scoretypeno", number(typeNo)}}, fields);
}

JsonValue DeleteScoreType(const Session &s, int gameId, int typeNo) {
    return scoreBody(s, gameId,
                     {{"functype", QStringLiteral("9")}, {"scoretypeno", number(typeNo)}}, {});
}

} // namespace RuleRequests
