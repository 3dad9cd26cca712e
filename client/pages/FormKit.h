#pragma once
// One-line makers for the controls every form creates: each gives the control its parent, its
// object name (the name the form's handlers and tests find it by) and its text.
//
//     edtName = kit::edit(plEntry, "edtName", QStringLiteral("输入姓名"));
//     btnSave = kit::button(plEntry, "btnSave", QStringLiteral("保存"));
//
// Lists show items with a text and a detail line under it, and keep named data values per
// item (kit::listItem, kit::itemData).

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
class QWidget;

namespace kit {

QLabel *label(QWidget *parent, const char *name, const QString &text = {});
// A label that reads as a link; its linkActivated signal is the click.
QLabel *linkLabel(QWidget *parent, const char *name, const QString &text);
// `prompt` is the grey text shown while the edit is empty.
QLineEdit *edit(QWidget *parent, const char *name, const QString &prompt = {});
QLineEdit *passwordEdit(QWidget *parent, const char *name, const QString &prompt = {});
// No item is selected at first.
QComboBox *combo(QWidget *parent, const char *name, const QStringList &items = {},
                 bool editable = false);
// Chooses the only item of a combo box, or none: true when it holds exactly one item.
bool chooseOnlyItem(QComboBox *box);
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text, bool checked = false);
QPushButton *button(QWidget *parent, const char *name, const QString &text);

// Appends an item showing `text` with `detail` as its second line.
QListWidgetItem *listItem(QListWidget *list, const QString &text, const QString &detail = {});
QString itemText(const QListWidgetItem *item);
QString itemDetail(const QListWidgetItem *item);
void setItemData(QListWidgetItem *item, const QString &name, const QVariant &value);
// Invalid when the item has no value of that name.
QVariant itemData(const QListWidgetItem *item, const QString &name);

} // namespace kit
