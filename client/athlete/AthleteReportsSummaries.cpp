/*
 * Supplies the columns, titles and queries of the two yearly summaries, the level applications and
 * the competition results. Each column list names aliases that its query creates, such as
 * RequestDate or GameDate1, so a renamed alias must be changed in both. Both queries join the
 * register as b, which is the alias the caller's scope condition has to use for sport and athlete.
 * The scope goes between the where conditions and the order by.
 */
#include "AthleteReportsSummaries.h"

#include "AthleteReportTexts.h"
#include "shared/SqlText.h"

namespace athleteform {

// The caption 项目 appears twice on purpose of the data: the first column is the athlete's sport
// from the register, the eighth is the event of the application.
SheetColumns levelSummaryColumns() {
    return {
        QStringLiteral("fCSXM;fXM;fXB;Birthyear;level;levelDate;GameName;LevelEvent;"
                       "levelResult;LevelRank;RequestDate"),
        QStringLiteral("项目;姓名;性别;出生;申报等级;比赛时间;比赛名称;项目;成绩;名次;申报时间"),
        QStringLiteral("48KC;48C;32C;32C;48C;64C;100C;60C;40C;32C;48C")};
}

// The date column prints GameDate1, the shortened text, not gameDate. The sport comes from the
// result row, which is also what the query sorts by first.
SheetColumns resultSummaryColumns() {
    return {
        QStringLiteral("SportName;fXM;fXB;EnrollYear;GameDate1;GameName;gameAddr;gameClass;"
                       "GameEventName;gameResult;gameRank;Coaches;Remark"),
        QStringLiteral("项目;姓名;性别;年份;比赛时间;比赛名称;地点;类别;小项;成绩;名次;教练;备注"),
        QStringLiteral("48KC;48C;32C;32C;48C;120C;60C;40C;80C;40C;40C;48C;60C")};
}

QString levelSummaryTitle(const QString &schoolName, const QString &year) {
    return reporttext::yearTitle(schoolName, year, QStringLiteral("年度运动员等级申报汇总表"));
}

QString resultSummaryTitle(const QString &schoolName, const QString &year) {
    return reporttext::yearTitle(schoolName, year, QStringLiteral("年度运动员成绩汇总表"));
}

// The year is compared with the first four characters of RequestTime, so it must be four digits:
// "2022-05-03" matches "2022" and prints as "2022-05". The conditions on b drop applications
// without a register row in the same school. Since scope is added after arg(), a percent sign in
// it is left alone.
QString levelSummarySql(const QString &orgId, const QString &schoolId, const QString &year,
                        const QString &scope) {
    return QStringLiteral("select b.fCSXM,b.fXM,b.fXB,left(b.fcsly,4) as Birthyear,a.level,"
                          "a.levelDate,a.GameName,a.LevelEvent,a.levelResult,a.LevelRank,"
                          "left(a.RequestTime,7) as RequestDate,a.Remark "
                          "from school..[Result_level] a left outer join tbAthlete_info b "
                          "on a.SchoolID=b.schoolID and a.athleteID=b.fGlid "
                          "where b.OrgID=%1 and a.SchoolID=%2 and left(a.RequestTime,4)=%3")
               .arg(sqlText(orgId), sqlText(schoolId), sqlText(year)) +
           scope + QStringLiteral(" order by b.fCSXM,b.fXM");
}

// Only the requested year is cut from the date, so with "2022" a game dated "2021-12-30" keeps its
// full date. Sorting uses the uncut gameDate. A class gets a "*" unless Type is 0, and a null Type
// also takes that branch. The school is tested on the result row and the join uses the
// organisation, so a result stays with its recorded school whatever school the register now gives.
QString resultSummarySql(const QString &orgId, const QString &schoolId, const QString &year,
                         const QString &scope) {
    // The date column drops the year: "2022年5月3日" prints as "5月3日", "2022-05-03" as "05-03".
    return QStringLiteral(
               "select a.Type,b.fCSXM,b.fXM,b.fXB,a.SportName,a.EnrollYear,a.gameName,case when "
               "a.Type=0 then a.gameClass else a.gameClass+'*' end as gameClass,a.gameDate,"
               "replace(replace(a.gameDate,%4,''),%5,'') as GameDate1,a.Ismain,a.gameAddr,"
               "a.GameGroup+a.EventName as GameEventName,a.gameResult,a.gameRank,a.Remark,"
               "a.Coaches from IRS_GameResult_Athlete a left outer join tbAthlete_info b "
               "on a.OrgID=b.OrgID and a.athleteID=b.fGlid "
               "where b.OrgID=%1 and a.SchoolID=%2 and a.EnrollYear=%3")
               .arg(sqlText(orgId), sqlText(schoolId), sqlText(year),
                    sqlText(year + QStringLiteral("年")), sqlText(year + u'-')) +
           scope + QStringLiteral(" order by a.SportName,a.EnrollYear desc,a.gameDate desc,b.fXM");
}

} // namespace athleteform
