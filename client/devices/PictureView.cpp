#include "PictureView.h"

#include "CropGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int GripSize = 10;

} // namespace

TPictureView::TPictureView(QWidget *parent) : QWidget(parent) {}

void TPictureView::setPicture(const QImage &picture) {
    m_picture = picture;
    update();
}

void TPictureView::paintEvent(QPaintEvent *) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2,
                       fitted.width(), fitted.height());
    painter.drawImage(target, m_picture);
}

void TPictureView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

TSelectionFrame::TSelectionFrame(QWidget *parent)
    : QWidget(parent), m_colour(QColor(0x1e, 0x90, 0xff)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::SizeAllCursor);
    setMouseTracking(true);
}

void TSelectionFrame::setFrameColour(QColor colour) {
    m_colour = colour;
    update();
}

void TSelectionFrame::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 2, Qt::DashLine));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
    painter.fillRect(QRect(width() - GripSize, height() - GripSize, GripSize, GripSize), m_colour);
}

bool TSelectionFrame::onGrip(QPoint position) const {
    return position.x() >= width() - GripSize && position.y() >= height() - GripSize;
}

void TSelectionFrame::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = event->globalPosition().toPoint();
    m_startGeometry = geometry();
    m_sizing = onGrip(event->position().toPoint());
    m_dragging = !m_sizing;
}

void TSelectionFrame::mouseMoveEvent(QMouseEvent *event) {
    if (!m_sizing && !m_dragging) {
        setCursor(onGrip(event->position().toPoint()) ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
        return;
    }
    const QPoint delta = event->globalPosition().toPoint() - m_pressed;
    if (m_sizing) {
        resize(std::max(crop::MinimumSize, m_startGeometry.width() + delta.x()),
               std::max(crop::MinimumSize, m_startGeometry.height() + delta.y()));
    } else {
        move(m_startGeometry.topLeft() + delta);
    }
    Q_EMIT changed();
}

void TSelectionFrame::mouseReleaseEvent(QMouseEvent *) {
    m_sizing = m_dragging = false;
}

void TSelectionFrame::mouseDoubleClickEvent(QMouseEvent *) {
    Q_EMIT doubleClicked();
}

void TFittedImage::paintEvent(QPaintEvent *event) {
    const QPixmap shown = pixmap();
    if (shown.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = contentsRect();
    const QSize fitted = shown.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(area.x() + (area.width() - fitted.width()) / 2,
                             area.y() + (area.height() - fitted.height()) / 2, fitted.width(),
                             fitted.height()),
                       shown);
}
