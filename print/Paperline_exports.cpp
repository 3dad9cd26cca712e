// The C exports of libPaperline.so: texts and cell lists in, nothing thrown out. Each export
// makes sure a widget application exists, converts its arguments and hands them, in the same
// order, to the library's settings or to its window.
#include "Paperline.h"

#include "PaperlineExportKit.h"
#include "Report_form_vcl.h"

namespace {

using namespace PaperlineExports;

// A setter: stored whatever the host runs, handed to the window when there is one.
template <typename F> void setting(const char *what, F &&store) {
    // The flag that window-opening exports test is ignored here, because keeping a value needs no
    // widgets.
    run(what, [&](PaperlineLibrary &lib, bool) { store(lib); });
}

} // namespace

extern "C" {

// ---- window and settings --------------------------------------------------------------------

void ReportCreateForm(void) {
    run("ReportCreateForm", [](PaperlineLibrary &lib, bool widgets) {
        // A Qt widget cannot be built without a widget application, so nothing is created when the
        // flag is false.
        if (widgets)
            lib.createForm();
    });
}

// Creates the window when there is none, so a host need not call ReportCreateForm first.
void ReportShowForm(void) {
    run("ReportShowForm", [](PaperlineLibrary &lib, bool widgets) {
        if (widgets)
            lib.showForm();
    });
}

// The window object is kept, and ReportShowForm brings the same one back. The flag can be ignored,
// since closeForm does nothing when no window was made.
void ReportCloseForm(void) {
    run("ReportCloseForm", [](PaperlineLibrary &lib, bool) { lib.closeForm(); });
}

// The settings outlive the window, so a later ReportShowForm starts a new one with the same
// callbacks, server and identity, but not with the old window's document.
void ReportQuitForm(void) {
    run("ReportQuitForm", [](PaperlineLibrary &lib, bool) { lib.quitForm(); });
}

// Titles are not among the stored settings: one given before the window exists is not replayed
// onto it later.
void ReportSetTitle(const char *title) {
    onWindow("ReportSetTitle", [&](TReportForm &w) { w.SetTitle(text(title)); });
}

// Ends in the same SetTitle as ReportSetTitle, so the later of the two calls decides the title.
void ReportShowString(const char *value) {
    onWindow("ReportShowString", [&](TReportForm &w) { w.SetTitle(text(value)); });
}

// A coach plan sets its own print title once its coach is found and so replaces one given here.
void ReportSetPrnTitle(const char *printTitle) {
    onWindow("ReportSetPrnTitle", [&](TReportForm &w) { w.SetPrnTitle(text(printTitle)); });
}

// Not kept in the settings either, so it has to be given again after a new window is created.
void ReportSetEnrollYear(const char *year) {
    onWindow("ReportSetEnrollYear", [&](TReportForm &w) { w.SetEnrollYear(text(year)); });
}

const char *ReportGetDLLVersion(void) {
    // Points to constant text inside the library: the host must not free it, and it is valid while
    // the library stays loaded. The call needs neither a window nor the library object.
    return PaperlineSettings::Version;
}

// Moves an open window at once and also serves later ones. Until the first call a new window gets
// left 200, top 100, width 190 and height 320.
void ReportSetPosition(int left, int top, int width, int height) {
    setting("ReportSetPosition",
            [&](PaperlineLibrary &lib) { lib.setPosition(left, top, width, height); });
}

// Address and port are replaced together, so a host that changes only the address must still pass
// the port, which starts as 6818.
void ReportSetOrgServer(const char *serverHost, int port) {
    setting("ReportSetOrgServer",
            [&](PaperlineLibrary &lib) { lib.setOrgServer(text(serverHost), port); });
}

// Replaces all three values at once, including the initial "Anonymous" user, so a host changing
// one of them has to repeat the others.
void ReportSetUserID(const char *orgId, const char *userId, const char *staffId) {
    setting("ReportSetUserID", [&](PaperlineLibrary &lib) {
        lib.setUserId(text(orgId), text(userId), text(staffId));
    });
}

void ReportMoveToTop(void) {
    onWindow("ReportMoveToTop", [](TReportForm &w) { w.MoveToTop(); });
}

void SetPageOrientation(int orientation) {
    onWindow("SetPageOrientation", [&](TReportForm &w) { w.SetPageOrientation(orientation); });
}

void SetDetailsPageOrientation(int orientation) {
    onWindow("SetDetailsPageOrientation",
             [&](TReportForm &w) { w.SetDetailsPageOrientation(orientation); });
}

void SetShowKeyCells(void) {
    onWindow("SetShowKeyCells", [](TReportForm &w) { w.SetShowKeyCells(); });
}

void SetNotShowKeyCells(void) {
    onWindow("SetNotShowKeyCells", [](TReportForm &w) { w.SetNotShowKeyCells(); });
}

// ---- callbacks and work values --------------------------------------------------------------

void ReportSetAfterFormShow(PaperlineCallback callback) {
    setting("ReportSetAfterFormShow",
            [&](PaperlineLibrary &lib) { lib.setAfterFormShow(callback); });
}

void ReportSetAfterFormHide(PaperlineCallback callback) {
    setting("ReportSetAfterFormHide",
            [&](PaperlineLibrary &lib) { lib.setAfterFormHide(callback); });
}

// Unlike the show and hide callbacks, this one is not given to the window but read from the
// settings at the moment of closing, so a change made while the window is open still counts. By
// then the library has dropped the window, and the callback may call ReportShowForm to get a new
// one.
void ReportSetAfterFormClose(PaperlineCallback callback) {
    setting("ReportSetAfterFormClose",
            [&](PaperlineLibrary &lib) { lib.setAfterFormClose(callback); });
}

// Zero is handed to an open window but not replayed onto a new one, where it counts as not set.
void ReportSetAfterWorkStart(int value) {
    setting("ReportSetAfterWorkStart",
            [&](PaperlineLibrary &lib) { lib.setAfterWorkStart(value); });
}

void ReportSetAfterWorkEnd(int value) {
    setting("ReportSetAfterWorkEnd", [&](PaperlineLibrary &lib) { lib.setAfterWorkEnd(value); });
}

// ---- query tables ---------------------------------------------------------------------------

void StandardTable(const char *sql, const char *fields, const char *captions,
                   const char *columnSpecs, const char *sectionFields, const char *title,
                   const char *subtitle, const char *footer, int append, int orientation,
                   int numberWidth) {
    onWindow("StandardTable", [&](TReportForm &w) {
        // The first eight arguments are all texts, so the compiler cannot notice two of them being
        // swapped; their order has to be checked by eye against the signature above.
        w.StandardCommonTable(text(sql), text(fields), text(captions), text(columnSpecs),
                              text(sectionFields), text(title), text(subtitle), text(footer),
                              lowByte(append), orientation, numberWidth);
    });
}

void StandardTableWithNext(const char *sql, const char *fields, const char *captions,
                           const char *columnSpecs, const char *sectionFields, const char *title,
                           const char *subtitle, const char *footer, int append, int orientation,
                           int numberWidth) {
    onWindow("StandardTableWithNext", [&](TReportForm &w) {
        // Takes the same eleven arguments as StandardTable; the trailing 0 is fixed here and out
        // of the host's reach.
        w.ShowTableWithNext(text(sql), text(fields), text(captions), text(columnSpecs),
                            text(sectionFields), text(title), text(subtitle), text(footer),
                            lowByte(append), orientation, numberWidth, 0);
    });
}

void StandardJumpTable(const char *sql, const char *fields, const char *captions,
                       const char *columnSpecs, const char *sectionFields, const char *title,
                       const char *subtitle, const char *footer, int append, int orientation,
                       int numberWidth, int linkTextStyle, const char *links) {
    onWindow("StandardJumpTable", [&](TReportForm &w) {
        // Follows StandardTable's order, with the link style and the links added at the end.
        w.StandardJumpTable(text(sql), text(fields), text(captions), text(columnSpecs),
                            text(sectionFields), text(title), text(subtitle), text(footer),
                            lowByte(append), orientation, numberWidth, linkTextStyle, text(links));
    });
}

// ---- table and paper primitives -------------------------------------------------------------

void InitDetailsPaper(const char *fields, const char *captions, const char *columnSpecs,
                      const char *sql, const char *sqlTail, const char *title,
                      const char *subtitle) {
    onWindow("InitDetailsPaper", [&](TReportForm &w) {
        // Here the column texts come first and the statement fourth, unlike StandardTable, which
        // starts with the statement.
        w.StandardDetailsPaper(text(fields), text(captions), text(columnSpecs), text(sql),
                               text(sqlTail), text(title), text(subtitle));
    });
}

// First step of a sequence: begin a table here or with InitNewTableWithTitle, fill its rows, then
// call WriteTableToPaper to put it into the document.
void InitNewEmptyTable(const char *columnSpecs, int rows, int columns, int textStyle,
                       int outerBorder, int gridMode) {
    onWindow("InitNewEmptyTable", [&](TReportForm &w) {
        w.InitNewEmptyTable(text(columnSpecs), rows, columns, textStyle, outerBorder, gridMode);
    });
}

void InitNewTableWithTitle(const char *captions, const char *columnSpecs, int textStyle,
                           int outerBorder, int gridMode) {
    onWindow("InitNewTableWithTitle", [&](TReportForm &w) {
        // No row or column count is passed, so the captions and column specs alone have to
        // describe the columns.
        w.InitNewTableWithTitle(text(captions), text(columnSpecs), textStyle, outerBorder,
                                gridMode);
    });
}

void WriteTxtToTableRow(const char *cellsJson, int rowIndex, int verticalAlign) {
    onWindow("WriteTxtToTableRow", [&](TReportForm &w) {
        // The cell list goes on as the raw C string and not through text(), so reading the JSON is
        // left to writeRow.
        LibraryExports::writeRow(w, cellsJson, rowIndex, verticalAlign);
    });
}

// Takes no row index, in contrast to WriteTxtToTableRow, which addresses a given row.
void AddRowToTable(const char *cellsJson, int verticalAlign) {
    onWindow("AddRowToTable",
             [&](TReportForm &w) { LibraryExports::addRow(w, cellsJson, verticalAlign); });
}

void WriteTableToPaper(int headingRows) {
    onWindow("WriteTableToPaper", [&](TReportForm &w) { w.WriteTableToPaper(headingRows); });
}

void InitNewPaper(const char *title) {
    onWindow("InitNewPaper", [&](TReportForm &w) { w.InitNewPaper(text(title)); });
}

// The text style comes before the paragraph style. The plan forms write their headings with 2 and
// 1, and their centred signature line with 0 and 1.
void AddTextLineToPaper(const char *line, int textStyle, int paraStyle) {
    onWindow("AddTextLineToPaper",
             [&](TReportForm &w) { w.AddTextLineToPaper(text(line), textStyle, paraStyle); });
}

void AddPageBreak(void) {
    onWindow("AddPageBreak", [](TReportForm &w) { w.AddPageBreak(); });
}

void FinishReport(void) {
    onWindow("FinishReport", [](TReportForm &w) { w.FinishReport(); });
}

void NewTextPaper(const char *title, const char *message) {
    onWindow("NewTextPaper", [&](TReportForm &w) { w.NewTextPaper(text(title), text(message)); });
}

// ---- saves ----------------------------------------------------------------------------------

void ReportSaveToExcel(void) {
    run("ReportSaveToExcel", [](PaperlineLibrary &lib, bool widgets) {
        // The save asks for its file on screen, so it is skipped when no widgets are available.
        if (widgets)
            lib.saveDocument([](TReportForm &w) { w.SaveToExcel(); });
    });
}

void ReportSaveToExcelDir(const char *folder) {
    // The host names the folder, so this runs as a plain window step and not through saveDocument.
    onWindow("ReportSaveToExcelDir", [&](TReportForm &w) { w.SaveToExcelDir(text(folder)); });
}

// CreateCoachPlan already ends with this same save, so a host need not call it after a plan.
void ReportSaveToDoc(void) {
    run("ReportSaveToDoc", [](PaperlineLibrary &lib, bool widgets) {
        if (widgets)
            lib.saveDocument([](TReportForm &w) { w.SaveToDoc(); });
    });
}

void ReportSaveToPDF(void) {
    run("ReportSaveToPDF", [](PaperlineLibrary &lib, bool widgets) {
        if (widgets)
            lib.saveDocument([](TReportForm &w) { w.ExportPdf(); });
    });
}

// ---- game reports ---------------------------------------------------------------------------

void New_Game_Report(const char *orgId, const char *gameId, const char *sportId,
                     const char *titleWord, int scheduleId, int heatNo) {
    onWindow("New_Game_Report", [&](TReportForm &w) {
        w.BeginGameReport(text(orgId), text(gameId), text(sportId), text(titleWord), scheduleId,
                          heatNo);
    });
}

// ---- coach plans, medical and gun papers ----------------------------------------------------

void CreateCoachPlan(const char *orgId, const char *staffId, const char *date, int kind) {
    run("CreateCoachPlan", [&](PaperlineLibrary &lib, bool widgets) {
        // The flag covers the kinds that only show a message as well, since that is a dialog. The
        // kinds that build a plan also need an existing window, so the host calls ReportCreateForm
        // or ReportShowForm first.
        if (widgets)
            lib.createCoachPlan(text(orgId), text(staffId), text(date), kind);
    });
}

} // extern "C"
