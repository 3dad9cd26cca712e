#include "AthleteConditions.h"

#include "shared/SqlText.h"

namespace athleteform::sql {

namespace {
// The one spelling of the school-status limit, so that lifting it finds what the pages send.
const QString kBelow8 = QStringLiteral("a.SchoolStatus<8");
const QString kUpTo10 = QStringLiteral("a.SchoolStatus<=10");
} // namespace

QString alwaysTrue() {
    return QStringLiteral(" 1=1 ");
}

QString alwaysFalse() {
    return QStringLiteral(" 1=2 ");
}

QString integer(int value) {
    return *sqlValue(QString::number(value), SqlValueKind::Integer);
}

QString andJoin(const QString &left, const QString &right) {
    if (left.trimmed().isEmpty())
        return right;
    if (right.trimmed().isEmpty())
        return left;
    return left + QStringLiteral(" and ") + right;
}

QString withLeftSchool(const QString &base) {
    QString lifted = base;
    return lifted.replace(kBelow8, kUpTo10);
}

QString atSchool(bool schoolCoach) {
    if (schoolCoach)
        return QStringLiteral("(%1 or a.SchoolStatus=19)").arg(kBelow8);
    return kBelow8;
}

QString schoolIs(const QString &schoolId) {
    return QStringLiteral("a.Schoolid=") + sqlText(schoolId);
}

QString identityNumberPresent() {
    return QStringLiteral("(a.fsfz is not null and a.fsfz<>'')");
}

QString completeMaterials() {
    return QStringLiteral("(a.Have_IDCard>0 and a.Have_FingerPrint>0 and a.Have_Photo>0 and "
                          "((a.Have_Residence_1>0 and a.Have_Residence_2>0 and "
                          "a.Have_SchollCard>0) or a.fType=1))");
}

QString unitDeclareIs(const QString &unit) {
    return QStringLiteral("a.fDBDW2=") + sqlText(unit);
}

QString enrollTypeNew() {
    return QStringLiteral("a.fType in (0,4,8)");
}

QString enrollTypeNewRecorded() {
    return QStringLiteral("a.fType in (0,4,8) and a.Status=0");
}

QString enrollTypeFirstOnly() {
    return QStringLiteral("a.fType=0");
}

QString enrollTypeConfirm() {
    return QStringLiteral("a.fType in (1,3)");
}

QString requestTypeIs(int type) {
    return QStringLiteral("b.fChangeType=") + integer(type);
}

QString sportGroup(const QString &sport, const QString &schoolId) {
    return QStringLiteral("(a.fCSXM=%1 or a.fCSXM in (select distinct d.TeamName from "
                          "school..Info_Master_Group_Team d left join School..Info_Master_Group e "
                          "on d.schoolid=e.schoolid and d.GroupID=e.GroupID where d.schoolid=%2 "
                          "and e.GroupName=%1))")
        .arg(sqlText(sport), sqlText(schoolId));
}

QString coachAthletes(const QString &orgId, const QString &staffId, bool allDuties) {
    QString inner = QStringLiteral("select athleteID from Info_Athlete_Staff where Orgid=%1 and "
                                   "StaffID=%2")
                        .arg(sqlText(orgId), sqlText(staffId));
    if (!allDuties)
        inner += QStringLiteral(" and IsInDuty<>0");
    return QStringLiteral("a.fGlid in (%1)").arg(inner);
}

QString coachStatusFilter() {
    return QStringLiteral("a.Status in (2,4) ");
}

QString gunTypesQuery() {
    return QStringLiteral("select * from Info_Gun_Types order by GunTypeID");
}

QString unitGunHoldersQuery(const QString &orgId, const QString &unit) {
    return QStringLiteral("select fGlid,fXM from tbAthlete_Info where OrgID=%1 and "
                          "AthleteType=%2 and fDBDW=%3 order by fXM")
        .arg(sqlText(orgId), integer(29), sqlText(unit));
}

QString unitGunsQuery(const QString &orgId, const QString &unit) {
    return QStringLiteral("select GunID,GunType from Info_Guns where OrgID=%1 and UnitName=%2 "
                          "order by GunType,GunID")
        .arg(sqlText(orgId), sqlText(unit));
}

QString masterGroupJoin(const QString &schoolColumn, const QString &teamColumn) {
    return QStringLiteral("left join (School..Info_Master_Group_Team d left join "
                          "School..Info_Master_Group e on d.schoolid=e.schoolid and "
                          "d.GroupID=e.GroupID) on %1=d.schoolid and %2=d.TeamName")
        .arg(schoolColumn, teamColumn);
}

QString groupOrSport(const QString &sportColumn) {
    return QStringLiteral("isnull(e.groupname,%1)").arg(sportColumn);
}

namespace {
// The staff table with each coach's sports group: the group the school lists his sport under.
const QString kCoachGroups =
    QStringLiteral("from info_staff c ") + masterGroupJoin("c.OrgSchoolID", "c.Sport");
const QString kGroupName = groupOrSport("c.Sport");
} // namespace

QString coachGroupQuery(const QString &orgId, const QString &staffId) {
    return QStringLiteral("select %1 as GroupName,c.StaffID,c.Name %2 where c.OrgID=%3 and "
                          "c.StaffType=%4 and c.StaffID=%5")
        .arg(kGroupName, kCoachGroups, sqlText(orgId), integer(23), sqlText(staffId));
}

QString coachTreeQuery(const QString &orgId, const QString &schoolId,
                       const std::optional<QString> &group) {
    QString where = QStringLiteral("c.OrgID=%1 and c.StaffType=%2 and c.OrgSchoolID=%3")
                        .arg(sqlText(orgId), integer(23), sqlText(schoolId));
    if (group)
        where += QStringLiteral(" and %1=%2").arg(kGroupName, sqlText(*group));
    return QStringLiteral("select %1 as GroupName,c.StaffID,c.Name,e.groupname as GroupName1,"
                          "c.Sport,c.CoachClass,c.Professional %2 where %3 order by GroupName,"
                          "c.Name")
        .arg(kGroupName, kCoachGroups, where);
}

QString gameNodeCondition(const QString &gameName, const QString &gameClass, const QString &year,
                          bool byEnrollYear) {
    QString condition =
        QStringLiteral("GameName=%1 and GameClass=%2").arg(sqlText(gameName), sqlText(gameClass));
    if (byEnrollYear)
        return condition + QStringLiteral(" and EnrollYear=") + sqlText(year);
    return condition + QStringLiteral(" and left(GameDate,4)=") + sqlText(year);
}

} // namespace athleteform::sql
