#pragma once
// TFrmResult, the results form: one working page with several tabs (result documents, on-site
// arrangement and live results, identity checks, notices, coach training plans, shared
// documents), one active at a time. The top bar carries the game chooser; the form owns two
// results-service clients for its whole life, one per service.
//
// The class is split over files by concern:
//   Uform_result.cpp                 construction, creation, hiding, closing, the stand-in entries
//   Uform_result_pages.cpp           the tabs of the other pages and the top bar's game chooser
//   Uform_result_shell.cpp           title, mode, notice category, result-document game, layouts
//   Uform_result_game.cpp            the game chooser and the list-item action buttons
//   Uform_result_onsite_build.cpp    the on-site tab's panels, grid, LED panel and tree menu
//   Uform_result_onsite.cpp          on-site entry, game and sport set-up
//   Uform_result_tree.cpp            the schedule tree
//   Uform_result_nodes.cpp           node state, node click and double click
//   Uform_result_views.cpp           loading a node's view into the grid, the grid's edit hook
//   Uform_result_schedule.cpp        schedule editor and schedule workbook drop
//   Uform_result_publish.cpp         published reports, rank publication, public links
//   Uform_result_led.cpp             the LED panel's wiring
//   Uform_result_import.cpp          the pasted result-table import of the result-document page
//   Uform_result_templists.cpp       a document's temporary rank and record lists
//   Uform_result_teamscore.cpp       team-score tables, the sport recount, the school-score sync,
//                                    county tables, medal-and-points details
//   Uform_result_ranksummary.cpp     the rank summary of a sport group
//   Uform_result_completion.cpp      completion tables and top-eight lists
//   Uform_result_live.cpp            live entry: wiring, edit hook, discard, the shared saves
//   Uform_result_live_arrange.cpp    arrangement plan, automatic draw, lanes, start lists
//   Uform_result_live_heats.cpp      roll call, laps, heats, wind, confirmation, publication
//   Uform_result_live_trials.cpp     height and distance trials
//   Uform_result_live_prints.cpp     combined-event standings and the on-site prints
//   Uform_result_verify*.cpp         the identity-check page: building, lookup, confirmation,
//                                    reports (state and controls in VerifyPageState.h)
// Pure rules: ResultRules.h, ScheduleTree.h, NodeViews.h, LiveSaveRules.h, LiveTrialRules.h,
// LivePrintRules.h, PublishedReadRules.h, VerifyRules.h, RankImportRules.h, TeamScoreRules.h,
// RankSummaryRules.h, CompletionRules.h.

#include "CirculationRules.h"
#include "DocPageState.h"
#include "DocRules.h"
#include "HostedForm.h"
#include "LiveTrialRules.h"
#include "NodeViews.h"
#include "OnSiteNodeState.h"
#include "RankImportRules.h"
#include "VerifyPageState.h"
#include "VerifyRules.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFile;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class ScheduleTreeNode;
class ScheduleTreeView;
class JsonValue;
class TDropTarget;
class TfrmStringGrid;
class TIDCard_Frame;
class TLedPanel;
class TNullableDateEdit;
class TSQLServerFunc;
class TTwoLineList;
class TTwoLineListItem;
struct TLedSelection;

namespace results {
struct LiveSaveKind;
enum class EventShape;
enum class PublishedList;
// Has the server sum the school-group team totals of a game: 0, or the error code after its text
// was shown.
int SyncSchoolScore(TDM &dm, const QString &orgId, const QString &gameId);
// Refills the list with a sport's participation points by delegation; the first one selected.
void LoadAwardPointList(TDM &dm, TTwoLineList *list, const QString &orgId, const QString &gameId,
                        const QString &sportId);
} // namespace results

class TFrmResult : public THostedForm,
                   public TOnSiteNodeState,
                   public TVerifyPageState,
                   public TDocPageState {
    Q_OBJECT
public:
    explicit TFrmResult(TDM &dm, QWidget *parent = nullptr);
    ~TFrmResult() override;

    // ---- entry points of the page switcher ----
    void SetNoticeCategory(int category);
    void OpenNoticesManage();
    void OpenNoticesQuery();
    void OpenResultDocManage();
    void OpenResultDocQuery();
    void OpenLiveResults();
    void OpenBoneAgeVerification();
    void OpenEntryVerification();

    // ---- shell ----
    void SetManageMode(int mode);
    void SetResultDocGame(int gameId, const QString &gameName);
    void UpdateTitle(const QString &suffix);

    // ---- on-site page ----
    void SetEntryGame(int gameId, const QString &gameName);
    void ShowLiveResultsGame();
    void ResetNodeState();
    void BuildScheduleTree(ScheduleTreeView *tree, const QString &match, int &leafLevel);
    void RefreshScheduleTree(ScheduleTreeView *tree, int &leafLevel);
    // Replaces what the schedule tree holds by the tree of the schedule list's rows.
    static void FillScheduleTree(ScheduleTreeView *tree, const JsonValue *rows,
                                 const QString &gameName, const QString &sportName, int judgePower);
    void PublishNodeReport(int docType, int scheduleId, int heatNo);
    void UnpublishNodeReport(int docType, int scheduleId, int heatNo);
    // Loads the view of the node state's document kind into the grid (the read, the lists, the
    // title, read-only as the node is); the live-entry saves reload through it.
    void LoadNodeView();
    // The same with the given lists, the round in the title or not; the read's code.
    int LoadNodeView(const results::NodeViewLists &lists, bool withRound);
    // The lists of a document kind for the node state and the on-site sport.
    results::NodeViewLists NodeViewListsOf(int docType) const;
    // What chooses among the variants of a view's lists, from the node state and the sport.
    results::NodeViewContext NodeContext() const;
    // The tree level of a node (the root is 1); 0 for none.
    static int NodeLevel(const QTreeWidgetItem *node);
    static int NodeLevel(const ScheduleTreeNode *node);
    // The LED feeds' view of the node state.
    TLedSelection LedSelection() const;

    // ---- result-document page ----
    void ShowResultDocGameQuery();
    void ShowResultDocGameManage();
    // A rule-named document (empty schedule id) or one for the chosen schedule item; true when
    // the file existed and was handed on.
    bool UploadRuleNamedFile(const QString &path, const QString &scheduleId);
    // A workbook handed to its upload or import by the keywords of its name.
    int UploadWorkbookByKeyword(const QString &path, const QString &scheduleId);
    // The score menus' visibility for the chosen game; the score pages add their entries here.
    void ApplyScoreMenus();

    // ---- notices ----
    void RefreshNoticeList();
    void LoadNotices(const QString &unit);
    void LoadNoticeList(const QString &unit, int funcmode);
    bool UploadNoticeFile(const QString &path);

    // ---- coach plans ----
    // Shows the coach-plan page in a mode for one school, its tree under that root caption.
    void OpenCoachPlans(int mode, const QString &schoolId, const QString &rootCaption);
    void LoadCoachPlanTree(const QString &schoolId, int groupFlag, int onlyWithPlans);
    void LoadPlanList(const QString &schoolId, const QString &staffId, const QString &planYear,
                      const QString &planMonth, int docClass, int docType);
    void PreparePlanUpload(const QString &path);
    bool UploadPlanFile(const QString &path, const QString &newName);

    // ---- form-wide state ----
    int PageKind = 0; // 0 none, 1 result documents, 2 on-site, 3 entry check, 4 bone age, 7 notices
    int PageMode = 4; // 3 manage, 4 query
    int NoticeCategory = 0;
    std::unique_ptr<TSQLServerFunc> ArrangeClient; // on-site page, arrangement service
    std::unique_ptr<TSQLServerFunc> InfoClient;    // result-document page, information service
    int EntryGameID = -1;
    QString EntryGameName;
    QStringList GameIDs, GameOrgIDs, GameWebAddresses; // parallel to cmbEntryGame's items
    QStringList GameSportIDs;                          // parallel to the sport list loaded last
    int ScheduleLeafLevel = -1;
    bool GameHasAwardEvents = false;
    bool RankImportMode = false;
    bool UserChangePending = false;
    int LastMouseX = 0, LastMouseY = 0;
    QStringList RankImportColumns;
    int StaffGroupNo = 0;
    bool IDCardFrameReady = false, FaceFrameReady = false;
    int CoachGroupFlag = 1, CoachOnlyWithPlans = 1;
    bool CoachListQueryMode = false, CoachListOptionTouched = false;
    QString CoachPlanSchoolID, CoachTreeRootText;
    int CoachTreePlanLevel = 0;
    int DroppedDocKind = 0;

    // ---- on-site game and sport ----
    int LiveGameID = 0;
    QString LiveGameName;
    QString LiveSportName, LiveSportID, LiveSportEnroll;
    QString LiveEditorSportID; // the sport whose editor pick lists were loaded last
    int LiveJudgePower = -1;

    // ---- controls: tabs and game chooser ----
    QTabWidget *TabControl1 = nullptr;
    QWidget *tabResultDoc = nullptr, *tabResultVRS = nullptr, *tabVerify = nullptr,
            *tabNotice = nullptr, *tabCoachPlan = nullptr, *tabCommonDoc = nullptr;
    QWidget *plQueryGame = nullptr;
    QComboBox *cmbEntryGame = nullptr;
    QLabel *ImageSport = nullptr;

    // ---- on-site tab ----
    QWidget *plResultVRS_Left = nullptr, *Panel13 = nullptr;
    QComboBox *cmbGameSport_VRS = nullptr;
    QLabel *lbGameName_VRS = nullptr;
    ScheduleTreeView *treeSchedlues = nullptr;
    QLabel *imgQRCode = nullptr;
    TDropTarget *dtScheduleList = nullptr;
    QWidget *plResultVRS_ArrangeInfo = nullptr;
    QComboBox *edtScheduleGender_VRS = nullptr, *edtScheduleGroup_VRS = nullptr,
              *edtScheduleEvent_VRS = nullptr, *edtScheduleRound_VRS = nullptr;
    QLineEdit *edtScheduleMatch_VRS = nullptr, *edtScheduleVenue_VRS = nullptr,
              *edtScheduleTime_VRS = nullptr;
    TNullableDateEdit *edtScheduleDate_VRS = nullptr;
    QPushButton *btnAddSchedule_VRS = nullptr, *btnSaveSchedule_VRS = nullptr,
                *btnDeleteSchdule_VRS = nullptr;
    QWidget *plResultFuntion = nullptr;
    // Panels of the function panel: the save panels are shown by the live-entry edit hook.
    QWidget *plSavePlanList = nullptr, *plbtnStartList = nullptr, *plBtnCheckList = nullptr,
            *plCheckAll = nullptr, *plBtnLapResult = nullptr, *plBtnLapResultNew = nullptr,
            *plBtnHeatResult = nullptr, *plResultWind = nullptr, *plResultHeight = nullptr,
            *plSaveResultHeight = nullptr, *plResultDistance = nullptr,
            *plSaveResultDistance = nullptr;
    QPushButton *btnSavePlanList = nullptr, *btnSaveStartList = nullptr,
                *btnSaveCheckList = nullptr, *btnCheckAll = nullptr, *btnSaveLapResult = nullptr,
                *btnNextLapNo = nullptr, *btnSaveResultHeat = nullptr, *btnSaveResultWind = nullptr,
                *btnHeightNew = nullptr, *btnLastHeightNo = nullptr, *btnNextHeightNo = nullptr,
                *btnSaveResultHeight = nullptr, *btnSumDistance = nullptr,
                *btnDistanceNext = nullptr, *btnSaveResultDistance = nullptr;
    QLineEdit *edtResultWind = nullptr, *edtNewHeight = nullptr;
    TfrmStringGrid *ResultGrid_VRS = nullptr;
    TLedPanel *plLED = nullptr;
    QMenu *pmVRS = nullptr;
    QAction *mArrangeAuto = nullptr, *mLaneExchange = nullptr, *mPublishStartList = nullptr,
            *mUnPublishStartList = nullptr, *mSaveCheckList = nullptr,
            *mConfirmResultRound = nullptr, *mPublishResultHeat = nullptr,
            *mUnPublishResultHeat = nullptr, *mPublishResult = nullptr, *mUnPublishResult = nullptr,
            *mResultListAllround = nullptr, *mPrintStartList = nullptr,
            *mPrintStartListHeat = nullptr, *mPrintCheckList = nullptr,
            *mPrintResultListHeat = nullptr, *mPrintResultList = nullptr,
            *mPrintResultAllround = nullptr, *mPrintRankList = nullptr,
            *mPublishReportStartlist = nullptr, *mUnPublishReportStartlist = nullptr,
            *mPublishReportResultlist = nullptr, *mUnPublishReportResultlist = nullptr,
            *mPublishReportResultlistA = nullptr, *mUnPublishReportResultlistA = nullptr,
            *mPublishReportRanklist = nullptr, *mUnPublishReportRanklist = nullptr,
            *mViewPublishedReport = nullptr, *mPublishEventRank = nullptr,
            *mUnPublishEventRank = nullptr;

    // ---- result-document tab (its page builds on these) ----
    QScrollArea *sbResultInfo = nullptr;
    QWidget *plResultInfo = nullptr, *plResultDoc_Right = nullptr, *plDocs = nullptr,
            *plListResults = nullptr, *plRankImport = nullptr, *plDocFunc = nullptr,
            *plResultArrange_Func = nullptr, *plResultDoc_ArrangeInfo = nullptr;
    TTwoLineList *ListSchdules = nullptr, *ListResults = nullptr;
    QLabel *lbTarget1_Title = nullptr, *lbTarget2_Title = nullptr;
    TDropTarget *dtResultDoc = nullptr, *dtResultDoc2 = nullptr;
    QPushButton *btnAddSchedule = nullptr, *btnSaveSchedule = nullptr;
    QComboBox *cmbGameSport = nullptr;
    QCheckBox *chkAutoSchoolScore = nullptr;
    QTimer *TimerSchoolScore = nullptr;
    QMenu *pmFunc_ResultDoc = nullptr;
    QAction *mTeamScoreSport = nullptr, *mSchoolScore = nullptr;
    // The import panel: kind, columns in tick order (RankImportColumns), the pasted table.
    QComboBox *cmbImportType = nullptr;
    QPushButton *btnAddRank = nullptr, *btnChangeFunc = nullptr;
    QWidget *Panel7 = nullptr;
    QPlainTextEdit *edtResults = nullptr;
    std::array<QCheckBox *, results::rankimport::ColumnBoxCount> RankImportBoxes{};
    bool ColumnClickFlag = false;
    bool RankImportBusy = false;
    // Set while a school-score sync (and its error box) is under way.
    bool SchoolSyncRunning = false;
    QAction *mScoreTableGeneral = nullptr, *mScoreTableSport = nullptr,
            *mScoreDetailsSport = nullptr, *mScoreDetailsDateSport = nullptr,
            *mScoreDetailsDate = nullptr, *mScoreDetailsEvent = nullptr,
            *mRecordDetailsSport = nullptr, *mSumScoreCounty = nullptr, *mPrnScoreCounty = nullptr,
            *mPrnGeneralScoreCounty = nullptr, *mRankList = nullptr, *mRankListAll = nullptr,
            *mListAwardScore = nullptr, *mListContribution = nullptr, *mDocTotalDate = nullptr,
            *mDocDetailsDate = nullptr, *mResultTotal_Sport = nullptr, *mResultTotal = nullptr,
            *mResultAthleteList_Sport = nullptr, *mResultAthleteList = nullptr;

    // ---- identity-check page (controls and state in TVerifyPageState) ----
    // Fills the page for the game chosen in the entry check.
    void ShowEntryVerification();
    // The card frame's callbacks.
    void VerifyCardRead(const QString &idNumber);
    void VerifyReaderStarted();
    void VerifyReaderStopped();
    void VerifyCardAbsent();
    void LookupByCardNumber(const QString &idNumber);
    void SearchVerifyAthlete();
    void LoadVerifyAthlete(const QString &idCardNo, const QString &cardNo, const QString &enrollId,
                           const QString &name, const QString &unit, const QString &sport,
                           const QString &schoolId);
    void ClearVerifyAthlete();
    // Outcomes of the confirmation roads. The fingerprint module enters with code 0, the manual
    // confirmation with 5; only the finger text is read.
    void FingerVerifySucceeded(int code, const QString &athleteId, const QString &finger);
    void FingerVerifyFailed(int code, const QString &athleteId, const QString &finger);
    void FaceVerifySucceeded(const QString &athleteId, int referenceKind, int attempts);
    void FaceVerifyFailed(const QString &athleteId, int referenceKind, int attempts);
    // The face frame's comparison; 0 when the faces match.
    int CompareVerifyFace(const QString &athleteId, int referenceKind, const QString &livePicture);

    // ---- notices and coach-plan tabs (their pages build on these) ----
    QWidget *plFunc_Notice = nullptr, *plNoticeList = nullptr;
    QPushButton *btnOpen_Notice = nullptr;
    TTwoLineList *ListNotices = nullptr;
    QMenu *pmFunc_Notice = nullptr;
    QWidget *plFunc_Plan = nullptr, *plCoachPlan = nullptr, *plPlanList = nullptr;
    QPushButton *btnOpen_CoachPlan = nullptr;
    TTwoLineList *ListCoachPlans = nullptr;
    QRadioButton *rdOrderCoach = nullptr, *raOrderYearMonth = nullptr;
    QMenu *pmFunc_CoachPlan = nullptr;

public Q_SLOTS:
    void FormCreate();
    void FormHide();
    void FormClose();
    void FormDestroy();

    // game chooser, list actions, layouts
    void cmbEntryGameClosePopup();
    void cmbEntryGameDblClick();
    void ImageSportDblClick();
    void ListSchdulesButtonClick();
    void ListNoticesButtonClick();
    void ListCoachPlansButtonClick();
    void TabControl1Resize();
    void sbResultInfoResize();

    // on-site page
    void cmbGameSport_VRSChange();
    void treeSchedluesClick();
    void treeSchedluesDblClick();
    void btnAddSchedule_VRSClick();
    void btnSaveSchedule_VRSClick();
    void btnDeleteSchdule_VRSClick();
    void dtScheduleListDragOver(const QStringList &files, Qt::DropAction &operation);
    void dtScheduleListDragDrop(const QStringList &files);
    void ResultGrid_VRSmyStringGridEditingDone(int column, int row);
    void plResultFuntionDblClick();

    // published reports, ranks and links
    void mPublishReportStartlistClick();
    void mUnPublishReportStartlistClick();
    void mPublishReportResultlistClick();
    void mUnPublishReportResultlistClick();
    void mPublishReportResultlistAClick();
    void mUnPublishReportResultlistAClick();
    void mPublishReportRanklistClick();
    void mUnPublishReportRanklistClick();
    void mViewPublishedReportClick();
    void mPrintRankListClick();
    void mPublishEventRankClick();
    void mUnPublishEventRankClick();
    void lbGameName_VRSClick();
    void imgQRCodeClick();

    // live result entry
    void Panel13DblClick();
    void btnSavePlanListClick();
    void mArrangeAutoClick();
    void btnSaveStartListClick();
    void mPublishStartListClick();
    void mUnPublishStartListClick();
    void btnSaveCheckListClick();
    void btnCheckAllClick();
    void btnNextLapNoClick();
    void btnSaveLapResultClick();
    void btnSaveResultHeatClick();
    void mConfirmResultRoundClick();
    void mPublishResultClick();
    void mUnPublishResultClick();
    void mPublishResultHeatClick();
    void mUnPublishResultHeatClick();
    void edtResultWindValidating();
    void edtResultWindValidate();
    void btnSaveResultWindClick();
    void btnHeightNewClick();
    void btnSaveResultHeightClick();
    void btnLastHeightNoClick();
    void btnNextHeightNoClick();
    void btnSaveResultDistanceClick();
    void btnDistanceNextClick();
    void mResultListAllroundClick();
    void mPrintStartListClick();
    void mPrintStartListHeatClick();
    void mPrintCheckListClick();
    void mPrintResultListHeatClick();
    void mPrintResultListClick();
    void mPrintResultAllroundClick();

    // result-document page
    void cmbGameSportClosePopup();
    void Layout8DblClick();
    void cmbGameSportDblClick();
    void treeDocCatalogClick();
    void mResultDoc_DownloadClick();
    void ListSchdulesItemClick();
    void pmFunc_ResultDocPopup();
    void btnAddScheduleClick();
    void btnSaveScheduleClick();
    void Panel1DblClick();
    void mScheduleDeleteClick();
    void mSchduleModifyClick();
    void dtResultDocDragOver(const QStringList &files, Qt::DropAction &operation);
    void dtResultDocDragDrop(const QStringList &files);
    void dtResultDoc2DragOver(const QStringList &files, Qt::DropAction &operation);
    void dtResultDoc2DragDrop(const QStringList &files);
    void btnDeleteSchduleClick();
    void mResultDoc_ConfirmClick();
    void mResultDoc_CancelClick();
    void mRankList_ConfirmClick();
    void mRankList_CancelClick();
    void mRankList_TempClick();
    void mRecordList_TempClick();
    void mRankListFromResultClick();
    void mRecordListFromResultClick();
    void mResultDocPDFClick();

    // the pasted result-table import
    void cmbImportTypeChange();
    void btnChangeFuncClick();
    void chkRankDelegationClick(QCheckBox *box);
    void chkRankDelegationChange(QCheckBox *box);
    void Panel7DblClick();
    void btnAddRankClick();

    // team scores
    void PrintTeamScoreTable(const QString &sportId, const QString &sportName, int kind);
    void mScoreTableGeneralClick();
    void mScoreTableSportClick();
    void mTeamScoreSportClick();
    void mSchoolScoreClick();
    void chkAutoSchoolScoreChange();
    void TimerSchoolScoreTimer();
    void mScoreDetailsSportClick();
    void mScoreDetailsDateSportClick();
    void mScoreDetailsEventClick();
    void mScoreDetailsDateClick();
    void PrintCountyScoreTable(const QString &sportId, const QString &sportName, int kind);
    void mSumScoreCountyClick();
    void mPrnScoreCountyClick();
    void mPrnGeneralScoreCountyClick();
    void PrintRankSummary(const QString &orgId, const QString &gameId, const QString &group,
                          bool first);
    void mRankListClick();
    void mRankListAllClick();
    void mShowAwardSportClick();
    void mDeleteAwardSportClick();
    void PrintAwardTable(bool contribution);
    void mListAwardScoreClick();
    void mListContributionClick();
    void PrintUploadStatistics(bool details);
    void mDocTotalDateClick();
    void mDocDetailsDateClick();
    void PrintResultCompletionTable(const QString &orgId, const QString &gameId,
                                    const QString &sportId, int append);
    void mResultTotal_SportClick();
    void mResultTotalClick();
    void PrintTopEight(const QString &sportId);
    void mResultAthleteList_SportClick();
    void mResultAthleteListClick();

    // notices
    void btnOpen_NoticeClick();
    void DropTarget1DragOver(const QStringList &files, Qt::DropAction &operation);
    void DropTarget1DragDrop(const QStringList &files);
    void ListNoticesItemClick();
    void pmFunc_NoticePopup();
    void mNotice_DownloadClick();
    void mNotice_DeleteClick();
    void chkAllNoticesChange();

    // coach plans and their review remarks
    void treeCoachsClick();
    void ListCoachPlansItemClick();
    void pmFunc_CoachPlanPopup();
    void mCoachPlan_ViewClick();
    void mCoachPlan_DeleteClick();
    void btnOpen_CoachPlanClick();
    void dtPlansDragOver(const QStringList &files, Qt::DropAction &operation);
    void dtPlansDragDrop(const QStringList &files);
    void chkOnlyHaveEnter();
    void rdOrderCoachEnter();
    void chkOnlyHaveChange();
    void rdOrderCoachChange();
    void raOrderYearMonthChange();
    void btnSave_TechnicalClick();
    void btnSave_MedicalClick();
    void btnSave_ManageClick();
    void mDeleteRemark_TechnicalClick();
    void mDeleteRemark_MedicalClick();
    void mDeleteRemarkClick();
    void edtRemark_ManageEnter();
    void edtRemark_ManageChange();
    void edtRemark_MedicalChange();
    void edtRemark_TechnicalChange();
    void edtPlanSportChange();

    // identity-check page
    void cmbSport_AthleteClosePopup();
    void cmbSport_AthleteDblClick();
    void edtSearchNoKeyUp();
    void btnIDCardQueryClick();
    void cmbFingersClosePopup();
    void imgPhotoDblClick();
    void plVerify_PhotoDblClick();
    void rbFirstFingerChange();
    void rbFirstPhotoIDCardChange();
    void rbFirstPhotoChange();
    void btnMatchFingerClick();
    void btnMatchFaceClick();
    void btnMatchFace1Click();
    void btnVerifyOKClick();
    void pmVerify_ReportPopup();
    void mVerifyLog_TodayClick();
    void mVerifyLog_AllClick();
    void mBoneageNoTodayClick();
    void mBoneageNoClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void ForgetRecords() override;

private:
    // construction, by panel
    void BuildTopBar();
    void BuildResultDocTab();
    void BuildVerifyTab();
    void BuildNoticeTab();
    void BuildCoachPlanTab();
    void BuildCommonDocTab();
    QWidget *BuildResultDocLeft();
    QWidget *BuildDocEditor();
    void BuildResultDocMenus();
    void ConnectResultDoc();
    QWidget *BuildRankImport();
    // The memo's line 0 made the title line of the column list.
    void WriteImportTitle();
    // Unticks the columns the page openers clear and chooses the first kind.
    void PresetRankImport();
    // Asks whether to stop after a refused line; true for Yes.
    bool AskStopImport(const QString &message);
    QWidget *BuildRemarkPanels(QWidget *parent);
    void ConnectNotices();
    void ConnectCoachPlans();
    void BuildOnSiteTab();
    QWidget *BuildOnSiteLeft();
    QWidget *BuildScheduleEditor();
    QWidget *BuildFunctionPanel();
    void BuildOnSiteMenu();
    void BuildLedPanel();
    void ConnectOnSite();
    // The live-entry page wires its save panels, navigation buttons and menu items here.
    void InstallLiveEntry();

    // on-site helpers
    void ResetOnSiteView();
    void ShowTabFrame();
    void SelectSingleSport();
    void LoadLiveGameList();
    QString ReadLiveGameName();
    bool RestrictedToAssignedSports();
    QString SportListSql(bool restricted) const;
    void LoadEditorPickLists();
    void SetEditorState(bool editor, bool add, bool save);
    void ClearEditorFields();
    void FillEditorFromItem(const JsonValue &data);
    ScheduleTreeNode *AcceptedNode();
    void RetitleNode(ScheduleTreeNode *node);
    void RetitleCurrentNode();
    void ShowNodeMenu(const QPoint &at);
    void ApplyNodeData(ScheduleTreeNode *node, int level);
    void RefreshHeatNode(ScheduleTreeNode *node);
    void ShowNodeItems(ScheduleTreeNode *node, int level);
    void SetNodeItemShown(const QString &name, bool shown);
    int ReadNodeView(results::NodeRead read);
    void OpenPublicArrangePage();
    // The public arrangement page of the open game; empty while no game is open.
    QString ArrangePageAddress() const;
    bool RetitleFromStatus(ScheduleTreeNode *node, int docType, int scheduleId, int heatNo);
    results::GridTitleParts ReadTitleParts(int code);
    // Whether the read's rows are all for the node state's schedule item (and heat).
    bool RowsAreForNode(const results::NodeView &view) const;
    void ShowNodeRows(const results::NodeView &view, const results::NodeViewLists &lists,
                      const results::GridTitleParts &parts);

    // live-entry helpers
    void SaveLiveRows(int docType);
    // Whether a cell of the grid that a save of that kind reloaded may take a mark the judge
    // types next, by (row, column).
    std::function<bool(int, int)> CellTakesMark(int docType) const;
    // Sends the grid's changed rows and reloads the kind's list: true when the service took them.
    bool SendGridSave(const results::LiveSaveKind &save);
    int SendLiveRows(int docType, JsonValue &rows);
    bool RefusedWhileEditing();
    // Cells that hold a mark their rule refuses: said, true.
    bool RefusedCells(std::span<const resultmarks::MarkCell> cells);
    // Marks the rule refuses among the cells a save of that kind would send: said, true.
    bool RefusedGridMarks(int docType);
    // What a publication of the heat's results (0 or less: the round's) would make public,
    // read from the service, is not that heat's or round's whole and sound list: said, true.
    bool RefusedPublishedMarks(int heatNo);
    // The same for that list: the heat's or round's results, or the event's places.
    bool RefusedPublishedRead(results::PublishedList list, int heatNo);
    // A wind the service holds for the heat (0 or less: for each heat of `rows`, the round's
    // list read) that its save would refuse: said, true; and a failed read of one, said.
    bool RefusedHeatWinds(results::PublishedList list, int heatNo, const JsonValue *rows);
    // The same for the list behind a report of that kind (2 results, 9 places).
    bool RefusedReportRead(int reportKind, int heatNo);
    // Whether the clicked node's event is a height or distance event, whose marks are metres.
    bool NodeIsFieldEvent() const;
    results::EventShape NodeEventShape() const;
    void LoadHeightStep(int heightNo);
    // The rules of the bar shown (the failures in a row each athlete brings into it, the
    // jump-off it may be), from the heat's bars before it; none when a read failed, which is
    // said unless `quiet`.
    std::optional<results::HeightRules> ReadHeightRules(bool quiet = false);
    // The rules of the bar the grid shows, as its rows were shown by them; none for another view.
    std::optional<results::HeightRules> ShownHeightRules;
    // The rows of the heat's bars 1 to `upTo`; none when a read failed, which is said.
    std::optional<JsonValue> ReadBars(int upTo, bool quiet);
    // Why a new bar `typed` is refused after a read of the heat's bars; none when the read
    // failed, which is said.
    std::optional<QString> RefusedNewBar(const QString &typed);
    void PublishStartList(bool publish);
    void PublishResults(bool publish, int heatNo);
    void PrintOnSite(const char *item);
    void ShowClientError();
    void HideLedPanel();
    void ShowLedPanel();
    // The game chooser's QR code through the window that hosts the page.
    void ShowGameQRCode(int index);
    QString GameOrgID() const;
    void ShowListMenu(QMenu *menu, QListWidget *list, int dx, int dy);
    // The game chooser filled from the game list of one page; false when it was not answered.
    bool LoadGameChooser(const QString &functitle, const QString &listMode);

    // result-document helpers
    void OpenResultDocPage(int mode);
    void SetUpClient(TSQLServerFunc &client, int workMode);
    void OpenNotices(int mode);
    // A list's row click, its row button's menu and its context menu.
    void WireListMenu(TTwoLineList *list, QMenu *menu, void (TFrmResult::*itemClick)(),
                      void (TFrmResult::*buttonClick)());
    // A file picked in the shared open dialog, the title note cleared; "" when cancelled.
    QString PickUploadFile(const QString &caption, const QString &filter);
    // Opens a file to upload, within the size limit; false after the title note says why not.
    bool OpenUploadFile(QFile &file, const QString &missingNote);
    // A drag over an upload box: the note cleared, a copy when the first file is of its kind.
    void JudgeUploadDrag(const QStringList &files, Qt::DropAction &operation,
                         bool (*accepts)(const QString &));
    bool StaffRestricted(int maxPower);
    void LoadGameSports(bool restricted);
    void ResetDocPage(int leftWidth);
    void ResetDocQuery();
    void SetDocEditorState(bool editing);
    void ClearDocEditor(); // the schedule editor's inputs emptied
    void RefreshScheduleEditor();
    void LoadEditorPickLists(const QString &orgId, int gameId, const QString &sportId);
    void RebuildCatalog(const QString &sportId);
    // The catalogue's menu acts on the node under the mouse, clicked first.
    void ShowCatalogMenu(const QPoint &at);
    void ReloadChosenDocuments();
    void Publish(results::docs::Publication member);
    void DropPictures(const QStringList &files);
    results::docs::Login DocLogin() const;
    results::docs::DocKeys SelectedDocKeys() const;
    // Clears the clicked document's temporary rows after the question; reloads its rows.
    void ClearTempList(const QString &question, bool rankRows);
    void DeriveFromResults(const QString &function);
    // The sport of the score prints: the catalogue's, else the sport chooser's; its name only
    // from the catalogue.
    QString ScoreSportID() const;
    QString ScoreSportName() const;
    int RunSchoolSync();
    // One of the four medal-and-points prints (results::teamscore::MedalPrint).
    void PrintMedalDetails(int print);
    // Writes a downloaded file into a folder and opens it; false after saying why not.
    bool SaveAndOpen(const QString &folder, const QString &serverName, const QString &base64);
    // A document the server gave as a link: opened when it is a web address, else refused with
    // a message, so that an answer never opens a local file.
    void OpenDocumentLink(const QString &link);

    // coach-plan helpers
    void ShowRemarks(TTwoLineListItem *item);
    void SaveRemark(results::circulation::RemarkArea area);
    void ClearRemark(const QString &code);
    void SendRemark(const QString &code, const QString *content);
    void RemarkChanged(QPushButton *save);

    // identity-check helpers
    QWidget *BuildVerifyLeft();
    QWidget *BuildVerifyInfo();
    QWidget *BuildVerifyFunc();
    void ConnectVerify();
    void SetUpVerifyFrames();
    void StartVerifyReader();
    void ShowVerifyAthlete(const JsonValue *answer);
    void ShowVerifyCard(const JsonValue *card);
    void ShowVerifyFingers(const JsonValue *answer);
    void StartPreferredRoad(bool fingerFirst);
    void StartFaceRoad(int referenceKind);
    void ConfirmSucceeded(results::verify::Road road, const QString &method);
    void ShowOutcome(const results::verify::OutcomeLine &line);
    void ShowVerifyError(const QString &text);
    void EndConfirmation();
    int GroupOrGame() const;
    void ShowVerifyLog(bool wholeList);
    void ShowBoneAgeNumbers(bool today);

    ScheduleTreeNode *ClickedNode = nullptr; // the node whose view the grid shows
};

extern TFrmResult *FrmResult;
