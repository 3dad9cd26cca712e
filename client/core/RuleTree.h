#pragma once
// The rule tree of one game as the "rulelist" answer gives it: the game, its sports, each
// sport's age groups and each group's events, every node with its text and its record (the ids
// and a few descriptive fields, as texts under the keys the rules page reads). Pure rules, no
// widgets and no requests.

#include "shared/JsonValue.h"

#include <QList>
#include <QString>

namespace RuleTree {

struct Node {
    QString text;
    JsonValue record; // an object of texts
    QList<Node> children;
};

// Readers of answer rows, shared by the rules page's trees: the key as written, then in lower and
// upper case; a missing key reads as "" (a count as 0, a list as empty).
QString FieldText(const JsonValue &row, const char *key);
QList<const JsonValue *> FieldRows(const JsonValue &row, const char *key);
// "【" count unit "】" when the count reads as a non-zero integer, else "".
QString CountMark(const JsonValue &row, const char *key, const QString &unit);
// A record: the given keys with their values, in this order.
JsonValue Record(std::initializer_list<std::pair<const char *, QString>> members);

// "男子" for "M", "女子" for "F", "男女混合" for "X", "" for anything else.
QString GenderWord(const QString &code);

// The game node of the answer's first row, with everything below it. Keys are read as written,
// then in lower and upper case; missing ones read as "" (and counts as 0).
Node Build(const JsonValue &gameRow);

// The body of "rulelist".
JsonValue Request(const QString &orgId, int gameId, const QString &functionPass,
                  const QString &userId, const QString &staffId);

} // namespace RuleTree
