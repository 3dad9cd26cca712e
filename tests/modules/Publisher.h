/*
 * Makes a throwaway Ed25519 key pair and hands out its public key as Base64 text and detached
 * signatures over given bytes. Both come from the one key held for the object's life, so a
 * signature verifies only against the setting taken from the same instance.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

#include <memory>

namespace arena::test {

// A made-up code-signing publisher: an Ed25519 key pair created for the test.
class TestPublisher {
public:
    TestPublisher() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {}

    // The deployment setting: Base64 of the raw public key.
    QString keySetting() const {
        QByteArray raw(32, '\0');
        // Goes in as the room in the buffer and comes back as the bytes written; a raw Ed25519 key
        // fills all 32.
        size_t length = size_t(raw.size());
        EVP_PKEY_get_raw_public_key(m_key.get(), reinterpret_cast<unsigned char *>(raw.data()),
                                    &length);
        return QString::fromLatin1(raw.left(int(length)).toBase64());
    }

    QByteArray signatureOf(const QByteArray &bytes) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
        QByteArray out(64, '\0');
        size_t length = size_t(out.size());
        // Ed25519 takes no separate digest, hence the null arguments and the single call over the
        // whole message.
        if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, m_key.get()) != 1 ||
            EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &length,
                           reinterpret_cast<const unsigned char *>(bytes.constData()),
                           size_t(bytes.size())) != 1)
            return {};
        return out.left(int(length));
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
};

} // namespace arena::test
