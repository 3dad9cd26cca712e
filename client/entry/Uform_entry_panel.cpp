// The entry detail panel of a selected event row: the entry menu's offer and rights, the
// add-entry options, the result fields and the tree of entered athletes.
#include "Uform_entry.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "EntryRequests.h"
#include "TwoLineList.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace entrypage;

namespace {
// The entry a read names, none before the athlete is entered.
QString enteredAs(int entryId) {
    // An id of 57 gives "57", while 0 and the -1 set by openForEntry both give an empty text.
    return entryId > 0 ? QString::number(entryId) : QString();
}
} // namespace

// The row's facts go into the members first, because the requests and the menu rules below are
// built from the page object itself. Then come the menu, the options, the results and finally the
// tree. A null row leaves the page as it is.
void TFrmEntry::ListEntryItemClick(TTwoLineListItem *row) {
    if (!row)
        return;
    // Everything of the previous row is hidden before the new row is read, and the later steps
    // show again only what this row calls for.
    Layout_Entry->hide();
    Layout_Result->hide();
    Layout_EntryDelete->hide();
    closeBigImage();
    EventRowIndex = ListEntry->row(row);
    EventGameID = QString::number(GameID);
    EntrySportID = SportID;
    const EventRowFacts facts =
        EventRowFacts::read([row](const QString &key) { return row->DataValue(key); });
    EventID = facts.eventId;
    EventGroupID = facts.groupId;
    MessageEventTitle = facts.eventTitle;
    EntryID = facts.entryId;
    EventResultType = facts.resultType;
    EventType = facts.eventType;
    applyMenuOffer(facts);
    applyEntryOptions(facts);
    for (int i = 0; i < 5; ++i) {
        lbResult[i]->hide();
        edtResult[i]->hide();
    }
    // Clears the edit marks of the previous row, since edtResultValidate sends a field only when
    // its mark is set.
    ResultModified.fill(false);
    // When the results are refused, the panel is neither opened for a new entry nor the tree
    // rebuilt.
    if (resultsLoaded(*this) && !loadResults(facts))
        return;
    if (facts.entryFlag == 0 && AthleteEntryRight != 0)
        openForEntry();
    rebuildEventTree();
}

void TFrmEntry::applyMenuOffer(const EventRowFacts &row) {
    const MenuOffer offer =
        menuOffer(row, AthleteEntryRight, m_dm.UserPower, SportEnableNationalRank);
    // The position in this array is the index into offer.visible, so both must keep the same order
    // and length.
    const std::array<QAction *, EntryMenuItemCount> items = {
        mEntryNew,     mEntryPair,       mEntryTeam,   mEntryReserved,    mEntryNonquota,
        mEntrySpecial, mEntrySubstitute, mEntryDelete, mEntryNationalRank};
    for (int i = 0; i < EntryMenuItemCount; ++i)
        items[i]->setVisible(offer.visible[i]);
    Layout_EntryDelete->setVisible(offer.deletePanel);
    const bool rights = entryMenuRights(session(), *this, row);
    // Visibility and rights are separate: an item can show and still be greyed. mEntryNationalRank
    // is not in this list, so its enabled state is left alone here.
    for (QAction *item : {mEntryDelete, mEntryNew, mEntryPair, mEntryTeam, mEntryReserved,
                          mEntryNonquota, mEntrySpecial, mEntrySubstitute})
        item->setEnabled(rights);
}

void TFrmEntry::applyEntryOptions(const EventRowFacts &row) {
    const EntryOptions o = entryOptions(row, SportEnableNationalRank);
    // The partner row has three states. Unchanged keeps the visibility but still sets whether the
    // name can be edited; Hidden hides the row and leaves its enabled state untouched.
    if (o.partner != PartnerRow::Unchanged) {
        lbPairName->setVisible(o.partner == PartnerRow::Shown);
        edtPairName->setVisible(o.partner == PartnerRow::Shown);
    }
    if (o.partner != PartnerRow::Hidden)
        edtPairName->setEnabled(o.partnerEditEnabled);
    chkReserved->setEnabled(o.reserved);
    chkNonQuota->setEnabled(o.nonQuota);
    chkSpecial->setEnabled(o.special);
    chkSubstitute->setEnabled(o.substitute);
    chkTeam->setEnabled(o.team);
    chkNationalRank->setEnabled(o.nationalRank);
    chkUnited->setEnabled(o.united);
}

// False when the answer carries no rows at all: the panel then stays as it is; or when a row
// is another entry's, whose ids a result saved here would be sent under: the event is dropped.
bool TFrmEntry::loadResults(const EventRowFacts &row) {
    // While these flags are set, edtResultValidating and edtResultValidate return at once, so text
    // filled in by code is not taken for typing. Each way out of this method has to clear them
    // again, or the fields would stop accepting edits.
    ResultLoading.fill(true);
    // A call without an answer is not a refusal: the fields stay hidden, and the method goes on
    // and returns true.
    if (const auto answer = callEntry(resultInfoBody(session(), *this))) {
        QString message;
        const JsonValue *rows = m_dm.DecodeAnswerEx(answer, message);
        if (!rows || !rows->isArray()) {
            ResultLoading.fill(false);
            return false;
        }
        // The rows must name the athlete, event and entry now held by the page, so an answer for
        // another choice never reaches the fields.
        const QString why = kit::listFailure(m_dm, rows,
                                             {{QStringLiteral("athleteid"), AthleteID},
                                              {QStringLiteral("eventid"), EventID},
                                              {QStringLiteral("entryid"), enteredAs(EntryID)}});
        if (!why.isEmpty()) {
            ResultLoading.fill(false);
            dropEvent(why);
            return false;
        }
        // The page has five result fields: with 3 rows the first three are filled and shown, and
        // with 7 rows the last two are left out.
        for (int i = 0; i < rows->size() && i < 5; ++i) {
            const auto text = [&](const char *key) {
                return TDMRequests::GetJsonArrayTextChecked(rows, i, QLatin1String(key), message);
            };
            lbResult[i]->setText(text("resulttitle"));
            edtResult[i]->setPlaceholderText(text("resultformat"));
            edtResult[i]->setText(text("result"));
            lbResult[i]->show();
            edtResult[i]->show();
            // Slot i keeps the ids belonging to field i. edtResultValidate sends the slot with a
            // single result, and btnSaveEntryClick takes the result id from it.
            ResultSlots[i] = {text("resultid"), text("eventid"), text("entryid")};
        }
        Layout_Result->setFixedHeight(resultPanelHeight(rows->size()));
    }
    ResultLoading.fill(false);
    // An existing entry shows its results in place of the entry options, and they can be edited
    // unless EntryMode is 0. For a row not entered yet, openForEntry decides what shows.
    if (row.entryFlag > 0) {
        Layout_Result->show();
        lbResultRemark->setText(QStringLiteral("报名成绩信息"));
        Layout_Result->setEnabled(EntryMode != 0);
        Layout_Entry->hide();
    }
    return true;
}

// Emptying the slots takes away the ids of the event shown before, and taking the selection off
// the row keeps the list in step with the hidden panels.
void TFrmEntry::dropEvent(const QString &why) {
    Layout_Entry->hide();
    Layout_Result->hide();
    hideEntryMenu();
    ResultSlots.fill({});
    kit::chooseNoRow(ListEntry);
    say(why);
}

void TFrmEntry::openForEntry() {
    // -1 marks an entry that does not exist yet. edtResultValidate then sends nothing, and the
    // typed results wait for btnSaveEntryClick.
    EntryID = -1;
    ResetEntryOptions();
    if (resultsForNewEntry(*this)) {
        lbResultRemark->setText(QStringLiteral("报名成绩信息"));
        Layout_Result->show();
        Layout_Result->setEnabled(true);
    }
    Layout_Entry->show();
    Layout_Entry->setEnabled(true);
    btnSaveEntry->setEnabled(true);
}

void TFrmEntry::ResetEntryOptions() {
    edtPairName->clear();
    for (QCheckBox *box :
         {chkReserved, chkNonQuota, chkSpecial, chkSubstitute, chkTeam, chkNationalRank, chkUnited})
        box->setChecked(false);
    imgShowSchoolCard->hide();
}

// The tree follows either the event or its group, and it is rebuilt only when that id differs from
// the key kept for the tree. Moving between two events of one group therefore keeps a group tree.
// To force a rebuild, change the key, as btnSaveEntryClick does.
void TFrmEntry::rebuildEventTree() {
    switch (eventRowTree(m_dm.UserFlag, GameClass)) {
    case EntryTreeKind::Event:
        if (EventID != TreeEventKey)
            buildTree(EntryTreeKind::Event);
        break;
    case EntryTreeKind::Group:
        if (EventGroupID != TreeGroupKey)
            buildTree(EntryTreeKind::Group);
        break;
    case EntryTreeKind::None:
        break;
    }
}
