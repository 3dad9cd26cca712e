// The order-of-play booklet of the print library: the entries (0), the IRS results (9) and the
// VRS results (8) of one sport of a game, built into the library's window when it has one.
#include "Paperline.h"

#include "PaperlineExportKit.h"
#include "Report_form_vcl.h"

namespace {

void booklet(const char *what, const char *orgId, int gameId, const char *sportId, int mode) {
    PaperlineExports::onWindow(what, [&](TReportForm &w) {
        w.BuildOrderOfPlay(PaperlineExports::text(orgId), gameId, PaperlineExports::text(sportId),
                           mode);
    });
}

} // namespace

extern "C" {

void PrintGameList(const char *orgId, int gameId, const char *sportId) {
    booklet("PrintGameList", orgId, gameId, sportId, 0);
}

void PrintGameList_Result(const char *orgId, int gameId, const char *sportId) {
    booklet("PrintGameList_Result", orgId, gameId, sportId, 9);
}

void PrintGameList_VRS(const char *orgId, int gameId, const char *sportId) {
    booklet("PrintGameList_VRS", orgId, gameId, sportId, 8);
}

} // extern "C"
