/* The C interface of the print library libPaperline.so, for hosts that bind it by name.
 * Texts are UTF-8 and zero-terminated; a null text counts as empty. Cell lists are the UTF-8
 * JSON text of an array of texts. Flags count by their lowest byte only. Every function runs on
 * the host's user-interface thread; while the library has no window, the functions that work on
 * it do nothing. The library keeps its settings for the whole process and replays them onto
 * every window it creates. */
#ifndef PAPERLINE_H
#define PAPERLINE_H

#ifdef __cplusplus
extern "C" {
#endif
#if defined(__GNUC__)
#pragma GCC visibility push(default) /* the only symbols the library shows */
#endif

typedef void (*PaperlineCallback)(void);

/* window and settings */
void ReportCreateForm(void);
void ReportShowForm(void);
void ReportCloseForm(void); /* hides the window; its document stays */
void ReportQuitForm(void);  /* closes and frees the window */
void ReportSetTitle(const char *title);
void ReportShowString(const char *text);
void ReportSetPrnTitle(const char *printTitle);
void ReportSetEnrollYear(const char *year);
const char *ReportGetDLLVersion(void);
void ReportSetPosition(int left, int top, int width, int height);
void ReportSetOrgServer(const char *serverHost, int port);
void ReportSetUserID(const char *orgId, const char *userId, const char *staffId);
void ReportMoveToTop(void);
void SetPageOrientation(int orientation);
void SetDetailsPageOrientation(int orientation);
void SetShowKeyCells(void);
void SetNotShowKeyCells(void);

/* callbacks and work values */
void ReportSetAfterFormShow(PaperlineCallback callback);
void ReportSetAfterFormHide(PaperlineCallback callback);
void ReportSetAfterFormClose(PaperlineCallback callback); /* after the library forgot the window */
void ReportSetAfterWorkStart(int value);
void ReportSetAfterWorkEnd(int value);

/* query tables: the organisation server runs the SQL text */
void StandardTable(const char *sql, const char *fields, const char *captions,
                   const char *columnSpecs, const char *sectionFields, const char *title,
                   const char *subtitle, const char *footer, int append, int orientation,
                   int numberWidth);
void StandardTableWithNext(const char *sql, const char *fields, const char *captions,
                           const char *columnSpecs, const char *sectionFields, const char *title,
                           const char *subtitle, const char *footer, int append, int orientation,
                           int numberWidth);
void StandardJumpTable(const char *sql, const char *fields, const char *captions,
                       const char *columnSpecs, const char *sectionFields, const char *title,
                       const char *subtitle, const char *footer, int append, int orientation,
                       int numberWidth, int linkTextStyle, const char *links);

/* table and paper primitives */
void InitDetailsPaper(const char *fields, const char *captions, const char *columnSpecs,
                      const char *sql, const char *sqlTail, const char *title,
                      const char *subtitle);
void InitNewEmptyTable(const char *columnSpecs, int rows, int columns, int textStyle,
                       int outerBorder, int gridMode);
void InitNewTableWithTitle(const char *captions, const char *columnSpecs, int textStyle,
                           int outerBorder, int gridMode);
void WriteTxtToTableRow(const char *cellsJson, int rowIndex, int verticalAlign);
void AddRowToTable(const char *cellsJson, int verticalAlign);
void WriteTableToPaper(int headingRows);
void InitNewPaper(const char *title);
void AddTextLineToPaper(const char *text, int textStyle, int paraStyle);
void AddPageBreak(void);
void FinishReport(void);
void NewTextPaper(const char *title, const char *text);

/* saves of the window's document, each with its save dialog */
void ReportSaveToExcel(void);
void ReportSaveToExcelDir(const char *folder);
void ReportSaveToDoc(void);
void ReportSaveToPDF(void);

/* one-call papers of the registration data */
void Print_Standard_AthleteList(const char *orgId, const char *unit, const char *sport,
                                const char *addon, const char *enrollYear, const char *title,
                                int athleteType, int columnSet);
void Print_Standard_AthleteList_PageBreak(const char *orgId, const char *unit, const char *sport,
                                          const char *addon, const char *enrollYear,
                                          const char *title, int athleteType, int columnSet,
                                          const char *groupField);
void Print_Standard_TotalList(const char *text1, const char *text2, const char *text3,
                              const char *text4, const char *text5, const char *text6, int value1,
                              int value2, int value3);
void PrnAthletePaper(const char *orgId, const char *athleteId, int photo);
void PrnAthletePaper_WithNext(const char *orgId, const char *athleteId, int photo, int append,
                              int moveToTop);
void PrnAthletePaper_School(const char *orgId, const char *athleteId, int flag);
void PrnAthletePaper_School_WithNext(const char *orgId, const char *athleteId, int flag, int append,
                                     int moveToTop);
void PrnAthletePaper_School_Approve(const char *orgId, const char *athleteId, int flag);
void PrnAthletePaper_School_Approve_WithNext(const char *orgId, const char *athleteId, int flag,
                                             int append, int moveToTop);
void PrnCoachPaper(const char *orgId, const char *staffId, int photo);
void PrnCoachPaper_Enroll(const char *orgId, const char *staffId, int photo);

/* game reports */
void Create_Game_Report(const char *orgId, const char *gameId, const char *sportId, int kind,
                        int unused, int scheduleId, int heatNo);
/* why the last Create_Game_Report wrote a failure paper instead of its bulletin (the paper's
 * text, saved under a name beginning "无法生成报表-"); "" when it made the bulletin */
const char *ReportGetLastFailure(void);
void New_Game_Report(const char *orgId, const char *gameId, const char *sportId,
                     const char *titleWord, int scheduleId, int heatNo);
void PrintGameList(const char *orgId, int gameId, const char *sportId);
void PrintGameList_Result(const char *orgId, int gameId, const char *sportId);
void PrintGameList_VRS(const char *orgId, int gameId, const char *sportId);
void Print_GameSheet(const char *orgId, int gameId, const char *sportId);
void Print_GameSheet_Result(const char *orgId, int gameId, const char *sportId);
void Print_GameSheet_VRS(const char *orgId, int gameId, const char *sportId);
void Print_GameSheet_NoGroup(const char *orgId, int gameId, const char *sportId);
void Print_Game_EntryTotal(const char *orgId, int gameId, int closedOnly, int brief);
void Print_Game_Judge_EntryTotal(const char *orgId, int gameId, int closedOnly, int brief);
void Print_Game_Staff_EntryTotal(const char *orgId, int gameId, int closedOnly, int brief);

/* coach plans, medical and gun papers */
void CreateCoachPlan(const char *orgId, const char *staffId, const char *date, int kind);
void Print_Medical_Paper(const char *orgId, const char *athleteId, const char *trainingDate,
                         int newDocument);
void Print_Gun_Paper(const char *orgId, const char *unitName, const char *year);

#if defined(__GNUC__)
#pragma GCC visibility pop
#endif
#ifdef __cplusplus
}
#endif

#endif /* PAPERLINE_H */
