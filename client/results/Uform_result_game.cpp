// The game chooser of the top bar: filling it from a page's game list, choosing, clearing, the
// rules shortcut of the sport image, and the action buttons of the list items.
#include "Uform_result.h"

#include "Datamodule.h"
#include "TwoLineList.h"
#include "UserKinds.h"
#include "shared/JsonValue.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>

// Keeps the combo box and three parallel lists in step, so that one index finds a game's name, ID,
// organisation and web address. LoadGameChooser fills them together, and cmbEntryGameClosePopup
// turns the current index into the page's game fields before it calls the display methods for the
// current PageKind. That handler stores the organisation's ID, not the game's, in
// m_dm.CurrentGameID, and GameOrgID depends on this.
QString TFrmResult::GameOrgID() const {
    return m_dm.CurrentGameID; // the organisation of the game chosen here
}

bool TFrmResult::LoadGameChooser(const QString &functitle, const QString &listMode) {
    // Cleared before the request, so a failed call leaves an empty chooser rather than games of an
    // earlier list. True can also mean an answer with no games.
    cmbEntryGame->clear();
    GameIDs.clear();
    GameOrgIDs.clear();
    GameWebAddresses.clear();
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), m_dm.OrgID)
        .add(QStringLiteral("userid"), m_dm.UserID)
        .add(QStringLiteral("mstaffid"), m_dm.StaffID)
        .add(QStringLiteral("functype"), QStringLiteral("0"))
        .add(QStringLiteral("functitle"), functitle)
        .add(QStringLiteral("listmode"), listMode)
        .add(QStringLiteral("functionpass"), m_dm.FunctionPass);
    const TDM::Answer answer =
        m_dm.CallInterface(QStringLiteral("Interface_Get_GameList"), QString(), &body);
    if (!answer)
        return false;
    for (int i = 0, n = m_dm.GetResultCount(answer); i < n; ++i) {
        cmbEntryGame->addItem(m_dm.GetResultText(answer, i, QStringLiteral("gamename")));
        GameIDs << m_dm.GetResultText(answer, i, QStringLiteral("gameid"));
        GameOrgIDs << m_dm.GetResultText(answer, i, QStringLiteral("orgid"));
        GameWebAddresses << m_dm.GetResultText(answer, i, QStringLiteral("webaddress"));
    }
    return true;
}

void TFrmResult::cmbEntryGameClosePopup() {
    const int i = cmbEntryGame->currentIndex();
    // With nothing chosen, the earlier game stays in force.
    if (i < 0)
        return;
    // These three fields must be set before the switch, because the page methods and the QR code
    // title work from them.
    EntryGameID = GameIDs.value(i).toInt();
    EntryGameName = cmbEntryGame->itemText(i);
    m_dm.CurrentGameID = GameOrgIDs.value(i);
    switch (PageKind) {
    case 1:
        SetResultDocGame(EntryGameID, EntryGameName);
        if (PageMode == 4)
            ShowResultDocGameQuery();
        else
            ShowResultDocGameManage();
        ShowGameQRCode(i);
        break;
    case 2:
        SetEntryGame(EntryGameID, EntryGameName);
        ShowLiveResultsGame();
        ShowGameQRCode(i);
        break;
    case 3:
        ShowEntryVerification();
        break;
    default:
        break;
    }
}

void TFrmResult::ShowGameQRCode(int index) {
    Host().ShowGameQRCode(GameWebAddresses.value(index), QStringLiteral("微信扫码查询"),
                          EntryGameName + QStringLiteral("-手机信息查询-二维码"));
}

void TFrmResult::cmbEntryGameDblClick() {
    // Empties the box only; nothing here resets EntryGameID or m_dm.CurrentGameID.
    cmbEntryGame->setCurrentIndex(-1);
}

// Opens the rules only when a game is set and the user is an organisation manager with at least
// full power; otherwise the double click has no effect.
void TFrmResult::ImageSportDblClick() {
    if (EntryGameID != 0 && m_dm.UserFlag == UserKind::OrgManager &&
        m_dm.UserPower >= UserPower::Full)
        Host().OpenGameRules(EntryGameID);
}

void TFrmResult::ShowListMenu(QMenu *menu, QListWidget *list, int dx, int dy) {
    // The stored mouse position is read as viewport coordinates, and popup() returns at once
    // without waiting for a choice.
    menu->popup(list->viewport()->mapToGlobal(QPoint(LastMouseX + dx, LastMouseY + dy)));
}

void TFrmResult::ListSchdulesButtonClick() {
    ShowListMenu(pmFunc_ResultDoc, ListSchdules, 10, 0);
}

void TFrmResult::ListNoticesButtonClick() {
    ShowListMenu(pmFunc_Notice, ListNotices, 0, 10);
}

void TFrmResult::ListCoachPlansButtonClick() {
    ShowListMenu(pmFunc_CoachPlan, ListCoachPlans, 0, 10);
}
