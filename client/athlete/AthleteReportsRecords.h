#pragma once
// One athlete's school-record sheets: what each sheet asks the server for its columns and what
// it hands to the report library or the print road (queries, field, caption and column lists,
// titles). The fitness, culture and outline sheets take their columns from the school's own
// item lists, so they differ from school to school.

#include "AthleteRoad.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace athleteform::records {

// The athlete the sheets are about, and where his records live.
struct SheetAthlete {
    QString orgId, schoolId, schoolName;
    QString athleteId, name, sport, idCard, className;
    bool schoolOnlyMode = false; // results live in the results service, not the school's tables
};

// One column of an item list: its field and its caption.
struct ItemColumn {
    QString field, caption;
};

// The fitness test types, printed one table each, in this order.
inline constexpr int kFitnessTypes[] = {1, 2, 3, 4, 5};
// Path values of "APP_School_Get_TestItems": type 5 is asked for with the athlete's sport.
QStringList testItemsParams(const SheetAthlete &a, int typeNo);
QString fitnessTitle(const QString &schoolName, const QString &typeName);
// One test type's table: the test date, then a column 60 wide per item.
RoadTable fitnessTable(const SheetAthlete &a, int typeNo, const QList<ItemColumn> &items,
                       const QString &title);
// The body-shape indices, always from the test type 2 records; printed last.
RoadTable bodyShapeTable(const SheetAthlete &a);

// Culture courses by year and term (400 units shared by the courses).
QStringList coursesParams(const SheetAthlete &a);
RoadTable cultureSheet(const SheetAthlete &a, const QList<ItemColumn> &courses);
// Outline exams (320 units shared by the items).
QStringList outlineItemsParams(const SheetAthlete &a);
RoadTable outlineSheet(const SheetAthlete &a, const QList<ItemColumn> &items);
// Game results, also those recorded under another record of the same identity number.
RoadTable gameResultSheet(const SheetAthlete &a);
// Level awards, or with `requests` the level requests.
RoadTable levelSheet(const SheetAthlete &a, bool requests);

} // namespace athleteform::records
