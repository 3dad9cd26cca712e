/*
 * Drives a page's widgets as clicks would and tells what the page then shows. Setting a current
 * item from code does not fire the signals a click fires, so the choosing functions set it, emit
 * those signals by hand and let settle() run the events that follow. Boxes are sorted by the name
 * rules of ReportWalk. The two walking functions hand over to a callback after each step, and that
 * callback may change the page under them.
 */
#include "PageChoices.h"

#include "ReportWalk.h"
#include "WalkProbes.h"

#include "Frmmainnew.h"
#include "FunctionGroup.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace reportwalk {

bool shown(const QWidget *w) {
    return w->isVisible() && w->isEnabled();
}

// Counts the rows under each view's root, so a tree adds its top level and not its children: 3
// sports with 20 athletes beneath them count 3. The popup list of a combo box is a view as well
// and is left out.
int rowsShown(QWidget *page) {
    int rows = 0;
    for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>())
        if (view->isVisible() && view->model() && !view->inherits("QComboBoxListView"))
            rows += view->model()->rowCount(view->rootIndex());
    return rows;
}

QList<QComboBox *> emptyBoxes(QWidget *page, bool filters) {
    QList<QComboBox *> boxes;
    for (QComboBox *box : page->findChildren<QComboBox *>())
        if (shown(box) && box->currentText().isEmpty() && box->count() > 0 &&
            (filters ? isFilterBox(box->objectName())
                     : isContextBox(box->objectName(), box->parentWidget()->objectName())))
            boxes << box;
    return boxes;
}

void choose(QComboBox *box, int i) {
    box->setCurrentIndex(i);
    Q_EMIT box->activated(i);
    Q_EMIT box->textActivated(box->itemText(i));
    settle();
}

bool chooseFirst(QComboBox *box) {
    for (int i = 0; i < box->count(); ++i)
        if (!box->itemText(i).trimmed().isEmpty()) {
            choose(box, i);
            return true;
        }
    return false;
}

QString chooseRow(QAbstractItemView *view, int row) {
    // The text is read first: a handler may refill the list it was clicked in.
    QString text;
    if (auto *list = qobject_cast<QListWidget *>(view); list && list->item(row)) {
        text = list->item(row)->text();
        list->setCurrentRow(row);
        Q_EMIT list->itemClicked(list->item(row));
    } else if (auto *tree = qobject_cast<QTreeWidget *>(view); tree && tree->topLevelItem(row)) {
        text = tree->topLevelItem(row)->text(0);
        tree->setCurrentItem(tree->topLevelItem(row));
        Q_EMIT tree->itemClicked(tree->topLevelItem(row), 0);
    } else if (view->model()) {
        const QModelIndex chosen = view->model()->index(row, 0, view->rootIndex());
        text = chosen.data().toString();
        view->setCurrentIndex(chosen);
        Q_EMIT view->clicked(chosen);
    }
    settle();
    return text;
}

void pressFunctionButtons(const std::function<void(QPushButton *)> &opened) {
    for (TFunctionGroup *group : NewMainForm->plFuncButtons->findChildren<TFunctionGroup *>())
        for (QPushButton *button : group->Grid->findChildren<QPushButton *>()) {
            // isHidden() looks at the button's own flag, unlike isVisible(): a button that is out
            // of sight only because its parent is hidden is still pressed.
            if (button->isHidden() || !button->isEnabled())
                continue;
            button->click();
            settle();
            opened(button);
        }
}

// With three tabs and tab 1 current, the callback gets 0 and 2, then 1 is set again. Visibility is
// tested anew at each tab because a callback may have hidden the widget.
void walkOtherTabs(QWidget *page, const std::function<void(QTabWidget *, int)> &shown) {
    for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible() || !tabs->tabBar()->isVisible())
            continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == was || !tabs->isTabEnabled(i) || !tabs->isVisible())
                continue;
            tabs->setCurrentIndex(i);
            settle();
            shown(tabs, i);
        }
        if (tabs->isVisible())
            tabs->setCurrentIndex(was);
    }
}

} // namespace reportwalk
