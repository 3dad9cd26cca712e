#pragma once
// The field binding of the parameter form, used by every page of it.
//
// A bound control names in its Hint the server field it edits: "Field|标题" (the field, and the
// title the server may record with the change) or "Field". Three flags of the form decide when a
// user's edit is sent: an edit is begun when the user enters a control (or opens its list or
// calendar, or clicks a check box) while none is open; the user's typing or choice marks it
// changed; leaving, confirming or closing the control commits it through the page's setter,
// which sends one field and ends the edit. Loaders hold Loading while they fill controls, so a
// fill never counts as an edit. A user edit while no edit is open (typing on after Enter) begins
// one, so that it is not lost.
//
// Each page declares one setter table (TSetterTable): for every bound control its gate (the
// edit was begun, or it was changed), whether a failure is told or silent, the road (one
// request for one field), how the control's value is read, and what follows a success or a
// failure. Declaring a page's setters:
//
//     GameSetters = std::make_unique<TSetterTable>(*this, [this] { tellLastError(); });
//     GameSetters->Add(edtGameName, {Gate::Entered, Failure::Shown, gameRoad,
//                                    FieldValues::text(edtGameName)});
//     Binding.WireEdit(edtGameName, DirtyRule::Changed, [this, e = edtGameName] {
//         edtGameIDExit(e); }, ...);

#include <QString>

#include <functional>
#include <map>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QObject;
class QWidget;
class TNullableDateEdit;

struct THintField {
    QString name, title;
};

// "Field|标题" -> {"Field", "标题"} (the name as it stands); "  Field " -> {"Field", ""}.
THintField HintFieldBinding(const QString &hint);
QString HintOf(const QObject *control);
void SetHint(QObject *control, const QString &hint);

// The three flags of the protocol; the form derives from it (TFrmPara::EditEntered, ...).
struct TEditFlags {
    bool EditEntered = false; // an edit of a bound control is open
    bool EditDirty = false;   // the user changed the entered control
    bool Loading = false;     // a loader fills bound controls
};

// The mark-dirty variants of the form's change handlers.
enum class DirtyRule {
    Changed,             // entered, unchanged, not loading (edtOrgNoChange, cmbStatusChange)
    ChangedWhileLoading, // entered and unchanged, loading or not (edtUnitFullNameChange)
    Typed,               // unchanged and not loading (edtOrgNoValidating, a date's check mark)
};

namespace EditRules {
void BeginEdit(TEditFlags &flags); // only when no edit is open
void MarkDirty(TEditFlags &flags, DirtyRule rule);
// What a user's own change of a control does: begins an edit when none is open, then marks it.
void UserChanged(TEditFlags &flags, DirtyRule rule);
void EndEdit(TEditFlags &flags);
} // namespace EditRules

// Values of bound controls as the setters send them.
namespace FieldValues {
using Reader = std::function<std::optional<QString>()>;      // nothing: send nothing
Reader text(const QLineEdit *edit);                          // trimmed
Reader dateText(const TNullableDateEdit *date);              // trimmed "yyyy-mm-dd" or ""
Reader checked(const QCheckBox *box, bool inverted = false); // "1" / "0"
Reader itemIndex(const QComboBox *combo);                    // nothing while no item is selected
Reader itemCode(const QComboBox *combo, std::function<int(int)> codeAt);
Reader comboText(const QComboBox *comboEdit); // a pick list's text, trimmed
} // namespace FieldValues

// The loader protocol: a control takes the answer field its whole Hint names.
namespace FieldFill {
using Reader = std::function<QString(const QString &field)>; // "" when missing
void text(QLineEdit *edit, const Reader &read);
void date(TNullableDateEdit *date, const Reader &read); // "2026-05-01 00:00:00" shows its day
// True when `box`, filled for `record` last time too, holds a date, month or time the user typed
// wrong: it keeps it for him to mend, and the loader leaves it. A box of another record (or one
// not typed into, or typed right) takes what the record holds. Remembers `record` for the box.
bool keepsTyped(QWidget *box, const QString &record);
void check(QCheckBox *box, const Reader &read);   // ticked when the integer is not 0
void index(QComboBox *combo, const Reader &read); // item n, none outside the list
void code(QComboBox *combo, const Reader &read, std::function<int(int)> indexOfCode);
int integer(const QString &text); // 0 when empty or not a number
} // namespace FieldFill

enum class Gate { Entered, Dirty };
enum class Failure { Shown, Silent };

struct TSetter {
    Gate gate = Gate::Entered;
    Failure failure = Failure::Shown;
    // One request for one field; false when it failed (the engine keeps the reason).
    std::function<bool(const THintField &field, const QString &value)> road;
    FieldValues::Reader value;
    std::function<void()> afterSuccess; // may be empty
    std::function<void()> afterFailure; // may be empty: e.g. the field read back from the server
};

class TSetterTable {
public:
    // tellFailure shows the engine's last error in a message box.
    TSetterTable(TEditFlags &flags, std::function<void()> tellFailure);

    void Add(QWidget *control, TSetter setter);
    // While `recordShown` is false (no record on show: its read failed) no setter sends.
    void SendOnlyWhile(std::function<bool()> recordShown) {
        m_recordShown = std::move(recordShown);
    }
    bool Has(const QWidget *control) const { return m_setters.count(control) > 0; }

    // The setter of the control: nothing unless its gate is open and it has a value; else the
    // road, the edit ended (sent or failed), the failure told unless silent, then what follows.
    // True when a request was sent. A commit during another one's request does nothing.
    bool Commit(QWidget *control);

private:
    TEditFlags &m_flags;
    std::function<void()> m_tellFailure;
    std::map<const QWidget *, TSetter> m_setters;
    std::function<bool()> m_recordShown;
    bool m_committing = false;
};

// Wires the user's events of a bound control to the protocol and to the page's commit handlers.
// Only user actions reach the handlers: fills by code change the controls silently.
class TFieldBinding {
public:
    explicit TFieldBinding(TEditFlags &flags) : m_flags(flags) {}

    // Enter begins; typing marks (the rule given); Enter commits (onValidate) and leaving
    // commits (onExit); either may be empty.
    void WireEdit(QLineEdit *edit, DirtyRule rule, std::function<void()> onValidate,
                  std::function<void()> onExit);
    // Enter and opening the calendar begin; a new date marks (Typed); closing the calendar
    // commits, and so does a date typed in full and confirmed.
    void WireDate(TNullableDateEdit *date, std::function<void()> onClosePicker);
    // Enter and opening the list begin; a changed selection marks (the rule given), also when
    // the list is still open; choosing an item commits (the list's close with a choice).
    void WireCombo(QComboBox *combo, DirtyRule rule, std::function<void()> onClosePopup);
    // A click (mouse or space) begins an edit and then commits (the box's change).
    void WireCheck(QCheckBox *box, std::function<void()> onChange);

private:
    TEditFlags &m_flags;
};
