#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Base64, MD5 and HMAC over the UTF-8 bytes of texts, as the wire format wants them.
QString base64EncodeText(const QString &text); // standard alphabet, "=", one line
QString base64EncodeBytes(const QByteArray &bytes);
// Line breaks and blanks are skipped (some servers wrap Base64); any other foreign character
// makes the text invalid.
std::optional<QByteArray> decodeBase64Strict(const QString &base64);
std::optional<QByteArray> decodeBase64Strict(QByteArrayView base64);
QString base64DecodeText(const QString &base64); // bytes read as UTF-8; empty when invalid
QString md5Hex(const QString &text, bool upperCase);
QString hmacSha256Hex(const QByteArray &key, const QByteArray &message); // lower-case, 64 chars
