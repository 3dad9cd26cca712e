// Sport choice: the sport's entry rules into the page state, the quota captions, the title and
// the list of the page's mode.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryModes.h"
#include "EntryRequests.h"
#include "EntryWidgets.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace entrypage;

// Choosing a sport resets the page: the sport's ids and titles are taken, what belonged to the
// earlier event is cleared, and the rules are read. After that the way splits into judges, staff
// or athletes, each loading its own list.
void TFrmEntry::ListSportsItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    const QIcon logo = item->icon();
    ImageSport->setPixmap(logo.isNull() ? QPixmap() : logo.pixmap(ImageSport->width() - 4));
    Layout_Entry->hide();
    Layout_Result->hide();
    lbFeeStatus->clear();
    SportID = item->DataValue(QStringLiteral("sportid"));
    SportName = item->DataValue(QStringLiteral("sportname"));
    SportEnroll = item->DataValue(QStringLiteral("sportenroll"));
    if (isJudgeMode(EntryMode))
        GameName = SportName;
    closeBigImage();
    imgShowSchoolCard->clear();
    edtMsg->clear();
    MessageAthletes.clear();
    MessageEventTitle.clear();
    // The event ids are cleared so that nothing of the former sport's event stays chosen, and the
    // tree keys so that the first event with an id builds its tree afresh.
    EventGroupID.clear();
    EventID.clear();
    TreeGroupKey.clear();
    TreeEventKey.clear();

    // The rules go in before the split, because the judge branch also builds its request and its
    // title from the page state.
    takeSportRules(item);
    SelectedStaffID.clear();
    if (isJudgeMode(EntryMode))
        return chooseJudgeSport(item);
    // Outside the judge modes there is no judge game; ReportItemClick prints the judge total only
    // for an id above 0.
    JudgeGameID = -1;
    treeEntryAthletes->clear();
    Tab_Entry->setCurrentWidget(EntryMode == 5 ? tabStaffEntry : tabAthleteEntry);
    InfoEditArmed = InfoEditDirty = false;
    lbFormTitle->setText(sportTitle(*this));
    if (EntryMode == 5) {
        LoadStaffList(GameID, SportID);
        return;
    }
    // The group choice is emptied before the athletes are loaded, and the groups are fetched only
    // when their box is in use.
    cmbEntryGroups->setCurrentIndex(-1);
    if (!cmbEntryGroups->isHidden())
        loadSportGroups();
    LoadAthleteList(GameID, SportID);
    hideEntryPanels();
    InfoComboArmed = false;
}

// The two quota titles are worded by the sport, so each gives a pair of captions, one for the menu
// item and one for the check box. The remaining rules are read from the row through a lookup by
// key.
void TFrmEntry::takeSportRules(TTwoLineListItem *item) {
    NonQuotaTitle = item->DataValue(QStringLiteral("nonquotatitle"));
    const QuotaCaptions nonQuota = nonQuotaCaptions(NonQuotaTitle);
    mEntryNonquota->setText(nonQuota.menu);
    chkNonQuota->setText(nonQuota.box);
    SpecialTitle = item->DataValue(QStringLiteral("specialtitle"));
    const QuotaCaptions special = specialCaptions(SpecialTitle);
    mEntrySpecial->setText(special.menu);
    chkSpecial->setText(special.box);
    readSportRules(*this, [item](const QString &key) { return item->DataValue(key); });
}

// The judge modes: the sport row names the game, and the sport's duties go with the judges.
void TFrmEntry::chooseJudgeSport(TTwoLineListItem *item) {
    // Both ids are set from the row before the duty request and the judge list, which work on this
    // game. A missing or unreadable value becomes 0.
    JudgeGameID = GameID = item->DataValue(QStringLiteral("gameid")).toInt();
    cmbJudgeEntryType->clear();
    JudgeDutyIDs.clear();
    if (const auto answer = callEntry(judgeDutyListBody(session(), *this)))
        for (int i = 0; i < m_dm.GetResultCount(answer); ++i) {
            // JudgeDutyIDs and the box are filled in step, so the box's index is also the index of
            // the duty id. Adding to or sorting only one of them would pair names with the wrong
            // ids.
            JudgeDutyIDs << m_dm.GetResultText(answer, i, QStringLiteral("dutyid"));
            cmbJudgeEntryType->addItem(m_dm.GetResultText(answer, i, QStringLiteral("dutyname")));
        }
    // A combo box selects its first item when it is filled from empty, so the index goes back to
    // -1 and no duty looks chosen.
    cmbJudgeEntryType->setCurrentIndex(-1);
    ListJudges->clear();
    LoadJudgeList(GameID, SportID);
    lbFormTitle->setText(sportTitle(*this));
}

void TFrmEntry::loadSportGroups() {
    cmbEntryGroups->clear();
    if (const auto answer = callEntry(groupListBody(session(), *this)))
        for (int i = 0; i < m_dm.GetResultCount(answer); ++i)
            cmbEntryGroups->addItem(m_dm.GetResultText(answer, i, QStringLiteral("grouptitle")));
    // As with the duties, filling the box would otherwise leave the first group selected.
    cmbEntryGroups->setCurrentIndex(-1);
}

void TFrmEntry::ImageSportDblClick() {
    // The power must be 9 or more, and the user flag must fit the game's class: 22 opens the rules
    // of class 0 and 20 those of class 1, but 22 with class 1 does nothing.
    const bool ruleManager = m_dm.UserPower > 8 && ((GameClass == 0 && m_dm.UserFlag == 22) ||
                                                    (GameClass == 1 && m_dm.UserFlag == 20));
    if (GameID != 0 && ruleManager)
        Host().OpenGameRules(GameID);
}
