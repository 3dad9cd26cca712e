/*
 * Paints a sport row in two layers: the style's item background and the logo first, then the
 * two-line text in a rectangle moved to the right. Rows without a logo go to the base class
 * unchanged.
 */
#include "SportListDelegate.h"

#include <QApplication>
#include <QPainter>

SportListDelegate::SportListDelegate(TTwoLineList *list) : TTwoLineDelegate(list) {}

void SportListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const {
    const QIcon logo = index.data(Qt::DecorationRole).value<QIcon>();
    if (logo.isNull()) {
        TTwoLineDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    QStyle *style = row.widget ? row.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, row.widget);
    // The logo is a square with 4 pixels around it: in a row 48 high it is 40 wide, from 4 to 44,
    // and the text rectangle starts at 48.
    const int side = option.rect.height() - 8;
    logo.paint(painter, QRect(option.rect.left() + 4, option.rect.top() + 4, side, side));
    QStyleOptionViewItem text = option;
    text.rect.setLeft(option.rect.left() + side + 8);
    TTwoLineDelegate::paint(painter, text, index);
}
