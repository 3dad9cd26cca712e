#include "RuleTree.h"

#include "shared/Interface_function.h"

namespace RuleTree {
namespace {

QString text(const JsonValue &row, const char *key) {
    const JsonValue *v = TInterfaceFunc::FindField(&row, QString::fromLatin1(key));
    return v && !v->isArray() && !v->isObject() ? TInterfaceFunc::UndoEscapeTokens(v->text())
                                                : QString();
}

int count(const JsonValue &row, const char *key) {
    bool ok = false;
    const int n = text(row, key).trimmed().toInt(&ok);
    return ok ? n : 0;
}

QList<const JsonValue *> list(const JsonValue &row, const char *key) {
    QList<const JsonValue *> out;
    const JsonValue *v = TInterfaceFunc::FindField(&row, QString::fromLatin1(key));
    for (int i = 0; v && v->isArray() && i < v->size(); ++i)
        if (v->at(i).isObject())
            out << &v->at(i);
    return out;
}

// "【" count unit "】" when the count reads as a non-zero integer.
QString countMark(const JsonValue &row, const char *key, const QString &unit) {
    const int n = count(row, key);
    return n != 0 ? QStringLiteral("【%1%2】").arg(n).arg(unit) : QString();
}

// A record: the given keys, each taken from the row under the key of the same name.
JsonValue record(std::initializer_list<std::pair<const char *, QString>> members) {
    JsonValue r = JsonValue::object();
    for (const auto &[key, value] : members)
        r.add(QString::fromLatin1(key), value);
    return r;
}

// The keys that a group and its events share: their game, sport and group.
JsonValue groupRecord(const JsonValue &game, const JsonValue &sport, const JsonValue &group) {
    return record({{"OrgID", text(game, "orgid")},
                   {"GameID", text(game, "gameid")},
                   {"SportID", text(sport, "sportid")},
                   {"GameType", text(game, "gametype")},
                   {"SportEnroll", text(sport, "sportenroll")},
                   {"GroupID", text(group, "groupid")}});
}

void addAll(JsonValue &r, const JsonValue &row,
            std::initializer_list<std::pair<const char *, const char *>> keys) {
    for (const auto &[key, field] : keys)
        r.add(QString::fromLatin1(key), text(row, field));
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
    return {text(event, "eventname"), r, {}};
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
    Node node{GenderWord(text(group, "gender")) + text(group, "groupname") + u' ' +
                  text(group, "startbirthyear") + u'~' + text(group, "endbirthyear") +
                  countMark(group, "eventcounts", QStringLiteral("项")),
              r,
              {}};
    for (const JsonValue *event : list(group, "events"))
        node.children << eventNode(game, sport, group, *event);
    return node;
}

Node sportNode(const JsonValue &game, const JsonValue &sport) {
    const QString start = text(sport, "entrystartdate");
    const QString end = text(sport, "entryenddate");
    Node node{text(sport, "sportname") + u' ' +
                  (start.isEmpty() && end.isEmpty() ? QString() : start + u'~' + end) +
                  countMark(sport, "groupcounts", QStringLiteral("组")),
              record({{"OrgID", text(game, "orgid")},
                      {"GameID", text(game, "gameid")},
                      {"GameType", text(game, "gametype")},
                      {"SportID", text(sport, "sportid")},
                      {"SportName", text(sport, "sportname")},
                      {"SportEnroll", text(sport, "sportenroll")},
                      {"EntryStartDate", start},
                      {"EntryEndDate", end}}),
              {}};
    for (const JsonValue *group : list(sport, "groups"))
        node.children << groupNode(game, sport, *group);
    return node;
}

} // namespace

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
    Node node{text(game, "gamename") + QStringLiteral("【") + text(game, "sportcounts") +
                  QStringLiteral("项】"),
              record({{"OrgID", text(game, "orgid")},
                      {"GameID", text(game, "gameid")},
                      {"GameType", text(game, "gametype")},
                      {"GameName", text(game, "gamename")},
                      {"GameAddress", text(game, "gameaddress")},
                      {"GameCode", text(game, "gamecode")},
                      {"EnrollYear", text(game, "enrollyear")}}),
              {}};
    for (const JsonValue *sport : list(game, "sports"))
        node.children << sportNode(game, *sport);
    return node;
}

JsonValue Request(const QString &orgId, int gameId, const QString &functionPass,
                  const QString &userId, const QString &staffId) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), orgId)
        .add(QStringLiteral("functitle"), "rulelist")
        .add(QStringLiteral("gameid"), QString::number(gameId))
        .add(QStringLiteral("functionpass"), functionPass)
        .add(QStringLiteral("userid"), userId)
        .add(QStringLiteral("mstaffid"), staffId);
    return body;
}

} // namespace RuleTree
