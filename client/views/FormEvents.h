#pragma once
// How the working forms' events map to Qt, written down once.
//
// A form reacts to what the USER does, never to what code does to its controls. Fills by code
// (clear(), addItems(), setCurrentIndex(), setText(), setChecked(), the data module's fillers)
// change controls silently as far as the form is concerned, so the form connects only to the
// signals that user actions alone send:
//
//   form toolkit event            control                      Qt signal (helper below)
//   ----------------------------  ---------------------------  -------------------------------
//   OnClick of a button           QAbstractButton              clicked             (onUserClick)
//   OnChange of a check box       QCheckBox                    clicked             (onUserClick)
//   OnChange of a combo box       QComboBox                    activated           (onUserPick)
//   OnClosePopup of a combo       QComboBox                    activated           (onUserPick)
//   OnChangeTracking of an edit   QLineEdit                    textEdited          (onUserEdit)
//   OnChange of an edit           QLineEdit                    editingFinished     (onEditDone)
//   OnExit of any control         any QWidget                  focus-out event     (onFocusOut)
//   OnKeyUp with Enter            QLineEdit                    returnPressed
//   OnItemClick of a list         TTwoLineList / QListWidget   itemClicked
//   OnButtonClick of a list row   TTwoLineList                 buttonClicked
//   OnChange of a tree            QTreeWidget                  itemClicked
//   OnEditingDone of the grid     TfrmStringGrid               EditingDone
//   OnChange of a date            TNullableDateEdit            dateEdited
//
// Never connect a form's handler to currentIndexChanged, textChanged, toggled or
// stateChanged: those fire for fills by code too, and a handler that sends a request would
// then run while the form is still filling itself. Where a handler is also wanted after a fill
// (a combo that ends up with one item selects it and runs its own change handling), the form
// calls the handler itself after the fill.
//
// A push button's click is one action (kit::onAction): a double click runs its handler once,
// and a click while the handler runs is dropped. Check boxes toggle on every click.

#include <QObject>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace views {

QMetaObject::Connection onUserClick(QAbstractButton *button, QObject *context,
                                    std::function<void()> handler);
QMetaObject::Connection onUserPick(QComboBox *combo, QObject *context,
                                   std::function<void(int index)> handler);
QMetaObject::Connection onUserEdit(QLineEdit *edit, QObject *context,
                                   std::function<void(const QString &text)> handler);
QMetaObject::Connection onEditDone(QLineEdit *edit, QObject *context,
                                   std::function<void()> handler);
// Runs the handler whenever the widget loses the keyboard focus (the toolkit's OnExit).
void onFocusOut(QWidget *widget, std::function<void()> handler);

} // namespace views
