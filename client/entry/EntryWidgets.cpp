/*
 * Paints and sizes the entry page's small widgets. Pictures are stored at full size and scaled
 * only while painting, so a setter just keeps its value and asks for a repaint, and repeated
 * resizing or turning loses no detail. The combo box reports around the base class's own opening
 * and closing, and the scroll box works out its widths from the design width of its content.
 */
#include "EntryWidgets.h"

#include "EntryLayout.h"
#include "TwoLineList.h"

#include <QPainter>

namespace entrypage {

TTwoLineList *namedList(QWidget *parent, const char *name, const QString &accessibleName) {
    auto *list = new TTwoLineList(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    return list;
}

TRotatedImage::TRotatedImage(QWidget *parent) : QWidget(parent) {}

void TRotatedImage::SetPicture(const QImage &picture) {
    m_picture = picture;
    update();
}

void TRotatedImage::SetRotation(int degrees) {
    m_angle = degrees;
    update();
}

void TRotatedImage::Clear() {
    m_picture = {};
    m_angle = 0;
    update();
}

void TRotatedImage::paintEvent(QPaintEvent *) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // An odd number of quarter turns swaps width and height: 90 and 270 give 1 and 3, 180 gives 2.
    // A turn of -90 gives -1, which is why the remainder is compared with 0 and not with 1.
    const bool quarter = (m_angle / 90) % 2 != 0;
    // The turned picture's outline, fitted into the widget.
    QSize outline = quarter ? m_picture.size().transposed() : m_picture.size();
    outline.scale(size(), Qt::KeepAspectRatio);
    // The picture is drawn in its own unturned axes, so the sides are swapped back. A 400x300
    // picture at 90 degrees in a 200x100 widget has the outline 300x400, fitted to 75x100, and is
    // drawn as 100x75.
    const QSize drawn = quarter ? outline.transposed() : outline;
    // The origin goes to the widget's centre before the rotation, so that the picture turns about
    // its middle and not about the corner.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_angle);
    painter.drawImage(QRect(QPoint(-drawn.width() / 2, -drawn.height() / 2), drawn), m_picture);
}

void TThumbnail::paintEvent(QPaintEvent *event) {
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = contentsRect().adjusted(2, 2, -2, -2);
    const QSize fitted = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(
        QRect(area.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted), picture);
}

void TPopupCombo::showPopup() {
    // Sent before the list is shown, so a directly connected slot can still change the items that
    // are about to appear.
    Q_EMIT popupOpened();
    QComboBox::showPopup();
}

void TPopupCombo::hidePopup() {
    // A box that is hidden (its page left) is asked to hide a list that is not open: no close.
    const bool open = view()->isVisible();
    // The visibility has to be read before this call, which hides the view.
    QComboBox::hidePopup();
    if (open)
        Q_EMIT popupClosed();
}

QSize TDetailScrollBox::sizeHint() const {
    return {DetailDesignWidth + DetailWidthMargin, QScrollArea::sizeHint().height()};
}

// The content's design width, which the width rule gives it on a narrower box.
QSize TDetailScrollBox::minimumSizeHint() const {
    return {besideScrollBar(DetailDesignWidth), QScrollArea::minimumSizeHint().height()};
}

} // namespace entrypage
