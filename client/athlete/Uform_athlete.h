#pragma once
// The athlete form: one long-lived form that the main window opens in one of about forty page
// modes. It sets itself up for the page (AthletePagePlan, AthleteDetailLayout), loads its choice
// lists, queries the athlete list with the user's filters and shows one athlete with the actions
// that the server's flags allow (AthleteActionRules, AthleteRequestViews).
//
// The class is split by concern over these sources:
//   Uform_athlete.cpp            construction, creation, the four entry operations, closing
//   Uform_athlete_build*.cpp     the panels: query bar and list, detail panel, photo column and
//                                request panels, the record tabs and the menus
//   Uform_athlete_setup.cpp      page set-up and the detail variant
//   Uform_athlete_layout.cpp     the resize handlers and the column widths
//   Uform_athlete_lookups.cpp    the lookup lists of the page and of a sports school
//   Uform_athlete_list.cpp       the list query and the query bar's handlers
//   Uform_athlete_listevents.cpp choosing, ticking and double-clicking list rows
//   Uform_athlete_detail.cpp     the detail loader
//   Uform_athlete_displays.cpp   the action buttons, pending requests, coaches, photo kinds and
//                                the identity card of the shown athlete
//   Uform_athlete_clear.cpp      clearing the detail, appending a saved athlete to the list
//   Uform_athlete_coachtree.cpp  the coach tree
//   Uform_athlete_photos.cpp     the photo area, its menu and the enlarged view
//   Uform_athlete_finger.cpp     fingerprints through the two fingerprint modules
//   Uform_athlete_cards.cpp      the identity card and the campus card
//   Uform_athlete_hooks.cpp      the operations that editing, records, imports and team
//                                management fill in; each does nothing until then
//   Uform_athlete_reports.cpp    the report menus, the statistics query, the report scope and
//                                the print road; Uform_athlete_print_*.cpp the prints

#include "AthleteLogin.h"
#include "AthletePageState.h"
#include "AthleteReportScope.h"
#include "AthleteReportsRecords.h"
#include "AthleteRoad.h"
#include "ChosenRecord.h"
#include "HostedForm.h"
#include "TakenAdds.h"
#include "UnsavedForm.h"
#include "shared/JsonValue.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;
class QBoxLayout;
class TDropTarget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TIDCard_Frame;
class PathValues;
class TNullableDateEdit;
class TPictureView;
class TTwoLineList;
class TTwoLineListItem;
class TfrmStringGrid;
class TfrrmImage;

namespace platform {
class ProgressText;
}
namespace arena::update {
class ClassicModuleHost;
}

namespace athleteform {
struct RecordRow;
struct ResultImportHeader;
struct GameResultEntry;
struct SchoolRecordKind;
using RowColumn = std::function<QString(const QString &column)>;
using RowFilter = std::function<bool(const RowColumn &column)>;
struct RecordListState;
struct RecordStep;
struct ActionInputs;
struct CardReading;
struct DetailArrangement;
class ActionRow;
struct PagePlan;
struct ListQueryBar;
} // namespace athleteform

class TFrmAthlete : public THostedForm, public athleteform::TAthletePageState {
    Q_OBJECT
public:
    explicit TFrmAthlete(TDM &dm, QWidget *parent = nullptr);
    ~TFrmAthlete() override;

    // ---- The main window's entry operations, in the order it calls them.
    void OpenPage(int userKind, const QString &staffId, int athleteType, int entryGameId,
                  const QString &baseListFilter, bool allowOpenQuery, bool canAddAthletes,
                  bool declarePage, int pageCode, int listScope);
    void SetBatchEditAllowed(bool allowed);
    void SetSystemKind(int kind);
    void ApplyPageMode(QObject *sender);
    void FormCreate();
    void FormClose();
    void FormDestroy();

    // ---- Page set-up, layout and lookups.
    void SetupPageForFunction(int userKind, int athleteType);
    void ArrangeInfoPanels();
    void LayoutFormResize();
    void Layout_InfoResize(QObject *sender);
    void plInfo1Resize();
    void plImage1Resize();
    void plImageResize();
    // False when a list did not come back: the page then loads them again at its next opening.
    bool LoadLookupLists(const QString &staffId);
    void LoadSchoolLookupLists(const QString &schoolId);
    // Empties the lists of the chosen school (classes, parameters, courses, tests, plan games).
    void ForgetSchoolLookups();

    // ---- The list and its query bar.
    void QueryAthleteList();
    void btnQueryClick(QObject *sender);
    void cmbUnitDblClick(QObject *sender);
    void cmbSportDblClick(QObject *sender);
    void cmbUnitDeclare_TitleDblClick(QObject *sender);
    void cmbClassDblClick(QObject *sender);
    void cmbFromCountyDblClick(QObject *sender);
    void cmbCoachDblClick(QObject *sender);
    void cmbAthlete_FlagDblClick(QObject *sender);
    void cmbQueryRequestTypeDblClick(QObject *sender);
    void edtName_SearchDblClick(QObject *sender);
    void edtName_SearchKeyUp(QObject *sender, int key);
    void chkOnlyToDoChange(QObject *sender);
    void chkOnlyFailChange(QObject *sender);
    void chkOnlyOKChange(QObject *sender);
    void cmbUnitClosePopup(QObject *sender);
    void cmbQuerySchoolChange(QObject *sender);
    void cmbEntryGameChange(QObject *sender);
    void ListAthletesItemClick(QObject *sender, TTwoLineListItem *item);
    void ListAthletesDblClick(QObject *sender);
    void chkAllAthletesChange(QObject *sender);
    void ListAthletesDeletingItem(QObject *sender, int index, bool &canDelete);
    void ListAthletesButtonClick(QObject *sender, TTwoLineListItem *item);
    void ListAthletesMouseMove(QObject *sender, double x, double y);
    void btnToEntryClick(QObject *sender);

    // ---- The shown athlete.
    void ShowAthleteInfo(const QString &athleteId);
    void ClearAthleteInfo();
    void RefreshAthleteListItem(const QString &athleteId, const QString &name, const QString &unit,
                                const QString &sport, int athleteType);
    // A registered athlete, by his name in the unit and sport, listed and opened: told as
    // registered where his record cannot be read again.
    static QList<kit::AddedRecord> RegisteredAthlete(const QString &unit, const QString &sport,
                                                     const QString &name);
    void ListRegisteredAthlete(const QString &athleteId, const QString &name, const QString &unit,
                               const QString &sport);

    // ---- The coach tree.
    void LoadCoachTree();
    void treeCoachsClick(QObject *sender);
    void treeCoachsDblClick(QObject *sender);
    void treeCoachsMouseMove(QObject *sender, double x, double y);

    // ---- Editing, declaration, approval and requests (filled by the editing functions).
    void NewAthleteRecord();
    void LockAthleteInfo();
    void ResetPageAfterSave(int userKind, const QString &staffId);
    void RefreshPhotoStatus(const QString &athleteId);
    void ApproveFailWithReason(const QString &reason);
    void mAgeErrorClick(QAction *item);
    void btnCloseClick(QObject *sender);
    // Action row and request panel slots: each button's click handler.
    void btnSave_AthleteClick(QObject *sender);
    void btnDeleteAthleteClick(QObject *sender);
    void btnModify_AthleteClick(QObject *sender);
    void btnAthleteModifyClick(QObject *sender);
    void btnDeclareClick(QObject *sender);
    void btnDeclareCancelClick(QObject *sender);
    void btnApproveOKClick(QObject *sender);
    void btnApproveFailClick(QObject *sender);
    void btnApproveUndoClick(QObject *sender);
    void btnDeclareNoIDCardClick(QObject *sender);
    void btnInfoEntryClick(QObject *sender);
    void btnRequestClick(QObject *sender);
    void btnRequest_SchoolClick(QObject *sender);
    void btnReturnSchoolClick(QObject *sender);
    void btnToRecordClick(QObject *sender);
    void btnAddAthleteClick(QObject *sender);
    void btnApproveOK2Click(QObject *sender);
    void btnApproveFail2Click(QObject *sender);
    void btnRequestUndoClick(QObject *sender);
    void btnApproveCancelClick(QObject *sender);
    void btnRequestGoClick(QObject *sender);
    void btnRequestApproveOKClick(QObject *sender);
    void btnRequestApproveBackClick(QObject *sender);
    void btnRequestApproveModifyClick(QObject *sender);
    void btnRequestApproveReturnClick(QObject *sender);
    void btnRequestApproveCancelClick(QObject *sender);
    void cmbAthlete_CoachClosePopup(QObject *sender);
    void btnCoachFUncClick(QObject *sender);
    void ListCoachHistoryItemClick(QObject *sender, TTwoLineListItem *item);
    void ListCoachHistoryButtonClick(QObject *sender, TTwoLineListItem *item);
    void edtBirthYearKeyUp(QObject *sender, int key);
    void btnReportClick(QObject *sender);
    void btnQueryTotalClick(QObject *sender);
    void btnTeamManageClick(QObject *sender);

    // Editing: new, lock and unlock, change tracking, Enter, identity check, delete and cancel.
    void UnlockAthleteInfo();
    void edtName_AthleteChange(QObject *sender); // shared by the 24 tracked edits
    void edtIDCard_AthleteChangeTracking(QObject *sender);
    void edtIDCard_AthleteEnter(QObject *sender);
    void edtIDCard_AthleteExit(QObject *sender);
    void edtName_AthleteExit(QObject *sender);         // also the address field's leave handler
    void cmbDormBuildingNoClosePopup(QObject *sender); // shared by the tracked combos
    void cmbUnit_AthleteClosePopup(QObject *sender);   // unit and sport: only with an item
    void cmbClassIDClosePopup(QObject *sender);
    void EntryFieldKeyUp(QObject *sender, int key); // Enter walks the entry fields
    // Athlete facts written at once, and the national registration fields.
    void edtBirthYearEnter(QObject *sender);
    void chkNonLocalEnter(QObject *sender);
    void chkProfessionalEnter(QObject *sender);
    void chkNonLocalChange(QObject *sender);
    void chkProfessionalChange(QObject *sender);
    void chkAtSchoolChange(QObject *sender);
    void edtCultureResultEnter(QObject *sender);
    void edtCultureResultChange(QObject *sender);
    void edtCultureResultExit(QObject *sender);
    void cmbUnitDeclareEnter(QObject *sender);
    void cmbUnitDeclareChange(QObject *sender);
    void edtUnitDeclareEnter(QObject *sender);
    void edtUnitDeclareKeyUp(QObject *sender, int key);
    void lbNationFlagClick(QObject *sender);
    void edtNationEnrollNoExit(QObject *sender);
    // Coaches.
    void cmbAthlete_Coach2ClosePopup(QObject *sender);
    void mCoach_MainClick(QObject *sender);
    void mCoach_SecondaryClick(QObject *sender);
    void mCoach_CancelClick(QObject *sender);
    void edtCoachStartEnter(QObject *sender);
    void edtCoachStartChange(QObject *sender);
    void edtCoachEndChange(QObject *sender);
    // Business and sports-school requests.
    void OpenBusinessRequest(int type); // the sixteen openers of pmRequest_Enroll
    void mChangeUnitClick(QObject *sender);
    void mChangeOldUnitClick(QObject *sender);
    void btnRequestApplyingClick(QObject *sender);
    void cmbEnrollRequestTypeEnter(QObject *sender);
    void cmbEnrollRequestTypeChange(QObject *sender);
    void edtOldDblClick(QObject *sender);
    void OpenSchoolRequest(int type); // the openers of pmRequest
    void pmRequestPopup(QObject *sender);
    QMenu *pmRequest = nullptr, *pmCoachFunc = nullptr, *pmGunCancel = nullptr;
    QAction *mStaySchool = nullptr, *mBoneAge = nullptr, *mCoach_Main = nullptr,
            *mCoach_Secondary = nullptr, *mCoach_Cancel = nullptr, *mGunCancel = nullptr;
    QString BirthYearOnEnter;
    bool CoachDateArmed = false;
    bool IDCardRefused = false; // the identity check refused the number as it stands
    int VacationID = 0;
    QMenu *LastPopupMenu = nullptr; // the menu a command opened last (tests read it)

    // ---- Photos, fingerprints, identity and campus cards (filled by the capture functions).
    void cmbPhotoTitlesChange(QObject *sender);
    void btnPhotoTakeClick(QObject *sender);
    void btnPhotoDeleteClick(QObject *sender);
    void btnFinger1Click(QObject *sender);
    void btnFinger2Click(QObject *sender);
    void btnSetNoFingerClick(QObject *sender);
    void btnMatchFingerClick(QObject *sender);
    void btnStartIDCardClick(QObject *sender);
    void btnStartCardClick(QObject *sender);
    void btnDeleteCardClick(QObject *sender);
    void mSyncIDCardNameClick(QObject *sender);
    void mSyncIDCardGenderClick(QObject *sender);
    // The picture area, its menu and the enlarged view.
    void mImageDeleteClick(QObject *sender);
    void imgPhotoDblClick(QObject *sender);
    void imgPhotoMouseDown(QObject *sender, Qt::MouseButton button, double x, double y);
    void imgPhotoMouseMove(QObject *sender, double x, double y);
    void pmImageFuncPopup(QObject *sender);
    void mImageViewClick(QObject *sender);
    void btnCloseBigImageClick(QObject *sender);
    void btnTurnLeftClick(QObject *sender);
    void btnTurnRightClick(QObject *sender);
    void btnZoomUpClick(QObject *sender);
    void btnZoomDownClick(QObject *sender);
    void chkAutoShowPhotoChange(QObject *sender);
    // Fingerprints.
    void cmbFingersChange(QObject *sender);
    void mFingerTypeClick(QObject *sender);
    void DeleteFingerAfterMatchFail(const QString &athleteId, const QString &finger);
    // What the fingerprint modules call back, from any thread; each reaches the form on its own
    // thread, and a report about another athlete than the shown one changes nothing.
    static void OnFingerWorkEnd();
    static void OnFingerTakeMatchOK(const QString &athleteId, const QString &finger);
    static void OnFingerTakeMatchFail(const QString &athleteId, const QString &finger);
    static void OnFingerCheckMatchOK(const QString &athleteId, const QString &finger);
    static void OnFingerCheckMatchFail(const QString &athleteId, const QString &finger);
    // The identity card and the campus card.
    void btnIDCardDeclareClick(QObject *sender);
    void btnIDCardQueryClick(QObject *sender);
    void myIDCardFrameImage2DblClick(QObject *sender);
    void myIDCardFrameImage2MouseMove(QObject *sender, double x, double y);
    void mDeleteIDCardClick(QObject *sender);
    void edtSchoolCardNoKeyUp(QObject *sender, int key);
    // The frames' callbacks.
    void AthleteFormCardRecordAdded(const QString &athleteId, const QString &name,
                                    const QString &unit, const QString &sport);
    void AthleteFormCardLinked(const QString &athleteId);
    void AthleteFormCardDeclared(const QString &athleteId);
    void AthleteFormCardFound(const QString &athleteId);
    void AthleteFormCardReadingStopped();
    void OnPhotoSaved(const QString &athleteId, int photoKind);

    // ---- Result and school records (filled by the record functions).
    void mInfo_ResultGameClick(QObject *sender);
    void mInfo_ResultCultureClick(QObject *sender);
    void mInfo_ResultTestClick(QObject *sender);
    void mInfo_AthleteMedicalClick(QObject *sender);
    void mInfo_CultureClick(QObject *sender);
    void ReloadGameResults(const QString &athleteId);
    void LoadGameResults(const QString &athleteId, const QString &condition);
    void LoadCultureResults(const QString &athleteId);
    void LoadEnrollCultureResults(const QString &athleteId);
    void LoadTestResults(const QString &athleteId);
    void LoadOutlineResults(const QString &athleteId);
    void cmbOutlineTypesChange(QObject *sender);
    void LoadLevelList(const QString &athleteId);
    void LoadResumeList(const QString &athleteId);
    void LoadFamilyList(const QString &athleteId);
    void LoadMedicalList(const QString &athleteId);
    void mInfo_ResultLevelClick(QObject *sender);
    void mInfo_AthleteLevelClick(QObject *sender);
    void mRequest_AthleteLevelClick(QObject *sender);
    void mInfo_AthleteResumeClick(QObject *sender);
    void mInfo_AthleteFamilyClick(QObject *sender);
    void mInfo_FitnessClick(QObject *sender);
    // The game-result tab (Uform_athlete_gameresults.cpp).
    void ClearGameResultForm();
    void ListResultItemClick(QObject *sender, TTwoLineListItem *item);
    void ListResultDblClick(QObject *sender);
    void btnReadResultByIDClick(QObject *sender);
    void edtResultCoachChange(QObject *sender);
    void btnSaveCoachClick(QObject *sender);
    void btnToEntry_ResultClick(QObject *sender);
    void btnToImport_GameResultClick(QObject *sender);
    void btnAdd_GameResultClick(QObject *sender);
    void btnSave_GameResultClick(QObject *sender);
    void edtResult_AthleteNameDblClick(QObject *sender);
    void edtResult_GameName1Enter(QObject *sender);
    void edtResult_GameName1Change(QObject *sender);
    void edtResult_GameName1Exit(QObject *sender);
    void edtResult_GameNameChange(QObject *sender);
    void edtResult_GameNameExit(QObject *sender);
    bool EditEntered = false, EditModified = false; // the record panels' edit tracking
    // The import mode of the game-result tab (Uform_athlete_resultimport.cpp).
    void chkGameSportChange(QObject *sender); // the column boxes' change
    void btnAddResultClick(QObject *sender);
    void ImportGameResults();    // the column layout
    QStringList ResultTitleList; // the ticked column captions, in ticking order
    bool ResultColumnMode = false;
    QList<QCheckBox *> ResultColumnChecks; // chkGameSport ... chkGameRemark
    QLabel *Text13 = nullptr;
    // Levels, resume, family and the medical file (Uform_athlete_schoolrecords.cpp).
    void btnAdd_LevelClick(QObject *sender);
    void btnSave_LevelClick(QObject *sender);
    void btnAdd_ResumeClick(QObject *sender);
    void btnSave_ResumeClick(QObject *sender);
    void btnAdd_FamilyClick(QObject *sender);
    void btnSave_FamilyClick(QObject *sender);
    void cmbLevelsChange(QObject *sender); // also the exit of edtLevel_Event
    void edtResume_EventExit(QObject *sender);
    void cmbFamilyTypeChange(QObject *sender);
    void edtFamily_NameExit(QObject *sender);
    void btnAddMedicalClick(QObject *sender);
    void ListMedicalItemClick(QObject *sender, TTwoLineListItem *item);
    void MedicalTextChange(int number); // the six memos' change, exit and Save handlers
    void MedicalTextExit(int number);
    void SaveMedicalText(int number);
    // Fitness tests and outline exams (Uform_athlete_assessments.cpp).
    void cmbTestTypesChange(QObject *sender);
    void btnAddTestTitleClick(QObject *sender);
    void btnAddOutlineTitleClick(QObject *sender);
    void btnAddTestResultClick(QObject *sender);
    void btnAddOutlineClick(QObject *sender);
    QLabel *lbTestResult = nullptr, *lbOutlineResult = nullptr;
    QPushButton *btnAddTestTitle = nullptr, *btnAddOutlineTitle = nullptr;
    QLineEdit *edtTestDate = nullptr, *edtOutlineDate = nullptr;
    // The culture tabs.
    void btnAddTitleClick(QObject *sender);
    void btnAddCultureResultClick(QObject *sender);
    void btnAddTitle_EnrollClick(QObject *sender);
    void btnAddCulture_EnrollClick(QObject *sender);
    QStringList CultureGameIDs; // the game of each item of cmbGames
    QComboBox *cmbResultYear = nullptr, *cmbResultTerm = nullptr;
    QPushButton *btnAddTitle = nullptr, *btnAddTitle_Enroll = nullptr;
    QLabel *lbCulture_Enroll = nullptr, *lbLineNo = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QWidget *plCultureList = nullptr, *plCultureList2 = nullptr;
    int LevelApproveStatus = 0; // 9 the level register, 0 the level declaration
    QString MedicalOrgID, MedicalSchoolID, MedicalAthleteID, MedicalDate;
    bool MedicalRecordSelected = false;
    kit::TChosenRecord medicalRecordOfNoOne(const QList<QWidget *> &more);
    bool MedicalLoading = false; // the memos are being filled by the form
    QWidget *plLevelEntry = nullptr, *plResumeEntry = nullptr, *plFamilyEntry = nullptr,
            *plMedical = nullptr;
    QLabel *lbTitle_Level = nullptr, *lbTitle_Resume = nullptr, *lbTitle_Family = nullptr,
           *lbMedical = nullptr, *lbMedicalDate = nullptr;
    QPushButton *btnAdd_Level = nullptr, *btnSave_Level = nullptr, *btnAdd_Resume = nullptr,
                *btnSave_Resume = nullptr, *btnAdd_Family = nullptr, *btnSave_Family = nullptr;
    QComboBox *edtLevel_Rank = nullptr, *cmbFamilyType = nullptr;
    QLineEdit *edtLevel_Event = nullptr, *edtLevel_Game = nullptr, *edtLevel_Date = nullptr,
              *edtLevel_Result = nullptr, *edtLevel_Org = nullptr, *edtLevel_Remark = nullptr,
              *edtResume_Startdate = nullptr, *edtResume_Enddate = nullptr,
              *edtResume_Unit = nullptr, *edtResume_Event = nullptr, *edtResume_Coach = nullptr,
              *edtResume_Result = nullptr, *edtResume_Remark = nullptr, *edtResume_Place = nullptr,
              *edtAppellation = nullptr, *edtFamily_Name = nullptr, *edtFamily_Birthday = nullptr,
              *edtFamily_Unit = nullptr, *edtFamily_Tele = nullptr, *edtFamily_Duty = nullptr,
              *edtFamily_Height = nullptr, *edtFamily_Weight = nullptr,
              *edtFamily_Healthy = nullptr;
    QList<QPushButton *> MedicalSaveButtons; // btnSaveDescribed ... btnSaveAdviced
    QWidget *plGameResultTitle = nullptr, *plResultEntry = nullptr;
    QComboBox *cmbGameClass = nullptr, *cmbResult_GameRank = nullptr,
              *cmbResult_GameRecord = nullptr;
    QLineEdit *edtGameName = nullptr, *edtGameAddr = nullptr, *edtGameDate = nullptr,
              *edtResult_GameAddr = nullptr, *edtResult_GameDate = nullptr,
              *edtResult_GameGroup = nullptr, *edtResult_GameEvent = nullptr,
              *edtResult_GameResult = nullptr, *edtResult_Remark = nullptr;
    QPlainTextEdit *edtResultCoach = nullptr;
    QPushButton *btnSave_GameResult = nullptr, *btnAdd_GameResult = nullptr,
                *btnToImport_GameResult = nullptr;
    QLabel *Text2 = nullptr;

    // ---- Record lists (Uform_athlete_recordlists.cpp): every list stores its code on the
    // delete menu item when entered or pressed; the item then acts on that list's row.
    void mDeleteListItemClick(QObject *sender);
    void pmInfoEntry_SchoolPopup(QObject *sender);
    void pmInfoEntry_EnrollPopup(QObject *sender);
    void StoreListCode(int code);
    void RecordListButtonClick(TTwoLineList *list, int code);
    TTwoLineList *RecordList(int code) const;
    void ReloadRecordList(int code, const QString &sportName);
    QAction *SchoolMenuAction(const char *name) const;
    QMenu *pmDeleteList = nullptr, *pmInfoEntry_Enroll = nullptr;
    QAction *mDeleteListItem = nullptr, *mBreaker_Info_1 = nullptr, *mAthleteImport = nullptr,
            *mAthleteImport2 = nullptr;
    int ListMouseX = 0, ListMouseY = 0; // the last mouse position over any record list
    int ResultLinkMode = 0;             // 1 while ListResult shows the linkable results
    bool CoachMemoEntered = false;
    // The team pages' state that their deletes read.
    QString GroupSport, TrainingAthleteID;
    int TrainingType = 0;

    // ---- Imports, guns and training plans (filled by the team functions).
    void plFunc_AthleteDblClick(QObject *sender);
    void chkInfoNameChange(QObject *sender);
    void chkInfoIDCardChange(QObject *sender);
    void btnImportAthleteInfoClick(QObject *sender);
    void btnImportNationEnrollClick(QObject *sender);
    // The import tab (Uform_athlete_import.cpp): the ticked captions in ticking order name the
    // pasted table's columns.
    QStringList AthleteColumnTitles;
    QList<QCheckBox *> ImportColumnChecks;
    QPlainTextEdit *edtAthleteInfo = nullptr;
    QLabel *lbAthleteFlag = nullptr, *lbImportCounts = nullptr;
    QCheckBox *chkErrorMsg = nullptr;
    QPushButton *btnImportAthleteInfo = nullptr;
    bool ImportRunning = false;
    // The drop targets (Uform_athlete_drops.cpp).
    void dtResultDoc2DragOver(const QStringList &files, Qt::DropAction &operation);
    void dtResultDoc2DragDrop(const QStringList &files);
    void DropTarget2DragOver(const QStringList &files, Qt::DropAction &operation);
    void DropTarget2DragDrop(const QStringList &files);
    TDropTarget *dtResultDoc2 = nullptr, *DropTarget2 = nullptr;
    QLabel *lbTarget1_Title = nullptr, *lbTarget2_Title = nullptr;
    int DropFileKind = 0; // of the last drag: 1 a workbook, 2 a picture, 0 anything else
    bool DropRunning = false;
    // The gun register (Uform_athlete_guns.cpp).
    void ClearGunForm();
    void LoadGunHolders(const QString &gunId);
    void btnAddGunClick(QObject *sender);
    void btnSaveGunClick(QObject *sender);
    void btnDeleteGunClick(QObject *sender);
    void cmbUnit_GunExit(QObject *sender);
    void btnAddGun_AthleteClick(QObject *sender);
    void ListGun_AthletesButtonClick(TTwoLineListItem *item);
    void mGunCancelClick(QObject *sender);
    void cmbAthlete_GunsChange(QObject *sender);
    QWidget *plGunInfo = nullptr;
    QList<QWidget *> GunInputs; // the panel's 13 controls
    QComboBox *cmbMadein_Gun = nullptr;
    QLineEdit *edtGunID_Gun = nullptr, *edtBrand_Gun = nullptr, *edtModel_Gun = nullptr,
              *edtPrice_Gun = nullptr, *edtBuyDate_Gun = nullptr, *edtEquipDate = nullptr,
              *edtScrapDate = nullptr, *edtLicenceNo = nullptr, *edtLicenceDate = nullptr,
              *edtRemark_Gun = nullptr;
    // Training and game plans (Uform_athlete_trainingplans.cpp).
    void OpenTrainingPlans(int kind);
    // Where Enter in an input of the plan panel moves the focus; null for other widgets.
    QWidget *trainingPlanEnterTarget(const QWidget *from) const;
    void pmTeamManagePopup(QObject *sender);
    QAction *mSportLevel = nullptr, *mGameDeclare = nullptr, *mTraining_Nation = nullptr,
            *mVactionRequest = nullptr, *mAthlete_GameResult = nullptr;
    QList<QAction *> TeamWorkEntries; // the eight entries the popup shows and enables
    QList<QPushButton *> TeamButtons; // the team page's buttons, in the panel's order
    void ClearTrainingPlanForm();
    void ListTrainingGameItemClick(TTwoLineListItem *item);
    void btnAdd_TrainingGameClick(QObject *sender);
    void btnSave_TrainingGameClick(QObject *sender);
    QWidget *plTrainingGameInfo = nullptr;
    QList<QWidget *> TrainingPlanInputs;
    QLabel *lbTitle_TrainingGame = nullptr;
    QLineEdit *edtCoachGroup = nullptr, *edtTraningTeam = nullptr, *edtTrainingGameName = nullptr,
              *edtTrainingAddress = nullptr, *edtTrainingStartDate = nullptr,
              *edtTrainingEndtDate = nullptr, *edtAthleteCounts = nullptr,
              *detCoachCounts = nullptr, *detStaffCounts = nullptr, *edtTRainingRemark = nullptr;
    QCheckBox *chkFinished = nullptr;
    QPushButton *btnAdd_TrainingGame = nullptr, *btnSave_TrainingGame = nullptr;
    int TrainingPlanID = -1;
    bool TrainingPlanModified = false;
    // National-team training (Uform_athlete_nationaltraining.cpp).
    void mTraining_NationClick(QObject *sender);
    void mTraining_CoachClick(QObject *sender);
    void ClearTrainingForm();
    void ListTrainingItemClick(TTwoLineListItem *item);
    void btnAdd_Training_AthleteClick(QObject *sender);
    void btnAdd_Training_CoachClick(QObject *sender);
    void btnSave_TrainingClick(QObject *sender);
    void chkTraining_FinishedClick(QObject *sender);
    void chkTraining_FinishedChange(QObject *sender);
    void cmbTrainingTypeEnter(QObject *sender);
    void cmbTrainingTypeChange(QObject *sender);
    void cmbTrainingTypeExit(QObject *sender);
    QWidget *plTrainingInfo = nullptr;
    QList<QWidget *> TrainingInputs; // the writable inputs of the panel
    QLabel *lbTitle_Training = nullptr;
    QLineEdit *edtTraining_Name = nullptr, *edtTeamName = nullptr, *edtTraining_Address = nullptr,
              *edtTraining_Remark = nullptr;
    TNullableDateEdit *edtTraining_StartDate = nullptr, *edtTraining_EndDate = nullptr;
    QCheckBox *chkTraining_Finished = nullptr;
    QPushButton *gbtnTraining = nullptr, *btnAdd_Training_Athlete = nullptr,
                *btnAdd_Training_Coach = nullptr, *btnSave_Training = nullptr;
    int TrainingRecordID = -1;
    QString TrainingRecordSchoolID; // the school of the record in the panel
    // Game line-up (Uform_athlete_lineup.cpp).
    void btnGameTrainingClick(QObject *sender);
    void ClearGameLineupForm();
    void btnAdd_GameTrainingClick(QObject *sender);
    void btnSave_GameTrainingClick(QObject *sender);
    void cmbGameT_GameNameChange(QObject *sender);
    void edtGameT_AthleteDblClick(QObject *sender);
    void edtGameT_AthleteExit(QObject *sender);
    void listGameTrainingItemClick(TTwoLineListItem *item);
    QString lineupSportChoice() const;
    QWidget *plGameTraining_Entry = nullptr;
    QList<QWidget *> GameLineupInputs; // the seven inputs the user types or picks in, game first
    QLabel *lbGameTraining = nullptr;
    QLineEdit *edtGameT_Address = nullptr, *edtGameT_Athlete = nullptr, *edtGameT_Event = nullptr,
              *edtGameT_Result = nullptr, *edtGameT_Coach = nullptr, *edtGameT_Remark = nullptr;
    QComboBox *cmbGameT_Rank = nullptr;
    QPushButton *btnGameTraining = nullptr, *btnAdd_GameTraining = nullptr,
                *btnSave_GameTraining = nullptr;
    TTwoLineList *listGameTraining = nullptr;
    // Gun purchase plans (Uform_athlete_buyplans.cpp).
    void ClearBuyPlanForm();
    void btnAddBuyPlanClick(QObject *sender);
    void btnSaveBuyPlanClick(QObject *sender);
    void edtButPlan_MadeinExit(QObject *sender);
    void cmbBuyPlan_GunTypeChange(QObject *sender);
    void ListBuyPlanClick(QObject *sender);
    void ListBuyPlanButtonClick(TTwoLineListItem *item);
    void mDeleteBuyPlanClick(QObject *sender);
    QWidget *plBuyPlanInfo = nullptr;
    QList<QWidget *> BuyPlanInputs; // the panel's 9 controls
    QComboBox *edtButPlan_Madein = nullptr;
    QLineEdit *edtBuyPlan_Model = nullptr, *edtBuyPlan_Brand = nullptr,
              *edtBuyPlan_Producer = nullptr, *edtBuyPlan_Counts = nullptr,
              *edtBuyPlan_Price = nullptr, *edtBuyPlan_Remark = nullptr;
    QLabel *lbPlanUnit = nullptr;
    QPushButton *btnAddBuyPlan = nullptr, *btnSaveBuyPlan = nullptr;
    QMenu *pmDeleteBuyPlan = nullptr;
    QAction *mDeleteBuyPlan = nullptr;
    int CurrentPlanID = -1;
    QPushButton *btnAddGun = nullptr, *btnSaveGun = nullptr, *btnDeleteGun = nullptr,
                *btnAddGun_Athlete = nullptr;
    void LoadGunList();
    void LoadBuyPlanTotals();
    void ShowGunInfo(const QString &gunId);
    void LoadBuyPlans(const QString &enrollYear, const QString &unitName);
    void LoadAthleteGuns(const QString &athleteId);
    void LoadTrainingPlans(int planKind, const QString &group, const QString &filter);
    void LoadTrainingList(int trainingType, const QString &group, const QString &filter);
    void LoadGameLineup(const QString &sportName, const QString &enrollYear);

    // ---- Reports (Uform_athlete_reports.cpp: menus, scope and road; Uform_athlete_print_*.cpp:
    // the prints). Every print item is connected to its handler below; the sender is the item.
    void btnReport_TestClick(QObject *sender);
    void btnReport_OutlineClick(QObject *sender);
    void btnReportMedicalClick(QObject *sender);
    void pmReport_SchoolPopup(QObject *sender);
    void pmReport_TrainingPopup(QObject *sender);
    void pmReport_School_CoachPopup(QObject *sender);
    void mResultBook_ThisClick(QObject *sender);
    void mResultBook_LastClick(QObject *sender);
    void btnReturnClick(QObject *sender);
    // Registration papers and lists.
    void mAthleteInfo_SchoolClick(QObject *sender);
    void mAthleteInfo_School_ApproveClick(QObject *sender);
    void mAthleteInfoClick(QObject *sender);
    void mAthleteLogClick(QObject *sender);
    void mAthleteEntryClick(QObject *sender);
    void mAthleteResultClick(QObject *sender);
    void mAthleteListClick(QObject *sender);
    void mDeclareList_NewClick(QObject *sender);
    void mDeclareList_ConfirmClick(QObject *sender);
    void MenuItem54Click(QObject *sender);
    void printPersonalReport(QObject *sender, int ownType);
    void printDeclarationSummary(int type);
    // One athlete's school-record sheets.
    void mAthlete_TestClick(QObject *sender);
    void mAthlete_CultureClick(QObject *sender);
    void mAthlete_GameListClick(QObject *sender);
    void mAthlete_OutlineClick(QObject *sender);
    void mAthlete_LevelClick(QObject *sender);
    void MenuItem52Click(QObject *sender);
    athleteform::records::SheetAthlete sheetAthlete() const;
    // A sheet whose columns come from one of the school's item lists; nothing without items.
    void printItemSheet(
        const QString &function, const QStringList &params, const QString &captionKey,
        athleteform::RoadTable (*sheet)(const athleteform::records::SheetAthlete &,
                                        const QList<athleteform::records::ItemColumn> &));
    // Team test and outline sheets.
    void mSelectAthlete_OutlineClick(QObject *sender);
    void mReport_Test_TemplateClick(QObject *sender);
    void mReport_TestClick(QObject *sender);
    void mResport_Outline_TemplateClick(QObject *sender);
    void mResport_OutlineClick(QObject *sender);
    // Medical prints.
    void mMedical_CurClick(QObject *sender);
    void mMedical_YearClick(QObject *sender);
    void mMedical_Year2Click(QObject *sender);
    void mMedical_AllClick(QObject *sender);
    // The result certificate.
    void mAthleteGameResultClick(QObject *sender);
    // Yearly level and result summaries.
    void mResultTotal_ThisClick(QObject *sender);
    void mResultTotal_LastClick(QObject *sender);
    void mLevelTotal_ThisClick(QObject *sender);
    void mLevelTotal_LastClick(QObject *sender);
    // Coach lists.
    void mCoachTotalClick(QObject *sender);
    void mCoachTotal_GroupClick(QObject *sender);
    void mAthleteTotal_CoachClick(QObject *sender);
    // Line-up and result-class summaries.
    void mGameResultClassCurClick(QObject *sender);
    void mGameResultClassLastClick(QObject *sender);
    void mGameResultClassAllClick(QObject *sender);
    void mList_GameTrainingClick(QObject *sender);
    // Training, plan and national-team lists.
    void mAthleteTotal_TrainingClick(QObject *sender);
    void mTotalGame_OutClick(QObject *sender);
    void mTotalTraining_OutClick(QObject *sender);
    void mTotal_TrainingFromClick(QObject *sender);
    // Rosters by training status.
    void mAthleteTotal_Group1Click(QObject *sender);
    void mAthleteTotal_Group2Click(QObject *sender);
    void mAthleteTotal_Group3Click(QObject *sender);
    void mAthleteTotal_Group4Click(QObject *sender);
    void mAthleteTotal_Group5Click(QObject *sender);
    void mAthleteTotal1Click(QObject *sender);
    void mAthleteTotal2Click(QObject *sender);
    void mAthleteTotal3Click(QObject *sender);
    void mAthleteTotal4Click(QObject *sender);
    void mAthleteTotal5Click(QObject *sender);

    // What the prints share: the user as the report scope sees him, the scope itself, one
    // print's road, the four-digit report year and the dated document name (both by the
    // server's clock), and the report type in a clicked item's Tag.
    athleteform::ReportUser reportUser() const;
    QString ReportCondition(athleteform::ReportScope scope, const QString &sportColumn,
                            const QString &athleteColumn = QString()) const;
    athleteform::AthleteRoad printRoad() const;
    QString ReportYear(int yearsBack = 0);
    QString DatedDocumentName(const QString &title);
    static int ItemTag(QObject *sender);
    // The athlete ids of the list's rows, in list order.
    QStringList ListedAthleteIDs() const;
    // A query table made into a PDF document by the report library (mode 1).
    void PrintTablePDF(const athleteform::RoadTable &table);
    // The coach tree's menu (pmReport_School_Coach, or the games' menu on the school results
    // page) opens at `at` within the tree.
    void treeCoachsContextMenu(const QPoint &at);

    QMenu *pmReport_School_Coach = nullptr, *pmReport_Test = nullptr, *pmReport_Outline = nullptr,
          *pmReport_Medical = nullptr;
    QAction *mGameResult_Certify = nullptr, *mAthleteResult_Cert = nullptr, *mCoachTotal = nullptr,
            *mCoachTotal_Group = nullptr, *mAthleteTotal_Coach = nullptr,
            *mAthleteTotal_Group = nullptr, *mAthleteTotal = nullptr, *mTraining_Coach = nullptr;
    QPushButton *btnReport_Test = nullptr, *btnReport_Outline = nullptr,
                *btnReportMedical = nullptr, *btnReturn = nullptr;
    // The classic window's sports-school module with its loader, and its print road; the
    // program's start-up hands them over.
    arena::update::ClassicModuleHost *SchoolModule = nullptr;
    // Where the main window is on the screen (the page's layout lives in it).
    QRect MainWindowBounds() const;
    std::function<void()> LoadSchoolModule;
    athleteform::PrintRoadHost PrintRoad;

    // ---- State of the shown athlete (written by the detail loader, reset by the clearing).
    QString CurAthleteID, CurAthleteName, CurGender, CurUnit, CurSport, CurCoachEnroll, CurCardNo,
        CurSchoolGrade, CurIDNumber, CurTrainingPlace, CurBirthYear, CurScoreUnit, CurOldUnit,
        CurClassName, CurUnitDeclare;
    int CurAthleteType = 0, CurEnrollType = 0, CurStatus = 0, CurSchoolStatus = 0, CurRequestID = 0,
        CurEnableFlag = 0, CurApproveBack = 0, NeedDiploma = 0, CurNonLocal = 0, CurHasIDCard = 0;
    int CanTakePhoto = 0, CanTakeAddon = 0, CanTakeFinger = 0;
    int ModifyMode = 0, InfoEntryMode = 0;
    int HistoryListKind = 0; // ListCoachHistory holds 0 the coach history, 1 the athlete's guns
    int CoachHistoryID = -1;
    int ShownPictureKind = 0; // 0 none, 1 photo, 2 fingerprint image
    bool NewRecordPending = false, EditMode = false, InfoModified = false;
    // Athletes registered while their record could not be read again after it.
    kit::TTakenAdds TakenAdds;
    bool ResultAddPending = false;
    bool TemplatePickMode = false;
    bool CoachPanelLoading = false;
    // The editing handlers' per-control flags: armed when the user enters or changes a control,
    // so that a value set by code sends nothing. Cleared with the detail.
    bool NonLocalArmed = false, ProfessionalArmed = false, CoachChangeArmed = false,
         CultureResultArmed = false, CultureResultChanged = false, UnitDeclareArmed = false,
         IDCardEntered = false, IDCardTyped = false, AthleteFlagArmed = false,
         ScoreTypeArmed = false;
    // Values of the row kept for the later displays of the same load.
    QString RowSchoolID, RowCoachName, RowSchoolCoach;
    int RowHasIDCard = 0, RowFingerCounts = 0;
    bool RowFingerPictureMissing = false;
    int SchoolApproveType = -1; // of the pending sports-school request, -1 when none was shown

    QString CoachFilter, CoachFilterName, QuerySport, TreePlanSport;
    int TreeLeafLevel = 3;
    QString TreeEnrollYear, TreeGameClass, TreeGameName;
    int TrainingPlanKind = 1;
    QString CurGunID;
    int LastMouseX = 0, LastMouseY = 0;
    QString UnitDeclareListUnit, TestTypeSport;
    bool LookupsLoaded = false;
    bool ListsPending = false; // a list of the last application did not come back
    QString LookupsSession;    // the organisation and user the code lists were loaded for

    // ---- Capture state: the last mouse positions over the photo and the card picture (where
    // their menus open), the enlarged view's angle, and the classic window's picture-to-template
    // fingerprint module with its loader, which the program's start-up hands over.
    int PhotoMouseX = 0, PhotoMouseY = 0, IDCardPopupX = 0, IDCardPopupY = 0;
    int BigImageAngle = 0;
    QImage BigImagePicture;
    arena::update::ClassicModuleHost *FingerPictureModule = nullptr;
    std::function<void()> LoadFingerPictureModule;
    // The classic window's registration-control module with its loader (the annual-game
    // fitness page), handed over the same way.
    arena::update::ClassicModuleHost *EnrollModule = nullptr;
    std::function<void()> LoadEnrollModule;
    // The picture or card menu opened last (tests read it; no menu pops up offscreen).
    QMenu *LastCaptureMenu = nullptr;

    // Parallel id lists: string i belongs to item i of the box named beside it.
    QStringList PhotoTitleIDs, PhotoTitleWidths, PhotoTitleHeights;
    QStringList AthleteFlagIDs, ScoreTypeRatios, ApproveStatusIDs, ApproveStatusNames,
        TrainingFlagIDs, TrainingFlagNames, FeedFlagIDs, FeedFlagNames, EntryGameIDs,
        EntryGameAthleteTypes, QuerySchoolIDs, SportIDs, ClassIDs, ClassGrades, CourseFieldNames,
        CourseNames, TestTypeNos, PlanGameClasses, PlanGameAddresses, CoachStaffIDs, OutlineTypeNos;
    QList<QCheckBox *> CourseChecks, TestItemChecks, OutlineItemChecks;

    // ---- Page frame.
    QWidget *plQuery = nullptr, *plQuery_Left = nullptr, *plQueryTools = nullptr;
    QWidget *plQueryGame = nullptr, *plQuery_School = nullptr, *plQuery_School_Athlete = nullptr,
            *plQuery_EnrollType = nullptr, *plQuery_ApproveType = nullptr,
            *plQuery_RequestType = nullptr, *plQuery_Unit = nullptr,
            *plQuery_Unit_Declare = nullptr, *plQuery_Sport = nullptr, *plbtnQuery = nullptr,
            *plTeamButtons = nullptr;
    QCheckBox *chkLeaveSchool = nullptr, *chkOnlyToDo = nullptr, *chkOnlyFail = nullptr,
              *chkOnlyOK = nullptr, *chkOnlyAllInfo = nullptr;
    QRadioButton *rbAll = nullptr, *rbOnlyConfirm = nullptr, *rbOnlyNew = nullptr;
    QComboBox *cmbQuerySchool = nullptr, *cmbClass = nullptr, *cmbFromCounty = nullptr,
              *cmbCoach = nullptr, *cmbAthlete_Flag = nullptr, *cmbUnit = nullptr,
              *cmbSport = nullptr, *cmbUnitDeclare_Title = nullptr, *cmbEntryGame = nullptr,
              *cmbQueryRequestType = nullptr;
    QLabel *lbClass = nullptr;
    QLineEdit *edtName_Search = nullptr;
    QPushButton *btnQuery = nullptr, *btnAddAthlete = nullptr, *btnStartIDCard = nullptr,
                *btnImportNationEnroll = nullptr;

    QWidget *Layout_Info = nullptr, *plLeft = nullptr, *plLeft_Coach = nullptr,
            *plLeft_Bottom = nullptr, *plFunc_Gun_Athletes = nullptr;
    QLabel *lbAthleteCounts = nullptr, *lbInfoStatus = nullptr, *lbLeft_Coach = nullptr;
    QCheckBox *chkAllAthletes = nullptr, *chkNotInDuty = nullptr;
    TTwoLineList *ListAthletes = nullptr;
    QTreeWidget *treeCoachs = nullptr;
    QComboBox *cmbGun_Athletes = nullptr;
    QProgressBar *ProgressBar1 = nullptr, *ProgressBar2 = nullptr;

    QTabWidget *TabControl1 = nullptr;
    QWidget *tbEntry = nullptr, *tabGameResult = nullptr, *tabCultrueResult = nullptr,
            *tabCultureResult_Enroll = nullptr, *tabTestResult = nullptr,
            *tabOutlineResult = nullptr, *tabLevel = nullptr, *tabFamily = nullptr,
            *tabResume = nullptr, *tabMedical = nullptr, *tabGuns = nullptr,
            *tabGunBuyPlan = nullptr, *tabAthleteImport = nullptr, *tabTrainingGame = nullptr,
            *tabTraining = nullptr, *tabGameTraining = nullptr, *tabReport = nullptr;

    // ---- Detail tab.
    QScrollArea *plInfo1 = nullptr, *plImage1 = nullptr;
    QWidget *plInfo = nullptr, *plAthlete_Info = nullptr, *plFunc_Athlete = nullptr,
            *plImage = nullptr;
    QComboBox *cmbUnit_Athlete = nullptr, *cmbSport_Athlete = nullptr, *cmbGrade_Athlete = nullptr,
              *cmbClassID = nullptr, *cmbUnitDeclare = nullptr, *cmbCounty = nullptr,
              *cmbQuality = nullptr, *cmbBoardFeelType = nullptr, *cmbBoardStandard = nullptr,
              *cmbDormBuildingNo = nullptr, *cmbAthleteFlag_Athlete = nullptr,
              *cmbNationality = nullptr, *cmbAthlete_Coach = nullptr, *cmbAthlete_Coach2 = nullptr,
              *cmbAthlete_Guns = nullptr;
    QLineEdit *edtName_Athlete = nullptr, *edtIDCard_Athlete = nullptr,
              *edtAddress_Athlete = nullptr, *edtSchoolReg = nullptr, *edtSchool_Athlete = nullptr,
              *edtSchool_Time = nullptr, *edtTrainingTime = nullptr, *edtCoach_Athlete = nullptr,
              *edtSchoolNum_Athlete = nullptr, *edtNationEnrollNo = nullptr,
              *edtNationTime = nullptr, *edtNationTime2 = nullptr, *edtPolice_Athlete = nullptr,
              *edtHousehold_Athlete = nullptr, *edtNativePlace_Athlete = nullptr,
              *edtParantName_Athlete = nullptr, *edtParantTele_Athlete = nullptr,
              *edtParantUnit_Athlete = nullptr, *edtParantAddress_Athlete = nullptr,
              *edtUnitDeclare = nullptr, *edtAddon = nullptr, *edtTrainingStart = nullptr,
              *edtTrainingEnd = nullptr, *edtDormRoomNo = nullptr, *edtCultureResult = nullptr,
              *edtBedNo = nullptr, *edtGender_Athlete = nullptr, *edtBirthYear = nullptr,
              *edtAthleteRemark = nullptr, *edtCoachStart = nullptr, *edtCoachEnd = nullptr;
    QCheckBox *chkAtSchool = nullptr, *chkNonLocal = nullptr, *chkProfessional = nullptr;
    QLabel *lbUnitDeclare = nullptr, *lbBirthYear = nullptr, *lbStatus_Finger = nullptr,
           *lbStatus_Athlete = nullptr, *lbEnrollID = nullptr, *lbList_Title = nullptr,
           *lbCoach_Change = nullptr, *lbCoach_Change2 = nullptr;
    QPushButton *lbNationFlag = nullptr, *btnCoachFUnc = nullptr, *btnReadResultByID = nullptr;
    QWidget *plAthlete_Coach = nullptr, *plAthlete_Coach2 = nullptr, *plAthlete_Guns = nullptr,
            *plCoachHistory = nullptr, *plCoachTime = nullptr, *plRemark_Athlete = nullptr;
    TTwoLineList *ListCoachHistory = nullptr;
    // The action row, packed from the left by the detail loader.
    QPushButton *btnSave_Athlete = nullptr, *btnDeleteAthlete = nullptr,
                *btnModify_Athlete = nullptr, *btnAthleteModify = nullptr, *btnDeclare = nullptr,
                *btnDeclareCancel = nullptr, *btnApproveOK = nullptr, *btnApproveFail = nullptr,
                *btnApproveUndo = nullptr, *btnInfoEntry = nullptr, *btnRequest = nullptr,
                *btnRequest_School = nullptr, *btnReport = nullptr, *btnQueryTotal = nullptr,
                *btnReturnSchool = nullptr, *btnTeamManage = nullptr, *btnToRecord = nullptr,
                *btnDeclareNoIDCard = nullptr, *btnClose = nullptr, *btnRequestApplying = nullptr;

    // ---- Photo column and request panels.
    QLabel *imgPhoto = nullptr, *lbPhotoStatus = nullptr;
    QComboBox *cmbPhotoTitles = nullptr, *cmbFingers = nullptr;
    QPushButton *btnPhotoTake = nullptr, *btnPhotoDelete = nullptr, *btnFinger1 = nullptr,
                *btnFinger2 = nullptr, *btnSetNoFinger = nullptr, *btnMatchFinger = nullptr,
                *btnStartCard = nullptr, *btnDeleteCard = nullptr;
    QCheckBox *chkAutoShowPhoto = nullptr;
    QWidget *plSchoolCard = nullptr, *plBigImage = nullptr, *plPhoto = nullptr,
            *plLevel_Photo = nullptr;
    QLineEdit *edtSchoolCardNo = nullptr;
    QLabel *lbPhotoFunc = nullptr;
    QWidget *plIDCardFunc = nullptr, *plImageView = nullptr;
    QPushButton *btnCloseBigImage = nullptr, *btnTurnLeft = nullptr, *btnTurnRight = nullptr,
                *btnZoomUp = nullptr, *btnZoomDown = nullptr;
    TPictureView *ImageBig = nullptr;
    TIDCard_Frame *myIDCardFrame = nullptr;
    TfrrmImage *frrmImage1 = nullptr;
    TfrmStringGrid *frmReportSheet = nullptr;

    QWidget *plRequest2 = nullptr, *plRequestInfo2 = nullptr, *plApproveButtons2 = nullptr;
    QLabel *lbRequestTitle3 = nullptr, *lbOld = nullptr, *lbNew = nullptr, *lbYear = nullptr,
           *lbEnrollRequestType = nullptr;
    QLineEdit *edtOld = nullptr, *edtNew = nullptr, *edtYear = nullptr;
    QComboBox *cmbEnrollRequestType = nullptr;
    QPushButton *btnApproveOK2 = nullptr, *btnApproveFail2 = nullptr, *btnRequestUndo = nullptr,
                *btnApproveCancel = nullptr;
    QWidget *plRequest = nullptr, *plRequestInfo = nullptr;
    QLabel *lbRequestTitle = nullptr, *lbRequestStatus = nullptr, *lbStartTime = nullptr,
           *lbEndTime = nullptr, *lbRequestType = nullptr, *lbRequestRemark = nullptr,
           *lbRequestTeam = nullptr;
    QLineEdit *edtStartTime = nullptr, *edtEndTime = nullptr, *edtRequestRemark = nullptr,
              *edtRequestTeam = nullptr;
    QComboBox *cmbRequestType = nullptr;
    QPushButton *btnRequestGo = nullptr, *btnRequestApproveOK = nullptr,
                *btnRequestApproveBack = nullptr, *btnRequestApproveModify = nullptr,
                *btnRequestApproveReturn = nullptr, *btnRequestApproveCancel = nullptr;

    // ---- Record tabs (their contents belong to the record, import and team functions).
    QComboBox *cmbLevels = nullptr, *cmbAthleteFlag = nullptr, *cmbTrainingType = nullptr,
              *cmbResult_GameClass = nullptr, *cmbTraining_GameClass = nullptr,
              *cmbGameT_GameClass = nullptr, *cmbGameT_GameName = nullptr,
              *edtResult_GameName = nullptr, *cmbSport_GameResult = nullptr,
              *cmbGameType_Gun = nullptr, *cmbBuyPlan_GunType = nullptr, *cmbUnit_Gun = nullptr,
              *cmbUnit_ByuPlan = nullptr, *cmbTestTypes = nullptr, *cmbOutlineTypes = nullptr,
              *cmbGames = nullptr;
    TTwoLineList *ListCulture = nullptr, *ListCulture_Enroll = nullptr, *ListFamily = nullptr,
                 *ListResult = nullptr, *ListBuyPlan = nullptr, *ListGun_Athletes = nullptr,
                 *ListLevel = nullptr, *ListMedical = nullptr, *ListOutlineReuslt = nullptr,
                 *ListResume = nullptr, *ListTestResult = nullptr, *ListTraining = nullptr,
                 *ListTrainingGame = nullptr;
    QWidget *plResumeButtons = nullptr, *plFamilyButtons = nullptr, *plTestResult_Buttons = nullptr,
            *plCultureButtons = nullptr, *plGameResultButtons = nullptr, *plLevelButtons = nullptr,
            *plOutlineButtons = nullptr, *plGameResultEntry = nullptr, *plGameResultInfo = nullptr,
            *plResultQuery = nullptr;
    QPushButton *btnToEntry = nullptr, *btnToEntry2 = nullptr, *btnToEntry3 = nullptr,
                *btnToEntry4 = nullptr, *btnToEntry5 = nullptr, *btnToEntry6 = nullptr,
                *btnToEntry7 = nullptr, *btnToEntry9 = nullptr, *btnBackEntry = nullptr,
                *CornerButton1 = nullptr, *CornerButton2 = nullptr, *CornerButton5 = nullptr,
                *btnToEntry_Result = nullptr;
    QPushButton *btnAddCultureResult = nullptr, *btnAddCulture_Enroll = nullptr,
                *btnAddResult = nullptr, *btnAddOutline = nullptr, *btnAddTestResult = nullptr,
                *btnSaveCoach = nullptr, *btnAddMedical = nullptr;
    QLineEdit *edtResult_AthleteName = nullptr, *edtMedicalDate = nullptr;
    QPlainTextEdit *edtResults = nullptr, *edtCulture = nullptr, *edtCulture_Enroll = nullptr,
                   *edtTestResult = nullptr, *edtOutlineResult = nullptr;
    QList<QPlainTextEdit *> MedicalMemos; // edtDescribed ... edtAdviced
    QLabel *lbCutureResult = nullptr, *lbGameResult = nullptr;

    // ---- Menus.
    QMenu *pmApproveFail = nullptr, *pmRequest_Enroll = nullptr, *pmReport = nullptr,
          *pmReport_School = nullptr, *pmTeamManage = nullptr, *pmInfoEntry_School = nullptr,
          *pmReport_Training = nullptr, *pmReport_School_GameResult = nullptr,
          *pmIDCardFunc = nullptr, *pmImageFunc = nullptr;
    QAction *mChangeUnit = nullptr, *mChangeOldUnit = nullptr, *mAthleteInfo = nullptr,
            *mAthleteEntry = nullptr, *mAthleteResult = nullptr, *mAthleteInfo_School = nullptr,
            *mAthleteInfo_School_Approve = nullptr, *mAthleteLog = nullptr,
            *mInfo_Culture = nullptr, *mInfo_Fitness = nullptr, *mInfo_AthleteMedical = nullptr,
            *mSyncIDCardName = nullptr, *mSyncIDCardGender = nullptr, *mDeleteIDCard = nullptr,
            *mImageView = nullptr, *mImageDelete = nullptr, *mFingerDelete = nullptr,
            *mFingerType = nullptr, *mTraining_Out = nullptr, *mGame_Out = nullptr,
            *mTraining_From = nullptr;

    // A control of the page by its name (the variants and the action rules name them).
    QWidget *PageControl(const QString &name) const;
    // The edits of the person and his family, in the panel's order (cleared and locked alike).
    QList<QLineEdit *> PersonEdits() const;
    // The menu shown by the last row-button click (tests read it; no menu pops up offscreen).
    QMenu *LastRowMenu = nullptr;

protected:
    void ReloadPage() override {}
    void ForgetRecords() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void buildQueryBar(QWidget *parent);
    void buildLeftColumn();
    void buildCoachColumn();
    void buildDetailTab();
    void buildDetailPanel();
    void buildActionRow();
    void buildPhotoColumn();
    void buildRequestPanels(QWidget *parent);
    void buildRecordTabs();
    void buildMenus();
    void buildReportMenus();
    void buildReportButtons();
    void buildRecordMenus();
    void connectRecordMenus();
    void connectRecordLists();
    void connectRecordTabs();
    void buildGameResultTab();
    void buildImportTab();
    void buildGunTab();
    void buildBuyPlanTab();
    void buildTrainingPlanTab();
    void buildTeamMenu();
    void buildTeamButtons();
    void connectTrainingPlanTab();
    void buildNationalTrainingTab();
    void connectNationalTrainingTab();
    void setTrainingAddButtons(bool enabled);
    void openTrainingPage(int type, const QString &group);
    void buildGameLineupTab();
    void connectGameLineupTab();
    void trainingPlanChanged();
    void connectBuyPlanTab();
    void connectGunTab();
    bool gunCall(const QString &function, const PathValues &params);
    void buildDropTargets(QBoxLayout *importColumn);
    bool beginDrop(const QStringList &files);
    void endDrop();
    void routeWorkbook(const QString &path, platform::ProgressText *progress);
    void connectImportTab();
    QCheckBox *importColumnBox(const char *name) const;
    void setImportRunning(bool running, int lineCount = 0);
    void buildResultImportPanel(QVBoxLayout *column);
    void buildGameResultEntry(QVBoxLayout *column);
    void connectResultImport();
    void resetResultImport();
    void importPlainResults();
    athleteform::ResultImportHeader resultImportHeader(const QComboBox *sport) const;
    static bool isResultTitleLine(const QString &line, bool orName);
    bool sendImportedResult(const athleteform::GameResultEntry &entry, const QString &line);
    void refreshAfterResultImport();
    void connectGameResultTab();
    void buildSchoolRecordTabs();
    void buildLevelTab();
    void buildResumeTab();
    void buildFamilyTab();
    void buildMedicalTab();
    struct SchoolRecordWidgets {
        QWidget *entry;
        QPushButton *add, *save;
        QLabel *title;
    };
    void loadSchoolRecordList(const athleteform::SchoolRecordKind &kind, const QString &athleteId);
    TTwoLineList *schoolRecordList(const athleteform::SchoolRecordKind &kind) const;
    SchoolRecordWidgets schoolRecordWidgets(const athleteform::SchoolRecordKind &kind) const;
    void saveSchoolRecord(const athleteform::SchoolRecordKind &kind, const QStringList &values);
    QList<QLineEdit *> familyEdits() const;
    QList<QWidget *> recordDatesToCheck() const;
    bool mayEditMedical() const;
    void clearMedicalTexts();
    QList<QWidget *> gameResultInputs() const;
    // The result tab when the results could not be read: nothing to add to, change or save.
    kit::TChosenRecord gameResultsOfNoOne();
    void showGameResult(TTwoLineListItem *item);
    // Reads a record list from remote SQL, one row each through `make`; with `keep`, only the
    // rows it keeps (an athlete's list leaves out rows that name another athlete). The reason
    // when the list could not be read, else empty.
    QString loadRecordList(
        TTwoLineList *list, const QString &fields, const QString &sql,
        const std::function<athleteform::RecordRow(const athleteform::RowColumn &)> &make,
        const athleteform::RowFilter &keep = {});
    static void addRecordRow(TTwoLineList *list, const athleteform::RecordRow &row);
    // Empties edits and takes the choice and text off combo boxes.
    static void clearInputs(const QList<QWidget *> &inputs);
    // Culture tabs and the pasted-table import (Uform_athlete_culture.cpp).
    void buildCultureTabs();
    void buildEnrollCultureTab();
    void connectCultureTabs();
    void buildAssessmentTabs();
    void connectAssessmentTabs();
    static void hideItemBoxes(const QList<QCheckBox *> &boxes);
    void loadOutlineTypes();
    void loadAssessmentList(bool outline, const QString &athleteId);
    void fillItemBoxes(const QList<QCheckBox *> &boxes, const QString &function,
                       const QStringList &params);
    void writeItemTitle(QPlainTextEdit *memo, const QList<QCheckBox *> &boxes,
                        const QString &closing);
    void importAssessment(bool outline);
    // What one tab's import of a pasted score table needs; the steps are the same for all.
    struct PastedImport {
        QPlainTextEdit *memo = nullptr;
        QList<QPair<std::function<bool()>, QString>> preChecks; // failed check, its message
        QList<QWidget *> dates; // checked after preChecks, before the question
        std::function<void()> beforeQuestion;
        bool queryPassFirst = false;  // read the function password right after the question
        bool refreshEachLine = false; // else once before the first line
        QList<QPair<QString, QString>> titleReplacements;
        QString failureText;
        QLabel *lineCounter = nullptr; // shows the line being sent and names it on failure
        std::function<JsonValue(const QString &athlete, const QString &course,
                                const QString &result)>
            body;
        std::function<void()> reload, completion;
    };
    void runPastedImport(const PastedImport &import);
    static QStringList memoLines(const QPlainTextEdit *memo);
    static void setMemoLines(QPlainTextEdit *memo, const QStringList &lines);
    static void addChosen(JsonValue &body, const char *key, const QComboBox *box);
    // `enter`: entering the list stores its code; `doubleClick`: a double click pops up the menu.
    void bindRecordList(TTwoLineList *list, std::function<int()> code, bool enter = true,
                        bool doubleClick = true);
    athleteform::RecordListState recordListState() const;
    bool runRecordSteps(const QList<athleteform::RecordStep> &steps);
    void bindDetailMembers();
    void connectHandlers();
    // Clicks that would replace a record panel holding unsaved input ask first
    // (Uform_athlete_unsaved.cpp).
    void connectUnsavedFormGuards();
    views::UnsavedInput unsavedGameResult() const;
    views::UnsavedInput unsavedLineup() const;
    views::UnsavedInput unsavedForAnotherAthlete() const;
    void connectActionSlots();
    void connectEditHandlers();
    void connectFlagHandlers();
    void connectRequestHandlers();
    void connectCoachHandlers();
    void buildEditMenus();
    void popupMenu(QMenu *menu, QWidget *beside, int dx, int dy);
    void sendFlagAndReload(const QString &functype, const QString &value, const QString &remark);
    bool sendAthleteFlag(const QString &functype, const QString &value, const QString &remark,
                         const QString &dutyFlag = QString());
    bool mayWriteFlag() const;
    void endModificationAfterWrite();
    void coachAction(const QString &dutyFlag);
    void writeCoachDate(bool start);
    void runRegistrationCommand(int operation, const QString &reason = QString());
    // The shown athlete's row takes the status the server answered with his record.
    void showLoadedStatusInRow();
    void runRequestApproval(int operation);
    void schoolApprove(const QString &functype);
    bool sendAthleteRequest(const QString &functype, const QString &type, const QString &value);

    athleteform::Login login() const;
    void applyPagePlan(const athleteform::PagePlan &plan, int athleteType);
    void applyArrangement(const athleteform::DetailArrangement &arrangement);
    void clearPageLists();
    void loadPhotoKinds(int athleteType, bool boneAge);
    void loadCodeLists();
    void loadGameClasses();
    void loadApproveReasons();
    void loadGunLists();
    void loadEntryGames();
    void loadQuerySchools();
    bool loadPageUnitsAndSports(const QString &staffId);
    void loadSchoolParameters(const QString &schoolId);
    // The three sport lists from the enrolment sport list (left empty without params).
    bool loadSportLists(const std::optional<QString> &params);
    athleteform::ListQueryBar readQueryBar() const;
    void fillAthleteList(const JsonValue *rows);
    void showAthleteCount();
    void fillDetailFields(const JsonValue *rows);
    void fillPageExtras(const JsonValue *rows, athleteform::ActionInputs &inputs,
                        athleteform::ActionRow &row);
    void applyActionRow(const athleteform::ActionRow &row);
    void showChangeRequest(const JsonValue *rows);
    void showSchoolRequest();
    void showCoachHistory(const JsonValue *rows);
    void showCoachPanel();
    void showPhotoKindsAndCard(const JsonValue *rows);
    // False when the card the server keeps is another athlete's.
    bool showStoredCard();
    // Capture (Uform_athlete_photos.cpp, _finger.cpp, _cards.cpp).
    void buildBigImageView();
    void connectCaptureHandlers();
    int chosenPhotoKind() const;
    void showPhotoButtons(int kind, bool shown);
    void closeBigImage();
    void showBigImage();
    void deleteShownPhoto();
    void deleteShownFinger();
    void takeFingers();
    void reloadShownAthlete();
    void startCardReading(const athleteform::CardReading &reading);
    void syncFromCard(const QString &functype, const QString &value, const QString &remark);
    void popupCaptureMenu(QMenu *menu, QWidget *over, QPoint at);
    void showUnitDeclare(const JsonValue *rows);
    void resetItemBoxes();
    void openRecordTabForRow(TTwoLineListItem *item);
    void appendEntryLine(QPlainTextEdit *memo, const QString &line);
    void showTeamManageButton();
    void setCurrentTab(QWidget *tab);
    int infoColumnWidth() const;
    void fitListColumn();
    void placeActionButton(QWidget *button, int designedX);
    void arrangeActionRow(int width);
    int ListColumnWidth = 270; // the list column's width as the page arranged it
    // "队伍管理" was offered by the coach tree while the record's buttons stood in the row.
    bool TeamManageLeads = false;
};

extern TFrmAthlete *FrmAthlete;
