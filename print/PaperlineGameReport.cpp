// The print library's game-report header: the window opens the game context of its frame and
// draws the header of the results bulletins in the print library's flavour.
#include "Report_form_vcl.h"

#include "ReportServerFunc.h"
#include "ResultsBulletin.h"
#include "Rveframe.h"

void TReportForm::BeginGameReport(const QString &orgId, const QString &gameId,
                                  const QString &sportId, const QString &title, int scheduleId,
                                  int heatNo) {
    myRVE->OpenGameSession(orgId, gameId, sportId);
    auto *link = dynamic_cast<TReportQueryLink *>(myRVE->FirstClient());
    ResultsBulletin::EventKind event;
    ResultsBulletin::DrawGameReportHeader(*myRVE, link ? &link->server() : nullptr, scheduleId,
                                          heatNo, title, event, GameReport::Flavour::Paperline);
}
