#pragma once
// The texts that the athlete form's reports build alike: titles that begin with the school's
// name, the four-digit report year, the dated document name, the one-athlete subtitle, and the
// width of columns that share a fixed page width.

#include <QString>
#include <QStringList>

namespace athleteform::reporttext {

// "<school><words>", e.g. "…体校" + "运动员名单".
QString schoolTitle(const QString &schoolName, const QString &words);
// "<school><year><words>" for the yearly reports.
QString yearTitle(const QString &schoolName, const QString &year, const QString &words);

// The report year from the server's "yyyy" text, `yearsBack` years earlier (1 for last year);
// empty when the text does not start with a four-digit year.
QString reportYear(const QString &serverYearText, int yearsBack = 0);

// "<title>-<yyyymmdd>": the name under which a finished print is kept.
QString datedDocumentName(const QString &title, const QString &serverDate);

// "姓名：<name>  项目：<sport>".
QString nameAndSport(const QString &name, const QString &sport);

// Columns that share `total` units: total / count each, but never narrower than 16.
int sharedColumnWidth(int total, int count);

// The caption, field or spec lists of a report, joined with ";".
QString reportList(const QStringList &items);

} // namespace athleteform::reporttext
