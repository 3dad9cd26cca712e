// The on-site page's entry and its set-up for a game and a sport: the game list, the game's
// sports as far as the user may handle them, the results-service session of the chosen sport,
// its schedule tree, QR code and the schedule editor's pick lists.
#include "Uform_result.h"

#include "Datamodule.h"
#include "DropTarget.h"
#include "FormKit.h"
#include "Frame_led.h"
#include "Frame_ledpanel.h"
#include "Frame_stringgrid.h"
#include "ScheduleTreeView.h"
#include "UserKinds.h"
#include "shared/SqlText.h"
#include "shared/vrs/Vrs_function.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

QString sqlInt(int value) {
    return *sqlValue(QString::number(value), SqlValueKind::Integer);
}

const QString kAllSports = QStringLiteral("全部项目");

} // namespace

void TFrmResult::OpenLiveResults() {
    TabControl1->setCurrentWidget(tabResultVRS);
    if (PageKind == 2 && PageMode == 3)
        return;
    EntryGameID = 0;
    plQueryGame->hide();
    PageKind = 2;
    SetManageMode(3);
    cmbGameSport->clear();
    SetUpClient(*ArrangeClient, 1);
    ResetOnSiteView();
    lbFormTitle->setText(QStringLiteral("赛事编排及现场成绩处理"));
    ShowTabFrame();
    SelectSingleSport();
    plQueryGame->show();
    cmbEntryGame->clear();
    GameIDs.clear();
    GameOrgIDs.clear();
    GameWebAddresses.clear();
    LoadLiveGameList();
    if (kit::chooseOnlyItem(cmbEntryGame))
        cmbEntryGameClosePopup();
    cmbGameSport->clear();
}

void TFrmResult::LoadLiveGameList() {
    LoadGameChooser(QStringLiteral("resultgamelist"), QStringLiteral("6"));
}

// The reset that opens the page and every game taken over.
void TFrmResult::ResetOnSiteView() {
    for (QWidget *panel : {plBtnCheckList, plBtnLapResult, plBtnHeatResult})
        panel->hide();
    ResetNodeState();
    ResultGrid_VRS->ClearGrid();
    plLED->hide();
    plLED->PrepareOnSitePage();
    GameHasAwardEvents = false;
    m_dm.RefreshFunctionPass();
}

void TFrmResult::ShowTabFrame() {
    ClickedNode = nullptr;
    treeSchedlues->clear();
    dtResultDoc->setEnabled(false);
    dtResultDoc2->setEnabled(false);
    lbTarget1_Title->setText(QStringLiteral("未选定日程项"));
    lbGameName_VRS->setText(LiveGameName);
    plResultVRS_Left->setFixedWidth(330);
}

void TFrmResult::SelectSingleSport() {
    if (cmbGameSport_VRS->count() != 1)
        return;
    cmbGameSport_VRS->setCurrentIndex(0);
    cmbGameSport_VRSChange();
}

void TFrmResult::SetEntryGame(int gameId, const QString &gameName) {
    LiveGameID = gameId;
    LiveGameName = gameName;
    ScheduleLeafLevel = -1;
    NodeScheduleID = -1;
    SetEditorState(false, false, false);
}

void TFrmResult::SetEditorState(bool editor, bool add, bool save) {
    plResultVRS_ArrangeInfo->setEnabled(editor);
    btnAddSchedule_VRS->setEnabled(add);
    btnSaveSchedule_VRS->setEnabled(save);
}

void TFrmResult::ShowLiveResultsGame() {
    TabControl1->setCurrentWidget(tabResultVRS);
    ResetOnSiteView();
    const QString name = ReadLiveGameName();
    if (!name.isEmpty() && LiveGameName.isEmpty())
        LiveGameName = name;
    lbFormTitle->setText(LiveGameName + QStringLiteral("-赛事编排及现场成绩处理"));
    const bool restricted = m_dm.UserPower <= UserPower::Manager && RestrictedToAssignedSports();
    m_dm.LoadComboAndListFromSql(cmbGameSport_VRS, QStringLiteral("SportName"),
                                 SportListSql(restricted), false, QStringLiteral("SportID"),
                                 &GameSportIDs);
    cmbGameSport_VRS->setCurrentIndex(-1);
    cmbGameSport_VRSChange(); // the list's change: no sport chosen
    ShowTabFrame();
    SelectSingleSport();
}

QString TFrmResult::ReadLiveGameName() {
    const QString sql = QStringLiteral("select OrgID,GameID,NeedSchoolScore,NeedCountyScore,"
                                       "GameName from Info_Games where OrgID=%1 and GameID=%2")
                            .arg(sqlText(GameOrgID()), sqlInt(EntryGameID));
    if (ArrangeClient->OpenQuery(QStringLiteral("NeedSchoolScore;NeedCountyScore;GameName"), sql) !=
            0 ||
        ArrangeClient->Eof())
        return {};
    const TSQLFieldFunc *name = ArrangeClient->FieldByName(QStringLiteral("GameName"));
    return name ? name->AsString().trimmed() : QString();
}

bool TFrmResult::RestrictedToAssignedSports() {
    const QString sql = QStringLiteral("select count(*) as Counts from Info_Staff_Sports where "
                                       "OrgID=%1 and StaffID=%2 and SportName<>%3")
                            .arg(sqlText(GameOrgID()), sqlText(m_dm.StaffID), sqlText(kAllSports));
    if (ArrangeClient->OpenQuery(QStringLiteral("Counts"), sql) != 0 || ArrangeClient->Eof())
        return false;
    const TSQLFieldFunc *counts = ArrangeClient->FieldByName(QStringLiteral("Counts"));
    return counts && counts->AsInteger() > 0;
}

QString TFrmResult::SportListSql(bool restricted) const {
    QString sql = QStringLiteral("select OrgID,GameID,SportID,SportName from Info_Game_Sports "
                                 "where OrgID=%1 and GameID=%2")
                      .arg(sqlText(GameOrgID()), sqlInt(LiveGameID));
    if (restricted)
        sql += QStringLiteral(" and SportEnroll in (select distinct SportName from "
                              "Info_Staff_Sports where OrgID=%1 and StaffID=%2 and SportName<>%3)")
                   .arg(sqlText(GameOrgID()), sqlText(m_dm.StaffID), sqlText(kAllSports));
    else if (m_dm.UserFlag == UserKind::Judge)
        sql += QStringLiteral(" and SportEnroll=%1").arg(sqlText(m_dm.Sport));
    return sql + QStringLiteral(" order by SportEnroll,SportID");
}

void TFrmResult::cmbGameSport_VRSChange() {
    const int i = cmbGameSport_VRS->currentIndex();
    if (i < 0) {
        LiveSportName.clear();
        LiveSportID.clear();
        return;
    }
    plLED->hide();
    LiveSportName = cmbGameSport_VRS->itemText(i);
    LiveSportID = GameSportIDs.value(i);
    // The tree builder tells whether the session opened.
    ArrangeClient->OpenGameSessionById(GameOrgID(), QString::number(LiveGameID), LiveSportID);
    LiveSportEnroll = ArrangeClient->GetSportEnroll();
    RefreshScheduleTree(treeSchedlues, ScheduleLeafLevel);
    m_dm.DrawQRCode(ArrangePageAddress(), imgQRCode);
    ResultGrid_VRS->ClearGrid();
    plLED->myLED->DrawSettingsPage();
    SetEditorState(false, true, false);
    LiveEditorSportID = LiveSportID;
    DocNodeSportID = LiveSportID;
    LoadEditorPickLists();
    lbGameName_VRS->setText(LiveGameName + QStringLiteral("【") + LiveSportName +
                            QStringLiteral("】"));
    dtScheduleList->setEnabled(true);
}

QString TFrmResult::ArrangePageAddress() const {
    return ArrangeClient->IsGameSessionOpen() ? ArrangeClient->GetArrangeWebUrl() : QString();
}

void TFrmResult::LoadEditorPickLists() {
    ArrangeClient->GetSportGroupnames(QString());
    TDM::LoadComboEditFromRows(edtScheduleGroup_VRS, QStringLiteral("groupname"),
                               ArrangeClient->ResultArray(), false);
    ArrangeClient->GetSportEventnames(QString(), QString());
    TDM::LoadComboEditFromRows(edtScheduleEvent_VRS, QStringLiteral("eventname"),
                               ArrangeClient->ResultArray(), false);
}
