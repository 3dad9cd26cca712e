#pragma once
// A user's choices on a page, made as the page's handlers expect them: a combo box item picked,
// a row of a list, tree or grid clicked. The report walk and the layout walk both choose so.

#include <QList>
#include <QString>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QPushButton;
class QTabWidget;
class QWidget;

namespace reportwalk {

// Shown and enabled: a user can work it.
bool shown(const QWidget *w);
// The rows of the lists, trees and grids shown on the page.
int rowsShown(QWidget *page);
// The boxes still without a choice that have something to choose: those that say what the page
// is about (`filters` false), or the filters of its query.
QList<QComboBox *> emptyBoxes(QWidget *page, bool filters);

// Picks item `i` of the box as a user does: the box's activation signals fire.
void choose(QComboBox *box, int i);
// Picks the box's first item that is not blank; false when it has none.
bool chooseFirst(QComboBox *box);
// Clicks row `row` of a list, tree (its top level) or grid; returns the row's text.
QString chooseRow(QAbstractItemView *view, int row);
// Presses, in the function list's order, every function button the logged-in user's groups
// show and enable, and hands each to `opened` once its page is shown.
void pressFunctionButtons(const std::function<void(QPushButton *)> &opened);
// Shows in turn every other tab a user can click on the page (the pages switch their hidden-bar
// tabs themselves) and hands it to `shown`; each tab widget then shows its own tab again.
void walkOtherTabs(QWidget *page, const std::function<void(QTabWidget *, int index)> &shown);

} // namespace reportwalk
