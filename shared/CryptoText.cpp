#include "shared/CryptoText.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

QString base64EncodeBytes(const QByteArray &bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

QString base64EncodeText(const QString &text) {
    return base64EncodeBytes(text.toUtf8());
}

namespace {

// Base64 digit values; kSkip for the blanks that wrapping servers put in, kBad for the rest.
constexpr int8_t kSkip = -2, kBad = -1, kPad = -3;
struct Base64Table {
    int8_t value[256];
    constexpr Base64Table() : value() {
        for (int c = 0; c < 256; ++c)
            value[c] = kBad;
        const char *digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            value[uint8_t(digits[i])] = int8_t(i);
        value[uint8_t('\r')] = value[uint8_t('\n')] = value[uint8_t(' ')] = value[uint8_t('\t')] =
            kSkip;
        value[uint8_t('=')] = kPad;
    }
};

} // namespace

std::optional<QByteArray> decodeBase64Strict(QByteArrayView base64) {
    static constexpr Base64Table table;
    const auto *in = reinterpret_cast<const uint8_t *>(base64.data());
    const qsizetype n = base64.size();
    QByteArray out(n / 4 * 3 + 3, Qt::Uninitialized);
    auto *o = reinterpret_cast<uint8_t *>(out.data());
    uint32_t group = 0;
    int digits = 0, padding = 0;
    qsizetype i = 0;
    while (i < n) {
        // Whole groups of four digits, the common case, without a test per character.
        if (digits == 0 && padding == 0) {
            while (i + 4 <= n) {
                const int a = table.value[in[i]], b = table.value[in[i + 1]],
                          c = table.value[in[i + 2]], d = table.value[in[i + 3]];
                if ((a | b | c | d) < 0)
                    break;
                const uint32_t v =
                    uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | uint32_t(d);
                o[0] = uint8_t(v >> 16);
                o[1] = uint8_t(v >> 8);
                o[2] = uint8_t(v);
                o += 3;
                i += 4;
            }
            if (i >= n)
                break;
        }
        const int v = table.value[in[i++]];
        if (v == kSkip)
            continue;
        if (v == kPad) {
            ++padding;
            continue;
        }
        if (v < 0 || padding > 0) // a foreign character, or a digit after the padding
            return std::nullopt;
        group = group << 6 | uint32_t(v);
        if (++digits == 4) {
            o[0] = uint8_t(group >> 16);
            o[1] = uint8_t(group >> 8);
            o[2] = uint8_t(group);
            o += 3;
            digits = 0;
            group = 0;
        }
    }
    // Padding may be left out, but a last group of one digit holds no whole byte; more padding
    // than a group can have is no Base64 either.
    if (digits == 1 || (padding > 0 && (digits == 0 || digits + padding > 4)))
        return std::nullopt;
    if (digits == 2) {
        *o++ = uint8_t(group >> 4);
    } else if (digits == 3) {
        *o++ = uint8_t(group >> 10);
        *o++ = uint8_t(group >> 2);
    }
    out.truncate(o - reinterpret_cast<uint8_t *>(out.data()));
    return out;
}

std::optional<QByteArray> decodeBase64Strict(const QString &base64) {
    // Characters outside Latin-1 become "?", which the decoder refuses like any other.
    return decodeBase64Strict(QByteArrayView(base64.toLatin1()));
}

QString base64DecodeText(const QString &base64) {
    const auto bytes = decodeBase64Strict(base64);
    return bytes ? QString::fromUtf8(*bytes) : QString();
}

QString md5Hex(const QString &text, bool upperCase) {
    const QString hex = QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    return upperCase ? hex.toUpper() : hex;
}

QString hmacSha256Hex(const QByteArray &key, const QByteArray &message) {
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256).toHex());
}
