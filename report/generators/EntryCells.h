#pragma once
// The cells of the game entry lists and head counts as pure rules: an athlete's marks, the cells
// of the event list, team labels, event headings, staff lines and the pieces of the server's
// head counts.

#include "GameReportFrame.h"

#include <QList>
#include <QString>
#include <QStringList>

class QJsonArray;

namespace EntryCells {

// What an athlete's marks are made of, read from one entry row.
struct MarkInput {
    int scoreType = 0;
    QString agreementDelegationId, doubleDelegationId;
    QString isNonLocal;
    int isFirstClass = 0; // athlete information
    QString isNonQuotab;  // athlete information
    int isNonQuota = 0;   // the entry's
    QString isNonQuotaText;
    bool isFetchin = false;
    bool negativeLimitSeen = false;
};

// A flag of an entry row: set when it holds more than blanks and is not "0" (a server that sends
// 0 for an unset flag must not mark every athlete).
bool flagSet(const QString &value);

// Score mark, non-local mark, quota mark and the Hong Kong and Macao mark of the delegation
// entry list. Quota 7 gives "□" once a negative athletes limit has been seen, or in the print
// library until then.
QString delegationListMarks(const MarkInput &in, GameReport::Flavour flavour);

// One athlete's cell of the event entry list.
struct EventCellInput {
    MarkInput marks;
    QString name, shortName, entryName, result;
    bool crossDelegation = false;
    int eventTypeNo = 0;
    int entriesLimited = 0;
    bool resultsShown = false;
    bool reserve = false;
    bool teamMember = false;
};
QString eventListCell(const EventCellInput &in, GameReport::Flavour flavour);

// A team entry's label: the entry name of a cross-delegation entry, else the delegation with the
// entry name (several entries per delegation) or with "队" (one entry), and the result.
QString teamEntryLabel(const QString &delegation, const QString &entryName, bool crossDelegation,
                       int entriesLimited, const QString &result, bool resultsShown);

// "100米(12人)": the unit word by event type, boats counted as "艇" or "队".
QString eventHeading(const QString &eventName, const QString &count, int eventTypeNo, bool boat);

// Group heading: the group name and "女子", "男子" or (event list) "混合".
QString groupHeading(const QString &groupName, const QString &groupGender, bool withMixed);

// The staff lines of a delegation: leaders, coaches and doctors (always, bare label without
// names) and other staff (only with names). Rows: Name, StaffType, Gender, Telephone.
// A StaffType that is no whole number stops the report, or with `lenient` reads as 0.
QStringList staffLines(const QJsonArray *rows, const QString &orgId, bool lenient = false);

// Sport classes of the event list: 0 team sports, 1 athletics and swimming, 2 any other.
int sportClass(const QString &sportEnroll);
bool boatSport(const QString &sportEnroll);

// A staff cell; in the totals row the coaches, others and staff total show "(0)" when the
// women's piece is missing.
QString staffCountCell(const QString &value, bool totalsRow, bool zeroWomen);
// The athletes' total, men and women.
QStringList athleteCountCells(const QString &value);
// An age group's cell: "[men]" and "(women)", on two lines with more than two groups.
QString ageGroupCell(const QString &value, int groupCount);
// The text style of the head-count table: smaller the more age groups a sport has.
int headcountTextStyle(int groupCount, bool oneSport);

} // namespace EntryCells
