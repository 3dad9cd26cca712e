#include "Qr_render.h"

#include "Qr_encode.h"

#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

constexpr int kLevelQ = 2;
constexpr int kSmallestVersion = 11;
constexpr int kMask = 0;

// Length of the UTF-8 sequence that starts with `lead`.
int Utf8Length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return lead >= 0xC0 ? 2 : 1;
}

} // namespace

QByteArray QrTextToGbk(const QString &text)
{
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() * 2 + 4, '\0');
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return in; // no GBK tables installed: ASCII still comes out right
    char *src = in.data();
    std::size_t srcLeft = in.size();
    char *dst = out.data();
    std::size_t dstLeft = out.size();
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        const std::size_t skip = std::min<std::size_t>(Utf8Length(*src), srcLeft);
        src += skip;
        srcLeft -= skip;
        *dst++ = '?';
        --dstLeft;
    }
    iconv_close(cd);
    out.truncate(static_cast<int>(dst - out.data()));
    return out;
}

void PaintQRModule(QPainter &painter, int x0, int y0, int moduleSize, bool dark)
{
    painter.fillRect(x0, y0, moduleSize, moduleSize, dark ? Qt::black : Qt::white);
}

QrDrawResult RenderQRCodeImage(const QString &text, int moduleSize, QImage &picture)
{
    if (text.isEmpty()) {
        if (!picture.isNull()) {
            picture = picture.convertToFormat(QImage::Format_ARGB32);
            picture.fill(QColor(255, 255, 255, 0));
        }
        return QrDrawResult::Cleared;
    }
    const QByteArray bytes = QrTextToGbk(text);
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
