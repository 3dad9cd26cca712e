#include "FieldBinding.h"

#include "DateBoxes.h"
#include "EventBinding.h"
#include "NullableDateEdit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QVariant>

THintField HintFieldBinding(const QString &hint) {
    const qsizetype bar = hint.indexOf(u'|');
    if (bar < 0)
        return {hint.trimmed(), QString()};
    return {hint.left(bar), hint.mid(bar + 1)};
}

QString HintOf(const QObject *control) {
    return control ? control->property("Hint").toString() : QString();
}

void SetHint(QObject *control, const QString &hint) {
    control->setProperty("Hint", hint);
}

namespace EditRules {

void BeginEdit(TEditFlags &flags) {
    if (flags.EditEntered)
        return;
    flags.EditEntered = true;
    flags.EditDirty = false;
}

void MarkDirty(TEditFlags &flags, DirtyRule rule) {
    if (flags.EditDirty)
        return;
    switch (rule) {
    case DirtyRule::Changed:
        flags.EditDirty = flags.EditEntered && !flags.Loading;
        break;
    case DirtyRule::ChangedWhileLoading:
        flags.EditDirty = flags.EditEntered;
        break;
    case DirtyRule::Typed:
        flags.EditDirty = !flags.Loading;
        break;
    }
}

void UserChanged(TEditFlags &flags, DirtyRule rule) {
    BeginEdit(flags);
    MarkDirty(flags, rule);
}

void EndEdit(TEditFlags &flags) {
    flags.EditDirty = false;
    flags.EditEntered = false;
}

} // namespace EditRules

namespace FieldValues {

Reader text(const QLineEdit *edit) {
    return [edit] { return std::optional<QString>(edit->text().trimmed()); };
}

Reader dateText(const TNullableDateEdit *date) {
    return [date] { return std::optional<QString>(date->Text().trimmed()); };
}

Reader checked(const QCheckBox *box, bool inverted) {
    return [box, inverted] {
        return std::optional<QString>(box->isChecked() != inverted ? QStringLiteral("1")
                                                                   : QStringLiteral("0"));
    };
}

Reader itemIndex(const QComboBox *combo) {
    return [combo]() -> std::optional<QString> {
        if (combo->currentIndex() < 0)
            return std::nullopt;
        return QString::number(combo->currentIndex());
    };
}

Reader itemCode(const QComboBox *combo, std::function<int(int)> codeAt) {
    return [combo, codeAt = std::move(codeAt)]() -> std::optional<QString> {
        if (combo->currentIndex() < 0)
            return std::nullopt;
        return QString::number(codeAt(combo->currentIndex()));
    };
}

Reader comboText(const QComboBox *comboEdit) {
    return [comboEdit] { return std::optional<QString>(comboEdit->currentText().trimmed()); };
}

} // namespace FieldValues

namespace FieldFill {

int integer(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void text(QLineEdit *edit, const Reader &read) {
    edit->setText(read(HintOf(edit)));
}

void date(TNullableDateEdit *date, const Reader &read) {
    // Servers send "2026-05-01", "2026-05-01 00:00:00" or "2026/5/1": the box shows the day.
    const QString sent = read(HintOf(date)).trimmed();
    QDate day = QDate::fromString(sent.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        day = QDate::fromString(sent.section(u' ', 0, 0), QStringLiteral("yyyy/M/d"));
    date->SetDate(day);
}

bool keepsTyped(QWidget *box, const QString &record) {
    const char *const filledFor = "FilledForRecord";
    const bool again = box->property(filledFor).toString() == record;
    box->setProperty(filledFor, record);
    return again && !views::typedInto({box}).isEmpty() && !views::dateRefusalOf(box).isEmpty();
}

void check(QCheckBox *box, const Reader &read) {
    box->setChecked(integer(read(HintOf(box))) != 0);
}

void index(QComboBox *combo, const Reader &read) {
    const int n = integer(read(HintOf(combo)));
    combo->setCurrentIndex(n >= 0 && n < combo->count() ? n : -1);
}

void code(QComboBox *combo, const Reader &read, std::function<int(int)> indexOfCode) {
    combo->setCurrentIndex(indexOfCode(integer(read(HintOf(combo)))));
}

} // namespace FieldFill

TSetterTable::TSetterTable(TEditFlags &flags, std::function<void()> tellFailure)
    : m_flags(flags), m_tellFailure(std::move(tellFailure)) {}

void TSetterTable::Add(QWidget *control, TSetter setter) {
    m_setters[control] = std::move(setter);
}

bool TSetterTable::Commit(QWidget *control) {
    const auto found = m_setters.find(control);
    if (found == m_setters.end() || m_committing || (m_recordShown && !m_recordShown()))
        return false;
    const TSetter &setter = found->second;
    if (!(setter.gate == Gate::Entered ? m_flags.EditEntered : m_flags.EditDirty))
        return false;
    // The box says what is wrong (a date, or a period turned back); the edit stays open for
    // the mended value. A date taken shows, and goes, in its plain form.
    if (views::dateHeldBack(control))
        return false;
    const std::optional<QString> value = setter.value();
    if (!value)
        return false; // a list without a choice sends nothing and keeps the edit open
    m_committing = true;
    const bool sent = setter.road(HintFieldBinding(HintOf(control)), *value);
    m_committing = false;
    EditRules::EndEdit(m_flags);
    if (!sent && setter.failure == Failure::Shown)
        m_tellFailure();
    const auto &after = sent ? setter.afterSuccess : setter.afterFailure;
    if (after)
        after();
    return true;
}

void TFieldBinding::WireEdit(QLineEdit *edit, DirtyRule rule, std::function<void()> onValidate,
                             std::function<void()> onExit) {
    bind::onFocusIn(edit, [this] { EditRules::BeginEdit(m_flags); });
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [this, rule] { EditRules::UserChanged(m_flags, rule); });
    if (onValidate)
        QObject::connect(edit, &QLineEdit::returnPressed, edit, std::move(onValidate));
    if (onExit)
        bind::onFocusOut(edit, std::move(onExit));
}

void TFieldBinding::WireDate(TNullableDateEdit *date, std::function<void()> onClosePicker) {
    bind::onFocusIn(date->edit(), [this] { EditRules::BeginEdit(m_flags); });
    QObject::connect(date, &TNullableDateEdit::popupOpened, date,
                     [this] { EditRules::BeginEdit(m_flags); });
    QObject::connect(date, &TNullableDateEdit::dateEdited, date, [this, date, onClosePicker] {
        EditRules::UserChanged(m_flags, DirtyRule::Typed);
        if (!date->IsPopupOpen()) // typed in full and confirmed: no calendar will close
            onClosePicker();
    });
    QObject::connect(date, &TNullableDateEdit::popupClosed, date, onClosePicker);
}

void TFieldBinding::WireCombo(QComboBox *combo, DirtyRule rule,
                              std::function<void()> onClosePopup) {
    // The choice at the start of the edit tells a change from choosing the same item again.
    const auto begin = [this, combo] {
        combo->setProperty("EditStartIndex", combo->currentIndex());
        EditRules::BeginEdit(m_flags);
    };
    bind::onFocusIn(combo, begin);
    bind::onEvent(combo->view()->window(), QEvent::Show, begin);
    QObject::connect(combo, &QComboBox::activated, combo,
                     [this, combo, rule, onClosePopup = std::move(onClosePopup)](int index) {
                         const QVariant start = combo->property("EditStartIndex");
                         if (!start.isValid() || start.toInt() != index)
                             EditRules::UserChanged(m_flags, rule);
                         combo->setProperty("EditStartIndex", index);
                         onClosePopup();
                     });
}

void TFieldBinding::WireCheck(QCheckBox *box, std::function<void()> onChange) {
    QObject::connect(box, &QCheckBox::clicked, box, [this, onChange = std::move(onChange)] {
        EditRules::BeginEdit(m_flags);
        onChange();
    });
}
