/*
 * Supplies the query and the wording of an athlete's result certificate. certificateSql picks the
 * source table and may add results held under another record of the same person; certificateRow
 * then turns each result into cells through the column reader it is given. Captions, specs and row
 * cells are matched by position, nine of each, so a new column has to be added to all three at the
 * same place.
 */
#include "AthleteReportsCertificate.h"

#include "shared/SqlText.h"

namespace athleteform {

namespace {

// The coaches of a result are left out: they are not printed, and a result with two coaches
// would otherwise be listed twice.
QString schoolSelect() {
    // This select and platformSelect can be joined by a union, so both must keep the same fifteen
    // columns in the same order. The constant 0 fills the Type column of the platform table.
    return QStringLiteral(
        "select 0 as Type,a.athleteID,a.id as ResultID,left(a.gameDate,4) as GameYear,a.gameClass,"
        "a.gameName,a.gameDate,a.GameAddr,a.GameGroup+a.EventName as EventName,a.gameResult,"
        "a.gameRank,a.RecordType,a.Ismain,a.SchoolID,e.TeamName as SportName "
        "from school..Result_Game a left outer join school..Info_Team e "
        "on a.SchoolID=e.SchoolID and a.TeamID=e.TeamID ");
}

// `year`: the expression of the year column.
QString platformSelect(const char *year) {
    // Results whose Type is not 0 get a '*' behind their class, so a class X of Type 2 prints as
    // "X*".
    return QStringLiteral("select a.Type,a.athleteID,a.ResultID,%1 as GameYear,case when a.Type=0 "
                          "then a.gameClass else a.gameClass+'*' end as gameClass,a.gameName,"
                          "a.gameDate,a.gameAddr,a.GameGroup+a.EventName as EventName,a.gameResult,"
                          "a.gameRank,a.RecordType,a.Ismain,a.SchoolID,a.SportName "
                          "from IRS_GameResult_Athlete a ")
        .arg(QString::fromLatin1(year));
}

constexpr const char *kRegistrationYear = "convert(varchar(10),a.EnrollYear)";
constexpr const char *kDateYear = "left(a.gameDate,4)";

} // namespace

QString certificateFields() {
    return QStringLiteral("GameYear;gameClass;GameName;gameDate;gameAddr;EventName;gameResult;"
                          "gameRank");
}

QString certificateSql(const CertificateQuery &q) {
    // Each arg() call belongs to its where literal alone, not to the select in front of it, so the
    // numbering starts again at %1 in every part.
    QString sql =
        q.schoolOnly
            ? platformSelect(kRegistrationYear) +
                  QStringLiteral("where a.OrgID=%1 and a.SchoolID=%2 and a.AthleteID=%3 and "
                                 "a.Type in (0,1)")
                      .arg(sqlText(q.orgId), sqlText(q.schoolId), sqlText(q.athleteId))
            : schoolSelect() + QStringLiteral("where a.SchoolID=%1 and a.AthleteID=%2")
                                   .arg(sqlText(q.schoolId), sqlText(q.athleteId));
    // Without an identity number this part is left out, since a blank number would match other
    // records that have none either. The test on AthleteID keeps the athlete's own rows from
    // coming in a second time.
    if (!q.idCardNo.isEmpty())
        sql += QStringLiteral(" union ") +
               platformSelect(q.schoolOnly ? kDateYear : kRegistrationYear) +
               QStringLiteral("where a.OrgID=%1 and a.IDCardNo=%2 and a.Type=2 and a.AthleteID<>%3")
                   .arg(sqlText(q.orgId), sqlText(q.idCardNo), sqlText(q.athleteId));
    // The order follows the last select because it sorts the whole union, not one half of it.
    return sql + (q.schoolOnly ? QStringLiteral(" order by ResultID desc")
                               : QStringLiteral(" order by gameDate desc,ResultID desc"));
}

QString certificateCaptions() {
    return QStringLiteral("姓名;年份;比赛时间;比赛名称;比赛地点;比赛类别;小项;成绩;名次");
}

QString certificateSpecs() {
    return QStringLiteral("56C;32C;48C;100C;48C;48C;48C;40C;32C");
}

QString certificateTitle(const QString &athleteName) {
    return athleteName + QStringLiteral("参赛成绩证明");
}

QString certificateHeading() {
    return QStringLiteral("成  绩  证  明");
}

QString certificateSentence(const QString &schoolName, const QString &sport,
                            const QString &athleteName) {
    return QStringLiteral("\r    兹有") + schoolName + QStringLiteral("的") + sport +
           QStringLiteral("项目运动员 ") + athleteName +
           QStringLiteral(" 在训练期间，获得如下成绩：\r");
}

QStringList certificateClosingLines() {
    return {QStringLiteral("\r"), QStringLiteral("    特此证明。\r"), QStringLiteral("\r")};
}

QString certificateDateLine(const QDate &date) {
    // Month and day are not padded with zeros, and an invalid date prints 0 for each part.
    return QStringLiteral("%1年%2月%3日    ").arg(date.year()).arg(date.month()).arg(date.day());
}

QStringList certificateRow(const QString &athleteName, const RowColumn &column) {
    QStringList row{athleteName};
    // The cells are read by column name, so it is this order that must match the captions, not the
    // order in certificateFields.
    for (const char *field : {"GameYear", "gameDate", "GameName", "gameAddr", "gameClass",
                              "EventName", "gameResult", "gameRank"})
        row << column(QString::fromLatin1(field));
    return row;
}

} // namespace athleteform
