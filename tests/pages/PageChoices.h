#pragma once
// A user's choices on a page, made as the page's handlers expect them: a combo box item picked,
// a row of a list, tree or grid clicked. The report walk and the layout walk both choose so.

#include <QList>
#include <QString>

class QAbstractItemView;
class QComboBox;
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

} // namespace reportwalk
