#pragma once
// The entry page's lists as the demo walks read them.

#include "Found.h"
#include "TwoLineList.h"

namespace entrytest {

// The first row of the list whose text begins with `text`; a list without one fails the test.
inline TTwoLineListItem *
rowNamed(TTwoLineList *list, const QString &text,
         const std::source_location &at = std::source_location::current()) {
    for (int i = 0; i < list->count(); ++i)
        if (list->Row(i)->text().startsWith(text))
            return list->Row(i);
    arena::test::failMissing(
        (list->objectName() + QStringLiteral(": a row \"") + text + u'"').toStdString(), at);
}

} // namespace entrytest
