#include "RowChoice.h"

#include <QListWidget>

namespace views {

bool chooseRow(QListWidget *list, QListWidgetItem *item, const std::function<bool()> &shown) {
    if (!item)
        return false;
    const auto chosen = [&] { return list->currentItem() == item && (!shown || shown()); };
    if (!chosen()) {
        list->setCurrentItem(item);
        Q_EMIT list->itemClicked(item);
    }
    return chosen();
}

} // namespace views
