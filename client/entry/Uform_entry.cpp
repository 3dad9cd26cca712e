// The entry page's shell: creation, opening by mode, the reset and the layout rules.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryModes.h"
#include "EntryRequests.h"
#include "EntryWidgets.h"
#include "EventBinding.h"
#include "FormKit.h"
#include "Frame_imageprocess.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace entrypage;

TFrmEntry *FrmEntry = nullptr;

// The build steps come first because the controls start as null pointers, and both wireEvents and
// FormCreate need them. FormCreate is last: it fills and hides controls from several panels.
TFrmEntry::TFrmEntry(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmEntry", QStringLiteral("参赛报名"), parent) {
    FrmEntry = this;
    buildToolBar();
    buildSportColumn();
    buildAthleteTab();
    buildHookTabs();
    kit::fitCurrentTab(Tab_Entry);
    buildMenus();
    buildOverlays();
    wireEvents();
    FormCreate();
}

TFrmEntry::~TFrmEntry() {
    FormDestroy();
    // A page created later has taken over the global pointer, so it is cleared only while it still
    // points to this one.
    if (FrmEntry == this)
        FrmEntry = nullptr;
}

// Sets the state that does not depend on a game or user: icons, the fixed choice lists and the
// hidden overlays. What depends on the opening is left to PreparePage.
void TFrmEntry::FormCreate() {
    const TImageList &icons = m_dm.ImageList1;
    const QList<QPair<QPushButton *, const char *>> iconOf = {
        {RectBtClose, "close"},      {btnSaveEntry, "save"},     {btnDeleteEntry, "delete"},
        {btnTurnLeft, "rotateleft"}, {btnZoomDown, "zoomout"},   {btnZoomUp, "zoom"},
        {btnTurnRight, "rotate"},    {btnCloseBigImage, "close"}};
    for (const auto &[button, role] : iconOf)
        button->setIcon(icons.Icon(QLatin1String(role)));
    Layout_AthleteInfo_Result->hide();
    plDownloadPhotos->hide();
    cmbListType->clear();
    ListTypeCodes.clear();
    for (const ListKind &kind : entryListKinds()) {
        cmbListType->addItem(QString::fromUtf16(kind.text));
        // Added in step with the box's items, so that the code at an index belongs to the item at
        // the same index. Both are cleared together for the same reason.
        ListTypeCodes << QString::number(kind.code);
    }
    // Qt selects the first item added to an empty combo box, so the choice is taken back after
    // filling.
    cmbListType->setCurrentIndex(-1);
    cmbHandleType->clear();
    cmbHandleType->addItems(gripKinds());
    cmbHandleType->setCurrentIndex(-1);
    plEntryPhoto->move(100, 200);
    clearPictures();
    closeBigImage();
}

// Called from the destructor's body, while the child widgets still exist; Qt deletes them later,
// in the base class destructor.
void TFrmEntry::FormDestroy() {
    // The lookup lists are values of the page state and go with it.
    frrmImage1->StopCamera();
}

EntrySession TFrmEntry::session() const {
    return EntrySession::of(m_dm);
}

const JsonValue *TFrmEntry::callEntry(const JsonValue &body) {
    return m_dm.CallInterfaceEx(EntryFunction, QString(), &body, false);
}

// The count is 0 for a null answer, a failed decoding or anything that is not an array. The
// returned pointer may be non-null even then, so loops must be bounded by the count. The decoder's
// message is dropped here: a caller sees only that there are no rows.
const JsonValue *TFrmEntry::answerRows(const JsonValue *answer, int &count) {
    QString message;
    const JsonValue *rows = answer ? m_dm.DecodeAnswerEx(answer, message) : nullptr;
    count = rows && rows->isArray() ? rows->size() : 0;
    return rows;
}

void TFrmEntry::say(const QString &text) {
    platform::Dialogs::instance().information(text);
}

// Any reply other than Yes counts as a refusal.
bool TFrmEntry::confirm(const QString &text) {
    return m_dm.ConfirmYesNo(text) == platform::Dialogs::Yes;
}

// Only records the opening in the page state, with -1 in place of a list mode. Nothing is shown or
// loaded until ApplyPageMode runs, which reads NeedsReload to decide between a full reset and just
// showing the tab.
void TFrmEntry::OpenPage(int userKind, const QString &staffId, int gameId, const QString &gameName,
                         int entryMode, int testMode) {
    applyOpening(*this, {userKind, staffId, gameId, gameName, entryMode, testMode, -1});
    Dirty = NeedsReload;
}

void TFrmEntry::OpenPageEx(int userKind, const QString &staffId, int gameId,
                           const QString &gameName, int entryMode, int testMode, int listMode) {
    applyOpening(*this, {userKind, staffId, gameId, gameName, entryMode, testMode, listMode});
    Dirty = NeedsReload;
}

// Chooses the tab by mode, then resets and loads the page if the opening asked for it. Without
// NeedsReload the lists and the chosen records stay as the user left them. The argument is
// ignored.
void TFrmEntry::ApplyPageMode(int) {
    plMsg_StaffDelegation->hide();
    plMsg_StaffType->hide();
    if (isJudgeMode(EntryMode))
        Tab_Entry->setCurrentWidget(tabJudgeEntry);
    else
        Tab_Entry->setCurrentWidget(EntryMode == 5 ? tabStaffEntry : tabAthleteEntry);
    if (NeedsReload) {
        // Decided before the reset, which may itself choose and load the only game.
        const bool loadGame = GameID > 0 || isJudgeMode(EntryMode);
        PreparePage();
        if (loadGame)
            LoadGame();
        // Cleared after the reset and the load, both of which run with the flags still set.
        NeedsReload = Dirty = false;
    }
    // Has to follow PreparePage, whose portal lookups fill the same box and id list; in mode 5 the
    // organisation's own kinds replace them. This also runs when the page was not reloaded.
    if (EntryMode == 5)
        loadStaffEntryKinds();
}

// Empties what the last opening showed before anything new is loaded. The game chooser appears
// only when no game is given and the mode is not a judge mode, since judge pages work without a
// game.
void TFrmEntry::PreparePage() {
    plDownloadPhotos->hide();
    if (!isJudgeMode(EntryMode))
        loadPortalLookups();
    clearPictures();
    lbSportCounts->clear();
    lbAthleteCounts->clear();
    ListSports->clear();
    treeEntryAthletes->clear();
    if (GameID > 0 || isJudgeMode(EntryMode)) {
        plQueryGame->hide();
    } else {
        plQueryGame->show();
        loadGameList(false);
    }
    lbFormTitle->setText(pageTitle(*this));
    TitleMenu = isJudgeMode(EntryMode) ? nullptr : pmReport_Game;
    closeBigImage();
    applyModeLayout();
    ReloadPage();
}

// The judge modes return early: the athlete lists, filters and entry panels belong to the other
// modes and are left untouched. In those, the user's flag and power decide which filters show, and
// the kind of page user whether the sport list has a menu.
void TFrmEntry::applyModeLayout() {
    if (isJudgeMode(EntryMode)) {
        plEntryLeft->setFixedWidth(400);
        plJudgeList->setFixedWidth(300);
        Tab_Entry->setCurrentWidget(tabJudgeEntry);
        ListJudges->clear();
        SportListMenu = pmSport_Judge;
        return;
    }
    plEntryLeft->setFixedWidth(280);
    ListAthletes->clear();
    ListEntry->clear();
    Tab_Entry->setCurrentWidget(EntryMode == 5 ? tabStaffEntry : tabAthleteEntry);
    const FilterVisibility filters = resetFilters(m_dm.UserFlag, m_dm.UserPower);
    edtEntryDelegations->setVisible(filters.delegationName);
    cmbEntryGroups->setVisible(filters.groups);
    SportListMenu = kindHasSportMenu(PageUserKind) ? pmSport : nullptr;
    hideEntryPanels();
}

void TFrmEntry::hideEntryPanels() {
    for (QWidget *w : {Layout_Result, Layout_Entry, Layout_EntryDelete, Layout_Delegation,
                       Layout_AthleteInfo, Layout_PairingList})
        w->hide();
    btnSave_Athlete->hide();
}

// Each box is emptied before its request, so a call without an answer leaves it empty and not with
// the last organisation's items.
void TFrmEntry::loadPortalLookups() {
    const EntrySession s = session();
    const auto lookup = [&](const char *functitle) {
        const JsonValue body = portalLookupBody(s, QLatin1String(functitle));
        return m_dm.CallPlatformInterfaceEx(QStringLiteral("Interface_Common_Function_Portal"),
                                            QString(), &body, false);
    };
    cmbSchoolGrade->clear();
    if (const auto answer = lookup("gradelist"))
        for (int i = 0; i < m_dm.GetResultCount(answer); ++i)
            cmbSchoolGrade->addItem(m_dm.GetResultText(answer, i, QStringLiteral("enrollgrade")));
    cmbSchoolGrade->setCurrentIndex(-1);
    cmbStaffEntryType->clear();
    StaffEntryTypeIDs.clear();
    if (const auto answer = lookup("entrystafftypes"))
        for (int i = 0; i < m_dm.GetResultCount(answer); ++i) {
            // The id and the text come from the same row and are added together, because the
            // chosen index is what links them.
            StaffEntryTypeIDs << m_dm.GetResultText(answer, i, QStringLiteral("id"));
            cmbStaffEntryType->addItem(m_dm.GetResultText(answer, i, QStringLiteral("stafftype")));
        }
    cmbStaffEntryType->setCurrentIndex(-1);
}

// Fills the same box and id list as the portal lookup, but from the platform function for the
// current organisation. The old content goes first, so a failed call leaves no kinds to choose.
void TFrmEntry::loadStaffEntryKinds() {
    cmbStaffEntryType->clear();
    StaffEntryTypeIDs.clear();
    if (const auto answer =
            m_dm.CallPlatformApp(QStringLiteral("APP_Get_EntryStaffType_List"), m_dm.OrgID))
        for (int i = 0; i < m_dm.GetResultCount(answer); ++i) {
            StaffEntryTypeIDs << m_dm.GetResultText(answer, i, QStringLiteral("id"));
            cmbStaffEntryType->addItem(m_dm.GetResultText(answer, i, QStringLiteral("stafftype")));
        }
    cmbStaffEntryType->setCurrentIndex(-1);
}

void TFrmEntry::LayoutFormResize() {
    const PageSizes sizes = pageSizes(LayoutForm->size());
    TopToolBar->setFixedHeight(sizes.toolBarHeight);
    ImageSport->setFixedWidth(sizes.sportImageWidth);
    plEntryGame->setFixedHeight(sizes.gameChooserHeight);
    sbEntryEvents->setFixedWidth(sizes.eventListWidth);
    // The panel's height and width are optional and set separately: a missing one keeps the
    // present size. The width step reads the height back, so it keeps a height set just before.
    if (sizes.photoPanelHeight)
        plEntryPhoto->resize(plEntryPhoto->width(), *sizes.photoPanelHeight);
    if (sizes.photoPanelWidth)
        plEntryPhoto->resize(*sizes.photoPanelWidth, plEntryPhoto->height());
}

void TFrmEntry::sbEntryInfoResize() {
    // The box's client width: its own scroll bar is not room for the content.
    Layout_AthleteInfo_Result->setFixedWidth(detailContentWidth(sbEntryInfo->viewport()->width()));
}

void TFrmEntry::TopToolBarDblClick() {
    // The list tab opens only for user flag 22 with a power above 8: 9 passes, 8 does not. For
    // others the double click does nothing.
    if (m_dm.UserFlag != 22 || m_dm.UserPower <= 8)
        return;
    Tab_Entry->setCurrentWidget(tabBlackList_Athlete);
    cmbListType->setCurrentIndex(-1);
}

// Clear also puts the angle back to 0, so the next enlarged picture starts unturned.
void TFrmEntry::closeBigImage() {
    plBigImage->hide();
    ImageBig->Clear();
}

// Only hides the controls; the thumbnail keeps its pixmap. The casts give the braced list a single
// element type, which the loop needs because panels, buttons and a label are mixed.
void TFrmEntry::clearPictures() {
    for (QWidget *w :
         {static_cast<QWidget *>(plEntryPhoto), static_cast<QWidget *>(btnQuerySchoolCard),
          static_cast<QWidget *>(btnUploadSchoolCard), static_cast<QWidget *>(btnUploadPhoto),
          static_cast<QWidget *>(btnQueryPhoto), static_cast<QWidget *>(btnZoomSchoolCard),
          static_cast<QWidget *>(imgShowSchoolCard)})
        w->hide();
}

// Drops the ids and names of the chosen records and forces a reload at the next ApplyPageMode. The
// sport, athlete and entry lists are not emptied here: PreparePage does that during the reload.
void TFrmEntry::ForgetRecords() {
    // An opening with an empty staff id always reloads the page (applyOpening).
    PageStaffID.clear();
    NeedsReload = true;
    GameID = JudgeGameID = EntryID = 0;
    for (QString *text :
         {&GameName, &SportID, &SportName, &SelectedStaffID, &AthleteID, &AthleteName,
          &DelegationID, &AthleteGroupID, &EntrySportID, &EventID, &EventGroupID, &EventGameID})
        text->clear();
    TreeGroupKey = TreeEventKey = QStringLiteral("XX");
    MessageAthletes.clear();
    // The staff kinds and judge duties were the last game's and organisation's.
    cmbStaffEntryType->clear();
    // Cleared along with its box, so that no id is left without an item.
    StaffEntryTypeIDs.clear();
    cmbJudgeEntryType->clear();
    forgetPersonDetails();
}
