#pragma once
// The rank summary of a sport group without widgets: who took each leading place of every event,
// one row per event and one column per place that occurs. Its statements, the column plan of the
// main table and of the second one for places beyond the main depth, and the rows as the report
// table receives them.

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace results::ranksummary {

QString TitleSql(const QString &orgId, const QString &gameId);
// The highest and the distinct qualifying places of a group: up to 8, or 9 to 12 with a score.
QString HighestPlaceSql(const QString &orgId, const QString &gameId, const QString &group);
QString PlacesSql(const QString &orgId, const QString &gameId, const QString &group);
// The rank rows of a group with a place from `low` to `high`, by age group, event, place, rank.
QString RowsSql(const QString &orgId, const QString &gameId, const QString &group, int low,
                int high);
extern const char RowFields[];
QString SportGroupSql(const QString &orgId, const QString &gameId, const QString &sportId);
QString RankedGroupsSql(const QString &orgId, const QString &gameId);

struct TablePlan {
    QList<int> places;
    QString captions, specs; // empty when the table has no place
};
struct SummaryPlan {
    int depth = 8;
    TablePlan main, second;
};
// The tables for the qualifying places (ascending) and the highest of them.
SummaryPlan PlanTables(const QList<int> &places, int highest);

struct RankRow {
    QString eventId, eventTitle, delegation, result, names;
    int place = 0;
};
// Delegation, then the result and the athletes on their own lines.
QString CellText(const RankRow &row);
// One table row per event: its title, then one cell per place column (a blank when empty).
QList<QStringList> TableRows(const std::vector<RankRow> &rows, const QList<int> &places);

} // namespace results::ranksummary
