/*
 * Turns text into Base64 of AES-encrypted blocks and back, using one cipher that the constructor
 * makes from the key text and the destructor frees.
 */
#include "shared/Aes_encryptor.h"

#include "shared/Aes.h"
#include "shared/CryptoText.h"

#include <QByteArray>

#include <cstring>

AesEncryptor::AesEncryptor(const QString &keyText) {
    uint8_t key[16] = {};
    const QByteArray utf8 = keyText.toUtf8();
    std::memcpy(key, utf8.constData(), size_t(std::min<qsizetype>(utf8.size(), 16)));
    Cipher = new AES(key);
}

AesEncryptor::~AesEncryptor() {
    delete Cipher;
}

QString AesEncryptor::EncryptString(const QString &text) const {
    QByteArray bytes = text.toUtf8();
    // 5 bytes of text get 11 zeros, and 16 bytes get a whole extra block of 16, so there is a zero
    // for decryption to stop at.
    const qsizetype padding = 16 - bytes.size() % 16;
    bytes.append(padding, '\0');
    Cipher->EncryptBuffer(reinterpret_cast<uint8_t *>(bytes.data()), int(bytes.size()));
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray AesEncryptor::DecryptBytes(const QString &base64, bool *ok) const {
    return DecryptBytes(QByteArrayView(base64.toLatin1()), ok);
}

QByteArray AesEncryptor::DecryptBytes(QByteArrayView base64, bool *ok) const {
    auto decoded = decodeBase64Strict(base64);
    // Empty decoded data passes, since 0 % 16 is 0, and gives an empty result with *ok true.
    const bool usable = decoded && decoded->size() % 16 == 0;
    if (ok)
        *ok = usable;
    if (!usable)
        return {};
    QByteArray &bytes = *decoded;
    Cipher->DecryptBuffer(reinterpret_cast<uint8_t *>(bytes.data()), int(bytes.size()));
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return bytes;
}

QString AesEncryptor::DecryptString(const QString &base64, bool *ok) const {
    return QString::fromUtf8(DecryptBytes(base64, ok));
}
