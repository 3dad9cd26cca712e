/*
 * Builds the SQL and the row texts of the judge pages; nothing is sent from here. Text values
 * enter a query through sqlText, and the row texts read their fields through a Field function that
 * the caller supplies, so they do not depend on what holds the row. The restricted lists share one
 * sub-query, whose condition has to stay equal to that of StaffSportsCountSql.
 */
#include "JudgeParaRules.h"

#include "shared/SqlText.h"

namespace JudgeRules {
namespace {

// Names are converted as Latin-1, so a field name passed here has to be plain ASCII.
QString f(const Field &row, const char *name) {
    return row(QString::fromLatin1(name));
}

// The staff's own sports, as a sub-query.
QString ownSports(const QString &orgId, const QString &staffId) {
    return QStringLiteral("select distinct SportName from Info_Staff_Sports where OrgID=%1 and "
                          "StaffID=%2 and SportName<>'全部项目'")
        .arg(sqlText(orgId), sqlText(staffId));
}

} // namespace

// Same condition as ownSports: a count of 0 means that the sub-query is empty and a restricted
// list would show no rows.
QString StaffSportsCountSql(const QString &orgId, const QString &staffId) {
    return QStringLiteral("select count(*) as Counts from Info_Staff_Sports where OrgID=%1 and "
                          "StaffID=%2 and SportName<>'全部项目'")
        .arg(sqlText(orgId), sqlText(staffId));
}

QString DutyListSql(const QString &orgId, const QString &staffId, const QString &sport,
                    bool restricted) {
    QString sql = QStringLiteral("select * from Info_Judge_Duty where OrgID=%1 and Status=0")
                      .arg(sqlText(orgId));
    // The sport given wins over the restriction, so a restricted user who passes a sport gets that
    // sport even when it is not one of his own.
    if (!sport.isEmpty())
        sql += QStringLiteral(" and SportEnroll=") + sqlText(sport);
    else if (restricted)
        sql += QStringLiteral(" and SportEnroll in (%1)").arg(ownSports(orgId, staffId));
    return sql + QStringLiteral(" order by SportEnroll,DutyID");
}

QString DutyItemText(const Field &row) {
    return f(row, "SportEnroll") + u'-' + f(row, "DutyName");
}

QString DutyItemDetail(const Field &row) {
    return u'(' + f(row, "DutyID") + u')';
}

// Reads lower-case names that DutyFields does not hold, so it needs a row of another result than
// DutyItemText does.
QString DutyScoreText(const Field &row) {
    return f(row, "sportname") + QStringLiteral("--") + f(row, "dutyname");
}

QString DutyScoreDetail(const Field &row) {
    return f(row, "gameclass") + QStringLiteral(" 赛事计 ") + f(row, "score") +
           QStringLiteral(" 分");
}

// The text is tested as it stands: in 2026 an empty one gives 2026, "田径" gives 2025, and so does a
// single space.
int FirstYear(const QDate &today, const QString &sportUntrimmed) {
    return sportUntrimmed.isEmpty() ? today.year() : today.year() - 1;
}

QString JudgeGameListSql(const QString &orgId, const QString &staffId, const QString &sport,
                         bool restricted, int firstYear) {
    // The left join keeps a game whose class has no row in the class table; its GameClass is then
    // empty. Only entry modes 0 to 2 are listed, though EntryModes names six.
    QString sql = QStringLiteral("select a.*,b.GameClass from Info_Games_Judge a left join "
                                 "Info_GamesClass_Judge b on a.GameClassID=b.ID where a.OrgID=%1 "
                                 "and a.Status=0 and a.EntryMode in (0,1,2)")
                      .arg(sqlText(orgId));
    if (!sport.isEmpty())
        sql += QStringLiteral(" and a.SportEnroll=") + sqlText(sport);
    else if (restricted)
        sql += QStringLiteral(" and a.SportEnroll in (%1)").arg(ownSports(orgId, staffId));
    // arg fills this last piece alone, before it is appended, so a "%1" inside a sport's name is
    // never taken for a placeholder. The year is a lower bound only: later years are listed too.
    return sql + QStringLiteral(" and a.EnrollYear>=%1 order by a.EnrollYear desc,a.SportEnroll,"
                                "a.JudgeGameID desc")
                     .arg(firstYear);
}

QString JudgeGameItemText(const Field &row) {
    return f(row, "GameName") + QStringLiteral("【%1】").arg(f(row, "GameClass")) + u'-' +
           f(row, "SportEnroll");
}

QString JudgeGameItemDetail(const Field &row) {
    return QStringLiteral("比赛时间:%1~%2  报名时间:%3~%4")
        .arg(f(row, "StartTime"), f(row, "EndTime"), f(row, "EntryStartTime"),
             f(row, "EntryEndTime"));
}

// The position is the stored number, so entries may not be reordered. 3 to 5 repeat 0 to 2 with
// the sport's association in place of the managing body.
const QStringList &EntryModes() {
    static const QStringList modes = {
        QStringLiteral("裁判本人申请报名，管理机构确认指派"),
        QStringLiteral("注册单位推荐报名，管理机构确认指派"),
        QStringLiteral("管理机构预先指派，裁判本人确认执裁"),
        QStringLiteral("裁判本人申请报名，单项协会确认指派"),
        QStringLiteral("注册单位推荐报名，单项协会确认指派"),
        QStringLiteral("单项协会预先指派，裁判本人确认执裁"),
    };
    return modes;
}

const QStringList &NeedApproves() {
    static const QStringList values = {QStringLiteral("0-不需注册审核均可推荐或指派"),
                                       QStringLiteral("1-必须审核通过以后才可推荐或指派")};
    return values;
}

// Compared exactly: "田径" with "田径" stays "田径", while "田径" with "马拉松" becomes "田径|马拉松".
QString ImportedSport(const QString &sportEnroll, const QString &sportName) {
    return sportName == sportEnroll ? sportEnroll : sportEnroll + u'|' + sportName;
}

} // namespace JudgeRules
