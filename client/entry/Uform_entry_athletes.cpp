// The athlete list of the chosen sport with its two filters.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryModes.h"
#include "EntryRequests.h"
#include "TwoLineList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace entrypage;

namespace {
const QString NoGameQuery =
    QStringLiteral("赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！");
// A character code, the carriage return, and not Qt::Key_Return; callers of the two key handlers
// must pass codes of this kind.
constexpr int EnterKey = 13;
} // namespace

// No value means "do not filter", which the request can tell apart from a name. Blanks around the
// name are cut, so a field holding only blanks does not filter either.
std::optional<QString> TFrmEntry::delegationNameFilter() const {
    const QString name = edtEntryDelegations->text().trimmed();
    // isHidden looks at the field's own state: a field that was hidden on purpose drops out, while
    // one whose parent page is merely not showing still counts.
    if (edtEntryDelegations->isHidden() || name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> TFrmEntry::groupNameFilter() const {
    if (cmbEntryGroups->isHidden() || cmbEntryGroups->currentIndex() < 0)
        return std::nullopt;
    return cmbEntryGroups->currentText();
}

// Refills the list for one sport and resets what depended on the old selection. The caption takes
// SportName from the form and not from sportId, so the two must match when this is called.
void TFrmEntry::LoadAthleteList(int gameId, const QString &sportId) {
    if (gameId == 0) {
        say(NoGameQuery);
        return;
    }
    ListSports->setCursor(Qt::BusyCursor);
    const JsonValue body = athleteListBody(session(), *this, gameId, sportId,
                                           delegationNameFilter(), groupNameFilter());
    const auto answer = callEntry(body);
    // Painting is held back so that clearing and refilling appear as one change. Both branches
    // below reach the line that turns it on again; a return added between them would leave the
    // list frozen.
    ListAthletes->setUpdatesEnabled(false);
    ListAthletes->clear();
    if (answer) {
        int count = 0;
        const JsonValue *rows = answerRows(answer, count);
        const JsonRowFields fields = athleteRowFields();
        const TTwoLineListFill fill(ListAthletes);
        for (int i = 0; i < count; ++i) {
            QStringList values = fields.texts(rows->at(i));
            // The group is the last field read. Taking it off leaves the values in step with
            // athleteRowKeys, under which they are stored.
            const QString group = values.takeLast(); // shown, not kept
            ListAthletes->AddRow(athleteRowText(values[RowName], group, values[RowIdCard]),
                                 athleteRowDetail(values[RowUnit], values[RowSport],
                                                  values[RowBirthYear], values[RowGender]),
                                 athleteRowKeys(), values);
        }
        lbAthleteCounts->setText(SportName + QStringLiteral(" 共有：%1 人").arg(count));
    } else {
        // The list was already emptied, so a failed request leaves no athletes of the previous
        // sport beside the error text.
        lbAthleteCounts->setText(m_dm.GetLastErrorText());
        lbEntryCounts->setText(m_dm.GetLastErrorText());
        enableAthleteInfo(false);
    }
    ListAthletes->setUpdatesEnabled(true);
    // The events belonged to an athlete of the old list, so they go on success and on failure
    // alike.
    ListEntry->clear();
    btnSave_Athlete->hide();
    ListSports->unsetCursor();
    TreeGroupKey.clear();
    closeBigImage();
}

void TFrmEntry::cmbEntryGroupsChange() {
    // Without a game this stays silent, whereas the Enter handlers below go straight to
    // LoadAthleteList, which then shows its message.
    if (cmbEntryGroups->currentIndex() >= 0 && GameID != 0)
        LoadAthleteList(GameID, SportID);
}

void TFrmEntry::cmbEntryDelegationsClosePopup() {
    if (cmbEntryDelegations->currentIndex() >= 0 && GameID != 0)
        LoadAthleteList(GameID, SportID);
}

void TFrmEntry::edtEntryDelegationsKeyUp(int key) {
    if (key == EnterKey)
        LoadAthleteList(GameID, SportID);
}

void TFrmEntry::cmbEntryDelegationsKeyUp(int key) {
    if (key == EnterKey)
        LoadAthleteList(GameID, SportID);
}

// Disabling the panel disables its child widgets too, so the athlete's fields, the save button and
// the photo buttons follow this one switch.
void TFrmEntry::enableAthleteInfo(bool enabled) {
    plAthleteInfo->setEnabled(enabled);
}
