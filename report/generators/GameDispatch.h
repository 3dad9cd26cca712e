#pragma once
// The report-type codes of the game reports (1 to 29) and of the results-service bulletins (501
// to 510), and the one-call staff papers. Resolving a code is pure; the exports run the call.

#include <QString>

#include <optional>

class TReportForm;

namespace GameDispatch {

// The generators of the game codes 1 to 29.
enum class Generator {
    GameSheet,
    OrderOfPlay,
    StaffEntryForm,
    DelegationStaffForm,
    EntrySummary,
    EventAthleteRoster,
    TeamEntrySheet,
    SubEventEntrySheet,
    CombinedEntryForm,
    VerificationLog,
    VerificationSummary,
    VerificationAthleteSummary,
};

// One call: the generator and the fixed arguments the code adds (the entry summary's come from
// EntrySummary::codeArguments).
struct GameCall {
    Generator generator;
    bool withSport = true; // the verification reports of all sports take no sport
    QString date;          // the verification reports' day: "", "XX" today, "YY" yesterday
};
// The call of a game code; none for 11, 16 to 20 and every code outside 1 to 29.
std::optional<GameCall> gameCall(int code);

// Builds the report of a game code, or the failure paper "报表参数错误".
void dispatchGame(TReportForm &window, int code, const QString &orgId, int gameId,
                  const QString &sportId, int testMode);
// The exported variant's code: above 2000 asks for the spreadsheet export, once.
struct SheetCode {
    int code;
    bool excel;
};
SheetCode reduceGameCode(int code);

// The bulletin kind of a results-service code (the code less 500); none for 505 to 508 and every
// code outside 501 to 510.
std::optional<int> bulletinKind(int code);

// Builds the bulletin of a results-service code (the game id as its decimal text), or the
// failure paper "报表参数错误"; returns why a failure paper was written, empty when none was.
QString dispatchBulletin(TReportForm &window, int code, const QString &orgId, int gameId,
                         const QString &sportId, int reserved, int scheduleId, int heatNo);

// The one-call staff papers: a sport's staff form, or the delegation staff form, both from the
// live entries.
enum class StaffPaper { Sport, Delegation };
void buildStaffPaper(TReportForm &window, StaffPaper paper, const QString &orgId, int gameId,
                     const QString &sportId);

// The exported variants' code: above 2000 asks for a spreadsheet, above 1000 for a document.
enum class Format { Pdf, Word, Excel };
struct ExportCode {
    int code;
    Format format;
};
ExportCode reduceBulletinCode(int code);

} // namespace GameDispatch
