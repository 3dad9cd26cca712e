// The C exports of libDocsmith.so: texts and lists in, nothing thrown out. Each export makes sure
// a widget application exists, converts its arguments and hands over to the library.
#include "Docsmith.h"

#include "GameDispatch.h"
#include "LibraryExports.h"
#include "PersonDispatch.h"
#include "RegistrationDispatch.h"
#include "ReportLibrary.h"
#include "ReportServerFunc.h"
#include "Report_form_vcl.h"

#include <QApplication>
#include <QLoggingCategory>

#include <exception>
#include <functional>
#include <optional>

// The exports that catch an exception return no error code, so a warning in this category is the
// trace the wrappers here leave of it.
Q_DECLARE_LOGGING_CATEGORY(lcDocsmith)

namespace {

// Decides what run() does when no widget application can be had; with one, the three values behave
// alike. A new export that omits the argument gets Window and then silently does nothing without
// widgets. An export whose caller waits for the end of the work has to pass Work.
enum class Needs {
    Window,  // nothing to do without widgets
    Nothing, // settings: kept for a window made later
    Work,    // a one-call export: without widgets it still ends the host's work
};

// Common path of the exports that touch the library: check for widgets, fetch the library, then
// run the body on the caller's stack. The bodies capture host pointers and locals by reference, so
// they rely on being finished when run() returns. Without widgets, ReportSetPosition (Nothing)
// still runs its body, ReportShowForm (Window) does nothing, and StandardTablePDF (Work) calls
// workWithoutReport() in place of its body. `what` is printed with %s and must be a real string,
// not null.
template <typename F> void run(const char *what, F &&body, Needs needs = Needs::Window) {
    // The try starts before the application check and the library's first use, so a failure while
    // either is set up is caught as well. The callers are C code, which cannot handle a C++
    // exception unwinding through its frames.
    try {
        // first: the library may need the application
        const bool widgets = LibraryExports::haveWidgetApplication("Docsmith");
        // Fetched even when there are no widgets, because the settings and workWithoutReport()
        // need the library too.
        ReportLibrary &library = ReportLibrary::instance();
        if (widgets || needs == Needs::Nothing)
            body(library);
        else if (needs == Needs::Work)
            library.workWithoutReport();
    } catch (const std::exception &e) {
        // The exception text goes in as a %s argument, not as the format, so a percent sign in it
        // is printed as it stands.
        qCWarning(lcDocsmith, "%s failed: %s", what, e.what());
    } catch (...) {
        // Something thrown that does not derive from std::exception carries no readable text, so
        // the export's name is all that can be logged.
        qCWarning(lcDocsmith, "%s failed", what);
    }
}

using LibraryExports::text;

// Table rows: the JSON text of an array of row objects (LibraryExports::hostArray()); none gives
// the fill's failure paper, which names `reason`. `what` null: read again, without log lines.
std::optional<QJsonArray> tableRows(const std::optional<QByteArray> &json, const char *what,
                                    QString *reason = nullptr) {
    // A host that passed a null pointer arrives here as an empty optional. hostArray() is then not
    // called and `reason` keeps the value the caller gave it. An empty but non-null text is a
    // different case: it goes on to hostArray().
    if (!json)
        return std::nullopt;
    // "row" is passed as the name of one element; `what` and `reason` go through unchanged, so
    // this function adds no log line of its own.
    return LibraryExports::hostArray(*json, what, "row", reason);
}

// Filled by position from brace lists in the two table exports. The members share one type, so
// swapping two of them, or adding one in the middle, still compiles and puts texts in the wrong
// place; change the order here and in both lists together.
struct TableTexts {
    QString fields, captions, specs, sectionFields, title, subtitle, footer;
};

// Shared body of StandardTablePDF and StandardTableExcel, which differ in `excel` alone. That flag
// decides two things: whether the window gets a way to read the rows again after the fill, and
// which export runs once the table is built.
void oneCallTable(const char *what, const char *rowsJson, const TableTexts &t, int append,
                  int orientation, int numberWidth, bool excel) {
    run(
        what,
        [&](ReportLibrary &lib) {
            // The host's text is ours only during the call: a copy serves a later layout.
            std::optional<QByteArray> json =
                rowsJson ? std::optional(QByteArray(rowsJson)) : std::nullopt;
            // The first callable fills the window and the second exports it. Both refer to `json`,
            // `t` and `what` on this stack, so neither may be kept for use after the call.
            lib.oneCallExport(
                true,
                [&](TReportForm &w) {
                    // The parsed rows live through the fill only. The workbook is made of the
                    // recorded cells; a hidden window lays the table out when it is shown or
                    // read, from the text parsed again.
                    QString whyNoRows;
                    // `what` is passed on this first reading, so problems in the rows are logged
                    // here. whyNoRows collects the reason, and the table call below receives it
                    // together with a null row pointer.
                    const std::optional<QJsonArray> rows = tableRows(json, what, &whyNoRows);
                    TReportForm::RowSource again;
                    // Captures `json` by value because this function may be called long after the
                    // export has returned, when the locals are gone. QByteArray shares its data
                    // between copies, so this does not double the text in memory. Passing null for
                    // `what` keeps a second reading from logging the same problems again.
                    if (excel)
                        again = [json] { return tableRows(json, nullptr); };
                    // The row pointer refers to the local `rows`, so it is valid during this call
                    // and must not be stored; a later layout has to go through `again`. For a PDF
                    // `again` is an empty function and has to be tested before it is called.
                    w.StandardTableFromRows(rows ? &*rows : nullptr, t.fields, t.captions, t.specs,
                                            t.sectionFields, t.title, t.subtitle, t.footer, append,
                                            orientation, numberWidth, again, whyNoRows);
                    // Releases the text before the PDF is written, so a large table does not hold
                    // its rows twice during the export. For a workbook the reset would free
                    // nothing, since `again` shares the same data.
                    if (!excel)
                        json.reset(); // the document holds the rows: their text is not read again
                },
                [excel](TReportForm &w) { excel ? w.SaveToExcel() : w.ExportPdf(); }, true);
        },
        Needs::Work);
}

// A game paper: built in the window as it stands (server and identity are not re-applied),
// exported as PDF and delivered.
template <typename F> void gamePaper(const char *what, F &&build) {
    // Work rather than the default, so that a host waiting for the end of this paper is still
    // answered when there are no widgets.
    run(
        what,
        [&](ReportLibrary &lib) {
            // `build` is passed by reference, and the callers' lambdas convert the host's pointers
            // to texts when they are invoked. The build therefore has to run while the export call
            // is still active, as long as those pointers are valid.
            lib.oneCallExport(false, build, [](TReportForm &w) { w.ExportPdf(); });
        },
        Needs::Work);
}

// Serves GameList, GameList_Result and GameList_VRS, which differ in the log name and in
// entrySource: 0, 9 and 8. The number is handed to the window unchanged, with no range check here.
void orderOfPlay(const char *what, const char *orgId, int gameId, const char *sportId,
                 int entrySource) {
    gamePaper(what, [&](TReportForm &w) {
        w.BuildOrderOfPlay(text(orgId), gameId, text(sportId), entrySource);
    });
}

// Counterpart of orderOfPlay() for the GameSheet exports, with the same entrySource numbers: 0 for
// GameSheet, 9 for GameSheet_Result and 8 for GameSheet_VRS. GameSheet_NoGroup does not come
// through here, as it calls another window method.
void entryForms(const char *what, const char *orgId, int gameId, const char *sportId,
                int entrySource) {
    gamePaper(what, [&](TReportForm &w) {
        w.GameSheet(text(orgId), gameId, text(sportId), entrySource);
    });
}

namespace RD = RegistrationDispatch;

// A report of a registration code in the shown window; the title label follows the print title
// also when the generator failed.
void shownDispatch(const char *what, const std::function<void(TReportForm &)> &dispatch) {
    // Runs with the default Window, so without widgets the dispatch is skipped and no end of work
    // is reported; a shown report makes no sense without a window to show.
    run(what, [&](ReportLibrary &lib) {
        lib.withShownWindow([&](TReportForm &w) {
            // This inner try is what lets the title label be updated after a failure. With run()'s
            // handlers alone, the exception would leave the window callback before
            // ShowPrintTitle(). It covers std::exception; other thrown types still pass to run()
            // and skip the label.
            try {
                dispatch(w);
            } catch (const std::exception &e) {
                qCWarning(lcDocsmith, "%s: the report failed: %s", what, e.what());
            }
            // Has to come after the dispatch, because the label shows the print title as the
            // report left it.
            w.ShowPrintTitle();
        });
    });
}

// A report of a registration code built in the hidden window, exported and delivered.
void exportedDispatch(const char *what, int code,
                      const std::function<void(TReportForm &, int)> &dispatch) {
    // Unlike shownDispatch(), this does not catch a generator's exception itself, so one that gets
    // this far up skips the PDF or workbook step instead of exporting a half-built report.
    run(
        what,
        [&](ReportLibrary &lib) {
            // The host's code carries both the report and the output format. It is split once,
            // before the window is involved, so the build and the export work from the same result
            // and the dispatcher sees the reduced code without the format part.
            const RD::ExportCode reduced = RD::reduceExportCode(code);
            lib.oneCallExport(
                true, [&](TReportForm &w) { dispatch(w, reduced.code); },
                [&](TReportForm &w) { reduced.excel ? w.SaveToExcel() : w.ExportPdf(); });
        },
        Needs::Work);
}

} // namespace

extern "C" {

// ---- window and settings --------------------------------------------------------------------

void ReportCreateForm(void) {
    run("ReportCreateForm", [](ReportLibrary &lib) { lib.createForm(); });
}

void ReportShowForm(void) {
    run("ReportShowForm", [](ReportLibrary &lib) { lib.showForm(); });
}

void ReportCloseForm(void) {
    run("ReportCloseForm", [](ReportLibrary &lib) { lib.closeForm(); });
}

// Nothing lets the host place the window before it exists, or in a process without widgets: the
// values go to the library, not to a window.
void ReportSetPosition(int left, int top, int width, int height) {
    run(
        "ReportSetPosition", [&](ReportLibrary &lib) { lib.setPosition(left, top, width, height); },
        Needs::Nothing);
}

// The address is converted to a QString before it reaches the library, so the host may release its
// buffer as soon as the call returns. The same holds for the texts of ReportSetUserID.
void ReportSetOrgServer(const char *serverAddress, int port) {
    run(
        "ReportSetOrgServer",
        [&](ReportLibrary &lib) { lib.setOrgServer(text(serverAddress), port); }, Needs::Nothing);
}

void ReportSetUserID(const char *orgId, const char *userId, const char *staffId,
                     const char *functionPass) {
    run(
        "ReportSetUserID",
        [&](ReportLibrary &lib) {
            lib.setUserId(text(orgId), text(userId), text(staffId), text(functionPass));
        },
        Needs::Nothing);
}

// Unlike the settings around it, the title is written to the window itself and not to the library.
// It therefore uses the default Window and has no effect when there are no widgets.
void ReportSetPrnTitle(const char *title) {
    run("ReportSetPrnTitle", [&](ReportLibrary &lib) {
        lib.withWindow([&](TReportForm &w) { w.SetPrnTitle(text(title)); });
    });
}

// The library has one slot for this callback, so a second call replaces the first. The pointer is
// stored as given: the host's function must stay loaded while it is registered, and a null pointer
// is stored too. ReportSetAfterWorkEnd and ReportSetAfterExportEnd work the same way.
void ReportSetAfterWorkStart(DocsmithWorkCallback callback) {
    run(
        "ReportSetAfterWorkStart", [&](ReportLibrary &lib) { lib.workStart = callback; },
        Needs::Nothing);
}

void ReportSetAfterWorkEnd(DocsmithWorkCallback callback) {
    run(
        "ReportSetAfterWorkEnd", [&](ReportLibrary &lib) { lib.workEnd = callback; },
        Needs::Nothing);
}

void ReportSetAfterExportEnd(DocsmithExportEndCallback callback) {
    run(
        "ReportSetAfterExportEnd", [&](ReportLibrary &lib) { lib.exportEnd = callback; },
        Needs::Nothing);
}

// Does not go through run(): it returns a constant and needs neither an application nor the
// library object, so a host can ask for it before anything else.
const char *ReportVersion(void) {
    return ReportLibrarySettings::Version;
}

// Nothing is needed here because the host may ask for the reason precisely when no widgets were
// available.
const char *ReportLastFailure(void) {
    // This value remains if the body does not get to assign, for example when the library cannot
    // be fetched, so the host then receives an empty string instead of a null pointer.
    const char *failure = "";
    run(
        "ReportLastFailure", [&](ReportLibrary &lib) { failure = lib.lastFailure(); },
        Needs::Nothing);
    // Handed on as the library gave it, without a copy, so the memory is not the host's to free.
    return failure;
}

// ---- piecewise reports ----------------------------------------------------------------------

void InitNewEmptyTable(const char *columnSpecs, int rows, int columns, int textStyle,
                       int outerBorder, int gridMode) {
    run("InitNewEmptyTable", [&](ReportLibrary &lib) {
        lib.withWindow([&](TReportForm &w) {
            w.InitNewEmptyTable(text(columnSpecs), rows, columns, textStyle, outerBorder, gridMode);
        });
    });
}

void InitNewTableWithTitle(const char *captions, const char *columnSpecs, int textStyle,
                           int outerBorder, int gridMode) {
    run("InitNewTableWithTitle", [&](ReportLibrary &lib) {
        lib.withWindow([&](TReportForm &w) {
            w.InitNewTableWithTitle(text(captions), text(columnSpecs), textStyle, outerBorder,
                                    gridMode);
        });
    });
}

// The row text is passed on as the raw pointer, not through text(), so writeRow() is the place
// that handles a null or malformed row. AddRowToTable does the same with addRow(), but takes no
// row index.
void WriteTxtToTableRow(const char *rowJson, int rowIndex, int verticalAlign) {
    run("WriteTxtToTableRow", [&](ReportLibrary &lib) {
        lib.withWindow(
            [&](TReportForm &w) { LibraryExports::writeRow(w, rowJson, rowIndex, verticalAlign); });
    });
}

void AddRowToTable(const char *rowJson, int verticalAlign) {
    run("AddRowToTable", [&](ReportLibrary &lib) {
        lib.withWindow([&](TReportForm &w) { LibraryExports::addRow(w, rowJson, verticalAlign); });
    });
}

void InitNewPaper(const char *title) {
    run("InitNewPaper", [&](ReportLibrary &lib) {
        lib.withWindow([&](TReportForm &w) { w.InitNewPaper(text(title)); });
    });
}

void AddTextLineToPaper(const char *line, int textStyle, int paraStyle) {
    run("AddTextLineToPaper", [&](ReportLibrary &lib) {
        lib.withWindow(
            [&](TReportForm &w) { w.AddTextLineToPaper(text(line), textStyle, paraStyle); });
    });
}

void WriteTableToPaper(int headingRows) {
    run("WriteTableToPaper", [&](ReportLibrary &lib) {
        lib.withWindow([&](TReportForm &w) { w.WriteTableToPaper(headingRows); });
    });
}

void FinishReport(void) {
    run("FinishReport",
        [](ReportLibrary &lib) { lib.withWindow([](TReportForm &w) { w.FinishReport(); }); });
}

void AddPageBreak(void) {
    run("AddPageBreak",
        [](ReportLibrary &lib) { lib.withWindow([](TReportForm &w) { w.AddPageBreak(); }); });
}

// ---- one-call text paper --------------------------------------------------------------------

void NewTextPaper(const char *title, const char *message) {
    run(
        "NewTextPaper",
        [&](ReportLibrary &lib) {
            const QString t = text(title), m = text(message);
            lib.oneCallExport(
                false, [&](TReportForm &w) { w.NewTextPaper(t, m); },
                [](TReportForm &w) { w.ExportPdf(); });
        },
        Needs::Work);
}

// ---- game papers ----------------------------------------------------------------------------

void GameList(const char *orgId, int gameId, const char *sportId) {
    orderOfPlay("GameList", orgId, gameId, sportId, 0);
}

void GameList_Result(const char *orgId, int gameId, const char *sportId) {
    orderOfPlay("GameList_Result", orgId, gameId, sportId, 9);
}

void GameList_VRS(const char *orgId, int gameId, const char *sportId) {
    orderOfPlay("GameList_VRS", orgId, gameId, sportId, 8);
}

void GameSheet(const char *orgId, int gameId, const char *sportId) {
    entryForms("GameSheet", orgId, gameId, sportId, 0);
}

void GameSheet_Result(const char *orgId, int gameId, const char *sportId) {
    entryForms("GameSheet_Result", orgId, gameId, sportId, 9);
}

void GameSheet_VRS(const char *orgId, int gameId, const char *sportId) {
    entryForms("GameSheet_VRS", orgId, gameId, sportId, 8);
}

// Calls the combined form directly instead of going through entryForms(). The two empty texts, the
// 0 and the three flags are fixed here, so the host cannot vary them; they are matched by
// position, and the last flag is the one that is set.
void GameSheet_NoGroup(const char *orgId, int gameId, const char *sportId) {
    gamePaper("GameSheet_NoGroup", [&](TReportForm &w) {
        w.BuildCombinedEntryForm(text(orgId), gameId, text(sportId), QString(), QString(), 0, false,
                                 false, true);
    });
}

// ---- shown tables ---------------------------------------------------------------------------

void StandardCommonTable(const char *sql, const char *fields, const char *captions,
                         const char *columnSpecs, const char *sectionFields, const char *title,
                         const char *subtitle, const char *footer, int append, int orientation,
                         int numberWidth) {
    run("StandardCommonTable", [&](ReportLibrary &lib) {
        lib.withShownWindow([&](TReportForm &w) {
            w.StandardCommonTable(text(sql), text(fields), text(captions), text(columnSpecs),
                                  text(sectionFields), text(title), text(subtitle), text(footer),
                                  append, orientation, numberWidth);
            w.ShowPrintTitle();
        });
    });
}

void StandardJumpTable(const char *sql, const char *fields, const char *captions,
                       const char *columnSpecs, const char *sectionFields, const char *title,
                       const char *subtitle, const char *footer, int orientation,
                       const char *links) {
    // Not open to the host: the jump table has no parameter for the number width, while
    // StandardCommonTable takes one from its caller.
    constexpr int kNumberWidth = 40;
    constexpr int kLinkTextStyle = 33;
    run("StandardJumpTable", [&](ReportLibrary &lib) {
        lib.withShownWindow([&](TReportForm &w) {
            // The literal 0 stands where StandardCommonTable passes `append`, so the host has no
            // say in that value for a jump table.
            w.StandardJumpTable(text(sql), text(fields), text(captions), text(columnSpecs),
                                text(sectionFields), text(title), text(subtitle), text(footer), 0,
                                orientation, kNumberWidth, kLinkTextStyle, text(links));
            w.ShowPrintTitle();
        });
    });
}

void StandardDetailsPaper(const char *sql, const char *fields, const char *captions,
                          const char *columnSpecs, const char *sqlTail, const char *title,
                          const char *subtitle, int orientation) {
    run("StandardDetailsPaper", [&](ReportLibrary &lib) {
        lib.withShownWindow([&](TReportForm &w) {
            // The order changes between the two signatures: the host gives the query first, while
            // the window method takes it fourth, directly before its tail. These are plain texts,
            // so a mix-up would compile.
            w.StandardDetailsPaper(text(fields), text(captions), text(columnSpecs), text(sql),
                                   text(sqlTail), text(title), text(subtitle));
            // The orientation is not an argument of the build but a separate step on the finished
            // paper, so it is not applied if the build throws.
            w.SetDetailsPageOrientation(orientation);
        });
    });
}

// ---- document exports -----------------------------------------------------------------------

void ReportSaveToExcel(void) {
    run("ReportSaveToExcel",
        [](ReportLibrary &lib) { lib.documentExport([](TReportForm &w) { w.SaveToExcel(); }); });
}

void ReportSaveToExcelDir(const char *folder) {
    run("ReportSaveToExcelDir", [&](ReportLibrary &lib) {
        // Converted outside the callback, which refers to this local. The callback must therefore
        // have run before the body returns, although the library method used differs from the
        // documentExport() of the neighbouring exports.
        const QString dir = text(folder);
        lib.documentExportNoWait([&](TReportForm &w) { w.SaveToExcelDir(dir); });
    });
}

void ReportSaveToDoc(void) {
    run("ReportSaveToDoc",
        [](ReportLibrary &lib) { lib.documentExport([](TReportForm &w) { w.SaveToDoc(); }); });
}

void ReportSaveToPDF(void) {
    run("ReportSaveToPDF",
        [](ReportLibrary &lib) { lib.documentExport([](TReportForm &w) { w.ExportPdf(); }); });
}

// Passes a target name to the library rather than a callback on the window, since the choice of
// file is made outside the window's own ExportPdf().
void ReportSaveToPDFFile(const char *targetFileName) {
    run("ReportSaveToPDFFile", [&](ReportLibrary &lib) { lib.pdfExportTo(text(targetFileName)); });
}

// ---- one-call table exports -----------------------------------------------------------------

void StandardTablePDF(const char *rowsJson, const char *fields, const char *captions,
                      const char *columnSpecs, const char *sectionFields, const char *title,
                      const char *subtitle, const char *footer, int append, int orientation,
                      int numberWidth) {
    // The seven texts must follow the member order of TableTexts. rowsJson stays a raw pointer, so
    // that oneCallTable() can tell null from an empty text. The closing false selects the PDF.
    oneCallTable("StandardTablePDF", rowsJson,
                 {text(fields), text(captions), text(columnSpecs), text(sectionFields), text(title),
                  text(subtitle), text(footer)},
                 append, orientation, numberWidth, false);
}

void StandardTableExcel(const char *rowsJson, const char *fields, const char *captions,
                        const char *columnSpecs, const char *sectionFields, const char *title,
                        const char *subtitle, const char *footer, int append, int orientation,
                        int numberWidth) {
    oneCallTable("StandardTableExcel", rowsJson,
                 {text(fields), text(captions), text(columnSpecs), text(sectionFields), text(title),
                  text(subtitle), text(footer)},
                 append, orientation, numberWidth, true);
}

// ---- registration reports -------------------------------------------------------------------

void Standard_Report_Athlete_Total(int code, const char *orgId, const char *enrollYear,
                                   const char *unit, const char *sport, const char *addon) {
    // The empty fifth member is the place where the coach exports put the school id; athletes have
    // none. It has to stay in the list, or the addon text would move into that field.
    const RD::Arguments a{text(orgId), text(enrollYear), text(unit), text(sport), {}, text(addon)};
    shownDispatch("Standard_Report_Athlete_Total",
                  [&](TReportForm &w) { RD::dispatchAthlete(w, code, RD::Variant::Shown, a); });
}

void Standard_PDF_Athlete_Total(int code, const char *orgId, const char *enrollYear,
                                const char *unit, const char *sport, const char *addon) {
    const RD::Arguments a{text(orgId), text(enrollYear), text(unit), text(sport), {}, text(addon)};
    // `reduced` is the code after the format part has been taken off. Passing the outer `code`
    // here would give the dispatcher the host's unsplit number.
    exportedDispatch("Standard_PDF_Athlete_Total", code, [&](TReportForm &w, int reduced) {
        RD::dispatchAthlete(w, reduced, RD::Variant::Exported, a);
    });
}

void Standard_Report_Coach_Total(int code, const char *orgId, const char *enrollYear,
                                 const char *unit, const char *sport, const char *schoolId,
                                 const char *addon) {
    const RD::Arguments a{text(orgId), text(enrollYear), text(unit),
                          text(sport), text(schoolId),   text(addon)};
    shownDispatch("Standard_Report_Coach_Total",
                  [&](TReportForm &w) { RD::dispatchCoach(w, code, RD::Variant::Shown, a); });
}

void Standard_PDF_Coach_Total(int code, const char *orgId, const char *enrollYear, const char *unit,
                              const char *sport, const char *schoolId, const char *addon) {
    const RD::Arguments a{text(orgId), text(enrollYear), text(unit),
                          text(sport), text(schoolId),   text(addon)};
    exportedDispatch("Standard_PDF_Coach_Total", code, [&](TReportForm &w, int reduced) {
        RD::dispatchCoach(w, reduced, RD::Variant::Exported, a);
    });
}

// ---- game reports by code -------------------------------------------------------------------

void Standard_Report_Game(int code, const char *orgId, int gameId, const char *sportId,
                          int testMode) {
    shownDispatch("Standard_Report_Game", [&](TReportForm &w) {
        GameDispatch::dispatchGame(w, code, text(orgId), gameId, text(sportId), testMode);
    });
}

// Written out instead of using exportedDispatch() because game codes have their own reduction,
// reduceGameCode(), with its own result type. The steps are otherwise the same: split the code,
// build with the reduced part, then choose workbook or PDF.
void Standard_PDF_Game(int code, const char *orgId, int gameId, const char *sportId, int testMode) {
    run(
        "Standard_PDF_Game",
        [&](ReportLibrary &lib) {
            const GameDispatch::SheetCode reduced = GameDispatch::reduceGameCode(code);
            lib.oneCallExport(
                true,
                [&](TReportForm &w) {
                    GameDispatch::dispatchGame(w, reduced.code, text(orgId), gameId, text(sportId),
                                               testMode);
                },
                [&](TReportForm &w) { reduced.excel ? w.SaveToExcel() : w.ExportPdf(); });
        },
        Needs::Work);
}

// ---- person and operation-log reports -------------------------------------------------------

namespace {

namespace PD = PersonDispatch;

// The shown person and log reports run under the stored server and identity.
void shownPersonDispatch(const char *what, const std::function<void(TReportForm &)> &dispatch) {
    // Same frame as shownDispatch(), with one more step before the dispatch. Both steps sit in the
    // inner try, so the title label is updated even when re-applying the settings fails.
    run(what, [&](ReportLibrary &lib) {
        lib.withShownWindow([&](TReportForm &w) {
            try {
                // Must come before the dispatch: a report that fetches its data while it is built
                // would otherwise use whatever server and identity the window held from earlier
                // work.
                lib.reapplyServerAndIdentity(w);
                dispatch(w);
            } catch (const std::exception &e) {
                qCWarning(lcDocsmith, "%s: the report failed: %s", what, e.what());
            }
            w.ShowPrintTitle();
        });
    });
}

// A paper about one person (organisation and person id), exported as PDF.
void personPaper(
    const char *what, const char *orgId, const char *personId,
    const std::function<void(TReportForm &, const QString &, const QString &)> &build) {
    // The athlete and coach papers and the logs pass through here and differ in the `build` they
    // supply. Both ids are converted once and handed over as QStrings, so the small lambdas need
    // no captured host pointers.
    run(
        what,
        [&](ReportLibrary &lib) {
            const QString org = text(orgId), person = text(personId);
            lib.oneCallExport(
                false, [&](TReportForm &w) { build(w, org, person); },
                [](TReportForm &w) { w.ExportPdf(); });
        },
        Needs::Work);
}

// A person's registration log of `kind` as a PDF paper.
void personLogPaper(const char *what, const char *orgId, const char *personId, int kind) {
    // `kind` is an int captured by value. It is 0 for AthleteLog, 1 for CoachLog, 2 for JudgeLog
    // and 3 for UserLog, and it goes between the organisation and the person in the window call.
    personPaper(what, orgId, personId, [kind](TReportForm &w, const QString &o, const QString &p) {
        w.BuildPersonalLog(o, kind, p, false);
    });
}

} // namespace

void Standard_Report_Athlete_Coach(int code, const char *orgId, const char *personId) {
    const QString org = text(orgId), person = text(personId);
    shownPersonDispatch("Standard_Report_Athlete_Coach", [&](TReportForm &w) {
        PD::dispatchPerson(w, code, PD::Variant::Shown, org, person);
    });
}

void Standard_PDF_Athlete_Coach(int code, const char *orgId, const char *personId) {
    const QString org = text(orgId), person = text(personId);
    exportedDispatch("Standard_PDF_Athlete_Coach", code, [&](TReportForm &w, int reduced) {
        PD::dispatchPerson(w, reduced, PD::Variant::Exported, org, person);
    });
}

void Standard_Report_Log_Total(int code, const char *orgId, const char *operationClass,
                               const char *unit, const char *start, const char *end) {
    // Matched by position: organisation, operation class, unit, then start and end. The two ends
    // of the period are passed as the host wrote them; nothing here checks their format or that
    // start comes before end.
    const PD::LogArguments a{text(orgId), text(operationClass), text(unit), text(start), text(end)};
    shownDispatch("Standard_Report_Log_Total",
                  [&](TReportForm &w) { PD::dispatchLog(w, code, PD::Variant::Shown, a); });
}

void Standard_PDF_Log_Total(int code, const char *orgId, const char *operationClass,
                            const char *unit, const char *start, const char *end) {
    const PD::LogArguments a{text(orgId), text(operationClass), text(unit), text(start), text(end)};
    exportedDispatch("Standard_PDF_Log_Total", code, [&](TReportForm &w, int reduced) {
        PD::dispatchLog(w, reduced, PD::Variant::Exported, a);
    });
}

void AthletePaper(const char *orgId, const char *athleteId) {
    personPaper(
        "AthletePaper", orgId, athleteId,
        [](TReportForm &w, const QString &o, const QString &p) { w.AthletePaper(o, p, true); });
}

void AthletePaper_School(const char *orgId, const char *athleteId) {
    personPaper("AthletePaper_School", orgId, athleteId,
                [](TReportForm &w, const QString &o, const QString &p) {
                    w.AthletePaperSchool(o, p, true);
                });
}

void AthletePaper_School_Approve(const char *orgId, const char *athleteId) {
    personPaper("AthletePaper_School_Approve", orgId, athleteId,
                [](TReportForm &w, const QString &o, const QString &p) {
                    w.AthletePaperSchoolApprove(o, p, true);
                });
}

void CoachPaper(const char *orgId, const char *staffId) {
    personPaper(
        "CoachPaper", orgId, staffId,
        [](TReportForm &w, const QString &o, const QString &p) { w.CoachPaper(o, p, true); });
}

void CoachPaper_Enroll(const char *orgId, const char *staffId) {
    personPaper(
        "CoachPaper_Enroll", orgId, staffId,
        [](TReportForm &w, const QString &o, const QString &p) { w.CoachPaperEnroll(o, p, true); });
}

void AthleteLog(const char *orgId, const char *athleteId) {
    personLogPaper("AthleteLog", orgId, athleteId, 0);
}

void CoachLog(const char *orgId, const char *staffId) {
    personLogPaper("CoachLog", orgId, staffId, 1);
}

void JudgeLog(const char *orgId, const char *staffId) {
    personLogPaper("JudgeLog", orgId, staffId, 2);
}

void UserLog(const char *orgId, const char *staffId) {
    personLogPaper("UserLog", orgId, staffId, 3);
}

// ---- results-service bulletins --------------------------------------------------------------

namespace {

// One call for both bulletin exports, so they pass the same arguments in the same order. The text
// that comes back is the dispatcher's; what to do with it is left to the caller.
QString bulletinOrFailure(TReportForm &w, int code, const char *orgId, int gameId,
                          const char *sportId, int reserved, int scheduleId, int heatNo) {
    return GameDispatch::dispatchBulletin(w, code, text(orgId), gameId, text(sportId), reserved,
                                          scheduleId, heatNo);
}

} // namespace

void Standard_Report_VRS(int code, const char *orgId, int gameId, const char *sportId, int reserved,
                         int scheduleId, int heatNo) {
    run("Standard_Report_VRS", [&](ReportLibrary &lib) {
        lib.withShownWindow([&](TReportForm &w) {
            try {
                lib.reapplyServerAndIdentity(w);
                // The returned text is dropped here, since the bulletin stays in the shown window;
                // Standard_PDF_VRS hands it to the library instead.
                bulletinOrFailure(w, code, orgId, gameId, sportId, reserved, scheduleId, heatNo);
            } catch (const std::exception &e) {
                qCWarning(lcDocsmith, "Standard_Report_VRS: the bulletin failed: %s", e.what());
            }
            w.ShowPrintTitle();
        });
    });
}

void Standard_PDF_VRS(int code, const char *orgId, int gameId, const char *sportId, int reserved,
                      int scheduleId, int heatNo) {
    run(
        "Standard_PDF_VRS",
        [&](ReportLibrary &lib) {
            // Bulletins have a third format, Word, so the reduced code carries a Format value in
            // place of the `excel` flag that the other exports use.
            const GameDispatch::ExportCode reduced = GameDispatch::reduceBulletinCode(code);
            lib.oneCallExport(
                true,
                [&](TReportForm &w) {
                    // A failure paper is no bulletin to hand over as one: the host says why.
                    lib.fail(bulletinOrFailure(w, reduced.code, orgId, gameId, sportId, reserved,
                                               scheduleId, heatNo));
                },
                [&](TReportForm &w) {
                    // There is no default branch, so a compiler can warn when a Format value is
                    // added and not handled here.
                    switch (reduced.format) {
                    case GameDispatch::Format::Excel:
                        return w.SaveToExcel();
                    case GameDispatch::Format::Word:
                        return w.SaveToDoc();
                    case GameDispatch::Format::Pdf:
                        return w.ExportPdf();
                    }
                });
        },
        Needs::Work);
}

// ---- staff papers ---------------------------------------------------------------------------

void GameSheet_Staff(const char *orgId, int gameId, const char *sportId) {
    // Names the sport's staff paper and passes its sport. GameSheet_Delegation asks the same
    // builder for the delegation's paper and gives an empty text, because its host call has no
    // sport.
    gamePaper("GameSheet_Staff", [&](TReportForm &w) {
        GameDispatch::buildStaffPaper(w, GameDispatch::StaffPaper::Sport, text(orgId), gameId,
                                      text(sportId));
    });
}

void GameSheet_Delegation(const char *orgId, int gameId) {
    gamePaper("GameSheet_Delegation", [&](TReportForm &w) {
        GameDispatch::buildStaffPaper(w, GameDispatch::StaffPaper::Delegation, text(orgId), gameId,
                                      QString());
    });
}

// ---- athlete register lists -----------------------------------------------------------------

void Standard_AthleteList(const char *orgId, const char *unit, const char *sport, const char *addon,
                          const char *enrollYear, const char *title, int athleteType,
                          int columnSet) {
    // The null group field goes through text() in the paged export, so text() has to accept null.
    // Changes to the list belong in that export; this one adds nothing but the missing argument.
    Standard_AthleteList_PageBreak(orgId, unit, sport, addon, enrollYear, title, athleteType,
                                   columnSet, nullptr);
}

void Standard_AthleteList_PageBreak(const char *orgId, const char *unit, const char *sport,
                                    const char *addon, const char *enrollYear, const char *title,
                                    int athleteType, int columnSet, const char *groupField) {
    // Both PDF list exports log under this name, so a warning does not tell which of them the host
    // called.
    run(
        "Standard_AthleteList",
        [&](ReportLibrary &lib) {
            lib.oneCallExport(
                true,
                [&](TReportForm &w) {
                    w.StandardAthleteListPaged(text(orgId), text(unit), text(sport), text(addon),
                                               text(enrollYear), text(title), athleteType,
                                               columnSet, text(groupField));
                },
                [](TReportForm &w) { w.ExportPdf(); });
        },
        Needs::Work);
}

void Standard_AthleteList_Report(const char *orgId, const char *unit, const char *sport,
                                 const char *addon, const char *enrollYear, const char *title,
                                 int athleteType, int columnSet, const char *groupField) {
    // The shown twin of the PDF export above: same window method, same arguments in the same
    // order, so a new argument has to be added in both. It exports nothing; the list stays in the
    // window.
    run("Standard_AthleteList_Report", [&](ReportLibrary &lib) {
        lib.withShownWindow([&](TReportForm &w) {
            w.StandardAthleteListPaged(text(orgId), text(unit), text(sport), text(addon),
                                       text(enrollYear), text(title), athleteType, columnSet,
                                       text(groupField));
            w.ShowPrintTitle();
        });
    });
}

} // extern "C"
