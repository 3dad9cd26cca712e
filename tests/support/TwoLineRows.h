#pragma once
// The rows of a two-line record list as tests compare them: "title | detail" a row.

#include "TwoLineList.h"

#include <QList>
#include <QStringList>

namespace arena::test {

inline QString twoLineText(const TTwoLineListItem *item) {
    return item->text() + QStringLiteral(" | ") + item->Detail();
}

inline QStringList twoLineTexts(const TTwoLineList *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << twoLineText(list->Row(i));
    return out;
}

// The rows whose title or detail holds the text.
inline QList<TTwoLineListItem *> twoLineRowsWith(const TTwoLineList *list, const QString &text) {
    QList<TTwoLineListItem *> out;
    for (int i = 0; i < list->count(); ++i)
        if (twoLineText(list->Row(i)).contains(text))
            out << list->Row(i);
    return out;
}

} // namespace arena::test
