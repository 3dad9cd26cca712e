#include "DownScrollBox.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

TDownScrollBox::TDownScrollBox(QWidget *parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TDownScrollBox::setContent(QWidget *content) {
    setWidget(content);
    content->installEventFilter(this);
    updateGeometry();
}

QSize TDownScrollBox::minimumSizeHint() const {
    QSize least = QScrollArea::minimumSizeHint();
    if (const QWidget *content = widget()) {
        // What its layout needs, not a width given to it: a content sized to the box would
        // otherwise push the box wider and wider.
        least.setWidth(
            std::max(least.width(), besideScrollBar(content->minimumSizeHint().width())));
    }
    return least;
}

QSize TDownScrollBox::sizeHint() const {
    return {minimumSizeHint().width(), QScrollArea::sizeHint().height()};
}

int TDownScrollBox::besideScrollBar(int contentWidth) const {
    return contentWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

bool TDownScrollBox::eventFilter(QObject *watched, QEvent *event) {
    // A part shown or hidden in the content changes what it needs.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
