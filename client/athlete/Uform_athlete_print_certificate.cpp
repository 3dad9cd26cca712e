// The result certificate: the athlete's results in the school's name, written line by line
// through the print library.
#include "Uform_athlete.h"

#include "AthleteReportsCertificate.h"
#include "Datamodule.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

using namespace athleteform;

void TFrmAthlete::mAthleteGameResultClick(QObject *) {
    auto &dialogs = platform::Dialogs::instance();
    if (CurAthleteID.isEmpty())
        return dialogs.information(QStringLiteral("请先选择运动员！"));
    const CertificateQuery query{m_dm.SchoolOnlyMode, m_dm.OrgID, SchoolID, CurAthleteID,
                                 CurIDNumber};
    // The results are read before anything is written: a failed query writes no certificate.
    const JsonValue *rows = m_dm.OpenSql(certificateFields(), certificateSql(query));
    if (!rows)
        return dialogs.information(m_dm.GetLastErrorText());
    AthleteRoad road = printRoad();
    if (!road.beginBlock())
        return;
    road.newPaper(0);
    road.setPaperTitle(certificateTitle(CurAthleteName));
    road.addTextLine(certificateHeading(), 5, 1);
    road.addTextLine(certificateSentence(m_dm.SchoolName, CurSport, CurAthleteName), 1, 0);
    road.newTable(certificateCaptions(), certificateSpecs(), 3, 1, 3);
    for (int row = 0; row < int(rows->size()); ++row)
        road.addRow(certificateRow(CurAthleteName,
                                   [rows, row](const QString &field) {
                                       return TDM::GetJsonArrayText(rows, row, field);
                                   }),
                    1);
    road.writeTable(1);
    for (const QString &line : certificateClosingLines())
        road.addTextLine(line, 1, 0);
    road.addTextLine(certificateDateLine(platform::Clock::instance().now().date()), 1, 2);
    road.finishPaper();
}
