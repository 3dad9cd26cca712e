#pragma once
// The team sheets of the fitness-test and outline-exam tabs as plain values: the blank record
// sheets (templates) for the listed or ticked athletes, the stored result sheets of one test or
// outline type, their column lists, texts, queries and item requests.

#include "AthleteReportsRecords.h"
#include "shared/PathValues.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace athleteform {

// Three parallel ";"-separated lists of a printed table: field names, captions, column specs.
struct SheetColumns {
    QString fields, captions, specs;
    // One more column: ";" + field, ";" + caption, ";" + width + "C".
    void add(const QString &field, const QString &caption, int width);
};

struct SheetTexts {
    QString title, subtitle, documentName;
};

// One item of a test or outline type as the server lists it: "fieldname", its column in the
// result table, and "testitemname".
using SheetItem = records::ItemColumn;

// The templates: the fixed columns, then one blank column per ticked item in box order; the
// outline template closes with its score and verdict columns.
SheetColumns testTemplateColumns(const QStringList &tickedItems);
SheetColumns outlineTemplateColumns(const QStringList &tickedItems);
// The result sheets: the fixed columns, then one column per item of the type.
SheetColumns testResultColumns(const QList<SheetItem> &items);
SheetColumns outlineResultColumns(const QList<SheetItem> &items);
SheetColumns shapeIndexColumns();
// The outline result sheet shares 320 between its items; a column never gets narrower than 16.
int outlineItemWidth(int itemCount);

// `outlineType` is empty when no outline type is chosen.
SheetTexts testTemplateTexts(const QString &schoolName, const QString &testType);
SheetTexts outlineTemplateTexts(const QString &schoolName, const QString &team,
                                const QString &outlineType);
SheetTexts testResultTexts(const QString &schoolName, const QString &team, const QString &testType);
SheetTexts shapeIndexTexts(const SheetTexts &testResult);
SheetTexts outlineResultTexts(const QString &schoolName, const QString &team,
                              const QString &outlineType);

// The shape-index sheet follows the result sheet of this test type only.
constexpr int kShapeIndexTestType = 2;
// The test type whose items belong to a team.
constexpr int kTeamTestType = 5;

// "a.fGlid in ('A1','A2')": the athletes of the sheet, in list order; never empty.
QString athleteIdFilter(const QStringList &athleteIds);
// The athletes with their birth year (stored, else from the identity numbers) and a blank column.
QString templateSql(const QString &orgId, const QString &schoolId, const QStringList &athleteIds);
// The stored results of one type with the athletes' names.
QString testResultSql(const QString &schoolId, int typeNo, const QStringList &athleteIds);
QString outlineResultSql(const QString &schoolId, int typeNo, const QStringList &athleteIds);

// "APP_School_Get_TestItems": organisation, type, school, and the team for the team test type
// only (otherwise an empty last value).
PathValues testItemParams(const QString &orgId, const QString &typeNo, const QString &schoolId,
                          const QString &team);
// "APP_School_Get_OutlineItems": organisation, school, team, outline type ("1" when none).
PathValues outlineItemParams(const QString &orgId, const QString &schoolId, const QString &team,
                             const QString &typeNo);

} // namespace athleteform
