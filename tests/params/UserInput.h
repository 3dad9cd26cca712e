#pragma once
// What a user does to a control, sent to it directly: focus arriving and leaving, and typed
// text of any script (QTest types ASCII only).

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace paramstest {

inline void focus(QWidget *w, QEvent::Type type) {
    QFocusEvent event(type, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(w, &event);
}

inline void typeText(QWidget *w, const QString &text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}

} // namespace paramstest
