// The entry list of one sport per event: a heading per group and per event with its number of
// entries, four entries to a row, team events one cell per team entry, and a legend.
#include "EntryCells.h"
#include "GameReportFrame.h"
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>

using namespace GameReport;
using namespace ReportGen;

namespace {

// These names go to OpenSql with the select of entryQuery, and EventWriter reads its fields by
// them. A new field needs adding here and under the same name in the select. IsNonQuota comes from
// the event entry, IsNonQuotab from the athlete's record.
const QString kFields = QStringLiteral(
    "AthleteID;EventID;IsReserved;IsTeamMember;IsNonQuota;IsNonQuotab;DelegationID;Name;"
    "GroupGender;Gender;DelegationName;EntryDelegationName;ShortName;EnrollID;Bone;SchoolGrade"
    ";GroupName;AthletesLimited;Height;Weight;IsNonLocal;IsFirstClass;ScoreType;Result;RankNo;"
    "EntryName;EntryID;EntryNo;EventName;EventTypeNo;EntriesLimited"
    ";IsFetchin;AgreementDelegationID;DoubleDelegationID;ShirtNo;Position;LeftRight;HandleType;"
    "HitNo;IsGoalKeeper;ResultTitle;Result2;ResultTitle2;Result3;ResultTitle3;Result4;"
    "ResultTitle4;IsCrossDelegation");

// Builds the query for one row per athlete and event. Its order matters as much as its fields:
// EventWriter detects a new group, event or team entry by comparing neighbouring rows, so groups,
// events and entries must arrive together.
QString entryQuery(const QString &orgId, int gameId, const QString &sportId,
                   const EntrySourceTables &t, bool equestrian, const Scope &scope,
                   const OperatorRow &op) {
    // For equestrian events the horse names and passports are selected under the names Result to
    // Result4, so the code that reads the rows needs no case of its own for them.
    const QString results =
        equestrian ? QStringLiteral("b.HorseName as Result,b.HorsePassport as Result2,"
                                    "b.HorseName2 as Result3,b.HorsePassport2 as Result4,'' as "
                                    "ResultTitle,'' as ResultTitle2,'' as ResultTitle3,'' as "
                                    "ResultTitle4,'' as Result5,'' as ResultTitle5")
                   : QStringLiteral("c.Result,c.ResultTitle,c.Result2,c.ResultTitle2,c.Result3,"
                                    "c.ResultTitle3,c.Result4,c.ResultTitle4,c.Result5,"
                                    "c.ResultTitle5");
    // The left joins keep an athlete whose group, delegation or entry record is missing. The event
    // record is different: without one, both tests on d compare with null and the row is dropped.
    // The first five placeholders are filled by one arg call in a single pass, then gameId and
    // sportId take %6 and %7.
    return QStringLiteral(
               "select a.AthleteID,a.EventID,a.IsReserved,a.IsTeamMember,a.IsNonQuota,"
               "b.IsNonQuota as IsNonQuotab,b.DelegationID,b.Name,f.Gender as GroupGender,"
               "b.Gender,h.DelegationName as EntryDelegationName,e.DelegationName,e.ShortName,"
               "b.EnrollID,b.Bone,b.SchoolGrade,f.GroupName,f.AthletesLimited,b.Height,b.Weight,"
               "b.IsNonLocal,b.IsFirstClass,b.ScoreType,c.RankNo,c.EntryName,a.EntryID,a.EntryNo,"
               "d.EventName,d.EventTypeNo,EntriesLimited,b.IsFetchin,b.AgreementDelegationID,"
               "b.DoubleDelegationID,b.ShirtNo,b.Position,b.LeftRight,b.HandleType,b.HitNo,"
               "b.IsGoalKeeper,c.IsCrossDelegation,%1 from %2 a left outer join %3 b on "
               "a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID and "
               "a.SportID=b.SportID left outer join (%4 c left outer join "
               "Info_Game_Delegations h on c.OrgID=h.OrgID and c.GameID=h.GameID and "
               "c.DelegationID=h.DelegationID) on a.OrgID=c.OrgID and a.GameID=c.GameID and "
               "a.SportID=c.SportID and a.EventID=c.EventID and a.EntryID=c.EntryID left outer "
               "join Info_Game_Sport_Events d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
               "a.SportID=d.SportID and a.EventID=d.EventID left outer join "
               "Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
               "a.DelegationID=e.DelegationID left outer join Info_Game_Sport_Groups f on "
               "a.OrgID=f.OrgID and a.GameID=f.GameID and a.SportID=f.SportID and "
               "a.GroupID=f.GroupID where a.OrgID=%5 and a.GameID=%6 and a.SportID=%7 and "
               "(d.OnlyResultFlag=0 or d.EventTypeNo=8)")
               .arg(results, QLatin1String(t.eventAthletes), QLatin1String(t.athleteInfo),
                    QLatin1String(t.eventEntries), sqlText(orgId))
               .arg(gameId)
               .arg(sqlText(sportId)) +
           scopeTerms(scope, op, QStringLiteral("b.Unit2"), QStringLiteral("b.SchoolID")) +
           QStringLiteral(" order by f.GroupShowOrder,a.GroupID,a.EventID,h.ShowOrder,a.EntryID,"
                          "a.EntryNo");
}

// Turns the sorted rows into headings and tables in one pass, remembering the current group, event
// and team entry. An athlete's cell is complete at once. A team's cell waits in m_pending until
// its last member has been counted, so it is written by the next team entry or by closeTable.
// Cells gather in the form's RowCells, which nothing else may change during the walk.
class EventWriter {
public:
    EventWriter(TReportForm &window, const QString &orgId, int gameId, const QString &sportId,
                const EntrySourceTables &t, const Scope &scope, bool boat, bool resultsShown,
                int tableStyle)
        : w(window), f(*window.myRVE), org(orgId), game(gameId), sport(sportId), tables(t),
          m_scope(scope), m_boat(boat), m_resultsShown(resultsShown), m_tableStyle(tableStyle) {}

    // `rows` must not be null; the caller checks that. m_processed rises after each row, so it is
    // 0 only while the first row is handled. The last closeTable writes the team entry and the
    // part-filled row that no later row would push out.
    void walk(const QJsonArray *rows) {
        for (int r = 0; r < rows->size(); ++r) {
            row(rows, r);
            pumpEvents(f);
            ++m_processed;
        }
        closeTable();
    }

private:
    QString text(const QJsonArray *rows, int r, const char *field) const {
        return TRVE_Frame::GetRowText(rows, r, QString::fromLatin1(field)).trimmed();
    }
    int number(const QJsonArray *rows, int r, const char *field) const {
        return TRVE_Frame::GetRowInt(rows, r, QString::fromLatin1(field));
    }
    // The buffer restarts with one blank cell, which fills the narrow left margin column. A size
    // of 1 therefore means that no entry is waiting.
    void writeRow() {
        f.WriteTxtToTableRow(&w.RowCells, m_rowIndex++, 1);
        w.RowCells = QStringList{QString()};
    }
    // Three members give "(3人)". Zero gives nothing, which keeps the suffix off tables of single
    // athletes, where m_members stays 0.
    QString memberSuffix() const {
        return m_members > 0 ? QStringLiteral("(%1人)").arg(m_members) : QString();
    }
    // Writes out what is still waiting and ends the table. Calling it twice is harmless, as
    // happens when a group change also brings an event change, because the second call finds no
    // open table. The suffix has to be taken before m_members is reset.
    void closeTable() {
        if (!m_tableOpen)
            return;
        m_pending += memberSuffix();
        m_members = 0;
        if (!m_pending.isEmpty())
            w.RowCells << m_pending;
        // With 6 athletes the first 4 are already written and the buffer holds the margin and 2
        // cells, so a last row follows. With 8 only the margin is left and no empty row is added.
        if (w.RowCells.size() >= 2)
            writeRow();
        f.WriteTableToPaper(0);
        m_tableOpen = false;
        m_pending.clear();
    }
    // Needed at each new group and event: otherwise a delegation that ends one event and begins
    // the next could be taken for a further member of its old team.
    void unsetTeamEntry() {
        m_teamDelegation.clear();
        m_teamEntryId = -1;
        m_teamLimit = -1;
    }
    // The number for an event's heading. Team events limited to one entry count distinct
    // delegations, which matches teamRow, where such a delegation fills one cell whatever its
    // entry numbers: two entries of one delegation count as 1. Other events count entry records.
    QString eventCount(const QJsonArray *rows, int r, int eventType) {
        const bool delegations = eventType >= 4 && number(rows, r, "EntriesLimited") == 1;
        QString sql = QStringLiteral("select %1 as Counts from %2 a left outer join "
                                     "Info_Game_Delegations e on a.OrgID=e.OrgID and "
                                     "a.GameID=e.GameID and a.DelegationID=e.DelegationID where "
                                     "a.OrgID=%3 and a.GameID=%4 and a.SportID=%5 and a.EventID=%6")
                          .arg(delegations ? QStringLiteral("Count(distinct a.DelegationID)")
                                           : QStringLiteral("Count(*)"),
                               QLatin1String(tables.eventEntries), sqlText(org))
                          .arg(game)
                          .arg(sqlText(sport), sqlText(text(rows, r, "EventID")));
        if (!m_scope.unit.isEmpty())
            sql += QStringLiteral(" and e.DelegationEnroll=") + sqlText(m_scope.unit);
        // The outer rows are still being walked at this point, so this query runs on the second
        // session instead of going through OpenSql.
        const QJsonArray *counts = f.OpenSqlSecondSession(QStringLiteral("Counts"), sql);
        if (!counts || counts->isEmpty())
            return QStringLiteral("0");
        return TRVE_Frame::GetRowText(counts, 0, QStringLiteral("Counts"));
    }

    // The group is tested before the event, and the event before the cell, because each level
    // resets the ones below it.
    void row(const QJsonArray *rows, int r) {
        const QString delegation = text(rows, r, "EntryDelegationName");
        const QString group = text(rows, r, "GroupName");
        const QString gender = text(rows, r, "GroupGender");
        const QString event = text(rows, r, "EventName");
        const int eventType = number(rows, r, "EventTypeNo");
        // Once set, this stays set for the rest of the walk. It affects the marks of this row and
        // later ones, not of cells already written.
        if (number(rows, r, "AthletesLimited") < 0)
            m_noLimit = true;
        // m_groupSet makes the first row open a group even when its group name and gender are both
        // empty and so equal the initial values.
        if (!m_groupSet || group != m_group || gender != m_gender) {
            closeTable();
            m_groupSet = true;
            m_group = group;
            m_gender = gender;
            // Forces a new heading and table when the next group starts with an event of the same
            // name, such as 100米 for men followed by 100米 for women.
            m_eventSet = false;
            unsetTeamEntry();
            // A blank line separates groups; the first one has none above it.
            if (m_processed > 0)
                f.AddTextLineToPaper(QString(), 0, 0);
            f.AddTextLineToPaper(EntryCells::groupHeading(group, gender, true), 8, 1);
            m_members = 0;
        }
        if (!m_eventSet || event != m_event) {
            closeTable();
            m_eventSet = true;
            m_event = event;
            unsetTeamEntry();
            const QString heading = EntryCells::eventHeading(
                text(rows, r, "EventName"), eventCount(rows, r, eventType), eventType, m_boat);
            f.AddTextLineToPaper(heading, 8, 0);
            m_cells = 0;
            m_members = 0;
            m_pending.clear();
            // Six columns: a margin of 20, four entries of 100 and another margin of 20. The blank
            // first cell in RowCells and the tests for a multiple of 4 depend on this layout.
            f.BeginEmptyTable(QStringLiteral("20;100;100;100;100;20"), 1, 6, m_tableStyle, 0, 0, 0);
            m_tableOpen = true;
            m_rowIndex = 0;
            w.RowCells = QStringList{QString()};
        }
        // Event types from 4 up are team events with one cell per entry. In boat sports they are
        // listed athlete by athlete all the same.
        if (eventType >= 4 && !m_boat)
            teamRow(rows, r, delegation);
        else
            athleteRow(rows, r, eventType);
    }

    // The first row of a team entry starts its cell, and further rows only raise the member count.
    // Three rows of entry 1 followed by a row of entry 2 from the same delegation close the first
    // cell with "(3人)" and begin another. With a limit of 1 the entry number is ignored and all
    // neighbouring rows of the delegation count as one team.
    void teamRow(const QJsonArray *rows, int r, const QString &delegation) {
        const int entryId = number(rows, r, "EntryID");
        if (delegation == m_teamDelegation && (entryId == m_teamEntryId || m_teamLimit == 1)) {
            ++m_members;
            return;
        }
        m_teamDelegation = delegation;
        // A count above 0 means the previous team's cell is still pending. It is completed here,
        // while m_members still holds that team's number. The row is therefore written when the
        // fifth team begins, not when the fourth does; a fourth team that is the last is left to
        // closeTable.
        if (m_cells > 0) {
            w.RowCells << m_pending + memberSuffix();
            m_pending.clear();
            if (m_cells % 4 == 0)
                writeRow();
        }
        ++m_cells;
        const int limit = number(rows, r, "EntriesLimited");
        m_pending += EntryCells::teamEntryLabel(
            delegation, text(rows, r, "EntryName"),
            TRVE_Frame::HasRowText(rows, r, QStringLiteral("IsCrossDelegation")), limit,
            text(rows, r, "Result"), m_resultsShown);
        // The old count ends only after its suffix was used above; the current row is then the new
        // team's first member.
        m_members = 0;
        m_teamEntryId = entryId;
        m_teamLimit = limit;
        ++m_members;
    }

    // Each athlete is a finished cell, so the row is written as soon as the fourth, eighth and so
    // on is added. This differs from teamRow, where the full row waits for the next team.
    void athleteRow(const QJsonArray *rows, int r, int eventType) {
        ++m_cells;
        EntryCells::EventCellInput in;
        in.marks.scoreType = number(rows, r, "ScoreType");
        in.marks.agreementDelegationId = text(rows, r, "AgreementDelegationID");
        in.marks.doubleDelegationId = text(rows, r, "DoubleDelegationID");
        in.marks.isNonLocal = text(rows, r, "IsNonLocal");
        // The same field is handed over twice, as a number and as untrimmed text, because
        // EventCellInput's marks keep both.
        in.marks.isNonQuota = number(rows, r, "IsNonQuota");
        in.marks.isNonQuotaText = TRVE_Frame::GetRowText(rows, r, QStringLiteral("IsNonQuota"));
        in.marks.isFetchin =
            EntryCells::flagSet(TRVE_Frame::GetRowText(rows, r, QStringLiteral("IsFetchin")));
        in.marks.negativeLimitSeen = m_noLimit;
        in.name = text(rows, r, "Name");
        in.shortName = text(rows, r, "ShortName");
        in.entryName = text(rows, r, "EntryName");
        in.result = text(rows, r, "Result");
        in.crossDelegation = TRVE_Frame::HasRowText(rows, r, QStringLiteral("IsCrossDelegation"));
        in.eventTypeNo = eventType;
        in.entriesLimited = number(rows, r, "EntriesLimited");
        in.resultsShown = m_resultsShown;
        // Text other than empty or "0" marks a reserve, so "1" and "True" both count.
        const QString reserve = text(rows, r, "IsReserved");
        in.reserve = !reserve.isEmpty() && reserve != QStringLiteral("0");
        in.teamMember = EntryCells::flagSet(text(rows, r, "IsTeamMember"));
        w.RowCells << EntryCells::eventListCell(in, flavourOf(w));
        m_pending.clear();
        if (m_cells % 4 == 0)
            writeRow();
    }

    // The form, its frame and the source tables are held by reference and must outlive the writer.
    // The scope and the keys are copies.
    TReportForm &w;
    TRVE_Frame &f;
    const QString org;
    const int game;
    const QString sport;
    const EntrySourceTables &tables;
    const Scope m_scope;
    const bool m_boat, m_resultsShown;
    const int m_tableStyle;

    bool m_groupSet = false, m_eventSet = false, m_tableOpen = false, m_noLimit = false;
    // m_pending holds the label of the team entry whose members are still being counted; it is
    // empty in events listed by athlete.
    QString m_group, m_gender, m_event, m_pending, m_teamDelegation;
    int m_teamEntryId = -1, m_teamLimit = -1;
    // m_cells counts the entries of the current event and m_rowIndex the rows of its table; both
    // restart with each event. m_members belongs to the current team entry, and m_processed runs
    // through the whole list.
    int m_cells = 0, m_members = 0, m_rowIndex = 0, m_processed = 0;
};

} // namespace

// Checks that can end the list come first, then title and heading, then the query and the walk.
// The return for a team sport in a booklet stands before startSection, so the booklet gains no
// empty section.
void TReportForm::BuildEventEntryList(const QString &orgId, int gameId, const QString &sportId,
                                      int entrySource, bool append, bool finish) {
    TRVE_Frame &frame = *myRVE;
    const BookletRules &rules = bookletRules(flavourOf(*this));
    const std::optional<SportSettings> s = readSportSettings(frame, orgId, gameId, sportId, false);
    if (!s)
        return;
    const int sportClass = EntryCells::sportClass(s->sportEnroll);
    if (sportClass == 0 && append)
        return; // a team sport has no event list in the booklet
    // The event list reads every number of its rows leniently, the operator's kind too.
    const std::optional<OperatorRow> op = readOperator(frame, orgId, false, true);
    if (!op)
        return;
    const ScopeInput scopeInput{*op, s->gameClass, s->entrySourceType, entrySource};
    const Scope scope =
        rules.plainUnitScope ? plainUnitScope(scopeInput, false) : eventListScope(scopeInput);
    const EntrySourceTables &tables = entrySourceTables(entrySource);
    const bool equestrian =
        rules.horseResults && s->sportEnroll.trimmed() == QStringLiteral("马术");
    // Horses are carried in the result fields, so an equestrian list shows them even when the
    // sport's settings ask for no results.
    const bool resultsShown = s->needResult || equestrian;
    // The sport's name is left out when the game's name already contains it. With a unit in scope,
    // the unit's name and 报项清单 replace the general list name, here and in the heading below.
    startSection(frame, append,
                 s->gameName + QLatin1Char('_') +
                     (sportInGameName(s->gameName, s->sportName)
                          ? QString()
                          : s->sportName + QLatin1Char('_')) +
                     (scope.unit.isEmpty() ? QStringLiteral("各项目参赛运动员名单")
                                           : scope.unit + QStringLiteral("_报项清单")) +
                     QString::fromUtf8(tables.printTitleTag));
    frame.AddTextLineToPaper(
        gameAndSport(s->gameName, s->sportName) + QString::fromUtf8(tables.headingTag) +
            (scope.unit.isEmpty() ? QStringLiteral("\r各项目参赛运动员名单")
                                  : QLatin1Char('\r') + scope.unit + QStringLiteral("报项清单")),
        6, 1);
    const GeneratorRun run;
    if (run.refused())
        return;
    const QJsonArray *rows =
        frame.OpenSql(kFields, entryQuery(orgId, gameId, sportId, tables, equestrian, scope, *op));
    // Without entries the heading stands alone: legend and FinishReport are skipped, whatever
    // `finish` says.
    if (!rows || rows->isEmpty())
        return;
    // The writer exists only for this statement, so its references to the form and the tables stay
    // valid throughout. Table style 3 is used only for sport class 1 with results shown, otherwise
    // 0.
    EventWriter(*this, orgId, gameId, sportId, tables, scope, EntryCells::boatSport(s->sportEnroll),
                resultsShown, (sportClass == 1 && resultsShown) ? 3 : 0)
        .walk(rows);
    frame.AddTextLineToPaper(QStringLiteral(" "), 31, 1);
    frame.AddTextLineToPaper(entryLegend(s->nonLocalTitle, s->nonQuotaTitle), 31, 1);
    if (finish)
        frame.FinishReport();
}
