/*
 * Builds the rule tree from one nested answer, going down from game to sports, groups and events.
 * Each level passes its ancestors' rows to the next, because a node's record also holds the ids of
 * the levels above it. Build starts the walk, and the child lists are filled in the order of the
 * answer's arrays. FieldText, FieldRows, CountMark and Record do the reading and record building
 * here and are declared in the header for other trees too. No state is kept between calls.
 */
#include "RuleTree.h"

#include "shared/Interface_function.h"

namespace RuleTree {
namespace {

// The keys that a group and its events share: their game, sport and group.
JsonValue groupRecord(const JsonValue &game, const JsonValue &sport, const JsonValue &group) {
    // The values come from three levels: the game gives its ids and type, the sport its id and
    // "SportEnroll", the group only its id.
    return Record({{"OrgID", FieldText(game, "orgid")},
                   {"GameID", FieldText(game, "gameid")},
                   {"SportID", FieldText(sport, "sportid")},
                   {"GameType", FieldText(game, "gametype")},
                   {"SportEnroll", FieldText(sport, "sportenroll")},
                   {"GroupID", FieldText(group, "groupid")}});
}

// Each pair holds the record's key first and the answer's field name second; swapping them would
// compile and yield wrong keys.
void addAll(JsonValue &r, const JsonValue &row,
            std::initializer_list<std::pair<const char *, const char *>> keys) {
    for (const auto &[key, field] : keys)
        r.add(QString::fromLatin1(key), FieldText(row, field));
}

Node eventNode(const JsonValue &game, const JsonValue &sport, const JsonValue &group,
               const JsonValue &event) {
    JsonValue r = groupRecord(game, sport, group);
    // An event's group name and gender are its own.
    addAll(r, event,
           {{"GroupName", "groupname"},
            {"Gender", "gender"},
            {"EventID", "eventid"},
            {"EventName", "eventname"},
            {"EventTypeNo", "eventtypeno"},
            {"ScoreTypeNo", "scoretypeno"},
            {"EventClassNo", "eventclassno"}});
    // Events are the leaves of the tree, so the child list stays empty.
    return {FieldText(event, "eventname"), r, {}};
}

Node groupNode(const JsonValue &game, const JsonValue &sport, const JsonValue &group) {
    JsonValue r = groupRecord(game, sport, group);
    addAll(r, group,
           {{"GroupName", "groupname"},
            {"Gender", "gender"},
            {"StartBirthYear", "startbirthyear"},
            {"EndBirthYear", "endbirthyear"},
            {"StartDate", "startdate"},
            {"EndDate", "enddate"},
            {"AthletesLimited", "athleteslimited"},
            {"SubstituteLimited", "substitutelimited"}});
    // Gender "M", name "甲组", years 2005 and 2007 and a count of 12 read "男子甲组 2005~2007【12项】". An
    // unknown gender code adds no prefix, and the "~" stays even when both years are missing.
    Node node{GenderWord(FieldText(group, "gender")) + FieldText(group, "groupname") + u' ' +
                  FieldText(group, "startbirthyear") + u'~' + FieldText(group, "endbirthyear") +
                  CountMark(group, "eventcounts", QStringLiteral("项")),
              r,
              {}};
    for (const JsonValue *event : FieldRows(group, "events"))
        node.children << eventNode(game, sport, group, *event);
    return node;
}

Node sportNode(const JsonValue &game, const JsonValue &sport) {
    const QString start = FieldText(sport, "entrystartdate");
    const QString end = FieldText(sport, "entryenddate");
    // The "~" is dropped only when both dates are missing; with a start alone it remains after
    // that date.
    Node node{FieldText(sport, "sportname") + u' ' +
                  (start.isEmpty() && end.isEmpty() ? QString() : start + u'~' + end) +
                  CountMark(sport, "groupcounts", QStringLiteral("组")),
              Record({{"OrgID", FieldText(game, "orgid")},
                      {"GameID", FieldText(game, "gameid")},
                      {"GameType", FieldText(game, "gametype")},
                      {"SportID", FieldText(sport, "sportid")},
                      {"SportName", FieldText(sport, "sportname")},
                      {"SportEnroll", FieldText(sport, "sportenroll")},
                      {"EntryStartDate", start},
                      {"EntryEndDate", end}}),
              {}};
    for (const JsonValue *group : FieldRows(sport, "groups"))
        node.children << groupNode(game, sport, *group);
    return node;
}

} // namespace

// Lists and objects read as empty text too, so a caller can't tell them from a missing field.
QString FieldText(const JsonValue &row, const char *key) {
    const JsonValue *v = TInterfaceFunc::FindField(&row, QString::fromLatin1(key));
    return v && !v->isArray() && !v->isObject() ? v->text() : QString();
}

// Returns pointers to elements inside row, not copies, so row must outlive the list and stay
// unchanged while it is used. Elements that are not objects are skipped; a missing or non-array
// field gives an empty list, and the callers' loops then add no children.
QList<const JsonValue *> FieldRows(const JsonValue &row, const char *key) {
    QList<const JsonValue *> out;
    const JsonValue *v = TInterfaceFunc::FindField(&row, QString::fromLatin1(key));
    for (int i = 0; v && v->isArray() && i < v->size(); ++i)
        if (v->at(i).isObject())
            out << &v->at(i);
    return out;
}

QString CountMark(const JsonValue &row, const char *key, const QString &unit) {
    bool ok = false;
    const int n = FieldText(row, key).trimmed().toInt(&ok);
    // A count of "5" with unit "组" gives "【5组】"; "0", "" and "abc" give nothing.
    return ok && n != 0 ? QStringLiteral("【%1%2】").arg(n).arg(unit) : QString();
}

JsonValue Record(std::initializer_list<std::pair<const char *, QString>> members) {
    JsonValue r = JsonValue::object();
    for (const auto &[key, value] : members)
        r.add(QString::fromLatin1(key), value);
    return r;
}

// The match is exact and case-sensitive: "m" or "M" with a space gives empty text.
QString GenderWord(const QString &code) {
    if (code == u"M")
        return QStringLiteral("男子");
    if (code == u"F")
        return QStringLiteral("女子");
    if (code == u"X")
        return QStringLiteral("男女混合");
    return {};
}

Node Build(const JsonValue &game) {
    // The sport count is inserted as read, so "0" still shows as "【0项】", where CountMark would
    // leave the mark out.
    Node node{FieldText(game, "gamename") + QStringLiteral("【") + FieldText(game, "sportcounts") +
                  QStringLiteral("项】"),
              Record({{"OrgID", FieldText(game, "orgid")},
                      {"GameID", FieldText(game, "gameid")},
                      {"GameType", FieldText(game, "gametype")},
                      {"GameName", FieldText(game, "gamename")},
                      {"GameAddress", FieldText(game, "gameaddress")},
                      {"GameCode", FieldText(game, "gamecode")},
                      {"EnrollYear", FieldText(game, "enrollyear")}}),
              {}};
    for (const JsonValue *sport : FieldRows(game, "sports"))
        node.children << sportNode(game, *sport);
    return node;
}

JsonValue Request(const QString &orgId, int gameId, const QString &functionPass,
                  const QString &userId, const QString &staffId) {
    JsonValue body = JsonValue::object();
    // The game id is sent as decimal text, like the other values of this body.
    body.add(QStringLiteral("orgid"), orgId)
        .add(QStringLiteral("functitle"), "rulelist")
        .add(QStringLiteral("gameid"), QString::number(gameId))
        .add(QStringLiteral("functionpass"), functionPass)
        .add(QStringLiteral("userid"), userId)
        .add(QStringLiteral("mstaffid"), staffId);
    return body;
}

} // namespace RuleTree
