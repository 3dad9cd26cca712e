// The C exports of libDocsmith.so: texts and lists in, nothing thrown out. Each export makes sure
// a widget application exists, converts its arguments and hands over to the library.
#include "Docsmith.h"

#include "LibraryExports.h"
#include "RegistrationDispatch.h"
#include "ReportLibrary.h"
#include "ReportServerFunc.h"
#include "Report_form_vcl.h"

#include <QApplication>
#include <QLoggingCategory>

#include <exception>
#include <functional>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcDocsmith)

namespace {

enum class Needs {
    Window,  // nothing to do without widgets
    Nothing, // settings: kept for a window made later
    Work,    // a one-call export: without widgets it still ends the host's work
};

template <typename F> void run(const char *what, F &&body, Needs needs = Needs::Window) {
    try {
        // first: the library may need the application
        const bool widgets = LibraryExports::haveWidgetApplication("Docsmith");
        ReportLibrary &library = ReportLibrary::instance();
        if (widgets || needs == Needs::Nothing)
            body(library);
        else if (needs == Needs::Work)
            library.workWithoutReport();
    } catch (const std::exception &e) {
        qCWarning(lcDocsmith, "%s failed: %s", what, e.what());
    } catch (...) {
        qCWarning(lcDocsmith, "%s failed", what);
    }
}

using LibraryExports::text;

std::optional<QStringList> rowList(const char *json, const char *what) {
    return LibraryExports::cellList(json, what);
}

// Table rows: the JSON text of an array of row objects; none gives the fill's failure paper.
std::optional<QJsonArray> tableRows(const char *json) {
    if (!json)
        return std::nullopt;
    QString error;
    auto rows = ReportServerAccess::frameRowsFromJsonText(QByteArray(json), &error);
    if (!rows)
        qCWarning(lcDocsmith, "the table rows are no JSON array (%s)", qPrintable(error));
    return rows;
}

struct TableTexts {
    QString fields, captions, specs, sectionFields, title, subtitle, footer;
};

void oneCallTable(const char *what, const char *rowsJson, const TableTexts &t, int append,
                  int orientation, int numberWidth, bool excel) {
    run(
        what,
        [&](ReportLibrary &lib) {
            const std::optional<QJsonArray> rows = tableRows(rowsJson);
            lib.oneCallExport(
                true,
                [&](TReportForm &w) {
                    w.StandardTableFromRows(rows ? &*rows : nullptr, t.fields, t.captions, t.specs,
                                            t.sectionFields, t.title, t.subtitle, t.footer, append,
                                            orientation, numberWidth);
                },
                [excel](TReportForm &w) { excel ? w.SaveToExcel() : w.ExportPdf(); });
        },
        Needs::Work);
}

namespace RD = RegistrationDispatch;

// A report of a registration code in the shown window; the title label follows the print title
// also when the generator failed.
void shownDispatch(const char *what, const std::function<void(TReportForm &)> &dispatch) {
    run(what, [&](ReportLibrary &lib) {
        lib.withShownWindow([&](TReportForm &w) {
            try {
                dispatch(w);
            } catch (const std::exception &e) {
                qCWarning(lcDocsmith, "%s: the report failed: %s", what, e.what());
            }
            w.ShowPrintTitle();
        });
    });
}

// A report of a registration code built in the hidden window, exported and delivered.
void exportedDispatch(const char *what, int code,
                      const std::function<void(TReportForm &, int)> &dispatch) {
    run(
        what,
        [&](ReportLibrary &lib) {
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

void ReportSetPosition(int left, int top, int width, int height) {
    run(
        "ReportSetPosition", [&](ReportLibrary &lib) { lib.setPosition(left, top, width, height); },
        Needs::Nothing);
}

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

void ReportSetPrnTitle(const char *title) {
    run("ReportSetPrnTitle", [&](ReportLibrary &lib) {
        lib.withWindow([&](TReportForm &w) { w.SetPrnTitle(text(title)); });
    });
}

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

const char *ReportVersion(void) {
    return ReportLibrarySettings::Version;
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

void WriteTxtToTableRow(const char *rowJson, int rowIndex, int verticalAlign) {
    run("WriteTxtToTableRow", [&](ReportLibrary &lib) {
        lib.withWindow([&](TReportForm &w) {
            if (const auto cells = rowList(rowJson, "WriteTxtToTableRow"))
                w.WriteTxtToTableRow(&*cells, rowIndex, verticalAlign);
        });
    });
}

void AddRowToTable(const char *rowJson, int verticalAlign) {
    run("AddRowToTable", [&](ReportLibrary &lib) {
        lib.withWindow([&](TReportForm &w) {
            if (const auto cells = rowList(rowJson, "AddRowToTable"))
                w.AddRowToTable(&*cells, verticalAlign);
        });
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
    constexpr int kNumberWidth = 40;
    constexpr int kLinkTextStyle = 33;
    run("StandardJumpTable", [&](ReportLibrary &lib) {
        lib.withShownWindow([&](TReportForm &w) {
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
            w.StandardDetailsPaper(text(fields), text(captions), text(columnSpecs), text(sql),
                                   text(sqlTail), text(title), text(subtitle));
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

void ReportSaveToPDFFile(const char *targetFileName) {
    run("ReportSaveToPDFFile", [&](ReportLibrary &lib) { lib.pdfExportTo(text(targetFileName)); });
}

// ---- one-call table exports -----------------------------------------------------------------

void StandardTablePDF(const char *rowsJson, const char *fields, const char *captions,
                      const char *columnSpecs, const char *sectionFields, const char *title,
                      const char *subtitle, const char *footer, int append, int orientation,
                      int numberWidth) {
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
    const RD::Arguments a{text(orgId), text(enrollYear), text(unit), text(sport), {}, text(addon)};
    shownDispatch("Standard_Report_Athlete_Total",
                  [&](TReportForm &w) { RD::dispatchAthlete(w, code, RD::Variant::Shown, a); });
}

void Standard_PDF_Athlete_Total(int code, const char *orgId, const char *enrollYear,
                                const char *unit, const char *sport, const char *addon) {
    const RD::Arguments a{text(orgId), text(enrollYear), text(unit), text(sport), {}, text(addon)};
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

// ---- athlete register lists -----------------------------------------------------------------

void Standard_AthleteList(const char *orgId, const char *unit, const char *sport, const char *addon,
                          const char *enrollYear, const char *title, int athleteType,
                          int columnSet) {
    Standard_AthleteList_PageBreak(orgId, unit, sport, addon, enrollYear, title, athleteType,
                                   columnSet, nullptr);
}

void Standard_AthleteList_PageBreak(const char *orgId, const char *unit, const char *sport,
                                    const char *addon, const char *enrollYear, const char *title,
                                    int athleteType, int columnSet, const char *groupField) {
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
