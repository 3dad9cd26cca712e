// The result-document page: its manage and query entries, the game loaders of both modes, the
// sport chooser and the return to the whole game.
#include "Uform_result.h"

#include "Datamodule.h"
#include "DocCatalog.h"
#include "DropTarget.h"
#include "FormKit.h"
#include "TwoLineList.h"
#include "UserKinds.h"
#include "shared/vrs/Vrs_function.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using namespace results;

// Mode 3 is managing and mode 4 is querying; PageMode is compared with these two numbers
// throughout the page.
void TFrmResult::OpenResultDocManage() {
    OpenResultDocPage(3);
}

void TFrmResult::OpenResultDocQuery() {
    OpenResultDocPage(4);
}

// Shows the tab, drops the previous game and sets the page up for the mode, then fills the game
// chooser. The tab is switched before the early return, so entering again still brings the page to
// the front.
void TFrmResult::OpenResultDocPage(int mode) {
    TabControl1->setCurrentWidget(tabResultDoc);
    // The page keeps its game when entered again in its mode, but never for another login.
    const QString login = m_dm.OrgID + u'|' + m_dm.UserID + u'|' + m_dm.StaffID;
    if (PageKind == 1 && PageMode == mode && DocPageLogin == login)
        return;
    DocPageLogin = login;
    plQueryGame->hide();
    // The old game is forgotten before the chooser is loaded, so no later step can work on a game
    // from the former mode or login.
    EntryGameID = 0;
    PageKind = 1;
    SetManageMode(mode);
    cmbGameSport->clear();
    GameSportIDs.clear();
    SetUpClient(*InfoClient, 0);
    GameHasAwardEvents = false;
    GameNeedsSchoolScore = GameNeedsCountyScore = false;
    m_dm.RefreshFunctionPass();
    const bool manage = mode == 3;
    lbFormTitle->setText(manage ? QStringLiteral("综合成绩处理及赛事信息发布控制")
                                : QStringLiteral("综合成绩及赛事信息发布查询"));
    if (manage) {
        TimerSchoolScore->stop();
        chkAutoSchoolScore->setChecked(false);
        chkAutoSchoolScore->hide();
        ResetDocPage(330);
    } else {
        // The collection and the completion tables (which write a server table) are the
        // organisation managers'.
        for (QAction *entry : {mResultDocPDF, mResultTotal_Sport, mResultTotal})
            entry->setVisible(m_dm.UserFlag == UserKind::OrgManager);
        treeDocCatalog->clear();
        ResetDocQuery();
    }
    ApplyScoreMenus();
    plQueryGame->show();
    LoadGameChooser(manage ? QStringLiteral("resultgamelist") : QStringLiteral("entrygamelist"),
                    manage ? QStringLiteral("6") : QStringLiteral("2"));
    // With a single game in the chooser there is nothing to pick, so its handler is called
    // directly, as if the user had chosen it.
    if (kit::chooseOnlyItem(cmbEntryGame))
        cmbEntryGameClosePopup();
    // GameSportIDs is also empty when ShowResultDocGameQuery has shown the whole game in the tree;
    // the sport box is then kept empty to match.
    if (!manage && GameSportIDs.isEmpty())
        cmbGameSport->clear();
}

// A page's results-service client: its work mode, the login and the data module's callbacks.
void TFrmResult::SetUpClient(TSQLServerFunc &client, int workMode) {
    client.SetArrangeMode(workMode);
    client.SetCredentials(m_dm.OrgID, m_dm.UserID, m_dm.StaffID, m_dm.FunctionPass);
    // Each callback is handed over only if it is set, so an unset one leaves the client as it was.
    if (m_dm.WorkProgressCallback)
        client.SetProgressCallback(m_dm.WorkProgressCallback);
    if (m_dm.WorkStartCallback)
        client.SetWorkStartCallback(m_dm.WorkStartCallback);
    if (m_dm.WorkEndCallback)
        client.SetWorkEndCallback(m_dm.WorkEndCallback);
}

// Derives every visibility from PageMode, the two game flags and the user's power, and so must run
// again after any of them changes. In query mode with a county score, for instance, the two county
// prints are shown while the summing entry stays hidden.
void TFrmResult::ApplyScoreMenus() {
    const bool manage = PageMode == 3;
    chkAutoSchoolScore->setVisible(manage && GameNeedsSchoolScore &&
                                   m_dm.UserPower >= UserPower::System);
    mSchoolScore->setVisible(manage && GameNeedsSchoolScore);
    mTeamScoreSport->setVisible(manage);
    mSumScoreCounty->setVisible(manage && GameNeedsCountyScore);
    mPrnScoreCounty->setVisible(GameNeedsCountyScore);
    mPrnGeneralScoreCounty->setVisible(GameNeedsCountyScore);
}

// The page as a game or a mode leaves it: nothing chosen, the result list shown.
void TFrmResult::ResetDocPage(int leftWidth) {
    // The drop boxes are disabled along with the emptied tree, as there is no longer a sport or
    // schedule item to upload to. cmbGameSportClosePopup enables the first one again.
    treeDocCatalog->clear();
    dtResultDoc->setEnabled(false);
    dtResultDoc2->setEnabled(false);
    lbTarget1_Title->setText(QStringLiteral("未选定日程项"));
    lbGameName->setText(EntryGameName);
    plResult_Left->setFixedWidth(leftWidth);
    plRankImport->hide();
    plListResults->show();
    RankImportMode = false;
    SetDocEditorState(false);
    btnDeleteSchdule->setEnabled(false);
    PresetRankImport();
}

// Disables the schedule editing, forgets the chosen node and empties both lists. It leaves the
// tree alone, which lets callers load the tree first and call this afterwards.
void TFrmResult::ResetDocQuery() {
    for (QWidget *w :
         {static_cast<QWidget *>(plResultDoc_ArrangeInfo), static_cast<QWidget *>(btnAddSchedule),
          static_cast<QWidget *>(btnSaveSchedule), static_cast<QWidget *>(btnDeleteSchdule)})
        w->setEnabled(false);
    // Both editor ids hold "XX" while nothing is chosen; a change of sport puts the schedule id
    // back to the same text.
    EditorSportID = EditorScheduleID = QStringLiteral("XX");
    DocNodeOrgID.clear();
    DocNodeGameID.clear();
    DocNodeSportID.clear();
    DocNodeScheduleID.clear();
    DocNodeSportName.clear();
    EmptyList(ListSchdules);
    EmptyList(ListResults);
    lbGameName->setText(EntryGameName);
    plResult_Left->setFixedWidth(400);
    plRankImport->hide();
    plListResults->show();
    RankImportMode = false;
}

// A user above maxPower is unrestricted without a query. Others are restricted only if the count
// of their assigned sports is above zero. Managing passes 8 and querying passes 6, so a user of
// power 7 is checked when managing and free when querying.
bool TFrmResult::StaffRestricted(int maxPower) {
    if (m_dm.UserPower > maxPower)
        return false;
    const JsonValue *rows =
        m_dm.OpenSql(QStringLiteral("Counts"), docs::staffSportCountSql(GameOrgID(), m_dm.StaffID));
    return TDM::GetJsonArrayInt(rows, 0, QStringLiteral("Counts")) > 0;
}

// An assignment takes precedence over the judge's limit. The last argument of the query follows
// the case: the judge's sport for a judge, otherwise the staff id.
void TFrmResult::LoadGameSports(bool restricted) {
    const bool judge = !restricted && m_dm.UserFlag == UserKind::Judge;
    const docs::SportLimit limit = restricted ? docs::SportLimit::AssignedSports
                                   : judge    ? docs::SportLimit::JudgeSport
                                              : docs::SportLimit::None;
    // The names and GameSportIDs are filled from the same rows, so an index in the box is also the
    // index of its id. Sorting or filtering one without the other would pick the wrong sport.
    m_dm.LoadComboAndListFromSql(
        cmbGameSport, QStringLiteral("SportName"),
        docs::gameSportsSql(GameOrgID(), EntryGameID, limit, judge ? m_dm.Sport : m_dm.StaffID),
        false, QStringLiteral("SportID"), &GameSportIDs);
    cmbGameSport->setCurrentIndex(-1);
}

void TFrmResult::ShowResultDocGameManage() {
    lbFormTitle->setText(EntryGameName + QStringLiteral("-综合成绩处理及赛事信息发布控制"));
    // Both flags are cleared first, so a failed query or a missing game row leaves the score
    // entries hidden.
    GameNeedsSchoolScore = GameNeedsCountyScore = false;
    // OpenQuery reports success as 0, and Eof is true when no row came back; fields are read only
    // after both tests.
    if (InfoClient->OpenQuery(QStringLiteral("NeedSchoolScore;NeedCountyScore;GameName"),
                              docs::gameFlagsSql(GameOrgID(), EntryGameID)) == 0 &&
        !InfoClient->Eof()) {
        GameNeedsSchoolScore =
            InfoClient->FieldByName(QStringLiteral("NeedSchoolScore"))->AsBoolean();
        GameNeedsCountyScore =
            InfoClient->FieldByName(QStringLiteral("NeedCountyScore"))->AsBoolean();
        if (EntryGameName.isEmpty())
            EntryGameName =
                InfoClient->FieldByName(QStringLiteral("GameName"))->AsString().trimmed();
    }
    ApplyScoreMenus();
    if (InfoClient->OpenQuery(QStringLiteral("Counts"),
                              docs::awardEventCountSql(GameOrgID(), EntryGameID)) == 0 &&
        !InfoClient->Eof())
        GameHasAwardEvents = InfoClient->FieldByName(QStringLiteral("Counts"))->AsInteger() > 0;
    LoadGameSports(StaffRestricted(8));
    // The reset has to come before the automatic choice below, since it clears the tree and
    // disables the drop box that cmbGameSportClosePopup fills and enables.
    ResetDocPage(330);
    if (kit::chooseOnlyItem(cmbGameSport))
        cmbGameSportClosePopup();
}

void TFrmResult::ShowResultDocGameQuery() {
    const JsonValue *flags =
        m_dm.OpenSql(QStringLiteral("NeedSchoolScore;NeedCountyScore;GameName"),
                     docs::gameFlagsSql(GameOrgID(), EntryGameID));
    // The school score entries belong to managing, so the flag is not taken from the query here.
    GameNeedsSchoolScore = false;
    // Read as a flag in both modes, so that "0" hides the county prints here too.
    TSQLFieldFunc county;
    county.SetValue(TDM::GetJsonArrayValue(flags, 0, QStringLiteral("NeedCountyScore")));
    GameNeedsCountyScore = county.AsBoolean();
    if (flags && flags->size() > 0 && EntryGameName.isEmpty())
        EntryGameName = TDM::GetJsonArrayText(flags, 0, QStringLiteral("GameName")).trimmed();
    lbFormTitle->setText(EntryGameName + QStringLiteral("-综合成绩及赛事信息发布查询"));
    ApplyScoreMenus();
    const bool restricted = StaffRestricted(6);
    const JsonValue *count = m_dm.OpenSql(QStringLiteral("Counts"),
                                          docs::arrangedSportCountSql(GameOrgID(), EntryGameID));
    // Up to five arranged sports are shown together in the tree, and the sport box is left empty.
    // From six on, the tree stays empty until a sport is chosen.
    if (TDM::GetJsonArrayInt(count, 0, QStringLiteral("Counts")) <= 5) {
        cmbGameSport->clear();
        GameSportIDs.clear();
        LoadScheduleTree(m_dm, treeDocCatalog, GameOrgID(), EntryGameID, QString(),
                         ScheduleLeafLevel);
    } else {
        LoadGameSports(restricted);
        treeDocCatalog->clear();
    }
    ResetDocQuery();
}

// Makes the chosen sport the current one: its logo, session, schedule tree and pick lists are
// loaded. With nothing selected, only the sport's name and id are cleared and the rest of the page
// stays as it is.
void TFrmResult::cmbGameSportClosePopup() {
    const int i = cmbGameSport->currentIndex();
    if (i < 0) {
        DocSportName.clear();
        DocSportID.clear();
        return;
    }
    DocSportName = cmbGameSport->itemText(i);
    // value() returns an empty text for an index outside the list, where operator[] would be
    // undefined.
    DocSportID = GameSportIDs.value(i);
    // The node fields still describe the item chosen under the former sport. They are emptied so
    // that only the sport id, set below, remains of the selection.
    DocNodeOrgID.clear();
    DocNodeGameID.clear();
    DocNodeSportName.clear();
    DocNodeScheduleID.clear();
    DocNodeEventID.clear();
    DocNodeGameDate.clear();
    DocNodeEventTitle.clear();
    DocNodeSportID = DocSportID;
    EditorScheduleID = QStringLiteral("XX");
    const QString gameId = QString::number(EntryGameID);
    m_dm.LoadSportLogo(GameOrgID(), gameId, DocSportID, ImageSport);
    InfoClient->OpenGameSessionById(GameOrgID(), gameId, DocSportID);
    LoadScheduleTree(m_dm, treeDocCatalog, GameOrgID(), EntryGameID, DocSportID, ScheduleLeafLevel);
    SetDocEditorState(false);
    ClearDocEditor(); // no schedule item is chosen now: the editor shows none
    LoadEditorPickLists(GameOrgID(), EntryGameID, DocSportID);
    EditorSportID = DocSportID;
    dtResultDoc->setEnabled(true);
    lbGameName->setText(EntryGameName + QStringLiteral("【") + DocSportName + QStringLiteral("】"));
}

// Both lists are limited to the one sport, so they must be loaded again whenever the sport
// changes.
void TFrmResult::LoadEditorPickLists(const QString &orgId, int gameId, const QString &sportId) {
    m_dm.LoadComboEditFromSql(edtScheduleGroup, QStringLiteral("GroupName"),
                              docs::groupNamesSql(orgId, gameId, sportId), false);
    m_dm.LoadComboEditFromSql(edtScheduleEvent, QStringLiteral("EventName"),
                              docs::eventNamesSql(orgId, gameId, sportId), false);
}

// Unselects the sport, then goes back to the whole game through Layout8DblClick. Managing always
// works on one sport, so both handlers do nothing outside mode 4.
void TFrmResult::cmbGameSportDblClick() {
    if (PageMode != 4)
        return;
    cmbGameSport->setCurrentIndex(-1);
    Layout8DblClick();
}

void TFrmResult::Layout8DblClick() {
    if (PageMode != 4)
        return;
    // The empty sport id loads the schedule of the whole game, however many sports it has; the
    // limit of five applies only when a game is opened.
    LoadScheduleTree(m_dm, treeDocCatalog, GameOrgID(), EntryGameID, QString(), ScheduleLeafLevel);
    ResetDocQuery();
}
