// The print library's game reports: the results bulletins, the entry forms of a sport and the
// entry summaries of a game, each built by the report window in the print library's flavour.
#include "Paperline.h"

#include "PaperlineExportKit.h"
#include "Report_form_vcl.h"

namespace {

using namespace PaperlineExports;

// The mode is the only difference between the three sheets below: 0 for the entries, 9 for the
// results and 8 for VRS, the same numbers the booklet exports use.
void gameSheet(const char *what, const char *orgId, int gameId, const char *sportId, int mode) {
    onWindow(what, [&](TReportForm &w) { w.GameSheet(text(orgId), gameId, text(sportId), mode); });
}

void entrySummary(const char *what, const char *orgId, int gameId, int kind, int closedOnly,
                  int brief) {
    onWindow(what, [&](TReportForm &w) {
        w.BuildEntrySummary(text(orgId), gameId, kind, flagOn(closedOnly), flagOn(brief));
    });
}

} // namespace

extern "C" {

void Create_Game_Report(const char *orgId, const char *gameId, const char *sportId, int kind,
                        int unread, int scheduleId, int heatNo) {
    // Clearing comes first and outside onWindow: without a window, or when the builder throws, the
    // callback sets nothing, and ReportGetLastFailure would otherwise still report the failure of
    // an earlier bulletin.
    PaperlineLibrary::instance().setBulletinFailure({});
    onWindow("Create_Game_Report", [&](TReportForm &w) {
        // The builder's return value is kept for the host to fetch afterwards, as the export
        // itself returns nothing. gameId is a text here, while the other exports of this group
        // take a number.
        PaperlineLibrary::instance().setBulletinFailure(w.BuildResultsBulletin(
            text(orgId), text(gameId), text(sportId), kind, unread, scheduleId, heatNo));
    });
}

// Tells about the latest Create_Game_Report only; the sheets and summaries below do not touch this
// value.
const char *ReportGetLastFailure(void) {
    return PaperlineLibrary::instance().bulletinFailure();
}

void Print_GameSheet(const char *orgId, int gameId, const char *sportId) {
    gameSheet("Print_GameSheet", orgId, gameId, sportId, 0);
}

void Print_GameSheet_Result(const char *orgId, int gameId, const char *sportId) {
    gameSheet("Print_GameSheet_Result", orgId, gameId, sportId, 9);
}

void Print_GameSheet_VRS(const char *orgId, int gameId, const char *sportId) {
    gameSheet("Print_GameSheet_VRS", orgId, gameId, sportId, 8);
}

// Goes past gameSheet straight to the combined form, with empty texts and fixed flags in place of
// a mode.
void Print_GameSheet_NoGroup(const char *orgId, int gameId, const char *sportId) {
    onWindow("Print_GameSheet_NoGroup", [&](TReportForm &w) {
        w.BuildCombinedEntryForm(text(orgId), gameId, text(sportId), QString(), QString(), 0, false,
                                 false, true);
    });
}

// The three summaries differ in kind alone, 0 here and 27 and 10 below; closedOnly and brief count
// by their lowest byte.
void Print_Game_EntryTotal(const char *orgId, int gameId, int closedOnly, int brief) {
    entrySummary("Print_Game_EntryTotal", orgId, gameId, 0, closedOnly, brief);
}

void Print_Game_Judge_EntryTotal(const char *orgId, int gameId, int closedOnly, int brief) {
    entrySummary("Print_Game_Judge_EntryTotal", orgId, gameId, 27, closedOnly, brief);
}

void Print_Game_Staff_EntryTotal(const char *orgId, int gameId, int closedOnly, int brief) {
    entrySummary("Print_Game_Staff_EntryTotal", orgId, gameId, 10, closedOnly, brief);
}

} // extern "C"
