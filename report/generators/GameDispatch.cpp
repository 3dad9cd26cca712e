/*
 * Turns a numeric report code into one call on the report form. Game codes are looked up in a
 * table by gameCall and run by dispatchGame; bulletin codes pass through bulletinKind to
 * dispatchBulletin. A code its lookup does not know ends in a paper saying the report type is
 * undefined. The two reduce functions take an export offset off a code and have to run before the
 * dispatch, because the lookups match plain codes only.
 */
#include "GameDispatch.h"

#include "EntrySummary.h"
#include "Report_form_vcl.h"

namespace GameDispatch {

// The accepted codes are listed one by one because the range has a gap: 504 gives 4 and 509 gives
// 9, while 505 gives nothing.
std::optional<int> bulletinKind(int code) {
    switch (code) {
    case 501:
    case 502:
    case 503:
    case 504:
    case 509:
    case 510:
        return code - 500;
    default:
        return std::nullopt;
    }
}

// The larger offset is tested first, since 2501 is also above 1000 and would otherwise become 1501
// as Word. One offset is taken off: 2501 gives 501 as Excel, 1501 gives 501 as Word, and 1000
// itself stays a Pdf code.
ExportCode reduceBulletinCode(int code) {
    if (code > 2000)
        return {code - 2000, Format::Excel};
    if (code > 1000)
        return {code - 1000, Format::Word};
    return {code, Format::Pdf};
}

namespace {

using G = Generator;

// Codes 5 to 10 carry the same call, so dispatchGame needs the code itself again to tell the entry
// summaries apart.
struct GameCode {
    int code;
    GameCall call;
};

// clang-format off
const GameCode kGameCodes[] = {
    {1, {G::GameSheet, true, ""}},
    {2, {G::OrderOfPlay, true, ""}},
    {3, {G::StaffEntryForm, true, ""}},
    {4, {G::DelegationStaffForm, false, ""}},
    {5, {G::EntrySummary, false, ""}},
    {6, {G::EntrySummary, false, ""}},
    {7, {G::EntrySummary, false, ""}},
    {8, {G::EntrySummary, false, ""}},
    {9, {G::EntrySummary, false, ""}},
    {10, {G::EntrySummary, false, ""}},
    {12, {G::EventAthleteRoster, true, ""}},
    {13, {G::TeamEntrySheet, true, ""}},
    {14, {G::SubEventEntrySheet, true, ""}},
    {15, {G::CombinedEntryForm, true, ""}},
    {21, {G::VerificationLog, true, ""}},
    {22, {G::VerificationLog, false, "XX"}},
    {23, {G::VerificationLog, false, "YY"}},
    {24, {G::VerificationSummary, true, ""}},
    {25, {G::VerificationSummary, false, "XX"}},
    {26, {G::VerificationSummary, false, "YY"}},
    {27, {G::VerificationAthleteSummary, true, ""}},
    {28, {G::VerificationAthleteSummary, false, "XX"}},
    {29, {G::VerificationAthleteSummary, false, "YY"}},
};
// clang-format on

} // namespace

std::optional<GameCall> gameCall(int code) {
    for (const GameCode &c : kGameCodes)
        if (c.code == code)
            return c.call;
    return std::nullopt;
}

// The bound is exclusive: 2012 gives 12 with the spreadsheet flag, 2000 is left as it is.
SheetCode reduceGameCode(int code) {
    if (code > 2000)
        return {code - 2000, true};
    return {code, false};
}

namespace {

// Writes the failure paper and hands back its text, which dispatchBulletin returns as the reason
// and dispatchGame drops.
QString undefinedCode(TReportForm &w) {
    const QString text = QStringLiteral("传入的报表类别未定义！");
    w.NewTextPaper(QStringLiteral("报表参数错误"), text);
    return text;
}

} // namespace

QString dispatchBulletin(TReportForm &w, int code, const QString &orgId, int gameId,
                         const QString &sportId, int reserved, int scheduleId, int heatNo) {
    if (const std::optional<int> kind = bulletinKind(code))
        return w.BuildResultsBulletin(orgId, QString::number(gameId), sportId, *kind, reserved,
                                      scheduleId, heatNo);
    return undefinedCode(w);
}

// The closing 0 stands where dispatchGame passes testMode. The delegation form takes no sport, so
// sportId is ignored for it.
void buildStaffPaper(TReportForm &w, StaffPaper paper, const QString &orgId, int gameId,
                     const QString &sportId) {
    if (paper == StaffPaper::Sport)
        w.BuildStaffEntryForm(orgId, gameId, sportId, 0);
    else
        w.BuildDelegationStaffForm(orgId, gameId, 0);
}

void dispatchGame(TReportForm &w, int code, const QString &orgId, int gameId,
                  const QString &sportId, int testMode) {
    const std::optional<GameCall> call = gameCall(code);
    if (!call) {
        undefinedCode(w);
        return;
    }
    // Codes 22, 23, 25, 26, 28 and 29 reach their generator with an empty sport even when the
    // caller gave one.
    const QString sport = call->withSport ? sportId : QString();
    switch (call->generator) {
    case G::GameSheet:
        return w.GameSheet(orgId, gameId, sport, testMode);
    case G::OrderOfPlay:
        return w.BuildOrderOfPlay(orgId, gameId, sport, testMode);
    case G::StaffEntryForm:
        return w.BuildStaffEntryForm(orgId, gameId, sport, testMode);
    case G::DelegationStaffForm:
        return w.BuildDelegationStaffForm(orgId, gameId, testMode);
    case G::EntrySummary: {
        const auto a = EntrySummary::codeArguments(code, testMode);
        return w.BuildEntrySummary(orgId, gameId, a->kind, a->closed, a->shortForm);
    }
    case G::EventAthleteRoster:
        return w.BuildEventAthleteRoster(orgId, gameId, sport, testMode);
    case G::TeamEntrySheet:
        return w.BuildTeamEntrySheet(orgId, gameId, sport, testMode);
    case G::SubEventEntrySheet:
        return w.BuildSubEventEntrySheet(orgId, gameId, sport, testMode);
    case G::CombinedEntryForm:
        return w.BuildEntryForm(orgId, gameId, sport, testMode, true);
    case G::VerificationLog:
        return w.BuildVerificationLog(orgId, gameId, sport, call->date);
    case G::VerificationSummary:
        return w.BuildVerificationSummary(orgId, gameId, sport, call->date);
    case G::VerificationAthleteSummary:
        return w.BuildVerificationAthleteSummary(orgId, gameId, sport, call->date);
    }
}

} // namespace GameDispatch
