/*
 * Builds the JSON bodies that create, change, delete and read age groups and events, and the SQL
 * that reads them back, clears them or copies one event's settings to others. Setters share one
 * pattern: an operation picks the paratype and decides whether the field is filled or blank. SQL
 * for a group goes through one shared condition, so reading and clearing address the same rows. To
 * spread a setting, a command is looked up in the table, the open event is read with its own
 * query, and the values found go into the update in column order.
 */
#include "RuleItemRequests.h"

#include "shared/SqlText.h"

namespace RuleRequests {
namespace {

QString number(int value) {
    return QString::number(value);
}

const QString NotSent = QStringLiteral("-1"); // kind and result type: the server decides

// The fields of a setter body: the field, or all three empty for a delete.
FieldChange changeOf(ItemOperation operation, const FieldChange &field) {
    // A delete ignores whatever field the caller passed, so a leftover name or value cannot travel
    // with it. The three keys still go out, with empty values.
    return operation == ItemOperation::Delete ? FieldChange{} : field;
}

// Has to be called with the same operation as changeOf: "9" goes with blank fields, "0" with a
// filled one.
QString paraType(ItemOperation operation) {
    return operation == ItemOperation::Delete ? QStringLiteral("9") : QStringLiteral("0");
}

// "setgroup" and the group-wide "setevent": the group by id.
JsonValue groupSetter(const Session &s, const GroupKey &group, const char *functype,
                      ItemOperation operation, const FieldChange &field, const char *functitle) {
    // No event id is sent here, which is what makes a "setevent" from this builder apply to the
    // whole group. SetEvent sends the same functype but adds the event.
    const FieldChange f = changeOf(operation, field);
    return Body({{"orgid", s.orgId},
                 {"gameid", number(group.gameId)},
                 {"sportid", group.sportId},
                 {"groupid", group.groupId},
                 {"mstaffid", s.staffId},
                 {"functype", QString::fromLatin1(functype)},
                 {"paratype", paraType(operation)},
                 {"fieldname", f.name},
                 {"fieldvalue", f.value},
                 {"fieldtitle", f.title},
                 {"functionpass", s.functionPass},
                 {"userid", s.userId},
                 {"functitle", QString::fromLatin1(functitle)}});
}

JsonValue lineEvent(const Session &s, const GroupKey &group, const QString &line, bool allAround) {
    // Keys go out in the order they are added, so the all-around body has to start with paratype
    // before the shared keys follow. Adding it later would move it behind them.
    JsonValue b = allAround ? Body({{"paratype", QStringLiteral("0")}}) : JsonValue::object();
    b.add(QStringLiteral("orgid"), s.orgId)
        .add(QStringLiteral("gameid"), number(group.gameId))
        .add(QStringLiteral("sportid"), group.sportId)
        .add(QStringLiteral("gender"), group.gender)
        .add(QStringLiteral("groupname"), group.groupName)
        .add(QStringLiteral("groupid"), group.groupId)
        .add(QStringLiteral("eventtitle"), line);
    // A plain event carries these four keys with fixed values between the line and the
    // credentials; an all-around event leaves them out altogether. The line itself is passed on
    // unparsed in eventtitle.
    if (!allAround)
        b.add(QStringLiteral("eventtype"), NotSent)
            .add(QStringLiteral("resulttype"), NotSent)
            .add(QStringLiteral("limited"), "0")
            .add(QStringLiteral("reservelimited"), "0");
    b.add(QStringLiteral("functionpass"), s.functionPass)
        .add(QStringLiteral("userid"), s.userId)
        .add(QStringLiteral("mstaffid"), s.staffId)
        .add(QStringLiteral("functitle"), allAround ? "newallaroundevent" : "newevent");
    return b;
}

// A group's or an event's record: the sport's request with its own title and key.
JsonValue recordInfo(const Session &s, const char *functitle, int gameId, const QString &sportId,
                     const char *key, const QString &id) {
    // SportInfo's body already carries a functitle, so that key is replaced with set, while the id
    // is a new key and goes last. A change to SportInfo's keys therefore reaches GroupInfo and
    // EventInfo too.
    JsonValue b = SportInfo(s, gameId, sportId);
    b.set(QStringLiteral("functitle"), QString::fromLatin1(functitle));
    return b.add(QString::fromLatin1(key), id);
}

// The rows of one group of one sport of one game of the organisation.
QString groupCondition(const QString &prefix, const QString &orgId, const GroupKey &group) {
    // The prefix is a table alias with its dot, or empty: "a." gives "a.OrgID=... and
    // a.GameID=...". The text placeholders stand without quotes, so sqlText has to deliver
    // complete literals. Passing all arguments to one arg call fills them in a single pass, so a
    // "%1" inside an id is not replaced again.
    return QStringLiteral("%1OrgID=%2 and %1GameID=%3 and %1SportID=%4 and %1GroupID=%5")
        .arg(prefix, sqlText(orgId), number(group.gameId), sqlText(group.sportId),
             sqlText(group.groupId));
}

} // namespace

JsonValue NewGroup(const Session &s, int gameId, const QString &sportId, const QString &gender,
                   const NewGroupInputs &inputs) {
    // The birth years travel under startdate and enddate, and the athlete and event limits under
    // limited and eventlimited. All inputs go out as given: nothing here checks that they are
    // numbers or that the start precedes the end.
    return Body({{"orgid", s.orgId},
                 {"gameid", number(gameId)},
                 {"sportid", sportId},
                 {"gender", gender},
                 {"groupname", inputs.name},
                 {"startdate", inputs.startYear},
                 {"enddate", inputs.endYear},
                 {"limited", inputs.athletes},
                 {"eventlimited", inputs.events},
                 {"functionpass", s.functionPass},
                 {"userid", s.userId},
                 {"mstaffid", s.staffId},
                 {"functitle", QStringLiteral("newgroup")}});
}

JsonValue NewGroupFromLine(const Session &s, int gameId, const QString &sportId,
                           const QString &sportEnroll, const QString &line) {
    // Has the same functitle as NewGroup, but sends the raw line in grouptitle instead of gender,
    // name, years and limits. The sport's registration sport goes along as sportenroll.
    return Body({{"orgid", s.orgId},
                 {"gameid", number(gameId)},
                 {"sportid", sportId},
                 {"sportenroll", sportEnroll},
                 {"grouptitle", line},
                 {"functionpass", s.functionPass},
                 {"intelligentmode", QStringLiteral("1")},
                 {"userid", s.userId},
                 {"mstaffid", s.staffId},
                 {"functitle", QStringLiteral("newgroup")}});
}

JsonValue SetGroup(const Session &s, const GroupKey &group, ItemOperation operation,
                   const FieldChange &field) {
    // Needs group.groupId filled; the gender and name in the key are not sent.
    return groupSetter(s, group, "23", operation, field, "setgroup");
}

JsonValue DeleteGroupEvents(const Session &s, const GroupKey &group) {
    // Passing Delete with an empty field gives paratype "9" and three blank field keys. It removes
    // a whole group's events, so callers should have asked the user first.
    return groupSetter(s, group, "25", ItemOperation::Delete, {}, "setevent");
}

JsonValue GroupInfo(const Session &s, int gameId, const QString &sportId, const QString &groupId) {
    return recordInfo(s, "groupinfo", gameId, sportId, "groupid", groupId);
}

JsonValue EventInfo(const Session &s, int gameId, const QString &sportId, const QString &eventId) {
    return recordInfo(s, "eventinfo", gameId, sportId, "eventid", eventId);
}

JsonValue SetEvent(const Session &s, const GroupKey &group, const QString &eventId,
                   ItemOperation operation, const FieldChange &field) {
    const FieldChange f = changeOf(operation, field);
    JsonValue b =
        Body({{"orgid", s.orgId}, {"gameid", number(group.gameId)}, {"sportid", group.sportId}});
    // The group id belongs between sportid and eventid, which is why the body is built in two
    // steps rather than in one list. A delete skips it and identifies the event by game, sport and
    // event id.
    if (operation == ItemOperation::SetField)
        b.add(QStringLiteral("groupid"), group.groupId);
    b.add(QStringLiteral("eventid"), eventId)
        .add(QStringLiteral("mstaffid"), s.staffId)
        .add(QStringLiteral("functype"), "25")
        .add(QStringLiteral("paratype"), paraType(operation))
        .add(QStringLiteral("fieldname"), f.name)
        .add(QStringLiteral("fieldvalue"), f.value)
        .add(QStringLiteral("fieldtitle"), f.title)
        .add(QStringLiteral("functionpass"), s.functionPass)
        .add(QStringLiteral("userid"), s.userId)
        .add(QStringLiteral("functitle"), "setevent");
    return b;
}

JsonValue NewEvent(const Session &s, const GroupKey &group, const QString &eventName, int limit) {
    // group.groupId is not sent, so gender and groupName must both be filled in the key;
    // lineEvent, by contrast, sends them together with the id.
    return Body({{"orgid", s.orgId},
                 {"gameid", number(group.gameId)},
                 {"sportid", group.sportId},
                 {"gender", group.gender},
                 {"groupname", group.groupName},
                 {"eventname", eventName},
                 {"eventtype", NotSent},
                 {"resulttype", NotSent},
                 {"limited", number(limit)},
                 {"reservelimited", QStringLiteral("0")},
                 {"functionpass", s.functionPass},
                 {"userid", s.userId},
                 {"mstaffid", s.staffId},
                 {"functitle", QStringLiteral("newevent")}});
}

JsonValue NewEventFromLine(const Session &s, const GroupKey &group, const QString &line) {
    return lineEvent(s, group, line, false);
}

JsonValue NewAllAroundEventFromLine(const Session &s, const GroupKey &group, const QString &line) {
    return lineEvent(s, group, line, true);
}

QString GroupLinesFields() {
    // These names match the select list of GroupLinesSql in order, and RuleItemTexts::GroupLines
    // looks fields up by them. Renaming or adding one means changing all three places.
    return QStringLiteral(
        "Gender;GroupName;StartDate;EndDate;AthletesLimited;EventsLimited;AthletesPerEvent");
}

// Start and end are tested separately, so a group may show a date on one side and a year on the
// other. The isnull wrapper makes a null date and an empty one take the same path. Both branches
// are cast to text, and the aliases keep the names StartDate and EndDate that the field list
// expects.
QString GroupLinesSql(const QString &orgId, int gameId, const QString &sportId) {
    // A group bounded by birth years has no birth dates: its years stand in for them.
    return QStringLiteral(
               "select Gender,GroupName,case when isnull(cast(StartDate as varchar(10)),'')='' "
               "then cast(StartBirthYear as varchar(10)) else cast(StartDate as varchar(10)) end "
               "as StartDate,case when isnull(cast(EndDate as varchar(10)),'')='' then "
               "cast(EndBirthYear as varchar(10)) else cast(EndDate as varchar(10)) end as "
               "EndDate,AthletesLimited,EventsLimited,AthletesPerEvent from "
               "Info_Game_Sport_Groups where OrgID=%1 and GameID=%2 and SportID=%3")
        .arg(sqlText(orgId), number(gameId), sqlText(sportId));
}

QString EventLinesFields() {
    // Same order as the select list of EventLinesSql, whose last column comes from the joined
    // sport table.
    return QStringLiteral("EventName;EntriesLimited;EntryReservesLimited;EntryAthletesLimited;"
                          "EntryAthletesNoLess;EventTypeNo;SportEnroll");
}

QString EventLinesSql(const QString &orgId, const GroupKey &group) {
    // The left join keeps events whose sport row is absent; their SportEnroll is then null. Both
    // tables carry OrgID, GameID and SportID, so the condition needs the "a." prefix, or those
    // columns would be ambiguous.
    return QStringLiteral("select a.EventName,a.EntriesLimited,a.EntryReservesLimited,"
                          "a.EntryAthletesLimited,a.EntryAthletesNoLess,a.EventTypeNo,"
                          "b.SportEnroll from Info_Game_Sport_Events a left join "
                          "Info_Game_Sports b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
                          "a.SportID=b.SportID where ") +
           groupCondition(QStringLiteral("a."), orgId, group);
}

// All four keys of the condition limit this delete. Dropping one would widen it, for instance from
// a group to the whole sport.
QString ClearGroupEventsSql(const QString &orgId, const GroupKey &group) {
    return QStringLiteral("delete from Info_Game_Sport_Events where ") +
           groupCondition(QString(), orgId, group);
}

const QList<EventSpread> &EventSpreads() {
    // The common part of the read lists. An entry's columns must all appear in its readFields,
    // because the update takes its values from what was read; that is why mEventLimited appends
    // five more fields to this text.
    const QString fields = QStringLiteral("ScoreTypeNo;EntriesLimited;EventClassNo;ResultTypeNo");
    static const QList<EventSpread> spreads{
        {"mEventScoreType",
         {QStringLiteral("ScoreTypeNo")},
         fields,
         false,
         "IsAllAround=0",
         "继续操作将修改该组中所有小项的计分模式！\r\r\r请谨慎操作！\n\n是否继续执行？"},
        {"mEventLimited",
         {QStringLiteral("EntriesLimited"), QStringLiteral("EntryReservesLimited"),
          QStringLiteral("EntryAthletesLimited"), QStringLiteral("EntryAthletesMale"),
          QStringLiteral("EntryAthletesFemale"), QStringLiteral("EntryAthletesNoLess")},
         fields + QStringLiteral(";EntryReservesLimited;EntryAthletesLimited;EntryAthletesMale;"
                                 "EntryAthletesFemale;EntryAthletesNoLess"),
         false,
         "OnlyResultFlag=0",
         "继续操作将修改该组中所有小项的每单位限报数！\r\r\r请谨慎操作！\n\n是否继续执行？"},
        {"mEventResultType",
         {QStringLiteral("EventClassNo")},
         fields,
         false,
         "OnlyResultFlag=0",
         "继续操作将修改该组中所有小项的报名成绩格式！\r\r\r请谨慎操作！\n\n是否继续执行？"},
        {"mEventLimitedSport",
         {QStringLiteral("EntriesLimited")},
         fields,
         true,
         "OnlyResultFlag=0",
         "继续操作将修改该大项中所有小项的每单位限报数！\r\r\r请谨慎操作！\n\n是否继续执行？"},
    };
    return spreads;
}

// The pointer refers to an element of the static list and stays valid. Null means the command is
// not a spread command, so callers must test it before use.
const EventSpread *EventSpreadOf(const QString &command) {
    for (const EventSpread &spread : EventSpreads())
        if (command == QLatin1String(spread.command))
            return &spread;
    return nullptr;
}

// Selects all columns, so one query serves the readFields of whichever spread is running. The
// event is found without its group id.
QString OpenEventSql(const QString &orgId, const GroupKey &group, const QString &eventId) {
    return QStringLiteral("select * from Info_Game_Sport_Events where OrgID=%1 and GameID=%2 and "
                          "SportID=%3 and EventID=%4")
        .arg(sqlText(orgId), number(group.gameId), sqlText(group.sportId), sqlText(eventId));
}

QString EventSpreadSql(const EventSpread &spread, const QString &orgId, const GroupKey &group,
                       const QList<int> &values) {
    QStringList sets;
    // The pairing is by position, so values must follow the order of spread.columns. QList::value
    // gives 0 past the end, which means a list that is too short writes 0 to the remaining columns
    // of many events instead of failing.
    for (qsizetype i = 0; i < spread.columns.size(); ++i)
        sets << spread.columns[i] + u'=' + number(values.value(i));
    // For a whole sport the group id is left out and group.groupId is ignored; otherwise the
    // update stays inside the group.
    const QString rows =
        spread.wholeSport ? QStringLiteral("OrgID=%1 and GameID=%2 and SportID=%3")
                                .arg(sqlText(orgId), number(group.gameId), sqlText(group.sportId))
                          : groupCondition(QString(), orgId, group);
    // With mEventLimitedSport and the value 3 this reads "update Info_Game_Sport_Events set
    // EntriesLimited=3 where OrgID=... and GameID=... and SportID=... and OnlyResultFlag=0". The
    // open event is among the updated rows when it meets the condition itself.
    return QStringLiteral("update Info_Game_Sport_Events set ") + sets.join(u',') +
           QStringLiteral(" where ") + rows + QStringLiteral(" and ") +
           QLatin1String(spread.condition);
}

} // namespace RuleRequests
