// Clicks in the athlete form's lists that would replace a record panel holding the user's
// unsaved input (a new record, or changes to the one shown) ask first.
#include "Uform_athlete.h"

#include "TwoLineList.h"
#include "UnsavedForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using views::UnsavedInput;

namespace {

// A panel holding typed input: a new record while its Add is pending, changes otherwise.
UnsavedInput typedInto(bool typed, bool adding) {
    if (!typed)
        return UnsavedInput::None;
    return adding ? UnsavedInput::NewRecord : UnsavedInput::Changes;
}

bool anyEnabled(const QList<QPushButton *> &buttons) {
    for (const QPushButton *button : buttons)
        if (button->isEnabled())
            return true;
    return false;
}

} // namespace

// The game-result and line-up panels share the form's edit tracking and its Add mark.
UnsavedInput TFrmAthlete::unsavedGameResult() const {
    const bool open = !plGameResultEntry->isHidden() && plGameResultInfo->isEnabled();
    return typedInto(open && EditModified, ResultAddPending);
}

UnsavedInput TFrmAthlete::unsavedLineup() const {
    return typedInto(plGameTraining_Entry->isEnabled() && EditModified, ResultAddPending);
}

// What a click in the athlete list would replace on the tab shown. A new athlete, gun or plan
// and changes to the athlete shown are refused by the list click itself, with the page's words.
UnsavedInput TFrmAthlete::unsavedForAnotherAthlete() const {
    if (NewRecordPending || (EditMode && InfoModified))
        return UnsavedInput::None;
    QWidget *tab = TabControl1->currentWidget();
    const auto added = [](const QWidget *entry, const QList<QWidget *> &inputs) {
        return typedInto(entry->isEnabled() && views::holdsInput(inputs), true);
    };
    if (tab == tabGameResult)
        return unsavedGameResult();
    if (tab == tabLevel)
        return added(plLevelEntry, {cmbLevels, edtLevel_Event, edtLevel_Game, edtLevel_Date,
                                    edtLevel_Result, edtLevel_Rank, edtLevel_Org, edtLevel_Remark});
    if (tab == tabResume)
        return added(plResumeEntry,
                     {edtResume_Startdate, edtResume_Enddate, edtResume_Unit, edtResume_Event,
                      edtResume_Coach, edtResume_Result, edtResume_Remark, edtResume_Place});
    if (tab == tabFamily) {
        QList<QWidget *> inputs{cmbFamilyType};
        for (QLineEdit *edit : familyEdits())
            inputs << edit;
        return added(plFamilyEntry, inputs);
    }
    // A medical text that could not be saved on leaving it is still in its memo.
    if (tab == tabMedical)
        return typedInto(anyEnabled(MedicalSaveButtons), false);
    if (tab == tabGuns)
        return typedInto(btnSaveGun->isEnabled(), false);
    if (tab == tabGunBuyPlan)
        return typedInto(btnSaveBuyPlan->isEnabled(), false);
    return UnsavedInput::None;
}

void TFrmAthlete::connectUnsavedFormGuards() {
    // Given up: the next record shown is no longer the one being added.
    const auto dropResult = [this] {
        ResultAddPending = false;
        EditModified = false;
    };
    views::askBeforeReplacingForm(
        ListAthletes, [this] { return unsavedForAnotherAthlete(); }, dropResult);
    views::askBeforeReplacingForm(
        ListResult, [this] { return unsavedGameResult(); }, dropResult);
    views::askBeforeReplacingForm(
        listGameTraining, [this] { return unsavedLineup(); }, dropResult);
    // On the game-result page a game of the tree lists that game's results.
    views::askBeforeReplacingForm(
        treeCoachs, [this] { return PageCode == 31 ? unsavedGameResult() : UnsavedInput::None; },
        dropResult);
    views::askBeforeReplacingForm(
        ListBuyPlan,
        [this] {
            return typedInto(NewRecordPending ? views::holdsInput(BuyPlanInputs)
                                              : btnSaveBuyPlan->isEnabled(),
                             NewRecordPending);
        },
        [this] { NewRecordPending = false; });
}
