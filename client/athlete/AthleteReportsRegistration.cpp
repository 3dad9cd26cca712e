/*
 * Supplies the registration prints with their report numbers, titles, SQL conditions and the
 * roster table. listedAthletes and declarationCondition return fragments that begin with " and",
 * so they can only follow an existing where condition and need the register under the alias a.
 * rosterReport puts the first of them into its own query; the small choices of number and title
 * depend on nothing but their arguments.
 */
#include "AthleteReportsRegistration.h"

#include "shared/SqlText.h"

namespace athleteform::registration {

namespace {
constexpr int kAthleteFile = 161;
constexpr int kAthleteFileAdministrator = 164;
} // namespace

int personalReportType(int itemType, int userPower) {
    // Power 10 turns 161 into 164, while power 9 leaves it at 161. Every other item type passes
    // through unchanged, whatever the power.
    return itemType == kAthleteFile && userPower > 9 ? kAthleteFileAdministrator : itemType;
}

bool asksRegistrationPeriod(int pageAthleteType) {
    return pageAthleteType == -3 || pageAthleteType == -2 || pageAthleteType == 11 ||
           pageAthleteType == 13;
}

QString registrationListTitle(bool schoolCoach, const QString &schoolName, const QString &orgName) {
    return (schoolCoach ? schoolName : orgName) + QStringLiteral("青少年运动员名单");
}

int registrationColumnSet(bool schoolCoach, bool periodOpen) {
    if (schoolCoach)
        return 38;
    return periodOpen ? 22 : 24;
}

QString listedAthletes(const QStringList &athleteIds) {
    // The list needs at least one id: an empty one would give "in ()", which is not valid SQL.
    QStringList quoted;
    for (const QString &id : athleteIds)
        quoted << sqlText(id);
    return QStringLiteral(" and a.fGlid in (") + quoted.join(u',') + u')';
}

QString declarationCondition(bool schoolCoach, const QString &orgId, const QString &schoolId) {
    QString condition = QStringLiteral(" and a.status>=2");
    // The "or" is enclosed in parentheses so that it cannot undo the status condition or those
    // before it. The inner select finds athletes registered under another school whose identity
    // number this school also holds. The school's number is used twice through the same
    // placeholder.
    if (schoolCoach)
        condition += QStringLiteral(" and (a.SchoolID=%1 or a.IDCardNo in (select distinct "
                                    "IDcardNo from tbAthlete_Info where OrgID=%2 and Schoolid=%1))")
                         .arg(sqlText(schoolId), sqlText(orgId));
    return condition;
}

RoadTable rosterReport(const QString &orgId, const QString &schoolId, const QString &schoolName,
                       const QStringList &athleteIds) {
    RoadTable t;
    // These names must match the column aliases of the query below, and the three lists must keep
    // the same fourteen entries in the same order.
    t.fields = QStringLiteral("fxm;fxb;fcsny;fcsxm;Type;fXJLXM;fXRXSJ;fCXSJ;idcardno;FromCounty;"
                              "fQG;TrainStart;TrainEnd;SchoolStatus");
    t.captions =
        QStringLiteral("姓名;性别;出生\r年月;队伍;类别;教练;入队\r时间;集训\r时间;身份证号;"
                       "招收地区;籍贯;集训起\r始时间;集训截\r止时间;备注");
    t.specs = QStringLiteral("48C;32C;48C;48KC;48C;48C;48C;48C;130C;80C;64C;48C;48C;56C");
    t.title = schoolName + QStringLiteral("运动员名单");
    // A template of its own: it is filled with a column name for each test before the finished
    // test goes into the query. Null, empty and space-only values all count as blank.
    const QString blank = QStringLiteral("isnull(ltrim(rtrim(%1)),'')=''");
    // Training dates are printed for these two states alone. A missing school record makes the
    // test neither true nor false, and the dates come out empty.
    const QString inTraining = QStringLiteral("d.AthleteFlag in (1,2)");
    // Gender comes from the register, then from the identity card record, else it is 'X'. With an
    // identity number, the birth month is cut from it: characters 7 to 12 "200805" become
    // "2008-05"; otherwise the register's date is used. States outside 0, 8 and 9 print the school
    // record's Quality or, if that is blank, '集训', which also covers athletes without a school
    // record. All seven arguments go in with one arg() call, since later calls would also replace
    // placeholder-like text inside inserted values.
    t.sql =
        QStringLiteral(
            "select a.fxm,"
            " case when not %1 then a.fxb when not %2 then c.fxb else 'X' end as fxb,"
            " case when not %3 then substring(a.IDCardNo,7,4)+'-'+substring(a.IDCardNo,11,2)"
            " else left(a.fcsly,7) end as fcsny,"
            " a.fcsxm,"
            " case d.AthleteFlag when 0 then '正式' when 8 then '已输送' when 9 then '已退役'"
            " else case when isnull(d.Quality,'')<>'' then d.Quality else '集训' end end as Type,"
            " case when isnull(a.fXJLXM,'')='' then '【无】' else a.fXJLXM end as fXJLXM,"
            " left(a.fXRXSJ,7) as fXRXSJ, left(a.fCXSJ,7) as fCXSJ,"
            " case when not %3 then a.IDCardNo else a.fsfz end as idcardno,"
            " d.FromCounty, a.fQG,"
            " case when %4 then left(d.teamDate,7) else '' end as TrainStart,"
            " case when %4 then left(d.TeamDateEnd,7) else '' end as TrainEnd,"
            " case a.SchoolStatus when 8 then ltrim(rtrim(a.FeedUnit))+'(转正)'"
            " when 10 then ltrim(rtrim(a.FeedUnit))+'(输送)' else a.fBZ end as SchoolStatus"
            " from tbAthlete_Info a left join tbAthlete_IDCard c on a.fGLID=c.fGlid"
            " left join (tbAthlete_Info_School d left join School..Info_Class e"
            " on d.SchoolID=e.SchoolID and d.ClassID=e.ClassID)"
            " on a.OrgID=d.OrgID and a.fGlid=d.AthleteID"
            " where a.OrgID=%5 and a.SchoolID=%6%7 order by a.fCSXM,a.fXM")
            .arg(blank.arg(QStringLiteral("a.fxb")), blank.arg(QStringLiteral("c.fxb")),
                 blank.arg(QStringLiteral("a.IDCardNo")), inTraining, sqlText(orgId),
                 sqlText(schoolId), listedAthletes(athleteIds));
    return t;
}

} // namespace athleteform::registration
