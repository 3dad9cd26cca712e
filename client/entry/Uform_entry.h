#pragma once
// The competition-entry page: the user picks a game and a sport, chooses an athlete and an
// event, and enters, withdraws, pairs and completes entries (quota kind, details, results,
// certificates and photos) through the server's entry function.
//
// One class over several sources, by concern: Uform_entry.cpp (opening, modes, reset, layout
// rules), _build*.cpp (the panels), _game, _sport, _athletes, _details, _tree, _message,
// _actions, _pairing, _panel, _fields, _results, _saving, _pictures, and _hooks (the staff,
// judge and list tabs, filled by a later part of the page). The page state is the plain
// EntryPageState base, read by the rules of EntryModes, EntryMatrices and EntryRequests.

#include "EntryLayout.h"
#include "EntryMatrices.h"
#include "EntryState.h"
#include "HostedForm.h"
#include "shared/JsonValue.h"

#include <array>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDownScrollBox;
class TDropTarget;
class TTwoLineList;
class TTwoLineListItem;
class TfrrmImage;

namespace entrypage {
enum class AccreditationKind;
enum class GameWideList;
struct ExportScope;
struct TableExport;
struct JudgeListQuery;
struct JudgeListSpec;
class TPopupCombo;
class TRotatedImage;
enum class EntryAction;
} // namespace entrypage

class TFrmEntry : public THostedForm, public entrypage::EntryPageState {
    Q_OBJECT
public:
    explicit TFrmEntry(TDM &dm, QWidget *parent = nullptr);
    ~TFrmEntry() override;

    // Opening: the main window calls one of the two, then ApplyPageMode.
    void OpenPage(int userKind, const QString &staffId, int gameId, const QString &gameName,
                  int entryMode, int testMode);
    void OpenPageEx(int userKind, const QString &staffId, int gameId, const QString &gameName,
                    int entryMode, int testMode, int listMode);
    void ApplyPageMode(int unused = 0);
    void PreparePage();

    // Game choice and sports.
    void lbSelectGameDblClick();
    void cmbEntryGameClosePopup();
    void cmbEntryGameDblClick();
    void LoadGame();
    void ListSportsItemClick(TTwoLineListItem *item);
    void ImageSportDblClick();

    // Athletes, their details and events.
    void LoadAthleteList(int gameId, const QString &sportId);
    void cmbEntryGroupsChange();
    void cmbEntryDelegationsClosePopup();
    void edtEntryDelegationsKeyUp(int key);
    void cmbEntryDelegationsKeyUp(int key);
    void ListAthletesItemClick(TTwoLineListItem *item);
    void cmbDelegationChange();
    void LoadAthleteEvents(int gameId, const QString &sportId, const QString &athleteId);
    void LoadEventEntryInfo(TTwoLineListItem *row);

    // Entry tree.
    void treeEntryAthletesDblClick();

    // Message entry.
    void ListAthletesDblClick();
    void ListEntryDblClick();
    void ComposeEntryMessage();
    void btnSendMsgClick();

    // Entry actions and pairing.
    void mEntryNewClick();
    void mEntryTeamClick();
    void mEntryNonquotaClick();
    void mEntrySpecialClick();
    void mEntrySubstituteClick();
    void mEntryNationalRankClick();
    void mEntryDeleteClick();
    void btnDeleteEntryClick();
    void mEntryPairClick();
    void mEntryReservedClick();
    void LoadPairingList(int gameId, const QString &sportId, const QString &eventId,
                         const QString &athleteId, const QString &delegationId);
    void ListPairingMouseMove(double x, double y);
    void ListPairingItemClick();
    void mPairingEntryClick();
    void mPairingReserveClick();
    void mEntryCancelClick();

    // The entry detail panel, its fields, results and the saving of an entry.
    void ListEntryItemClick(TTwoLineListItem *row);
    void ResetEntryOptions();
    void edtHeightEnter();
    void edtHeightChangeTracking();
    // Validation of one of the six text fields (the field's own control).
    void edtTextValidate(QLineEdit *field);
    void edtPositionDblClick();
    void cmbSchoolGradeEnter();
    void cmbUnit2Popup();
    void cmbListChange(QComboBox *list); // school grade, hand and grip
    void cmbUnit2ClosePopup();
    void chkGoalKeeperChange();
    // Result field n (1 to 5): before it takes a text and after it took it (Enter and leaving the
    // field commit the text once: the first, then the second).
    void edtResultValidating(int n, QString &text);
    void edtResultValidate(int n);
    void btnSaveEntryClick();

    // Certificates and photos.
    void btnUploadSchoolCardClick();
    void btnUploadPhotoClick();
    void btnQuerySchoolCardClick();
    void btnQueryPhotoClick();
    void imgShowSchoolCardMouseDown();
    void imgShowSchoolCardDblClick();
    void btnZoomSchoolCardClick();
    void btnCloseBigImageClick();
    void btnTurnLeftClick();
    void btnTurnRightClick();
    void btnZoomDownClick();
    void btnZoomUpClick();
    void btnSaveImageClick();

    // Layout and the tool bar.
    void LayoutFormResize();
    void sbEntryInfoResize();
    void TopToolBarDblClick();
    void FormClose() {}

    // Team and delegation staff.
    void mStaffEntryGoClick();
    void mDelegationEntryGoClick();
    void LoadStaffList(int gameId, const QString &sportId);
    void ListStaffsItemClick(TTwoLineListItem *item);
    void ShowStaffPhoto(const QString &staffId, int &shown);
    void cmbDelegation_StaffClosePopup();
    void cmbStaffEntryTypeEnter(); // also the duty box's
    void cmbStaffEntryTypePopup();
    void cmbStaffEntryTypeClosePopup();
    void btnDeleteStaffEntryClick();
    void SpeedButton1Click(); // both close buttons
    void dtStaffphotoDragOver(const QStringList &files, Qt::DropAction &operation);
    void dtStaffphotoDragDrop(const QStringList &files);

    // Judge recommendation and assignment.
    void LoadJudgeList(int gameId, const QString &sportId);
    void ListJudgesItemClick(TTwoLineListItem *item);
    void cmbJudgeEntryTypePopup();
    void cmbJudgeEntryTypeClosePopup();
    void btnDeleteJudgeEntryClick();

    // The report menus: which items show, and the game reports of their print items (the
    // item's Tag is the report number).
    void pmSportPopup();
    void pmReport_GamePopup();
    void ReportItemClick(QAction *item);
    QAction *reportAction(const char *name) const;

    // The judge lists of the judge pages' sport menu.
    void JudgeListClick(const entrypage::JudgeListSpec &spec);

    // Entry list exports and accreditation exports.
    void mListSports2Click();
    void mTotalGradeClick();
    void mListPaymentClick();
    void mExportAthleteListClick();

    // Black and white lists.
    void cmbListTypeChange();
    void dtResultDoc2DragOver(const QStringList &files, Qt::DropAction &operation);
    void dtResultDoc2DragDrop(const QStringList &files);

    // Tool bar.
    QLabel *ImageSport = nullptr;
    QWidget *plQueryGame = nullptr;
    QLabel *lbSelectGame = nullptr;
    QWidget *plEntryGame = nullptr;
    QComboBox *cmbEntryGame = nullptr;

    // Sports.
    QWidget *plEntryLeft = nullptr;
    QLabel *lbSportCounts = nullptr;
    TTwoLineList *ListSports = nullptr;

    QStackedWidget *Tab_Entry = nullptr;
    QWidget *tabAthleteEntry = nullptr, *tabStaffEntry = nullptr, *tabJudgeEntry = nullptr,
            *tabBlackList_Athlete = nullptr;

    // Athletes.
    QLineEdit *edtEntryDelegations = nullptr;
    QComboBox *cmbEntryGroups = nullptr;
    QComboBox *cmbEntryDelegations = nullptr;
    QLabel *lbAthleteCounts = nullptr;
    TTwoLineList *ListAthletes = nullptr;

    // Events and the detail column.
    QWidget *Layout_EntryInfo = nullptr;
    QWidget *sbEntryEvents = nullptr;
    QLabel *lbEntryCounts = nullptr;
    TTwoLineList *ListEntry = nullptr;
    QWidget *plEntryInfoRight = nullptr;
    TDownScrollBox *sbEntryInfo = nullptr;
    QWidget *Layout_AthleteInfo_Result = nullptr;
    QLabel *Panel10 = nullptr;
    QTreeWidget *treeEntryAthletes = nullptr;

    // Result fields.
    QWidget *Layout_Result = nullptr;
    QLabel *lbResultRemark = nullptr;
    std::array<QLabel *, 5> lbResult{};
    std::array<QLineEdit *, 5> edtResult{};

    QWidget *Layout_EntryDelete = nullptr;
    QPushButton *btnDeleteEntry = nullptr;

    // The athlete's details.
    QWidget *Layout_AthleteInfo = nullptr;
    QWidget *plAthleteInfo = nullptr;
    QLineEdit *edtName = nullptr, *edtGender = nullptr, *edtDelegation = nullptr,
              *edtBirthYear = nullptr;
    QLabel *lbUnit2 = nullptr, *lbSchoolGrade = nullptr, *lbSchool = nullptr, *lbHeight = nullptr,
           *lbWeight = nullptr, *lbShirtNo = nullptr, *lbBoatNo = nullptr, *lbPosition = nullptr,
           *lbLeftRight = nullptr, *lbHandleType = nullptr;
    entrypage::TPopupCombo *cmbUnit2 = nullptr;
    QComboBox *cmbSchoolGrade = nullptr, *cmbLeftRight = nullptr, *cmbHandleType = nullptr;
    QLineEdit *edtSchool = nullptr, *edtHeight = nullptr, *edtWeight = nullptr,
              *edtShirtNo = nullptr, *edtBoatNo = nullptr, *edtPosition = nullptr;
    QCheckBox *chkGoalKeeper = nullptr;
    QPushButton *btnSave_Athlete = nullptr;
    QWidget *plPhotoButtons = nullptr;
    QPushButton *btnUploadSchoolCard = nullptr, *btnQuerySchoolCard = nullptr,
                *btnUploadPhoto = nullptr, *btnQueryPhoto = nullptr, *btnZoomSchoolCard = nullptr;
    QLabel *lbFeeStatus = nullptr;
    QLabel *imgShowSchoolCard = nullptr;

    QWidget *Layout_Delegation = nullptr;
    QComboBox *cmbDelegation = nullptr;

    QWidget *Layout_PairingList = nullptr;
    TTwoLineList *ListPairing = nullptr;

    // The add-entry options.
    QWidget *Layout_Entry = nullptr;
    QCheckBox *chkNonQuota = nullptr, *chkReserved = nullptr, *chkSpecial = nullptr,
              *chkSubstitute = nullptr, *chkTeam = nullptr, *chkNationalRank = nullptr,
              *chkUnited = nullptr;
    QLabel *lbPairName = nullptr;
    QLineEdit *edtPairName = nullptr;
    QPushButton *btnSaveEntry = nullptr;

    // Message entry.
    QLineEdit *edtMsg = nullptr;
    QPushButton *btnSendMsg = nullptr;

    // Menus.
    QMenu *pmEntry = nullptr;
    QAction *mEntryNew = nullptr, *mEntryPair = nullptr, *mEntryTeam = nullptr,
            *mEntryReserved = nullptr, *mEntryNonquota = nullptr, *mEntrySpecial = nullptr,
            *mEntrySubstitute = nullptr, *mEntryDelete = nullptr, *mEntryNationalRank = nullptr;
    QMenu *pmPairingDo = nullptr;
    QAction *mPairingEntry = nullptr, *mPairingReserve = nullptr, *mEntryCancel = nullptr;
    // The sport and game-report menus of the staff, judge and report work (filled later).
    QMenu *pmSport = nullptr, *pmSport_Judge = nullptr, *pmReport_Game = nullptr,
          *pmSportEntry = nullptr;
    // The menu the sport list and the title open on a right click; null: none.
    QMenu *SportListMenu = nullptr;
    QMenu *TitleMenu = nullptr;

    // Overlays.
    QWidget *plEntryPhoto = nullptr;
    TfrrmImage *frrmImage1 = nullptr;
    QWidget *plDownloadPhotos = nullptr;
    QWidget *plBigImage = nullptr;
    QWidget *plButtons = nullptr;
    QPushButton *btnCloseBigImage = nullptr, *btnTurnLeft = nullptr, *btnTurnRight = nullptr,
                *btnZoomUp = nullptr, *btnZoomDown = nullptr, *btnSaveImage = nullptr;
    QScrollArea *sbBigImage = nullptr;
    QWidget *plImageView = nullptr;
    entrypage::TRotatedImage *ImageBig = nullptr;

    // Staff, judge and list tabs.
    QWidget *plMsg_StaffDelegation = nullptr, *plMsg_StaffType = nullptr;
    // One person's details on the staff or judge tab.
    struct PersonBoxes {
        QLineEdit *name = nullptr, *gender = nullptr, *unit = nullptr, *birthday = nullptr,
                  *idCard = nullptr, *duty = nullptr, *telephone = nullptr, *address = nullptr,
                  *postCode = nullptr;
    };
    PersonBoxes StaffBoxes, JudgeBoxes;
    entrypage::TPopupCombo *cmbStaffEntryType = nullptr, *cmbDelegation_Staff = nullptr;
    QLabel *lbStaffCounts = nullptr;
    TTwoLineList *ListStaffs = nullptr;
    QWidget *plStaff_Entry_Info = nullptr, *plStaff_Delegation = nullptr;
    QPushButton *SpeedButton1 = nullptr, *btnDeleteStaffEntry = nullptr;
    QLabel *imgPhoto = nullptr;
    TDropTarget *dtStaffphoto = nullptr;
    QWidget *plJudgeList = nullptr;
    entrypage::TPopupCombo *cmbJudgeEntryType = nullptr;
    QLabel *lbJudgeCounts = nullptr;
    TTwoLineList *ListJudges = nullptr;
    QWidget *plJudgeEntryInfo = nullptr;
    QPushButton *SpeedButton2 = nullptr, *btnDeleteJudgeEntry = nullptr;
    QComboBox *cmbListType = nullptr;
    QTreeWidget *treeBlackList = nullptr;
    TDropTarget *dtResultDoc2 = nullptr;
    QLabel *lbTarget1_Title = nullptr;
    // The photo export's notice: the photo being saved.
    QLabel *imgDownloadPhoto = nullptr;

protected:
    void ForgetRecords() override;

private:
    // Building, one panel each.
    void buildToolBar();
    void buildSportColumn();
    void buildAthleteTab();
    QWidget *buildAthleteColumn();
    QWidget *buildEventColumn();
    QWidget *buildDetailColumn();
    QWidget *buildEntryTree(QWidget *parent);
    QWidget *buildResultPanel();
    QWidget *buildAthleteInfo();
    void buildDetailRows();
    void buildPhotoButtons();
    QWidget *buildEntryOptions();
    QWidget *buildPairingPanel();
    QWidget *buildMessageRow();
    void buildMenus();
    void buildReportMenus();
    void wireJudgeLists();
    void wireExports();
    entrypage::ExportScope exportScope() const;
    void showTable(const entrypage::TableExport &table, const QString &sql, const QString &title,
                   const QString &subtitle, int orientation, int numberWidth);
    void exportGameWideList(entrypage::GameWideList list);
    QString preparedAccreditationFolder(entrypage::AccreditationKind kind, const QString &failure);
    void exportAccreditationList(entrypage::AccreditationKind kind);
    void exportAccreditationPhotos(entrypage::AccreditationKind kind);
    int savePhoto(entrypage::AccreditationKind kind, const QString &person, const QString &path);
    bool sourceGameList(const entrypage::JudgeListQuery &q, QString &title, QString &subtitle,
                        QString &sql);
    void buildOverlays();
    void buildBigImage();
    void buildHookTabs();
    void buildStaffTab();
    void buildJudgeTab();
    void buildListTab();
    void buildPersonBoxes(QWidget *parent, QFormLayout *form, const char *suffix,
                          PersonBoxes &boxes);
    void wireStaffTabs();
    // Staff and judge tab steps.
    void openStaffPage(const QString &kindsFunction);
    struct PersonListControls {
        TTwoLineList *list;
        QLabel *counts;
        QWidget *details;
        QPushButton *withdraw;
    };
    using RowDetail = std::function<QString(const std::function<QString(const QString &)> &text)>;
    void loadPersonList(const PersonListControls &controls, int gameId, const QString &sportId,
                        const RowDetail &detail);
    void showPersonDetails(PersonBoxes &boxes, const JsonValue *answer);
    // Empties the staff and judge pages' person: details, photo, count and delegation choice.
    void forgetPersonDetails();
    // Empties the staff page's person, so that nothing is entered until one is read again.
    void forgetStaffPerson();
    // The same for the judge page's person.
    void forgetJudgePerson();
    // Why the answer of a person's read is not the chosen person's ("" for none: a failed read
    // is silent); and the page left on no person, with the reason told.
    QString personRefusal(const JsonValue *answer) const;
    void dropPerson(TTwoLineList *list, const QString &why);
    static void clearPersonBoxes(PersonBoxes &boxes);
    void setSelectedPersonStatus(TTwoLineList *list, const QString &status);
    bool refusedWithoutDelegation();
    void wireEvents();
    void wireDetailFields();
    void FormCreate();
    void FormDestroy();

    // Requests: the session's values, and one call of the entry function.
    entrypage::EntrySession session() const;
    const JsonValue *callEntry(const JsonValue &body);
    // The rows of an answer and their number; none for no answer or no row list.
    const JsonValue *answerRows(const JsonValue *answer, int &count);
    static void say(const QString &text);
    bool confirm(const QString &text);

    // Reset helpers.
    void loadPortalLookups();
    void loadGameList(bool refresh);
    void loadStaffEntryKinds();
    void applyModeLayout();
    bool loadGameFacts();                // false: the user may not enter in the game
    bool refuseGame(const QString &why); // the game forgotten, chosen again: false
    void fillSports(const JsonValue *answer);
    void loadSportGroups();
    void takeSportRules(TTwoLineListItem *item);
    void chooseJudgeSport(TTwoLineListItem *item);
    void hideEntryPanels();
    void closeBigImage();
    void clearPictures();

    // Athletes and events.
    std::optional<QString> delegationNameFilter() const;
    std::optional<QString> groupNameFilter() const;
    void showAthleteInfo();
    // The chosen athlete's read brought no record of his: the page shows and enters no athlete.
    void dropAthlete(const QString &why);
    // The chosen event's read answered for another athlete, event or entry: no panel of it stays
    // open and no row chosen, so nothing is entered, withdrawn or saved under the other's ids.
    void dropEvent(const QString &why);
    void placeDetailRows(bool enableUnit2);
    void fillDetailRow(entrypage::DetailRow row, int position);
    void showPictureButtons();
    void showDelegationChoice();
    void buildAthleteTree();
    void hideEntryMenu();
    TTwoLineListItem *addEventRow(const JsonValue *rows, int row, const QString &impowerFlag);
    void enableAthleteInfo(bool enabled);
    // The event list's count line: the athlete's events and how many he is entered in.
    void showEnteredCount();

    // The common ending of every entry change: the event row again, the tree keys, the panel.
    void refreshAfterEntry(const std::function<void()> &afterRowRefresh = {});
    void reselectEventRow();
    void buildTree(entrypage::EntryTreeKind kind);
    void loadTree(const QString &groupId, const QString &eventId, const QString &delegationFilter);
    void afterTreeDeletion(const QString &athleteId, const QString &eventId);
    void deleteEntry();
    void runEntryAction(entrypage::EntryAction action);
    void endPairing();
    void openPairing(bool reserve, const QString &noGameText);

    // Detail panel steps.
    void applyMenuOffer(const entrypage::EventRowFacts &row);
    void applyEntryOptions(const entrypage::EventRowFacts &row);
    bool loadResults(const entrypage::EventRowFacts &row);
    void openForEntry();
    void rebuildEventTree();
    void saveEntryInfo(const QString &infoTitle, const QString &info);
    void setSaveButtonEnabled(bool enabled);

    // Pictures.
    void uploadPicture(int photoType, int cropWidth, int cropHeight);
    void queryPicture(const QString &functitle);

    // What the entry tree was last built for.
    struct TreeArguments {
        QString groupId, eventId, delegationFilter;
    } m_lastTree;
};

extern TFrmEntry *FrmEntry;
