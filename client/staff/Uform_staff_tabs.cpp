// What the record tabs share: their fields read and set by request key, the list load, the
// checks before saving, and the save and delete requests (StaffRecordTabs).
#include "Uform_staff_tabs.h"

#include "Datamodule.h"
#include "DateBoxes.h"
#include "NullableDateEdit.h"
#include "SaveWaits.h"
#include "StaffWidgets.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace staffpage;

namespace {

QString valueOf(const QWidget *w) {
    if (auto *date = qobject_cast<const TNullableDateEdit *>(w))
        return date->Text();
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable() || combo->currentIndex() >= 0 ? combo->currentText() : QString();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    return {};
}

// A choice takes the first item equal to the text (none when no item is); a typed choice keeps
// the text as well.
void setValue(QWidget *w, const QString &text) {
    if (auto *date = qobject_cast<TNullableDateEdit *>(w)) {
        date->SetText(text.trimmed().left(10)); // a stored date may carry its time of day
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        combo->setCurrentIndex(combo->findText(text));
        if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(text);
    }
}

bool missing(const QWidget *w) {
    if (auto *combo = qobject_cast<const QComboBox *>(w); combo && !combo->isEditable())
        return combo->currentIndex() < 0;
    return valueOf(w).trimmed().isEmpty();
}

void focus(QWidget *w) {
    if (auto *date = qobject_cast<TNullableDateEdit *>(w))
        date->edit()->setFocus();
    else
        w->setFocus();
}

} // namespace

// A new page set-up: no tab keeps the records of a person shown before.
void TFrmStaff::clearRecordTabs() {
    for (RecordTab *tab :
         {m_resumeTab.get(), m_judgeTab.get(), m_trainingTab.get(), m_publishTab.get()}) {
        tab->list->clear();
        tab->title->clear();
        clearTabFields(*tab);
        if (tab->image)
            tab->image->clear();
    }
    ResumeCount = TrainingCount = PublishCount = 0;
    CurResumeID.clear();
    CurTrainingID.clear();
    CurPublishID.clear();
    JudgeScoreThisYear.clear();
    JudgeScoreLastYear.clear();
    JudgeScoreTotal.clear();
}

QStringList TFrmStaff::tabValues(const RecordTab &tab) const {
    QStringList values;
    for (const QWidget *w : std::as_const(tab.fields))
        values << valueOf(w);
    return values;
}

void TFrmStaff::keepTabAtRest(RecordTab &tab) {
    tab.restingValues = tabValues(tab);
}

views::UnsavedInput TFrmStaff::unsavedTabEntry(const RecordTab &tab) const {
    const bool typed = tab.entry->isEnabled() && tabValues(tab) != tab.restingValues;
    return typed ? views::UnsavedInput::NewRecord : views::UnsavedInput::None;
}

void TFrmStaff::clearTabFields(RecordTab &tab) {
    for (QWidget *w : std::as_const(tab.fields))
        setValue(w, QString());
}

void TFrmStaff::showTabItem(RecordTab &tab, QListWidgetItem *item) {
    const auto *row = static_cast<TTwoLineListItem *>(item);
    for (const RecordField &f : tab.spec.fields)
        setValue(tab.field(f.key), row->DataValue(f.rowField()));
}

void TFrmStaff::setTabTitle(RecordTab &tab, TitleState state, int count) {
    tab.title->setText(recordTitle(tab.spec, CurStaffName, state, count));
}

// The record count, or nothing when the list request failed or its answer held no rows.
std::optional<int> TFrmStaff::loadTabList(RecordTab &tab, const QString &staffId) {
    tab.list->setUpdatesEnabled(false);
    tab.list->clear();
    const JsonValue body = recordListBody(tab.spec, session(), staffId);
    std::optional<int> count;
    if (const auto answer = m_dm.CallInterfaceEx(CoachFunction, {}, &body, false)) {
        QString message;
        const JsonValue *rows = m_dm.DecodeAnswerEx(answer, message);
        if (rows && rows->isArray()) {
            count = rows->size();
            for (int i = 0; i < *count; ++i)
                staffui::addListItem(tab.list,
                                     recordListItem(tab.spec, rows, i, staffId, CurSport));
        }
    }
    tab.list->setUpdatesEnabled(true);
    keepTabAtRest(tab); // a saved entry stays in the panel, no longer the user's alone
    return count;
}

// A date box is judged by what was typed: a text that names no day leaves the box its last
// date, which must neither be sent nor hide what is wrong.
bool TFrmStaff::tabFieldsComplete(RecordTab &tab) {
    for (const FieldCheck &check : tab.spec.checks) {
        QWidget *w = tab.field(check.key);
        if (views::dateRuleOf(w)) {
            if (views::datesRefused({w}))
                return false;
        } else if (missing(w)) {
            platform::Dialogs::instance().information(check.message);
            focus(w);
            return false;
        }
    }
    return true;
}

QString TFrmStaff::tabSaveWaitsFor(const RecordTab &tab) const {
    return views::waitingFor(fieldsSaveWaitsFor(
        tab.spec, [&tab](const QString &key) { return !missing(tab.field(key)); }));
}

bool TFrmStaff::saveTabRecord(RecordTab &tab, const QString &recordId) {
    Keys values;
    for (const QString &key : tab.spec.requestKeys)
        values.append({key, valueOf(tab.field(key)).trimmed()});
    const JsonValue body = recordNewBody(tab.spec, session(), CurStaffID, values, recordId);
    if (m_dm.CallInterfaceEx(CoachFunction, {}, &body, false))
        return true;
    platform::Dialogs::instance().information(m_dm.GetLastErrorText());
    return false;
}

// Asks first; true once the server has deleted the record.
bool TFrmStaff::deleteTabRecord(RecordTab &tab, const QString &recordId) {
    if (m_dm.ConfirmYesNo(tab.spec.deleteQuestion) != platform::Dialogs::Yes)
        return false;
    const JsonValue body = recordDeleteBody(tab.spec, session(), CurStaffID, recordId);
    if (m_dm.CallInterfaceEx(CoachFunction, {}, &body, false))
        return true;
    platform::Dialogs::instance().information(m_dm.GetLastErrorText());
    return false;
}

// Takes the deleted record's line out of the list; false when none shows it.
bool TFrmStaff::removeTabLine(RecordTab &tab, const QString &recordId) {
    for (int i = 0; i < tab.list->count(); ++i)
        if (tab.list->Row(i)->DataValue(tab.spec.idKey) == recordId) {
            delete tab.list->takeItem(i);
            return true;
        }
    return false;
}

void TFrmStaff::popupAt(QMenu *menu, QWidget *button) {
    menu->popup(button->mapToGlobal(QPoint(40, 20)));
}
