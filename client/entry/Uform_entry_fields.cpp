// The athlete's entry details, each saved on its own as soon as the user changes it.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryRequests.h"
#include "EntryWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace entrypage;

namespace {

// The server's field of each detail control.
template <class Control>
QString infoTitleOf(const QList<QPair<Control *, const char *>> &table, const Control *control) {
    for (const auto &[c, title] : table)
        if (c == control)
            return QLatin1String(title);
    return {};
}

} // namespace

void TFrmEntry::saveEntryInfo(const QString &infoTitle, const QString &info) {
    if (AthleteID.isEmpty()) // no athlete shown: his read failed or was refused
        return;
    if (!callEntry(entryInfoBody(session(), *this, infoTitle, info)))
        say(m_dm.GetLastErrorText());
}

void TFrmEntry::setSaveButtonEnabled(bool enabled) {
    btnSave_Athlete->setEnabled(enabled);
}

void TFrmEntry::edtHeightEnter() {
    if (InfoEditArmed)
        return;
    InfoEditArmed = true;
    InfoEditDirty = false;
}

void TFrmEntry::edtHeightChangeTracking() {
    if (!InfoEditArmed)
        return;
    setSaveButtonEnabled(true);
    InfoEditDirty = true;
}

void TFrmEntry::edtTextValidate(QLineEdit *field) {
    const QList<QPair<QLineEdit *, const char *>> fields = {
        {edtHeight, "height"}, {edtWeight, "weight"},     {edtShirtNo, "shirtno"},
        {edtBoatNo, "boatno"}, {edtPosition, "position"}, {edtSchool, "school"}};
    const QString title = infoTitleOf(fields, field);
    if (!InfoEditDirty || title.isEmpty())
        return;
    // Blanks count as a value everywhere but in the school's name.
    const QString text = field == edtSchool ? field->text().trimmed() : field->text();
    if (text.isEmpty())
        return;
    saveEntryInfo(title, field->text().trimmed());
    setSaveButtonEnabled(false);
}

void TFrmEntry::edtPositionDblClick() {
    const int kind = m_dm.UserFlag;
    if (GameType != 48 || (kind != 20 && kind != 30) || !edtPosition->text().isEmpty())
        return;
    edtHeightEnter();
    edtPosition->setText(m_dm.Unit);
    InfoEditDirty = true;
    setSaveButtonEnabled(true);
    // Leaving the field saves it; the save runs here once, not again from the focus change.
    const bool blocked = edtPosition->blockSignals(true);
    btnSave_Athlete->setFocus();
    edtPosition->blockSignals(blocked);
    edtTextValidate(edtPosition);
}

void TFrmEntry::cmbSchoolGradeEnter() {
    InfoComboArmed = true;
}

void TFrmEntry::cmbUnit2Popup() {
    InfoComboArmed = true;
}

void TFrmEntry::cmbListChange(QComboBox *list) {
    const QList<QPair<QComboBox *, const char *>> lists = {{cmbSchoolGrade, "schoolgrade"},
                                                           {cmbLeftRight, "leftright"},
                                                           {cmbHandleType, "handletype"}};
    const QString title = infoTitleOf(lists, list);
    if (!InfoComboArmed || list->currentIndex() < 0 || title.isEmpty())
        return;
    saveEntryInfo(title, list->currentText());
    InfoComboArmed = false;
}

void TFrmEntry::cmbUnit2ClosePopup() {
    if (!InfoComboArmed || cmbUnit2->currentIndex() < 0)
        return;
    saveEntryInfo(QStringLiteral("unit2"), cmbUnit2->currentText().trimmed());
    InfoComboArmed = false;
}

void TFrmEntry::chkGoalKeeperChange() {
    saveEntryInfo(QStringLiteral("isgoalkeeper"),
                  chkGoalKeeper->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}
