#pragma once
// A right click on a list row as the user makes it: the press makes the row the list's current
// row, without a click, then the list asks for its menu over the row.

#include "TwoLineList.h"

#include <gtest/gtest.h>

inline void rightClickRow(TTwoLineList *list, int row) {
    list->resize(260, 400); // room for the rows, so that the one under the mouse is found
    ASSERT_TRUE(row >= 0 && row < list->count()) << row;
    TTwoLineListItem *item = list->Row(row);
    list->setCurrentItem(item);
    const QPoint at = list->visualItemRect(item).center();
    ASSERT_EQ(list->itemAt(at), item);
    Q_EMIT list->customContextMenuRequested(at);
}
