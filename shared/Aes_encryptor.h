#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class AES;

// Text <-> AesPayloadText: Base64 of AES-128-ECB over the UTF-8 text followed by 1 to 16 zero
// bytes. The key is the first 16 UTF-8 bytes of the key text, zero-padded when shorter.
class AesEncryptor {
public:
    explicit AesEncryptor(const QString &keyText);
    ~AesEncryptor();
    AesEncryptor(const AesEncryptor &) = delete;
    AesEncryptor &operator=(const AesEncryptor &) = delete;

    QString EncryptString(const QString &text) const;
    // Empty text and *ok false for text that is not Base64 or whose bytes are not whole blocks;
    // nothing is read past the decoded data. The plain text ends at its first zero byte.
    QString DecryptString(const QString &base64, bool *ok = nullptr) const;
    // The same as UTF-8 bytes, for callers that parse them directly.
    QByteArray DecryptBytes(const QString &base64, bool *ok = nullptr) const;
    // The same from the Base64 bytes themselves (answers keep their texts as UTF-8).
    QByteArray DecryptBytes(QByteArrayView base64, bool *ok = nullptr) const;

private:
    AES *Cipher;
};
