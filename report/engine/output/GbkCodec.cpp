#include "GbkCodec.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace report::output {

namespace {

// Converts one UTF-8 piece; returns false when iconv refused a character.
bool convert(iconv_t cd, const QByteArray &in, QByteArray &out)
{
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = size_t(in.size());
    QByteArray buffer(in.size() * 2 + 16, '\0');
    char *dst = buffer.data();
    size_t dstLeft = size_t(buffer.size());
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    if (rc == size_t(-1))
        return false;
    out.append(buffer.constData(), buffer.size() - qsizetype(dstLeft));
    return true;
}

}  // namespace

QByteArray toGbk(const QString &text, bool htmlFallback)
{
    QByteArray out;
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == iconv_t(-1))
        return text.toLatin1();
    // Character by character only where a whole run fails, so the common case stays one call.
    if (!convert(cd, text.toUtf8(), out)) {
        out.clear();
        for (qsizetype i = 0; i < text.size();) {
            const char32_t code = text.at(i).isHighSurrogate() && i + 1 < text.size()
                    ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
            const qsizetype width = code > 0xFFFF ? 2 : 1;
            const QString piece = text.mid(i, width);
            if (!convert(cd, piece.toUtf8(), out))
                out.append(htmlFallback ? QByteArray("&#") + QByteArray::number(uint(code)) + ';'
                                        : QByteArray("?"));
            i += width;
        }
    }
    iconv_close(cd);
    return out;
}

QString fromGbk(const QByteArray &bytes)
{
    iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);
    char *src = const_cast<char *>(bytes.constData());
    size_t srcLeft = size_t(bytes.size());
    QByteArray buffer(bytes.size() * 3 + 16, '\0');
    char *dst = buffer.data();
    size_t dstLeft = size_t(buffer.size());
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
            break;
        if (errno == E2BIG)
            break;  // cannot happen with a buffer of twice the input
        // Skip a byte that is not GBK and mark it, instead of losing the rest of the text.
        if (dstLeft < 3)
            break;
        memcpy(dst, "\xEF\xBF\xBD", 3);
        dst += 3;
        dstLeft -= 3;
        ++src;
        --srcLeft;
    }
    iconv_close(cd);
    return QString::fromUtf8(buffer.constData(), buffer.size() - qsizetype(dstLeft));
}

}  // namespace report::output
