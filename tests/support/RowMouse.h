#pragma once
// Clicks on a row of a list or tree as the window system sends them: a press and a release,
// and for a double click a second press that comes as a double-click event, then its release.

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

inline void clickRow(QAbstractItemView *view, const QModelIndex &row) {
    const QPoint at = rowCentre(view, row);
    sendMouse(view->viewport(), QEvent::MouseButtonPress, at);
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, at);
}

inline void doubleClickRow(QAbstractItemView *view, const QModelIndex &row) {
    clickRow(view, row);
    const QPoint at = rowCentre(view, row);
    sendMouse(view->viewport(), QEvent::MouseButtonDblClick, at);
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, at);
}

} // namespace arena::test
