// The yearly summaries of the school: the level applications made in a year, printed through
// the print library, and the results registered for a year, exported by the report library.
#include "Uform_athlete.h"

#include "AthleteReportsSummaries.h"
#include "Datamodule.h"

using namespace athleteform;

namespace {

// yearsBack goes to ReportYear(), which starts from the server's clock, so a wrong date on the
// workstation does not shift the year.
void printLevelSummary(TFrmAthlete &f, TDM &dm, int yearsBack) {
    AthleteRoad road = f.printRoad();
    const QString year = f.ReportYear(yearsBack);
    // The title serves twice: as the table's heading and as the base of the dated document name.
    const QString title = levelSummaryTitle(f.SchoolName, year);
    const QString documentName = f.DatedDocumentName(title);
    const SheetColumns c = levelSummaryColumns();
    // Level applications use the CoachesOnly scope, whereas the result summary below asks for the
    // Full one; both name the same sport and athlete columns.
    const QString scope =
        f.ReportCondition(ReportScope::CoachesOnly, QLatin1String(kSummarySportColumn),
                          QLatin1String(kSummaryAthleteColumn));
    const QString sql = levelSummarySql(dm.OrgID, f.SchoolID, year, scope);
    // When the block is refused, nothing is queried and no name is set.
    if (!road.beginBlock())
        return;
    road.queryTable({sql, c.fields, c.captions, c.specs, QString(), title, QString(), QString()}, 0,
                    0, 32);
    road.setDocumentName(documentName);
}

// Needs no print road and no document name: the query, columns and title go to the report library
// in one call.
void printResultSummary(TFrmAthlete &f, TDM &dm, int yearsBack) {
    const QString year = f.ReportYear(yearsBack);
    const SheetColumns c = resultSummaryColumns();
    const QString scope = f.ReportCondition(ReportScope::Full, QLatin1String(kSummarySportColumn),
                                            QLatin1String(kSummaryAthleteColumn));
    dm.StandardTablePDF(resultSummarySql(dm.OrgID, f.SchoolID, year, scope), c.fields, c.captions,
                        c.specs, resultSummaryTitle(f.SchoolName, year), QString(), 1);
}

} // namespace

void TFrmAthlete::mLevelTotal_ThisClick(QObject *) {
    printLevelSummary(*this, m_dm, 0);
}

void TFrmAthlete::mLevelTotal_LastClick(QObject *) {
    printLevelSummary(*this, m_dm, 1);
}

void TFrmAthlete::mResultTotal_ThisClick(QObject *) {
    printResultSummary(*this, m_dm, 0);
}

void TFrmAthlete::mResultTotal_LastClick(QObject *) {
    printResultSummary(*this, m_dm, 1);
}
