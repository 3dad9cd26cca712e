#pragma once
// TReportForm: the report library's one report window, a title bar over the report frame
// `myRVE`. Its operations hand the host's requests to the frame and to the frame's two server
// clients; the window itself reports nothing. The print library builds the same window in its
// own flavour: its frame variant, the host's show and hide callbacks, the work values it keeps.

#include <QJsonArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QToolButton;
class TRVE_Frame;
class TRVE_FrameOutput;
class TReportQueryLink;

class TReportForm : public QWidget {
    Q_OBJECT
public:
    using CloseCallback = std::function<void()>;
    using HostCallback = void (*)();
    enum class Flavour { Docsmith, Paperline };

    explicit TReportForm(QWidget *owner = nullptr, Flavour flavour = Flavour::Docsmith);
    Flavour flavour() const { return m_flavour; }
    ~TReportForm() override;

    // The window the library works with; recorded at creation.
    static TReportForm *CurrentWindow();
    static void SetCurrentWindow(TReportForm *window);

    void SetCloseCallback(CloseCallback callback) { m_closeCallback = std::move(callback); }
    void SetAfterFormClose(CloseCallback callback) { SetCloseCallback(std::move(callback)); }
    // Called after each show and each hide of the window; a show with one installs the frame's
    // title routine, so the title strip follows the print title from then on.
    void SetAfterFormShow(HostCallback callback) { m_afterShow = callback; }
    void SetAfterFormHide(HostCallback callback) { m_afterHide = callback; }
    // Values a host may leave with the window; nothing acts on them.
    void SetAfterWorkStart(int value) { m_workStartValue = value; }
    void SetAfterWorkEnd(int value) { m_workEndValue = value; }
    int AfterWorkStart() const { return m_workStartValue; }
    int AfterWorkEnd() const { return m_workEndValue; }
    void HideWindow();
    void QuitWindow() { close(); }
    void ShowTitle(const QString &text) { SetTitleText(text); }
    void SetTitle(const QString &text);
    void SetEnrollYear(const QString &year);
    void SetPageOrientation(int orientation);
    void SetShowKeyCells();
    void SetNotShowKeyCells();
    void SetPosition(int left, int top, int width, int height);
    void SetKeys(const QString &signKey, const QString &cipherKey);
    void SetOrgServer(const QString &address, int port);
    void SetUser(const QString &orgId, const QString &userId, const QString &staffId);
    void SetUserWithPass(const QString &orgId, const QString &userId, const QString &staffId,
                         const QString &password);
    // The logo on the report pages: the organisation's picture in the report-logo cache, or none.
    void ShowOrganisationLogo(const QString &orgId);
    void SetPrnTitle(const QString &title);
    void SetTitleText(const QString &text);
    void ShowPrintTitle();
    int GetExportState() const;
    QString GetExportFileName() const;
    // The road of the last export said it failed: waiting for it is pointless.
    bool ExportRoadFailed() const;

    void StandardCommonTable(const QString &sql, const QString &fields, const QString &captions,
                             const QString &specs, const QString &sectionFields,
                             const QString &title, const QString &subtitle, const QString &footer,
                             int append, int orientation, int numberWidth);
    void StandardCommonTableEx(const QString &sql, const QString &fields, const QString &captions,
                               const QString &specs, const QString &sectionFields,
                               const QString &title, const QString &subtitle, const QString &footer,
                               int append, int orientation, int numberWidth, int moveToTop);
    void ShowTableWithNext(const QString &sql, const QString &fields, const QString &captions,
                           const QString &specs, const QString &sectionFields, const QString &title,
                           const QString &subtitle, const QString &footer, int append,
                           int orientation, int numberWidth, int moveToTop) {
        StandardCommonTableEx(sql, fields, captions, specs, sectionFields, title, subtitle, footer,
                              append, orientation, numberWidth, moveToTop);
    }
    void StandardCommonTableNarrow(const QString &sql, const QString &fields,
                                   const QString &captions, const QString &specs,
                                   const QString &sectionFields, const QString &title,
                                   const QString &subtitle, const QString &footer, int append,
                                   int orientation);
    void StandardJumpTable(const QString &sql, const QString &fields, const QString &captions,
                           const QString &specs, const QString &sectionFields, const QString &title,
                           const QString &subtitle, const QString &footer, int append,
                           int orientation, int numberWidth, int linkStyle, const QString &links);
    // The rows stay the caller's; null rows give the filling's failure paper.
    // `unseenRowsAgain`, `whyNoRows`: see TRVE_Frame::StandardTableFromRows.
    using RowSource = std::function<std::optional<QJsonArray>()>;
    void StandardTableFromRows(const QJsonArray *rows, const QString &fields,
                               const QString &captions, const QString &specs,
                               const QString &sectionFields, const QString &title,
                               const QString &subtitle, const QString &footer, int append,
                               int orientation, int numberWidth,
                               const RowSource &unseenRowsAgain = {},
                               const QString &whyNoRows = {});
    // Lays out a table that a fill for an unseen workbook left out of the document.
    void LayOutDeferredTable();
    void StandardDetailsPaper(const QString &fields, const QString &captions, const QString &specs,
                              const QString &sql, const QString &sqlTail, const QString &title,
                              const QString &subtitle);
    void SetDetailsPageOrientation(int orientation);
    void MoveToTop();

    void InitNewPaper(const QString &title);
    void AddTextLineToPaper(const QString &text, int textStyle, int paraStyle);
    void AddPageBreak();
    void NewTextPaper(const QString &title, const QString &text);
    void InitNewEmptyTable(const QString &specs, int rows, int columns, int textStyle,
                           int outerBorder, int gridMode);
    void InitNewTableWithTitle(const QString &captions, const QString &specs, int textStyle,
                               int outerBorder, int gridMode);
    void WriteTxtToTableRow(const QStringList *cells, int row, int vAlign);
    void AddRowToTable(const QStringList *cells, int vAlign);
    void AddUnreadableRow(const QString &why);
    void WriteUnreadableRow(int row, const QString &why);
    void WriteTableToPaper(int headingRows);
    void FinishReport();

    void SaveToExcel();
    void SaveToExcelDir(const QString &folder);
    void SaveToDoc();
    void ExportPdf();
    void LogProgress(const QString &) {}

    // --- registration report generators (report/generators) ---------------------------
    // Each replaces the document by its report, or by the failure page "无法生成报表".
    // Arguments: organisation, kind, registration year ("2024", "-1", or anything else for the
    // current one), unit, sport, additional condition appended to the row selection.
#define ARENA_KIND_GENERATOR(Name)                                                                 \
    void Name(const QString &orgId, int kind, const QString &year, const QString &unit,            \
              const QString &sport, const QString &addon);
    ARENA_KIND_GENERATOR(BuildJudgeList)
    ARENA_KIND_GENERATOR(BuildCoachCountOverview)
    ARENA_KIND_GENERATOR(BuildCoachCountTable)
    ARENA_KIND_GENERATOR(BuildJudgeCountOverview)
    ARENA_KIND_GENERATOR(BuildJudgeCountTable)
    ARENA_KIND_GENERATOR(BuildDeclaredCountsBySport)
    ARENA_KIND_GENERATOR(BuildDeclaredCountsByUnit)
    ARENA_KIND_GENERATOR(BuildQualifiedCountsBySport)
    ARENA_KIND_GENERATOR(BuildQualifiedCountsByUnit)
    ARENA_KIND_GENERATOR(BuildYouthQualifiedCounts)
    ARENA_KIND_GENERATOR(BuildYouthRegistrationCounts)
    ARENA_KIND_GENERATOR(BuildDoubleScoringRequests)
    ARENA_KIND_GENERATOR(BuildExchangeRequests)
    ARENA_KIND_GENERATOR(BuildSportChangeRequests)
    ARENA_KIND_GENERATOR(BuildSchoolApprovalResults)
    ARENA_KIND_GENERATOR(BuildSchoolApprovedList)
    ARENA_KIND_GENERATOR(BuildSchoolDeclaredSummary)
    ARENA_KIND_GENERATOR(BuildSchoolIncompleteList)
    ARENA_KIND_GENERATOR(BuildSchoolNonLocalList)
    ARENA_KIND_GENERATOR(BuildSchoolPendingList)
    ARENA_KIND_GENERATOR(BuildSchoolReturnedList)
    ARENA_KIND_GENERATOR(BuildYouthApprovalResults)
    ARENA_KIND_GENERATOR(BuildYouthApprovedList)
    ARENA_KIND_GENERATOR(BuildYouthDeclaredSummary)
    ARENA_KIND_GENERATOR(BuildYouthIncompleteList)
    ARENA_KIND_GENERATOR(BuildYouthPendingList)
    ARENA_KIND_GENERATOR(BuildYouthReturnedList)
#undef ARENA_KIND_GENERATOR
    // The second-level unit lists take no kind; the operator's staff record decides the rows.
    void BuildSubUnitDeclaredSummary(const QString &orgId, const QString &year, const QString &unit,
                                     const QString &sport, const QString &addon);
    void BuildSubUnitIncompleteList(const QString &orgId, const QString &year, const QString &unit,
                                    const QString &sport, const QString &addon);
    void BuildSubUnitEligibleList(const QString &orgId, const QString &year, const QString &unit,
                                  const QString &sport, const QString &addon);
    void BuildSubUnitNonLocalList(const QString &orgId, const QString &year, const QString &unit,
                                  const QString &sport, const QString &addon);
    // Kinds 1 to 14 of the current registration year's summaries.
    void BuildNonLocalAthleteSummary(const QString &orgId, int kind, const QString &unit,
                                     const QString &sport, const QString &addon);
    // Coach lists: 1 declared, 2 registered; a school id keeps one sports school's coaches.
    void BuildCoachList(const QString &orgId, int kind, const QString &year, const QString &unit,
                        const QString &sport, const QString &schoolId, const QString &addon);
    // The athlete register list in the columns of `columnSet`; a grouping field beginning
    // "fcsxm" or "fdbdw" gives each sport or unit its own page.
    void BuildAthleteRegisterList(const QString &orgId, const QString &unit, const QString &sport,
                                  const QString &addon, const QString &year, const QString &title,
                                  int athleteType, int columnSet, const QString &groupField);
    void StandardAthleteList(const QString &orgId, const QString &unit, const QString &sport,
                             const QString &addon, const QString &year, const QString &title,
                             int athleteType, int columnSet);
    void StandardAthleteListPaged(const QString &orgId, const QString &unit, const QString &sport,
                                  const QString &addon, const QString &year, const QString &title,
                                  int athleteType, int columnSet, const QString &groupField);

    // --- person reports and operation logs (report/generators) ---------------------------
    // An athlete's game entries (kind 1) or results (kind 2).
    void BuildAthleteGameRecords(const QString &orgId, int kind, const QString &athleteId);
    // Operation counts per user unit over a period of registration years or days; each count
    // lists its log entries in the details pane.
    void BuildOperationStatistics(const QString &orgId, const QString &start, const QString &end,
                                  const QString &unit);
    // The newest 2000 log entries of one operation class.
    void BuildOperationJournal(const QString &orgId, const QString &operationClass,
                               const QString &start, const QString &end, const QString &unit);
    // The log of one person: 0 athlete, 1 coach, 2 judge, 3 a user's own operations, 4 a user's
    // record; `full` adds the source column and the entries hidden otherwise.
    void BuildPersonalLog(const QString &orgId, int kind, const QString &personId, bool full);
    void BuildJudgeDutyResume(const QString &orgId, int kind, const QString &judgeId, int flag);
    // A coach's trainees (kind 1) or their game results (kind 3).
    void BuildCoachTraineeList(const QString &orgId, int kind, const QString &coachId, int flag);
    // The youth athlete registration form, with the photo when asked; the builder can follow a
    // page break in the current document and leaves the caret at the start when asked.
    void AthletePaper(const QString &orgId, const QString &athleteId, bool withPhoto);
    void BuildAthleteRegistrationForm(const QString &orgId, const QString &athleteId,
                                      bool withPhoto, bool append, bool moveToTop);
    // The sports-school athlete's team join and leave application and data sheet, built like
    // the registration form.
    void AthletePaperSchoolApprove(const QString &orgId, const QString &athleteId, bool withPhoto);
    void BuildTeamChangeApplication(const QString &orgId, const QString &athleteId, bool withPhoto,
                                    bool append, bool moveToTop);
    void AthletePaperSchool(const QString &orgId, const QString &athleteId, bool withPhoto);
    void BuildAthleteDataSheet(const QString &orgId, const QString &athleteId, bool withPhoto,
                               bool append, bool moveToTop);
    // The staff form of a coach, judge, game staff, school staff or user ("<staff id>_..."): in
    // enrolment mode a registered coach or judge gets the registration form with its
    // declaration page, everybody else the data form.
    void CoachPaperEnroll(const QString &orgId, const QString &staffText, bool withPhoto);
    void CoachPaper(const QString &orgId, const QString &staffText, bool withPhoto);
    void BuildStaffRegistrationForm(const QString &orgId, const QString &staffText, bool withPhoto,
                                    bool enrolment);
    // --- game entry reports (report/generators) ------------------------------------------
    // Arguments: organisation, game, sport, entry-source selector (0 live, 8 VRS, 9 IRS, other
    // test copies), then append (continue after a page break) and finish (lock the document).
    void BuildDelegationEntryList(const QString &orgId, int gameId, const QString &sportId,
                                  int entrySource, bool append, bool finish);
    void BuildEventEntryList(const QString &orgId, int gameId, const QString &sportId,
                             int entrySource, bool append, bool finish);
    // An empty (or blank) sport id counts every sport of the game.
    void BuildEntryHeadcount(const QString &orgId, int gameId, const QString &sportId,
                             int entrySource, bool append, bool finish);

    // A results bulletin of the results service (kinds 1 to 4, 9, 10) under the game-report
    // header; the sport text is "<sport id>|<event id>", the fifth argument is not used.
    // Returns why it wrote a failure paper instead (as the paper says it), empty when it did not.
    QString BuildResultsBulletin(const QString &orgId, const QString &gameId,
                                 const QString &sportAndEvent, int kind, int unused, int scheduleId,
                                 int heatNo);
    // Opens the game context and draws the game-report header of the print library (page-header
    // pane, logos, print title) from a schedule, heat and title word.
    void BeginGameReport(const QString &orgId, const QString &gameId, const QString &sportId,
                         const QString &title, int scheduleId, int heatNo);

    // The identity checks of a game (organisation managers with the identity-check power): the
    // log, the summary per operator, athlete and day, and per athlete and day. The date is empty
    // (all days), "XX" (today), "YY" (yesterday) or a day "yyyy-mm-dd".
    void BuildVerificationLog(const QString &orgId, int gameId, const QString &sportId,
                              const QString &date);
    void BuildVerificationSummary(const QString &orgId, int gameId, const QString &sportId,
                                  const QString &date);
    void BuildVerificationAthleteSummary(const QString &orgId, int gameId, const QString &sportId,
                                         const QString &date);

    // One-table game sheets: the delegation staff and a sport's staff entry forms (the live
    // staff table whatever the selector), the entry sheets by sub-event and by delegation, and
    // the event athlete roster.
    void BuildDelegationStaffForm(const QString &orgId, int gameId, int entrySource);
    void BuildStaffEntryForm(const QString &orgId, int gameId, const QString &sportId,
                             int entrySource);
    void BuildSubEventEntrySheet(const QString &orgId, int gameId, const QString &sportId,
                                 int entrySource);
    void BuildTeamEntrySheet(const QString &orgId, int gameId, const QString &sportId,
                             int entrySource);
    void BuildEventAthleteRoster(const QString &orgId, int gameId, const QString &sportId,
                                 int entrySource);

    // The combined entry form of one sport: all groups (empty selection), one group id, or "|"
    // and a group name; true when a form was written. Append adds it after a page break.
    bool BuildCombinedEntryForm(const QString &orgId, int gameId, const QString &sportId,
                                const QString &groupSelection, const QString &notice,
                                int entrySource, bool append, bool unitSections, bool moveToTop);
    // The entry forms of a sport, one per group or group name after the entry-rule check, or
    // (`combined`) one form of all groups.
    void BuildEntryForm(const QString &orgId, int gameId, const QString &sportId, int entrySource,
                        bool combined);
    void GameSheet(const QString &orgId, int gameId, const QString &sportId, int entrySource);
    void BuildEventEntryStatistics(const QString &orgId, int gameId, const QString &sportId,
                                   int entrySource, bool append, bool finish);
    // The entry summary of a game: kind below 10 the athletes of that entry source, 27 the
    // judges, 10 and more the staff of the last digit's entry source.
    void BuildEntrySummary(const QString &orgId, int gameId, int kind, bool closedOnly,
                           bool shortForm);
    // The order-of-play booklet: entry lists, head counts, statistics and the contact list.
    void BuildOrderOfPlay(const QString &orgId, int gameId, const QString &sportId,
                          int entrySource);
    void BuildContactList(const QString &orgId, int gameId, const QString &sportId, int entrySource,
                          bool moveToTop);

    // The registration totals of the frame's registration year (`SetEnrollYear`): qualified
    // (declared 0) or declared athletes grouped by unit (0), sport (1), grade (2) or birth year
    // (3), with men and women in per cent, first registrations, confirmations and those fit to
    // compete.
    void StandardTotalList(const QString &orgId, const QString &unit, const QString &sport,
                           const QString &addon, const QString &title, const QString &subtitle,
                           int athleteType, int groupBy, int declared);

    // --- documents only the print library makes (print/) ------------------------------------
    // A coach's plan forms: the lesson plan and the weekly plan for a date text (empty: the
    // placeholder date), the annual plan with the coach's athletes and the annual summary for a
    // year text; "无此教练员数据 " when the coach is not found.
    void BuildLessonPlan(const QString &orgId, const QString &staffId, const QString &date);
    void BuildWeeklyPlan(const QString &orgId, const QString &staffId, const QString &date);
    void BuildAnnualPlan(const QString &orgId, const QString &staffId, const QString &year);
    void BuildAnnualSummary(const QString &orgId, const QString &staffId, const QString &year);
    // The staff form in the print library's state: the staff id is taken whole.
    void BuildStaffRegistrationPaper(const QString &orgId, const QString &staffId, bool withPhoto,
                                     bool enrolment);
    // The gun and ammunition order plan of a shooting unit for a year.
    void BuildGunOrderPlan(const QString &orgId, const QString &unitName, const QString &year);
    // The medical record card of an athlete for a training date: a new document, or one more
    // card after a page break.
    void BuildMedicalRecordCard(const QString &orgId, const QString &athleteId,
                                const QString &trainingDate, bool newDocument);

    // The cells of the row a generator is about to write.
    QStringList RowCells;

    // Controls, named as the window's form names them.
    QFrame *Panel1 = nullptr;
    QFrame *plTitle = nullptr;
    QLabel *lbTitle = nullptr;
    QToolButton *btnHide = nullptr;
    TRVE_Frame *myRVE = nullptr;
    TRVE_FrameOutput *Output = nullptr;

public Q_SLOTS:
    void btnHideClick();
    void lbTitleDblClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void wireOutput();

    Flavour m_flavour;
    CloseCallback m_closeCallback;
    HostCallback m_afterShow = nullptr;
    HostCallback m_afterHide = nullptr;
    int m_workStartValue = 0;
    int m_workEndValue = 0;
    bool m_closing = false;
    TReportQueryLink *m_links[2] = {nullptr, nullptr}; // owned by the frame
};
