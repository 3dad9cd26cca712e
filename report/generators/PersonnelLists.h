#pragma once
// The statements and columns of the judge and coach lists, apart from the window that runs them.

#include <QString>
#include <QStringList>

namespace PersonnelLists {

struct JudgeQuery {
    QString sql, fields, captions, specs, sectionFields, title, subtitle;
};

// Judge lists: 0 all, 1 declared, 2 registered, 3 by judge class, 4 officiating resume of a sport.
JudgeQuery judgeQuery(const QString &orgId, int kind, const QString &yearText,
                      const QString &orgName, const QString &unit, const QString &sport,
                      const QString &addon);
// Coach lists: 1 declared (status 2 or more), 2 registered (status 4).
JudgeQuery coachQuery(const QString &orgId, int kind, const QString &yearText,
                      const QString &headingName, const QString &unit, const QString &sport,
                      const QString &schoolId, const QString &addon);

// The judge classes from the highest down, by the beginning of their names.
const QStringList &judgeClassPrefixes();
// The sort rank of a judge class: 国际, 国家, 一级, 二级, 三级, then everything else.
QString judgeClassRank(const QString &column);
// The registration state of a person as the lists show it, selected as StatusRemark.
QString statusRemark(const QString &column);

} // namespace PersonnelLists
