// The person reports and the operation-log reports as the window builds them.
#include "GeneratorKit.h"
#include "PersonRecords.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

using namespace ReportGen;
using namespace PersonRecords;

namespace {

constexpr int kLandscape = 1;
constexpr int kNumberWidth = 36;

// One report's column layout as three parallel lists split by semicolons: the n-th field name,
// caption and spec describe the same column. In kEntryColumns the second column is gameName,
// headed 比赛名称, with spec 160KC. A column added to one list has to be added to the other two, and
// the field names have to match the result columns of the statement shown with them. Plain
// literals let the layouts be constexpr.
struct Columns {
    const char *fields, *captions, *specs;
};

// Binds the arguments that the common tables here share, so a builder chooses just the statement,
// columns, title and subtitle. The captions hold Chinese text, hence fromUtf8. As it returns void,
// a builder can write return commonTable(...) to draw and leave in one step.
void commonTable(TRVE_Frame &frame, const QString &sql, const Columns &c, const QString &title,
                 const QString &subtitle) {
    frame.StandardCommonTable(sql, QString::fromUtf8(c.fields), QString::fromUtf8(c.captions),
                              QString::fromUtf8(c.specs), QString(), title, subtitle, QString(), 0,
                              kLandscape, kNumberWidth);
}

// The organisation's name with its system name, as the operation-log reports title it.
QString logOrganisationName(TRVE_Frame &frame, const QString &orgId) {
    // The isnull is needed because in SQL Server a text plus null is null: an organisation without
    // a system name would otherwise lose its whole name in the title.
    const QJsonArray *rows = frame.OpenSql(
        QStringLiteral("OrgName;NonLocal_Title"),
        QStringLiteral("select OrgName+isnull(OrgSystemName,'') as OrgName,NonLocal_Title from "
                       "Info_Org where OrgID=") +
            sqlText(orgId));
    return TRVE_Frame::GetRowText(rows, 0, QStringLiteral("OrgName"));
}

// Brings the server's log into shape; what it answers does not matter to the reports.
void prepareLog(TRVE_Frame &frame, const QString &orgId) {
    frame.ExecSql(QStringLiteral("exec dbo.ProcessLog_Format ") + sqlText(orgId));
}

// Ends in a blank because the period text follows directly: unit A with one day gives 注册单位:A
// 操作日期:... on one line. Without a unit the label goes too.
QString unitSubtitle(const QString &unit) {
    return unit.isEmpty() ? QString() : QStringLiteral("注册单位:") + unit + QLatin1Char(' ');
}

// Keeps its labels even when a value is empty. The closing blank lets a caller append more, as
// BuildJudgeDutyResume does with the point total.
QString personSubtitle(const QString &unit, const QString &sport, const QString &personLabel,
                       const QString &name) {
    return QStringLiteral("注册单位:") + unit + QStringLiteral(" 注册项目:") + sport +
           QLatin1Char(' ') + personLabel + name + QLatin1Char(' ');
}

constexpr Columns kEntryColumns = {
    "EnrollYear;gameName;SportEnroll;DelegationName;GroupName1;eventName1;GameDate;SchoolGrade;"
    "Remark",
    "年度;比赛名称;参赛项目;代表单位;参赛组别;参赛项目;报名日期;学籍年级;备注",
    "40KC;160KC;60C;60C;80C;120C;80C;80KC;60C"};
constexpr Columns kSchoolResultColumns = {
    "gameDate;gameAddr;gameName;EventName;gameResult;gameRank;RecordType;Ismain;mastername;"
    "gameClass",
    "比赛时间;比赛地点;比赛名称;项目;成绩;名次;破纪录;主力;教练;备注",
    "56C;56C;100C;48C;48C;32C;48C;32C;56C;40C"};
constexpr Columns kRankListColumns = {
    "EnrollYear;GameName;GroupName;Gender;EventName;Result;Place;MedalType;RecordType;"
    "DelegationName;GameDate",
    "年度;比赛;年龄组;性别;项目;比赛成绩;取得名次;获得奖牌;破纪录;代表单位;比赛日期",
    "40KC;160KC;60KC;40C;120C;60C;60C;60C;40C;60C;100C"};
// Serves two statements, journalSql and the UserJournal form of personalLogSql, so a renamed
// result column has to change in both.
constexpr Columns kJournalColumns = {
    "FuncTime;Name;Unit;Sport;FuncName;FieldName;OldValue;NewValue;LocalIP;Remark",
    "操作时间;姓名;单位;项目;操作类别;操作内容;原值;新值;操作来源;备注",
    "160C;80C;100C;70C;120C;120C;70C;70C;160C;160C"};
// LocalIP is the one column this layout has beyond kRecordLogColumns. BuildPersonalLog passes the
// same full flag to personalLogSql and to the choice of layout, which keeps statement and columns
// in step.
constexpr Columns kRecordLogFullColumns = {
    "FuncUser;FuncTime;Name;Unit;Sport;FuncName;FieldName;OldValue;NewValue;LocalIP;Remark",
    "操作用户;操作时间;姓名;单位;项目;操作类别;操作内容;原值;新值;操作来源;备注",
    "100C;110C;80C;100C;70C;110C;100C;70C;70C;160C;140C"};
constexpr Columns kRecordLogColumns = {
    "FuncUser;FuncTime;Name;Unit;Sport;FuncName;FieldName;OldValue;NewValue;Remark",
    "操作用户;操作时间;姓名;单位;项目;操作类别;操作内容;原值;新值;备注",
    "100C;110C;80C;100C;70C;110C;100C;70C;70C;140C"};
constexpr Columns kDutyColumns = {
    "Name;EnrollYear;TScoreYear;GameName;DutyName;DutyTime;DutyDays;DutyScore;Score",
    "姓名;年度;年度积分;赛事名称;执裁岗位;执裁时间;执裁天数;每天计分;合计积分",
    "48KC;32KC;40KC;140C;48C;100C;40TC0;40C1;40TC1"};
constexpr Columns kTraineeColumns = {
    "Name;Gender;Birthday;boneage;height;weight;schooldate;fromUnit;fromUnitMaster;trainingtime",
    "姓名;性别;出生年月;骨龄;身高;体重;入校时间;选送单位;选送教练;带训时间",
    "50C;30C;80C;30C;40C;40C;80C;120C;60C;80C"};
constexpr Columns kTraineeResultColumns = {
    "Name;Gender;trainingtime;gameDate;gameAddr;gameName;EventName;gameResult;gameRank;"
    "RecordType;Ismain;TypeName",
    "姓名;性别;带训时间;比赛时间;比赛地点;比赛名称;项目;成绩;名次;破纪录;主力;备注",
    "56C;32C;60C;52C;52C;120C;48C;48C;20C;32C;20C;20"};

const QString kUndefinedCoachKind = QStringLiteral("未定义的教练员报表类别！");

} // namespace

// Finds the athlete, then picks one of three tables. Kind 1 lists the entries; any other kind
// lists results, from schoolResultsSql when AthleteType is 12 and from rankListResultsSql
// otherwise. So kind 2 gives school results for type 12 and rank-list results for type 5. An id
// that finds nobody ends in a failure paper before a table is started.
void TReportForm::BuildAthleteGameRecords(const QString &orgId, int kind,
                                          const QString &athleteId) {
    // Has to be a named local: it then lives until the method returns, on the failure paths too. A
    // refused run leaves before the first query is sent.
    const GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &frame = *myRVE;
    const QString orgName = organisationName(frame, orgId);
    const QJsonArray *rows =
        frame.OpenSql(QStringLiteral("OrgID;Name;SchoolID;Unit;Sport;IDCardNo;AthleteType"),
                      athleteLookupSql(orgId, athleteId));
    if (!rows || rows->isEmpty())
        return failurePaper(*this, QStringLiteral("无效的运动员代码！"));
    const auto field = [rows](const char *name) {
        return TRVE_Frame::GetRowText(rows, 0, QString::fromLatin1(name));
    };
    const QString name = field("Name"), unit = field("Unit"), sport = field("Sport"),
                  idCardNo = field("IDCardNo").trimmed(), schoolId = field("SchoolID");
    const int athleteType = TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("AthleteType"));
    const QString subtitle = personSubtitle(unit, sport, QStringLiteral("运动员:"), name);
    if (kind == 1)
        return commonTable(frame, athleteEntriesSql(orgId, athleteId), kEntryColumns,
                           orgName + QStringLiteral("青少年运动员年度赛事参赛报名记录"), subtitle);
    // For this type the lookup's Unit and Sport are labelled as school and team, so the common
    // person subtitle is not used. This is also the one statement here that needs the school id
    // and the identity number.
    if (athleteType == 12)
        return commonTable(frame, schoolResultsSql(orgId, athleteId, schoolId, idCardNo),
                           kSchoolResultColumns,
                           orgName + QStringLiteral("青少年运动员取得的比赛成绩记录"),
                           QStringLiteral("学校:") + unit + QStringLiteral(" 队伍:") + sport +
                               QStringLiteral(" 运动员:") + name + QLatin1Char(' '));
    commonTable(frame, rankListResultsSql(orgId, athleteId), kRankListColumns,
                orgName + QStringLiteral("青少年运动员年度赛事参赛成绩汇总"), subtitle);
}

// The period is worked out once and the same value goes to the statistics, their details and the
// subtitle, so the three cannot name different days around midnight. The order of the calls
// matters too: the log is prepared before the table reads it, and the details come after the
// table.
void TReportForm::BuildOperationStatistics(const QString &orgId, const QString &start,
                                           const QString &end, const QString &unit) {
    const GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &frame = *myRVE;
    const LogPeriod period = logPeriod(start, end, QDate::currentDate());
    const QString title = logOrganisationName(frame, orgId) + QStringLiteral("用户操作统计表");
    prepareLog(frame, orgId);
    frame.StandardJumpTable(statisticsSql(orgId, period, unit),
                            QStringLiteral("UserUnit;TypeName;FuncName;FieldName;Counts"),
                            QStringLiteral("用户单位;操作大类;操作小类;操作内容;操作数量"),
                            QStringLiteral("100GKC;100GKC;100GKC;100GC;100HXC"), QString(), title,
                            unitSubtitle(unit) + period.subtitle, QString(), 0, kLandscape,
                            kNumberWidth, 34,
                            QStringLiteral("c.UserUnit=@LinkUnit@;a.FuncID=@FuncID@;FieldName"));
    // Set up after the table: a new table forgets the details query.
    frame.StandardDetailsPaper(
        QStringLiteral(
            "FuncUser;ModifyTime;Name;fDBDW;fCSXM;FuncName;FieldName;OldValue;NewValue;Remark"),
        QStringLiteral("操作用户;操作时间;姓名;单位;项目;操作类别;修改内容;原值;新值;备注"),
        QStringLiteral("150C;110C;80C;100C;80C;120C;80C;80C;80C;200C"),
        statisticsDetailsSql(orgId, period, unit), QStringLiteral(" order by a.ID desc"),
        QStringLiteral("该类操作明细清单"), QString());
    frame.SetDetailsPageOrientation(kLandscape);
}

// Turns the class name into a condition on the log. A built-in class brings its own; any other
// name is looked up as a function type and expanded into its function ids. Both lookups can end
// the report before prepareLog, so the log procedure runs just for a class that yields a
// condition.
void TReportForm::BuildOperationJournal(const QString &orgId, const QString &operationClass,
                                        const QString &start, const QString &end,
                                        const QString &unit) {
    const GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &frame = *myRVE;
    const LogPeriod period = logPeriod(start, end, QDate::currentDate());
    const QString orgName = logOrganisationName(frame, orgId);
    QString classCondition = builtInClassCondition(operationClass);
    // Empty means that the class is not a built-in one, not that there is nothing to filter.
    if (classCondition.isEmpty()) {
        const QJsonArray *types =
            frame.OpenSql(QStringLiteral("TypeID"),
                          QStringLiteral("select TypeID from Info_Function_Type where TypeName=") +
                              sqlText(operationClass));
        if (!types || types->isEmpty())
            return failurePaper(*this, QStringLiteral("无效的操作类别！"));
        const int typeId = TRVE_Frame::GetRowInt(types, 0, QStringLiteral("TypeID"));
        const QJsonArray *functions = frame.OpenSql(
            QStringLiteral("FuncID"),
            QStringLiteral("select FuncID from Info_Function where FuncTypeID=%1 order by FuncID")
                .arg(typeId));
        // A type without functions has to stop here: the list below would become in (), which SQL
        // Server rejects as a syntax error.
        if (!functions || functions->isEmpty())
            return failurePaper(*this, QStringLiteral("没有此类操作记录！"));
        // Reading the ids as integers means that just numbers enter the statement. Ids 3, 7 and 12
        // give " and a.FuncID in (3,7,12)".
        QStringList ids;
        for (int r = 0; r < functions->size(); ++r)
            ids << QString::number(TRVE_Frame::GetRowInt(functions, r, QStringLiteral("FuncID")));
        classCondition =
            QStringLiteral(" and a.FuncID in (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    const QString title =
        orgName + QStringLiteral("用户操作流水清单【") + operationClass + QStringLiteral("】");
    prepareLog(frame, orgId);
    commonTable(frame, journalSql(orgId, classCondition, period, unit), kJournalColumns, title,
                unitSubtitle(unit) + period.subtitle);
}

// One flow for the LogKind values: find the person, build title and subtitle, prepare the log,
// draw the table. Athletes, coaches and judges get a subtitle with unit and sport; the two user
// kinds show the category of their staff type instead. A failed lookup returns before the log is
// prepared.
void TReportForm::BuildPersonalLog(const QString &orgId, int kind, const QString &personId,
                                   bool full) {
    const GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &frame = *myRVE;
    const QString orgName = organisationName(frame, orgId);
    // Judge ids alone lose their suffix: J100_2 becomes J100 for both the lookup and the log
    // statement. Other ids go in unchanged, underscore included.
    const QString key = kind == JudgeLog ? judgeKey(personId) : personId;
    const QJsonArray *rows =
        frame.OpenSql(QStringLiteral("OrgID;Name;Unit;Sport;StaffType;SchoolName"),
                      personLookupSql(orgId, kind, key));
    if (!rows || rows->isEmpty()) {
        switch (kind) {
        case AthleteLog:
            return failurePaper(*this, QStringLiteral("无效的运动员代码！"));
        case CoachLog:
            return failurePaper(*this, QStringLiteral("无效的教练员代码！"));
        case JudgeLog:
            return failurePaper(*this, personId + QStringLiteral("-无效的裁判员代码！"));
        default:
            return failurePaper(*this, QStringLiteral("无效的操作人员代码！"));
        }
    }
    const QString name = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Name"));
    const QString school = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("SchoolName"));
    // A school name takes precedence over the unit: with school A and unit B the subtitle names A.
    const QString unit =
        school.isEmpty() ? TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Unit")) : school;
    const QString sport = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Sport"));
    QString title, subtitle;
    switch (kind) {
    case AthleteLog:
    case CoachLog:
    case JudgeLog: {
        // Indexed by kind, so titles and labels have to stay in the order of AthleteLog, CoachLog
        // and JudgeLog, 0 to 2. The case labels keep other values out; JudgeLog, value 2, takes
        // the third entry of each.
        static const char *const kTitles[] = {"青少年运动员个人注册档案", "教练员个人注册档案",
                                              "裁判员个人注册档案"};
        static const char *const kLabels[] = {"运动员:", "教练员:", "裁判员:"};
        title = orgName + QString::fromUtf8(kTitles[kind]);
        subtitle = personSubtitle(unit, sport, QString::fromUtf8(kLabels[kind]), name);
        break;
    }
    default:
        title = orgName + (kind == UserJournal ? QStringLiteral("用户操作流水")
                                               : QStringLiteral("用户资料档案"));
        subtitle = QStringLiteral("类别:") +
                   userCategory(TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("StaffType"))) +
                   QStringLiteral(" 单位:") + unit + QStringLiteral(" 姓名:") + name +
                   QLatin1Char(' ');
        break;
    }
    // The kind is tested before full, so a user journal has the same columns either way; for the
    // other kinds full alone decides.
    const Columns &columns = kind == UserJournal ? kJournalColumns
                             : full              ? kRecordLogFullColumns
                                                 : kRecordLogColumns;
    prepareLog(frame, orgId);
    commonTable(frame, personalLogSql(orgId, kind, key, full), columns, title, subtitle);
}

// The judge is looked up before the kind is checked, so with a bad id and a wrong kind it is the
// id that gets reported. The sport in the resume statement comes from the judge's own row, not
// from the caller, and the key without its suffix serves both queries.
void TReportForm::BuildJudgeDutyResume(const QString &orgId, int kind, const QString &judgeId,
                                       int /*flag*/) {
    const GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &frame = *myRVE;
    const QString key = judgeKey(judgeId);
    const QString orgName = organisationName(frame, orgId);
    const QJsonArray *rows =
        frame.OpenSql(QStringLiteral("OrgID;Name;Unit;Sport;Score"), judgeLookupSql(orgId, key));
    if (!rows || rows->isEmpty())
        return failurePaper(*this, QStringLiteral("无效的裁判员代码！"));
    const QString name = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Name"));
    const QString unit = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Unit"));
    const QString sport = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Sport"));
    const QString total = pointTotal(TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Score")));
    if (kind != 1)
        return failurePaper(*this, kUndefinedCoachKind);
    commonTable(frame, dutyResumeSql(orgId, sport, key), kDutyColumns,
                orgName + QStringLiteral("裁判员执裁简历清单"),
                personSubtitle(unit, sport, QStringLiteral("裁判员:"), name) +
                    QStringLiteral("个人积分:") + total + QLatin1Char(' '));
}

// Kind 1 lists the trainees, kind 3 their competition results. Other values are refused once the
// coach has been found, so the last branch needs no test: what is not 1 there has to be 3.
void TReportForm::BuildCoachTraineeList(const QString &orgId, int kind, const QString &coachId,
                                        int /*flag*/) {
    const GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &frame = *myRVE;
    const QString orgName = organisationName(frame, orgId);
    const QJsonArray *rows =
        frame.OpenSql(QStringLiteral("OrgID;Name;Unit;Sport"), coachLookupSql(orgId, coachId));
    if (!rows || rows->isEmpty())
        return failurePaper(*this, QStringLiteral("无效的教练员代码！"));
    if (kind != 1 && kind != 3)
        return failurePaper(*this, kUndefinedCoachKind);
    const QString subtitle = personSubtitle(
        TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Unit")),
        TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Sport")), QStringLiteral("教练员:"),
        TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Name")));
    if (kind == 1)
        return commonTable(frame, traineeListSql(orgId, coachId), kTraineeColumns,
                           orgName + QStringLiteral("教练员带训运动员名单"), subtitle);
    commonTable(frame, traineeResultsSql(orgId, coachId), kTraineeResultColumns,
                orgName + QStringLiteral("教练员带训运动员参赛成绩清单"), subtitle);
}
