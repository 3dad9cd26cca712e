#include "RotatedImage.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

TRotatedImage::TRotatedImage(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TRotatedImage::setPicture(const QPixmap &picture) {
    m_picture = picture;
    update();
}

void TRotatedImage::setRotationAngle(double degrees) {
    m_angle = degrees;
    update();
}

void TRotatedImage::paintEvent(QPaintEvent *) {
    if (m_picture.isNull())
        return;
    QTransform turn;
    turn.rotate(m_angle);
    const QSizeF turned = turn.mapRect(QRectF(QPointF(), m_picture.size())).size();
    const double scale = std::min(width() / turned.width(), height() / turned.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(scale, scale);
    painter.rotate(m_angle);
    painter.drawPixmap(QPointF(-m_picture.width() / 2.0, -m_picture.height() / 2.0), m_picture);
}
