// Stand-in for the report library libDocsmith.so: the export names the program binds, every call
// written to a log that the tests read through StandinLog(). STANDIN_PARTIAL leaves out some
// exports. Export names the program binds but never calls take no arguments here.

#include "../../support/StandinCalls.h"
#include <cstdint>

#include <string>

#define EXPORT extern "C" __attribute__((visibility("default")))

using Work = void (*)();
using ExportEnd = void (*)(const char *);
using Text = const char *;

namespace {

Work g_workStart = nullptr;
Work g_workEnd = nullptr;
ExportEnd g_exportEnd = nullptr;

std::string piece(int value) {
    return std::to_string(value);
}
std::string piece(Text text) {
    return text ? text : "<null>";
}
std::string piece(Work fn) {
    return fn ? "fn" : "null";
}
std::string piece(ExportEnd fn) {
    return fn ? "fn" : "null";
}

template <class... Args> void record(const char *name, Args... args) {
    standin::recordCall(name, {piece(args)...});
}

} // namespace

// What the tests use to read and drive the stand-in.
STANDIN_LOG_EXPORTS
EXPORT void StandinExportEnd(Text fileName) // the library has exported a file
{
    if (g_exportEnd)
        g_exportEnd(fileName);
}
EXPORT void StandinExport(Text fileName) // a one-call export: work start, the file, work end
{
    if (g_workStart)
        g_workStart();
    if (g_exportEnd)
        g_exportEnd(fileName);
    if (g_workEnd)
        g_workEnd();
}
EXPORT void StandinWork() // the library works: start and end, as its one-call exports do
{
    if (g_workStart)
        g_workStart();
    if (g_workEnd)
        g_workEnd();
}

// clang-format off
EXPORT void ReportCreateForm() { record("ReportCreateForm"); }
EXPORT void ReportShowForm() { record("ReportShowForm"); }
EXPORT void ReportCloseForm() { record("ReportCloseForm"); }
EXPORT void ReportSetAfterWorkStart(Work fn) { record("ReportSetAfterWorkStart", g_workStart = fn); }
EXPORT void ReportSetAfterWorkEnd(Work fn) { record("ReportSetAfterWorkEnd", g_workEnd = fn); }
EXPORT void ReportSetAfterExportEnd(ExportEnd fn) { record("ReportSetAfterExportEnd", g_exportEnd = fn); }
EXPORT const char *ReportVersion() { record("ReportVersion"); return "报表 9.1"; }
EXPORT void ReportSetPosition(int l, int t, int w, int h) { record("ReportSetPosition", l, t, w, h); }
EXPORT void ReportSetOrgServer(Text host, int port) { record("ReportSetOrgServer", host, port); }
EXPORT void ReportSetUserID(Text org, Text user, Text staff, Text pass) { record("ReportSetUserID", org, user, staff, pass); }
EXPORT void ReportSaveToExcel() { record("ReportSaveToExcel"); }
EXPORT void ReportSetPrnTitle(Text title) { record("ReportSetPrnTitle", title); }

EXPORT void InitNewPaper(Text title) { record("InitNewPaper", title); }
EXPORT void AddPageBreak() { record("AddPageBreak"); }
EXPORT void FinishReport() { record("FinishReport"); }
EXPORT void AddTextLineToPaper(Text text, int style, int para) { record("AddTextLineToPaper", text, style, para); }
EXPORT void InitNewTableWithTitle(Text captions, Text specs, int style, int border, int grid) { record("InitNewTableWithTitle", captions, specs, style, border, grid); }
EXPORT void AddRowToTable(Text row, int align) { record("AddRowToTable", row, align); }
EXPORT void WriteTableToPaper(int heading) { record("WriteTableToPaper", heading); }

#define TABLE_ARGS Text src, Text fields, Text captions, Text specs, Text section, Text title, Text subtitle, Text footer, int append, int orientation, int width
#define TABLE_VALUES src, fields, captions, specs, section, title, subtitle, footer, append, orientation, width
EXPORT void StandardTableExcel(TABLE_ARGS) { record("StandardTableExcel", TABLE_VALUES); }
EXPORT void StandardCommonTable(TABLE_ARGS) { record("StandardCommonTable", TABLE_VALUES); }
#if !defined(STANDIN_PARTIAL)
EXPORT void StandardTablePDF(TABLE_ARGS) { record("StandardTablePDF", TABLE_VALUES); }
EXPORT void NewTextPaper(Text title, Text body) { record("NewTextPaper", title, body); }
#endif
EXPORT void StandardJumpTable(Text sql, Text fields, Text captions, Text specs, Text section, Text title, Text subtitle, Text footer, int orientation, Text links) { record("StandardJumpTable", sql, fields, captions, specs, section, title, subtitle, footer, orientation, links); }
EXPORT void StandardDetailsPaper(Text sql, Text fields, Text captions, Text specs, Text tail, Text title, Text subtitle, int orientation) { record("StandardDetailsPaper", sql, fields, captions, specs, tail, title, subtitle, orientation); }

EXPORT void AthletePaper_School(Text org, Text athlete) { record("AthletePaper_School", org, athlete); }
EXPORT void AthletePaper_School_Approve(Text org, Text athlete) { record("AthletePaper_School_Approve", org, athlete); }
EXPORT void Standard_AthleteList(Text a, Text b, Text c, Text d, Text e, Text f, int g, int h) { record("Standard_AthleteList", a, b, c, d, e, f, g, h); }
EXPORT void Standard_AthleteList_Report(Text a, Text b, Text c, Text d, Text e, Text f, int g, int h, Text i) { record("Standard_AthleteList_Report", a, b, c, d, e, f, g, h, i); }
EXPORT void Standard_Report_Game(int kind, Text org, int game, Text sport, int test) { record("Standard_Report_Game", kind, org, game, sport, test); }
EXPORT void Standard_Report_Athlete_Total(int kind, Text a, Text b, Text c, Text d, Text e) { record("Standard_Report_Athlete_Total", kind, a, b, c, d, e); }
EXPORT void Standard_Report_Coach_Total(int kind, Text a, Text b, Text c, Text d, Text e, Text f) { record("Standard_Report_Coach_Total", kind, a, b, c, d, e, f); }
EXPORT void Standard_Report_Athlete_Coach(int kind, Text org, Text person) { record("Standard_Report_Athlete_Coach", kind, org, person); }
EXPORT void Standard_Report_Log_Total(int kind, Text a, Text b, Text c, Text d, Text e) { record("Standard_Report_Log_Total", kind, a, b, c, d, e); }
EXPORT void Standard_PDF_Game(int kind, Text org, int game, Text sport, int test) { record("Standard_PDF_Game", kind, org, game, sport, test); }
EXPORT void Standard_PDF_Athlete_Total(int kind, Text a, Text b, Text c, Text d, Text e) { record("Standard_PDF_Athlete_Total", kind, a, b, c, d, e); }
EXPORT void Standard_PDF_VRS(int kind, Text org, int game, Text sport, int one, int schedule, int heat) { record("Standard_PDF_VRS", kind, org, game, sport, one, schedule, heat); }

// Bound by the program and never called.
#define UNCALLED(name) EXPORT void name() { record(#name); }
UNCALLED(ReportSaveToExcelDir) UNCALLED(ReportSaveToDoc) UNCALLED(ReportSaveToPDF)
UNCALLED(AthletePaper) UNCALLED(CoachPaper) UNCALLED(CoachPaper_Enroll) UNCALLED(AthleteLog)
UNCALLED(CoachLog) UNCALLED(JudgeLog) UNCALLED(UserLog) UNCALLED(GameList) UNCALLED(GameList_Result)
UNCALLED(GameList_VRS) UNCALLED(GameSheet) UNCALLED(GameSheet_Result) UNCALLED(GameSheet_VRS)
UNCALLED(GameSheet_NoGroup) UNCALLED(GameSheet_Staff) UNCALLED(GameSheet_Delegation)
UNCALLED(Standard_AthleteList_PageBreak) UNCALLED(Standard_Report_VRS) UNCALLED(Standard_PDF_Coach_Total)
UNCALLED(Standard_PDF_Athlete_Coach) UNCALLED(Standard_PDF_Log_Total) UNCALLED(WriteTxtToTableRow)
UNCALLED(InitNewEmptyTable)
    // clang-format on
