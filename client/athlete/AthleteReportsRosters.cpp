/*
 * Builds the coach list, the list of one coach's athletes and the five athlete rosters as
 * ReportTables. Athlete lists share the register columns and join from the common pieces and the
 * same sort order; the rosters add the team group tables and take status filter and layout from a
 * table of kinds. Each query starts with organisation and school conditions, so the optional group
 * and the scope can only narrow it. An empty group drops its condition and leaves the subtitle
 * empty.
 */
#include "AthleteReportsRosters.h"

#include "AthleteConditions.h"
#include "shared/SqlText.h"

#include <QStringList>

namespace athleteform::reports {

namespace {

constexpr int CoachKind = 23;

// Field, caption and width stand at the same position in the three lists, 21 entries each; a new
// column goes into all of them and into the select of coachList.
const char kCoachFields[] =
    "GroupSport;Name;coachclass;Gender;Birth;Nation;Local;Education;Degree;GraduateTime;"
    "WorkTime;UnitTime;Duty;DutyTime;Professional;ProfessionalTime;DutyType;DutyLevel;Politics;"
    "PoliticsTime;Remark";
const char kCoachCaptions[] =
    "部门;姓名;类别;性别;出生;民族;籍贯;学历;学位;毕业时间;参加工\r作时间;入本单\r位时间;"
    "岗位职务;任职时间;职称职级;职称时间;岗位类别;岗位等级;政治面貌;党团时间;备注";
const char kCoachSpecs[] =
    "48KC;48C;40C;32C;48C;40C;40C;40C;36C;48C;48C;48C;48C;48C;60C;48C;60C;48C;40C;32C;40C";

// TriningStart is spelled like the alias in rosterColumns(); changing one without the other would
// leave the column without data.
const char kTrainingFields[] = "fCSXM;Type;fXM;fXB;Birth;fQG;fBKDD;FromUnit;fXRXSJ;fcxsj;fSFZ;"
                               "TriningStart;TrainingEnd;Quality;Remark";
const char kTrainingCaptions[] = "项目;类别;姓名;性别;出生;籍贯;文化程度;招收地区;入队时间;集训时"
                                 "间;身份证号;集训开始;集训截止;集训状态;备注";
const char kTrainingSpecs[] = "60KC;40C;48C;32C;48C;48C;48C;48C;48C;48C;120C;48C;48C;48C;60C";
// Differs from kTrainingSpecs in the second column alone, which is 48 wide here and 40 there.
const char kRosterTrainingSpecs[] = "60KC;48C;48C;32C;48C;48C;48C;48C;48C;48C;120C;48C;48C;48C;60C";

// Register, school record and team groups: the tables of every roster.
QString rosterTables() {
    // The group join has to name the same squad column as the groupOrSport() expression in
    // roster(), so that both speak of the same group.
    return registerWithSchoolRecord() + QLatin1Char(' ') +
           sql::masterGroupJoin(QStringLiteral("a.SchoolID"), QStringLiteral("a.fCSXM"));
}

// Within a squad the smaller status codes come first, so 0 precedes 1 and 2, and names sort inside
// each status. The leading space separates it from the condition it follows.
const QString kRosterOrder = QStringLiteral(" order by a.fCSXM,b.AthleteFlag,a.fXM");

} // namespace

QString coachGroupSportColumn() {
    // Needs the staff table under the alias c, together with the group join that coachList adds.
    return sql::groupOrSport(QStringLiteral("c.Sport"));
}

ReportTable coachList(const SchoolKeys &school, const QString &group, const QString &scope) {
    // The group condition repeats the whole expression because a where clause cannot use the
    // select's alias GroupSport; the "order by" below can. The scope comes after allOf, as it
    // brings its own " and ".
    const QString where =
        allOf({QStringLiteral("c.OrgID=") + sqlText(school.orgId),
               QStringLiteral("c.StaffType=") + sql::integer(CoachKind),
               QStringLiteral("c.OrgSchoolID=") + sqlText(school.schoolId),
               group.isEmpty() ? QString() : coachGroupSportColumn() + '=' + sqlText(group)}) +
        scope;
    // All three arguments go in with one arg() call, so a percent sign and digit within a
    // condition is not replaced by a later one. Dates are cut to seven characters, except
    // PoliticsTime, which keeps four. School, Major and idcard are selected but not printed.
    const QString sql =
        QStringLiteral(
            "select %1 as GroupSport,c.Name,c.coachclass,c.Gender,left(c.Birthday,7) as Birth,"
            "c.Nation,c.Local,c.School,c.Major,c.Education,c.Degree,left(c.GraduateTime,7) as "
            "GraduateTime,left(c.TeacherAge,7) as WorkTime,left(c.UnitTime,7) as UnitTime,"
            "c.Duty,left(c.DutyTime,7) as DutyTime,c.Professional,left(c.ProfessionalTime,7) as "
            "ProfessionalTime,c.DutyType,c.DutyLevel,c.Politics,left(c.PoliticsTime,4) as "
            "PoliticsTime,c.idcard,c.Remark from Info_staff c %2 where %3 order by GroupSport,"
            "c.Name")
            .arg(coachGroupSportColumn(),
                 sql::masterGroupJoin(QStringLiteral("c.OrgSchoolID"), QStringLiteral("c.Sport")),
                 where);
    return {sql,
            QString::fromUtf8(kCoachFields),
            QString::fromUtf8(kCoachCaptions),
            QString::fromUtf8(kCoachSpecs),
            school.schoolName + QStringLiteral("教练员名单"),
            group};
}

ReportTable coachAthleteList(const SchoolKeys &school, const QString &staffId,
                             const QString &coachName) {
    // The coach's condition is added to organisation and school, so athletes registered under
    // another school do not appear. No group is selected, hence the plain register join without
    // the group tables.
    const QString where = allOf({QStringLiteral("a.OrgID=") + sqlText(school.orgId),
                                 QStringLiteral("a.SchoolID=") + sqlText(school.schoolId),
                                 sql::coachAthletes(school.orgId, staffId, false)});
    const QString sql = QStringLiteral("select %1 from %2 where %3")
                            .arg(rosterColumns(), registerWithSchoolRecord(), where) +
                        kRosterOrder;
    return {sql,
            QString::fromUtf8(kTrainingFields),
            QString::fromUtf8(kTrainingCaptions),
            QString::fromUtf8(kTrainingSpecs),
            school.schoolName + QStringLiteral("教练员带训运动员名单"),
            coachName};
}

const QList<RosterKind> &rosterKinds() {
    // roster() finds an entry by position, so roster n must stay at index n-1. Codes 0, 1 and 2
    // each have a roster, the fourth takes all below 8 and the fifth takes 8 and 9. Since each
    // filter tests the school record's flag, athletes without such a record appear in none of
    // them, although the join keeps them.
    static const QList<RosterKind> kinds{
        {1, "正式运动员名单", "正式运动员名单", "b.AthleteFlag=0",
         "fCSXM;Type;fXM;fXB;Birth;fQG;fBKDD;FromUnit;fXRXSJ;fcxsj;fSFZ;Remark",
         "项目;类别;姓名;性别;出生;籍贯;文化程度;招收地区;入队时间;集训时间;身份证号;备注",
         "60KC;48C;48C;32C;48C;48C;48C;48C;48C;48C;120C;60C"},
        {2, "集训运动员名单", "集训运动员名单", "b.AthleteFlag=1", kTrainingFields,
         kTrainingCaptions, kRosterTrainingSpecs},
        {3, "临时集训运动员名单", "临时集训运动员名单", "b.AthleteFlag=2", kTrainingFields,
         kTrainingCaptions, kRosterTrainingSpecs},
        {4, "全部在训运动员名单", "在训运动员名单", "b.AthleteFlag<8", kTrainingFields,
         kTrainingCaptions, kRosterTrainingSpecs},
        {5, "已退役/输送运动员名单", "已退役/输送运动员名单", "b.AthleteFlag>=8",
         "fCSXM;Type;fXM;fXB;Birth;fQG;fBKDD;FromUnit;fXRXSJ;fcxsj;fSFZ;leaveschoolDate;Remark",
         "项目;类别;姓名;性别;出生;籍贯;文化程度;招收地区;入队时间;集训时间;身份证号;退役时间;"
         "备注",
         "60KC;48C;48C;32C;48C;48C;48C;48C;48C;48C;120C;48C;60C"},
    };
    return kinds;
}

ReportTable roster(const SchoolKeys &school, int member, const QString &group,
                   const QString &scope) {
    // Values outside 1 to 5 go to the nearest roster: 0 prints the first and 9 the fifth. The
    // bound must follow the length of the list.
    const RosterKind &kind = rosterKinds().at(qBound(1, member, 5) - 1);
    const QString groupSport = sql::groupOrSport(QStringLiteral("a.fCSXM"));
    const QString where = allOf({QStringLiteral("a.OrgID=") + sqlText(school.orgId),
                                 QStringLiteral("a.SchoolID=") + sqlText(school.schoolId),
                                 QString::fromLatin1(kind.statusFilter),
                                 group.isEmpty() ? QString() : groupSport + '=' + sqlText(group)}) +
                          scope;
    // leaveschoolDate is selected for all rosters, so one query text serves the five, but only the
    // fifth layout prints it. The sort order is added after arg() has filled the placeholders.
    const QString sql =
        QStringLiteral("select %1 as GroupSport,%2,left(b.leaveschoolDate,7) as leaveschoolDate "
                       "from %3 where %4")
            .arg(groupSport, rosterColumns(), rosterTables(), where) +
        kRosterOrder;
    return {sql,
            QString::fromUtf8(kind.fields),
            QString::fromUtf8(kind.captions),
            QString::fromUtf8(kind.specs),
            school.schoolName + QString::fromUtf8(kind.titleWord),
            group};
}

} // namespace athleteform::reports
