/*
 * Builds the identity-check reports of a game as tables in the report window. The three window
 * methods at the end differ only in the report kind they pass to buildVerification, which checks
 * the arguments, the signed-in user's rights, the game and the sport in that order. A check that
 * fails leaves its message as the whole document. After the checks, Verification::query turns the
 * kind and the filters into a statement with matching table columns, and StandardCommonTableNarrow
 * receives the result.
 */
#include "VerificationReports.h"

#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "platform/Clock.h"
#include "shared/SqlText.h"

#include <QJsonArray>

namespace Verification {

// On 2024-03-01 "YY" gives 2024-02-29. The format has to equal the first ten characters of
// VerifyTime, because where() compares the two as text. An empty date stays empty, which later
// means no date filter.
QString resolveDate(const QString &date) {
    const QDate today = platform::Clock::instance().now().date();
    if (date == QStringLiteral("XX"))
        return today.toString(QStringLiteral("yyyy-MM-dd"));
    if (date == QStringLiteral("YY"))
        return today.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    return date;
}

bool mayQuery(int staffType, int power) {
    // Power 5 is left out on purpose of the test: 4 passes, 5 fails, 6 and above pass.
    return staffType == 22 && (power == 4 || power >= 6);
}

namespace {

// The outer joins keep a check whose athlete or operator has no row in the joined tables; its
// names are then null. A sport filter drops checks without an athlete row, since a null fCSXM
// equals nothing. The leading space separates the text from the select list it is appended to.
const QString kFrom = QStringLiteral(
    " from tbAthlete_VerifyLog a left outer join tbAthlete_info b on a.OrgID=b.OrgID and "
    "a.AthleteID=b.fGlid left outer join Info_Staff c on a.OrgID=c.OrgID and a.StaffID=c.StaffID");

QString where(const QString &orgId, int gameId, const QString &sportEnroll, const QString &date) {
    QString w = QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and a.VerifyType=30")
                    .arg(sqlText(orgId))
                    .arg(gameId);
    // The sport is compared with the athlete's registered sport in fCSXM, not with the game's
    // sport id, so callers must pass the SportEnroll text.
    if (!sportEnroll.isEmpty())
        w += QStringLiteral(" and b.fCSXM=") + sqlText(sportEnroll);
    if (!date.isEmpty())
        w += QStringLiteral(" and left(a.VerifyTime,10)=") + sqlText(date);
    return w;
}

// The counting columns of the summaries.
const QString kCounts = QStringLiteral(
    "min(substring(right(a.VerifyTime,12),1,8)) as VerifyTimeStart,"
    "max(substring(right(a.VerifyTime,12),1,8)) as VerifyTimeEnd,count(*) as Counts,"
    "sum(case when charindex('指',a.Finger)>0 and charindex('证件',a.Finger)=0 then 1 else 0 end) "
    "as Counts_Finger,sum(case when a.Finger='人脸识别※' then 1 else 0 end) as Counts_IDCard,"
    "sum(case when a.Finger='人脸识别' then 1 else 0 end) as Counts_Photo,"
    "sum(case when a.Result>0 then 1 else 0 end) as Counts_OK,"
    "(case when sum(case when charindex('指',a.Finger)>0 and charindex('证件',a.Finger)=0 and "
    "a.Result>0 then 1 else 0 end)>0 then '指纹' when sum(case when a.Finger='人脸识别※' and "
    "a.Result>0 then 1 else 0 end)>0 then '身份证照片' when sum(case when a.Finger='人脸识别' and "
    "a.Result>0 then 1 else 0 end)>0 then '注册照片' when sum(case when "
    "charindex('证件核对',a.Finger)>0 and a.Result>0 then 1 else 0 end)>0 then '证件核对' else '' "
    "end) as Remark");

// Captions, fields and specs of the counting columns match entry by entry, nine in each list. Both
// summaries append them after their own leading columns, so a change here reaches both.
const QString kCountCaptions =
    QStringLiteral("日期;初次验\r证时间;最后验\r证时间;验证总计\r尝试次数;指纹尝\r试次数;"
                   "身份证\r照片次数;注册照片\r尝试"
                   "次数;验证通\r过次数;有效验证");
// The two times are cut from the end of VerifyTime: "2024-05-01 09:30:15.123" gives its last 12
// characters "09:30:15.123" and then "09:30:15". Remark names one method that succeeded, trying
// fingerprint first, then ID card photo, registration photo and document check; it is empty when
// none of them did.
const QString kCountFields = QStringLiteral(
    "CurDate;VerifyTimeStart;VerifyTimeEnd;Counts;Counts_Finger;Counts_IDCard;Counts_Photo;"
    "Counts_OK;Remark");
const QString kCountSpecs = QStringLiteral("60KC;60C;60C;40C;40C;40C;40C;40C;60C");

} // namespace

Query query(Report report, const QString &orgId, int gameId, const QString &gameName,
            const QString &sportEnroll, const QString &date) {
    const QString w = where(orgId, gameId, sportEnroll, date);
    switch (report) {
    // Without a date the log is sectioned by day, with one by sport. The order by starts with the
    // same value as the section field, which keeps the rows of a section together; a.ID desc then
    // puts the highest id first.
    case Report::Log:
        return {
            QStringLiteral("select b.fXM,b.fDBDW,b.fCSXM,b.fXB,left(a.VerifyTime,19) as "
                           "VerifyTime,left(a.VerifyTime,10) as CurDate,a.Finger,(case when "
                           "a.Result=0 then '失败' else '成功' end) as Result,c.Name as "
                           "StaffName,a.Remark") +
                kFrom + w +
                (date.isEmpty() ? QStringLiteral(" order by left(a.VerifyTime,10) desc,a.ID desc")
                                : QStringLiteral(" order by b.fCSXM,a.ID desc")),
            QStringLiteral("StaffName;VerifyTime;fxm;fxb;fDBDW;finger;Result;Remark"),
            QStringLiteral("操作员;时间;运动员;性别;单位;验证类别;结果;备注"),
            QStringLiteral("60KC;120C;80C;30C;80C;120C;30C;240"),
            date.isEmpty() ? QStringLiteral("CurDate") : QStringLiteral("fCSXM"),
            gameName + QStringLiteral("运动员参赛资格验证记录") +
                (date.isEmpty() ? QString() : QStringLiteral("【") + date + QStringLiteral("】"))};
    // One row stands for one athlete, operator, day and sport, so an athlete checked by two
    // operators on a day appears twice. Name, sex and unit are not in the group by and therefore
    // need min() to be selectable. The order begins with sport and day to match the section
    // fields.
    case Report::OperatorSummary:
        return {QStringLiteral("select b.fCSXM,left(a.VerifyTime,10) as CurDate,c.Name as "
                               "StaffName,a.AthleteID,min(b.fXM) as fXM,min(b.fXB) as fXB,"
                               "min(b.fDBDW) as fDBDW,") +
                    kCounts + kFrom + w +
                    QStringLiteral(" group by b.fCSXM,left(a.VerifyTime,10),c.Name,a.AthleteID "
                                   "order by b.fCSXM,left(a.VerifyTime,10) desc,c.Name,"
                                   "max(substring(right(a.VerifyTime,12),1,8)) desc"),
                QStringLiteral("StaffName;fxm;fxb;fDBDW;") + kCountFields,
                QStringLiteral("验证\r操作员;运动员;性别;单位;") + kCountCaptions,
                QStringLiteral("60KQC;60KQC;30KQC;60KQC;") + kCountSpecs,
                QStringLiteral("fCSXM;CurDate"),
                gameName + QStringLiteral("运动员参赛资格验证统计汇总")};
    // Leaving the operator out of the grouping merges those two rows into one, with the counts
    // added up and the times spanning both operators. The unit is grouped here, so it needs no
    // min().
    case Report::AthleteSummary:
        return {
            QStringLiteral("select b.fCSXM,b.fDBDW,a.AthleteID,min(b.fXM) as fXM,min(b.fXB) as "
                           "fXB,left(a.VerifyTime,10) as CurDate,") +
                kCounts + kFrom + w +
                QStringLiteral(" group by b.fCSXM,b.fDBDW,a.AthleteID,left(a.VerifyTime,10) "
                               "order by b.fCSXM,b.fDBDW,min(b.fXM),left(a.VerifyTime,10) desc"),
            QStringLiteral("fxm;fxb;fDBDW;") + kCountFields,
            QStringLiteral("运动员;性别;单位;") + kCountCaptions,
            QStringLiteral("60KQC;30KQC;60KQC;") + kCountSpecs,
            QStringLiteral("fCSXM"),
            gameName + QStringLiteral("运动员参赛资格验证统计汇总")};
    }
    // Reached only with a value outside the enumeration; the empty query then carries no
    // statement.
    return {};
}

} // namespace Verification

namespace {

// Finishes the document itself, so a caller must return at once and add nothing after it. The void
// result allows both in one return statement.
void refuse(TRVE_Frame &frame, const QString &message) {
    frame.AddTextLineToPaper(message, 11, 1);
    frame.FinishReport();
}

void buildVerification(TReportForm &window, Verification::Report report, const QString &orgId,
                       int gameId, const QString &sportId, const QString &dateArgument) {
    // The run object is held until the function ends. A refused run returns before ClearDocument,
    // so the present document stays untouched.
    const ReportGen::GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &frame = *window.myRVE;
    frame.ClearDocument();
    // At least one filter is required, which keeps a request from listing all checks of a game.
    if (sportId.isEmpty() && dateArgument.isEmpty())
        return refuse(frame, QStringLiteral("需要指定项目或者日期查询"));
    const QString date = Verification::resolveDate(dateArgument);
    // The rights come from the staff row of the frame's own StaffId, not from an argument. No row,
    // or a null result, counts as no permission.
    const QJsonArray *op = frame.OpenSql(
        QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit"),
        QStringLiteral("select Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,Unit from "
                       "Info_Staff where OrgID=%1 and StaffID=%2")
            .arg(sqlText(orgId), sqlText(frame.StaffId())));
    if (!op || op->isEmpty())
        return refuse(frame, QStringLiteral("用户没有查询权限"));
    const int staffType =
        ReportGen::strictInt(TRVE_Frame::GetRowText(op, 0, QStringLiteral("StaffType")));
    const int power =
        ReportGen::strictInt(TRVE_Frame::GetRowText(op, 0, QStringLiteral("OrgUserPower")));
    if (!Verification::mayQuery(staffType, power))
        return refuse(frame, QStringLiteral("没有查询权限"));
    const QJsonArray *game =
        frame.OpenSql(QStringLiteral("GameName"),
                      QStringLiteral("select GameName from Info_Games where OrgID=%1 and GameID=%2")
                          .arg(sqlText(orgId))
                          .arg(gameId));
    if (!game || game->isEmpty())
        return refuse(frame, QStringLiteral("需要指定赛事查询"));
    const QString gameName = TRVE_Frame::GetRowText(game, 0, QStringLiteral("GameName"));
    QString sportEnroll;
    // With a date alone this lookup is skipped and sportEnroll stays empty, so where() covers all
    // sports of that day.
    if (!sportId.isEmpty()) {
        // Translates the game's sport id into the registered sport text that where() compares.
        const QJsonArray *sport = frame.OpenSql(
            QStringLiteral("SportEnroll"),
            QStringLiteral("select SportEnroll from Info_Game_Sports where OrgID=%1 and "
                           "GameID=%2 and SportID=%3")
                .arg(sqlText(orgId))
                .arg(gameId)
                .arg(sqlText(sportId)));
        if (!sport || sport->isEmpty())
            return refuse(frame, QStringLiteral("项目代码不存在"));
        sportEnroll = TRVE_Frame::GetRowText(sport, 0, QStringLiteral("SportEnroll")).trimmed();
    }
    const Verification::Query q =
        Verification::query(report, orgId, gameId, gameName, sportEnroll, date);
    window.StandardCommonTableNarrow(q.sql, q.fields, q.captions, q.specs, q.sections, q.title,
                                     QString(), QString(), 0, 1);
}

} // namespace

void TReportForm::BuildVerificationLog(const QString &orgId, int gameId, const QString &sportId,
                                       const QString &date) {
    buildVerification(*this, Verification::Report::Log, orgId, gameId, sportId, date);
}

void TReportForm::BuildVerificationSummary(const QString &orgId, int gameId, const QString &sportId,
                                           const QString &date) {
    buildVerification(*this, Verification::Report::OperatorSummary, orgId, gameId, sportId, date);
}

void TReportForm::BuildVerificationAthleteSummary(const QString &orgId, int gameId,
                                                  const QString &sportId, const QString &date) {
    buildVerification(*this, Verification::Report::AthleteSummary, orgId, gameId, sportId, date);
}
