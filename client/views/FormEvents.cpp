/*
 * Ties std::function handlers to Qt's buttons, combo boxes and line edits; the connecting helpers
 * hand back the connection so that a caller can undo it, and direct connections end when the
 * context object is destroyed.
 */
#include "FormEvents.h"

#include "EventBinding.h"
#include "OneAction.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace views {

QMetaObject::Connection onUserClick(QAbstractButton *button, QObject *context,
                                    std::function<void()> handler) {
    // A checkable button must see each click, since every one changes its state, so it bypasses
    // kit::onAction.
    if (!button->isCheckable())
        return kit::onAction(button, context, std::move(handler));
    return QObject::connect(button, &QAbstractButton::clicked, context,
                            [handler = std::move(handler)] { handler(); });
}

QMetaObject::Connection onUserPick(QComboBox *combo, QObject *context,
                                   std::function<void(int)> handler) {
    return QObject::connect(combo, &QComboBox::activated, context, std::move(handler));
}

QMetaObject::Connection onUserEdit(QLineEdit *edit, QObject *context,
                                   std::function<void(const QString &)> handler) {
    return QObject::connect(edit, &QLineEdit::textEdited, context, std::move(handler));
}

QMetaObject::Connection onEditDone(QLineEdit *edit, QObject *context,
                                   std::function<void()> handler) {
    return QObject::connect(edit, &QLineEdit::editingFinished, context, std::move(handler));
}

void onFocusOut(QWidget *widget, std::function<void()> handler) {
    // The bind:: prefix matters: without it the call would find this function again and recurse
    // without end.
    bind::onFocusOut(widget, std::move(handler));
}

} // namespace views
