#pragma once
// The staff form: the page through which an organisation manages user accounts and staff
// records (accounts of every kind, coach and judge registration and approval, school staff,
// game staff). One class over several sources, by concern:
//   Uform_staff.cpp            state, creation, the entry operations, page mode, clearing
//   Uform_staff_build*.cpp     the panels (query bar and columns; record panel and rights)
//   Uform_staff_setup.cpp      the page set-up for a function code (StaffPagePlan)
//   Uform_staff_params.cpp     the lookup lists of a page
//   Uform_staff_list.cpp       the staff list query, the list click, the coach tree
//   Uform_staff_record.cpp     loading one record with its rights (StaffRecordRules)
//   Uform_staff_approve.cpp    approval;  Uform_staff_declare.cpp  declaration, school unlink
//   Uform_staff_save.cpp       saving (StaffSaveRequest)
//   Uform_staff_edit.cpp       add, close, modify, unlocking, panel height
//   Uform_staff_period.cpp     the authorised period and the filter double-clicks
//   Uform_staff_rights.cpp     the rights lists
//   Uform_staff_filters.cpp    deleting, the query-bar filters, the foreign switch, widths
//   Uform_staff_photos.cpp     the photo kinds, taking, deleting and the enlarged view
//   Uform_staff_reset.cpp      the password reset (StaffPasswordReset)
//   Uform_staff_import*.cpp    the import tab and the import of pasted rows (StaffImport)
//   Uform_staff_build_tabs.cpp the record tabs and the record and report menus
//   Uform_staff_tabs.cpp       what the record tabs share (StaffRecordTabs)
//   Uform_staff_hooks.cpp      the record menu, the coaching resume and the officiating record
//   Uform_staff_training.cpp   the training and research tabs with their pictures
//   Uform_staff_reports.cpp    the report menus (StaffReports)

#include "HostedForm.h"
#include "StaffImport.h"
#include "StaffListQuery.h"
#include "StaffPagePlan.h"
#include "StaffRecordTabs.h"
#include "StaffReports.h"
#include "StaffSaveRequest.h"
#include "StaffSession.h"
#include "TakenAdds.h"
#include "UnsavedForm.h"

#include <QStringList>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;
class TDownScrollBox;
class TIDCard_Frame;
class TNullableDateEdit;
class TRotatedImage;
class TTwoLineList;
class TTwoLineListItem;
class TfrrmImage;

namespace staffui {
class GivingColumn;
}

class TFrmStaff : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmStaff(TDM &dm, QWidget *parent = nullptr);
    ~TFrmStaff() override;

    // Entry operations: the main window stores a page with one of them, then applies it.
    void OpenPage(int userKind, const QString &ownStaffId, int staffType, int functionCode,
                  const QString &presetCondition);
    void OpenPageWithFlags(int userKind, const QString &ownStaffId, int staffType, int functionCode,
                           const QString &presetCondition, bool mayAdd, bool secondFlag);
    void OpenPageEx(int userKind, const QString &ownStaffId, int staffType, int functionCode,
                    const QString &presetCondition, bool mayAdd, bool secondFlag,
                    bool ownRecordOnly);
    void OpenPageQuery(int userKind, const QString &ownStaffId, int staffType, int functionCode,
                       const QString &presetCondition, bool mayAdd, bool secondFlag,
                       bool ownRecordOnly, int startMode);
    void SetSchool(const QString &schoolId, const QString &schoolName);
    void ApplyPageMode(QObject *sender);

    void SetupForEntry(int staffType);
    void LoadParameterLists(int staffType);
    void ClearRecordPanel();
    void LockRecordFields();
    void UnlockRecordFields();
    void FitRecordPanel();
    // The list query: why the list could not be read (told unless `quiet`), or "".
    QString RunQuery(bool quiet = false);
    QString QueryStaffList(const QString &extraCondition, bool quiet = false);
    void AddNewListItem(const QString &staffId, const QString &name, const QString &unit,
                        const QString &sport);
    // False when the record could not be read: the page then shows no person.
    bool LoadStaffRecord(const QString &staffId);
    void LoadStaffSports(const QString &staffId);
    void LoadUnitDeclareList(const QString &unitName);
    void LoadStaffGames(const QString &staffId);

    // The officiating record, also driven by the page core.
    void ClearJudgeResumeForm();
    void LoadJudgeResume(const QString &staffId);
    // Filled by the staff photos.
    void LoadPhotoStatus(const QString &staffId);
    void PhotoSavedCallback(const QString &ownerId, int photoKind);

    // ---- Form state ----
    int UserKind = 0;
    QString OwnStaffID;
    int FunctionCode = -1;
    int StaffType = -1;
    QString PresetCondition;
    QString SchoolID, SchoolName;
    bool MayAdd = false;
    bool OwnRecordOnly = false;
    int StartMode = -1;
    int PageMode = 0;
    bool PageDirty = false;
    int GameID = 0;
    bool ImportTabReset = false;
    int CoachTreeLeafLevel = 0;
    QString CurStaffID, CurStaffName, CurSport, CurUnit, CurUnitDeclare, CurUserID;
    int CurUserKind = 0, CurUserPower = 0;
    QString LoadedUnit, UnitDeclareListUnit;
    bool Adding = false, Modifying = false;
    // Persons added or imported while the list or record after it could not be read.
    kit::TTakenAdds TakenAdds;
    QString ModifyStartBody; // what a save would have sent when the change began
    bool RecordModifiable = false;
    bool UnitDeclareEntered = false, ColumnBoxClicked = false;
    int PhotoTitlesKind = 0;
    int MouseX = 0, MouseY = 0;
    QString JudgeDutySport;
    int ResumeCount = 0, TrainingCount = 0, PublishCount = 0;
    QString CurResumeID, CurTrainingID, CurPublishID;
    QString JudgeScoreThisYear, JudgeScoreTotal, JudgeScoreLastYear;
    // Parallel to their controls: entry i belongs to item i.
    QStringList ImportColumns, StaffTypeCodes, PhotoTitleIDs, PhotoTitleWidths, PhotoTitleHeights,
        JudgeDutyIDs, UserKindList, QuerySchoolIDs;

    // ---- Query bar ----
    QWidget *plQuery_School = nullptr, *plQuery_ApproveType = nullptr, *plUserType = nullptr,
            *plQuery_Other = nullptr, *plQuery_Unit = nullptr, *plQuery_Sport = nullptr,
            *plbtnQuery = nullptr, *plBtnRepoort = nullptr;
    QComboBox *cmbQuerySchool = nullptr, *cmbUserType = nullptr, *cmbUserPower = nullptr,
              *cmbUnit = nullptr, *cmbSport = nullptr;
    QCheckBox *chkOnlyToDo = nullptr, *chkOnlyFail = nullptr, *chkOnlyOK = nullptr;
    QLabel *lbSport = nullptr;
    QLineEdit *edtName_Search = nullptr;
    QPushButton *btnQuery = nullptr, *btnReportTotal = nullptr;

    // ---- Left columns ----
    staffui::GivingColumn *plLeft = nullptr;
    QWidget *plLeft_Coach = nullptr;
    QTreeWidget *treeCoachs = nullptr;
    QPushButton *btnAddStaff = nullptr;
    TTwoLineList *ListAthletes = nullptr;
    QLabel *lbAthleteCounts = nullptr;
    QMenu *pmReport_Judge = nullptr;

    // ---- Photo column and floating panels ----
    staffui::GivingColumn *plImage = nullptr;
    QWidget *plPhoto = nullptr, *plBigImage = nullptr;
    QLabel *imgPhoto = nullptr, *lbPhotoStatus = nullptr; // imgPhoto shows its picture whole
    TRotatedImage *ImageBig = nullptr;
    QComboBox *cmbPhotoTitles = nullptr;
    QPushButton *btnPhotoTake = nullptr, *btnCloseBigImage = nullptr, *btnTurnLeft = nullptr,
                *btnTurnRight = nullptr;
    TfrrmImage *frrmImage1 = nullptr;
    TIDCard_Frame *myIDCardFrame = nullptr;
    QMenu *pmImageFunc = nullptr;
    QAction *mImageView = nullptr, *mImageDelete = nullptr;

    // ---- Record tabs ----
    QWidget *plInfo = nullptr;
    QTabWidget *TabStaffInfo = nullptr;
    QWidget *tbEntry = nullptr, *tbResume_Judge = nullptr;
    TDownScrollBox *Layout_Info = nullptr;
    QWidget *plFunc_Athlete = nullptr, *plFuncButtons = nullptr;
    QPushButton *btnModify_Staff = nullptr, *btnJudgeResume = nullptr, *btnFunc = nullptr,
                *btnDeclare = nullptr, *btnDeclareCancel = nullptr, *btnApproveOK = nullptr,
                *btnApproveFail = nullptr, *btnApproveUndo = nullptr, *btnReport = nullptr,
                *btnInitPassword = nullptr, *btnSchoolCancel = nullptr, *btnSave_Coach = nullptr,
                *btnDelete_Coach = nullptr, *btnClose = nullptr;

    // ---- Record panel ----
    QWidget *plCoach_Info = nullptr;
    QWidget *Layout_Base = nullptr, *Layout_CoachType = nullptr, *Layout_CoachClass = nullptr,
            *Layout_Coach = nullptr, *Layout_Judge = nullptr, *Layout_UserPass = nullptr,
            *Layout_Impower = nullptr, *Layout_UnitDeclare = nullptr, *Layout_Status = nullptr;
    QLineEdit *edtName_Staff = nullptr, *edtIDCard_Staff = nullptr, *edtAddress_Staff = nullptr,
              *edtDept_Staff = nullptr, *edtDuty_Staff = nullptr, *edtTele_Staff = nullptr,
              *edtPostcode_Staff = nullptr, *edtGender = nullptr, *edtBirthday = nullptr;
    QComboBox *cmbUnit_Staff = nullptr, *cmbSport_Staff = nullptr, *cmbDutyType = nullptr,
              *cmbDutyLevel = nullptr, *cmbNation2 = nullptr;
    TNullableDateEdit *edtUnitTime = nullptr, *edtDutyTime = nullptr,
                      *edtProfessionalTime = nullptr;
    QCheckBox *chkIsForeign = nullptr;
    QLabel *lbSchool = nullptr, *lbDuty_Staff = nullptr, *lbUnitTime = nullptr,
           *lbDutyTime = nullptr, *lbPostCode = nullptr, *lbDutyType = nullptr,
           *lbDutyLevel = nullptr, *lbNation2 = nullptr;
    QComboBox *cmbCoachType = nullptr, *cmbCoachClass = nullptr;
    QLabel *lbCoachType = nullptr, *lbCoachClass = nullptr;
    QComboBox *cmbPolitical = nullptr, *cmbNation = nullptr, *cmbEducation = nullptr,
              *edtDegree = nullptr, *cmbProfessional = nullptr;
    QLineEdit *edtLocal = nullptr, *edtMajor = nullptr, *edtGraduateSchool = nullptr,
              *edtGraduateTime = nullptr, *edtTeacherAge = nullptr, *edtEmail = nullptr,
              *edtRemark = nullptr;
    QLabel *lbGraduateTime = nullptr, *lbTeacherAge = nullptr, *lbProfessional = nullptr,
           *lbProfessionalTime = nullptr, *lbEmail = nullptr, *lbRemark = nullptr;
    QLineEdit *edtJudgeCardNo = nullptr, *edtJudgeCardDate = nullptr, *edtJudgeOrg = nullptr,
              *edtHeight = nullptr, *edtWeight = nullptr, *edtShirtSize = nullptr,
              *edtPantsSize = nullptr, *edtShoeSize = nullptr, *edtEmail2 = nullptr,
              *edtRemark2 = nullptr;
    QComboBox *cmbUserPower_Staff = nullptr;
    QLineEdit *edtStartTime_Impower = nullptr, *edtEndTime_Impower = nullptr;
    QComboBox *cmbStaff_GroupNo = nullptr, *cmbUnitDeclare = nullptr;
    QLabel *lbSavedUser = nullptr, *lbStatus_Staff = nullptr;

    // ---- Rights panels ----
    QWidget *plStaffSports = nullptr, *plUnitDeclare = nullptr, *plStaffGames = nullptr;
    QComboBox *cmbStaffSports = nullptr, *cmbStaffGame = nullptr;
    TTwoLineList *ListSports = nullptr, *ListResult = nullptr, *ListStaffGames = nullptr;
    QLineEdit *edtUnitDeclare = nullptr;
    QPushButton *btnAddUnitDeclare = nullptr;
    QMenu *pmDeleteList = nullptr;
    QAction *mDeleteListItem = nullptr;

    // ---- Import tab: the column boxes in the order of staffpage::ImportColumnTable ----
    QWidget *tbStaffImport = nullptr;
    QList<QCheckBox *> ImportColumnBoxes;
    QCheckBox *chkInfoIDCard = nullptr, *chkBirthDay = nullptr, *chkGender = nullptr;
    QComboBox *cmbStaffType = nullptr;
    QPlainTextEdit *edtAthleteInfo = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QPushButton *btnStaffImport = nullptr;

    // ---- Judge officiating-record tab ----
    TTwoLineList *ListResume_Judge = nullptr;
    QLabel *lbTitle_Judge = nullptr;
    QWidget *plResumeEntry_Judge = nullptr;
    QComboBox *edtGameName_Judge = nullptr, *cmbJudgeDuty = nullptr, *cmbJudgeGameClass = nullptr;
    QLineEdit *edtGameAddress_Judge = nullptr, *edtSport_Judge = nullptr;
    TNullableDateEdit *edtStardate_Judge = nullptr, *edtEnddate_Judge = nullptr;
    QPushButton *btnAdd_Judge = nullptr, *btnDelete_Judge = nullptr, *btnSave_Judge = nullptr,
                *btnBackJudgeResume = nullptr;

    // ---- Coaching resume, training and research tabs; the record menu ----
    QWidget *tbResume = nullptr, *tbTraining = nullptr, *tbPublish = nullptr;
    TTwoLineList *ListResume = nullptr, *ListTraining = nullptr, *ListPublish = nullptr;
    QLabel *lbTitle_Resume = nullptr, *lbTitle_Training = nullptr, *lbTitle_Publish = nullptr;
    QWidget *plResumeEntry = nullptr, *plTrainingEntry = nullptr, *plPublishEntry = nullptr;
    QPushButton *btnSave_Resume = nullptr, *btnAdd_Resume = nullptr, *btnDelete_Resume = nullptr,
                *btnBackEntry = nullptr;
    QPushButton *btnSave_Training = nullptr, *btnAdd_Training = nullptr,
                *btnDelete_Training = nullptr, *btnAddPic_Training = nullptr,
                *btnDelPic_Training = nullptr, *btnCloseTraining = nullptr;
    QPushButton *btnSave_Publish = nullptr, *btnAdd_Publish = nullptr, *btnDelete_Publish = nullptr,
                *btnAddPic_Publish = nullptr, *btnDelPic_Publish = nullptr,
                *btnClosePublish = nullptr;
    QLabel *Image_Training = nullptr, *Image_Publish = nullptr;
    QMenu *pmFunc_Coach = nullptr;
    QAction *mResume = nullptr, *mResume_Judge = nullptr, *mTraining = nullptr, *mPublish = nullptr;

    // ---- Report menus (pmReport_Judge above) ----
    QMenu *pmReport_User = nullptr, *pmReport_Coach = nullptr, *pmReport = nullptr,
          *pmReport_Coach_Total = nullptr, *pmReport_Judge_Total = nullptr,
          *pmReport_UserManage = nullptr;

public Q_SLOTS:
    void FormCreate();
    void FormClose();
    void btnQueryClick(QObject *sender = nullptr);
    void ListAthletesItemClick(QListWidgetItem *item);
    void treeCoachsDblClick();
    void btnApproveOKClick();
    void btnApproveFailClick();
    void btnApproveUndoClick();
    void btnSave_CoachClick();
    void btnAddStaffClick(QObject *sender = nullptr);
    void btnModify_StaffClick();
    void btnCloseClick();
    void Layout_InfoResize();
    void edtStartTime_ImpowerDblClick();
    void edtEndTime_ImpowerDblClick();
    void edtEndTime_ImpowerKeyUp();
    void cmbUnitDblClick();
    void cmbSportDblClick();
    void btnDeclareClick();
    void btnDeclareCancelClick();
    void btnSchoolCancelClick();
    void cmbStaffSportsChange();
    void btnAddUnitDeclareClick();
    void cmbUnitDeclareEnter();
    void cmbUnitDeclareChange();
    void cmbUnitDeclareDblClick();
    void cmbStaffGameChange();
    void cmbStaff_GroupNoClosePopup();
    void ListSportsButtonClick(TTwoLineListItem *item);
    void ListResultButtonClick(TTwoLineListItem *item);
    void ListStaffGamesButtonClick(TTwoLineListItem *item);
    void ListResultMouseMove(QWidget *list, const QPoint &position);
    void mDeleteListItemClick();
    void btnDelete_CoachClick();
    void cmbQuerySchoolChange();
    void cmbQuerySchoolDblClick();
    void cmbUserTypeDblClick();
    void cmbUserPowerDblClick();
    void chkOnlyToDoChange();
    void chkOnlyFailChange();
    void chkOnlyOKChange();
    void edtName_SearchKeyUp();
    void edtName_SearchDblClick();
    void chkIsForeignChange();
    void cmbSport_StaffDblClick();
    // Record tabs and staff reports.
    void btnFuncClick();
    void btnReportClick();
    void btnJudgeResumeClick();
    void btnReportTotalClick();
    void btnBackEntryClick();
    void pmFunc_CoachPopup();
    void mResumeClick();
    void mResume_JudgeClick();
    void mTrainingClick();
    void mPublishClick();
    void LoadCoachResume(const QString &staffId);
    void ResetCoachResumeEntry();
    void ListResumeItemClick(QListWidgetItem *item);
    void btnAdd_ResumeClick();
    void btnSave_ResumeClick();
    void btnDelete_ResumeClick();
    void edtEnddate_ResumeExit();
    void edtUnit_ResumeExit();
    void ListResume_JudgeItemClick(QListWidgetItem *item);
    void btnAdd_JudgeClick();
    void btnSave_JudgeClick();
    void btnDelete_JudgeClick();
    void edtGameName_JudgeExit();
    void ResetTrainingEntry();
    void ResetPublishEntry();
    void LoadTrainingList(const QString &staffId);
    void LoadPublishList(const QString &staffId);
    void ListTrainingItemClick(QListWidgetItem *item);
    void ListPublishItemClick(QListWidgetItem *item);
    void btnAdd_TrainingClick();
    void btnAdd_PublishClick();
    void edtName_TrainingExit();
    void edtName_PublishExit();
    void btnSave_TrainingClick();
    void btnSave_PublishClick();
    void btnDelete_TrainingClick();
    void btnDelete_PublishClick();
    void btnAddPic_TrainingClick();
    void btnAddPic_PublishClick();
    void Image_TrainingDblClick();
    void Image_PublishDblClick();
    void btnDelPic_TrainingClick();
    void btnDelPic_PublishClick();
    void pmReport_CoachPopup();
    void pmReport_JudgePopup();
    // Every report menu item runs this with its own entry.
    void reportItemClick(const staffpage::ReportMenuItem &item);
    // Staff photos.
    void cmbPhotoTitlesChange();
    void btnPhotoTakeClick();
    void imgPhotoDblClick();
    void imgPhotoMouseDown(Qt::MouseButton button, const QPoint &position);
    void imgPhotoMouseMove(const QPoint &position);
    void mImageViewClick();
    void mImageDeleteClick();
    void btnCloseBigImageClick();
    void btnTurnRightClick();
    void btnTurnLeftClick();
    // Password reset.
    void btnInitPasswordClick();
    // Staff import.
    void plFunc_AthleteDblClick();
    void chkAddressClick();
    void chkAddressChange(QCheckBox *box);
    void chkInfoIDCardChange();
    void btnStaffImportClick();

protected:
    void ForgetRecords() override;

private:
    staffpage::Session session() const;
    // Panels.
    void buildPage();
    QWidget *buildQueryBar();
    QWidget *buildLeftColumns();
    QWidget *buildPhotoColumn();
    QWidget *buildRecordTabs();
    QWidget *buildButtonRow();
    QWidget *buildRecordPanel();
    QWidget *buildBaseGroup();
    QWidget *buildCoachGroups();
    QWidget *buildJudgeGroup();
    QWidget *buildAccountGroups();
    QWidget *buildRightsPanels();
    void buildFloatingPanels();
    void bindEvents();
    void bindQueryEvents();
    void bindRecordEvents();
    void bindRightsEvents();
    void giveButtonsTheirPictures();
    // Set-up parts.
    staffpage::PageContext pageContext() const;
    void applyRecordPlan(const staffpage::PageContext &page);
    void applyQueryPlan(const staffpage::PageContext &page);
    void applyAccountPlan(const staffpage::PageContext &page);
    void applyJudgeResumePlan();
    QWidget *recordGroup(staffpage::RecordGroup group) const;
    void tickApprovalFilter(QCheckBox *ticked);
    void fillUserKinds();
    void loadPhotoKinds(int staffType);
    // Lookup-list parts.
    void loadAccountLists(int staffType);
    void loadUnitLists(int staffType);
    void loadSportLists(int staffType);
    void loadRecordChoiceLists();
    void loadSportRightsChoices();
    void loadSchoolChooser();
    // Record-load parts.
    QString answerText(const char *field) const;
    void fillRecordFields();
    void fillRecordIdentity();
    void fillBaseFields();
    void fillRecordChoices();
    void fillPeriod();
    void fillPersonFields();
    void fillJudgeFields();
    void fillUnitDeclareChoices();
    void fillPhotoTitles();
    void placeFunctionButtons();
    // Moves the placed function buttons onto as many lines as the row's width needs.
    void wrapFunctionButtons();
    void setFunctionButtonLines(int lines);
    void showRecordRights();
    staffpage::ListQuery listQuery(const QString &extraCondition) const;
    staffpage::SaveForm saveForm() const;
    QList<QWidget *> recordDatesToCheck() const;
    // The body a save of the record's changes would send now, to tell a real change.
    QString modificationBody() const;
    void linkAccountToRecord(const QString &staffId);
    void showSelectedAgain();
    // Actions.
    void runRecordAction(const QString &function, const QString &functitle);
    void sendPeriod();
    void reloadPeriod();
    void refillUserPowers(int kind);
    void reloadJudgeLists();
    // The officiating-record page on no judge: none of a judge's records shows, nothing is added.
    void noJudgeChosen();
    void sendUnitDeclare(const QString &unitDeclare);
    QPushButton *functionButton(const QString &name) const;
    bool sendShowingError(const QString &function, const JsonValue &body);
    void popupDeleteMenu(int tag);
    struct DeleteTarget;
    DeleteTarget deleteTarget(int tag);
    // Staff photos, password reset and import.
    void bindAccountTools();
    void buildPhotoMenu();
    int selectedPhotoKind() const;
    bool photoShown() const;
    void loadSelectedPhoto();
    void cameraPanelClosed();
    void prepareImportTab();
    QWidget *buildImportTab();
    QWidget *buildImportColumnBoxes(QWidget *parent);
    void bindImportEvents();
    void showImportTitles(bool fromIdCard);
    QStringList importLines() const;
    staffpage::ImportOutcome runImport(const QStringList &lines,
                                       const staffpage::ImportContext &context);
    bool importRow(const QString &line, const QStringList &cells,
                   const staffpage::ImportContext &context, staffpage::ImportOutcome &outcome,
                   int number);

    // The record tabs: each tab's controls, its fields by request key, and its table.
    struct RecordTab;
    void addRecordTabs();
    QWidget *buildRecordTab(RecordTab &tab);
    void nameRecordTabControls();
    void buildRecordMenus();
    QMenu *buildReportMenu(staffpage::ReportMenu menu);
    void bindRecordTabEvents();
    void clearRecordTabs();
    void clearTabFields(RecordTab &tab);
    QStringList tabValues(const RecordTab &tab) const;
    void keepTabAtRest(RecordTab &tab);
    views::UnsavedInput unsavedTabEntry(const RecordTab &tab) const;
    // What a click on another person would drop: changes to the record shown, or a new entry
    // of a record tab.
    views::UnsavedInput unsavedForAnotherPerson() const;
    void connectUnsavedFormGuards();
    void showTabItem(RecordTab &tab, QListWidgetItem *item);
    std::optional<int> loadTabList(RecordTab &tab, const QString &staffId);
    bool tabFieldsComplete(RecordTab &tab);
    // "请先填写…": every field of the tab's checks that is still empty.
    QString tabSaveWaitsFor(const RecordTab &tab) const;
    bool saveTabRecord(RecordTab &tab, const QString &recordId);
    bool deleteTabRecord(RecordTab &tab, const QString &recordId);
    bool removeTabLine(RecordTab &tab, const QString &recordId);
    void setTabTitle(RecordTab &tab, staffpage::TitleState state, int count);
    void openPictureTab(RecordTab &tab);
    void resetPictureTab(RecordTab &tab);
    void loadPictureList(RecordTab &tab, const QString &staffId);
    void showPictureRecord(RecordTab &tab, QListWidgetItem *item);
    void startPictureRecord(RecordTab &tab);
    void savePictureRecord(RecordTab &tab);
    void deletePictureRecord(RecordTab &tab);
    void addRecordPicture(RecordTab &tab);
    void viewRecordPicture(RecordTab &tab);
    void clearRecordPicture(RecordTab &tab);
    void recordPictureSaved(int photoType);
    void showEnlarged(const QPixmap &picture);
    QString edtTrimmed(const RecordTab &tab, const char *key) const;
    QString &pictureTabId(RecordTab &tab);
    int &pictureTabCount(RecordTab &tab);
    void popupAt(QMenu *menu, QWidget *button);
    QMenu *reportMenu(staffpage::ReportMenu menu) const;
    void showEntitledItems(staffpage::ReportMenu menu);
    void printTable(const staffpage::TableReport &report);
    void summaryReport(const staffpage::ReportMenuItem &item);
    void listReport(staffpage::ReportAction action);
    void judgeSportReport(staffpage::ReportAction action);
    staffpage::ListReportContext listReportContext() const;
    std::unique_ptr<RecordTab> m_resumeTab, m_judgeTab, m_trainingTab, m_publishTab;

    QGridLayout *m_baseGrid = nullptr;
    QVBoxLayout *m_recordStack = nullptr;
    QHBoxLayout *m_queryBar = nullptr;
    QList<QWidget *> m_queryPanels;
    QList<QPushButton *> m_functionButtons;
    // The function buttons' row: a button's width, the top of the first line, the height of a
    // line and the left margin of each line.
    static constexpr int FunctionButtonWidth = 86, FunctionButtonTop = 4, FunctionButtonLine = 34,
                         FunctionButtonMargin = 10;
    // The buttons the record shows, with the place each has on an unwrapped row.
    QList<std::pair<QPushButton *, int>> m_placedButtons;
    QList<QWidget *> m_teachingPart;
    int m_deleteListTag = 0;
    bool m_photoTaking = false; // the camera panel is open for a new picture
};

extern TFrmStaff *FrmStaff;
