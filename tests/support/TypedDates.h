#pragma once
// A user's typing into a date, month or time box, and leaving it, as the page sees them: the
// typing box takes the keys (so that it knows it was typed into), and leaves as the Tab key
// makes it. The box is a QLineEdit, an editable combo box or a date box (its typing box).

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace arena::test {

inline QLineEdit *typingBoxOf(QWidget *box) {
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit;
    return qobject_cast<QLineEdit *>(box->focusProxy());
}

inline void pressKey(QWidget *w, int key, const QString &text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &release);
}

// Over what the box held; an empty text clears it.
inline void typeInto(QWidget *box, const QString &text) {
    QLineEdit *typing = typingBoxOf(box);
    typing->selectAll();
    pressKey(typing, Qt::Key_Backspace);
    for (const QChar c : text)
        pressKey(typing, Qt::Key_unknown, QString(c));
    typing->setModified(true); // a box that held nothing and gets nothing was still typed into
}

// The focus comes into the box as a click gives it.
inline void focusInto(QWidget *box) {
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(typingBoxOf(box), &in);
}

inline void leave(QWidget *box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(typingBoxOf(box), &out);
}

inline void typeAndLeave(QWidget *box, const QString &text) {
    typeInto(box, text);
    leave(box);
}

} // namespace arena::test
