// The entry statistics of a sport's events: entries and athletes per event, by gender and by
// competition group, with a totals row.
#include "EntryStatistics.h"
#include "GameReportFrame.h"
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>

using namespace EntryStatistics;
using namespace GameReport;
using namespace ReportGen;

// Reads the settings, writes the headings, works out the table's shape from the sport's groups,
// and only then asks for the counts. The accumulator takes in all count rows before a single table
// row is drawn. Returns before startSection leave the paper as it was.
void TReportForm::BuildEventEntryStatistics(const QString &orgId, int gameId,
                                            const QString &sportId, int entrySource, bool append,
                                            bool finish) {
    const GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &f = *myRVE;
    const BookletRules &rules = bookletRules(flavourOf(*this));
    const std::optional<OperatorRow> op =
        readOperator(f, orgId, !rules.operatorRowRequired, rules.lenientNumbers);
    if (!op)
        return;
    const std::optional<SportSettings> sport =
        readSportSettings(f, orgId, gameId, sportId, false, rules.statisticsWithoutLookups);
    if (!sport)
        return;
    const ScopeInput scopeInput{*op, sport->gameClass, sport->entrySourceType, entrySource};
    const Scope scope =
        rules.plainUnitScope ? plainUnitScope(scopeInput, true) : canonicalScope(scopeInput);
    const EntrySourceTables &tables = entrySourceTables(entrySource);
    const CountUnit unit = countUnit(sport->sportEnroll);
    // Worked out once for title and heading, so that both name the sport or both leave it out.
    const bool sportShown = !sportInGameName(sport->gameName, sport->sportName);

    startSection(f, append,
                 sport->gameName + QLatin1Char('_') +
                     (sportShown ? sport->sportName + QLatin1Char('_') : QString()) +
                     (scope.unit.isEmpty() ? QString() : scope.unit + QLatin1Char('_')) +
                     QStringLiteral("各项目报名统计表") + QString::fromUtf8(tables.printTitleTag));
    // The carriage return splits the heading: game and list name stand on the first line, then
    // unit, sport and source tag on the second.
    f.AddTextLineToPaper(sport->gameName + QStringLiteral("各项目报名统计表\r") +
                             (scope.unit.isEmpty() ? QString() : scope.unit + QLatin1Char(' ')) +
                             (sportShown ? sport->sportName : QString()) +
                             QString::fromUtf8(tables.headingTag),
                         8, 1);

    // Three queries share this condition, and it is written for the alias `a`. Each of them must
    // therefore give that alias to the table that holds OrgID, GameID and SportID.
    const QString keys = QStringLiteral("a.OrgID=%1 and a.GameID=%2 and a.SportID=%3")
                             .arg(sqlText(orgId))
                             .arg(gameId)
                             .arg(sqlText(sportId));
    const QJsonArray *genders = f.OpenSql(
        QStringLiteral("Counts"),
        QStringLiteral("select count(distinct Gender) as Counts from Info_Game_Sport_Groups a "
                       "where ") +
            keys);
    // Flavours that work without lookups carry on when this answer is missing, and genderMode is
    // then false.
    if ((!genders || genders->isEmpty()) && !rules.statisticsWithoutLookups)
        return;
    // The table is split by gender only when the sport's groups have more than one: groups for 男
    // and 女 count 2 and split it, groups for 男 alone count 1 and don't.
    const bool genderMode = genders && !genders->isEmpty() &&
                            readNumber(TRVE_Frame::GetRowText(genders, 0, QStringLiteral("Counts")),
                                       rules.lenientNumbers) > 1;
    QList<GroupName> groups;
    // Groups are merged by name. If a men's and a women's group are both called 甲组, they give one
    // row with Counts 2, and min(Gender) names just one of the two genders. Sorting by the lowest
    // GroupID keeps the order of the groups' own numbers.
    const QJsonArray *names = f.OpenSql(
        QStringLiteral("GroupName;Counts;Gender"),
        QStringLiteral("select a.GroupName,count(*) as Counts,min(a.Gender) as Gender from "
                       "Info_Game_Sport_Groups a where ") +
            keys + QStringLiteral(" group by a.GroupName order by min(a.GroupID)"));
    for (int r = 0; names && r < names->size(); ++r)
        groups << GroupName{TRVE_Frame::GetRowText(names, r, QStringLiteral("GroupName")),
                            TRVE_Frame::GetRowInt(names, r, QStringLiteral("Counts")),
                            TRVE_Frame::GetRowText(names, r, QStringLiteral("Gender"))};
    // Captions, column specs and text style follow from the count unit, the gender split and the
    // groups alone, so they are known before any count is read.
    Accumulator table(unit, genderMode, groups, flavourOf(*this));
    // The landscape table is set up before its rows are asked for.
    f.BeginTitledTable(table.captions(), table.specs(), table.textStyle(), 1, 3);
    f.SetPageOrientation(1);

    // Two measures per event, membership flag, gender and group: two teams of four give
    // Athlete_Counts 8 and Entry_Counts 2. The arg call covers only the literal before `keys`, so
    // the values appended after it are not searched for placeholders.
    const QJsonArray *rows = f.OpenSql(
        QStringLiteral("EventName;IsTeamMember;Gender;GroupName;Athlete_Counts;Entry_Counts"),
        QStringLiteral(
            "select c.EventName,a.IsTeamMember,b.Gender,d.GroupName,count(*) as Athlete_Counts,"
            "count(distinct a.EntryID) as Entry_Counts from %1 a left outer join %2 b on "
            "a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID and "
            "a.SportID=b.SportID left outer join Info_Game_Sport_Groups d on a.OrgID=d.OrgID and "
            "a.GameID=d.GameID and a.SportID=d.SportID and a.GroupID=d.GroupID left outer join "
            "Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
            "a.DelegationID=e.DelegationID left outer join Info_Game_Sport_Events c on "
            "a.OrgID=c.OrgID and a.GameID=c.GameID and a.SportID=c.SportID and "
            "a.EventID=c.EventID where ")
                .arg(QLatin1String(tables.eventAthletes), QLatin1String(tables.athleteInfo)) +
            keys + QStringLiteral(" and (c.OnlyResultFlag=0 or c.EventTypeNo=8)") +
            scopeTerms(scope, *op, QStringLiteral("b.Unit2"), QStringLiteral("b.SchoolID")) +
            QStringLiteral(" group by c.OnlyResultFlag,c.EventName,a.IsTeamMember,b.Gender,"
                           "d.GroupName order by c.OnlyResultFlag,c.EventName,a.IsTeamMember,"
                           "b.Gender,d.GroupName"));
    // Without entries the table that was begun is never written to the paper, and FinishReport is
    // not reached.
    if (!rows || rows->isEmpty())
        return;
    for (int r = 0; r < rows->size(); ++r) {
        CountRow row;
        row.eventName = TRVE_Frame::GetRowText(rows, r, QStringLiteral("EventName"));
        const QString teamMember =
            TRVE_Frame::GetRowText(rows, r, QStringLiteral("IsTeamMember")).trimmed();
        // Empty text and "0" mean no team member; other text means one.
        row.teamMember = !teamMember.isEmpty() && teamMember != QStringLiteral("0");
        row.gender = TRVE_Frame::GetRowText(rows, r, QStringLiteral("Gender"));
        row.groupName = TRVE_Frame::GetRowText(rows, r, QStringLiteral("GroupName"));
        row.athletes = TRVE_Frame::GetRowInt(rows, r, QStringLiteral("Athlete_Counts"));
        row.entries = TRVE_Frame::GetRowInt(rows, r, QStringLiteral("Entry_Counts"));
        table.add(row);
    }
    // The finished rows are asked for only after the last add, because the totals row needs all
    // counts. Each is copied into RowCells, the buffer that AddRowToTable takes by pointer.
    for (const QStringList &cells : table.rows()) {
        RowCells = cells;
        f.AddRowToTable(&RowCells, 1);
    }
    f.WriteTableToPaper(1);
    f.AddTextLineToPaper(QString(), 8, 1);
    // With `finish` false the report stays open, so that a caller can append another section.
    if (finish)
        f.FinishReport();
}
