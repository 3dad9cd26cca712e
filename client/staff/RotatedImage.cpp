/*
 * Paints the label's pixmap through a painter transform, so the stored picture is never altered;
 * setting the angle only records it and schedules a repaint.
 */
#include "RotatedImage.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

TRotatedImage::TRotatedImage(QWidget *parent) : QLabel(parent) {}

void TRotatedImage::setRotationAngle(double degrees) {
    m_angle = degrees;
    update();
}

void TRotatedImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    drawFrame(&painter);
    const QPixmap picture = pixmap();
    const QRectF area = contentsRect();
    if (picture.isNull() || area.isEmpty())
        return;
    QTransform turn;
    turn.rotate(m_angle);
    // The box around the turned picture decides the scale: 400x300 at 90 degrees counts as
    // 300x400, so a 200x200 area gives 0.5.
    const QSizeF turned = turn.mapRect(QRectF(QPointF(), picture.size())).size();
    const double scale = std::min(area.width() / turned.width(), area.height() / turned.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.rotate(m_angle);
    painter.drawPixmap(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
}
