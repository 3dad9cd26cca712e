#pragma once
// The reports about one person and the operation log: an athlete's game records, the operation
// statistics and journal, the personal registration logs, a judge's duty resume and a coach's
// trainees. The statements, titles and rules live here, apart from the window that runs them.

#include <QDate>
#include <QString>

namespace PersonRecords {

// The period of an operation-log report. A start of exactly four characters that reads as a
// whole number is a registration year (and so is the end, tested the same way); otherwise the
// trimmed texts are days compared with the first ten characters of the modification time, one
// of them alone naming one day and neither naming today.
struct LogPeriod {
    QString condition; // " and ..." over `a.EnrollYear` or `a.ModifyTime`
    QString subtitle;  // "起始日期:... 截止日期:... " or "操作日期:... "
};
LogPeriod logPeriod(const QString &start, const QString &end, const QDate &today);

// The category shown for a user by staff type; "其他用户" for a type it does not know.
QString userCategory(int staffType);

// The staff id of a judge id that may carry a suffix after "_": its first non-empty piece.
QString judgeKey(const QString &judgeId);

// The personal point total of a duty resume, two decimals; a text that is no number counts 0.
QString pointTotal(const QString &score);

// Person kinds of the personal logs.
enum LogKind { AthleteLog = 0, CoachLog = 1, JudgeLog = 2, UserJournal = 3, UserRecord = 4 };

inline constexpr int kJournalRowCap = 2000;

// ---- statements ----------------------------------------------------------------------------

QString athleteLookupSql(const QString &orgId, const QString &athleteId);
QString athleteEntriesSql(const QString &orgId, const QString &athleteId);
QString schoolResultsSql(const QString &orgId, const QString &athleteId, const QString &schoolId,
                         const QString &idCardNo);
QString rankListResultsSql(const QString &orgId, const QString &athleteId);

QString statisticsSql(const QString &orgId, const LogPeriod &period, const QString &unit);
QString statisticsDetailsSql(const QString &orgId, const LogPeriod &period, const QString &unit);

// The class condition of a built-in operation class ("注册类", "赛事类", "体校类"), compared
// trimmed; empty for any other class, which names a function type.
QString builtInClassCondition(const QString &operationClass);
QString journalSql(const QString &orgId, const QString &classCondition, const LogPeriod &period,
                   const QString &unit);

QString personLookupSql(const QString &orgId, int kind, const QString &key);
QString personalLogSql(const QString &orgId, int kind, const QString &key, bool full);

QString judgeLookupSql(const QString &orgId, const QString &key);
QString dutyResumeSql(const QString &orgId, const QString &sport, const QString &key);

QString coachLookupSql(const QString &orgId, const QString &coachId);
QString traineeListSql(const QString &orgId, const QString &coachId);
QString traineeResultsSql(const QString &orgId, const QString &coachId);

} // namespace PersonRecords
