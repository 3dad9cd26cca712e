// The entry actions of the event list's menu: adding the athlete with an entry kind, and
// deleting his entry; and the refresh that ends every change of an entry.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryRequests.h"
#include "TwoLineList.h"

#include <QLabel>

using namespace entrypage;

namespace {
// Shown by runEntryAction when a game is set but delegationChosen turns down DelegationID.
const QString NoDelegation = QStringLiteral("请先选择报名队伍！");
const QString DeleteQuestion =
    QStringLiteral("继续操作将取消该报项，请谨慎操作！\r\r是否继续取消？");
} // namespace

void TFrmEntry::mEntryNewClick() {
    runEntryAction(EntryAction::New);
}
void TFrmEntry::mEntryTeamClick() {
    runEntryAction(EntryAction::Team);
}
void TFrmEntry::mEntryNonquotaClick() {
    runEntryAction(EntryAction::Nonquota);
}
void TFrmEntry::mEntrySpecialClick() {
    runEntryAction(EntryAction::Special);
}
void TFrmEntry::mEntrySubstituteClick() {
    runEntryAction(EntryAction::Substitute);
}
void TFrmEntry::mEntryNationalRankClick() {
    runEntryAction(EntryAction::NationalRank);
}
void TFrmEntry::mPairingEntryClick() {
    runEntryAction(EntryAction::PairingEntry);
}
void TFrmEntry::mPairingReserveClick() {
    runEntryAction(EntryAction::PairingReserve);
}

// Shared path of the menu handlers above: check the game and delegation, send the request, take
// over the new entry's id, count it, then refresh. A failed check or request shows its message and
// leaves EntryID and the count as they were.
void TFrmEntry::runEntryAction(EntryAction action) {
    const EntryActionSpec &spec = entryActionSpec(action);
    // The pairing list closes whatever becomes of a joining action.
    const std::function<void()> closePairing = [this, &spec] {
        // Runs on each way out: directly on both failures, and through refreshAfterEntry on
        // success. It holds spec by reference, so it must be called before runEntryAction returns
        // and not be stored.
        if (spec.joins)
            endPairing();
    };
    if (GameID == 0 || !delegationChosen(DelegationID)) {
        // A missing game takes precedence over a missing delegation and has its own text for each
        // action.
        say(GameID == 0 ? QString::fromUtf16(spec.noGameText) : NoDelegation);
        return closePairing();
    }
    if (!callEntry(menuEntryBody(session(), *this, action))) {
        say(m_dm.GetLastErrorText());
        return closePairing();
    }
    // An empty id becomes -1, while text that is not a number becomes 0, which is what toInt gives
    // on failure.
    const QString entryId = m_dm.GetResultText(nullptr, 0, QStringLiteral("entryid"));
    EntryID = entryId.isEmpty() ? -1 : entryId.toInt();
    ++EnteredEventCount;
    enableAthleteInfo(EnteredEventCount >= 1);
    showEnteredCount();
    refreshAfterEntry(closePairing);
}

void TFrmEntry::reselectEventRow() {
    // The row is looked up again by its index. If there is none, the list's current item is
    // cleared and no entry info is loaded.
    TTwoLineListItem *row = ListEntry->Row(EventRowIndex);
    ListEntry->setCurrentItem(row);
    if (row)
        LoadEventEntryInfo(row);
}

// The order matters: the event row is reloaded first, then the caller's step runs, and the click
// handler comes last and sees the outcome of both. An empty function is allowed and skipped.
void TFrmEntry::refreshAfterEntry(const std::function<void()> &afterRowRefresh) {
    reselectEventRow();
    if (afterRowRefresh)
        afterRowRefresh();
    // Both keys are replaced before the click handler runs, so it cannot find the previous group
    // or event in them.
    TreeGroupKey = TreeEventKey = QStringLiteral("XX");
    ListEntryItemClick(ListEntry->SelectedRow());
}

// The menu item is itself the deliberate choice; only the button asks first.
void TFrmEntry::mEntryDeleteClick() {
    deleteEntry();
}

void TFrmEntry::btnDeleteEntryClick() {
    if (confirm(DeleteQuestion))
        deleteEntry();
}

void TFrmEntry::deleteEntry() {
    if (GameID == 0)
        return say(QStringLiteral("赛事信息不明确，报名！"));
    if (!callEntry(entryUndoBody(session(), *this)))
        return say(m_dm.GetLastErrorText());
    // Lowered only once the request has succeeded; the selected athlete is then reloaded before
    // the tree is built for the user's flag.
    --EnteredEventCount;
    ListAthletesItemClick(ListAthletes->SelectedRow());
    buildTree(deletionTree(m_dm.UserFlag));
}
