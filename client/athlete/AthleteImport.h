#pragma once
// The batch registration of athletes from a pasted table and the national registration numbers
// read from the same table. The user ticks the column boxes in the order of the table's columns;
// the ticked captions, in that order, name the columns of every data line.

#include "shared/JsonValue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace athleteform {

// One column box of the import tab: its object name, caption and the request key of its cell
// ("" for a column that is only counted).
struct ImportColumn {
    const char *box, *caption, *key;
};
// The 44 boxes in the tab's order.
const QList<ImportColumn> &athleteImportColumns();

// The boxes only athlete type 12 may tick.
bool isType12OnlyColumn(const QString &box);

// A user's tick or untick of a box other than the identity number: the caption joins the end of
// the list or leaves it.
void tickImportColumn(QStringList &titles, const QString &caption, bool ticked);
// The identity number: ticking it turns the birth-date and gender entries into skipped columns
// ("不导入列9", "不导入列X"), which stay so when it is unticked again.
void tickImportIDCard(QStringList &titles, bool ticked);
// "【" + the titles joined by `separator` + "】".
QString importTitleRow(const QStringList &titles, const QString &separator);
// The memo's lines with line 0 replaced by the title; an empty memo gets the title and then
// `secondLine`.
QStringList withImportTitle(QStringList lines, const QString &title, const QString &secondLine);

// The cells of one data line; nullopt for a line that is skipped (blank, or fewer than 4 cells).
// A cell written "!" or "！" is empty; slashes and backslashes become dashes, so 2010/3/4 reads
// 2010-3-4. `dropCarriageReturns` also removes every "\r" before the line is cut.
std::optional<QStringList> importLineCells(const QString &line, bool dropCarriageReturns = false);
// The cell of the column titled `caption`; "" when that column is not ticked or the line is
// shorter.
QString importCell(const QStringList &cells, const QStringList &titles, const QString &caption);

// What the registration takes from outside the table.
struct RegistrationDefaults {
    QString orgId;
    int athleteType = 0;
    QString unit, sport;                // the texts chosen in the query bar's choosers
    std::optional<QString> athleteFlag; // the student category while its chooser shows one
};
// The "APP_Athlete_Registration" body of one data line.
JsonValue registrationBody(const QStringList &cells, const QStringList &titles,
                           const RegistrationDefaults &d);

// Who records the national registration numbers.
struct NationEnrollSession {
    QString orgId, functionPass, userId, staffId;
};
// The "nationenroll" body of one data line (cells untrimmed).
JsonValue nationEnrollBody(const QStringList &cells, const QStringList &titles,
                           const NationEnrollSession &s);

// Why an import cannot start with these titles: "" when it can.
QString registrationTitlesProblem(const QStringList &titles);
QString nationEnrollTitlesProblem(const QStringList &titles);

} // namespace athleteform
