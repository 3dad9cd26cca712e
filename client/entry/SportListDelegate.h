#pragma once
// Paints a sport row as the two-line rows are painted, with the sport's logo on its left.

#include "TwoLineList.h"

class SportListDelegate : public TTwoLineDelegate {
    Q_OBJECT
public:
    explicit SportListDelegate(TTwoLineList *list);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
