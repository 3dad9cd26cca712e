#include "DmDrawing.h"

#include "Qr_render.h"

#include <QLabel>
#include <QPixmap>

void TDMDrawing::DrawQRCode(const QString &text, QLabel *image) {
    if (!image)
        return;
    QImage picture = image->pixmap().toImage();
    if (text.isEmpty()) {
        // Opaque: a cleared code must not let the panel behind it show through.
        const QSize size = picture.isNull() ? image->size().expandedTo({1, 1}) : picture.size();
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        image->setPixmap(QPixmap::fromImage(picture));
        return;
    }
    const QrDrawResult result = RenderQRCodeImage(text, kQrDefaultModuleSize, picture);
    image->setPixmap(QPixmap::fromImage(picture));
    if (result == QrDrawResult::EncodeFailed)
        showMessage(QString::fromUtf8(kQrEncodeErrorText));
}
