// Head counts of a game's entries: staff and athletes of each delegation in one sport (from the
// server's counting function, with a column per age group), or of every sport (by SQL).
#include "EntryCells.h"
#include "EntryTotals.h"
#include "GameReportFrame.h"
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace GameReport;
using namespace ReportGen;

namespace {

// Semicolons part the columns and \r breaks a line inside a caption. Captions, column specs and
// the cells of a row must agree in number and order: here the label, four staff cells and the
// athlete cells for the last three columns.
const QString kOneSportCaptions =
    QStringLiteral("单位;领队\r人数;教练\r人数;医生\r及其他;工作人\r员总数;运动员\r总数;"
                   "运动员\r男子;运动员\r女子");
const QString kOneSportSpecs = QStringLiteral("90C;60C;60C;60C;60C;60C;60C;60C");
const QString kAllSportsCaptions =
    QStringLiteral("项目;单位;领队\r人数;教练\r人数;医生\r人数;其他\r人数;工作人\r员总数\r;"
                   "运动员\r总数;运动员\r男子;"
                   "运动员\r女子");
// Ten columns, filled by allSportsBody as sport, delegation, five staff cells and three athlete
// cells.
const QString kAllSportsSpecs = QStringLiteral("60C;60C;60C;60C;60C;60C;60C;60C;60C;60C");

// What the two table bodies need from BuildEntryHeadcount, which fills it once before either runs.
struct Setup {
    QString orgId, sportId;
    int gameId = 0;
    int selector = 0;
    Scope scope;
    OperatorRow op;
    QStringList groups; // age groups with a column each (two or more), else empty
    // Points at the entry in entrySourceTables for the chosen selector; both bodies use it without
    // a null check, so it must be set first.
    const EntrySourceTables *tables = nullptr;
    bool lenient = false;
};

// The cells of one delegation (or of the totals) from the first row of the server's answer.
QStringList countCells(const QJsonObject &first, const QString &keyPrefix, const Setup &s,
                       bool totals) {
    // A key the server left out reads as one blank, not as an empty string. Going through QVariant
    // lets a count arrive as a JSON number or as text.
    auto value = [&first](const QString &key) {
        return first.contains(key) ? first.value(key).toVariant().toString() : QStringLiteral(" ");
    };
    QStringList cells;
    // The order of the keys is the order of the staff columns in kOneSportCaptions; change both
    // together.
    const char *staffKeys[] = {"领队", "教练", "其他人员", "工作人员"};
    for (int i = 0; i < 4; ++i)
        cells << EntryCells::staffCountCell(value(QString::fromUtf8(staffKeys[i])), totals, i > 0);
    cells << EntryCells::athleteCountCells(value(QStringLiteral("运动员总数")));
    // The server names an age group's count by delegation name plus group name, so delegation 一中
    // and group 甲组 are read from 一中甲组. The totals pass an empty prefix and read plain 甲组. The
    // cells follow s.groups, the same order in which the captions were added.
    for (const QString &group : s.groups)
        cells << EntryCells::ageGroupCell(value(keyPrefix + group), int(s.groups.size()));
    return cells;
}

// Returns false when there is no delegation to count.
bool oneSportBody(TReportForm &w, const Setup &s) {
    TRVE_Frame &f = *w.myRVE;
    // The athlete table b is joined for the scope terms, which filter on its Unit2 and SchoolID.
    // Distinct reduces the many entries of a delegation to one row, and ShowOrder is selected
    // because a distinct query may sort only by columns it selects.
    const QJsonArray *rows = f.OpenSql(
        QStringLiteral("ShowOrder;DelegationID;DelegationName"),
        QStringLiteral("select distinct e.ShowOrder,a.DelegationID,e.DelegationName from %1 a "
                       "left outer join %2 b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
                       "a.AthleteID=b.AthleteID and a.SportID=b.SportID left outer join "
                       "Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                       "a.DelegationID=e.DelegationID where a.OrgID=%3 and a.GameID=%4 and "
                       "a.SportID=%5")
                .arg(QLatin1String(s.tables->eventAthletes), QLatin1String(s.tables->athleteInfo),
                     sqlText(s.orgId))
                .arg(s.gameId)
                .arg(sqlText(s.sportId)) +
            scopeTerms(s.scope, s.op, QStringLiteral("b.Unit2"), QStringLiteral("b.SchoolID")) +
            QStringLiteral(" order by e.ShowOrder,a.DelegationID"));
    if (!rows || rows->isEmpty())
        return false;
    QList<QPair<QString, QString>> delegations; // id, name: the answer is gone after a call
    for (int r = 0; r < rows->size(); ++r)
        delegations.append(
            {TRVE_Frame::GetRowText(rows, r, QStringLiteral("DelegationID")).trimmed(),
             TRVE_Frame::GetRowText(rows, r, QStringLiteral("DelegationName")).trimmed()});
    EntryTotals counts(f);
    // Makes one server call and adds one table row. When the call yields no row the line is left
    // out and the run goes on with the next delegation.
    auto addRow = [&](const QString &label, const QString &id, const QString &keyPrefix,
                      bool totals) {
        const std::optional<QJsonObject> first =
            counts.firstRow(entryTotalPath(s.orgId, s.gameId, s.sportId, s.selector, id), label);
        if (!first)
            return;
        w.RowCells = QStringList{label} + countCells(*first, keyPrefix, s, totals);
        f.AddRowToTable(&w.RowCells, 1);
    };
    // The name serves twice, as the label in the first column and as the prefix of the age-group
    // keys.
    for (const auto &d : delegations)
        addRow(d.second, d.first, d.second, false);
    // The totals are asked of the server with the id 9 rather than added up from the rows above,
    // so a delegation left out of the table does not change them.
    addRow(QStringLiteral("总计"), QStringLiteral("9"), QString(), true);
    // Must follow the totals call, which goes through the same counter as the delegations.
    counts.writeFailureNote();
    return true;
}

// Slots 0 to 3 are the categories of staffCategory and slot 4 is their sum. The women are part of
// the count, not an addition to it: 5 staff with 2 women show as 5(2), and a count of zero leaves
// the cell blank.
struct StaffTally {
    int count[5] = {0, 0, 0, 0, 0};
    int women[5] = {0, 0, 0, 0, 0};
    QString cell(int category) const {
        return count[category] > 0
                   ? QStringLiteral("%1(%2)").arg(count[category]).arg(women[category])
                   : QString();
    }
};

// The results index StaffTally and follow the staff columns: leaders, coaches, doctors, others.
// Any type not listed falls to the others, so a type added to the staff query below lands there
// unless it gets a case.
int staffCategory(int type) {
    switch (type) {
    case 1:
    case 5:
    case 6:
        return 0;
    case 2:
    case 7:
    case 8:
        return 1;
    case 3:
        return 2;
    default:
        return 3;
    }
}

// Walks rows sorted by sport, delegation and gender and merges the genders of a delegation into
// one table row. The row stays open in w.RowCells until the next delegation or the end of the
// answer closes it.
bool allSportsBody(TReportForm &w, const Setup &s) {
    TRVE_Frame &f = *w.myRVE;
    // One row per sport, delegation and gender. The sort order is part of the method: the loop
    // detects a new sport or delegation only by comparing with the row before. The sport id and
    // delegation name are not grouped by, hence their min().
    const QJsonArray *rows = f.OpenSql(
        QStringLiteral("ShowOrder;DelegationID;DelegationName;Gender;Counts;Counts_Male;"
                       "Counts_Female;SportName;SportID"),
        QStringLiteral(
            "select e.ShowOrder,f.SportName,min(f.SportID) as SportID,a.DelegationID,"
            "min(case when isnull(e.ShortName,'')<>'' then e.ShortName else e.DelegationName "
            "end) as DelegationName,a.Gender,count(*) as Counts,sum(case when a.Gender='男' or "
            "upper(a.Gender)='M' then 1 else 0 end) as Counts_Male,sum(case when a.Gender='女' "
            "or upper(a.Gender)='F' then 1 else 0 end) as Counts_Female from %1 a left outer "
            "join Info_Game_Sport_Groups d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
            "a.SportID=d.SportID and a.GroupID=d.GroupID left outer join Info_Game_Delegations e "
            "on a.OrgID=e.OrgID and a.GameID=e.GameID and a.DelegationID=e.DelegationID left "
            "outer join Info_Game_Sports f on a.OrgID=f.OrgID and a.GameID=f.GameID and "
            "a.SportID=f.SportID where a.OrgID=%2 and a.GameID=%3")
                .arg(QLatin1String(s.tables->athleteInfo), sqlText(s.orgId))
                .arg(s.gameId) +
            scopeTerms(s.scope, s.op, QStringLiteral("a.Unit2"), QStringLiteral("a.SchoolID")) +
            // Counted are the athletes entered in the selector's own copy of the entries.
            QStringLiteral(" and a.AthleteID in (select AthleteID from %1 where OrgID=%2 and "
                           "GameID=%3) group by f.SportName,e.ShowOrder,a.DelegationID,a.Gender "
                           "order by f.SportName,e.ShowOrder,a.DelegationID,a.Gender")
                .arg(QLatin1String(s.tables->eventAthletes), sqlText(s.orgId))
                .arg(s.gameId));
    if (!rows || rows->isEmpty())
        return false;
    StaffTally table;
    int athletes[3] = {0, 0, 0};    // the table's: all, men, women
    int rowAthletes[3] = {0, 0, 0}; // the open row's
    bool rowOpen = false;
    // Appends the three athlete counts to the open row and writes it, with zeros as blank cells.
    // The rowOpen test makes the call before the first delegation do nothing.
    auto closeRow = [&] {
        if (!rowOpen)
            return;
        for (int n : rowAthletes)
            w.RowCells << (n < 1 ? QString() : QString::number(n));
        f.AddRowToTable(&w.RowCells, 1);
        rowOpen = false;
    };
    // A starting value that differs from the first names read, so the first row opens both a sport
    // and a delegation.
    const QString marker = QStringLiteral("XX");
    QString previousSport = marker, previousDelegation = marker;
    for (int r = 0; r < rows->size(); ++r) {
        const QString sport =
            TRVE_Frame::GetRowText(rows, r, QStringLiteral("SportName")).trimmed();
        // Stays empty except on the first row of a sport, so the sport's name is shown once and
        // the rows below it have a blank first cell.
        QString sportShown;
        if (sport != previousSport) {
            previousSport = sport;
            sportShown = sport;
            // Without this reset a delegation that ends one sport and begins the next would count
            // as unchanged, and its athletes of both sports would run into one row.
            previousDelegation = marker;
        }
        const QString delegation =
            TRVE_Frame::GetRowText(rows, r, QStringLiteral("DelegationName")).trimmed();
        if (delegation != previousDelegation) {
            // Has to come before RowCells is replaced, since it still holds the cells of the
            // previous delegation.
            closeRow();
            w.RowCells = QStringList{sportShown, delegation};
            StaffTally staffRow;
            // Uses the second session because the loop goes on reading rows after this query.
            const QJsonArray *staff = f.OpenSqlSecondSession(
                QStringLiteral("Counts;StaffType;Counts_F"),
                QStringLiteral("select StaffType,count(*) as Counts,sum(case when Gender in "
                               "('F','女') then 1 else 0 end) as Counts_F from %1 where OrgID=%2 "
                               "and GameID=%3 and SportID=%4 and DelegationID=%5 and StaffType "
                               "in (1,2,3,4,5,6,7,8,9,10,14,15,16,17) group by StaffType")
                    .arg(QLatin1String(s.tables->staff), sqlText(s.orgId))
                    .arg(s.gameId)
                    .arg(sqlText(
                             TRVE_Frame::GetRowText(rows, r, QStringLiteral("SportID")).trimmed()),
                         sqlText(TRVE_Frame::GetRowText(rows, r, QStringLiteral("DelegationID"))
                                     .trimmed())));
            // A null answer adds nothing: the five staff cells stay blank and the delegation's row
            // is still written.
            for (int k = 0; staff && k < staff->size(); ++k) {
                const int category = staffCategory(readNumber(
                    TRVE_Frame::GetRowText(staff, k, QStringLiteral("StaffType")), s.lenient));
                const int n = TRVE_Frame::GetRowInt(staff, k, QStringLiteral("Counts"));
                const int women = TRVE_Frame::GetRowInt(staff, k, QStringLiteral("Counts_F"));
                // Each group of staff goes into its category and the sum, for this row and for the
                // whole table. Three staff of type 7 with one woman add 3 and 1 to slots 1 and 4
                // of both tallies.
                for (StaffTally *t : {&staffRow, &table}) {
                    t->count[category] += n;
                    t->women[category] += women;
                    t->count[4] += n;
                    t->women[4] += women;
                }
            }
            for (int c = 0; c < 5; ++c)
                w.RowCells << staffRow.cell(c);
            // The row's athlete counts start again here while those of the table run on; the staff
            // tally needs no reset, being made new for each row.
            rowAthletes[0] = rowAthletes[1] = rowAthletes[2] = 0;
            rowOpen = true;
            previousDelegation = delegation;
        }
        // Runs for every answer row, also the one that opened the table row. With 12 for M and 9
        // for F the row ends as 21, 12 and 9. A gender outside the two tests counts in the first
        // figure only, so men and women need not add up to it.
        const int n = TRVE_Frame::GetRowInt(rows, r, QStringLiteral("Counts"));
        const QString gender = TRVE_Frame::GetRowText(rows, r, QStringLiteral("Gender")).trimmed();
        rowAthletes[0] += n;
        athletes[0] += n;
        if (gender == QStringLiteral("M") || gender == QStringLiteral("男")) {
            rowAthletes[1] += n;
            athletes[1] += n;
        } else if (gender == QStringLiteral("F") || gender == QStringLiteral("女")) {
            rowAthletes[2] += n;
            athletes[2] += n;
        }
        pumpEvents(f);
    }
    // The last delegation has no following row to close it, and its cells must be written before
    // RowCells is reused for the totals.
    closeRow();
    w.RowCells = QStringList{QStringLiteral("总  计"), QStringLiteral(" ")};
    for (int c = 0; c < 5; ++c)
        w.RowCells << table.cell(c);
    // Unlike the delegation rows, the totals print a zero as 0.
    for (int n : athletes)
        w.RowCells << QString::number(n);
    f.AddRowToTable(&w.RowCells, 1);
    return true;
}

} // namespace

// A blank sport id selects the table of all sports, anything else the table of one sport. The
// title and heading are written first, then the columns are settled, because the age groups decide
// their number, and last a body fills the rows.
void TReportForm::BuildEntryHeadcount(const QString &orgId, int gameId, const QString &sportId,
                                      int entrySource, bool append, bool finish) {
    TRVE_Frame &frame = *myRVE;
    const BookletRules &rules = bookletRules(flavourOf(*this));
    const bool oneSport = !sportId.trimmed().isEmpty();
    const std::optional<OperatorRow> op =
        readOperator(frame, orgId, !rules.operatorRowRequired, rules.lenientNumbers);
    if (!op)
        return;
    // Both queries return the same fields so that one set of reads serves them. The variant for
    // all sports supplies a blank as SportName, which trims to empty.
    const QJsonArray *game =
        oneSport
            ? frame.OpenSql(QStringLiteral("GameName;EntrySourceType;SportName;GameClass;GameUnit"),
                            QStringLiteral("select c.GameName,c.EntrySourceType,SportName,"
                                           "GameClass,GameUnit from Info_Game_Sports a left "
                                           "outer join Info_Games c on a.OrgID=c.OrgID and "
                                           "a.GameID=c.GameID where a.OrgID=%1 and "
                                           "a.GameID=%2 and a.SportID=%3")
                                .arg(sqlText(orgId))
                                .arg(gameId)
                                .arg(sqlText(sportId)))
            : frame.OpenSql(QStringLiteral("GameName;EntrySourceType;SportName;GameClass;GameUnit"),
                            QStringLiteral("select c.GameName,c.EntrySourceType,' ' as "
                                           "SportName,GameClass,GameUnit from Info_Games c "
                                           "where c.OrgID=%1 and c.GameID=%2")
                                .arg(sqlText(orgId))
                                .arg(gameId));
    if (!game || game->isEmpty())
        return;
    const QString gameName = TRVE_Frame::GetRowText(game, 0, QStringLiteral("GameName")).trimmed();
    const QString sportName =
        TRVE_Frame::GetRowText(game, 0, QStringLiteral("SportName")).trimmed();
    const int gameClass = readNumber(TRVE_Frame::GetRowText(game, 0, QStringLiteral("GameClass")),
                                     rules.lenientNumbers);
    const int sourceType = TRVE_Frame::GetRowInt(game, 0, QStringLiteral("EntrySourceType"));

    Setup s;
    s.orgId = orgId;
    s.gameId = gameId;
    s.sportId = sportId;
    s.selector = entrySource;
    s.op = *op;
    const ScopeInput scopeInput{*op, gameClass, sourceType, entrySource};
    // The flavour's rules choose how the scope is worked out; from here on both bodies apply it
    // through scopeTerms, and its unit also appears in the titles.
    s.scope = rules.plainUnitScope ? plainUnitScope(scopeInput, true) : headcountScope(scopeInput);
    s.tables = &entrySourceTables(entrySource);
    s.lenient = rules.lenientNumbers;
    const QString unit = s.scope.unit;
    // Keeps the sport from being named twice when the game's name already contains it; always
    // false for all sports.
    const bool sportShown = oneSport && !sportInGameName(gameName, sportName);
    // Each optional part brings its own underscore, so leaving one out leaves no gap: game 市运会 and
    // sport 游泳 without a unit give 市运会_游泳_报名人数统计表, then the table set's tag.
    startSection(frame, append,
                 gameName + QLatin1Char('_') +
                     (sportShown ? sportName + QLatin1Char('_') : QString()) +
                     (unit.isEmpty() ? QString() : unit + QLatin1Char('_')) +
                     QStringLiteral("报名人数统计表") + QString::fromUtf8(s.tables->printTitleTag));
    frame.AddTextLineToPaper(
        gameName +
            (unit.isEmpty() ? QStringLiteral("各代表队报名人数统计表\r")
                            : QStringLiteral("代表队报名人数统计表\r") + unit + QLatin1Char(' ')) +
            (oneSport ? (sportShown ? sportName : QString()) : QStringLiteral("所有项目")) +
            QString::fromUtf8(s.tables->headingTag),
        8, 1);

    QString captions = oneSport ? kOneSportCaptions : kAllSportsCaptions;
    QString specs = oneSport ? kOneSportSpecs : kAllSportsSpecs;
    int groupCount = 0;
    if (oneSport) {
        const QJsonArray *groups = frame.OpenSql(
            QStringLiteral("GroupName;Counts;Gender"),
            QStringLiteral("select GroupName,count(*) as Counts,min(GroupShowOrder) as "
                           "GroupShowOrder,min(Gender) as Gender from Info_Game_Sport_Groups a "
                           "where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3 group by GroupName "
                           "order by min(GroupShowOrder),GroupName")
                .arg(sqlText(orgId))
                .arg(gameId)
                .arg(sqlText(sportId)));
        groupCount = groups ? int(groups->size()) : 0;
        // Groups are counted by name, so groups of different gender with one name share a column.
        // A single group gets none and s.groups stays empty.
        if (groupCount >= 2) {
            for (int r = 0; r < groupCount; ++r) {
                const QString name =
                    TRVE_Frame::GetRowText(groups, r, QStringLiteral("GroupName")).trimmed();
                // The group list, captions and specs must grow together: three groups make 8 + 3
                // columns, and countCells adds one cell for each name in the list. The same name
                // is also part of the key in the server's answer.
                s.groups << name;
                captions += QLatin1Char(';') + name;
                specs += QStringLiteral(";60C");
            }
        }
    }
    // Lives until the method returns and so spans the row loops, one of which pumps events.
    const GeneratorRun run;
    if (run.refused())
        return;
    frame.BeginTitledTable(captions, specs, EntryCells::headcountTextStyle(groupCount, oneSport), 1,
                           3);
    // The added group columns widen the table, so the page setting changes at the same limit of
    // two groups. For all sports groupCount is still 0.
    frame.SetPageOrientation(groupCount >= 2 ? 1 : 0);
    // The rows collect in the table opened above and reach the paper only with WriteTableToPaper;
    // a body that finds no delegation returns false before adding one.
    if (!(oneSport ? oneSportBody(*this, s) : allSportsBody(*this, s)))
        return;
    frame.WriteTableToPaper(1);
    frame.AddTextLineToPaper(
        QStringLiteral(
            "\r【运动员年龄组人数，方括号[]内为男子运动员人数，圆括号()内为女子运动员人数】\r"),
        31, 1);
    // With finish false the report stays open, so a caller can add further sections.
    if (finish)
        frame.FinishReport();
}
