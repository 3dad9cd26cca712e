#pragma once
// The tree of a sports school's game results: registration years, game classes and games with
// their head counts. Pure rules: the query and the grouping of its rows into node texts.

#include "shared/JsonValue.h"

#include <QList>
#include <QString>

namespace GameResultTree {

// Rank of a game class by the first rank word it contains: 1 "奥运" ... 8 "省", 9 none.
int ClassRank(const QString &gameClass);

struct Scope {
    bool schoolOnly = false; // the organisation runs sports schools only: its own result table
    QString orgId, schoolId;
    int userFlag = 0, userPower = 0; // a coach (23) sees only his sports or athletes
    QString sport, staffId;
};

inline constexpr char Fields[] = "EnrollYear;gameClass;gameName;Counts";
QString QuerySql(const Scope &scope);

struct GameNode {
    QString text; // game name + "【" + count + "人次】"
    QString year, gameClass, gameName;
};
struct ClassNode {
    QString text; // class + "类" + totals
    QList<GameNode> games;
};
struct YearNode {
    QString text; // year + "年度" + totals
    QList<ClassNode> classes;
};

// Rows of one year and game name whose classes share a rank count as one game, under the
// smallest class text; within a year the games follow the rank, then the query's order. Class
// nodes open on every change of class text.
QList<YearNode> Build(const JsonValue *rows);

} // namespace GameResultTree
