#include "GbkText.h"

#include <cerrno>
#include <iconv.h>

namespace arena::update {

namespace {

// One conversion through iconv; an input character that the target cannot hold (or that is not
// valid input) becomes `fallback`.
QByteArray convert(const char *to, const char *from, const QByteArray &input, char fallback) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray output(input.size() * 4 + 4, Qt::Uninitialized);
    char *in = const_cast<char *>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    char *out = output.data();
    size_t outLeft = static_cast<size_t>(output.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // Skip one input character: a UTF-8 sequence or a single GBK byte.
        size_t skip = 1;
        if (qstrcmp(from, "UTF-8") == 0) {
            while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80)
                ++skip;
        }
        in += skip;
        inLeft -= skip;
        *out++ = fallback;
        --outLeft;
    }
    iconv_close(cd);
    output.truncate(out - output.data());
    return output;
}

} // namespace

QByteArray toGbk(const QString &text) {
    return convert("GBK", "UTF-8", text.toUtf8(), '?');
}

QString fromGbk(const QByteArray &bytes) {
    return QString::fromUtf8(convert("UTF-8", "GBK", bytes, '?'));
}

} // namespace arena::update
