// One athlete's school-record sheets: fitness tests through the print road, culture courses,
// game results, outline exams, level awards and level requests through the report library.
#include "Uform_athlete.h"

#include "AthleteReportTexts.h"
#include "AthleteReportsRecords.h"
#include "Datamodule.h"

using namespace athleteform;
using namespace athleteform::records;

namespace {

// The item list of an answer: each row's field and caption, in answer order.
QList<ItemColumn> itemColumns(TDM &dm, TDM::Answer answer, const QString &captionKey) {
    QList<ItemColumn> items;
    const int count = dm.GetResultCount(answer);
    for (int row = 0; row < count; ++row)
        items.append({dm.GetResultText(answer, row, QStringLiteral("fieldname")),
                      dm.GetResultText(answer, row, captionKey)});
    return items;
}

} // namespace

SheetAthlete TFrmAthlete::sheetAthlete() const {
    return {m_dm.OrgID, SchoolID,    SchoolName,   CurAthleteID,       CurAthleteName,
            CurSport,   CurIDNumber, CurClassName, m_dm.SchoolOnlyMode};
}

void TFrmAthlete::mAthlete_TestClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    const SheetAthlete a = sheetAthlete();
    AthleteRoad road = printRoad();
    int printed = 0;
    QString title, documentName;
    for (const int typeNo : kFitnessTypes) {
        const auto answer =
            m_dm.CallApp(QStringLiteral("APP_School_Get_TestItems"), testItemsParams(a, typeNo));
        if (!answer)
            continue;
        const QList<ItemColumn> items = itemColumns(m_dm, answer, QStringLiteral("testitemname"));
        if (!items.isEmpty())
            title = fitnessTitle(a.schoolName, m_dm.GetFirstResultText(answer, "typename"));
        if (printed == 0)
            documentName = title + u'-' + a.name;
        if (!road.beginBlock())
            continue;
        road.queryTableNext(fitnessTable(a, typeNo, items, title), printed == 0 ? 0 : 1, 1, 40);
        ++printed;
    }
    if (!road.beginBlock())
        return;
    road.queryTableNext(bodyShapeTable(a), 1, 1, 40);
    road.setDocumentName(documentName);
    road.endDocument();
}

void TFrmAthlete::printItemSheet(const QString &function, const QStringList &params,
                                 const QString &captionKey,
                                 RoadTable (*sheet)(const SheetAthlete &,
                                                    const QList<ItemColumn> &)) {
    if (CurAthleteID.isEmpty())
        return;
    const SheetAthlete a = sheetAthlete();
    const auto answer = m_dm.CallApp(function, params);
    if (!answer)
        return;
    const QList<ItemColumn> items = itemColumns(m_dm, answer, captionKey);
    if (!items.isEmpty())
        PrintTablePDF(sheet(a, items));
}

void TFrmAthlete::mAthlete_CultureClick(QObject *) {
    printItemSheet(QStringLiteral("APP_School_Get_Courses"), coursesParams(sheetAthlete()),
                   QStringLiteral("coursename"), &cultureSheet);
}

void TFrmAthlete::mAthlete_OutlineClick(QObject *) {
    printItemSheet(QStringLiteral("APP_School_Get_OutlineItems"),
                   outlineItemsParams(sheetAthlete()), QStringLiteral("testitemname"),
                   &outlineSheet);
}

void TFrmAthlete::mAthlete_GameListClick(QObject *) {
    if (!CurAthleteID.isEmpty())
        PrintTablePDF(gameResultSheet(sheetAthlete()));
}

void TFrmAthlete::mAthlete_LevelClick(QObject *) {
    if (!CurAthleteID.isEmpty())
        PrintTablePDF(levelSheet(sheetAthlete(), false));
}

void TFrmAthlete::MenuItem52Click(QObject *) {
    if (!CurAthleteID.isEmpty())
        PrintTablePDF(levelSheet(sheetAthlete(), true));
}
