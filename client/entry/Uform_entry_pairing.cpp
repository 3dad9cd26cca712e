// Pairing: the entries of the event that the athlete may join, as a main member or a reserve.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryRequests.h"
#include "TwoLineList.h"

#include <QAction>
#include <QMenu>

using namespace entrypage;

void TFrmEntry::mEntryPairClick() {
    openPairing(false, QStringLiteral("赛事信息不明确，无法报名！"));
}

void TFrmEntry::mEntryReservedClick() {
    openPairing(true, QStringLiteral("赛事信息不明确，报名！"));
}

void TFrmEntry::openPairing(bool reserve, const QString &noGameText) {
    if (GameID == 0)
        return say(noGameText);
    if (!delegationChosen(DelegationID))
        return say(QStringLiteral("请先选择报名队伍！"));
    Layout_Entry->hide();
    Layout_Result->hide();
    LoadPairingList(GameID, EntrySportID, EventID, AthleteID, DelegationID);
    mPairingEntry->setEnabled(!reserve);
    mPairingReserve->setEnabled(reserve);
}

void TFrmEntry::LoadPairingList(int gameId, const QString &sportId, const QString &eventId,
                                const QString &athleteId, const QString &delegationId) {
    if (gameId == 0)
        return say(QStringLiteral("赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！"));
    if (athleteId.isEmpty())
        return say(QStringLiteral("运动员信息不明确，不能查询！\r\r请从有效的功能入口进入！"));
    const auto answer = callEntry(
        pairingListBody(session(), *this, gameId, sportId, eventId, athleteId, delegationId));
    ListPairing->setUpdatesEnabled(false);
    ListPairing->clear();
    int count = 0;
    const JsonValue *rows = answerRows(answer, count);
    QString message;
    for (int i = 0; i < count; ++i) {
        const auto text = [&](const char *key) {
            return TDMRequests::GetJsonArrayTextChecked(rows, i, QLatin1String(key), message);
        };
        TTwoLineListItem *item = ListPairing->AddRow(text("athletes"), text("entryname"));
        for (const char *key : {"entryid", "entryname", "athletes"})
            item->SetDataValue(QLatin1String(key), text(key));
    }
    ListPairing->setUpdatesEnabled(true);
    if (!answer) {
        say(m_dm.GetLastErrorText());
        Layout_PairingList->hide();
    } else if (count == 0) {
        // An empty list would leave the lists disabled with no way out.
        say(QStringLiteral("该小项暂无可配对的报名条目！"));
        Layout_PairingList->hide();
    } else {
        Layout_PairingList->show();
        for (QWidget *list : {ListSports, ListAthletes, ListEntry})
            list->setEnabled(false);
    }
}

void TFrmEntry::ListPairingMouseMove(double x, double y) {
    PairingMouseX = int(x);
    PairingMouseY = int(y);
}

void TFrmEntry::ListPairingItemClick() {
    TTwoLineListItem *item = ListPairing->SelectedRow();
    if (!item)
        return;
    EntryID = item->DataValue(QStringLiteral("entryid")).toInt();
    pmPairingDo->popup(ListPairing->viewport()->mapToGlobal(QPoint(PairingMouseX, PairingMouseY)));
}

void TFrmEntry::mEntryCancelClick() {
    endPairing();
}

void TFrmEntry::endPairing() {
    Layout_PairingList->hide();
    for (QWidget *list : {ListSports, ListAthletes, ListEntry})
        list->setEnabled(true);
}
