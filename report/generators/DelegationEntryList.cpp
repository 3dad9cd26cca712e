// The entry list of one sport per delegation: staff lines, then the athletes of each group, one
// to four per row by the sport's list type, each with marks and events, and a legend.
#include "EntryCells.h"
#include "GameReportFrame.h"
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>

using namespace GameReport;
using namespace ReportGen;

namespace DelegationList {

// One table shape. The specs are column widths separated by semicolons, and columns must equal
// their number: "20;100;100;100;100;20" goes with 6. After perRow athletes newAthlete() starts a
// new row, and bodyStyle serves the table as well as the blank line between two tables.
struct Layout {
    const char *specs;
    int columns;
    int perRow;
    int bodyStyle;
};

// List types 1 to 4 take entries 0 to 3, and a number outside that range falls back to entry 3,
// four names to a row: type 2 gives index 1, types 0 and 9 give index 3. The array is static, so
// the returned reference stays valid for the ListWriter that keeps it.
const Layout &layout(int listType) {
    static const Layout layouts[] = {
        {"10;20;50;50;86;86;86;86;10", 9, 1, 12},
        {"20;30;80;100;30;80;100;20", 8, 2, 11},
        {"20;30;60;50;60;30;60;50;60;40", 10, 2, 11},
        {"20;100;100;100;100;20", 6, 4, 11},
    };
    return layouts[(listType >= 1 && listType <= 4) ? listType - 1 : 3];
}

// The columns handed to OpenSql with the athlete query. Apart from letter case, each name matches
// a column or alias of selection(), so a field added for the row walk belongs in both places.
// EventID, GroupShowOrder and ShowOrder are selected for sorting and are not listed here.
const QString kFields = QStringLiteral(
    "AthleteID;IsReserved;IsTeamMember;IsNonQuota;IsNonQuotab;DelegationID;Name;Gender;"
    "GroupGender;DelegationName;EnrollID;Bone;SchoolGrade"
    ";GroupName;AthletesLimited;Height;Weight;IsNonLocal;IsFirstClass;ScoreType;Result;RankNo;"
    "EntryName;EntryID;EntryNo;EventName;EventTypeNo;EntriesLimited"
    ";IsFetchin;AgreementDelegationID;DoubleDelegationID;ShirtNo;ShirtNo1;Position;LeftRight;"
    "HandleType;HitNo;BibID;IsGoalKeeper;ResultTitle;Result2;ResultTitle2;Result3;ResultTitle3;"
    "Result4;ResultTitle4");

// The selection shared by every athlete query; `groupGender` and `bone` vary.
QString selection(const EntrySourceTables &t, const QString &groupGender, const QString &bone) {
    // The rows start from the event athletes table (%3). The joins are left outer joins, so an
    // entry whose athlete, event or group data is absent still yields a row, with those columns
    // null. The arguments %1 and %2 are SQL expressions, while %3 to %5 are table names that
    // depend on the entry source.
    return QStringLiteral(
               "select a.AthleteID,a.IsReserved,a.IsTeamMember,a.IsNonQuota,b.IsNonQuota as "
               "IsNonQuotab,b.DelegationID,b.Name,b.Gender,%1 as GroupGender,e.DelegationName,"
               "b.EnrollID,b.SchoolGrade,%2 as Bone,a.EventID,f.GroupShowOrder,e.ShowOrder,"
               "f.GroupName,f.AthletesLimited,b.Height,b.Weight,b.IsNonLocal,b.IsFirstClass,"
               "b.ScoreType,c.Result,c.RankNo,c.EntryName,a.EntryID,a.EntryNo,d.eventName,"
               "d.EventTypeNo,EntriesLimited,b.IsFetchin,b.AgreementDelegationID,"
               "b.DoubleDelegationID,b.ShirtNo,b.ShirtNo1,b.Position,b.LeftRight,b.HandleType,"
               "b.HitNo,b.BibID,b.IsGoalKeeper,c.ResultTitle,c.Result2,c.ResultTitle2,c.Result3,"
               "c.ResultTitle3,c.Result4,c.ResultTitle4 from %3 a left outer join %4 b on "
               "a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID and "
               "a.SportID=b.SportID left outer join %5 c on a.OrgID=c.OrgID and "
               "a.GameID=c.GameID and a.SportID=c.SportID and a.EventID=c.EventID and "
               "a.EntryID=c.EntryID left outer join Info_Game_Sport_Events d on "
               "a.OrgID=d.OrgID and a.GameID=d.GameID and a.SportID=d.SportID and "
               "a.EventID=d.EventID left outer join Info_Game_Delegations e on "
               "a.OrgID=e.OrgID and a.GameID=e.GameID and a.DelegationID=e.DelegationID left "
               "outer join Info_Game_Sport_Groups f on a.OrgID=f.OrgID and a.GameID=f.GameID "
               "and a.SportID=f.SportID and a.GroupID=f.GroupID")
        .arg(groupGender, bone, QLatin1String(t.eventAthletes), QLatin1String(t.athleteInfo),
             QLatin1String(t.eventEntries));
}

// Organisation 570 shows the first seven characters of the birth date in place of the bone column.
// The expression needs the aliases a and b of selection().
const QString kBone =
    QStringLiteral("(case when a.OrgID='570' then left(b.BirthDay,7) else b.Bone end)");

QString athleteQuery(const QString &orgId, int gameId, const QString &sportId, int selector,
                     int listType, const Scope &scope, const OperatorRow &op) {
    const EntrySourceTables &t = entrySourceTables(selector);
    // The condition names alias a alone, so it fits both halves of the union below.
    const QString where = QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3")
                              .arg(sqlText(orgId))
                              .arg(gameId)
                              .arg(sqlText(sportId));
    const QString scoped =
        scopeTerms(scope, op, QStringLiteral("b.Unit2"), QStringLiteral("b.SchoolID"));
    // Outside list type 4 the group gender is the athlete's own gender. A mixed group therefore
    // splits into a men's and a women's table, because row() opens a table whenever GroupGender
    // changes. The sort puts M first, F second and other values last, which keeps the athletes of
    // one gender together; the name and EventID then bring an athlete's events next to each other.
    if (listType != 4)
        return selection(t, QStringLiteral("b.Gender"), kBone) + where + scoped +
               QStringLiteral(" order by e.ShowOrder,b.DelegationID,f.GroupShowOrder,f.GroupName,"
                              "(case when b.Gender in ('M','男') then 1 when b.Gender in "
                              "('F','女') then 2 else 3 end),b.ShirtNo1,b.Name,a.EventID");
    // The first half of list type 4: groups that are not mixed, headed by the group's gender. An
    // athlete whose entry is flagged IsGenderX gets the gender appended to the bone text, since
    // the heading may not tell it.
    const QString single =
        selection(t, QStringLiteral("f.Gender"),
                  QStringLiteral("(case when a.IsGenderX<>0 then b.Bone+b.Gender else %1 end)")
                      .arg(kBone)) +
        where + QStringLiteral(" and f.Gender<>'X'") +
        scopeTerms(scope, op, QStringLiteral("b.Unit2"), QStringLiteral("b.SchoolID"), false);
    // The second half: mixed groups, split by the athlete's gender. The subquery drops athletes
    // who also stand in a group that is not mixed, so they are listed there and not a second time
    // here. The arg() calls at the end bind to this last literal alone and leave the text joined
    // before it untouched.
    const QString mixed =
        selection(t, QStringLiteral("(case when b.Gender in ('男','M') then 'M' else 'F' end)"),
                  kBone) +
        where + QStringLiteral(" and f.Gender='X'") + scoped +
        QStringLiteral(" and a.AthleteID not in (select a.AthleteID from "
                       "Entry_Game_Event_Athletes a left outer join Info_Game_Sport_Groups f on "
                       "a.OrgID=f.OrgID and a.GameID=f.GameID and a.SportID=f.SportID and "
                       "a.GroupID=f.GroupID where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3 "
                       "and f.Gender<>'X')")
            .arg(sqlText(orgId))
            .arg(gameId)
            .arg(sqlText(sportId));
    // The sort follows the second half and applies to the whole union. Both halves come from
    // selection(), so their columns agree in number and order, as a union requires.
    return single + QStringLiteral(" union ") + mixed +
           QStringLiteral(" order by e.ShowOrder,b.DelegationID,f.GroupShowOrder,f.GroupName,"
                          "GroupGender,b.ShirtNo1,b.Name,a.EventID");
}

} // namespace DelegationList

namespace {

using namespace DelegationList;

// The row walk of one list: delegation blocks, group tables, athletes and their events.
class ListWriter {
public:
    // The window and the settings are held by reference and must outlive the writer.
    ListWriter(TReportForm &window, const SportSettings &settings, const QString &orgId, int gameId,
               const QString &sportId, int selector)
        : w(window), f(*window.myRVE), s(settings), lay(layout(settings.listType)), org(orgId),
          game(gameId), sport(sportId), tables(entrySourceTables(selector)),
          flavour(flavourOf(window)), rules(bookletRules(flavour)) {}

    // Takes a non-null array sorted by athleteQuery(), since blocks, tables and athletes are
    // recognised by a change from one row to the next. The last table is still open after the loop
    // and may hold a half-filled row; closeTable() writes it before the legend follows.
    void walk(const QJsonArray *rows) {
        for (int r = 0; r < rows->size(); ++r) {
            row(rows, r);
            pumpEvents(f);
        }
        closeTable();
        f.AddTextLineToPaper(QStringLiteral(" "), 31, 1);
        f.AddTextLineToPaper(entryLegend(s.nonLocalTitle, s.nonQuotaTitle), 31, 1);
    }

private:
    // Values are trimmed because row() compares them with the previous row's, where a trailing
    // blank would count as a change.
    QString text(const QJsonArray *rows, int r, const char *field) const {
        return TRVE_Frame::GetRowText(rows, r, QString::fromLatin1(field)).trimmed();
    }
    int number(const QJsonArray *rows, int r, const char *field) const {
        return readNumber(TRVE_Frame::GetRowText(rows, r, QString::fromLatin1(field)),
                          rules.lenientNumbers);
    }

    // The row begins with one empty cell, so a size of 1 means that nothing has been entered yet.
    // Both closeTable() and the wrap in furtherEvent() count on this leading cell.
    void resetCells() { w.RowCells = QStringList{QString()}; }
    void writeRow() {
        f.WriteTxtToTableRow(&w.RowCells, m_rowIndex++, 1);
        resetCells();
    }
    // In list type 2 an athlete's events gather in one string and become a cell once the athlete
    // is complete. It has to run before the next athlete's cells are added or the row is written,
    // or the events would land behind the wrong name.
    void flushPending() {
        if (s.listType == 2 && !m_pending.isEmpty()) {
            w.RowCells << m_pending;
            m_pending.clear();
        }
    }
    // Does nothing without an open table. The pending events go in first, then a row with at least
    // one cell after the leading empty one is written, and then the table goes to paper.
    void closeTable() {
        if (!m_tableOpen)
            return;
        flushPending();
        if (w.RowCells.size() >= 2)
            writeRow();
        f.WriteTableToPaper(0);
        m_tableOpen = false;
    }
    // The caller closes the previous table first, because the row index, the pending events and
    // the cells start afresh here. List type 3 gets a caption row, two athletes of four cells
    // each, which takes row 0 and moves the athletes to row 1 onwards.
    void openGroup(const QString &group, const QString &gender) {
        f.AddTextLineToPaper(EntryCells::groupHeading(group, gender, false), 8, 0);
        f.BeginEmptyTable(QString::fromLatin1(lay.specs), 1, lay.columns, lay.bodyStyle, 0, 0, 0);
        m_tableOpen = true;
        m_rowIndex = 0;
        m_pending.clear();
        resetCells();
        if (s.listType == 3) {
            w.RowCells << QStringLiteral("号码") << QStringLiteral("姓  名")
                       << QStringLiteral("参赛年龄") << QStringLiteral("身高(CM)")
                       << QStringLiteral("号码") << QStringLiteral("姓  名")
                       << QStringLiteral("参赛年龄") << QStringLiteral("身高(CM)");
            writeRow();
        }
        m_athletes = 0;
    }

    // Closes the last table of the previous delegation, then prints the name and staff of the new
    // one. Afterwards no table is open, so row() opens one for the current row even if the group
    // has the same name and gender as before.
    void delegationBlock(const QJsonArray *rows, int r, const QString &delegation) {
        if (m_tableOpen) {
            closeTable();
            f.AddTextLineToPaper(QString(), lay.bodyStyle, 0);
        }
        m_group.clear();
        m_athlete.clear();
        m_athleteId.clear();
        m_gender.clear();
        m_delegation = delegation;
        f.AddTextLineToPaper(delegation, 8, 1);
        // This query runs while walk() is still reading the athlete rows, hence the second
        // session. Its type sets for leaders and coaches are those of EntryCells::staffLines(),
        // which sorts the rows into lines; the order here decides how names follow each other
        // within a line, by type and then by SavedTime.
        const QJsonArray *staff = f.OpenSqlSecondSession(
            QStringLiteral("Name;StaffType;Gender;Telephone"),
            QStringLiteral("select * from %1 a where a.OrgID=%2 and a.GameID=%3 and a.SportID=%4 "
                           "and a.DelegationID=%5 and a.StaffType<18 order by (case when "
                           "a.StaffType in (1,5,6,11) then 1 when a.StaffType in (2,7,8,10) then "
                           "2 else 3 end),a.StaffType,a.SavedTime")
                .arg(QLatin1String(tables.staff), sqlText(org))
                .arg(game)
                .arg(sqlText(sport), sqlText(text(rows, r, "DelegationID"))));
        for (const QString &line : EntryCells::staffLines(staff, org, rules.lenientNumbers))
            f.AddTextLineToPaper(line, 14, 0);
        f.AddTextLineToPaper(QStringLiteral("运 动 员："), 14, 0);
    }

    // Gathers the row's values for EntryCells::delegationListMarks(). The negative-limit flag
    // comes from the walk, not the row, so row() must have updated it before.
    QString marks(const QJsonArray *rows, int r) const {
        EntryCells::MarkInput in;
        in.scoreType = TRVE_Frame::GetRowInt(rows, r, QStringLiteral("ScoreType"));
        in.agreementDelegationId = text(rows, r, "AgreementDelegationID");
        in.doubleDelegationId = text(rows, r, "DoubleDelegationID");
        in.isNonLocal = text(rows, r, "IsNonLocal");
        in.isFirstClass = number(rows, r, "IsFirstClass");
        in.isNonQuotab = text(rows, r, "IsNonQuotab");
        in.isNonQuota = number(rows, r, "IsNonQuota");
        in.isFetchin =
            EntryCells::flagSet(TRVE_Frame::GetRowText(rows, r, QStringLiteral("IsFetchin")));
        in.negativeLimitSeen = m_negativeLimit;
        return EntryCells::delegationListMarks(in, flavour);
    }
    // The number is padded to three places, so 7 becomes two blanks and 7. Without bib numbers the
    // cell is empty but still added, which keeps the name in its column.
    QString bibCell(const QJsonArray *rows, int r) const {
        if (!s.needBib)
            return {};
        return QString::number(number(rows, r, "BibID")).rightJustified(3, QLatin1Char(' '));
    }
    // A result appears in square brackets for event types below 4, if the sport wants results and
    // the row has one.
    QString resultPart(const QJsonArray *rows, int r, int eventType) const {
        const QString result = text(rows, r, "Result");
        if (s.needResult && !result.isEmpty() && eventType < 4)
            return QLatin1Char('[') + result + QLatin1Char(']');
        return {};
    }
    QString reservePart(const QJsonArray *rows, int r) const {
        return EntryCells::flagSet(text(rows, r, "IsReserved")) ? QStringLiteral("(R)") : QString();
    }

    // Writes the filled row before adding the next athlete. With two per row, the third athlete
    // finds m_athletes at 2, and 2 % 2 is 0, so the row of the first two goes out. For the first
    // athlete of a table the remainder is 0 as well, but m_athlete is still empty and nothing is
    // written.
    void newAthlete(const QJsonArray *rows, int r, int eventType) {
        if (m_athletes % lay.perRow == 0 && !m_athlete.isEmpty()) {
            flushPending();
            writeRow();
        } else {
            flushPending();
        }
        const QString name = text(rows, r, "Name");
        const QString bone = QLatin1Char('(') + text(rows, r, "Bone") + QLatin1Char(')');
        switch (s.listType) {
        case 1:
            w.RowCells << bibCell(rows, r) << name + marks(rows, r) << bone
                       << QLatin1Char(' ') + text(rows, r, "EventName") +
                              resultPart(rows, r, eventType) + reservePart(rows, r);
            break;
        case 2:
            w.RowCells << bibCell(rows, r) << name + marks(rows, r) + bone;
            // The events wait here because furtherEvent() may add more; flushPending() turns them
            // into the third cell of this athlete.
            m_pending = text(rows, r, "EventName") + reservePart(rows, r);
            break;
        case 3: {
            // ShirtNo decides whether there is a number, and ShirtNo1 is what gets printed. Both
            // cases give three characters for numbers below 100: 7 becomes blank, 7, blank.
            const QString shirt = text(rows, r, "ShirtNo").isEmpty()
                                      ? QStringLiteral("   ")
                                      : QString::number(number(rows, r, "ShirtNo1"))
                                                .rightJustified(2, QLatin1Char(' ')) +
                                            QLatin1Char(' ');
            w.RowCells << shirt << name + marks(rows, r) << bone << text(rows, r, "Height");
            break;
        }
        default:
            w.RowCells << name + marks(rows, r) + bone;
            break;
        }
        m_athlete = name;
        m_athleteId = text(rows, r, "AthleteID");
        ++m_athletes;
    }

    // Another event of the athlete entered last. List type 2 extends the pending text, list type 1
    // adds a cell, and the other types name no events, so the row adds nothing.
    void furtherEvent(const QJsonArray *rows, int r, int eventType) {
        if (s.listType == 2) {
            m_pending += QLatin1Char(' ') + text(rows, r, "EventName");
            return;
        }
        if (s.listType != 1)
            return;
        QString cell =
            text(rows, r, "EventName") + resultPart(rows, r, eventType) + reservePart(rows, r);
        // The marks beside the name were taken from the athlete's first row, so a later event
        // shows its own entry's quota status in its own cell.
        const int quota = number(rows, r, "IsNonQuota");
        cell += quota == 4    ? QStringLiteral("△")
                : quota == 19 ? QStringLiteral("(测)")
                : quota == 5  ? QStringLiteral("◇")
                              : QString();
        if (EntryCells::flagSet(TRVE_Frame::GetRowText(rows, r, QStringLiteral("IsFetchin"))))
            cell += QStringLiteral("Θ");
        // Eight cells are the leading empty one, bib, name, bone and four events. A fifth event
        // writes that row and starts another with three blanks, so it lands under the first event.
        if (w.RowCells.size() == 8) {
            writeRow();
            w.RowCells << QString() << QString() << QString();
        }
        w.RowCells << cell;
    }

    // The order matters: the limit flag must be set before marks are built, a new delegation
    // closes the old table, and the group check then opens the table that newAthlete() fills.
    void row(const QJsonArray *rows, int r) {
        const QString delegation = text(rows, r, "DelegationName");
        const QString name = text(rows, r, "Name");
        const QString group = text(rows, r, "GroupName");
        const QString gender = text(rows, r, "GroupGender");
        const int eventType = number(rows, r, "EventTypeNo");
        // Once set, the flag stays for the rest of the list, across groups and delegations, and
        // changes the quota 7 mark from this row on.
        if (number(rows, r, "AthletesLimited") < 0)
            m_negativeLimit = true;
        if (delegation != m_delegation)
            delegationBlock(rows, r, delegation);
        // A first row without group name and gender still gets a group of its own.
        if (group != m_group || gender != m_gender || !m_tableOpen) {
            if (m_tableOpen) {
                closeTable();
                f.AddTextLineToPaper(QString(), lay.bodyStyle, 0);
            }
            m_group = group;
            m_gender = gender;
            m_athlete.clear();
            m_athleteId.clear();
            openGroup(group, gender);
        }
        // Two athletes of one name next to each other are told apart by their ids.
        if (name != m_athlete || text(rows, r, "AthleteID") != m_athleteId)
            newAthlete(rows, r, eventType);
        else
            furtherEvent(rows, r, eventType);
    }

    TReportForm &w;
    TRVE_Frame &f;
    const SportSettings &s;
    const Layout &lay;
    const QString org;
    const int game;
    const QString sport;
    const EntrySourceTables &tables;
    // Must stay declared before rules, whose initialiser reads it; members are initialised in
    // declaration order.
    const Flavour flavour;
    const BookletRules &rules;

    QString m_delegation; // rows without a delegation name, first in the order, get no block
    QString m_group, m_gender, m_athlete, m_athleteId, m_pending;
    int m_athletes = 0;
    int m_rowIndex = 0;
    bool m_tableOpen = false;
    bool m_negativeLimit = false;
};

} // namespace

void TReportForm::BuildDelegationEntryList(const QString &orgId, int gameId, const QString &sportId,
                                           int entrySource, bool append, bool finish) {
    TRVE_Frame &frame = *myRVE;
    const BookletRules &rules = bookletRules(flavourOf(*this));
    const std::optional<SportSettings> s =
        readSportSettings(frame, orgId, gameId, sportId, !rules.lenientNumbers);
    // Both this check and the one for the operator return before startSection(), so nothing has
    // been printed at that point.
    if (!s)
        return;
    const std::optional<OperatorRow> op = readOperator(frame, orgId, false, rules.lenientNumbers);
    if (!op)
        return;
    const ScopeInput scopeInput{*op, s->gameClass, s->entrySourceType, entrySource};
    const Scope scope =
        rules.plainUnitScope ? plainUnitScope(scopeInput, false) : delegationListScope(scopeInput);
    const EntrySourceTables &tables = entrySourceTables(entrySource);
    // The sport's name is left out when the game's name already contains it. With a unit U the
    // title reads game_sport_U_报名清单 plus the source's tag, otherwise game_sport_各代表队报名清单 plus the
    // tag.
    const QString printTitle =
        s->gameName + QLatin1Char('_') +
        (sportInGameName(s->gameName, s->sportName) ? QString() : s->sportName + QLatin1Char('_')) +
        (scope.unit.isEmpty() ? QStringLiteral("各代表队报名清单")
                              : scope.unit + QStringLiteral("_报名清单")) +
        QString::fromUtf8(tables.printTitleTag);
    startSection(frame, append, printTitle);
    frame.AddTextLineToPaper(
        gameAndSport(s->gameName, s->sportName) + QString::fromUtf8(tables.headingTag) +
            (scope.unit.isEmpty() ? QStringLiteral("\r各 代 表 队 名 单")
                                  : QLatin1Char('\r') + scope.unit + QStringLiteral("报名清单")),
        6, 1);
    const GeneratorRun run;
    if (run.refused())
        return;
    // Athletes still at BibID 0 lead to a server call that numbers them. This has to come before
    // the athlete query below, or the list would show the zeros read earlier.
    if (s->needBib) {
        const QJsonArray *counts = frame.OpenSql(
            QStringLiteral("Counts"),
            QStringLiteral("select count(*) as Counts from %1 where OrgID=%2 and GameID=%3 and "
                           "SportID=%4 and BibID=0")
                .arg(QLatin1String(tables.athleteInfo), sqlText(orgId))
                .arg(gameId)
                .arg(sqlText(sportId)));
        if (counts && TRVE_Frame::GetRowInt(counts, 0, QStringLiteral("Counts")) > 0) {
            try {
                frame.CallServerFunction(QStringLiteral("APP_Game_Set_BibID"),
                                         bibPath(orgId, gameId, sportId, entrySource));
            } catch (...) { // the numbering is the server's; the list goes on without it
            }
        }
    }
    const QJsonArray *rows = frame.OpenSql(
        kFields, athleteQuery(orgId, gameId, sportId, entrySource, s->listType, scope, *op));
    // The heading is already on paper here; without rows neither a table nor the legend follows.
    if (!rows || rows->isEmpty())
        return;
    ListWriter(*this, *s, orgId, gameId, sportId, entrySource).walk(rows);
    // With finish false the report stays open, so that a further section can be appended.
    if (finish)
        frame.FinishReport();
}
