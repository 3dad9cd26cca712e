#pragma once
// The entry page's lists as the demo walks read them.

#include "TwoLineList.h"

namespace entrytest {

// The first row of the list whose text begins with `text`.
inline TTwoLineListItem *rowNamed(TTwoLineList *list, const QString &text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->Row(i)->text().startsWith(text))
            return list->Row(i);
    return nullptr;
}

} // namespace entrytest
