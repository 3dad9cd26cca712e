// The judge and coach lists of an organisation: who is on record, declared or registered, by
// judge class, and the officiating resume of one sport.
#include "PersonnelLists.h"
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

using namespace ReportGen;

namespace PersonnelLists {

// The order is the ranking that judgeClassRank builds from. Entries have to be two characters
// long, as they are compared with left(...,2), and there is room for eight before a rank reaches
// the 9 kept for other classes. The static list outlives the call, so the returned reference stays
// valid.
const QStringList &judgeClassPrefixes() {
    static const QStringList prefixes{QStringLiteral("国际"), QStringLiteral("国家"),
                                      QStringLiteral("一级"), QStringLiteral("二级"),
                                      QStringLiteral("三级")};
    return prefixes;
}

// Gives a case expression to sort by: 国际级 becomes 1, 一级 3 and 三级 5, while a null, blank or other
// class becomes 9 and sorts last.
QString judgeClassRank(const QString &column) {
    QString rank = QStringLiteral("(case");
    // The first arg call fills %1 and %2 together; the second finds %3 as the lowest marker left
    // and sets the rank.
    for (qsizetype i = 0; i < judgeClassPrefixes().size(); ++i)
        rank += QStringLiteral(" when left(%1,2)=%2 then %3")
                    .arg(column, sqlText(judgeClassPrefixes().at(i)))
                    .arg(i + 1);
    return rank + QStringLiteral(" else 9 end)");
}

// A status other than 0, 2, 3 and 4 gives 未知状态, and so does null, since a simple case compares
// with = and null equals nothing. A staff member without a sport row in the judge list has such a
// null.
QString statusRemark(const QString &column) {
    return QStringLiteral("(case %1 when 0 then '未申报' when 2 then '申报待审' when 3 then "
                          "'审核驳回' when 4 then '注册成功' else '未知状态' end) as StatusRemark")
        .arg(column);
}

namespace {

// Select list shared by judgeQuery and coachQuery, which both have to alias Info_Staff as a. An
// 18-character identity number becomes its first ten characters and eight asterisks in IDCardNo1;
// a birthday of 1990-05-12 becomes 1990-05. The full IDCard comes with a.* and is what judge list
// kind 2 prints.
const QString kPersonColumns = QStringLiteral(
    "a.*,case when isnull(a.IDCard,'')='' then '' else left(a.IDCard,10)+'********' end as "
    "IDCardNo1,left(a.birthday,7) as birthMonth,left(a.GraduateTime,4) as graduateYear,"
    "left(a.TeacherAge,7) as masterYear");

// One layout for each judge list kind. The kind is the index into the array, so the order of the
// entries is fixed, and the lists inside an entry are parallel, column by column. Just kind 3 sets
// a section field, ClassJudge, which it therefore leaves out of its columns.
struct JudgeColumns {
    const char *fields, *captions, *specs, *section;
};

// Kinds 0 and 1 share their columns; kind 2 shows the full identity number.
constexpr JudgeColumns kJudgeColumns[] = {
    {"JudgeSport;unit;EnrollYear;Name;gender;birthMonth;ClassJudge;JudgeCardNo1;JudgeCardDate1;"
     "Height;Weight;ShirtSize;PantsSize;ShoeSize;Mobile;StatusRemark",
     "项目;单位;注册年份;姓名;性别;出生年月;裁判等级;裁判证书;证书时间;身高;体重;上衣;裤子;鞋子;"
     "电话;备注",
     "60KQC;60KQC;40C;50C;30C;50C;80C;100C;60C;36C;36C;36C;36C;36C;80C;60C", ""},
    {"JudgeSport;unit;EnrollYear;Name;gender;birthMonth;ClassJudge;JudgeCardNo1;JudgeCardDate1;"
     "Height;Weight;ShirtSize;PantsSize;ShoeSize;Mobile;StatusRemark",
     "项目;单位;注册年份;姓名;性别;出生年月;裁判等级;裁判证书;证书时间;身高;体重;上衣;裤子;鞋子;"
     "电话;备注",
     "60KQC;60KQC;40C;50C;30C;50C;80C;100C;60C;36C;36C;36C;36C;36C;80C;60C", ""},
    {"JudgeSport;unit;EnrollYear;Name;gender;birthMonth;ClassJudge;JudgeCardNo1;JudgeCardDate1;"
     "Height;Weight;ShirtSize;PantsSize;ShoeSize;Mobile;IDCard",
     "项目;单位;注册年份;姓名;性别;出生年月;裁判等级;裁判证书;证书时间;身高;体重;上衣;裤子;鞋子;"
     "电话;身份证号",
     "60KQC;60KQC;40C;50C;30C;50C;80C;100C;60C;36C;36C;36C;36C;36C;80C;120", ""},
    {"JudgeSport;unit;EnrollYear;Name;gender;birthMonth;JudgeCardNo1;JudgeCardMonth;Department;"
     "Height;Weight;ShirtSize;PantsSize;ShoeSize;Mobile",
     "项目;单位;注册年份;姓名;性别;出生\r年月;裁判证书;证书\r时间;工作单位;身高\r(CM);体重\r(KG);"
     "上衣;裤子;鞋子;电话",
     "48KQC;64KQC;24C;48C;24C;40C;64C;40C;120C;24C;24C;24C;30C;30C;64C", "ClassJudge"},
    {"Unit;Name;TotalScore;EnrollYear;TScoreYear;GameName;DutyName;DutyTime;DutyDays;DutyScore;"
     "Score",
     "单位;姓名;个人\r总分;年度;年度\r积分;赛事名称;执裁岗位;执裁时间;执裁\r天数;每天\r计分;合计"
     "\r积分",
     "40KC;48KQC;32KC;32KC;32KC;160C;48C;100C;32C0;32C1;32C1", ""},
};

QString sportPart(const QString &sport) {
    return sport.isEmpty() ? QString() : QStringLiteral("项目：") + sport;
}

QString unitPart(const QString &unit) {
    return unit.isEmpty() ? QString() : QStringLiteral("  单位：") + unit + QStringLiteral("  ");
}

} // namespace

// Builds title, subtitle, layout and statement without running anything; BuildJudgeList draws the
// result. Kinds 0 to 3 read Info_Staff joined with Info_Judge_Sports, so a judge with two sports
// can give two rows. Kind 4 reads Info_Judge_Resume and returns early. The addon enters the
// statement unchanged, ahead of the other conditions, so unless empty it has to begin with " and".
JudgeQuery judgeQuery(const QString &orgId, int kind, const QString &yearText,
                      const QString &orgName, const QString &unit, const QString &sport,
                      const QString &addon) {
    JudgeQuery q;
    const QString sportTerm = filterTerm(QStringLiteral("f.Sport"), sport);
    const QString unitTerm = filterTerm(QStringLiteral("a.Unit"), unit);
    QString conditions = addon;
    switch (kind) {
    case 0:
        q.title = orgName + QStringLiteral("裁判员名单");
        conditions += sportTerm + unitTerm;
        break;
    case 1:
    case 2:
        q.title = yearText + QStringLiteral("年度") + orgName + QStringLiteral("注册裁判员名单");
        // Kind 1 takes status 2 and up, so pending, rejected and registered judges appear and
        // StatusRemark tells them apart. Kind 2 keeps just 4, where that column would say the same
        // on each row. Both tests also drop staff without a sport row, whose status is null after
        // the outer join.
        conditions += (kind == 1 ? QStringLiteral(" and f.EnrollStatus>=2")
                                 : QStringLiteral(" and f.EnrollStatus=4")) +
                      sportTerm + unitTerm;
        break;
    case 3:
        q.title = orgName + QStringLiteral("裁判员登记分类名单");
        conditions += sportTerm + unitTerm + QStringLiteral(" and f.EnrollStatus=4");
        break;
    default:
        q.title = orgName + QStringLiteral("裁判员执裁简历清单");
        conditions += QStringLiteral(" and f.Sport=") + sqlText(sport) + unitTerm +
                      QStringLiteral(" and f.EnrollStatus=4");
        break;
    }
    q.subtitle = (kind == 4 ? QStringLiteral("项目：") + sport : sportPart(sport)) + unitPart(unit);
    const JudgeColumns &columns = kJudgeColumns[qBound(0, kind, 4)];
    q.fields = QString::fromUtf8(columns.fields);
    q.captions = QString::fromUtf8(columns.captions);
    q.specs = QString::fromUtf8(columns.specs);
    q.sectionFields = QString::fromUtf8(columns.section);
    if (kind == 4) {
        // Each row is one resume entry; the judge's total for the sport (e) and for that sport and
        // year (f) repeat on the rows they cover. StaffID in the order keeps judges with the same
        // unit and name apart, and a judge's latest year comes first.
        q.sql = QStringLiteral(
                    "select a.Sport,a.Unit,a.Name,left(convert(varchar(20),convert(int,e.Score)),"
                    "10) as TotalScore,b.EnrollYear,left(convert(varchar(20),convert(int,f.Score)),"
                    "10) as TScoreYear,b.GameName+'【'+c.GameClass+'】' as GameName,d.DutyName,"
                    "b.DutyStartDate+'至'+b.DutyEndDate as DutyTime,b.DutyDays,b.DutyScore,b.Score "
                    "from Info_Judge_Resume b left outer join info_staff a on b.OrgID=a.OrgID and "
                    "b.StaffID=a.StaffID left outer join Info_GamesClass_Judge c on "
                    "b.GameClassID=c.ID left outer join Info_Judge_Duty d on b.OrgID=d.OrgID and "
                    "b.SportEnroll=d.SportEnroll and b.DutyID=d.DutyID left outer join "
                    "Info_Judge_Score e on b.OrgID=e.OrgID and b.SportEnroll=e.SportEnroll and "
                    "b.StaffID=e.StaffID left outer join Info_Judge_Score_EnrollYear f on "
                    "b.OrgID=f.OrgID and b.SportEnroll=f.SportEnroll and b.StaffID=f.StaffID and "
                    "b.EnrollYear=f.EnrollYear where b.orgID=%1 and b.SportEnroll=%2")
                    .arg(sqlText(orgId), sqlText(sport)) +
                conditions +
                QStringLiteral(" order by a.Unit,a.Name,a.StaffID,b.EnrollYear desc,"
                               "b.REsumeID desc");
        return q;
    }
    // The alias has to match the layout: kind 3 lists JudgeCardMonth, cut to seven characters such
    // as 2015-06, the other kinds JudgeCardDate1.
    const QString cardDate = kind == 3 ? QStringLiteral("left(f.JudgeCardDate,7) as JudgeCardMonth")
                                       : QStringLiteral("f.JudgeCardDate as JudgeCardDate1");
    // Kind 3 also leaves out judges whose JudgeClass in Info_Staff is null or blank, and sorts by
    // rank and then by class. The second key is needed because the rank looks at two characters:
    // 国家级 and 国家A级 both rank 2, and without it their rows could mix within the section field
    // ClassJudge.
    q.sql =
        QStringLiteral("select ") + kPersonColumns + QLatin1Char(',') +
        statusRemark(QStringLiteral("f.EnrollStatus")) +
        QStringLiteral(",f.Sport as JudgeSport,f.EnrollStatus as JudgeEnrollStatus,"
                       "f.JudgeClass as ClassJudge,f.JudgeCardNo as JudgeCardNo1,") +
        cardDate +
        QStringLiteral(" from Info_Staff a left outer join Info_Judge_Sports f on "
                       "a.OrgID=f.OrgID and a.StaffID=f.StaffID where a.OrgID=") +
        sqlText(orgId) +
        (kind == 3 ? QStringLiteral(" and rtrim(isnull(a.JudgeClass,''))<>''") : QString()) +
        QStringLiteral(" and a.StaffType=27") + conditions +
        (kind == 3 ? QStringLiteral(" order by ") + judgeClassRank(QStringLiteral("f.JudgeClass")) +
                         QStringLiteral(",f.JudgeClass,f.Sport,a.Unit,a.Name")
                   : QStringLiteral(" order by f.Sport,a.unit,a.Name"));
    return q;
}

// Fills the same struct as judgeQuery but leaves sectionFields unset, as this list has no
// sections. Kind 1 takes status 2 and up, any other kind just 4. The addon follows the same rule
// as there.
JudgeQuery coachQuery(const QString &orgId, int kind, const QString &yearText,
                      const QString &headingName, const QString &unit, const QString &sport,
                      const QString &schoolId, const QString &addon) {
    JudgeQuery q;
    q.title = yearText + QStringLiteral("年度") + headingName + QStringLiteral("注册教练员名单");
    QString conditions = addon + (kind == 1 ? QStringLiteral(" and a.EnrollStatus>=2")
                                            : QStringLiteral(" and a.EnrollStatus=4"));
    if (!schoolId.isEmpty())
        conditions += QStringLiteral(" and a.OrgSchoolID=") + sqlText(schoolId);
    if (!sport.isEmpty()) {
        conditions += filterTerm(QStringLiteral("a.Sport"), sport);
        q.subtitle += QStringLiteral("  项目：") + sport + QStringLiteral("  ");
    }
    // A school id outranks the unit: when both are given, the unit enters neither the conditions
    // nor the subtitle.
    if (schoolId.isEmpty() && !unit.isEmpty()) {
        conditions += filterTerm(QStringLiteral("a.Unit"), unit);
        q.subtitle += QStringLiteral("单位：") + unit;
    }
    q.fields = QStringLiteral("Sport;unit;EnrollYear;Name;gender;birthMonth;masterYear;Duty;"
                              "Professional;Education;Major;GraduateYear;Mobile;School;"
                              "StatusRemark");
    q.captions = QStringLiteral("注册项目;注册单位;注册年份;姓名;性别;出生年月;开始任教;岗位/职务;"
                                "职称;学历;专业;毕业时间;手机/电话号码;毕业学校;注册状态");
    q.specs = QStringLiteral("60KQC;60KQC;40C;50C;30C;50C;40C;60C;70C;50C;60C;50C;80C;120C;60C");
    // The brackets join teams with their groups first and then attach the pair to the coach. A
    // coach without a matching team row is kept, and isnull falls back to the sport as groupname.
    q.sql = QStringLiteral("select ") + kPersonColumns +
            QStringLiteral(",b.SchoolName,isnull(e.groupname,a.sport) as groupname,") +
            statusRemark(QStringLiteral("a.EnrollStatus")) +
            QStringLiteral(
                " from Info_Staff a left outer join School..Info_School b on "
                "a.OrgSchoolID=b.SchoolID left outer join (school..Info_Master_Group_Team d left "
                "outer join School..Info_Master_Group e on d.schoolid=e.schoolid and "
                "d.GroupID=e.GroupID) on a.OrgSchoolID=d.schoolid and a.Sport=d.TeamName where "
                "a.OrgID=") +
            sqlText(orgId) + QStringLiteral(" and a.StaffType=23") + conditions +
            QStringLiteral(" order by a.Sport,a.unit,a.Name");
    return q;
}

} // namespace PersonnelLists

using namespace PersonnelLists;

// Kinds 1 to 3 need a year that resolveYear accepts and stop with its failure text otherwise.
// Kinds 0 and 4 skip that step, as their titles and statements do not use the year.
void TReportForm::BuildJudgeList(const QString &orgId, int kind, const QString &year,
                                 const QString &unit, const QString &sport, const QString &addon) {
    const WaitCursor wait;
    TRVE_Frame &frame = *myRVE;
    const YearArgument argument = readYearArgument(year);
    const QString orgName = organisationName(frame, orgId);
    QString yearText = argument.year;
    if (kind >= 1 && kind <= 3) {
        const YearResult resolved = resolveYear(frame, YearTable::Judge, orgId, argument);
        if (!resolved.ok())
            return failurePaper(*this, resolved.failure);
        yearText = resolved.year;
    }
    // The resume statement compares b.SportEnroll with one sport and has no form for all of them,
    // so an empty sport has to be stopped before judgeQuery runs.
    if (kind == 4 && sport.isEmpty())
        return failurePaper(*this, QStringLiteral("只能查询单一项目的执裁简历！"));
    const JudgeQuery q = judgeQuery(orgId, kind, yearText, orgName, unit, sport, addon);
    frame.StandardCommonTable(q.sql, q.fields, q.captions, q.specs, q.sectionFields, q.title,
                              q.subtitle, QString(), 0, 1, 36);
}

// With a school id the list is headed by the school's name instead of the organisation's. That
// lookup also asks for the OrgID, so a school of another organisation finds no row and ends in a
// failure paper. The year has to resolve for every kind, unlike in BuildJudgeList.
void TReportForm::BuildCoachList(const QString &orgId, int kind, const QString &year,
                                 const QString &unit, const QString &sport, const QString &schoolId,
                                 const QString &addon) {
    const WaitCursor wait;
    TRVE_Frame &frame = *myRVE;
    const YearArgument argument = readYearArgument(year);
    QString headingName = organisationName(frame, orgId);
    if (!schoolId.isEmpty()) {
        const QJsonArray *rows = frame.OpenSql(
            QStringLiteral("SchoolName"),
            QStringLiteral("select SchoolName,Unit,RegStartDate,RegEndDate,ApproveFlag as "
                           "AdminMode from School..Info_School where OrgID=%1 and SchoolID=%2")
                .arg(sqlText(orgId), sqlText(schoolId)));
        if (!rows || rows->isEmpty())
            return failurePaper(*this, QStringLiteral("传入的体校参数未设置！"));
        headingName = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("SchoolName"));
    }
    const YearResult resolved = resolveYear(frame, YearTable::Coach, orgId, argument);
    if (!resolved.ok())
        return failurePaper(*this, resolved.failure);
    const JudgeQuery q =
        coachQuery(orgId, kind, resolved.year, headingName, unit, sport, schoolId, addon);
    frame.StandardCommonTable(q.sql, q.fields, q.captions, q.specs, QString(), q.title, q.subtitle,
                              QString(), 0, 1, 36);
}
