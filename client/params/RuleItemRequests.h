#pragma once
// The requests of the rules page's age groups and events, and the SQL they run: each body with
// its keys in the order the server expects. Pure builders: no widgets, no requests sent.

#include "RuleRequests.h"

#include <QList>

namespace RuleRequests {

// The group a request names: by id, or by gender and name within the sport.
struct GroupKey {
    int gameId = 0;
    QString sportId, groupId, gender, groupName;
};

// "newgroup" from the new-group inputs, one per gender word ("男子", "女子", "混合").
struct NewGroupInputs {
    QString name, startYear, endYear, athletes, events; // trimmed
};
JsonValue NewGroup(const Session &s, int gameId, const QString &sportId, const QString &gender,
                   const NewGroupInputs &inputs);
// "newgroup" of one memo line, which the server reads ("intelligentmode").
JsonValue NewGroupFromLine(const Session &s, int gameId, const QString &sportId,
                           const QString &sportEnroll, const QString &line);
enum class ItemOperation { SetField, Delete };
// "setgroup": one field of the group, or the group deleted.
JsonValue SetGroup(const Session &s, const GroupKey &group, ItemOperation operation,
                   const FieldChange &field);
// "setevent" without an event: every event of the group deleted.
JsonValue DeleteGroupEvents(const Session &s, const GroupKey &group);
JsonValue GroupInfo(const Session &s, int gameId, const QString &sportId, const QString &groupId);

JsonValue EventInfo(const Session &s, int gameId, const QString &sportId, const QString &eventId);
// "setevent": one field of the event (its group named), or the event deleted (no group).
JsonValue SetEvent(const Session &s, const GroupKey &group, const QString &eventId,
                   ItemOperation operation, const FieldChange &field);
// "newevent" of the new-event inputs: the group named by gender and name.
JsonValue NewEvent(const Session &s, const GroupKey &group, const QString &eventName, int limit);
// "newevent" and "newallaroundevent" of one memo line, which the server reads.
JsonValue NewEventFromLine(const Session &s, const GroupKey &group, const QString &line);
JsonValue NewAllAroundEventFromLine(const Session &s, const GroupKey &group, const QString &line);

// The sport's groups as the memo reads them back (start and end: the birth dates, or the years).
QString GroupLinesFields();
QString GroupLinesSql(const QString &orgId, int gameId, const QString &sportId);
// The group's events as the memo reads them back, with their sport's registration sport.
QString EventLinesFields();
QString EventLinesSql(const QString &orgId, const GroupKey &group);
// Deletes every event of the group (the event import's auto-clear).
QString ClearGroupEventsSql(const QString &orgId, const GroupKey &group);

// A setting of the open event copied to every event of its group, or of its sport.
struct EventSpread {
    const char *command;   // the tree's pop-up command
    QStringList columns;   // set to the open event's values, in this order
    QString readFields;    // the field list that reads the open event
    bool wholeSport;       // every group of the sport
    const char *condition; // which events take it
    const char *question;
};
const QList<EventSpread> &EventSpreads();
const EventSpread *EventSpreadOf(const QString &command);
QString OpenEventSql(const QString &orgId, const GroupKey &group, const QString &eventId);
// values: one per column, read from the open event.
QString EventSpreadSql(const EventSpread &spread, const QString &orgId, const GroupKey &group,
                       const QList<int> &values);

} // namespace RuleRequests
