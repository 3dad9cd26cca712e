#pragma once
// The on-site schedule tree as data: from the rows of the arrangement service's schedule list to
// the nodes the page shows (root, matches, schedule items, document kinds, heats), each with its
// text and the node data the node click reads. Built without widgets: the builder hands each node
// to a sink in depth-first order, the form's sink makes tree items of them directly, and
// BuildScheduleTreeSpec gathers them into nested nodes.

#include "shared/JsonValue.h"
#include "shared/NodeRecord.h"

#include <QList>
#include <QString>

namespace results {

struct ScheduleNode {
    QString text;
    JsonValue data = JsonValue::object(); // all values texts
    QList<ScheduleNode> children;
};

struct ScheduleTreeSpec {
    QString rootText;
    QList<ScheduleNode> matches;
    int rowCount = 0;
};

// Which nodes a judge of that power may edit ("enablemodify"): 8 or more every node the table
// allows, exactly 2 the roll calls that take entries, exactly 6 the round results and their heats;
// -1 (the power call failed) none.
bool MayModify(int judgePower, int docType);

// Takes the nodes below the root as they are made: depth 1 the matches, 2 the schedule items, 3
// the document kinds, 4 the heats; a node's parent is the last node of the depth above.
class ScheduleTreeSink {
public:
    virtual ~ScheduleTreeSink() = default;
    virtual void node(int depth, const QString &text, NodeRecord &&data) = 0;
};

// Hands every node of the tree of `rows` to `sink`; returns the root's text.
QString WalkScheduleTree(const JsonValue *rows, const QString &gameName, const QString &sportName,
                         int judgePower, ScheduleTreeSink &sink);

// The tree of `rows` (the service's rows in the order received; a missing field reads as empty
// text or 0). Rows of one match that are not consecutive make two match nodes.
ScheduleTreeSpec BuildScheduleTreeSpec(const JsonValue *rows, const QString &gameName,
                                       const QString &sportName, int judgePower);

} // namespace results
