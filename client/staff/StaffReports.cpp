// The texts the staff reports are asked with: the summaries' extra condition, the person lists
// and the judge officiating summaries and point rankings.
#include "StaffReports.h"

#include "shared/SqlText.h"

namespace staffpage {

namespace {

// Used wherever a caller's text goes into a statement. The places of use add no quotes of their
// own, so the result has to be a complete literal. Plain integers such as the staff type are
// appended without it.
QString q(const QString &text) {
    return sqlText(text);
}

// The three columns every person list computes from Info_Staff.
const QString ComputedColumns =
    QStringLiteral("left(a.birthday,7) as birthMonth, left(a.GraduateTime,4) as graduateYear, "
                   "left(a.TeacherAge,7) as masterYear");

// The SQL twin of statusText; the texts and limits of the two must change together. A status
// outside the listed cases, such as 5, gives NULL here and an empty text there.
const QString StatusColumn = QStringLiteral(
    "case when a.Status<2 then '未提交' when a.Status=2 then '待审核' when a.Status=3 then "
    "'审核否决' when a.Status=4 then '正常用户' end as StatusStr");

// The SQL twin of userUnitText. It reads b.SchoolName, so it works only in a statement that also
// uses StaffJoins.
const QString UserUnitColumn = QStringLiteral(
    "case when a.StaffType=30 then b.SchoolName when a.StaffType=22 then '' when a.StaffType=34 "
    "then a.Unit+'-'+a.UnitDeclare else a.Unit end as UserUnit");

// Fixes the aliases the other pieces rely on: a for the person, b for the school, c for the power.
// The outer joins keep people who have no school or power row; inner joins would drop them from
// the lists.
const QString StaffJoins = QStringLiteral(
    " from Info_Staff a left outer join School..Info_School b on a.OrgSchoolID=b.SchoolID "
    "left outer join Info_Staff_Power c on a.StaffType=c.StaffType and a.OrgUserpower=c.PowerID");

// Tests in the same order as reportOwner, so the rows belong to the school named in the title: a
// school coach's own school first, then the page's school, otherwise no limit.
QString schoolCondition(const ListReportContext &c) {
    if (c.isSchoolCoach)
        return QStringLiteral(" and a.Orgschoolid=") + q(c.schoolId);
    if (!c.pageSchoolId.isEmpty())
        return QStringLiteral(" and a.Orgschoolid=") + q(c.pageSchoolId);
    return {};
}

// The conditions of a person list; the staff type only where `withType`.
QString personConditions(const ListReportContext &c, bool withType) {
    // The organisation condition is unconditional and opens the where clause, which lets each
    // later part start with " and".
    QString where = QStringLiteral(" where a.OrgID=") + q(c.orgId) + schoolCondition(c);
    if (withType)
        where += QStringLiteral(" and a.StaffType=") + QString::number(c.pageStaffType);
    // Needs at least one id, since an empty list would leave nothing between the brackets of "in
    // ()".
    return where + QStringLiteral(" and a.Staffid in (") + staffIdList(c.staffIds) + u')';
}

// Three parallel lists split at semicolons: the n-th field, caption and spec entry describe the
// same column. Adding or removing a column means changing all three at the same place, or the
// later columns shift against their captions.
struct Columns {
    const char *fields, *captions, *spec;
};

// Differs from AccountColumns in its first column alone, which shows the school in place of the
// unit and is wider.
const Columns SchoolAccountColumns = {
    "SchoolName;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr",
    "所属体校;姓名;性别;出生年月;岗位/职务;工作单位;手机/电话号码;身份证号;用户权限;状态",
    "100KC;50C;30C;50C;80C;120C;80C;100C;80C;60C"};
const Columns AccountColumns = {
    "Unit;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr",
    "单位;姓名;性别;出生年月;岗位/职务;工作单位;手机/电话号码;身份证号;用户权限;状态",
    "60KC;50C;30C;50C;80C;120C;80C;100C;80C;60C"};
const Columns SchoolStaffColumns = {
    "SchoolName;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;GraduateYear;"
    "Mobile;School",
    "所属体校;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;毕业学校",
    "100KC;50C;30C;50C;40C;60C;50C;50C;60C;50C;80C;120L"};
// Compared with SchoolStaffColumns, this leads with the unit and adds the judge class after the
// birth month, making 13 columns instead of 12.
const Columns OtherStaffColumns = {
    "Unit;Name;gender;birthMonth;JudgeClass;masterYear;Duty;Professional;Education;Major;"
    "GraduateYear;Mobile;School",
    "单位;姓名;性别;出生年月;裁判级别;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/电话号码;"
    "毕业学校",
    "50KC;50C;30C;50C;50C;40C;60C;50C;50C;60C;50C;80C;120L"};

bool accountPage(int code) {
    return code == 0 || code == 9;
}
bool schoolStaffPage(int code) {
    return code >= 3 && code <= 6;
}
// Pages whose lists go by school: the school staff and the school users.
bool bySchool(const ListReportContext &c) {
    // Must split the pages as staffColumns does: where this is true the chosen columns start with
    // SchoolName, otherwise with Unit. staffListReport sorts by this answer, so rows with the same
    // first column stay together.
    return schoolStaffPage(c.functionCode) ||
           (accountPage(c.functionCode) && c.pageStaffType == 30);
}

// On account pages the staff type decides, elsewhere the function code. Code 9 with type 30 gives
// SchoolAccountColumns, code 4 gives SchoolStaffColumns, and code 2 gives OtherStaffColumns.
const Columns &staffColumns(const ListReportContext &c) {
    if (accountPage(c.functionCode))
        return c.pageStaffType == 30 ? SchoolAccountColumns : AccountColumns;
    return schoolStaffPage(c.functionCode) ? SchoolStaffColumns : OtherStaffColumns;
}

// The extra words go in only where a school staff list is not limited to one school, so that
// reportOwner has returned the organisation's name.
QString staffListTitle(const ListReportContext &c) {
    QString title = reportOwner(c);
    if (schoolStaffPage(c.functionCode) && c.pageSchoolId.isEmpty() && !c.isSchoolCoach)
        title += QStringLiteral("业余体校");
    return title + staffListSuffix(c.functionCode, c.pageStaffType);
}

// Fills TableReport by position, so the order here must follow its members. The last one stays
// empty; reports with a subtitle set it afterwards. The captions hold Chinese text, hence the
// conversion from UTF-8.
TableReport table(const QString &sql, const Columns &columns, const QString &title) {
    return {sql,
            QString::fromUtf8(columns.fields),
            QString::fromUtf8(columns.captions),
            QString::fromUtf8(columns.spec),
            title,
            {}};
}

// An integer total as text of at most ten characters.
QString scoreText(const char *column) {
    // The cast to int drops the fraction, so a total of 12.8 is shown as 12.
    return QStringLiteral("left(convert(varchar(20),cast(%1 as int)),10)")
        .arg(QLatin1String(column));
}

const Columns JudgeResumeColumns = {
    "Unit;Name;TotalScore;EnrollYear;TScoreYear;GameName;DutyName;DutyTime;DutyDays;DutyScore;"
    "Score",
    "单位;姓名;个人\r总分;年度;年度\r积分;赛事名称;执裁岗位;执裁时间;执裁\r天数;每天\r计分;"
    "合计\r积分",
    "40KC;48KQC;32KC;32KC;32KC;160C;48C;100C;32C0;32C1;32C1"};
const Columns JudgeScoreColumns = {
    "Unit;Name;gender;birthMonth;JudgeClass;Department;DutyDays;Score",
    "单位;姓名;性别;出生年月;裁判等级;工作单位;执裁\r天数;个人\r积分",
    "40KC;48C;24C;40C;60C;140C;32C;32C1"};

// Gives one row per officiating record. The overall total (e) and the total of the record's year
// (f) repeat on each row of the same person. Records without a matching score row stay in, with
// those totals NULL.
QString judgeResumeSql(const JudgeReportContext &c, bool yearly) {
    QString sql =
        QStringLiteral("select b.Unit, b.Name, ") + scoreText("e.Score") +
        QStringLiteral(" as TotalScore, a.EnrollYear, ") + scoreText("f.Score") +
        QStringLiteral(
            " as TScoreYear, a.GameName+'【'+c.GameClass+'】' as GameName, d.DutyName, "
            "DutyStartDate+'至'+DutyEndDate as DutyTime, a.DutyDays, a.DutyScore, a.Score "
            "from Info_Judge_Resume a "
            "left outer join info_staff b on a.OrgID=b.OrgID and a.StaffID=b.StaffID "
            "left outer join Info_GamesClass_Judge c on a.GameClassID=c.ID "
            "left outer join Info_Judge_Duty d on a.OrgID=d.OrgID and a.SportEnroll=d.SportEnroll "
            "and a.DutyID=d.DutyID "
            "left outer join Info_Judge_Score e on a.OrgID=e.OrgID and a.SportEnroll=e.SportEnroll "
            "and a.StaffID=e.StaffID "
            "left outer join Info_Judge_Score_EnrollYear f on a.OrgID=f.OrgID and "
            "a.SportEnroll=f.SportEnroll and a.StaffID=f.StaffID and a.EnrollYear=f.EnrollYear "
            "where a.orgID=") +
        q(c.orgId) + QStringLiteral(" and a.SportEnroll=") + q(c.sport);
    // The year is compared as a text literal, so it goes through q like the other texts.
    if (yearly)
        sql += QStringLiteral(" and a.EnrollYear=") + q(QString::number(c.year));
    // An empty unit means no limit. With a unit set, records without a staff row drop out, because
    // b.unit is NULL for them.
    if (!c.unit.isEmpty())
        sql += QStringLiteral(" and b.unit=") + q(c.unit);
    // StaffID after the name keeps two people of the same name in one unit apart. Within a person
    // the newest year and the highest record id come first.
    return sql + QStringLiteral(
                     " order by b.Unit, b.Name, a.StaffID, a.EnrollYear desc, a.REsumeID desc");
}

// The flag changes which table leads. The ranking starts from the score rows; the summary starts
// from the staff, so a judge without a score row is still listed, with 0 days and 0 points through
// isnull.
QString judgeScoreSql(const JudgeReportContext &c, bool ranking) {
    const QString columns = QStringLiteral(
        "select b.Unit, b.name, b.Gender, left(b.birthday,7) as birthMonth, b.JudgeClass, "
        "b.Department, isnull(e.DutyDays,0) as DutyDays, isnull(e.Score,0) as Score");
    const QString rows =
        ranking ? QStringLiteral(" from Info_Judge_Score e left outer join info_staff b on "
                                 "b.OrgID=e.OrgID and b.StaffID=e.StaffID")
                : QStringLiteral(" from info_staff b left outer join Info_Judge_Score e on "
                                 "b.OrgID=e.OrgID and b.StaffID=e.StaffID");
    QString sql = columns + rows + QStringLiteral(" where b.orgID=") + q(c.orgId) +
                  QStringLiteral(" and b.Sport=") + q(c.sport);
    // The ranking leaves out totals of zero and does not test the staff type, while the summary
    // takes staff type 27 whatever the score.
    sql += ranking ? QStringLiteral(" and e.Score>0") : QStringLiteral(" and b.StaffType=27");
    if (!c.unit.isEmpty())
        sql += QStringLiteral(" and b.unit=") + q(c.unit);
    // Highest score first; equal scores are ordered by unit and then by name.
    return sql + QStringLiteral(" order by isnull(e.Score,0) desc, b.Unit, b.Name");
}

} // namespace

// Starts with " and", so it must be appended to a statement that already has a where clause and
// uses the alias a for a table with a Sport column. Without the flag it is empty and limits
// nothing.
QString summaryCondition(bool sportsFlag, const QString &orgId, const QString &staffId) {
    if (!sportsFlag)
        return {};
    return QStringLiteral(" and a.Sport in (select SportName from Info_Staff_Sports where OrgID=") +
           q(orgId) + QStringLiteral(" and StaffID=") + q(staffId) + u')';
}

// A school coach's own school goes before the page's school; the organisation is the fallback when
// neither applies.
QString reportOwner(const ListReportContext &c) {
    if (c.isSchoolCoach)
        return c.schoolName;
    if (!c.pageSchoolId.isEmpty())
        return c.pageSchoolName;
    return c.orgName;
}

// Keeps the order and any duplicates of the ids. No ids give an empty text.
QString staffIdList(const QStringList &ids) {
    QStringList literals;
    for (const QString &id : ids)
        literals << q(id);
    return literals.join(u',');
}

// On account pages the staff type picks the text and each branch returns, so the second switch is
// reached by other pages alone, where the type plays no part. Codes without a case, such as 7 or
// 8, get the general text.
QString staffListSuffix(int functionCode, int pageStaffType) {
    if (accountPage(functionCode)) {
        switch (pageStaffType) {
        case 23:
            return QStringLiteral("教练用户资料清单");
        case 20:
        case 34:
            return QStringLiteral("申报用户资料清单");
        case 22:
            return QStringLiteral("机构管理用户资料清单");
        case 30:
            return QStringLiteral("体校管理用户资料清单");
        case 27:
            return QStringLiteral("裁判用户资料清单");
        default:
            return QStringLiteral("用户资料清单");
        }
    }
    switch (functionCode) {
    case 1:
        return QStringLiteral("注册教练员清单");
    case 2:
        return QStringLiteral("注册裁判员清单");
    case 3:
        return QStringLiteral("教练员资料清单");
    case 4:
        return QStringLiteral("文化教师资料清单");
    case 5:
        return QStringLiteral("科研人员资料清单");
    case 6:
        return QStringLiteral("领导资料清单");
    case 10:
        return QStringLiteral("参赛工作人员清单");
    default:
        return QStringLiteral("人员资料清单");
    }
}

// Everything below 2, zero and negative values included, reads as not submitted. A status above 4
// gives an empty text.
QString statusText(int status) {
    if (status < 2)
        return QStringLiteral("未提交");
    switch (status) {
    case 2:
        return QStringLiteral("待审核");
    case 3:
        return QStringLiteral("审核否决");
    case 4:
        return QStringLiteral("正常用户");
    default:
        return {};
    }
}

// For type 34 the dash is added even when one part is empty: unit "A" with no declared unit gives
// "A-".
QString userUnitText(int staffType, const QString &unit, const QString &unitDeclare,
                     const QString &schoolName) {
    switch (staffType) {
    case 30:
        return schoolName;
    case 22:
        return {};
    case 34:
        return unit + u'-' + unitDeclare;
    default:
        return unit;
    }
}

// Selects from Info_Staff without StaffJoins, so its columns can name only that table's own fields
// and the three computed ones. The staff type condition is always applied.
TableReport coachListReport(const ListReportContext &c) {
    const QString owner = reportOwner(c);
    const QString title = owner + (c.isSchoolCoach || !c.pageSchoolId.isEmpty()
                                       ? QStringLiteral("教练员名单")
                                       : QStringLiteral("业余体校教练员名单"));
    const QString sql = QStringLiteral("select a.*, ") + ComputedColumns +
                        QStringLiteral(" from Info_Staff a") + personConditions(c, true);
    // Code 3 leaves out the unit column and the unit in the sort order; the other codes show it
    // second and sort by it after the sport.
    if (c.functionCode == 3)
        return table(sql + QStringLiteral(" order by a.Sport, a.Name"),
                     {"Sport;Name;gender;birthMonth;masterYear;Duty;Professional;Education;Major;"
                      "GraduateYear;Mobile;School",
                      "队伍;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/"
                      "电话号码;毕业学校",
                      "60QKC;50C;30C;50C;40C;60C;50C;50C;60C;50C;80C;120L"},
                     title);
    return table(sql + QStringLiteral(" order by a.Sport, a.unit, a.Name"),
                 {"sport;unit;name;gender;birthmonth;masteryear;duty;Professional;Education;Major;"
                  "GraduateYear;Mobile;School",
                  "队伍;单位;姓名;性别;出生年月;开始任教;岗位/职务;职称;学历;专业;毕业时间;手机/"
                  "电话号码;毕业学校",
                  "60QKC;60QKC;50C;30C;50C;40C;60C;50C;50C;60C;50C;80C;100L"},
                 title);
}

// Status and power names are produced in the statement itself, and the sort order follows the
// leading column that staffColumns picks.
TableReport staffListReport(const ListReportContext &c) {
    const QString sql = QStringLiteral("select a.*, b.SchoolName, c.PowerName, ") +
                        ComputedColumns + QStringLiteral(", ") + StatusColumn + StaffJoins +
                        personConditions(c, true) +
                        (bySchool(c) ? QStringLiteral(" order by SchoolName, a.Name")
                                     : QStringLiteral(" order by a.Unit, a.Name"));
    return table(sql, staffColumns(c), staffListTitle(c));
}

TableReport userListReport(const ListReportContext &c) {
    const bool school = c.pageStaffType == 30;
    // The staff type is a condition only when it is above 0, so type 0 lists users of any type
    // among the given ids.
    const QString sql = QStringLiteral("select a.*, b.SchoolName, c.PowerName, ") +
                        ComputedColumns + QStringLiteral(", ") + StatusColumn +
                        QStringLiteral(", ") + UserUnitColumn + StaffJoins +
                        personConditions(c, c.pageStaffType > 0) +
                        (school ? QStringLiteral(" order by SchoolName, a.Name")
                                : QStringLiteral(" order by UserUnit, a.Name"));
    TableReport report = table(sql, staffColumns(c), staffListTitle(c));
    // Swaps only the field names, so that the first column shows the computed UserUnit; captions
    // and spec stay those of AccountColumns. The ten names must keep its count and order. This
    // fits the account pages, codes 0 and 9, where staffColumns returns that set.
    if (!school)
        report.fields = QStringLiteral(
            "UserUnit;Name;gender;birthMonth;Duty;Department;Mobile;IDCard;PowerName;StatusStr");
    return report;
}

TableReport feedListReport(const ListReportContext &c) {
    // Here the page's school comes first and the user's own school is the fallback.
    const QString school = c.pageSchoolId.isEmpty() ? c.schoolId : c.pageSchoolId;
    // The training time joins both dates with "**", and a missing date becomes a blank: a start of
    // 2020-01-05 without an end reads "2020-01-05** ". The IsInDuty test stands in the where
    // clause, so athletes without a row for this coach drop out despite the outer join.
    const QString sql =
        QStringLiteral(
            "select a.fxm as name, a.fxb as gender, a.fCSLY as birthday, a.fCSXM as teamname, "
            "isnull(convert(varchar(10),d.Startdate,120),' ')+'**'+"
            "isnull(convert(varchar(10),d.Enddate,120),' ') as trainingtime, b.feedtime, "
            "b.feedunit, b.FeedType as Remark from tbathlete_info a "
            "left outer join tbAthlete_Info_School b on a.OrgID=b.OrgID and a.fGlid=b.AthleteID "
            "left outer join Info_Athlete_Staff d on a.orgid=d.orgid and a.fGLID=d.athleteID and "
            "d.staffid=") +
        q(c.currentStaffId) +
        QStringLiteral(" where a.SchoolStatus in (8,10) and d.IsInDuty<>0 and a.schoolid=") +
        q(school) + QStringLiteral(" order by a.fxm");
    TableReport report =
        table(sql,
              {"Name;Gender;Birthday;TrainingTime;TeamName;feedtime;feedunit;Remark",
               "姓名;性别;出生日期;带训起止时间;输送项目;输送时间;输送单位;备注",
               "50C;30C;60C;140C;50C;60C;80C;80"},
              reportOwner(c) + QStringLiteral("教练历年输送运动员名册"));
    // Names the coach whose id limits the rows, so currentStaffId and currentStaffName must belong
    // to the same person.
    report.subtitle = QStringLiteral("教练员:") + c.currentStaffName + u' ';
    return report;
}

TableReport judgeReport(ReportAction action, const JudgeReportContext &c) {
    const QString tab = QStringLiteral("\t");
    switch (action) {
    case ReportAction::JudgeResumeThisYear:
    case ReportAction::JudgeResumeLastYear: {
        // Works on a copy because the context is const. Lowering the year there changes the
        // statement and the subtitle together: a context year of 2024 gives the rows of 2023 and a
        // subtitle ending in "2023年度".
        JudgeReportContext yearly = c;
        if (action == ReportAction::JudgeResumeLastYear)
            yearly.year -= 1;
        TableReport r = table(judgeResumeSql(yearly, true), JudgeResumeColumns,
                              c.orgName + QStringLiteral("注册裁判员执裁简历汇总表"));
        r.subtitle = c.sport + tab + QString::number(yearly.year) + QStringLiteral("年度");
        return r;
    }
    case ReportAction::JudgeScore:
    case ReportAction::JudgeRanking: {
        // One flag drives the statement, the title and the subtitle, so the three cannot disagree.
        // The ranking's subtitle is the sport alone; the summary's has a tab after it.
        const bool ranking = action == ReportAction::JudgeRanking;
        TableReport r = table(judgeScoreSql(c, ranking), JudgeScoreColumns,
                              c.orgName + (ranking ? QStringLiteral("注册裁判员执裁积分排行表")
                                                   : QStringLiteral("注册裁判员执裁积分汇总表")));
        r.subtitle = ranking ? c.sport : c.sport + tab;
        return r;
    }
    // Serves JudgeResumeAll and any other action without a case: the records of all years, with no
    // year in the subtitle.
    default: {
        TableReport r = table(judgeResumeSql(c, false), JudgeResumeColumns,
                              c.orgName + QStringLiteral("注册裁判员执裁简历汇总表"));
        r.subtitle = c.sport + tab;
        return r;
    }
    }
}

// Flag 20 is held to the unit of the session and the typed filter is ignored. For others a filter
// of blanks trims to an empty text, which the judge statements take as no limit on the unit.
QString judgeReportUnit(int userFlag, const QString &sessionUnit, const QString &unitFilter) {
    return userFlag == 20 ? sessionUnit : unitFilter.trimmed();
}

} // namespace staffpage
