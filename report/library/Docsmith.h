/* The C interface of the report library libDocsmith.so, for hosts that bind it by name.
 * Texts are UTF-8 and zero-terminated; a null text counts as empty. Row lists and rows are the
 * UTF-8 JSON text of an array (of texts, or of row objects keyed by field name). Every function
 * runs on the host's user-interface thread; only ReportLastFailure reports an error to the host. */
#ifndef DOCSMITH_H
#define DOCSMITH_H

#ifdef __cplusplus
extern "C" {
#endif
#if defined(__GNUC__)
#pragma GCC visibility push(default) /* the only symbols the library shows */
#endif

typedef void (*DocsmithWorkCallback)(void);
typedef void (*DocsmithExportEndCallback)(const char *fileName); /* valid during the call only */

/* window and settings */
void ReportCreateForm(void);
void ReportShowForm(void);
void ReportCloseForm(void);
void ReportSetPosition(int left, int top, int width, int height);
void ReportSetOrgServer(const char *serverAddress, int port);
void ReportSetUserID(const char *orgId, const char *userId, const char *staffId,
                     const char *functionPass);
void ReportSetPrnTitle(const char *title);
void ReportSetAfterWorkStart(DocsmithWorkCallback callback);
void ReportSetAfterWorkEnd(DocsmithWorkCallback callback);
void ReportSetAfterExportEnd(DocsmithExportEndCallback callback);
const char *ReportVersion(void);
/* why the last one-call export (the _PDF_ exports) made no document, as its failure paper says
 * it; "" when it made one. Valid until the next export. */
const char *ReportLastFailure(void);

/* piecewise reports */
void InitNewEmptyTable(const char *columnSpecs, int rows, int columns, int textStyle,
                       int outerBorder, int gridMode);
void InitNewTableWithTitle(const char *captions, const char *columnSpecs, int textStyle,
                           int outerBorder, int gridMode);
void WriteTxtToTableRow(const char *rowJson, int rowIndex, int verticalAlign);
void AddRowToTable(const char *rowJson, int verticalAlign);
void InitNewPaper(const char *title);
void AddTextLineToPaper(const char *text, int textStyle, int paraStyle);
void WriteTableToPaper(int headingRows);
void FinishReport(void);
void AddPageBreak(void);

/* registration reports by report-type code: athletes 100 to 193, coaches and judges 210 to 331;
 * the PDF twins build in the hidden window, export (code + 2000: spreadsheet) and deliver */
void Standard_Report_Athlete_Total(int code, const char *orgId, const char *enrollYear,
                                   const char *unit, const char *sport, const char *addon);
void Standard_PDF_Athlete_Total(int code, const char *orgId, const char *enrollYear,
                                const char *unit, const char *sport, const char *addon);
void Standard_Report_Coach_Total(int code, const char *orgId, const char *enrollYear,
                                 const char *unit, const char *sport, const char *schoolId,
                                 const char *addon);
void Standard_PDF_Coach_Total(int code, const char *orgId, const char *enrollYear, const char *unit,
                              const char *sport, const char *schoolId, const char *addon);

/* game reports by code 1 to 29 (PDF twin: code + 2000 workbook); testMode is the entry source */
void Standard_Report_Game(int code, const char *orgId, int gameId, const char *sportId,
                          int testMode);
void Standard_PDF_Game(int code, const char *orgId, int gameId, const char *sportId, int testMode);

/* person reports by report-type code (athletes 161 to 164, coaches 202 to 204, judges 302
 * and 330, users 401 and 402) and operation-log reports (408 journal, 409 statistics); the PDF
 * twins build in the hidden window, export (code + 2000: spreadsheet) and deliver */
void Standard_Report_Athlete_Coach(int code, const char *orgId, const char *personId);
void Standard_PDF_Athlete_Coach(int code, const char *orgId, const char *personId);
void Standard_Report_Log_Total(int code, const char *orgId, const char *operationClass,
                               const char *unit, const char *start, const char *end);
void Standard_PDF_Log_Total(int code, const char *orgId, const char *operationClass,
                            const char *unit, const char *start, const char *end);

/* one-person forms with the photo, exported as PDF: the athlete forms, the staff data form and the
 * staff registration form (staffId may carry "_" and a suffix) */
void AthletePaper(const char *orgId, const char *athleteId);
void AthletePaper_School(const char *orgId, const char *athleteId);         /* data sheet */
void AthletePaper_School_Approve(const char *orgId, const char *athleteId); /* join/leave */
void CoachPaper(const char *orgId, const char *staffId);
void CoachPaper_Enroll(const char *orgId, const char *staffId);

/* a person's registration log exported as PDF: athlete, coach, judge, a user's operations */
void AthleteLog(const char *orgId, const char *athleteId);
void CoachLog(const char *orgId, const char *staffId);
void JudgeLog(const char *orgId, const char *staffId);
void UserLog(const char *orgId, const char *staffId);

/* results-service bulletins, codes 501 to 510 (PDF twin: code + 1000 document, + 2000 workbook);
 * sportId may be "<sport id>|<event id>"; `reserved` is not read */
void Standard_Report_VRS(int code, const char *orgId, int gameId, const char *sportId, int reserved,
                         int scheduleId, int heatNo);
void Standard_PDF_VRS(int code, const char *orgId, int gameId, const char *sportId, int reserved,
                      int scheduleId, int heatNo);

/* the staff entry forms of a game's sport and of its delegations, exported as PDF */
void GameSheet_Staff(const char *orgId, int gameId, const char *sportId);
void GameSheet_Delegation(const char *orgId, int gameId);

/* athlete register lists: exported as PDF and delivered, or shown (_Report) */
void Standard_AthleteList(const char *orgId, const char *unit, const char *sport, const char *addon,
                          const char *enrollYear, const char *title, int athleteType,
                          int columnSet);
void Standard_AthleteList_PageBreak(const char *orgId, const char *unit, const char *sport,
                                    const char *addon, const char *enrollYear, const char *title,
                                    int athleteType, int columnSet, const char *groupField);
void Standard_AthleteList_Report(const char *orgId, const char *unit, const char *sport,
                                 const char *addon, const char *enrollYear, const char *title,
                                 int athleteType, int columnSet, const char *groupField);

/* one-call text paper */
void NewTextPaper(const char *title, const char *text);

/* game papers, exported as PDF and delivered: the order-of-play booklet and the entry forms of a
 * sport, from the live entries, the IRS copies (_Result) or the VRS copies (_VRS) */
void GameList(const char *orgId, int gameId, const char *sportId);
void GameList_Result(const char *orgId, int gameId, const char *sportId);
void GameList_VRS(const char *orgId, int gameId, const char *sportId);
void GameSheet(const char *orgId, int gameId, const char *sportId);
void GameSheet_Result(const char *orgId, int gameId, const char *sportId);
void GameSheet_VRS(const char *orgId, int gameId, const char *sportId);
/* one entry form of all groups of a sport */
void GameSheet_NoGroup(const char *orgId, int gameId, const char *sportId);

/* shown tables */
void StandardCommonTable(const char *sql, const char *fields, const char *captions,
                         const char *columnSpecs, const char *sectionFields, const char *title,
                         const char *subtitle, const char *footer, int append, int orientation,
                         int numberWidth);
void StandardJumpTable(const char *sql, const char *fields, const char *captions,
                       const char *columnSpecs, const char *sectionFields, const char *title,
                       const char *subtitle, const char *footer, int orientation,
                       const char *links);
void StandardDetailsPaper(const char *sql, const char *fields, const char *captions,
                          const char *columnSpecs, const char *sqlTail, const char *title,
                          const char *subtitle, int orientation);

/* document exports */
void ReportSaveToExcel(void);
void ReportSaveToExcelDir(const char *folder);
void ReportSaveToDoc(void);
void ReportSaveToPDF(void);
void ReportSaveToPDFFile(const char *targetFileName);

/* one-call table exports */
void StandardTablePDF(const char *rowsJson, const char *fields, const char *captions,
                      const char *columnSpecs, const char *sectionFields, const char *title,
                      const char *subtitle, const char *footer, int append, int orientation,
                      int numberWidth);
void StandardTableExcel(const char *rowsJson, const char *fields, const char *captions,
                        const char *columnSpecs, const char *sectionFields, const char *title,
                        const char *subtitle, const char *footer, int append, int orientation,
                        int numberWidth);

#if defined(__GNUC__)
#pragma GCC visibility pop
#endif
#ifdef __cplusplus
}
#endif

#endif /* DOCSMITH_H */
