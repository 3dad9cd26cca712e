#pragma once
// One-line makers for the controls every form creates: each gives the control its parent, its
// object name (the name the form's handlers and tests find it by) and its text.
//
//     edtName = kit::edit(plEntry, "edtName", QStringLiteral("输入姓名"));
//     btnSave = kit::button(plEntry, "btnSave", QStringLiteral("保存"));
//
// Lists show items with a text and a detail line under it, and keep named data values per
// item (kit::listItem, kit::itemData).
//
// Keyboard and screen-reader users find a control by its name: every input gets its caption
// label as buddy (kit::labelFor), or, where no label shows, an accessible name equal to the
// caption it has on screen (its prompt, the column head above it). List rows and tree nodes
// keep their text as the item's own text (Qt::DisplayRole); a delegate may paint more.
// tests/pages (pages_a11y_tests) walks every page for this.

#include <QString>
#include <QStringList>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace kit {

QLabel *label(QWidget *parent, const char *name, const QString &text = {});
// A label that reads as a link; its linkActivated signal is the click.
QLabel *linkLabel(QWidget *parent, const char *name, const QString &text);
// `prompt` is the grey text shown while the edit is empty.
QLineEdit *edit(QWidget *parent, const char *name, const QString &prompt = {});
QLineEdit *passwordEdit(QWidget *parent, const char *name, const QString &prompt = {});
// A layout keeps the edit wide enough to show its whole prompt.
void keepPromptWhole(QLineEdit *edit);
// No item is selected at first.
QComboBox *combo(QWidget *parent, const char *name, const QStringList &items = {},
                 bool editable = false);
// Chooses the only item of a combo box, or none: true when it holds exactly one item.
bool chooseOnlyItem(QComboBox *box);
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text, bool checked = false);
QPushButton *button(QWidget *parent, const char *name, const QString &text);

// A label that is the caption of `input`: its buddy (Alt+mnemonic, and the name screen readers
// read). Screen readers look for a buddy only beside the input and never reach the typing box
// of a composite, so those also get the caption as accessible name.
QLabel *labelFor(QWidget *parent, const char *name, const QString &text, QWidget *input);
// The same for a label that exists.
void setLabelFor(QLabel *label, QWidget *input);
// The caption a label shows: its text without markup and mnemonic marks, blanks simplified.
QString captionOf(const QLabel *label);

// A tab widget or page stack asks only for the room of the page it shows: a large hidden tab does
// not make the page wider or taller than the window. Call it once all tabs are in.
void fitCurrentTab(QTabWidget *tabs);
void fitCurrentTab(QStackedWidget *pages);

// Appends an item showing `text` with `detail` as its second line.
QListWidgetItem *listItem(QListWidget *list, const QString &text, const QString &detail = {});
QString itemText(const QListWidgetItem *item);
QString itemDetail(const QListWidgetItem *item);
void setItemData(QListWidgetItem *item, const QString &name, const QVariant &value);
// Invalid when the item has no value of that name.
QVariant itemData(const QListWidgetItem *item, const QString &name);

// A server's text for a place of limited room: one past `maxChars` (a runaway value) is cut
// there and ends in "…", so that it cannot widen the window past the screen nor take seconds to
// lay out.
QString clippedText(const QString &text, qsizetype maxChars);

// An answer for one record must be for the id that was asked: one naming another record (a
// late or crossed answer) is refused and nothing of it is shown or saved. An answer that names
// no id, or a request that named none, is taken as matching.
bool answerIsFor(const QString &answeredId, const QString &askedId);
inline const QString OtherRecordAnswer =
    QStringLiteral("服务器返回的不是所选记录的资料，请重新选择！");

} // namespace kit
