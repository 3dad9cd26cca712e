#pragma once
// Clicks on a row of a list or tree as the window system sends them: a press and a release,
// and for a double click a second press that comes as a double-click event, then its release;
// on rows of a list or tree, or in the middle of a widget (a button).

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>

namespace arena::test {

inline void sendMouse(QWidget *to, QEvent::Type type, const QPoint &at) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, to->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// The middle of the row, which the view must have laid out (a shown page).
inline QPoint rowCentre(const QAbstractItemView *view, const QModelIndex &row) {
    return view->visualRect(row).center();
}

inline void clickAt(QWidget *to, const QPoint &at);

inline void clickRow(QAbstractItemView *view, const QModelIndex &row) {
    clickAt(view->viewport(), rowCentre(view, row));
}

inline void clickAt(QWidget *to, const QPoint &at) {
    sendMouse(to, QEvent::MouseButtonPress, at);
    sendMouse(to, QEvent::MouseButtonRelease, at);
}

inline void doubleClickAt(QWidget *to, const QPoint &at) {
    clickAt(to, at);
    sendMouse(to, QEvent::MouseButtonDblClick, at);
    sendMouse(to, QEvent::MouseButtonRelease, at);
}

inline void doubleClickRow(QAbstractItemView *view, const QModelIndex &row) {
    doubleClickAt(view->viewport(), rowCentre(view, row));
}

// The same on a button or any other widget, in its middle.
inline void clickWidget(QWidget *widget) {
    clickAt(widget, widget->rect().center());
}

inline void doubleClickWidget(QWidget *widget) {
    doubleClickAt(widget, widget->rect().center());
}

} // namespace arena::test
