// Stand-in for the print library libPaperline.so: the exports the classic window binds for the
// athlete form's print road, every call written to a log that the tests read through
// StandinLog(). STANDIN_PARTIAL leaves out the window and document-name exports.

#include "../../support/StandinCalls.h"

#include <string>

#define EXPORT extern "C" __attribute__((visibility("default")))

using Text = const char *;

namespace {

std::string piece(int value) {
    return std::to_string(value);
}
std::string piece(Text text) {
    return text ? text : "<null>";
}

template <class... Args> void record(const char *name, Args... args) {
    standin::recordCall(name, {piece(args)...});
}

} // namespace

STANDIN_LOG_EXPORTS

// clang-format off
EXPORT void ReportQuitForm() { record("ReportQuitForm"); }
EXPORT void ReportSetOrgServer(Text host, int port) { record("ReportSetOrgServer", host, port); }
EXPORT void ReportSetPosition(int l, int t, int w, int h) { record("ReportSetPosition", l, t, w, h); }
#if !defined(STANDIN_PARTIAL)
EXPORT void ReportShowForm() { record("ReportShowForm"); }
EXPORT void ReportSetPrnTitle(Text title) { record("ReportSetPrnTitle", title); }
#endif
EXPORT void StandardTable(Text sql, Text fields, Text captions, Text specs, Text sections, Text title, Text subtitle, Text footer, int append, int orientation, int width) {
    record("StandardTable", sql, fields, captions, specs, sections, title, subtitle, footer, append, orientation, width);
}
EXPORT void StandardTableWithNext(Text sql, Text fields, Text captions, Text specs, Text sections, Text title, Text subtitle, Text footer, int append, int orientation, int width) {
    record("StandardTableWithNext", sql, fields, captions, specs, sections, title, subtitle, footer, append, orientation, width);
}
EXPORT void FinishReport() { record("FinishReport"); }
EXPORT void Print_Medical_Paper(Text org, Text athlete, Text date, int first) { record("Print_Medical_Paper", org, athlete, date, first); }
EXPORT void SetPageOrientation(int orientation) { record("SetPageOrientation", orientation); }
EXPORT void InitNewPaper(Text title) { record("InitNewPaper", title); }
EXPORT void AddTextLineToPaper(Text text, int style, int para) { record("AddTextLineToPaper", text, style, para); }
EXPORT void InitNewTableWithTitle(Text captions, Text specs, int style, int border, int grid) { record("InitNewTableWithTitle", captions, specs, style, border, grid); }
EXPORT void AddRowToTable(Text cells, int align) { record("AddRowToTable", cells, align); }
EXPORT void WriteTableToPaper(int rows) { record("WriteTableToPaper", rows); }
// clang-format on
