#pragma once
// Small builders shared by the result form's tab files: named panels, menus and menu items, the
// two-line lists whose last mouse position places their row menus.

#include "EventBinding.h"
#include "FormKit.h"
#include "TwoLineList.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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

// An editor with its caption above it, in a grid of such pairs.
inline void addLabelled(QGridLayout *grid, int row, int column, const QString &caption,
                        QWidget *editor) {
    auto *label = new QLabel(caption, editor->parentWidget());
    kit::setLabelFor(label, editor);
    editor->setAccessibleName(caption);
    grid->addWidget(label, row, column);
    grid->addWidget(editor, row + 1, column);
}

// A captioned combo box filling a row of its own panel.
inline QComboBox *captionedCombo(QWidget *row, const char *labelName, const QString &caption,
                                 const char *comboName) {
    QLabel *label = kit::label(row, labelName, caption);
    QComboBox *combo = kit::combo(row, comboName);
    kit::setLabelFor(label, combo);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(combo, 1);
    return combo;
}

// The heading of a page's left column: the chosen game (and sport) in bold blue.
inline QLabel *gameHeading(QWidget *parent, const char *name) {
    QLabel *heading = kit::label(parent, name);
    heading->setWordWrap(true);
    heading->setStyleSheet(QStringLiteral("color: #1f5fa8; font-weight: bold;"));
    return heading;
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
