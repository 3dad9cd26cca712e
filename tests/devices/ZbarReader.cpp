/*
 * Turns QR symbols into pictures and reads them back with zbar, so an encoder can be checked by an
 * independent reader. SymbolPicture paints an encoder's modules, and ReadQr puts a picture on a
 * larger white page, passes its gray bytes to zbar and returns the first symbol found.
 */
#include "ZbarReader.h"

#include "Qr_encode.h"

#include <QPainter>

#include <vector>
#include <zbar.h>

using namespace zbar; // the C API; zbar.h wraps it in a namespace for C++

namespace {

constexpr int kScale = 2;
constexpr int kMargin = 16; // the page around the picture on a form

// Grayscale, scaled up and set on a white page, bytes packed row by row as zbar wants them.
std::vector<unsigned char> Y800(const QImage &picture, int &width, int &height) {
    // A picture 87 pixels wide gives a page of 87 * 2 + 2 * 16 = 206.
    QImage page(picture.width() * kScale + 2 * kMargin, picture.height() * kScale + 2 * kMargin,
                QImage::Format_Grayscale8);
    page.fill(Qt::white);
    // The temporary painter ends with this statement, so it has let go of the page before its
    // bytes are read. The fast scaling repeats pixels and keeps the module edges sharp.
    QPainter(&page).drawImage(
        QPoint(kMargin, kMargin),
        picture.scaled(picture.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    width = page.width();
    height = page.height();
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height);
    // QImage pads its rows to a multiple of 4 bytes, 206 to 208 for example, so the rows are
    // copied one by one without the padding.
    for (int y = 0; y < height; ++y)
        std::copy_n(page.constScanLine(y), width, bytes.begin() + y * width);
    return bytes;
}

} // namespace

std::optional<QByteArray> ReadQr(const QImage &picture, bool binary) {
    int width = 0, height = 0;
    std::vector<unsigned char> bytes = Y800(picture, width, height);
    zbar_image_scanner_t *scanner = zbar_image_scanner_create();
    // ZBAR_NONE addresses every symbol type at once. They are switched off first, then QR alone is
    // switched on.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, binary ? 1 : 0);
    zbar_image_t *image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, width, height);
    // No cleanup handler is given, so zbar does not free the bytes. The vector has to outlive the
    // image, which is destroyed below.
    zbar_image_set_data(image, bytes.data(), bytes.size(), nullptr);
    std::optional<QByteArray> result;
    if (zbar_scan_image(scanner, image) > 0) {
        const zbar_symbol_t *symbol = zbar_image_first_symbol(image);
        // Copies by length, so zero bytes inside a binary symbol survive and the result stays
        // valid after the image is gone.
        result = QByteArray(zbar_symbol_get_data(symbol),
                            static_cast<int>(zbar_symbol_get_data_length(symbol)));
    }
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return result;
}

QImage SymbolPicture(const CQR_Encode &encoder, int scale) {
    // A symbol of 21 modules at scale 3 gives (21 + 8) * 3 = 87 pixels, and its first module
    // starts at pixel 12.
    const int n = encoder.SymbolSize();
    QImage picture((n + 8) * scale, (n + 8) * scale, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (encoder.Modules(x, y))
                painter.fillRect((x + 4) * scale, (y + 4) * scale, scale, scale, Qt::black);
        }
    }
    return picture;
}
