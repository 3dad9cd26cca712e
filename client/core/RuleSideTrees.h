#pragma once
// The two side trees of the competition-rules page, built from their answers like the rule
// tree: the rank-score types of a game with their scoring places (one remote-SQL query), and the
// age segments of a sport's groups with their per-delegation segments ("groupagetree"). Every
// node carries its record (texts under the keys the page reads). Pure rules, no widgets.

#include "RuleTree.h"

namespace RuleTree {

// "计分模式设置", one node per type ("name(no)", "-n项" when it has places), one per place
// ("第1名:计9.0分;默认方式计牌"). The rows come ordered by type and place; a type without
// places has one row with an empty place.
Node ScoreTypeTree(const JsonValue &rows, const QString &orgId);
QString ScoreTypeTreeFields();
QString ScoreTypeTreeSql(const QString &orgId, int gameId);

// "年龄组分段设置【n组】", its groups, their segments and the segments' delegations.
Node GroupAgeTree(const JsonValue &rows);
JsonValue GroupAgeTreeRequest(const QString &orgId, int gameId, const QString &sportId,
                              const QString &functionPass, const QString &userId,
                              const QString &staffId);

} // namespace RuleTree
