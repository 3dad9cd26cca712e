// The combined entry form: a heading, the unit's seal and staff lines, one table with a row per
// athlete and a column per event, the medical staff, the legend and the joint teams.
#include "EntryForm.h"
#include "GameReportFrame.h"
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>
#include <QtDebug>

#include <stdexcept>

using namespace EntryForm;
using namespace GameReport;
using namespace ReportGen;

namespace {

const QString kNoData = QStringLiteral("没有报名数据！");

// A query of the form that found no answer: the form ends where it stands.
class FormQueryError : public std::runtime_error {
public:
    // Carries the message out of the body steps; writeCombinedForm catches it as a std::exception
    // and prints the text below what has been written so far.
    explicit FormQueryError(const QString &what) : std::runtime_error(what.toStdString()) {}
};

// The state of one run. writeCombinedForm fills in the call's values, readSettings the game,
// operator and scope, readCounts the counts, flags and titles, and beginTable the events; later
// steps read what earlier ones left, so the order of those calls matters. The window's myRVE must
// exist, as the constructor dereferences it.
struct Form {
    explicit Form(TReportForm &window) : w(window), f(*window.myRVE) {}
    TReportForm &w;
    TRVE_Frame &f;
    // groupId and groupName exclude each other: the selection fills one of them, and both empty
    // means all groups of the sport.
    QString orgId, sportId, groupId, groupName, notice;
    int gameId = 0;
    int selector = 0;
    bool append = false, unitSections = false;
    // Points at the table names of the chosen entry source. It has to be set before readSettings,
    // which may already query through it.
    const EntrySourceTables *tables = nullptr;
    Flavour flavour = Flavour::Docsmith;

    QString gameName, nonLocal, selfPaid;
    int gameType = 0;
    bool schoolGame = false, needSchool = false, needCounty = false;
    OperatorRow op;
    FormScope scope;
    // Stays true for an unrestricted form; readCounts works it out anew just for a form limited to
    // one unit. It decides the table layout, the first cell of a row and the staff text, which
    // must agree.
    bool delegationColumn = true;
    bool equestrian = false;
    SportFlags flags;
    // Taken from the first group row of the query, so with several groups they describe that one
    // row.
    QString groupGender, groupOwnName;
    // The number of different event names, used to choose the text styles of the staff lines and
    // the table; the columns themselves come from `events`.
    int eventCount = 0;
    // Trimmed event names in column order. The index of a name here is the index of its cell among
    // a row's event cells.
    QStringList events;

    // Every query that uses this must give its main table the alias a.
    QString keys() const {
        return QStringLiteral("a.OrgID=%1 and a.GameID=%2 and a.SportID=%3")
            .arg(sqlText(orgId))
            .arg(gameId)
            .arg(sqlText(sportId));
    }
    // Begins with " and ", or is empty for all groups. A name is looked up as a set of group ids,
    // so the men's and the women's group sharing one name are both taken; an id picks a single
    // group. The name wins if both were ever set.
    QString groupFilter() const {
        if (!groupName.isEmpty())
            return QStringLiteral(" and a.GroupID in (select GroupID from Info_Game_Sport_Groups "
                                  "where OrgID=%1 and GameID=%2 and SportID=%3 and GroupName=%4)")
                .arg(sqlText(orgId))
                .arg(gameId)
                .arg(sqlText(sportId), sqlText(groupName));
        if (!groupId.isEmpty())
            return QStringLiteral(" and a.GroupID=") + sqlText(groupId);
        return {};
    }
    // Limits athletes to those on duty with the current operator in the given relation. Needs
    // a.AthleteID in the query around it.
    QString relationTerm(int relation) const {
        return QStringLiteral(" and a.AthleteID in (select AthleteID from Info_Athlete_Staff where "
                              "OrgID=%1 and StaffID=%2 and IsInDuty<>0 and RelationType=%3)")
            .arg(sqlText(orgId), sqlText(f.StaffId()))
            .arg(relation);
    }
    // Reads alias e, so the query must also contain delegationJoin.
    QString unitTerm() const {
        return QStringLiteral(" and e.DelegationEnroll=") + sqlText(scope.unit.trimmed());
    }
    QString delegationJoin(const QString &alias = QStringLiteral("a")) const {
        return QStringLiteral(" left outer join Info_Game_Delegations e on %1.OrgID=e.OrgID and "
                              "%1.GameID=e.GameID and %1.DelegationID=e.DelegationID")
            .arg(alias);
    }
    // The count a query answers; ConversionError when it cannot be read.
    int count(const QString &sql) {
        const QJsonArray *rows = f.OpenSql(QStringLiteral("Counts"), sql);
        // A count query has to give a row; none at all means the query failed, which must not pass
        // for a count of 0 and print the no-data page.
        if (!rows || rows->isEmpty())
            throw ConversionError(f.GetLastErrorText());
        return readNumber(TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Counts")), flavour);
    }
    // A form without entries: the report library says so, the print library leaves an empty
    // document.
    void noData() {
        // An appended form adds nothing, so the document before it stays as it was. A new one
        // shows whatever game name has been read by then; if the game row was not found, the title
        // is just 报名表.
        if (append)
            return;
        if (flavour == Flavour::Paperline)
            f.ClearDocument();
        else
            w.NewTextPaper(gameName + QStringLiteral("报名表"), kNoData);
    }
    // The report library narrows a unit's form of all groups to the groups of its own entries.
    bool unitGroupsOnly() const;
};

// Step up to the athlete count and the column layout; false when the form stops early.
bool readSettings(Form &m) {
    const QJsonArray *game = m.f.OpenSql(
        QStringLiteral("GameName;EntrySourceType;GameType;NonLocal_Title;GameClass;GameUnit;"
                       "NeedSchoolGrade;NeedCountyScore"),
        QStringLiteral("select a.GameName,a.EntrySourceType,a.GameType,b.NonLocal_Title,"
                       "a.GameClass,a.GameUnit,a.NeedSchoolGrade,a.NeedCountyScore from Info_Games "
                       "a left outer join Info_Org b on a.OrgID=b.OrgID where a.OrgID=%1 and "
                       "a.GameID=%2")
            .arg(sqlText(m.orgId))
            .arg(m.gameId));
    // No game row leaves the name empty and stops before any change to the document.
    if (!game || game->isEmpty())
        return false;
    auto text = [game](const char *field) {
        return TRVE_Frame::GetRowText(game, 0, QString::fromLatin1(field));
    };
    m.gameName = text("GameName").trimmed();
    m.gameType = TRVE_Frame::GetRowInt(game, 0, QStringLiteral("GameType"));
    const int gameClass = TRVE_Frame::GetRowInt(game, 0, QStringLiteral("GameClass"));
    const int sourceType = TRVE_Frame::GetRowInt(game, 0, QStringLiteral("EntrySourceType"));
    // Type 30 is enough by itself; otherwise the name must contain both 传统 and 校, as 传统项目学校 does.
    // The answer changes how staff type 23 is scoped below and which field fills the number column
    // in baseCells.
    m.schoolGame = m.gameType == 30 || (m.gameName.contains(QStringLiteral("传统")) &&
                                        m.gameName.contains(QStringLiteral("校")));
    m.nonLocal = nonLocalTitle(text("NonLocal_Title"));
    // The print library's form has neither the school nor the county column.
    const bool docsmith = m.flavour == Flavour::Docsmith;
    // The two needs are switched off together for the print library, so the layout and baseCells
    // see neither of them there.
    m.needSchool = docsmith && rowFlag(game, 0, QStringLiteral("NeedSchoolGrade"));
    m.needCounty = docsmith && rowFlag(game, 0, QStringLiteral("NeedCountyScore"));

    // Without a staff id the print library finds no operator and prints nothing.
    const std::optional<OperatorRow> op =
        readOperator(m.f, m.orgId, docsmith, bookletRules(m.flavour).lenientNumbers);
    // Without an operator there is no scope to apply, so the form stops instead of showing the
    // entries of all units.
    if (!op)
        return false;
    m.op = *op;
    // A first answer; the special cases for staff types 23 and 29 below may replace it.
    m.scope = formScope(m.op, gameClass, sourceType, m.selector, m.flavour);

    // For staff type 23 in a school game the scope follows the athletes tied to the operator. No
    // unit found stops the form, a single unit becomes a restricted scope as if the operator
    // belonged to it, and two or more clear the scope, after which scopeFilter limits the rows by
    // the relation instead.
    if (m.op.staffType == 23 && m.schoolGame) {
        const QJsonArray *units =
            m.f.OpenSql(QStringLiteral("DelegationEnroll"),
                        QStringLiteral("select distinct e.DelegationEnroll from %1 a")
                                .arg(QLatin1String(m.tables->eventAthletes)) +
                            m.delegationJoin() + QStringLiteral(" where ") + m.keys() +
                            m.groupFilter() + m.relationTerm(23));
        if (!units || units->isEmpty())
            return false;
        if (units->size() == 1)
            m.scope = {
                TRVE_Frame::GetRowText(units, 0, QStringLiteral("DelegationEnroll")), true, {}};
        else
            m.scope = {};
    } else if (m.op.staffType == 23 || m.op.staffType == 29) {
        // An unrestricted scope sends scopeFilter to its relation case, so these operators see
        // their own athletes rather than a unit's.
        m.scope = {};
    }
    return true;
}

// The row limit for the count and for the athlete query. A restricted scope goes first, so staff
// type 23 with a single unit is limited by that unit and not by the relation. The school case
// reads b.SchoolID, so the caller's query must join the athlete table as b.
QString scopeFilter(const Form &m) {
    if (m.scope.restricted)
        return m.unitTerm();
    switch (m.op.staffType) {
    case 23:
    case 29:
        return m.relationTerm(m.op.staffType);
    case 30:
        if (m.flavour == Flavour::Docsmith)
            return QStringLiteral(" and b.SchoolID=") + sqlText(m.op.schoolId);
        return {};
    default:
        return {};
    }
}

bool unitKind(int kind) {
    return kind == 20 || kind == 34 || kind == 24;
}

bool Form::unitGroupsOnly() const {
    // A unit's kind without a unit to limit to (the results copies, a county's own game) sees the
    // events of every group, as its rows are every unit's.
    return flavour == Flavour::Docsmith && unitKind(op.staffType) && scope.restricted;
}

// The groups of the unit's own entries, for a form of all groups.
QString unitGroupsTerm(const Form &m) {
    // The inner query reuses the alias a for the entry table, so the key and unit terms inside the
    // parentheses apply to the entries, while the a.GroupID before them belongs to the query this
    // text is added to.
    return QStringLiteral(" and a.GroupID in (select distinct a.GroupID from %1 a")
               .arg(QLatin1String(m.tables->eventAthletes)) +
           m.delegationJoin() + QStringLiteral(" where ") + m.keys() + m.unitTerm() +
           QLatin1Char(')');
}

// The counts and the group row; false (with the no-data page) when there is nothing to print.
bool readCounts(Form &m) {
    // Counts event entries, not persons: an athlete in three events counts three times, which is
    // enough to tell whether there is anything to print. The join to b is there for scopeFilter,
    // whose school term reads it.
    const int athletes = m.count(
        QStringLiteral("select count(*) as Counts from %1 a left outer join %2 b on "
                       "a.OrgID=b.OrgID and a.GameID=b.GameID and a.AthleteID=b.AthleteID and "
                       "a.SportID=b.SportID")
            .arg(QLatin1String(m.tables->eventAthletes), QLatin1String(m.tables->athleteInfo)) +
        m.delegationJoin() + QStringLiteral(" where ") + m.keys() + m.groupFilter() +
        scopeFilter(m));
    if (athletes == 0) {
        m.noData();
        return false;
    }
    // A unit with entries from a single delegation needs no column repeating its name: a count of
    // 1 drops the column and 2 keeps it.
    if (m.scope.restricted)
        m.delegationColumn =
            m.count(QStringLiteral("select count(distinct a.DelegationID) as Counts from %1 a")
                        .arg(QLatin1String(m.tables->eventAthletes)) +
                    m.delegationJoin() + QStringLiteral(" where ") + m.keys() + m.groupFilter() +
                    m.unitTerm()) > 1;
    // Taken over all groups of the sport, even when one group is selected, and used for the
    // titles.
    const int genderCount = m.count(
        QStringLiteral("select count(distinct Gender) as Counts from Info_Game_Sport_Groups a "
                       "where ") +
        m.keys());
    // The same choice as in beginTable: the selected group first, then the unit's own groups, then
    // all. If the two drift apart, the text styles are chosen for a different number of columns
    // than the table gets.
    QString eventScope;
    if (!m.groupName.isEmpty() || !m.groupId.isEmpty())
        eventScope = m.groupFilter();
    else if (m.unitGroupsOnly())
        eventScope = unitGroupsTerm(m);
    m.eventCount = m.count(
        QStringLiteral("select count(distinct EventName) as Counts from Info_Game_Sport_Events a "
                       "where ") +
        m.keys() + QStringLiteral(" and a.OnlyResultFlag=0") + eventScope);

    const QJsonArray *group = m.f.OpenSql(
        QStringLiteral("GroupID;Gender;GroupName;GameName;SportName;SportEnroll;NeedSchoolGrade;"
                       "NeedShirtNo;NeedBallCapNo;NeedPosition") +
            QStringLiteral(";NeedLeftRight;NeedHitNo;NeedGoalKeeper;NeedGrip;NeedRank;NeedResult;"
                           "NeedWeightAgain;NeedBibID;NonQuotaLimited;NonQuotaTitle"),
        QStringLiteral("select a.GroupID,a.Gender,a.GroupName,c.GameName,SportName,SportEnroll,"
                       "d.NeedSchoolGrade,NeedShirtNo,NeedBallCapNo,NeedPosition,NeedLeftRight,"
                       "NeedHitNo,NeedGoalKeeper,NeedGrip,NeedRank,NeedResult,NeedWeightAgain,"
                       "NeedBibID,d.NonQuotaLimited,d.NonQuotaTitle from Info_Game_Sport_Groups a "
                       "left outer join Info_Games c on a.OrgID=c.OrgID and a.GameID=c.GameID "
                       "left outer join Info_Game_Sports d on a.OrgID=d.OrgID and "
                       "a.GameID=d.GameID and a.SportID=d.SportID where ") +
            m.keys() +
            (!m.groupName.isEmpty() ? QStringLiteral(" and a.GroupName=") + sqlText(m.groupName)
             : !m.groupId.isEmpty() ? QStringLiteral(" and a.GroupID=") + sqlText(m.groupId)
                                    : QString()));
    // Entries may exist while the group row does not; that also ends with the no-data page.
    if (!group || group->isEmpty()) {
        m.noData();
        return false;
    }
    auto text = [group](const char *field) {
        return TRVE_Frame::GetRowText(group, 0, QString::fromLatin1(field)).trimmed();
    };
    auto flag = [group](const char *field) {
        return rowFlag(group, 0, QString::fromLatin1(field));
    };
    m.selfPaid = nonQuotaTitle(TRVE_Frame::GetRowInt(group, 0, QStringLiteral("NonQuotaLimited")),
                               text("NonQuotaTitle"));
    m.groupGender = text("Gender");
    m.groupOwnName = text("GroupName");
    m.gameName = text("GameName");
    const QString sportName = text("SportName");
    // A match makes athleteSql put the horse names and passports where other sports have their
    // results.
    m.equestrian = m.flavour == Flavour::Docsmith && text("SportEnroll") == QStringLiteral("马术");
    // Filled by position, so the order must follow the fields of SportFlags. Two flags exchanged
    // here would still compile and would put values under the wrong captions.
    m.flags = {flag("NeedBibID"),      flag("NeedWeightAgain"), flag("NeedSchoolGrade"),
               flag("NeedShirtNo"),    flag("NeedBallCapNo"),   flag("NeedLeftRight"),
               flag("NeedGrip"),       flag("NeedPosition"),    flag("NeedHitNo"),
               flag("NeedGoalKeeper"), flag("NeedRank"),        flag("NeedResult")};

    const TitleInput title{m.gameName,    sportName,      m.scope.unit, m.groupName, m.groupId,
                           m.groupGender, m.groupOwnName, genderCount,  m.selector,  m.append};
    // From here on the document changes. All counts of this stage have been read by now, so a
    // ConversionError caught for this stage never finds a half-written heading.
    m.f.SetPrnTitle(printTitle(title));
    if (m.append)
        m.f.AddPageBreak();
    else
        m.f.ClearDocument();
    m.f.AddTextLineToPaper(heading(title), 8, 1);
    if (!m.notice.isEmpty())
        m.f.AddTextLineToPaper(m.notice, 11, 0);
    return true;
}

// Staff rows of the unit; the answer of a failed query ends the form.
QList<StaffRow> staffRows(Form &m, const QJsonArray *rows) {
    // Null means the query failed and ends the form; an empty answer is normal and gives an empty
    // list.
    if (!rows)
        throw FormQueryError(m.f.GetLastErrorText());
    QList<StaffRow> staff;
    for (int r = 0; r < rows->size(); ++r) {
        auto text = [rows, r](const char *field) {
            return TRVE_Frame::GetRowText(rows, r, QString::fromLatin1(field));
        };
        StaffRow row;
        row.delegation = text("DelegationName");
        row.gender = text("Gender");
        row.name = text("Name");
        row.telephone = text("Telephone");
        // The two callers select different columns: TypeOrder comes from unitSection alone and
        // Telephone from medicalSection alone.
        row.staffType = TRVE_Frame::GetRowInt(rows, r, QStringLiteral("StaffType"));
        row.typeOrder = TRVE_Frame::GetRowInt(rows, r, QStringLiteral("TypeOrder"));
        staff << row;
        pumpEvents(m.f);
    }
    return staff;
}

// The seal line and the leaders and coaches of the unit.
void unitSection(Form &m) {
    const int style = lineTextStyle(m.eventCount);
    m.f.AddTextLineToPaper(QStringLiteral("单位盖章:") + m.scope.unit, style, 0);
    const QString gender = m.groupGender.toUpper();
    // A form of one group leaves out staff types of the other gender: M drops 6 and 8, F drops 5
    // and 7. Any other gender, all groups, or a group chosen by name keeps the full set, since
    // groupId is empty in the latter two. The gender is put in upper case first, so "m" counts as
    // M.
    const QString types = m.groupId.isEmpty()             ? QStringLiteral("1,2,5,6,7,8,10,11")
                          : gender == QStringLiteral("M") ? QStringLiteral("1,2,5,7,10,11")
                          : gender == QStringLiteral("F") ? QStringLiteral("1,2,6,8,10,11")
                                                          : QStringLiteral("1,2,5,6,7,8,10,11");
    // TypeOrder sorts types 1, 5, 6 and 11 ahead of 2, 7, 8 and 10 within a delegation; the staff
    // type and then the saving time settle the order inside those two blocks. The staff are
    // limited by unit and type but not by group.
    const QJsonArray *rows = m.f.OpenSql(
        QStringLiteral("DelegationName;Gender;Name;StaffType;TypeOrder"),
        QStringLiteral("select e.DelegationName,a.Gender,a.Name,a.StaffType,case when a.StaffType "
                       "in (1,11,5,6) then 3 when a.StaffType in (2,7,8,10) then 4 when "
                       "a.StaffType=3 then 5 when a.StaffType=4 then 9 else 4 end as TypeOrder "
                       "from %1 a")
                .arg(QLatin1String(m.tables->staff)) +
            m.delegationJoin() + QStringLiteral(" where ") + m.keys() + m.unitTerm() +
            QStringLiteral(" and a.StaffType in (%1) order by e.DelegationName,TypeOrder,"
                           "a.StaffType,a.SavedTime")
                .arg(types));
    // The print library names the delegation on every line, with or without its column.
    const QString text =
        unitStaffText(staffRows(m, rows), m.delegationColumn || m.flavour == Flavour::Paperline);
    // A unit without such staff gets the seal line alone, with no empty line below it.
    if (!text.trimmed().isEmpty())
        m.f.AddTextLineToPaper(text, style, 0);
}

// Bib numbers still missing are assigned by the server before the form reads them.
void assignBibs(Form &m) {
    // Looks at the whole sport and not just the selected group, as the server call below is also
    // given the sport and no group.
    const QJsonArray *rows = m.f.OpenSql(
        QStringLiteral("Counts"), QStringLiteral("select count(*) as Counts from %1 a where ")
                                          .arg(QLatin1String(m.tables->athleteInfo)) +
                                      m.keys() + QStringLiteral(" and a.BibID=0"));
    if (!rows || rows->isEmpty())
        throw FormQueryError(m.f.GetLastErrorText());
    // With no number left at 0 the server is not called, so printing again does not start another
    // assignment.
    if (readNumber(TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Counts")), m.flavour) == 0)
        return;
    m.w.LogProgress(QStringLiteral("报名表-开始设置比赛号"));
    m.f.CallServerFunction(QStringLiteral("APP_Game_Set_BibID"),
                           bibPath(m.orgId, m.gameId, m.sportId, m.selector));
    m.w.LogProgress(QStringLiteral("报名表-完成比赛号设置"));
}

// The table's columns: the base layout, the sport's extra columns and one per event.
void beginTable(Form &m) {
    // School wins when both needs are set. baseCells repeats this order of choice, and a row would
    // have one cell too many or too few if one of them changed alone.
    const GameNeed need = m.needSchool   ? GameNeed::School
                          : m.needCounty ? GameNeed::County
                                         : GameNeed::Neither;
    // Columns hold captions and widths as two lists separated by semicolons. They must stay
    // equally long, and their order must be the one in which baseCells appends its cells.
    const Columns base = baseLayout(!m.groupId.isEmpty(), need, m.delegationColumn, m.flavour);
    const Columns extra = extraColumns(m.flags, m.gameType, m.flavour);
    QString captions = base.captions + extra.captions;
    QString specs = base.specs + extra.specs;

    // For all groups, or a group name covering several groups, events of the same name share one
    // column, placed by their smallest id: 100米 with id 3 in one group and 8 in another gives a
    // single column sorted at 3. For a single group id the events are taken as they stand.
    QString sql;
    if (!m.groupName.isEmpty())
        sql = QStringLiteral("select min(a.EventID) as EventID,a.EventName from "
                             "Info_Game_Sport_Events a where ") +
              m.keys() + m.groupFilter() +
              QStringLiteral(" and a.OnlyResultFlag=0 group by a.EventName order by "
                             "min(a.EventID)");
    else if (m.groupId.isEmpty())
        sql = QStringLiteral("select min(a.EventID) as EventID,a.EventName from "
                             "Info_Game_Sport_Events a where ") +
              m.keys() + (m.unitGroupsOnly() ? unitGroupsTerm(m) : QString()) +
              QStringLiteral(" and a.OnlyResultFlag=0 group by a.EventName order by "
                             "min(a.EventID)");
    else
        sql = QStringLiteral("select a.EventID,a.EventName from Info_Game_Sport_Events a "
                             "where ") +
              m.keys() + QStringLiteral(" and a.GroupID=") + sqlText(m.groupId) +
              QStringLiteral(" and a.OnlyResultFlag=0");
    const QJsonArray *events = m.f.OpenSql(QStringLiteral("EventID;EventName"), sql);
    if (!events)
        throw FormQueryError(m.f.GetLastErrorText());
    // One caption, one width and one name are added together, so the three lists keep the same
    // length. The trimmed name is what writeRows later searches for.
    for (int r = 0; r < events->size(); ++r) {
        const QString name =
            TRVE_Frame::GetRowText(events, r, QStringLiteral("EventName")).trimmed();
        captions += QLatin1Char(';') + name;
        specs += QStringLiteral(";60C");
        m.events << name;
    }
    m.f.BeginTitledTable(captions, specs, tableTextStyle(m.eventCount), 1, 3);
    m.f.SetPageOrientation(1);
}

// The output names of athleteSql. A column that baseCells or cellInput starts to read has to be
// added here and in the select list.
const QString kAthleteFields =
    QStringLiteral("AthleteID;IsReserved;IsTeamMember;IsNonQuota;IsGenderX;fZJZCH;Name;Gender;"
                   "DelegationName;EnrollID;Bone;SchoolGrade;School;IsNonQuotab;Unit2;"
                   "EntryIsNonQuota;IsCrossDelegation") +
    QStringLiteral(";Height;Weight;IsNonLocal;IsFirstClass;ScoreType;Result;RankNo;EntryName;"
                   "EntryID;EntryNo;EventID;EventName;EventTypeNo;EntriesLimited") +
    QStringLiteral(";IsFetchin;AgreementDelegationID;DoubleDelegationID;ShirtNo;Position;"
                   "LeftRight;HandleType;HitNo;BibID;IsGoalKeeper;ResultTitle;Result2;"
                   "ResultTitle2;Result3;ResultTitle3;Result4;ResultTitle4;Result5;"
                   "ResultTitle5") +
    QStringLiteral(";GroupID;GroupName;GroupName1");

// Gives one row per athlete and event entry; writeRows folds these into one table row per athlete.
// The selection and the scope are added as text after the key terms.
QString athleteSql(const Form &m) {
    // Both branches yield the same ten output names, so the field list and cellInput need no case
    // for equestrian sport. The horse name, passport, second name and second passport take the
    // places of Result to Result4, and Result5 stays empty.
    const QString results =
        m.equestrian
            ? QStringLiteral("b.HorseName as Result,'' as ResultTitle,b.HorsePassport as Result2,"
                             "'' as ResultTitle2,b.HorseName2 as Result3,'' as ResultTitle3,"
                             "b.HorsePassport2 as Result4,'' as ResultTitle4,'' as Result5,'' as "
                             "ResultTitle5")
            : QStringLiteral("c.Result,c.ResultTitle,c.Result2,c.ResultTitle2,c.Result3,"
                             "c.ResultTitle3,c.Result4,c.ResultTitle4,c.Result5,c.ResultTitle5");
    // In events that allow cross-delegation entries a joint entry's name is shown in brackets, so
    // 联队 becomes [联队]; an entry not yet joint but with IsNonQuota 9 reads [待联合]. IsNonQuota exists
    // at three levels, athlete in event, athlete and entry, and is therefore renamed for the last
    // two.
    QString sql =
        QStringLiteral(
            "select a.AthleteID,a.IsReserved,a.IsTeamMember,a.IsNonQuota,a.IsGenderX,h.fZJZCH,"
            "b.Name,b.Gender,case when isnull(e.ShortName,'')<>'' then e.ShortName else "
            "e.DelegationName end as DelegationName,b.EnrollID,b.Bone,b.SchoolGrade,b.School,"
            "b.IsNonQuota as IsNonQuotab,b.Unit2,c.IsNonQuota as EntryIsNonQuota,"
            "c.IsCrossDelegation,b.Height,b.Weight,b.IsNonLocal,b.IsFirstClass,b.ScoreType,"
            "c.RankNo,case when isnull(d.EnableCrossDelegation,0)<>0 and "
            "isnull(c.IsCrossDelegation,0)<>0 then '['+c.EntryName+']' when "
            "isnull(d.EnableCrossDelegation,0)<>0 and c.IsNonQuota=9 then '[待联合]' else "
            "c.EntryName end as EntryName,a.EntryID,a.EntryNo,d.EventID,d.EventName,"
            "d.EventTypeNo,EntriesLimited,b.IsFetchin,b.AgreementDelegationID,"
            "b.DoubleDelegationID,b.ShirtNo,b.Position,b.LeftRight,b.HandleType,b.HitNo,b.BibID,"
            "b.IsGoalKeeper,%1,f.GroupID,f.GroupName,(case f.Gender when 'M' then '男子' when "
            "'F' then '女子' when 'X' then '混合' else ' ' end)+f.GroupName as GroupName1 from "
            "%2 a left outer join %3 b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
            "a.AthleteID=b.AthleteID and a.SportID=b.SportID left outer join (%4 c left outer "
            "join Info_Game_Delegations j on c.OrgID=j.OrgID and c.GameID=j.GameID and "
            "c.DelegationID=j.DelegationID) on a.OrgID=c.OrgID and a.GameID=c.GameID and "
            "a.SportID=c.SportID and a.EventID=c.EventID and a.EntryID=c.EntryID left outer "
            "join (Info_Game_Sport_Events d left outer join Info_Game_Sport_Groups f on "
            "d.OrgID=f.OrgID and d.GameID=f.GameID and d.SportID=f.SportID and "
            "d.GroupID=f.GroupID) on a.OrgID=d.OrgID and a.GameID=d.GameID and "
            "a.SportID=d.SportID and a.EventID=d.EventID")
            .arg(results, QLatin1String(m.tables->eventAthletes),
                 QLatin1String(m.tables->athleteInfo), QLatin1String(m.tables->eventEntries)) +
        m.delegationJoin() +
        QStringLiteral(" left outer join tbAthlete_Info h on a.OrgID=h.OrgID and "
                       "a.AthleteID=h.fGlid where ") +
        m.keys();
    if (!m.groupName.isEmpty())
        sql += QStringLiteral(" and f.GroupName=") + sqlText(m.groupName);
    else if (!m.groupId.isEmpty())
        sql += QStringLiteral(" and a.GroupID=") + sqlText(m.groupId);
    // A declaring unit narrows the rows further than the count in readCounts did, so this query
    // can come back empty although that count was above 0; writeRows answers false in that case.
    if (m.scope.restricted) {
        sql += m.unitTerm();
        if (!m.scope.declaringUnit.isEmpty())
            sql += QStringLiteral(" and b.Unit2=") + sqlText(m.scope.declaringUnit);
    } else {
        sql += scopeFilter(m);
    }
    // writeRows compares a row just with the one before it, so it relies on this order to bring
    // together the rows of a delegation, a group and an athlete.
    return sql + QStringLiteral(" order by e.ShowOrder,a.DelegationID,f.GroupName,b.Gender,"
                                "b.Name,a.EventID");
}

// The athlete's cells before the event columns.
QStringList baseCells(const Form &m, const QJsonArray *rows, int r, const QString &delegation) {
    auto text = [rows, r](const char *field) {
        return TRVE_Frame::GetRowText(rows, r, QString::fromLatin1(field)).trimmed();
    };
    auto flag = [rows, r](const char *field) {
        return rowFlag(rows, r, QString::fromLatin1(field));
    };
    QStringList cells;
    if (m.delegationColumn)
        cells << delegation;
    // The marks are passed by position, so their order is that of the parameter's fields.
    cells << text("Name") +
                 nameMarks({flag("IsNonLocal"),
                            TRVE_Frame::GetRowInt(rows, r, QStringLiteral("ScoreType")),
                            text("AgreementDelegationID"), text("DoubleDelegationID"),
                            TRVE_Frame::GetRowInt(rows, r, QStringLiteral("IsFirstClass")),
                            flag("IsFetchin")});
    // One column with three possible sources: the school if the game asks for it, otherwise fZJZCH
    // of the athlete register in a school game, otherwise the enrolment id.
    cells << (m.needSchool ? text("School") : m.schoolGame ? text("fZJZCH") : text("EnrollID"));
    // When the form can span several groups, the cell names the gender and the group together; in
    // a form of one group id just the gender is needed, and a Gender of 男 is written as 男子.
    cells << (m.groupId.isEmpty() ? text("GroupName1") : text("Gender") + QStringLiteral("子"));
    cells << text("Bone");
    // The first test repeats the precedence used for the layout: with both needs set there is no
    // county column to fill.
    if (!m.needSchool && m.needCounty)
        cells << text("Unit2");
    const SportFlags &f = m.flags;
    if (f.bib)
        cells << text("BibID");
    // One flag fills two cells, so its columns must come as a pair as well.
    if (f.weightAgain)
        cells << text("Height") << text("Weight");
    if (f.schoolGrade)
        cells << text("SchoolGrade");
    // Shirt and ball cap numbers share one field and one cell; with both flags set there is still
    // a single cell.
    if (f.shirtNo || f.ballCapNo)
        cells << text("ShirtNo");
    if (f.leftRight)
        cells << text("LeftRight");
    if (f.grip)
        cells << text("HandleType");
    if (f.position)
        cells << text("Position");
    if (f.hitNo)
        cells << text("HitNo");
    // A space and not an empty text, the same filler as in the event cells.
    if (f.goalKeeper)
        cells << (flag("IsGoalKeeper") ? QStringLiteral("√") : QStringLiteral(" "));
    return cells;
}

// Gathers everything eventCell needs from one row, so that the wording of the cell is decided
// without access to the frame or the query.
EventCellInput cellInput(const Form &m, const QJsonArray *rows, int r) {
    auto text = [rows, r](const char *field) {
        return TRVE_Frame::GetRowText(rows, r, QString::fromLatin1(field)).trimmed();
    };
    auto number = [rows, r](const char *field) {
        return TRVE_Frame::GetRowInt(rows, r, QString::fromLatin1(field));
    };
    EventCellInput in;
    in.eventTypeNo = number("EventTypeNo");
    // An entry counts as joint when it is flagged so or when its own IsNonQuota is 9, the value
    // that athleteSql shows as [待联合].
    in.joint =
        rowFlag(rows, r, QStringLiteral("IsCrossDelegation")) || number("EntryIsNonQuota") == 9;
    in.reserve = rowFlag(rows, r, QStringLiteral("IsReserved"));
    in.entryName = text("EntryName");
    in.needResult = m.flags.result;
    in.result = text("Result");
    in.resultText = resultText(m.flags.result, {text("Result"), text("Result2"), text("Result3"),
                                                text("Result4"), text("Result5")});
    in.entriesLimited = number("EntriesLimited");
    in.genderX = rowFlag(rows, r, QStringLiteral("IsGenderX"));
    in.groupName1 = text("GroupName1");
    in.teamMember = rowFlag(rows, r, QStringLiteral("IsTeamMember"));
    // isNonQuota belongs to the athlete in this event, isNonQuotab to the athlete's entry in the
    // sport; they are handed on separately.
    in.isNonQuota = number("IsNonQuota");
    in.isNonQuotab = number("IsNonQuotab");
    in.needRank = m.flags.rank;
    in.rankNo = text("RankNo");
    return in;
}

// The rows of the table; false when there is no athlete to show.
bool writeRows(Form &m) {
    // Null and empty are treated alike: false lets the caller put the no-data page in place of the
    // heading already written.
    const QJsonArray *rows = m.f.OpenSql(kAthleteFields, athleteSql(m));
    if (!rows || rows->isEmpty())
        return false;
    // A start value that differs from the data, so the first row always opens a table row. For the
    // print library the group text stays empty, which differs from this marker once and never
    // again.
    const QString marker = QStringLiteral("XX");
    QString previousAthlete = marker, previousDelegation = marker, previousGroup = marker;
    QStringList eventCells;
    bool pending = false;
    // Writes the row collected so far. The base cells wait in the window's RowCells and the event
    // cells in their own list, because the latter keep filling up until the next athlete begins.
    // Before the first athlete nothing is pending and nothing is written.
    auto flush = [&] {
        if (!pending)
            return;
        m.w.RowCells << eventCells;
        m.f.AddRowToTable(&m.w.RowCells, 1);
    };
    for (int r = 0; r < rows->size(); ++r) {
        const QString athlete =
            TRVE_Frame::GetRowText(rows, r, QStringLiteral("AthleteID")).trimmed();
        const QString delegation =
            TRVE_Frame::GetRowText(rows, r, QStringLiteral("DelegationName")).trimmed();
        // The report library starts a row for each group of an athlete, the print library one
        // per athlete and delegation.
        const QString group =
            m.flavour == Flavour::Docsmith
                ? TRVE_Frame::GetRowText(rows, r, QStringLiteral("GroupID")).trimmed()
                : QString();
        // Example with columns 100米 and 跳远: rows A/100米, A/跳远 and B/100米 open two table rows, A
        // with both cells filled and B with the first. In the report library a change of group
        // alone also opens a new row.
        if (athlete != previousAthlete || delegation != previousDelegation ||
            group != previousGroup) {
            flush();
            QString delegationCell;
            // The delegation name appears in the first row of its block and is left blank below
            // it. A new group starts a new block, so the name is printed again there.
            if (delegation != previousDelegation || group != previousGroup) {
                previousDelegation = delegation;
                previousGroup = group;
                delegationCell = delegation;
            }
            m.w.RowCells = baseCells(m, rows, r, delegationCell);
            previousAthlete = athlete;
            pending = true;
            // Starts with a space for every event, so the row has a cell under each event caption
            // even when the athlete enters just one.
            eventCells = QStringList(m.events.size(), QStringLiteral(" "));
        }
        // An event without a column, such as one whose OnlyResultFlag is set, gives -1 and is
        // passed over, but the athlete's row is still printed with its base cells.
        const qsizetype column = m.events.indexOf(
            TRVE_Frame::GetRowText(rows, r, QStringLiteral("EventName")).trimmed());
        if (column >= 0)
            eventCells[column] = eventCell(cellInput(m, rows, r), m.flavour);
        pumpEvents(m.f);
    }
    // The loop writes a row when the next one begins, so the last athlete has to be written here.
    flush();
    m.f.WriteTableToPaper(1);
    return true;
}

void medicalSection(Form &m) {
    // Staff of types 3, 4 and 9, which unitSection does not select. The line is written whatever
    // the text holds, so a unit without medical staff still gets it.
    const QJsonArray *rows = m.f.OpenSql(
        QStringLiteral("DelegationName;Gender;Name;StaffType;Telephone"),
        QStringLiteral("select e.DelegationName,a.Gender,a.Name,a.StaffType,a.Telephone from %1 a")
                .arg(QLatin1String(m.tables->staff)) +
            m.delegationJoin() + QStringLiteral(" where ") + m.keys() +
            QStringLiteral(" and e.DelegationEnroll=") + sqlText(m.scope.unit) +
            QStringLiteral(" and a.StaffType in (3,4,9) order by e.DelegationName,a.StaffType,"
                           "a.Name"));
    m.f.AddTextLineToPaper(medicalText(staffRows(m, rows)), lineTextStyle(m.eventCount), 0);
}

void jointTeams(Form &m) {
    // Put together here rather than by scopeFilter, whose school term expects b to be the athlete
    // table; in the query below b is the entries table.
    QString scope;
    if (m.scope.restricted)
        scope = m.unitTerm();
    else if (m.op.staffType == 23 || m.op.staffType == 29)
        scope = m.relationTerm(m.op.staffType);
    QString group;
    if (!m.groupName.isEmpty())
        group = QStringLiteral(" and d.GroupName=") + sqlText(m.groupName);
    else if (!m.groupId.isEmpty())
        group = QStringLiteral(" and a.GroupID=") + sqlText(m.groupId);
    // The distinct select folds a team's athletes into one row per entry and delegation, and the
    // sort puts the delegations of an entry next to each other. An entry is taken when both it and
    // its event are marked for cross-delegation.
    const QJsonArray *rows = m.f.OpenSql(
        QStringLiteral("DelegationName;EventID;EntryName;EventTitle;EntryID"),
        QStringLiteral(
            "select distinct a.EventID,b.EntryID,(case d.Gender when 'X' then '混合' when 'M' "
            "then '男子' else '女子' end)+d.GroupName+c.EventName as EventTitle,b.EntryName,"
            "e.DelegationName from Entry_Game_Event_Athletes a left outer join "
            "Entry_Game_Event_Entries b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
            "a.SportID=b.SportID and a.EventID=b.EventID and a.EntryID=b.EntryID left outer join "
            "(Info_Game_Sport_Events c left outer join Info_Game_Sport_Groups d on "
            "c.OrgID=d.OrgID and c.GameID=d.GameID and c.SportID=d.SportID and "
            "c.GroupID=d.GroupID) on a.OrgID=c.OrgID and a.GameID=c.GameID and "
            "a.SportID=c.SportID and a.EventID=c.EventID") +
            m.delegationJoin() + QStringLiteral(" where ") + m.keys() +
            QStringLiteral(" and b.IsCrossDelegation<>0 and c.EnableCrossDelegation<>0") + group +
            scope + QStringLiteral(" order by a.EventID,b.EntryID,b.EntryName,e.DelegationName"));
    if (!rows)
        throw FormQueryError(m.f.GetLastErrorText());
    // Without joint teams the section's heading is left out too; a failed query was already told
    // apart by the null test.
    if (rows->isEmpty())
        return;
    QList<JointRow> joint;
    for (int r = 0; r < rows->size(); ++r)
        joint << JointRow{TRVE_Frame::GetRowText(rows, r, QStringLiteral("EventTitle")),
                          TRVE_Frame::GetRowText(rows, r, QStringLiteral("EntryName")),
                          TRVE_Frame::GetRowText(rows, r, QStringLiteral("DelegationName"))};
    m.f.AddTextLineToPaper(QStringLiteral("【联合组队说明】"), 12, 0);
    for (const Line &line : jointTeamLines(joint))
        m.f.AddTextLineToPaper(line.text, line.textStyle, 0);
}

// From the unit sections on: the rest of the form. False when the athletes were gone after all.
bool writeBody(Form &m) {
    // The caller's wish is not enough: both sections print scope.unit, which is known just for a
    // restricted scope.
    const bool unitSections = m.scope.restricted && m.unitSections;
    if (unitSections)
        unitSection(m);
    // Runs ahead of beginTable and writeRows, since the athlete query reads BibID and would
    // otherwise print zeros.
    if (m.flags.bib)
        assignBibs(m);
    beginTable(m);
    // By now the heading and perhaps the unit section are in the document; on false the caller
    // turns to noData, which for a new form replaces them.
    if (!writeRows(m))
        return false;
    if (unitSections)
        medicalSection(m);
    m.f.AddTextLineToPaper(QStringLiteral(" "), 31, 1);
    m.f.AddTextLineToPaper(legend(m.nonLocal, m.selfPaid), 4, 1);
    jointTeams(m);
    return true;
}

} // namespace

// Runs in two stages. Settings and counts come first and leave the document untouched if a count
// fails; then the body is written, and a failure there keeps the pages made so far. False means no
// form was produced, true that there is one, even if it ends in a line saying it is incomplete.
bool EntryForm::writeCombinedForm(TReportForm &w, const QString &orgId, int gameId,
                                  const QString &sportId, int entrySource, const FormCall &call) {
    const QString &groupSelection = call.selection;
    const bool append = call.append;
    Form m(w);
    m.orgId = orgId;
    m.gameId = gameId;
    m.sportId = sportId;
    m.notice = call.notice;
    m.selector = entrySource;
    m.append = append;
    m.unitSections = call.unitSections;
    // Only the address is kept, so the tables must outlive the form object.
    m.tables = &entrySourceTables(entrySource);
    m.flavour = flavourOf(w);
    // "12" selects the group with id 12; "3|少年组" selects by the name 少年组 and ignores the part
    // before the bar. An empty selection, or a bar with nothing after it, leaves both empty and
    // prints all groups. The name is cut to 30 characters before it is trimmed.
    const qsizetype bar = groupSelection.indexOf(QLatin1Char('|'));
    if (bar < 0)
        m.groupId = groupSelection.trimmed();
    else
        m.groupName = groupSelection.mid(bar + 1).left(30).trimmed();

    try {
        if (!readSettings(m)) {
            // Nothing of this operator or game to print must not leave the report before it (nor
            // export it under this form's name).
            if (m.flavour == Flavour::Docsmith)
                m.noData();
            return false;
        }
        if (!readCounts(m))
            return false;
    } catch (const ConversionError &error) {
        // A count the form needs could not be read: say why instead of printing a wrong form.
        const QString reason = QString::fromStdString(error.what());
        qWarning().noquote() << "entry form: a count could not be read:" << reason;
        // An appended failure notice gets a page of its own, so it does not run into the report
        // before it; nothing of this form has been added yet at this point.
        if (append) {
            w.myRVE->AddPageBreak();
            w.myRVE->AddTextLineToPaper(kFailureTitle, 8, 1);
            w.myRVE->AddTextLineToPaper(reason, 11, 0);
        } else {
            failurePaper(w, reason);
        }
        return false;
    }
    {
        // The block ends the wait cursor before FinishReport and the move to the top.
        const WaitCursor wait;
        try {
            if (!writeBody(m)) {
                m.noData();
                return false;
            }
        } catch (const std::exception &error) {
            const QString reason = QString::fromStdString(error.what());
            qWarning().noquote() << "entry form left unfinished:" << reason;
            // The line goes below whatever was already written, so a reader of the printout can
            // see that the form is cut short. Control then goes on to FinishReport, as for a
            // complete form.
            w.myRVE->AddTextLineToPaper(QStringLiteral("报名表未完整生成：") + reason, 11, 0);
        }
    }
    w.myRVE->FinishReport();
    if (call.moveToTop)
        w.myRVE->MoveToTop();
    return true;
}

// The entry point for the window: it asks for a generator run and hands everything on.
// writeCombinedForm makes no such check itself.
bool TReportForm::BuildCombinedEntryForm(const QString &orgId, int gameId, const QString &sportId,
                                         const QString &groupSelection, const QString &notice,
                                         int entrySource, bool append, bool unitSections,
                                         bool moveToTop) {
    // Lives until the form is written, as it is a local of the function that makes the call.
    const GeneratorRun run;
    if (run.refused())
        return false;
    // The braces fill FormCall by position: selection, notice, append, unit sections, move to top.
    // The last three are all bool, so an exchange among them would compile unnoticed.
    return writeCombinedForm(*this, orgId, gameId, sportId, entrySource,
                             {groupSelection, notice, append, unitSections, moveToTop});
}
