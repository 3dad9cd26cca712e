#include "shared/CryptoText.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

QString base64EncodeBytes(const QByteArray &bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

QString base64EncodeText(const QString &text) {
    return base64EncodeBytes(text.toUtf8());
}

std::optional<QByteArray> decodeBase64Strict(const QString &base64) {
    // Characters outside Latin-1 become "?", which the strict decoder refuses like any other.
    QByteArray ascii = base64.toLatin1();
    ascii.removeIf([](char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; });
    // Padding may be left out, but a last group of one character holds no whole byte; the
    // decoder would drop it silently and call the text valid.
    if (ascii.size() % 4 == 1)
        return std::nullopt;
    auto result =
        QByteArray::fromBase64Encoding(std::move(ascii), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return std::move(result.decoded);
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
