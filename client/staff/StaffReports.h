#pragma once
// The staff page's report menus as data (items, report types, who sees which), and the texts the
// reports are asked with: the summaries' extra condition, the person list reports, the judge
// officiating summaries and point rankings, and the periods of the operation statistics. Pure:
// the form reads its page into a context and hands what comes out to the report wrappers.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace staffpage {

enum class ReportMenu { None, User, Coach, Judge, Register, CoachTotal, JudgeTotal, UserManage };

enum class ReportAction {
    None,         // a divider, or an item without an action
    Personal,     // a report about the person shown, by type
    CoachSummary, // a coach summary of the organisation, by type
    JudgeSummary, // a judge summary of the organisation, by type
    CoachList,
    StaffList,
    UserList,
    FeedList,
    JudgeResumeAll,
    JudgeResumeThisYear,
    JudgeResumeLastYear,
    JudgeScore,
    JudgeRanking,
    OperationLog,   // type 408 of one business kind
    OperationTotal, // type 409 over a period
};

enum class OperationPeriod {
    Today,
    Yesterday,
    ThisMonth,
    LastMonth,
    ThisYear,
    LastYear,
    FourYears
};

struct ReportMenuItem {
    const char *name;
    const char *caption; // nullptr: a divider line
    ReportAction action = ReportAction::None;
    int type = 0;
    bool entitledOnly = false; // shown only to users entitled to the summary lists
    const char *logKind = "";
    OperationPeriod period = OperationPeriod::Today;
};

const char *reportMenuName(ReportMenu menu);
const QList<ReportMenuItem> &reportMenuItems(ReportMenu menu);
// The person menu of the report button, and the menu of the statistics button.
ReportMenu personReportMenu(int functionCode);
ReportMenu summaryReportMenu(int functionCode);
// Who sees the summary lists: kinds 20 and 22 with power 6 or more.
bool entitledToSummaries(int userFlag, int userPower);

// The summaries' extra condition: with the sports flag, the sports of the logged-in user.
QString summaryCondition(bool sportsFlag, const QString &orgId, const QString &staffId);

// What StandardCommonTable is asked with (mode 1 always).
struct TableReport {
    QString sql, fields, captions, spec, title, subtitle;
};

struct ListReportContext {
    int functionCode = -1, pageStaffType = 0;
    QString pageSchoolId, pageSchoolName;
    QString orgId, orgName, schoolId, schoolName;
    bool isSchoolCoach = false;
    QStringList staffIds; // of the person list, in list order
    QString currentStaffId, currentStaffName;
};

// The owner that every person list's title begins with.
QString reportOwner(const ListReportContext &context);
// Every id as a text literal, separated by commas.
QString staffIdList(const QStringList &ids);
QString staffListSuffix(int functionCode, int pageStaffType);
// The status text of a staff row as the staff list shows it ("" past 4).
QString statusText(int status);
// The user list's unit of a person of this staff type.
QString userUnitText(int staffType, const QString &unit, const QString &unitDeclare,
                     const QString &schoolName);

TableReport coachListReport(const ListReportContext &context);
TableReport staffListReport(const ListReportContext &context);
TableReport userListReport(const ListReportContext &context);
TableReport feedListReport(const ListReportContext &context);

struct JudgeReportContext {
    QString orgId, orgName;
    QString sport; // the sport asked for, never empty
    QString unit;  // "" for no unit condition
    int year = 0;  // the calendar year of the click
};
// The report of one of the five judge items (JudgeResume*, JudgeScore, JudgeRanking).
TableReport judgeReport(ReportAction action, const JudgeReportContext &context);
// The unit of the judge reports: a declaring unit's own, else the unit filter's.
QString judgeReportUnit(int userFlag, const QString &sessionUnit, const QString &unitFilter);

// The start and end texts of an operation statistics period.
struct LogPeriod {
    QString start, end;
    bool operator==(const LogPeriod &) const = default;
};
LogPeriod operationPeriod(OperationPeriod period, const QDate &today, const QString &enrollYear);
// The whole organisation for its management users, else the user's unit.
QString operationUnit(int userFlag, const QString &unit);

} // namespace staffpage
