// The statements and rules of the person reports and the operation-log reports.
#include "PersonRecords.h"

#include "ReportTextHelpers.h"

#include "shared/SqlText.h"

namespace PersonRecords {

namespace {

// The text is not trimmed first: "2024" passes, while "2024-05-01" and "2024 " do not. This is how
// logPeriod tells registration years from calendar days.
bool isYear(const QString &text) {
    bool ok = false;
    text.toInt(&ok);
    return ok && text.size() == 4;
}

// The first ten characters of the time are compared as text, which follows the calendar as long as
// the bounds are written yyyy-MM-dd too.
const QString kModifyDay = QStringLiteral("left(a.ModifyTime,10)");

// The log with its function and its per-row person data, as every log report reads it.
const QString kLogTables = QStringLiteral(
    " from tbAthlete_ProcessLog a left outer join Info_Function b on a.FuncID=b.FuncID left "
    "outer join tbAthlete_ProcessLog_info c on a.ID=c.ID");

// The alias c is the per-row person data, so the statement must join tbAthlete_ProcessLog_info
// under that name. With a unit given, log entries without such a row drop out; a blank unit sets
// no limit.
QString unitCondition(const QString &unit) {
    const QString u = unit.trimmed();
    return u.isEmpty() ? QString() : QStringLiteral(" and c.userunit=") + sqlText(u);
}

// The trainee set of a coach: the athletes a coach relation links to the coach.
QString traineeSet(const QString &orgId, const QString &coachId) {
    // The brackets are part of the text, so it can follow "in" directly. Distinct folds several
    // relation rows of one athlete into one id.
    return QStringLiteral("(select distinct AthleteID from Info_Athlete_Staff where OrgID=%1 and "
                          "StaffID=%2 and RelationType=23)")
        .arg(sqlText(orgId), sqlText(coachId));
}

} // namespace

// Turns the two texts into a condition on the log table a and a subtitle for the paper. The
// condition begins with " and ", so it has to follow an existing one. The caller passes today in,
// and it counts only when both texts are blank.
LogPeriod logPeriod(const QString &start, const QString &end, const QDate &today) {
    LogPeriod p;
    const QString s = start.trimmed(), e = end.trimmed();
    const QString day = today.toString(QStringLiteral("yyyy-MM-dd"));
    // Registration years are compared with EnrollYear, not with the day of the entry. "2022" and
    // "2024" select the years from 2022 to 2024, both included; "2022" with an empty end selects
    // 2022 alone.
    if (isYear(start)) {
        p.condition = isYear(end) ? QStringLiteral(" and a.EnrollYear>=%1 and a.EnrollYear<=%2")
                                        .arg(sqlText(start), sqlText(end))
                                  : QStringLiteral(" and a.EnrollYear=") + sqlText(start);
    } else if (!s.isEmpty() && !e.isEmpty()) {
        // Both bounds are included, and %1 is filled in twice with the day expression.
        p.condition =
            QStringLiteral(" and %1>=%2 and %1<=%3").arg(kModifyDay, sqlText(s), sqlText(e));
    } else {
        // With one text given, that single day is meant, whichever of the two it is; with none,
        // today.
        const QString one = !s.isEmpty() ? s : !e.isEmpty() ? e : day;
        p.condition = QStringLiteral(" and %1=%2").arg(kModifyDay, sqlText(one));
    }
    // The subtitle makes its own choice from the trimmed texts, so a pair of years is also printed
    // as a start and an end. Its single-day order, start, end, today, has to match the one above,
    // or the paper would name another day than the one selected.
    if (!s.isEmpty() && !e.isEmpty())
        p.subtitle =
            QStringLiteral("起始日期:") + s + QStringLiteral(" 截止日期:") + e + QLatin1Char(' ');
    else
        p.subtitle = QStringLiteral("操作日期:") +
                     (!s.isEmpty()   ? s
                      : !e.isEmpty() ? e
                                     : day) +
                     QLatin1Char(' ');
    return p;
}

// The types are the StaffType values of the staff table; the statements here use 23 for coaches
// and 27 for judges, as this table does. A type that is not listed is not an error and reads
// "其他用户".
QString userCategory(int staffType) {
    struct Category {
        int type;
        const char *text;
    };
    static constexpr Category kCategories[] = {
        {20, "申报单位用户"}, {34, "二级申报用户"}, {24, "参赛单位用户"}, {22, "审核管理用户"},
        {23, "教练用户"},     {27, "裁判用户"},     {30, "体校管理用户"}, {29, "家长用户"},
    };
    for (const Category &c : kCategories)
        if (c.type == staffType)
            return QString::fromUtf8(c.text);
    return QStringLiteral("其他用户");
}

// An id such as "1024_3" is cut at the underscore and its item 0 is the key; an id without one is
// used whole.
QString judgeKey(const QString &judgeId) {
    return judgeId.contains(QLatin1Char('_')) ? GetDelimitedItem(judgeId, QStringLiteral("_"), 0)
                                              : judgeId;
}

// A score that cannot be read counts as zero, so it prints "0.00", and 12.5 prints "12.50".
QString pointTotal(const QString &score) {
    return QString::number(parseFiniteNumber(score).value_or(0.0), 'f', 2);
}

// ---- athlete game records ------------------------------------------------------------------

QString athleteLookupSql(const QString &orgId, const QString &athleteId) {
    // For athlete type 12 the unit is the school's name, otherwise the athlete's own fDBDW text. A
    // blank IDCardNo is replaced by the fsfz column. The outer join keeps athletes whose school is
    // not found.
    return QStringLiteral(
               "select a.OrgID,a.SchoolID,a.fXM as Name,(case when a.AthleteType=12 then "
               "b.SchoolName else a.fDBDW end) as Unit,a.fCSXM as Sport,(case when "
               "rtrim(isnull(a.IDCardNo,''))<>'' then a.IDCardNo else a.fsfz end) as IDCardNo,"
               "a.AthleteType from tbAthlete_Info a left outer join School..Info_School b on "
               "a.OrgID=b.OrgID and a.SchoolID=b.SchoolID where a.OrgID=%1 and a.fGlid=%2")
        .arg(sqlText(orgId), sqlText(athleteId));
}

QString athleteEntriesSql(const QString &orgId, const QString &athleteId) {
    // There is one row for each event entered, newest registration year first. The flags count as
    // set for 1 and -1 alike, so event "100米" with both set becomes "100米(R)(T)". A gender other
    // than M or F puts the group under "男女混合". The parts of the remark are wrapped in isnull
    // because in SQL Server one null would normally turn the whole joined text into null.
    return QStringLiteral(
               "select g.EnrollYear,g.gameName,a.SportEnroll,left(a.SavedTime,10) as GameDate,"
               "a.AthleteID,b.EnrollID,b.Name,e.DelegationName,b.Bone,b.SchoolGrade,d.eventName+"
               "(case when a.IsReserved in (1,-1) then '(R)' else '' end)+(case when "
               "a.IsTeamMember in (1,-1) then '(T)' else '' end) as eventname1,f.GroupName,"
               "f.gender,(case f.gender when 'M' then '男子'+f.GroupName when 'F' then "
               "'女子'+f.GroupName else '男女混合'+f.GroupName end) as GroupName1,b.Height,"
               "b.Weight,b.IsNonLocal,b.IsFirstClass,d.eventName,d.EventTypeNo,a.IsReserved,"
               "a.IsTeamMember,rtrim(isnull(b.ShirtNo,''))+rtrim(isnull(b.Position,''))+"
               "rtrim(isnull(b.LeftRight,''))+rtrim(isnull(b.HandleType,''))+(case when "
               "rtrim(isnull(b.HitNo,''))<>'' then '击球顺序:'+b.HitNo else ' ' end)+(case when "
               "b.IsGoalKeeper=0 then ' ' else '(守门员)' end) as Remark from "
               "Entry_Game_Event_Athletes a left outer join Entry_Game_AthleteInfo b on "
               "a.OrgID=b.OrgID and a.GameID=b.GameID and a.SportID=b.SportID and "
               "a.AthleteID=b.AthleteID left outer join Info_Game_Sport_Events d on "
               "a.OrgID=d.OrgID and a.GameID=d.GameID and a.SportID=d.SportID and "
               "a.EventID=d.EventID left outer join Info_Game_Delegations e on a.OrgID=e.OrgID "
               "and a.GameID=e.GameID and a.DelegationID=e.DelegationID left outer join "
               "Info_Game_Sport_Groups f on a.OrgID=f.OrgID and a.GameID=f.GameID and "
               "a.SportID=f.SportID and a.GroupID=f.GroupID left outer join Info_Games g on "
               "a.OrgID=g.OrgID and a.GameID=g.GameID where a.OrgID=%1 and a.AthleteID=%2 order "
               "by g.EnrollYear desc,a.GameID,a.EventID")
        .arg(sqlText(orgId), sqlText(athleteId));
}

// Joins the school's own results of the athlete with results stored for the same identity card
// number under another athlete id.
QString schoolResultsSql(const QString &orgId, const QString &athleteId, const QString &schoolId,
                         const QString &idCardNo) {
    QString sql =
        QStringLiteral(
            "select 0 as Type,a.athleteID,a.id as ResultID,a.gameClass,a.gameName,a.gameDate,"
            "a.gameAddr,a.GameGroup+a.EventName as EventName,a.gameResult,a.gameRank,a.RecordType,"
            "a.Ismain,a.SchoolID,e.TeamName as SportName,c.Name as masterName from "
            "school..Result_Game a left outer join school..Info_Team e on a.schoolid=e.schoolid "
            "and a.TeamID=e.TeamID left outer join (school..result_game_master b left outer join "
            "Info_Staff c on b.schoolid=c.Orgschoolid and b.masterid=c.Staffid and "
            "c.StaffType=23) on a.id=b.id and a.schoolid=b.schoolid where a.SchoolID=%1 and "
            "a.AthleteID=%2")
            .arg(sqlText(schoolId), sqlText(athleteId));
    // Without a card number this half is left out, since an empty one would match the results of
    // other people who have none. Its columns must keep the number and order of the first half, as
    // union pairs them by position. Leaving out the athlete's own id keeps these rows to other
    // registrations of the person. Type is 1 or 2 here, so each class gets the '*' that sets it
    // apart from the school's own results.
    if (!idCardNo.isEmpty())
        sql += QStringLiteral(
                   " union select a.Type,a.athleteID,a.ResultID,a.gameClass+(case when a.Type<>0 "
                   "then '*' else '' end) as gameClass,a.gameName,a.gameDate,a.gameAddr,"
                   "a.GameGroup+a.EventName as EventName,a.gameResult,a.gameRank,a.RecordType,"
                   "a.Ismain,a.SchoolID,a.SportName,b.Name as masterName from "
                   "IRS_GameResult_Athlete a left outer join IRS_GameResult_Athlete_Coach b on "
                   "a.OrgID=b.OrgID and a.ResultID=b.ResultID where a.OrgID=%1 and a.IDCardNo=%2 "
                   "and a.Type in (1,2) and a.AthleteID<>%3")
                   .arg(sqlText(orgId), sqlText(idCardNo), sqlText(athleteId));
    // The sort comes last because it applies to the whole union; it uses column names that both
    // halves deliver.
    return sql + QStringLiteral(" order by gameDate desc,ResultID desc");
}

QString rankListResultsSql(const QString &orgId, const QString &athleteId) {
    // The athlete is found through the rank list's athlete table f, so the condition on
    // f.RegistrationID also drops rank lines without athletes, despite the outer join. That join
    // includes Arrange_No and RankNo, which ties the athlete to one line of the event and not to
    // all of them. Columns such as AgreementScore and MedalsAdd are fixed at 0 and not read from a
    // table.
    return QStringLiteral(
               "select 0 as type,a.Result,g.EnrollYear,g.GameName,'名次分' as TypeName,"
               "c.groupID as groupID,a.SportID as M_EventID,d.Sportname as M_EventName,"
               "b.Shortname as DelegationName,a.GameDate,a.EventID as EventID,e.EventName,"
               "a.Arrange_No,a.Place,a.Score,0 as AgreementScore,0 as RecordScore,a.RecordType,"
               "a.RankNo,(case a.MedalType when 1 then '金牌' when 2 then '银牌' when 3 then "
               "'铜牌' else ' ' end) as MedalType,a.Medals,0 as MedalsAdd,c.GroupName,(case "
               "upper(c.Gender) when 'M' then '男子' when 'F' then '女子' when 'X' then '混合' "
               "else ' ' end) as Gender from IRS_Result_RankList a left outer join "
               "Info_Game_Sports d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
               "a.SportID=d.SportID left outer join Info_Game_Sport_Groups c on a.OrgID=c.OrgID "
               "and a.GameID=c.GameID and a.SportID=c.SportID and a.GroupID=c.GroupID left outer "
               "join Info_Game_Sport_Events e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
               "a.SportID=e.SportID and a.EventID=e.EventID left outer join "
               "IRS_Result_RankList_Athlete f on a.OrgID=f.OrgID and a.GameID=f.GameID and "
               "a.SportID=f.SportID and a.EventID=f.EventID and a.Arrange_No=f.Arrange_No and "
               "a.RankNo=f.RankNo left outer join Info_Game_Delegations b on a.OrgID=b.OrgID and "
               "a.GameID=b.GameID and a.DelegationID=b.DelegationID left outer join Info_Games g "
               "on a.OrgID=g.OrgID and a.GameID=g.GameID where a.OrgID=%1 and "
               "f.RegistrationID=%2 order by g.EnrollYear desc,g.GameID desc,GroupID,EventID,"
               "GameDate,Place")
        .arg(sqlText(orgId), sqlText(athleteId));
}

// ---- operation statistics and journal ------------------------------------------------------

QString statisticsSql(const QString &orgId, const LogPeriod &period, const QString &unit) {
    // The function is joined to its type first, inside the brackets, and the pair is then joined
    // to the log, so entries with an unknown function are still counted.
    const QString functions = QStringLiteral(
        " from tbAthlete_ProcessLog a left outer join (Info_Function b left outer join "
        "Info_Function_Type d on b.functypeid=d.TypeID) on a.funcid=b.funcid");
    // Both halves of the union use this same column list, which keeps their columns aligned.
    // FuncName and TypeName are wrapped in min because they are not in the group by.
    const QString counted = QStringLiteral(
        "a.FuncID,min(b.FuncName) as FuncName,a.FieldName,count(*) as Counts,b.functypeid as "
        "type,min(d.TypeName) as TypeName");
    const QString where = QStringLiteral(" where a.OrgID=") + sqlText(orgId) + period.condition;
    // LinkUnit keeps a missing unit null, so that its count lists the entries without a unit.
    QString sql = QStringLiteral("select 1 as pos,isnull(c.UserUnit,'(无匹配单位)') as UserUnit,"
                                 "c.UserUnit as LinkUnit,") +
                  counted + functions +
                  QStringLiteral(" left outer join tbAthlete_ProcessLog_info c on a.ID=c.ID") +
                  where + unitCondition(unit) +
                  QStringLiteral(" group by c.UserUnit,b.functypeid,a.FuncID,a.FieldName");
    // Totals over all units make sense only without a unit filter. They are counted without the
    // person data, so several such rows for one entry cannot count it twice. Their pos is 0
    // against 1 for the units, which sorts them to the top.
    if (unit.trimmed().isEmpty())
        sql += QStringLiteral(" union all select 0 as pos,'期间总计' as UserUnit,'期间总计' as "
                              "LinkUnit,") +
               counted + functions + where +
               QStringLiteral(" group by b.functypeid,a.FuncID,a.FieldName");
    return sql + QStringLiteral(" order by pos,UserUnit,type,FuncID,FieldName");
}

QString statisticsDetailsSql(const QString &orgId, const LogPeriod &period, const QString &unit) {
    // FuncUser reads "id(name)" when the two differ and just the id otherwise. The filter compares
    // c.userunit, while the unit printed as fDBDW is c.Unit. No order is set here, so the rows
    // come in no promised order.
    return QStringLiteral("select a.*,c.Name,c.UserType,(case when a.UserID<>a.UserName then "
                          "a.UserID+'('+a.UserName+')' else a.UserID end) as FuncUser,c.Unit as "
                          "fDBDW,c.Sport as fCSXM,b.funcname") +
           kLogTables + QStringLiteral(" where a.OrgID=") + sqlText(orgId) +
           QStringLiteral(" and a.funcid<>27") + period.condition + unitCondition(unit);
}

// The value 1 belongs to both the registration and the sports school class, so its entries show up
// under either. Any other class name gives an empty condition, which by itself limits nothing.
QString builtInClassCondition(const QString &operationClass) {
    const QString c = operationClass.trimmed();
    if (c == QStringLiteral("注册类"))
        return QStringLiteral(" and a.IsSchool in (0,1)");
    if (c == QStringLiteral("赛事类"))
        return QStringLiteral(" and a.IsSchool=3");
    if (c == QStringLiteral("体校类"))
        return QStringLiteral(" and a.IsSchool in (2,1)");
    return {};
}

QString journalSql(const QString &orgId, const QString &classCondition, const LogPeriod &period,
                   const QString &unit) {
    // The cap is filled in before the other pieces are added, so percent signs in them are not
    // taken for markers. Sorting by ID downwards makes the cap keep the entries with the highest
    // ids. The class condition must be empty or begin with " and ", as builtInClassCondition
    // delivers it.
    return QStringLiteral("select top %1 a.*,left(a.ModifyTime,16) as FuncTime,c.Name,c.Unit,"
                          "c.Sport,b.FuncName")
               .arg(kJournalRowCap) +
           kLogTables + QStringLiteral(" where a.OrgID=") + sqlText(orgId) +
           QStringLiteral(" and a.FuncID<>27") + classCondition + period.condition +
           unitCondition(unit) + QStringLiteral(" order by a.ID desc");
}

// ---- personal logs -------------------------------------------------------------------------

QString personLookupSql(const QString &orgId, int kind, const QString &key) {
    // All three statements return the same six column names, so the reader needs no case of its
    // own for the kind.
    switch (kind) {
    case AthleteLog:
        // Athletes have a table of their own; their AthleteType is returned under the name
        // StaffType.
        return QStringLiteral("select a.OrgID,a.fXM as Name,a.fDBDW as Unit,a.fCSXM as Sport,"
                              "a.AthleteType as StaffType,b.SchoolName from tbAthlete_Info a left "
                              "outer join School..Info_School b on a.SchoolID=b.SchoolID where "
                              "a.OrgID=%1 and a.fGlid=%2")
            .arg(sqlText(orgId), sqlText(key));
    // Coaches and judges differ just in the fixed staff type. The empty SchoolName fills the
    // column that the other two statements read from the school table.
    case CoachLog:
    case JudgeLog:
        return QStringLiteral("select OrgID,Name,Unit,Sport,StaffType,'' as SchoolName from "
                              "Info_Staff where OrgID=%1 and StaffType=%2 and Staffid=%3")
            .arg(sqlText(orgId), kind == CoachLog ? QStringLiteral("23") : QStringLiteral("27"),
                 sqlText(key));
    // For the remaining kinds the staff id alone decides, whatever the staff type.
    default:
        return QStringLiteral("select a.OrgID,a.Name,a.Unit,a.Sport,a.StaffType,b.SchoolName from "
                              "Info_Staff a left outer join School..Info_School b on "
                              "a.OrgSchoolID=b.SchoolID where a.OrgID=%1 and a.Staffid=%2")
            .arg(sqlText(orgId), sqlText(key));
    }
}

QString personalLogSql(const QString &orgId, int kind, const QString &key, bool full) {
    // A user's journal is selected by a.StaffID and capped; the other kinds are selected by
    // a.fGLID and return all their entries. The full log differs from the short one by keeping
    // FuncID 27. The name is added in brackets only when it is neither empty nor equal to the user
    // id.
    return QStringLiteral("select ") +
           (kind == UserJournal ? QStringLiteral("top %1 ").arg(kJournalRowCap) : QString()) +
           QStringLiteral("a.*,left(a.ModifyTime,16) as FuncTime,a.UserID+(case when "
                          "isnull(a.UserName,'')<>'' and a.UserName<>a.UserID then "
                          "'('+a.UserName+')' else '' end) as FuncUser,c.Name,c.Unit,c.Sport,"
                          "b.FuncName") +
           kLogTables + QStringLiteral(" where a.OrgID=") + sqlText(orgId) +
           (kind == UserJournal ? QStringLiteral(" and a.StaffID=")
                                : QStringLiteral(" and a.fGLID=")) +
           sqlText(key) + (full ? QString() : QStringLiteral(" and a.FuncID<>27")) +
           QStringLiteral(" order by a.ID desc");
}

// ---- judge duty resume ---------------------------------------------------------------------

QString judgeLookupSql(const QString &orgId, const QString &key) {
    // The score comes through an outer join, so a judge without one is still found. Type 27 keeps
    // other staff with the same id out.
    return QStringLiteral("select a.OrgID,a.Name,a.Unit,a.Sport,b.Score from Info_Staff a left "
                          "outer join Info_Judge_Score b on a.OrgID=b.OrgID and "
                          "a.StaffID=b.StaffID where a.OrgID=%1 and a.StaffType=27 and "
                          "a.StaffID=%2")
        .arg(sqlText(orgId), sqlText(key));
}

QString dutyResumeSql(const QString &orgId, const QString &sport, const QString &key) {
    // Gives one row per duty in a single sport. The year's score is joined by judge, sport and
    // year, so it repeats on each duty of that year and must not be added up over the rows. It is
    // turned into an int before it becomes text, so it is printed without decimals.
    return QStringLiteral(
               "select b.Name,a.EnrollYear,left(convert(varchar(20),convert(int,f.Score)),10) as "
               "TScoreYear,a.GameName+'【'+c.GameClass+'】' as GameName,d.DutyName,"
               "a.DutyStartDate+'至'+a.DutyEndDate as DutyTime,a.DutyDays,a.DutyScore,a.Score "
               "from Info_Judge_Resume a left outer join Info_Staff b on a.OrgID=b.OrgID and "
               "a.StaffID=b.StaffID left outer join Info_GamesClass_Judge c on "
               "a.GameClassID=c.ID left outer join Info_Judge_Duty d on a.OrgID=d.OrgID and "
               "a.SportEnroll=d.SportEnroll and a.DutyID=d.DutyID left outer join "
               "Info_Judge_Score_EnrollYear f on a.OrgID=f.OrgID and a.SportEnroll=f.SportEnroll "
               "and a.StaffID=f.StaffID and a.EnrollYear=f.EnrollYear where a.OrgID=%1 and "
               "a.SportEnroll=%2 and a.StaffID=%3 order by a.EnrollYear desc,a.REsumeID desc")
        .arg(sqlText(orgId), sqlText(sport), sqlText(key));
}

// ---- coach trainees ------------------------------------------------------------------------

QString coachLookupSql(const QString &orgId, const QString &coachId) {
    // Type 23 is required, so the id of a staff member of another type finds no row.
    return QStringLiteral("select OrgID,Name,Unit,Sport from Info_Staff where OrgID=%1 and "
                          "StaffType=23 and Staffid=%2")
        .arg(sqlText(orgId), sqlText(coachId));
}

QString traineeListSql(const QString &orgId, const QString &coachId) {
    // traineeSet decides who is listed; the join to the relation table adds the training dates.
    // The coach and type are repeated in that join, or periods with other coaches would appear as
    // well. An athlete with two periods gets two rows. A missing end date becomes a blank, so a
    // start of 2021-09-01 gives "2021-09-01** " and "2021- ".
    return QStringLiteral(
               "select a.fxm as name,a.fxb as gender,a.fsg as height,a.fTZ as weight,a.fXRXSJ as "
               "schooldate,a.fCSLY as birthday,b.boneage,b.FromCounty as fromUnit,"
               "b.fromUnitMaster,isnull(d.Startdate,' ')+'**'+isnull(d.Enddate,' ') as "
               "trainingtime,isnull(left(d.Startdate,4),' ')+'-'+isnull(left(d.Enddate,4),' ') as "
               "trainingyears from tbAthlete_Info a left outer join tbAthlete_Info_School b on "
               "a.OrgID=b.OrgID and a.fGlid=b.AthleteID left outer join Info_Athlete_Staff d on "
               "a.OrgID=d.OrgID and a.fGLID=d.AthleteID and d.StaffID=%2 and d.RelationType=23 "
               "where a.OrgID=%1 and a.fGLID in %3 order by a.fxm")
        .arg(sqlText(orgId), sqlText(coachId), traineeSet(orgId, coachId));
}

QString traineeResultsSql(const QString &orgId, const QString &coachId) {
    // Both halves of the union call their result table a and have schoolid and AthleteID in it, so
    // this join fits either. It is filled in here, before it is added, because its %1 is the
    // coach, while in the second half's condition %1 is the organisation.
    const QString athlete =
        QStringLiteral(
            " left outer join (tbAthlete_Info c left outer join Info_Athlete_Staff d on "
            "c.OrgID=d.OrgID and c.fGLID=d.AthleteID and d.StaffID=%1) on a.schoolid=c.SchoolID "
            "and a.AthleteID=c.fGLID")
            .arg(sqlText(coachId));
    // The status texts cover values below 8, then 8, 9 and 10; a higher or missing status gives an
    // empty text.
    const QString person = QStringLiteral(
        "(case when c.SchoolStatus<8 then '在训' when c.SchoolStatus=8 then '转正' when "
        "c.SchoolStatus=9 then '离校' when c.SchoolStatus=10 then '输送' else '' end) as "
        "TypeName,c.fxm as name,c.fxb as gender,isnull(left(d.Startdate,4),' ')+'-'+"
        "isnull(left(d.Enddate,4),' ') as trainingtime,");
    const QString trainees = traineeSet(orgId, coachId);
    // A result counts when the coach is recorded for it or the athlete is a trainee, so athletes
    // outside the trainee set can appear too. The coach is not among the selected columns, so a
    // result joined to several coaches yields equal rows, which union folds into one. In the
    // second half the brackets around the "or" are needed: without them the trainee test would
    // escape the limits on organisation and type.
    return QStringLiteral("select ") + person +
           QStringLiteral("a.eventname as EventName,a.gamename as gameName,a.gamedate as "
                          "gameDate,a.gameresult as gameResult,a.gamerank as gameRank,a.GameAddr "
                          "as gameAddr,a.RecordType,a.Ismain from school..result_Game a left "
                          "outer join school..result_Game_master b on a.id=b.id") +
           athlete +
           QStringLiteral(" where (b.masterid=%1 or a.AthleteID in %2)")
               .arg(sqlText(coachId), trainees) +
           QStringLiteral(" union select ") + person +
           QStringLiteral("a.GameGroup+a.EventName as EventName,a.gameName,a.gameDate,"
                          "a.gameResult,a.gameRank,a.gameAddr,a.RecordType,a.Ismain from "
                          "IRS_GameResult_Athlete a left outer join IRS_GameResult_Athlete_Coach "
                          "b on a.OrgID=b.OrgID and a.ResultID=b.ResultID") +
           athlete +
           QStringLiteral(" where a.OrgID=%1 and a.Type in (1,2) and (b.StaffID=%2 or a.AthleteID "
                          "in %3) order by name,gameDate desc,gameName,EventName")
               .arg(sqlText(orgId), sqlText(coachId), trainees);
}

} // namespace PersonRecords
