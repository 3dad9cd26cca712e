#pragma once
// Small builders shared by the result form's tab files: named panels, menus and menu items, the
// two-line lists whose last mouse position places their row menus.

#include "EventBinding.h"
#include "TwoLineList.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

namespace resultkit {

inline QWidget *panel(QWidget *parent, const char *name) {
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1StringView(name));
    return w;
}

inline QMenu *menu(QWidget *parent, const char *name) {
    auto *m = new QMenu(parent);
    m->setObjectName(QLatin1StringView(name));
    return m;
}

inline QAction *action(QMenu *menu, const char *name, const QString &text) {
    QAction *a = menu->addAction(text);
    a->setObjectName(QLatin1StringView(name));
    return a;
}

inline QAction *separator(QMenu *menu, const char *name) {
    QAction *a = menu->addSeparator();
    a->setObjectName(QLatin1StringView(name));
    return a;
}

// The list's last mouse position, in its own coordinates, for its row menu.
inline void trackMouse(QListWidget *list, int &x, int &y) {
    list->viewport()->setMouseTracking(true);
    bind::onEvent(list->viewport(), QEvent::MouseMove, [&x, &y](QEvent *e) {
        const QPoint at = static_cast<QMouseEvent *>(e)->position().toPoint();
        x = at.x();
        y = at.y();
    });
}

inline TTwoLineList *twoLineList(QWidget *parent, const char *name, const QString &caption) {
    auto *l = new TTwoLineList(parent);
    l->setObjectName(QLatin1StringView(name));
    l->setAccessibleName(caption);
    return l;
}

// A tree of one column without header, as wide as its texts.
inline QTreeWidget *textTree(QWidget *parent, const char *name, const QString &caption) {
    auto *tree = new QTreeWidget(parent);
    tree->setObjectName(QLatin1StringView(name));
    tree->setAccessibleName(caption);
    tree->setHeaderHidden(true);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    return tree;
}

} // namespace resultkit
