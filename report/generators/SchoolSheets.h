#pragma once
// The sports-school athlete forms: the team join and leave application and the data sheet, as
// cell tables and statements.

#include "AthleteSheet.h"

#include <QString>

namespace SchoolSheets {

// The opinions of the joining approvals, pre-filled when the school's administration mode is
// above 0: the coach's, the academic office's paragraphs, the training office's, the school
// leader's.
struct Opinions {
    QString coach;
    QStringList academic;
    QString training, leader;
};
Opinions joiningOpinions(int adminMode, int approveStatus, const QString &cultureResult);

QString applicationFields();
QString applicationSql(const QString &orgId, const QString &athleteId);
QString dataSheetFields();
QString dataSheetSql(const QString &orgId, const QString &athleteId);
QString historyCountSql(const QString &schoolId, const QString &athleteId);
QString historySql(const QString &orgId, const QString &athleteId);
QString parentCountSql(const QString &schoolId, const QString &athleteId);
QString parentSql(const QString &schoolId, const QString &athleteId, const QString &appellation);

} // namespace SchoolSheets
