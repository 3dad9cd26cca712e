#include "Qr_render.h"

#include "Qr_encode.h"
#include "shared/GbkCodec.h"

#include <QPainter>

namespace {

constexpr int kLevelQ = 2;
constexpr int kSmallestVersion = 11;
constexpr int kMask = 0;

} // namespace

void PaintQRModule(QPainter &painter, int x0, int y0, int moduleSize, bool dark) {
    painter.fillRect(x0, y0, moduleSize, moduleSize, dark ? Qt::black : Qt::white);
}

QrDrawResult RenderQRCodeImage(const QString &text, int moduleSize, QImage &picture) {
    if (text.isEmpty()) {
        if (!picture.isNull()) {
            picture = picture.convertToFormat(QImage::Format_ARGB32);
            picture.fill(QColor(255, 255, 255, 0));
        }
        return QrDrawResult::Cleared;
    }
    const QByteArray bytes = toGbk(text);
    CQR_Encode encoder;
    // GBK pairs often fall in the Shift JIS ranges; as Kanji they would scan as other characters.
    encoder.SetKanjiMode(false);
    const bool ok = encoder.Encode(kLevelQ, kSmallestVersion, true, kMask, bytes.constData(), 0);
    const int side = encoder.SymbolSize() * moduleSize + 2 * kQrBorderPixels;
    picture = QImage(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    if (!ok)
        return QrDrawResult::EncodeFailed;
    QPainter painter(&picture);
    for (int x = 0; x < encoder.SymbolSize(); ++x) {
        for (int y = 0; y < encoder.SymbolSize(); ++y) {
            PaintQRModule(painter, kQrBorderPixels + x * moduleSize,
                          kQrBorderPixels + y * moduleSize, moduleSize, encoder.Modules(x, y));
        }
    }
    return QrDrawResult::Drawn;
}
