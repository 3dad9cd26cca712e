#include "shared/GbkCodec.h"

#include <QList>
#include <QtEndian>

#include <iconv.h>

#include <algorithm>

#include <cerrno>
#include <cstring>

namespace {

// One conversion through iconv; an unconvertible input unit is replaced and skipped so that
// one bad character never loses the rest of the text.
template <typename Replace>
QByteArray convert(const char *to, const char *from, const QByteArray &in, int unitSize,
                   Replace replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return {};
    QByteArray out;
    out.reserve(in.size() * 2 + 16);
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = size_t(in.size());
    char buffer[4096];
    while (srcLeft > 0) {
        char *dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, qsizetype(sizeof buffer - dstLeft));
        if (rc != size_t(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL (a cut sequence at the end): replace one unit and go on.
        out.append(replacement(src));
        const size_t skip = std::min<size_t>(size_t(unitSize), srcLeft);
        src += skip;
        srcLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char *kUtf32 = "UTF-32LE";
#else
constexpr const char *kUtf32 = "UTF-32BE";
#endif

} // namespace

QByteArray toGbk(const QString &text, GbkUnmappable unmappable) {
    // UTF-32 input lets a replacement skip exactly one character, surrogate pairs included.
    const QList<uint> ucs4 = text.toUcs4();
    const QByteArray in(reinterpret_cast<const char *>(ucs4.constData()),
                        qsizetype(ucs4.size() * sizeof(uint)));
    return convert("GBK", kUtf32, in, 4, [unmappable](const char *unit) {
        uint code;
        memcpy(&code, unit, sizeof code);
        switch (unmappable) {
        case GbkUnmappable::HtmlReference:
            return "&#" + QByteArray::number(code) + ';';
        case GbkUnmappable::Gb18030:
            return convert("GB18030", kUtf32, QByteArray(unit, 4), 4,
                           [](const char *) { return QByteArray("?"); });
        case GbkUnmappable::Question:
            break;
        }
        return QByteArray("?");
    });
}

QString fromGbk(const QByteArray &bytes) {
    // GB18030 has no single byte 0x80; code page 936 writes the euro sign there, as toGbk does.
    const QByteArray utf8 = convert("UTF-8", "GB18030", bytes, 1, [](const char *unit) {
        return QByteArray(uchar(*unit) == 0x80 ? "\xE2\x82\xAC" : "\xEF\xBF\xBD");
    });
    return QString::fromUtf8(utf8);
}

QStringList textFileLines(const QByteArray &bytes) {
    QString text;
    const auto utf16 = [&bytes](auto order) {
        QString wide((bytes.size() - 2) / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < wide.size(); ++i)
            wide[i] = QChar(order(bytes.constData() + 2 + 2 * i));
        return wide;
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.mid(3));
    else if (bytes.startsWith("\xFF\xFE"))
        text = utf16([](const char *p) { return qFromLittleEndian<quint16>(p); });
    else if (bytes.startsWith("\xFE\xFF"))
        text = utf16([](const char *p) { return qFromBigEndian<quint16>(p); });
    else
        text = fromGbk(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}
