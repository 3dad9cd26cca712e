#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QPainter;

// Drawing a text as a QR symbol into a picture, for the data module's QR services.
//
// TDM::RenderQRCode(text, moduleSize, image) wires up as:
//     QImage picture = image->pixmap().toImage();
//     if (RenderQRCodeImage(text, moduleSize, picture) == QrDrawResult::EncodeFailed)
//         -> message box kQrEncodeErrorText
//     image->setPixmap(QPixmap::fromImage(picture));   // before the message box
// and TDM::DrawQRCode(text, image) is TDM::RenderQRCode(text, kQrDefaultModuleSize, image).

inline constexpr int kQrDefaultModuleSize = 3;
inline constexpr int kQrBorderPixels = 4;
inline constexpr char kQrEncodeErrorText[] = "二维码编码错误！";

enum class QrDrawResult {
    Cleared,      // empty text: the picture keeps its size, filled with transparent white
    Drawn,        // a new picture of SymbolSize x moduleSize + 2 x border pixels holds the symbol
    EncodeFailed, // text too long: a new blank white picture of 2 x border pixels
};

// Encodes the text's GBK bytes at level Q, at least version 11, mask pattern 0, and paints it
// into `picture` (replaced unless the text is empty). The border stays white.
QrDrawResult RenderQRCodeImage(const QString &text, int moduleSize, QImage &picture);

// Paints one module's moduleSize x moduleSize pixels with its top-left corner at (x0, y0).
void PaintQRModule(QPainter &painter, int x0, int y0, int moduleSize, bool dark);
