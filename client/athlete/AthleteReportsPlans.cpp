/*
 * Builds the SQL and the print layout for the plan lists and the national-team list. A plan list
 * takes its layout from a table of kinds and its rows from Info_School_Plans; the national-team
 * list reads Info_School_Training, once for athletes and, on request, once more for coaches. In
 * each ReportTable the fields, captions and specs are parallel lists separated by semicolons, so a
 * column must be added or removed at the same place in all three.
 */
#include "AthleteReportsPlans.h"

#include "AthleteConditions.h"
#include "shared/SqlText.h"

namespace athleteform::reports {

namespace {

// The training records of the school whose training ends in the year or later; `type` 0 for
// athletes, 1 for coaches.
QString trainingFilter(const SchoolKeys &school, int type, const QString &year) {
    // The years compare as text. With '2024' a training from November 2023 to February 2024 is
    // listed, while one that ended in 2023 is not. The conditions need the alias a, which both
    // selects of nationalTeamList give to the training table.
    return allOf({QStringLiteral("a.OrgID=") + sqlText(school.orgId),
                  QStringLiteral("a.Type=") + sql::integer(type),
                  QStringLiteral("a.SchoolID=") + sqlText(school.schoolId),
                  QStringLiteral("left(a.EndDate,4)>=") + sqlText(year)});
}

// Both selects of nationalTeamList take this one list, because a union needs the same number of
// columns in the same order on each side.
const QString kTrainingColumns = QStringLiteral(
    "a.TrainingType,a.GroupSport,a.TeamName,a.Address,a.StartDate,a.EndDate,a.Remark,"
    "a.IsFinished");

} // namespace

const QList<PlanListKind> &planListKinds() {
    // planList picks an entry by position, so plan type n must stay at index n-1. A further kind
    // also needs the upper bound in planList raised.
    static const QList<PlanListKind> kinds{
        {1, "年度队伍外训计划及情况记录表",
         "GroupSport;TeamName;Address;StartDate;EndDate;Counts1;Counts2;Counts3;Remark",
         "项目;队伍;训练地点;起始日期;截止日期;运动员\r人数;教练员\r人数;工作人\r员人数;备注",
         "60KC;60C;80C;60C;60C;40C;40C;40C;100C"},
        {2, "年度队伍外赛计划表",
         "GroupSport;TeamName;GameName;Address;StartDate;EndDate;Counts1;Counts2;Counts3",
         "项目;队伍;赛事;比赛地点;起始日期;截止日期;运动员\r人数;教练员\r人数;工作人\r员人数",
         "60KC;60C;120C;60C;60C;60C;40C;40C;40C"},
        {3, "年度外单位来训情况",
         "GroupSport;GameName;TeamName;StartDate;EndDate;Counts1;Counts2;Counts3;Remark",
         "项目(中心);单位名称;队伍;起始日期;截止日期;运动员\r人数;教练员\r人数;工作人\r员人数;"
         "备注",
         "60KC;80C;60C;60C;60C;40C;40C;40C;80C"},
    };
    return kinds;
}

ReportTable planList(const SchoolKeys &school, int planType, const QString &year,
                     const QString &titleYear, const QString &scope) {
    // An out-of-range type is pulled to the nearest kind: 0 gives the first entry and 7 the third.
    // The condition below uses the entry's own type, so layout and rows always belong together.
    const PlanListKind &kind = planListKinds().at(qBound(1, planType, 3) - 1);
    const QString where = allOf({QStringLiteral("OrgID=") + sqlText(school.orgId),
                                 QStringLiteral("PlanType=") + sql::integer(kind.planType),
                                 QStringLiteral("SchoolID=") + sqlText(school.schoolId),
                                 QStringLiteral("PlanYear=") + sqlText(year)}) +
                          scope;
    // Types 2 and 3 print GameName and so select it as well; for type 1 the placeholder becomes
    // empty. Its comma travels with the name, which keeps the column list valid either way. Both
    // arguments go in with one arg() call, so a percent sign and digit inside `where` is not taken
    // for a placeholder.
    const QString sql =
        QStringLiteral("select PlanYear,GroupSport,TeamName,%1Address,StartDate,EndDate,Counts1,"
                       "Counts2,Counts3,Remark,IsFinished from Info_School_Plans where %2 order "
                       "by GroupSport,PlanYear desc,StartDate desc")
            .arg(kind.planType == 1 ? QString() : QStringLiteral("GameName,"), where);
    // The captions and the title word hold Chinese text and must be read as UTF-8; fields and
    // specs are plain ASCII.
    return {sql,
            QString::fromLatin1(kind.fields),
            QString::fromUtf8(kind.captions),
            QString::fromLatin1(kind.specs),
            school.schoolName + titleYear + QString::fromUtf8(kind.titleWord),
            QString()};
}

ReportTable nationalTeamList(const SchoolKeys &school, const QString &year,
                             const QString &titleYear, const QString &athleteScope,
                             bool withCoaches) {
    // The scope is joined to this select alone, since it names columns of the register alias b,
    // which the coach select does not have.
    QString sql =
        QStringLiteral("select '运动员' as Type,b.fXM as Name,b.fXB as Gender,left(b.fcsly,4) as "
                       "Birthyear,%1 from Info_School_Training a left join tbAthlete_info b on "
                       "a.OrgID=b.OrgID and a.athleteID=b.fGlid where %2")
            .arg(kTrainingColumns, trainingFilter(school, 0, year) + athleteScope);
    // For type 1 records a.athleteID holds a staff number. The StaffType test sits in the join,
    // not in the where, so a training record without such a staff member stays in the list with an
    // empty name. The "order by" sorts the whole union and therefore has to come at its end.
    if (withCoaches)
        sql += QStringLiteral(" union select '教练员' as Type,c.Name,c.Gender,left(c.BirthDay,4) "
                              "as Birthyear,%1 from Info_School_Training a left join Info_staff "
                              "c on a.OrgID=c.OrgID and a.athleteID=c.StaffID and "
                              "c.StaffType=23 where %2 order by Type desc,GroupSport,Name")
                   .arg(kTrainingColumns, trainingFilter(school, 1, year));
    // Birthyear is selected but not printed. With the coaches it still matters: union merges rows
    // that are equal in every selected column, so two people alike in all else but their birth
    // year keep separate rows.
    return {sql,
            QStringLiteral("GroupSport;Name;Type;Gender;TeamName;StartDate;EndDate;Address;Remark"),
            QStringLiteral("项目;人员;身份;性别;国家队;起始日期;截止日期;训练地点;备注"),
            QStringLiteral("60C;60C;40C;40C;60C;72C;72C;60C;100C"),
            school.schoolName + titleYear + QStringLiteral("年度在国家队集训人员名单"),
            QString()};
}

} // namespace athleteform::reports
