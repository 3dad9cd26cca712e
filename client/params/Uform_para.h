#pragma once
// TFrmPara, the parameter form: registration parameters (mode 1), judge registration (mode 2)
// and the competition rules of one game at a time (mode 3). The main window shows it with
// SetParaMode and InitParaForm; every list and record is read from the server when shown and
// every change is sent at once, one field or one operation per request.
//
// One class over several sources, by concern:
//   Uform_para.cpp               construction, the tool bar and the page frame
//   Uform_para_shell.cpp         modes, page buttons, page changes and their look-ups
//   Uform_para_pages.cpp         the frames of the registration and judge pages
//   Uform_para_orgs.cpp          the organisation page's bound fields and their setters
//   Uform_para_org_page.cpp      loading, listing, unlocking and adding organisations
//   Uform_para_org_pictures.cpp  the organisation's three pictures
//   Uform_para_regyears*.cpp     the registration-year pages (TEnrollYearPage, one per kind)
//   Uform_para_regsports.cpp     registration sports and gun units
//   Uform_para_units*.cpp        units, governing units and second-level declaring units
//   Uform_para_judges*.cpp       judge duties, duty scores and judge games
//   Uform_para_rules.cpp         the rules page: game choice, rule tree, panel switch, message
//   Uform_para_game_panel.cpp    the game panel's controls and setter table
//   Uform_para_game.cpp          loading the game, new game, token, QR pictures, fees
//   Uform_para_pictures.cpp      the game pictures and the sport logo
//   Uform_para_sport_panel.cpp   the sport panel's controls and setter table
//   Uform_para_sport.cpp         loading the sport, Delete-key dates, token, logo
//   Uform_para_sports.cpp        adding, deleting, copying, publishing sports; date commands
//   Uform_para_documents.cpp     rule documents: drop targets, clearing, rule configurations
//   Uform_para_judgeterminal.cpp the judge-terminal file
//   Uform_para_rule_panels.cpp   the group, event, age-segment, delegation and rank-score frames
//   Uform_para_groups_panel.cpp  the group panel, the new-group inputs and the group setters
//   Uform_para_groups.cpp        loading a group, its setters, new and imported groups, deletes
//   Uform_para_events_panel.cpp  the event panel and the event setters
//   Uform_para_events.cpp        loading an event, its setters, adding and deleting events
//   Uform_para_events_import.cpp event and all-round imports, read-back, group-wide updates
//   Uform_para_segments.cpp      the age-segment panel: its tree, loaders, adds and removals
//   Uform_para_delegations.cpp   the delegation panel: its list, loaders, adds and setters
//   Uform_para_scores.cpp        the rank-score panel: its tree, loaders and saves
// Pure rules beside them: FieldBinding, ParaShellRules, RuleCodes, EventCodes, RuleRequests,
// RuleItemRequests, RuleSideRequests, RuleItemTexts, RuleDocumentRules, RuleTreeNavigation,
// JudgeTerminalFile; for the registration and judge pages OrgPageRules, EnrollYearRules,
// UnitRules, JudgeParaRules and RegistrationRequests.

#include "ChosenRecord.h"
#include "FieldBinding.h"
#include "HostedForm.h"
#include "RegistrationRequests.h"
#include "RuleItemRequests.h"
#include "RuleSideRequests.h"
#include "TakenAdds.h"

#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDragMoveEvent;
class QDropEvent;
class QGridLayout;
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
class QTreeWidgetItem;
class TEnrollYearPage;
class TNullableDateEdit;
class TTwoLineList;
class TTwoLineListItem;

class TFrmPara : public THostedForm, public TEditFlags {
    Q_OBJECT
public:
    explicit TFrmPara(TDM &dm, QWidget *parent = nullptr);
    ~TFrmPara() override;

    // The adds of every page that the server took while the list after them could not be read.
    kit::TTakenAdds TakenAdds;

    // ---- shell (Uform_para_shell.cpp) ----
    void SetParaMode(int mode) { ParaMode = mode; }
    void InitParaForm(QObject *sender);
    void Control_OrgInfoChange();
    void btnParaUnitGunClick();
    void btnParaOrgsClick();
    void btnDeclareTimeClick();
    void btnParaUnitsClick();
    void btnParaSportsClick();
    void btnJudgeDutyClick();
    void btnJudgeGamesClick();
    void btnDeclareTime_CoachClick();
    void btnDeclareTime_JudgeClick();

    // One page button: its title, its page, and what the page loads. The pages' own builders
    // fill in `before` (runs before the page switch) and `load` (after it):
    //     PageButtonOf(btnParaUnitGun).load = [this] { LoadGunUnits(); };
    struct PageButton {
        QPushButton *button;
        QString title;
        QWidget *page;
        std::function<void()> before, load;
    };
    QList<PageButton> PageButtonTable;
    PageButton &PageButtonOf(QPushButton *button);

    // ---- organisation page fields (Uform_para_orgs.cpp) ----
    void edtOrgNoExit(QWidget *sender);
    void edtOrgNoValidate(QWidget *sender);
    void cmbStatusClosePopup(QWidget *sender);
    void chkOnlyAddAthleteByIDCardChange(QWidget *sender);

    // ---- registration and judge pages ----
    // The list loaders of these pages give false when the list could not be read.
    // Gives a list of these pages its look: detail lines in dark blue, item buttons in sienna.
    static void SetUpItemList(TTwoLineList *list);

    // Organisations and their pictures (Uform_para_org_page.cpp, Uform_para_org_pictures.cpp).
    void LoadOrgInfo(const QString &orgId);
    void LoadOrgPictures(const QString &orgId);
    bool LoadOrgs(TTwoLineList *list);
    void ListOrgsDblClick();
    void plGridButtonsDblClick(); // unlocks the shown record as the user's power allows
    void btnAddOrgClick();
    void imgOrg_TitleDblClick();
    void imgInterface_TitleDblClick();
    void imgOrg_LogoDblClick();
    void lbOrgTitleDblClick();
    void lbInterfaceTitleDblClick();
    void lbOrgLogoDblClick();
    QLineEdit *edtNewOrgID = nullptr, *edtNewOrgName = nullptr, *edtNewOrgCode = nullptr;
    QPushButton *btnAddOrg = nullptr;
    TTwoLineList *ListOrgs = nullptr;
    QLabel *imgOrg_Title = nullptr, *imgInterface_Title = nullptr, *imgOrg_Logo = nullptr;
    QLabel *lbOrgTitle = nullptr, *lbInterfaceTitle = nullptr, *lbOrgLogo = nullptr;
    QLabel *lbOrgLocked = nullptr; // tells how to unlock the shown record

    // Registration years (Uform_para_regyears*.cpp): one page of each kind.
    TEnrollYearPage *AthleteYear = nullptr, *CoachYear = nullptr, *JudgeYear = nullptr;
    void LoadEnrollYear();
    void LoadEnrollYearCoach();
    void LoadEnrollYearJudge();

    // Registration sports and gun units (Uform_para_regsports.cpp).
    void LoadOrgSports(TTwoLineList *list);
    void cmbSportBaseChange();
    void ListOrgSportsButtonClick(TTwoLineListItem *item);
    void LoadGunUnits();
    void ListUnitsItemClick(TTwoLineListItem *item);
    void edtUnitFullNameExit();
    void btnSaveUnitInfoClick();
    TTwoLineList *ListOrgSports = nullptr, *ListUnits = nullptr;
    QWidget *plUnitInfo = nullptr;
    QLineEdit *edtUnitFullName = nullptr, *edtUnitAddress = nullptr, *edtName_Legal = nullptr,
              *edtTele_Legal = nullptr, *edtName_Manager = nullptr, *edtTele_Manager = nullptr,
              *edtName_Linkman = nullptr, *edtTele_Linkman = nullptr, *edtAthleteCounts1 = nullptr,
              *edtAthleteCounts2 = nullptr, *edtGunCounts = nullptr, *edtRemark = nullptr;
    QPushButton *btnSaveUnitInfo = nullptr;

    // Registration and participating units (Uform_para_units.cpp), governing units and
    // second-level declaring units (Uform_para_units_declare.cpp).
    bool LoadOrgUnits(TTwoLineList *list);
    void ListOrgUnitsItemClick(TTwoLineListItem *item);
    void ListOrgUnitsButtonClick(TTwoLineListItem *item);
    void btnAddUnitClick();
    void btnRenameUnitClick();
    void btnSaveUnitIDClick();
    void btnSaveFullNameClick();
    void edtSearchNameValidate();
    void btnSearchUnitClick();
    bool LoadUnitDeclares(const QString &unitName);
    void btnSaveAdminUnitClick();
    void btnSetAdminUNitClick();
    void btnSaveAdminMobileClick();
    void chkEnableSubunitClick(); // a user's click arms the two switches' change handlers
    void chkEnableSubunitChange();
    void chkEnableUnitDeclareChange();
    void btnAddUnitDeclareClick();
    void edtUnitDeclareKeyUp(int key);
    void edtUnitDeclareListDblClick(); // resets the batch memo to its prompt line
    void ListUnitDeclareItemClick(TTwoLineListItem *item);
    void btnRenameUnit2Click();
    void ListUnitDeclareMouseMove(const QPoint &position);
    void ListUnitDeclareButtonClick(TTwoLineListItem *item);
    void mDeleteListItemClick();
    TTwoLineList *ListOrgUnits = nullptr, *ListUnitDeclare = nullptr;
    QLineEdit *edtSearchName = nullptr, *edtOrgUnitName = nullptr, *edtShortName = nullptr,
              *edtOldUnitName = nullptr, *edtNewUnitName = nullptr, *edtNewShortName = nullptr,
              *edtFullName = nullptr, *edtOldUnitID = nullptr, *edtNewUnitID = nullptr,
              *edtOldAdminUnit = nullptr, *edtNewAdminUnit = nullptr, *edtOldAdminMobile = nullptr,
              *edtNewAdminMobile = nullptr, *edtUnitDeclare = nullptr, *edtOldUnitName2 = nullptr,
              *edtNewUnitName2 = nullptr;
    QComboBox *cmbUnitType = nullptr;
    QPushButton *btnAddUnit = nullptr, *btnRenameUnit = nullptr, *btnSaveFullName = nullptr,
                *btnSaveUnitID = nullptr, *btnSaveAdminUnit = nullptr, *btnSetAdminUNit = nullptr,
                *btnSaveAdminMobile = nullptr, *btnAddUnitDeclare = nullptr,
                *btnRenameUnit2 = nullptr;
    QCheckBox *chkEnableSubunit = nullptr, *chkEnableUnitDeclare = nullptr;
    QPlainTextEdit *edtUnitDeclareList = nullptr;
    QMenu *pmDeleteList = nullptr;
    QAction *mDeleteListItem = nullptr;

    // Judge duties and their scores (Uform_para_judges.cpp).
    bool LoadJudgeDutys(TTwoLineList *list, const QString &sport);
    bool LoadDutyScores(const QString &sport, const QString &dutyId, TTwoLineList *list);
    void btnAddDutyClick();
    void ListDutysButtonClick(TTwoLineListItem *item);
    void ListDutysItemClick(TTwoLineListItem *item);
    void ListDutysDblClick();
    void btnDutyScoreClick();
    void ListDutyScoresButtonClick(TTwoLineListItem *item);
    void cmbSports_Duty2ClosePopup();
    QWidget *plJudgeDuty = nullptr, *plJudgeDutyScore = nullptr, *plJudgeInfo = nullptr,
            *plDutyInfo = nullptr, *plDutyScoreInfo = nullptr;
    TTwoLineList *ListDutys = nullptr, *ListDutyScores = nullptr;
    QLineEdit *edtDutyName = nullptr, *edtDutyScore = nullptr;
    QPushButton *btnAddDuty = nullptr, *btnDutyScore = nullptr;
    QLabel *lbDutySelected = nullptr;

    // Judge games (Uform_para_judges_games.cpp).
    bool LoadJudgeGames(TTwoLineList *list, const QString &sport);
    void LoadJudgeGameInfo(const QString &orgId, const QString &gameId);
    void btnAddJudgeGameClick();
    void ListJudgeGamesButtonClick(TTwoLineListItem *item);
    void ListJudgeGamesItemClick(TTwoLineListItem *item);
    void edtJudgeStartTimeClosePicker(QWidget *sender);
    void edtJudgeGameNameExit(QWidget *sender);
    void edtJudgeGameNameValidate(QWidget *sender);
    void cmbEntryModeClosePopup(QWidget *sender);
    void btnCopyFromGameClick();
    void cmbSports_JudgeClosePopup();
    void Panel22DblClick();
    void mEntryDateClick();
    void mApproveDateClick();
    TTwoLineList *ListJudgeGames = nullptr;
    QWidget *plJudgeGameInfo = nullptr, *plAddJudgeGame = nullptr, *Panel22 = nullptr,
            *Panel18 = nullptr;
    QLabel *lbJudgeNameSelected = nullptr;
    QLineEdit *edtJudgeGameID = nullptr, *edtJudgeGameName = nullptr,
              *edtJudgeGameAddress = nullptr, *edtCheckInAddress = nullptr,
              *edtContacterName = nullptr, *edtContacterTele = nullptr, *edtCheckInTime = nullptr,
              *edtJudgeRemark = nullptr, *edtFromGameName = nullptr;
    TNullableDateEdit *edtJudgeStartTime = nullptr, *edtJudgeEndTime = nullptr,
                      *edtJudgeEntryStartTime = nullptr, *edtJudgeEntryEndTime = nullptr,
                      *edtApproveStartTime = nullptr, *edtApproveEndTime = nullptr;
    QComboBox *cmbEntryMode = nullptr, *cmbNeedApprove = nullptr;
    QLineEdit *edtGameName_Judge = nullptr, *edtGame_Year = nullptr, *edtGame_Type = nullptr,
              *edtGame_Sport = nullptr;
    QPushButton *btnAddJudgeGame = nullptr, *btnCopyFromGame = nullptr;
    QProgressBar *pbImportToJudge = nullptr;
    QMenu *pmJudgeGames = nullptr;
    QAction *mEntryDate = nullptr, *mApproveDate = nullptr;
    std::unique_ptr<TSetterTable> JudgeGameSetters;
    QList<QWidget *> JudgeGameFields; // the controls the game's loader fills

    // ---- rules page (Uform_para_rules.cpp) ----
    void cmbGamesClosePopup();
    void cmbGamesChange();
    void treeGameInfoClick();
    void treeGameInfoMouseEnter();
    void plVBGameParaResize();
    void btnSendMsgClick();
    // Rebuilds the tree, selects the sport (and group) being edited and opens it again; why the
    // tree could not be read again, or "".
    QString ReopenRuleNode(const QString &sportId, const QString &groupId = {});

    // ---- game panel (Uform_para_game.cpp, Uform_para_pictures.cpp) ----
    // False when the game could not be read: the page is then on no game.
    bool LoadGameInfo(const QString &gameId);
    void btnNewGameClick();
    void edtGameIDExit(QWidget *sender);
    void edtStartDateClosePicker(QWidget *sender);
    void chkInfoStatusChange(QWidget *sender);
    void chkNeedXMLApproveChange(QWidget *sender);
    void chkStatusChange(QWidget *sender);
    void cmbGameTypeClosePopup();
    void cmbEntrySourceTypeClosePopup();
    void cmbEntryTypeClosePopup();
    void chkFeeFlagExit();
    void edtGameTokenDblClick();
    void imgGameTitleDblClick(QLabel *sender);
    void imgQRCodeDblClick(QLabel *sender);
    void imgQRCode2DblClick();

    // ---- sport panel (Uform_para_sport.cpp, Uform_para_sports.cpp) ----
    void LoadSportInfo(const QString &gameId, const QString &sportId);
    void edtSportNameValidate(QWidget *sender);
    void edtDelegationTeamsExit(QWidget *sender);
    void edtVenueNameValidate();
    void edtVenueNameExit();
    void edtEntryStartDateClosePicker(QWidget *sender);
    void chkNeedResultChange(QWidget *sender);
    void cmbNationalEnrollTypeClosePopup(QWidget *sender);
    void edtDisableGameTypeClosePopup();
    // The Delete key in a date control of the sport panel clears that control's date.
    void edtEntryStartDateKeyUp(TNullableDateEdit *sender, int key);
    void imgSportLogoDblClick();
    void edtSportTokenDblClick();
    void mSportEntryTimeClick();
    void mSportJudgeTimeClick();
    void mClearEntryTimeClick();
    void cmbSportEnrollClosePopup();
    void plSportInfoEntryDblClick();
    void mSportDeleteClick();
    void btnCopySportClick();
    void mSportToInfoClick();
    void btnGameLoadFileClick();

    // ---- rule documents (Uform_para_documents.cpp) ----
    void dtRuleDocDragOver(QDragMoveEvent *event, bool gameTarget);
    void dtRuleDocDragDrop(const QStringList &files);
    void dtSportRuleDocDragDrop(const QStringList &files);
    void mRuleDeleteClick();
    void mNoticeDeleteClick();
    void mGuideDeleteClick();
    void mSportRuleDeleteClick();
    void mSportNoticeDeleteClick();
    void mExportSportRuleXmlClick();
    void mImportmSportRuleXmlClick();
    // Opens the document of the kind as the server holds it (the pop-up menus' view commands).
    void ViewRuleDocument(int viewType, bool ofSport);

    // ---- state shared by all pages ----
    int ParaMode = 1; // 1 registration parameters, 2 judge registration, 3 competition rules
    int SessionOrgType = 0, SessionOrgFuncType = 0;
    int CurrentGameID = 0; // 0 = none
    int CurrentGameType = 0;
    QString CurrentGameName;
    QStringList GameIDList;    // the GameID of each item of cmbGames
    QStringList ScoreTypeList; // the ScoreTypeNo of each item of cmbScoreTypeNo
    int RuleTreeState = 0, ScoreTreeState = 0, AgeTreeState = 0;
    int CurrentScoreTypeNo = -1;
    QTreeWidgetItem *CurrentRuleNode = nullptr; // the node of treeGameInfo last opened
    QTreeWidgetItem *ClickedNode = nullptr;
    QString CurrentSportID, CurrentGroupID, CurrentEventID, CurrentDelegationID;
    QString CurrentSportEnroll, CurrentGender, CurrentGroupName;
    QString SelectedUnitID, SelectedUnitName, OrgPrefix;
    QString SegmentGroupID, SegmentStartYear, DelegationSegmentStartYear;
    bool UnitCheckArmed = false;
    int DeclareMenuX = 0, DeclareMenuY = 0;
    int AthleteYearInitFlag = 0, CoachYearInitFlag = 0, JudgeYearInitFlag = 0;

    TFieldBinding Binding{*this};
    std::unique_ptr<TSetterTable> OrgSetters, GameSetters, SportSetters;
    // The controls each panel's loader fills from its record, each by its Hint.
    QList<QWidget *> GameFields, SportFields;

    // The rules page's scroll rule: the panels' height for the scroll box's height.
    static int GameParaHeight(int boxHeight);

    // ---- tool bar and page frame ----
    QWidget *plGame_Select = nullptr;
    QComboBox *cmbGames = nullptr;
    QWidget *plNewGame = nullptr;
    QPushButton *btnNewGame = nullptr;
    QLineEdit *edtNewGameName = nullptr;
    QWidget *plNewGame_Sport = nullptr;
    QComboBox *edtNewGame_Sport = nullptr; // a combo edit: a typed name is allowed
    QWidget *Layout_Info = nullptr;
    QTabWidget *Control_OrgInfo = nullptr;
    QWidget *tabEnrollYear = nullptr, *tabUnits = nullptr, *tabSports = nullptr, *tabOrgs = nullptr,
            *tabUnitGun = nullptr, *tabJudgeDuty = nullptr, *tabGames = nullptr,
            *tabJudgeGames = nullptr, *tabEnrollYear_Coach = nullptr,
            *tabEnrollYear_Judge = nullptr;
    QWidget *plGridButtons1 = nullptr; // parking place of the page buttons not offered
    QWidget *plGridButtons = nullptr;
    QPushButton *btnParaOrgs = nullptr, *btnDeclareTime = nullptr, *btnParaSports = nullptr,
                *btnParaUnitGun = nullptr, *btnParaUnits = nullptr, *btnJudgeDuty = nullptr,
                *btnJudgeGames = nullptr, *btnDeclareTime_Coach = nullptr,
                *btnDeclareTime_Judge = nullptr;

    // ---- registration and judge pages: the parts the shell switches ----
    QWidget *plEnrollYear = nullptr;
    QWidget *plInfo_Unit = nullptr, *plAddUnit = nullptr, *plUnitRename = nullptr,
            *plUnitMobile = nullptr, *plUnitOther = nullptr, *plAddUnitDeclare = nullptr,
            *plSetUnitID = nullptr;
    QComboBox *cmbSportBase = nullptr;
    QWidget *plOrgPara_Admin = nullptr, *plOrgPara = nullptr, *plOrgNew = nullptr,
            *plOrgs = nullptr;
    QLineEdit *edtServerAddress = nullptr;
    QComboBox *cmbSports_Duty = nullptr, *cmbSports_Duty2 = nullptr, *cmbDutyGameClass = nullptr;
    QComboBox *cmbSports_Judge = nullptr, *cmbJudgeGameClass = nullptr;

    // ---- organisation page: bound fields ----
    QLineEdit *edtOrgID = nullptr;
    QLineEdit *edtOrgName = nullptr, *edtOrgNo = nullptr, *edtOrgSystemName = nullptr,
              *edtAPP_Server_Address = nullptr, *edtAPP_Server_Port = nullptr,
              *edtParent_APP_Server_Address = nullptr, *edtParent_APP_Server_Port = nullptr,
              *edtParentOrgID = nullptr, *edtParent_Unit = nullptr, *edtInfo_Web_Address = nullptr,
              *edtApp_Web_Address = nullptr, *edtInfo_Web_Page = nullptr, *edtOrgKey = nullptr,
              *edtLocalIDCardPrefix = nullptr, *edtOrgPrefix = nullptr, *edtMaxEnrollAge = nullptr,
              *edtMaxEntryAge_Org = nullptr;
    QComboBox *cmbOrgFuncType = nullptr, *cmbStatus = nullptr, *cmbAPPStatus = nullptr,
              *cmbInfoStatus = nullptr, *cmbEnableFitness = nullptr,
              *cmbEnableCoachEnroll = nullptr, *cmbEnableJudgeEnroll = nullptr,
              *cmbFingerPrintFlag = nullptr, *cmbIDCardFlag = nullptr;
    QList<QCheckBox *> OrgSwitches; // the 21 switches of plOrgPara, named by their fields
    QList<QWidget *> AdminOnlyControls;

    // ---- rules page ----
    QTreeWidget *treeGameInfo = nullptr;
    QScrollArea *plVBGamePara = nullptr;
    QWidget *plGamePara = nullptr;
    QWidget *plGameInfo = nullptr, *plSportInfo = nullptr, *plSportInfoEntry = nullptr,
            *plGroupInfo = nullptr, *plEventInfo = nullptr, *plGroupAgeInfo = nullptr,
            *plDelegationInfo = nullptr, *plRankScore = nullptr, *plMsg = nullptr;
    QLabel *lbRulesHint = nullptr;
    QLineEdit *edtMsg = nullptr;
    QPushButton *btnSendMsg = nullptr;
    QMenu *pmSportFunc = nullptr;
    QAction *mImportmSportRuleXml = nullptr, *mSportDelete = nullptr, *mSportToInfo = nullptr,
            *mSportEntryTime = nullptr, *mSportJudgeTime = nullptr, *mClearEntryTime = nullptr,
            *mExportSportRuleXml = nullptr;
    // The group, event, age-segment, delegation and rank-score pages fill these.
    QPlainTextEdit *edtGroups = nullptr, *edtEvents = nullptr;
    QCheckBox *chkMale = nullptr, *chkFemale = nullptr, *chkMix = nullptr;
    QComboBox *cmbScoreTypeNo = nullptr, *cmbDelegationEnroll = nullptr;
    QWidget *plAddDelegationEnroll = nullptr, *plAddDelegation = nullptr;
    QPushButton *btnGroupAgeInfo = nullptr;
    // The loader of a group node (level 3) and of an event node (level 4); empty until their
    // pages are built.
    std::function<void(const QString &gameId, const QString &sportId, const QString &id)>
        LoadGroupInfo, LoadEventInfo;

    // ---- game panel ----
    QLineEdit *edtGameID = nullptr, *edtGameToken = nullptr;
    QLineEdit *edtGameName = nullptr, *edtGameAddress = nullptr, *edtEnrollYear_Game = nullptr,
              *edtMaxEntryAge = nullptr, *edtEntryStartTime = nullptr, *edtEntryEndTime = nullptr,
              *edtStartYear = nullptr, *edtEntryTimes = nullptr, *edtEntryTimes2 = nullptr,
              *edtMinCultureAge = nullptr, *edtMaxCultureAge = nullptr, *edtScoreCounts = nullptr,
              *edtShowRankCounts = nullptr, *edtEntryDelayDays = nullptr,
              *edtEntryFromGameID = nullptr, *edtFeeSolo = nullptr, *edtFeeDuet = nullptr,
              *edtFeeMulti = nullptr;
    TNullableDateEdit *edtStartDate = nullptr, *edtEndDate = nullptr, *edtInfoStartDate = nullptr,
                      *edtInfoEndDate = nullptr, *edtCardInfoStartDate = nullptr,
                      *edtCardInfoEndDate = nullptr;
    QComboBox *cmbGameType = nullptr, *cmbEntrySourceType = nullptr, *cmbEntryType = nullptr;
    QList<QCheckBox *> GameInfoSwitches;    // sent by chkInfoStatusChange
    QList<QCheckBox *> GameApproveSwitches; // sent by chkNeedXMLApproveChange
    QCheckBox *chkStatus = nullptr, *chkFeeFlag = nullptr, *chkEnableAutoAddDelegation = nullptr;
    QCheckBox *chkRuleFlag = nullptr, *chkNoticeFlag = nullptr, *chkGuideFlag = nullptr;
    QPlainTextEdit *edtGame_Web_Address = nullptr, *edtEntry_Web_Address = nullptr,
                   *edtGame_Web_Staff = nullptr;
    QLabel *imgQRCode = nullptr, *imgQRCode2 = nullptr, *imgQRCode3 = nullptr;
    QWidget *plGameLogo = nullptr;
    QLabel *imgGameTitle = nullptr, *imgEmblem = nullptr, *imgMascot = nullptr;
    QLabel *dtRuleDoc = nullptr;
    QMenu *pmRuleFunc = nullptr;
    QAction *mRuleDelete = nullptr, *mNoticeDelete = nullptr, *mGuideDelete = nullptr;
    QAction *mRuleView = nullptr, *mNoticeView = nullptr, *mGuideView = nullptr;
    QWidget *plNewSport = nullptr;
    QComboBox *cmbSportEnroll = nullptr;
    QLineEdit *edtSportNameNew = nullptr;
    QWidget *Panel12 = nullptr;
    QLineEdit *edtSport_Year = nullptr, *edtSport_Type = nullptr, *edtSport_Name = nullptr;
    QPushButton *btnCopySport = nullptr;

    // ---- sport panel ----
    QLineEdit *edtSportID = nullptr, *edtSportEnroll = nullptr, *edtSportName = nullptr,
              *edtVenueName = nullptr, *edtSportToken = nullptr, *edtShowOrder = nullptr,
              *edtDelegationTeams = nullptr, *edtNonLocalPercent = nullptr,
              *edtEntryEventsLimited = nullptr, *edtSportAthletesLimited = nullptr,
              *edtSportAthletesLimited_M = nullptr, *edtSportAthletesLimited_F = nullptr,
              *edtEntryAthletesLimited = nullptr, *edtEntryAthletesLimited_M = nullptr,
              *edtEntryAthletesLimited_F = nullptr, *edtEntryAthletesLimited_G = nullptr,
              *edtEntryAthletesLimited_G_M = nullptr, *edtEntryAthletesLimited_G_F = nullptr,
              *edtLeadersLimited = nullptr, *edtCoachsLimited = nullptr,
              *edtStaffsLimited = nullptr, *edtScoreTitle = nullptr, *edtSameLimitedCode = nullptr,
              *edtNonQuotaLimited = nullptr, *edtNonQuotaTitle = nullptr,
              *edtSpecialLimited = nullptr, *edtSpecialTitle = nullptr, *edtResultTitle = nullptr,
              *edtResultTitle2 = nullptr, *edtResultTitle3 = nullptr, *edtResultTitle4 = nullptr,
              *edtNationalEnrollAge = nullptr, *edtGameEventRank = nullptr,
              *edtDisableGameYear = nullptr, *edtDisableIndivEventGroup = nullptr,
              *edtDisableIndivEventRank = nullptr, *edtDisableTeamEventGroup = nullptr,
              *edtDisableTeamEventRank = nullptr;
    TNullableDateEdit *edtEntryStartDate = nullptr, *edtEntryEndDate = nullptr,
                      *edtTestStartDate = nullptr, *edtTestEndDate = nullptr,
                      *edtEntryModifyDate = nullptr, *edtNationalEndDate = nullptr;
    QComboBox *cmbNationalEnrollType = nullptr, *cmbDisableEntryType = nullptr;
    QComboBox *edtDisableGameType = nullptr; // a pick list that takes typed text too
    QList<QCheckBox *> SportFlags;           // the 34 boxes of the flag setter
    QCheckBox *chkNeedResult = nullptr, *chkNeedResult2 = nullptr, *chkNeedResult3 = nullptr,
              *chkNeedResult4 = nullptr, *chkNeedPosition = nullptr, *chkDisableEntryFlag = nullptr;
    QCheckBox *chkSportRuleFlag = nullptr, *chkSportNoticeFlag = nullptr;
    QWidget *plDisableEntry = nullptr;
    QLabel *imgSportLogo = nullptr;
    QPushButton *btnGameLoadFile = nullptr;
    QLabel *dtSportRuleDoc = nullptr;
    QMenu *pmSportRuleFunc = nullptr;
    QAction *mSportRuleDelete = nullptr, *mSportNoticeDelete = nullptr;
    QAction *mSportRuleView = nullptr, *mSportNoticeView = nullptr;

    // ==== age groups, events, age segments, delegations and rank-score types ====
    // ---- age groups (Uform_para_groups_panel.cpp, Uform_para_groups.cpp) ----
    void btnGroupNewClick();
    void btnImportGroupClick();
    void edtGroupsDblClick();
    void edtGroupNameExit(QWidget *sender);
    void edtGroupNameValidate(QWidget *sender);
    void edtGroupStartDateClosePicker(QWidget *sender);
    void cmbGroupEntrySourceTypeClosePopup();
    void chkNonLocalGroupsAgeChange(QWidget *sender);
    void plGroupInfoEntryDblClick();
    void mGroupDeleteClick();
    void mGroupDeleteEventClick();

    // ---- events (Uform_para_events_panel.cpp, Uform_para_events.cpp,
    //      Uform_para_events_import.cpp) ----
    void edtEventNameExit(QWidget *sender);
    void edtEventNameValidate(QWidget *sender);
    void cmbEventTypeNoClosePopup();
    void cmbEventClassNoClosePopup();
    void cmbScoreTypeNoClosePopup();
    void cmbHaveToEntryFlagClosePopup();
    void chkNeedTeamEventChange(QWidget *sender);
    void plEventInfoDblClick();
    void mEventDeleteClick();
    void btnEventNewClick();
    void btnEventImportClick();
    void btnAllRoundImportClick();
    void edtEventsDblClick();
    void mEventScoreTypeClick();
    void mEventLimitedClick();
    void mEventResultTypeClick();
    void mEventLimitedSportClick();

    // ---- age segments (Uform_para_segments.cpp) ----
    void btnGroupAgeInfoClick();
    void treeGroupAgesClick();
    void btnGroupAgeNewClick();
    void btnGroupAgeDeleteClick();
    void btnGroupAgeNew_DClick();
    void btnGroupAgeDelete_DClick();
    void LoadGroupAgeInfo(const QString &gameId, const QString &sportId, const QString &groupId,
                          const QString &startYear);
    void LoadGroupAgeDelegation(const QString &gameId, const QString &sportId,
                                const QString &delegationId, const QString &startYear);
    void ClearGroupAgeInputs();
    void ClearGroupAgeDelegationInputs();

    // ---- delegations (Uform_para_delegations.cpp) ----
    void btnGoDelegationClick();
    void listDelegationsItemClick(QListWidgetItem *item);
    void listDelegationsButtonClick(QListWidgetItem *item);
    void btnAddDelegationEnrollClick();
    void btnAllDelegationEnrollClick();
    void btnDelegationNewClick();
    void edtDelegationNameExit(QWidget *sender);
    void edtDelegationNameValidate(QWidget *sender);
    void chkAutoDoubleScoreChange(QWidget *sender);
    // False when the list could not be read.
    bool LoadDelegations(TTwoLineList *list, int gameId);
    void LoadDelegationInfo(const QString &gameId, const QString &delegationId);

    // ---- rank-score types (Uform_para_scores.cpp) ----
    void btnGoRankScoreClick();
    void treeScoreTypesClick();
    void btnAddScoreTypeClick();
    void btnSaveScoreTypeClick();
    void btnSaveScorePlaceClick();
    void btnDeleteScoreTypeClick();
    void edtScoreTypeNameEnter();
    void edtScoreTypeNameValidating();
    void edtScoreValidating();
    void LoadScoreTypeInfo(const QString &gameId, const QString &typeNo);
    void LoadScorePlaceInfo(const QString &gameId, const QString &typeNo, const QString &place);

    std::unique_ptr<TSetterTable> GroupSetters, EventSetters, DelegationSetters;
    QList<QWidget *> GroupFields, EventFields, DelegationFields;
    QString EventGender; // the open event's gender, upper-cased ("X": mixed)
    int EventKind = 0;   // its EventTypeNo, also one the kind list has no item for

    // ---- sport panel: new groups ----
    QWidget *plGroupNew = nullptr, *plGroupAdd = nullptr;
    QLineEdit *edtGroupNewName = nullptr, *edtGroupNewStartYear = nullptr,
              *edtGroupNewEndYear = nullptr, *edtGroupLimitedAthletes = nullptr,
              *edtGroupLimitedEvents = nullptr;
    QPushButton *btnGroupNew = nullptr, *btnImportGroup = nullptr;
    // ---- game panel: the side panels' buttons ----
    QPushButton *btnGoDelegation = nullptr, *btnGoRankScore = nullptr;

    // ---- group panel ----
    QWidget *plGroupInfoEntry = nullptr;
    QLineEdit *edtGroupID = nullptr, *edtGroupName = nullptr, *edtStartBirthYear = nullptr,
              *edtEndBirthYear = nullptr, *edtAthletesLimited = nullptr,
              *edtAthletesAllLimited = nullptr, *edtSubstituteLimited = nullptr,
              *edtNamesakeLimited = nullptr, *edtNamesakeGenderLimited = nullptr,
              *edtSameGenderLimited = nullptr, *edtEventsLimited = nullptr,
              *edtNonlocalEventsLimited = nullptr, *edtAthletesPerEvent = nullptr,
              *edtAllEventsLimited = nullptr, *edtRelayEventsLimited = nullptr,
              *edtAthletesNoLess = nullptr, *edtNonLocalStartBirthYear = nullptr,
              *edtNonLocalEndBirthYear = nullptr, *edtGroupNonLocalPercent = nullptr,
              *edtAthletesTypeLimited = nullptr, *edtGroupTypeCode = nullptr,
              *edtGroupShowOrder = nullptr, *edtGroupNameUp = nullptr, *edtEndDateUp = nullptr,
              *edtSameGroupAge = nullptr, *edtAthletesAllPerEvent = nullptr,
              *edtSpecialEvents = nullptr, *edtAthletesSpecialPerEvent = nullptr;
    TNullableDateEdit *edtGroupStartDate = nullptr, *edtGroupEndDate = nullptr,
                      *edtEndDateUp1 = nullptr;
    QComboBox *cmbGroupEntrySourceType = nullptr;
    QList<QCheckBox *> GroupSwitches; // the six boxes of the group setter
    QCheckBox *chkNonLocalGroupsAge = nullptr;
    QWidget *plEventNew = nullptr, *plEventAdd = nullptr;
    QLineEdit *edtNewEventName = nullptr, *edtNewEventLimited = nullptr;
    QPushButton *btnEventNew = nullptr, *btnEventImport = nullptr, *btnAllRoundImport = nullptr;
    QCheckBox *chkAutoClearEvents = nullptr;
    QAction *mGroupDelete = nullptr, *mGroupDeleteEvent = nullptr;

    // ---- event panel ----
    QLineEdit *edtEventID = nullptr, *edtEventName = nullptr, *edtEntriesLimited = nullptr,
              *edtEntriesTypeLimited = nullptr, *edtEntryIDCode = nullptr,
              *edtEntryAthletesLimited_Event = nullptr, *edtEntryAthletesMale = nullptr,
              *edtEntryAthletesFemale = nullptr, *edtEntryAthletesNoLess = nullptr,
              *edtOnlyOneCode = nullptr, *edtOnlyOneExclude = nullptr,
              *edtTeamAthletesLimited = nullptr, *edtTeamEventName = nullptr,
              *edtEntryReservesLimited = nullptr, *edtSubEventNames = nullptr;
    QLabel *lbEntriesLimited = nullptr;
    QComboBox *cmbHaveToEntryFlag = nullptr, *cmbEventTypeNo = nullptr, *cmbEventClassNo = nullptr;
    QList<QCheckBox *> EventSwitches; // the 16 boxes of the event setter
    QCheckBox *chkNeedTeamEvent = nullptr, *chkIsOnlyOne = nullptr, *chkOnlyMaleFlag = nullptr,
              *chkOnlyFemaleFlag = nullptr;
    QAction *mEventDelete = nullptr, *mEventScoreType = nullptr, *mEventLimited = nullptr,
            *mEventResultType = nullptr, *mEventLimitedSport = nullptr;

    // ---- age-segment panel ----
    QTreeWidget *treeGroupAges = nullptr;
    QWidget *plGroupAgeEntry = nullptr, *plGroupAgeDelegation = nullptr;
    QComboBox *cmbGroupAge_Gender = nullptr;
    QLineEdit *edtGroupAge_Name = nullptr, *edtGroupAge_Start = nullptr, *edtGroupAge_End = nullptr,
              *edtGroupAge_Athletes = nullptr, *edtGroupAge_Percent = nullptr,
              *edtGroupAge_AthletesEvent = nullptr, *edtGroupAge_Events = nullptr,
              *edtGroupAge_AthleteGender = nullptr;
    QCheckBox *chkGroupAge_NoEntry = nullptr;
    QPushButton *btnGroupAgeNew = nullptr, *btnGroupAgeDelete = nullptr;
    QLineEdit *edtGroupAge_D_Start = nullptr, *edtGroupAge_D_End = nullptr,
              *edtGroupAge_D_Name = nullptr, *edtGroupAge_D_Athletes = nullptr;
    QPushButton *btnGroupAgeNew_D = nullptr, *btnGroupAgeDelete_D = nullptr;

    // ---- delegation panel ----
    QPushButton *btnAddDelegationEnroll = nullptr, *btnAllDelegationEnroll = nullptr,
                *btnDelegationNew = nullptr;
    QLineEdit *edtDelegationNameNew = nullptr, *edtTeamName = nullptr;
    TTwoLineList *listDelegations = nullptr;
    QLineEdit *edtDelegationID = nullptr, *edtDelegationEnroll = nullptr,
              *edtDelegationName = nullptr, *edtShortNameDelgation = nullptr,
              *edtShowOrderDelegation = nullptr;
    QCheckBox *chkNoScorePlace = nullptr, *chkAutoDoubleScore = nullptr,
              *chkAutoDoubleMedal = nullptr;

    // ---- rank-score panel ----
    QTreeWidget *treeScoreTypes = nullptr;
    QWidget *Panel17 = nullptr, *plScoreTypeEntry = nullptr, *Panel19 = nullptr;
    QLineEdit *edtScoreTypeNameNew = nullptr;
    QPushButton *btnAddScoreType = nullptr;
    QLineEdit *edtScoreTypeName = nullptr, *edtMaxRank = nullptr, *edtScoreRank1 = nullptr,
              *edtScoreDiff1 = nullptr, *edtScoreDiff2 = nullptr, *edtScoreMulti = nullptr,
              *edtMedalRatio = nullptr, *edtAgreementScore = nullptr, *edtAgreementMedal = nullptr,
              *edtDoubleScore = nullptr, *edtDoubleMedal = nullptr;
    QComboBox *cmbTiedScoreType = nullptr, *cmbAgreementScoreType = nullptr,
              *cmbDoubleScoreType = nullptr;
    QPushButton *btnSaveScoreType = nullptr, *btnDeleteScoreType = nullptr;
    QLineEdit *edtPlace = nullptr, *edtScore = nullptr, *edtMedalAmount = nullptr;
    QComboBox *cmbMedalType = nullptr;
    QPushButton *btnSaveScorePlace = nullptr;

protected:
    void ForgetRecords() override;

private:
    // Uform_para.cpp
    void buildToolBar();
    void buildPageFrame();
    void FormCreate();
    // Uform_para_shell.cpp
    void openPageButton(QPushButton *button);
    QPushButton *pageButtonNamed(const QString &name);
    void placeButtons(const QStringList &offered);
    void readOrgSwitches(bool &coachEnroll, bool &judgeEnroll);
    void prepareOrgPageByPower();
    void prepareRegistrationPages(bool orgAdmin);
    void prepareRulesPage();
    void loadRulesLookups();
    void fillBaseSports(const QList<QComboBox *> &combos);
    // Uform_para_pages.cpp
    void buildRegistrationPages();
    // Uform_para_orgs.cpp
    void buildOrgPage();
    bool sendOrgField(const THintField &field, const QString &value);
    bool sendOrgSwitch(const THintField &field, const QString &value);
    // Uform_para_org_page.cpp, Uform_para_org_pictures.cpp
    void buildOrgExtras();
    void buildOrgPictures();
    QLabel *orgImage(int index) const; // the picture of kind index + 1
    void orgPictureDblClick(int index);
    void orgPictureLabelDblClick(int index);
    // Uform_para_regsports.cpp, Uform_para_units_build.cpp, Uform_para_judges_build.cpp
    void buildSportsPage();
    void buildGunPage();
    void buildUnitsPage();
    void buildUnitEditors(QWidget *panel);
    void buildDeclarePanel();
    void buildJudgeDutyPage();
    void buildJudgeGamesPage();
    void buildJudgeGameInfo(QWidget *panel);
    void buildJudgeGameSetters();
    // Uform_para_units.cpp, Uform_para_units_declare.cpp
    bool sendUnitRequest(const RegRequests::Request &request);
    void clearUnitInputs();
    void unitSwitchChanged(QCheckBox *box, RegRequests::UnitSwitch which);
    // Uform_para_judges*.cpp
    int ownSportsCount();
    bool sendJudgeGameField(RegRequests::JudgeField kind, const THintField &field,
                            const QString &value);
    void syncJudgePeriod(bool assignment);
    // Uform_para_rules.cpp
    void buildRulesPage();
    void buildRuleTreeMenu();
    void showOnlyPanel(QWidget *panel);
    void showLevelCommands(int level);
    // The game's tree, pictures and panel; why its tree could not be read, or "".
    QString openGame(int gameId, const QString &gameName);
    QString readRuleTree();
    // What an add on the rules page goes to: the game, its open sport, its open group.
    QString gameParent() const;
    QString sportParent() const;
    QString groupParent() const;
    void reloadGamePictures();
    void putExampleLines();
    void clearCurrentIds();
    // Uform_para_game_panel.cpp
    void buildGamePanel();
    void layOutGamePanel();
    void buildGameSetters();
    // Uform_para_game.cpp
    bool sendGameField(const THintField &field, const QString &value);
    void fillGameControl(QWidget *control, const FieldFill::Reader &read);
    void reloadGameField(QWidget *control);
    void drawGameQRCodes();
    void enableFees();
    void saveQRPicture(QLabel *image, const QString &suffix);
    void loadGameLists();
    // Uform_para_sport_panel.cpp
    void buildSportPanel();
    void layOutSportPanel();
    void buildSportSetters();
    // Uform_para_sport.cpp
    bool sendSportField(const THintField &field, const QString &value, bool venue = false);
    void fillSportControl(QWidget *control, const FieldFill::Reader &read);
    void reloadSportField(QWidget *control);
    void enableNationalInputs();
    void enableDisableEntry();
    void enableResultTitles();
    void reloadCurrentSport();
    // Uform_para_sports.cpp
    void copyDates(const RuleRequests::DatePair &dates, const QString &question, bool reopen);
    int copySports(const QStringList &gameIds, const QStringList &sportIds, QString &lastSport);
    // Uform_para_documents.cpp
    void buildDocumentMenus();
    void clearDocument(const char *command);
    void uploadRuleConfig(const QString &path);
    // Uform_para_rule_panels.cpp
    void buildRulePanels();
    // One request of "Interface_Game_Para_Function"; a failure told or not.
    bool sendRules(const JsonValue &request, bool tellFailure);
    // A record's request: on success the edit flags cleared, the record's editing on and Loading
    // set, for the loader to fill its controls from answerReader() and clear Loading; a failed or
    // empty answer, or one for another record, drops the record (the page on none of it) and
    // tells why.
    bool openRecord(const JsonValue &request, const kit::TChosenRecord &record);
    // The records a choice on the pages reads: what shows each, what edits it, what the page
    // forgets of it when its read fails (Uform_para_records.cpp).
    void buildChosenRecords();
    void buildRuleRecords();
    // The answer of a chosen record's read (null: it failed): true when it brought the record
    // that `request` asked for; else the record is dropped and why told.
    bool tookRecord(const kit::TChosenRecord &record, const JsonValue *answer,
                    const JsonValue &request);
    void dropRecord(const kit::TChosenRecord &record, const QString &why);
    kit::TChosenRecord GameRecord, SportRecord, GroupRecord, EventRecord, DelegationRecord,
        ScoreTypeRecord, ScorePlaceRecord, SegmentRecord, SegmentDelegationRecord;
    kit::TChosenRecord JudgeGameRecord, OrgRecord, GunUnitRecord;
    // The request of the record opened last: a date box filled again for it keeps a date the
    // user typed wrong (FieldFill::recordDate).
    QString OpenedRecord;
    // After a refused change the control shows again what the server holds.
    using ControlFill = void (TFrmPara::*)(QWidget *, const FieldFill::Reader &);
    void readFieldBack(QWidget *control, const JsonValue &request, ControlFill fill);
    // A setter that shows a refusal and reads the field back; afterEither follows both.
    static TSetter ReadBackSetter(Gate gate,
                                  std::function<bool(const THintField &, const QString &)> road,
                                  FieldValues::Reader value, std::function<void()> reload,
                                  std::function<void()> afterSuccess,
                                  std::function<void()> afterEither);
    void buildGroupPanel();
    void layOutGroupPanel();
    void buildGroupSetters();
    void buildNewGroupInputs();
    void buildEventPanel();
    void layOutEventPanel();
    void buildEventSetters();
    void buildEventInputs();
    void buildSegmentPanel();
    void buildDelegationPanel();
    void buildDelegationSetters();
    void buildRankScorePanel();
    void wireRankScoreInputs();
    // Uform_para_groups.cpp
    RuleRequests::GroupKey groupKey() const;
    bool groupOpen() const;
    void loadGroupRecord(const QString &gameId, const QString &sportId, const QString &groupId);
    void fillItemControl(QWidget *control, const FieldFill::Reader &read);
    void reloadGroupField(QWidget *control);
    bool sendGroupField(const THintField &field, const QString &value);
    void enableNonLocalYears();
    void showGroupName();
    // Uform_para_events.cpp
    bool eventOpen() const;
    void loadEventRecord(const QString &gameId, const QString &sportId, const QString &eventId);
    void reloadEventField(QWidget *control);
    bool sendEventField(const THintField &field, const QString &value);
    // The caption and inputs by the event's kind: the loader's rule, or the one right after a save.
    void layOutEventKind(bool afterSave);
    void enableEventInputs();
    // Uform_para_events_import.cpp
    void importEventLines(bool allAround);
    void spreadEventSetting(const QString &command);
    // Uform_para_segments.cpp
    QString rebuildGroupAgeTree(); // why the tree could not be read, or ""
    void lockSegmentAddress(bool locked);
    void forgetSegment();
    // Uform_para_delegations.cpp
    bool delegationOpen() const;
    bool addDelegation(const QString &enroll, const QString &name); // password as cached
    QString reloadDelegations(); // why the list after an add could not be read, or ""
    bool sendDelegationField(const THintField &field, const QString &value);
    void reloadDelegationField(QWidget *control);
    void refreshSidePanels();
    // Uform_para_scores.cpp
    void ResetRankScore();
    void clearScoreTypeInputs();
    bool sendScoreRequest(const JsonValue &body, QString *unread = nullptr);
    RuleRequests::ScoreFields scoreFields(const QList<QWidget *> &controls) const;
    QList<QWidget *> ScoreTypeFields, ScorePlaceFields;
    // Uform_para_pictures.cpp
    struct PictureActions;
    void pictureDoubleClick(QLabel *image, const PictureActions &actions);

    RuleRequests::Session session() const; // the cached function password
    RuleRequests::Session freshSession();  // the password read again first
    QString gameIdText() const { return QString::number(CurrentGameID); }
    void tellLastError();
    void tell(const QString &text);
    int ask(const QString &question); // platform::Dialogs::Yes or No
    // Fields of the first row of the engine's current answer.
    FieldFill::Reader answerReader() const;
};

extern TFrmPara *FrmPara;
