#pragma once
// The data module's binding of the report library libDocsmith.so and the wrappers through which
// every form makes its reports. The library is loaded from the program's folder on first use,
// its exports bound by name, and it is handed its window position, callbacks, server and user;
// it stays in memory for the life of the program. Forms never call the library themselves.
//
// Every wrapper loads the library when needed, repeats a set-up that failed, hands a new login
// or server over again, then calls its export when bound. A report the user asked for that
// cannot run (library or export missing) says so; the table primitives of a paper stay silent,
// its ReportShowForm has told the user already. Texts go over as UTF-8, rows as JSON text.

#include "DmServices.h"

#include <QStringList>

#include <memory>

namespace arena::update {
class ModuleLibrary;
}

class TDMReports : public virtual TDMServices {
public:
    TDMReports();
    ~TDMReports() override;

    // Where libDocsmith.so is loaded from: the program's folder unless set (tests).
    QString ReportModuleFolder;

    // Binding.
    void LoadReportModule();
    void SetReportPosition(int left, int top, int width, int height);
    // Closes the library's window and forgets the binding; the next report binds again. Installed
    // as TDM::CloseReportModule's hook.
    void CloseReportBinding();
    // The library's export-end callback: opens the file it exported, when it exists.
    static void ReportModuleExportEnd(const char *fileName);
    bool IsReportExportBound(const char *name) const;

    // Table primitives of a paper built row by row.
    void ReportShowForm();
    void ReportSetPrnTitle(const QString &title);
    void InitNewPaper(const QString &title);
    void AddPageBreak();
    void AddTextLineToPaper(const QString &text, int textStyle, int paraStyle);
    void InitNewTableWithTitle(const QString &captions, const QString &specs, int textStyle,
                               int borderWidth, int gridMode);
    void AddRowToTable(const QStringList &cells, int verticalAlign);
    void WriteTableToPaper(int headingRows);
    void FinishReport();
    void ReportSaveToExcel();

    // One-call tables. Rows are the caller's (or the engine's) and are only read.
    void StandardTableExcel(const JsonValue *rows, const QString &fields, const QString &captions,
                            const QString &specs, const QString &title, const QString &subtitle,
                            int orientation);
    void StandardTableExcelEx(const JsonValue *rows, const QString &fields, const QString &captions,
                              const QString &specs, const QString &sectionField,
                              const QString &title, const QString &subtitle, const QString &footer,
                              int append, int orientation, int numberWidth);
    void StandardTablePDFRows(const JsonValue *rows, const QString &fields, const QString &captions,
                              const QString &specs, const QString &title, const QString &subtitle,
                              int orientation);
    void StandardTablePDFRowsEx(const JsonValue *rows, const QString &fields,
                                const QString &captions, const QString &specs,
                                const QString &sectionField, const QString &title,
                                const QString &subtitle, const QString &footer, int append,
                                int orientation, int numberWidth);
    // Runs the query itself ("没有查询数据！" when it gives no rows), then exports to PDF.
    void StandardTablePDF(const QString &sql, const QString &fields, const QString &captions,
                          const QString &specs, const QString &title, const QString &subtitle,
                          int orientation);
    void StandardTablePDFEx(const QString &sql, const QString &fields, const QString &captions,
                            const QString &specs, const QString &sectionField, const QString &title,
                            const QString &subtitle, const QString &footer, int append,
                            int orientation, int numberWidth);
    // The library runs the query and shows the table in its window.
    void StandardCommonTable(const QString &sql, const QString &fields, const QString &captions,
                             const QString &specs, const QString &title, const QString &subtitle,
                             int orientation);
    void StandardCommonTableGrouped(const QString &sql, const QString &fields,
                                    const QString &captions, const QString &specs,
                                    const QString &sectionField, const QString &title,
                                    const QString &subtitle, int orientation);
    void StandardCommonTableEx(const QString &sql, const QString &fields, const QString &captions,
                               const QString &specs, const QString &sectionField,
                               const QString &title, const QString &subtitle, const QString &footer,
                               int append, int orientation, int numberWidth);
    void StandardJumpTable(const QString &sql, const QString &fields, const QString &captions,
                           const QString &specs, const QString &sectionField, const QString &title,
                           const QString &subtitle, const QString &footer, int orientation,
                           const QString &links);
    void StandardDetailsPaper(const QString &sql, const QString &fields, const QString &captions,
                              const QString &specs, const QString &tail, const QString &title,
                              const QString &subtitle, int orientation);

    // One-call papers and typed reports; the kinds are the caller's report-type codes.
    void NewTextPaper(const QString &title, const QString &body);
    void AthletePaper_School(const QString &orgId, const QString &athleteId);
    void AthletePaper_School_Approve(const QString &orgId, const QString &athleteId);
    void Standard_AthleteList(const QString &orgId, const QString &unit, const QString &sport,
                              const QString &condition, const QString &enrollYear,
                              const QString &title, int athleteKind, int columnSet);
    void Standard_AthleteList_Report(const QString &orgId, const QString &unit,
                                     const QString &sport, const QString &condition,
                                     const QString &enrollYear, const QString &title,
                                     int athleteKind, int reportKind, const QString &last);
    void Standard_Report_Game(int kind, const QString &orgId, int gameId, const QString &sportId,
                              int testMode);
    void Standard_Report_Athlete_Total(int kind, const QString &orgId, const QString &enrollYear,
                                       const QString &unit, const QString &sport,
                                       const QString &condition);
    void Standard_Report_Coach_Total(int kind, const QString &orgId, const QString &enrollYear,
                                     const QString &unit, const QString &sport,
                                     const QString &further, const QString &condition);
    void Standard_Report_Athlete_Coach(int kind, const QString &orgId, const QString &personId);
    void Standard_Report_Log_Total(int kind, const QString &orgId, const QString &logKind,
                                   const QString &unit, const QString &start, const QString &end);
    // Results-service reports: kinds below 100 are raised by 500 (2 gives 502); heat -1 for all.
    // A bulletin that the library could not make is said in a message, and no file is shown.
    void Standard_PDF_VRS(int kind, const QString &orgId, int gameId, const QString &sport,
                          int scheduleId, int heat);

    // Documents made by the server (byServer) or by the library. The server road sends the kind
    // without its format offset and saves or opens what comes back.
    void Standard_PDF_Game(int kind, const QString &orgId, int gameId, const QString &sportId,
                           int testMode, bool byServer);
    void Standard_PDF_Athlete_Total(int kind, const QString &orgId, const QString &enrollYear,
                                    const QString &unit, const QString &sport,
                                    const QString &condition, bool byServer);
    // The receiving steps of a server document, for every answer whose first row carries
    // "returndoc", "doctype", "content", "title" and "docurl": saves and opens the document, or
    // opens the address. A null answer shows the engine's last error. True when something opened.
    bool ReceiveServerDocument(Answer answer);

private:
    struct Binding;
    // The bound export, or null; loads, repeats a failed set-up and re-hands a changed login first.
    void *reportEntry(const char *name, bool tellUser);
    template <class Fn> Fn entry(const char *name, bool tellUser = true) {
        return reinterpret_cast<Fn>(reportEntry(name, tellUser));
    }
    bool runSetup();
    bool handIdentity();
    bool saveAndOpenDocument(const QString &title, const QString &content, int docType);

    std::unique_ptr<Binding> m_binding;
};
