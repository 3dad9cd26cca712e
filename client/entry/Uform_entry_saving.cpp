// Saving an entry from the panel's button: the options and results the panel shows go with it.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryRequests.h"
#include "EntryTexts.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace entrypage;

void TFrmEntry::btnSaveEntryClick() {
    if (GameID == 0)
        return say(QStringLiteral("赛事信息不明确，报名！"));
    if (!delegationChosen(DelegationID))
        return say(QStringLiteral("请先选择报名队伍！"));
    PanelEntry panel;
    // The panel's values are gathered into one structure, so the entry, its options and its
    // results go in a single request.
    panel.partnerName = edtPairName->text();
    // isHidden tells whether the field itself was hidden, not whether a parent is, so a field that
    // loadResults showed counts even while its panel is out of sight. Empty texts of shown fields
    // are sent too.
    for (int i = 0; i < 5; ++i)
        if (!edtResult[i]->isHidden())
            panel.results.append({ResultSlots[i].resultId, edtResult[i]->text()});
    panel.reserved = chkReserved->isChecked();
    panel.team = chkTeam->isChecked();
    panel.nonQuota = chkNonQuota->isChecked();
    panel.special = chkSpecial->isChecked();
    panel.substitute = chkSubstitute->isChecked();
    panel.nationalRank = chkNationalRank->isChecked();
    panel.united = chkUnited->isChecked();
    if (!callEntry(panelEntryBody(session(), *this, panel)))
        return say(m_dm.GetLastErrorText());

    const auto text = [this](const char *key) {
        return m_dm.GetResultText(nullptr, 0, QLatin1String(key));
    };
    // An answer without an entry id falls back to -1, the mark of an entry that does not exist.
    EntryID = text("entryid").isEmpty() ? -1 : text("entryid").toInt();
    // The fee line needs both the flag and an amount: a flag of 1 with 0.0 required leaves the
    // label empty.
    const bool fee = m_dm.GetResultInt(nullptr, 0, QStringLiteral("feeflag")) > 0 &&
                     m_dm.GetResultFloat(nullptr, 0, QStringLiteral("feerequired")) > 0.0;
    lbFeeStatus->setText(fee ? feeLine(text("feerequired"), text("feepaid")) : QString());
    ++EnteredEventCount;
    enableAthleteInfo(EnteredEventCount >= 1);
    showEnteredCount();
    reselectEventRow();
    // Neither key should match a real event or group id, so the row click below finds a difference
    // in rebuildEventTree and builds the tree again with the new entry in it. The keys must be
    // changed before that click.
    TreeGroupKey = TreeEventKey = QStringLiteral("XX");
    if (GameType == 48)
        ListAthletesItemClick(ListAthletes->SelectedRow());
    else
        ListEntryItemClick(ListEntry->SelectedRow());
    Layout_Delegation->hide();
}
