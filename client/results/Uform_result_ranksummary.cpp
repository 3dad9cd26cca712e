// The rank summary of a sport group ("名次汇总表"), written row by row into the report window:
// one table of the places up to the main depth and, when later places occur, a second one.
#include "Uform_result.h"

#include "Datamodule.h"
#include "RankSummaryRules.h"

namespace rs = results::ranksummary;

namespace {

// Keeps the order and any duplicates of the query rows. A null or non-array answer fails the loop
// condition at once and gives an empty list.
QList<int> placesOf(TDM &dm, const JsonValue *rows) {
    QList<int> places;
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i)
        places << dm.GetJsonArrayInt(rows, i, QStringLiteral("place"));
    return places;
}

// Copies the JSON rows into plain values, so the callers no longer depend on the query answer once
// this returns.
std::vector<rs::RankRow> rankRows(TDM &dm, const JsonValue *rows) {
    std::vector<rs::RankRow> out;
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        const auto text = [&](const char *field) {
            return dm.GetJsonArrayText(rows, i, QString::fromLatin1(field));
        };
        // RankRow is filled by position: the five texts first and the place last. Reordering its
        // members without changing this line would put values under the wrong names.
        out.push_back({text("EventID"), text("EventTitle"), text("DelegationName"), text("Result"),
                       text("Names"), dm.GetJsonArrayInt(rows, i, QStringLiteral("place"))});
    }
    return out;
}

// One table: the heading, the header row and a row per event.
void writeTable(TDM &dm, const QString &heading, const rs::TablePlan &plan,
                const std::vector<rs::RankRow> &rows) {
    // The paper is written in sequence: the heading line, then the table with its captions, then
    // its rows, and WriteTableToPaper closes the table at the end.
    dm.AddTextLineToPaper(heading, 8, 1);
    dm.InitNewTableWithTitle(plan.captions, plan.specs, 4, 1, 3);
    // The flat rank rows become table rows according to plan.places, the same plan that gave the
    // captions and column specs, so cells and headers stay in step.
    for (const QStringList &row : rs::TableRows(rows, plan.places))
        dm.AddRowToTable(row, 1);
    dm.WriteTableToPaper(1);
}

} // namespace

// Prints one group. The title, highest place and occurring places are read first, PlanTables turns
// them into a layout, and the rank rows are then fetched to the depth it chose. Without a game
// name or without rank rows it returns before ReportShowForm.
void TFrmResult::PrintRankSummary(const QString &orgId, const QString &gameId, const QString &group,
                                  bool first) {
    const JsonValue *names =
        m_dm.OpenSql(QStringLiteral("OrgName;GameName"), rs::TitleSql(orgId, gameId));
    if (!names || !names->isArray() || names->size() == 0)
        return;
    const QString title = m_dm.GetJsonArrayText(names, 0, QStringLiteral("OrgName")) +
                          m_dm.GetJsonArrayText(names, 0, QStringLiteral("GameName")) +
                          QStringLiteral("名次汇总表");
    const JsonValue *highest =
        m_dm.OpenSql(QStringLiteral("place"), rs::HighestPlaceSql(orgId, gameId, group));
    // With no usable answer the highest place counts as 0, and PlanTables still receives a defined
    // number.
    const int top = highest && highest->isArray() && highest->size() > 0
                        ? m_dm.GetJsonArrayInt(highest, 0, QStringLiteral("place"))
                        : 0;
    const rs::SummaryPlan plan = rs::PlanTables(
        placesOf(m_dm, m_dm.OpenSql(QStringLiteral("place"), rs::PlacesSql(orgId, gameId, group))),
        top);
    const QString fields = QString::fromLatin1(rs::RowFields);
    // The depth comes from the plan, so this query must follow PlanTables. With a depth of 8, for
    // example, it asks for places 1 to 8.
    const std::vector<rs::RankRow> rows =
        rankRows(m_dm, m_dm.OpenSql(fields, rs::RowsSql(orgId, gameId, group, 1, plan.depth)));
    if (rows.empty())
        return;
    m_dm.ReportShowForm();
    if (first)
        m_dm.InitNewPaper(title);
    else
        m_dm.AddPageBreak();
    writeTable(m_dm, group, plan.main, rows);
    m_dm.ReportSetPrnTitle(title);
    // An empty second place list means the main table is all there is, and the query for places 9
    // to 12 is not run.
    if (plan.second.places.isEmpty())
        return;
    const std::vector<rs::RankRow> later =
        rankRows(m_dm, m_dm.OpenSql(fields, rs::RowsSql(orgId, gameId, group, 9, 12)));
    // The page break comes after this check, so an empty second answer does not leave a blank page
    // behind the main table.
    if (later.empty())
        return;
    m_dm.AddPageBreak();
    writeTable(m_dm, group + QStringLiteral("【9-12名】"), plan.second, later);
}

void TFrmResult::mRankListClick() {
    const QString sportId = ScoreSportID();
    if (sportId.isEmpty())
        return;
    const QString gameId = QString::number(EntryGameID);
    const JsonValue *rows = m_dm.OpenSql(QStringLiteral("SportEnroll"),
                                         rs::SportGroupSql(GameOrgID(), gameId, sportId));
    // When the sport has no group row, an empty group name goes on to PrintRankSummary, which uses
    // it in its queries and as the table heading.
    const QString group = rows && rows->isArray() && rows->size() > 0
                              ? m_dm.GetJsonArrayText(rows, 0, QStringLiteral("SportEnroll"))
                              : QString();
    PrintRankSummary(GameOrgID(), gameId, group, true);
}

void TFrmResult::mRankListAllClick() {
    const QString gameId = QString::number(EntryGameID);
    const JsonValue *rows =
        m_dm.OpenSql(QStringLiteral("SportEnroll"), rs::RankedGroupsSql(GameOrgID(), gameId));
    QStringList groups;
    // The names are copied out first because PrintRankSummary runs several queries of its own
    // through m_dm; the printing loop then no longer needs this answer.
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i)
        groups << m_dm.GetJsonArrayText(rows, i, QStringLiteral("SportEnroll"));
    for (int i = 0; i < groups.size(); ++i)
        PrintRankSummary(GameOrgID(), gameId, groups[i], i == 0);
    m_dm.FinishReport();
}
