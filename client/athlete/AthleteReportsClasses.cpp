/*
 * Composes two kinds of printed summary, the line-up for a year's games and the athletes' result
 * classes, each as a query with its field, caption and width lists and a title. Those lists are
 * matched by position, so a column has to be added or removed in all of them together. The scope
 * text is appended straight after the school conditions; it must be empty or begin with " and ",
 * and may name only the table aliases of the query it goes into.
 */
#include "AthleteReportsClasses.h"

#include "shared/SqlText.h"

namespace athleteform::reports {

namespace {

// Seven captions shared by all periods; the closing semicolon lets summaryCaptions append the rest
// directly. With three more they match the ten yearly fields, with four more the eleven of all
// years.
const char kClassCaptionsHead[] = "项目;姓名;性别;入队时间;集训时间;选送单位;教练;";
const char kYearlyFields[] =
    "SportName;fXM;fXB;fXRXSJ;fCXSJ;FromCounty;fXJLXM;ResultClass;BestResultClassID;"
    "BestResultYear";
const char kAllFields[] = "SportName;fXM;fXB;fXRXSJ;fCXSJ;FromCounty;fXJLXM;LastResultYear;"
                          "ResultClass;BestResultClassID;BestResultYear";

// The class columns of a summary, read from the row `alias` that holds them.
QString classColumns(const QString &alias) {
    // Both classes come out as label text, the best one under the name of its number column.
    // Sorting therefore has to use the number with its table alias, because as text class 10 would
    // come before class 2.
    return classLabelColumn(alias + QStringLiteral(".ResultClassID"), QStringLiteral("未获得成绩"),
                            QStringLiteral("ResultClass")) +
           ',' +
           classLabelColumn(alias + QStringLiteral(".BestResultClassID"), QStringLiteral("无记录"),
                            QStringLiteral("BestResultClassID")) +
           ',' + alias + QStringLiteral(".BestResultYear");
}

QString summaryTitle(const SchoolKeys &school, ClassPeriod period, const QString &year) {
    // The year is not used in the title for all years.
    if (period == ClassPeriod::AllYears)
        return school.schoolName + QStringLiteral("运动员历年成绩档次汇总表");
    return school.schoolName + year + QStringLiteral("年度运动员成绩档次汇总表");
}

QString summaryCaptions(ClassPeriod period) {
    QString captions = QString::fromUtf8(kClassCaptionsHead);
    if (period == ClassPeriod::AllYears)
        return captions + QStringLiteral("最新\r成绩年度;最新年度\r成绩档次;历史最佳\r成绩档次;"
                                         "历史最佳\r成绩年份");
    captions += QStringLiteral("年度最佳\r成绩档次;历史最佳\r成绩档次;");
    // The two yearly periods differ only in where this last caption breaks its line; their query
    // and widths are the same.
    return captions + (period == ClassPeriod::CurrentYear ? QStringLiteral("历史最佳\r成绩年份")
                                                          : QStringLiteral("历史最\r佳年份"));
}

} // namespace

LineUpReport lineUpSummary(const SchoolKeys &school, const QString &enrollYear,
                           const QString &titleYear, const QString &scope) {
    // enrollYear selects the rows, while titleYear is only printed in the title, so the two may
    // differ.
    const QString where =
        allOf({QStringLiteral("a.OrgID=") + sqlText(school.orgId),
               QStringLiteral("a.SchoolID=") + sqlText(school.schoolId), QStringLiteral("a.Type=9"),
               QStringLiteral("a.EnrollYear=") + sqlText(enrollYear)}) +
        scope;
    // The athlete tables are left joined and the conditions above test only a, so a line-up entry
    // without athlete data still appears, with blanks. Sorting begins with GameName, the column
    // also named at the end of the result, which keeps the rows of one game together.
    const QString sql =
        QStringLiteral(
            "select a.Type,a.athleteID,b.fxm as Name,b.fXB,left(b.fCSLY,7) as Birth,b.fXRXSJ,"
            "c.TeamDate,c.FromCounty,a.gameClass,a.gameName,a.gameDate,a.gameAddr,a.GameGroup,"
            "a.EventName,a.GameGroup+a.EventName as EventName1,a.gameResult,a.gameRank,"
            "a.RecordType,a.Ismain,a.Coaches,a.Remark,a.SchoolID,a.SportName from "
            "IRS_GameResult_Athlete a left join (tbAthlete_info b left join tbAthlete_Info_School "
            "c on b.OrgID=c.OrgID and b.fGlid=c.AthleteID) on a.OrgID=b.OrgID and "
            "a.AthleteID=b.fGlid where %1 order by a.GameName,a.SportName,b.fxm")
            .arg(where);
    // In these rows gameResult is printed as the previous result and RecordType as the present
    // target, as the captions say.
    return {{sql,
             QStringLiteral("SportName;EventName;Name;fXB;Birth;fXRXSJ;TeamDate;gameResult;"
                            "RecordType;Coaches;FromCounty;Remark"),
             QStringLiteral("队伍;参赛小项;姓名;性别;出生年月;入队时间;集训时间;上届成绩;本届目标;"
                            "主教练;输送地市;备注"),
             QStringLiteral("60KC;80C;60C;40C;60C;60C;60C;60C;60C;80C;60C;60C"),
             school.schoolName + titleYear + QStringLiteral("年度备战阵容汇总表"), QString()},
            QStringLiteral("GameName")};
}

QString classLabelColumn(const QString &column, const QString &none, const QString &alias) {
    // A class of 3 reads "第3档"; 0 and null both fail the test and give the text in none. Only that
    // text is turned into an SQL literal: column and alias go in as they stand, so they must be
    // names fixed in the code.
    return QStringLiteral("case when %1>0 then '第'+cast(%1 as varchar(10))+'档' else %2 end as %3")
        .arg(column, sqlText(none), alias);
}

ReportTable resultClassSummary(const SchoolKeys &school, ClassPeriod period, const QString &year,
                               const QString &scope) {
    const bool allYears = period == ClassPeriod::AllYears;
    const QString head = QStringLiteral("select a.fCSXM as SportName,a.fXM,a.fXB,a.fXRXSJ,a.fCXSJ,"
                                        "a.fXJLXM,b.FromCounty,");
    const QString tables = QStringLiteral("tbAthlete_Info_School b left join tbAthlete_info a on "
                                          "b.OrgID=a.OrgID and b.SchoolID=a.SchoolID and "
                                          "b.AthleteID=a.fGlid");
    QString sql;
    if (allYears) {
        // The best class where it is better than the latest, else the latest; classless last.
        const QString key = QStringLiteral(
            "case when b.BestResultClassID>0 and b.BestResultClassID<b.ResultClassID then "
            "b.BestResultClassID when b.ResultClassID>0 then b.ResultClassID else 99 end");
        const QString where = allOf({QStringLiteral("a.OrgID=") + sqlText(school.orgId),
                                     QStringLiteral("b.SchoolID=") + sqlText(school.schoolId),
                                     QStringLiteral("b.ResultClassID>0")}) +
                              scope;
        sql = QStringLiteral("%1b.LastResultYear,%2 from %3 where %4 order by a.fCSXM,%5,a.fXM")
                  .arg(head, classColumns(QStringLiteral("b")), tables, where, key);
    } else {
        // A year without its class row has no key and comes first in its sport.
        const QString key =
            QStringLiteral("case when c.ResultClassID=0 then 99 else c.ResultClassID end");
        const QString where = allOf({QStringLiteral("a.OrgID=") + sqlText(school.orgId),
                                     QStringLiteral("b.SchoolID=") + sqlText(school.schoolId),
                                     QStringLiteral("b.LastResultYear=") + sqlText(year),
                                     QStringLiteral("b.ResultClassID>0")}) +
                              scope;
        // The year's class row is tied to its year in the join, not in the where part, so an
        // athlete whose row for that year is absent stays in the list and is labelled as having no
        // result. The class columns come from c here, so the best class is the one kept with that
        // year, whereas the summary of all years reads it from b.
        sql = QStringLiteral("%1%2 from %3 left join tbAthlete_Info_School_ResultClass c on "
                             "b.OrgID=c.OrgID and b.SchoolID=c.SchoolID and "
                             "b.AthleteID=c.AthleteID and c.EnrollYear=%4 where %5 order by "
                             "a.fCSXM,%6,a.fXM")
                  .arg(head, classColumns(QStringLiteral("c")), tables, sqlText(year), where, key);
    }
    // allYears has to choose fields and widths the same way as the captions and the query, since
    // only that form has the extra LastResultYear column.
    return {sql,
            QString::fromLatin1(allYears ? kAllFields : kYearlyFields),
            summaryCaptions(period),
            allYears ? QStringLiteral("48KC;48C;32C;48C;48C;60C;48C;48C;48C;48C;48C")
                     : QStringLiteral("48KC;48C;32C;48C;48C;60C;48C;48C;48C;48C"),
            summaryTitle(school, period, year),
            QString()};
}

} // namespace athleteform::reports
