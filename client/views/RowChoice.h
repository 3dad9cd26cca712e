#pragma once
// A row's button or context menu acts on the row the page has chosen, so the row the user
// pressed is chosen first, as a click on it would choose it.

#include <functional>

class QListWidget;
class QListWidgetItem;

namespace views {

// Makes `item` the chosen row before its button or menu acts. A row that is not current, or
// whose record the page does not show (`shown`, when given, tells), is set current and
// itemClicked is emitted, so that the page's own click handler shows it; a row already chosen
// is left alone. A right press has made its row current already, without a click: `shown` is
// what tells then. Returns whether the row is chosen afterwards: false where the page refused
// the click (unsaved changes) or could not show the row, and no menu should open.
bool chooseRow(QListWidget *list, QListWidgetItem *item, const std::function<bool()> &shown = {});

} // namespace views
