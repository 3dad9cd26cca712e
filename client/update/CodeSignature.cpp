/*
 * Checks a downloaded file against the publisher's Ed25519 key. checkDownload() fetches the
 * signature into memory, verifyFile() presents the file as one block of bytes, and verify() does
 * the cryptographic test. Each step returns false on failure and fills the error text if the
 * caller passed a pointer for it.
 */
#include "CodeSignature.h"

#include "CurlTransfer.h"

#include <QFile>

#include <memory>
#include <openssl/evp.h>

namespace arena::update::CodeSignature {

namespace {

constexpr int kKeyBytes = 32;
constexpr int kSignatureBytes = 64;
// Well above the 64 bytes needed, so a body of 100 bytes is fetched and then refused by verify()
// for its length, while one of 5000 bytes already fails in the fetch.
constexpr qint64 kMaxSignatureFile = 4096;

bool failWith(QString *error, const QString &text) {
    if (error)
        *error = text;
    return false;
}

using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

PKey publicKeyFromSetting(const QString &publisherKey) {
    // Surrounding white space is tolerated, but a bad character inside makes decoding fail instead
    // of being skipped. An empty setting decodes to 0 bytes and is refused by the length test.
    const auto decoded = QByteArray::fromBase64Encoding(publisherKey.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kKeyBytes)
        return PKey(nullptr, EVP_PKEY_free);
    const auto *raw = reinterpret_cast<const unsigned char *>(decoded.decoded.constData());
    return PKey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw, kKeyBytes),
                EVP_PKEY_free);
}

} // namespace

bool verify(const QByteArray &data, const QByteArray &signature, const QString &publisherKey,
            QString *error) {
    PKey key = publicKeyFromSetting(publisherKey);
    if (!key)
        return failWith(error, QStringLiteral("publisher key missing or not a Base64 Ed25519 key"));
    if (signature.size() != kSignatureBytes)
        return failWith(error, QStringLiteral("signature is not 64 bytes"));
    DigestContext ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The digest argument is null because Ed25519 does its own hashing. Results are compared with
    // 1 since OpenSSL also reports errors as negative numbers, which would count as true.
    const bool ok =
        ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                         static_cast<size_t>(signature.size()),
                         reinterpret_cast<const unsigned char *>(data.constData()),
                         static_cast<size_t>(data.size())) == 1;
    return ok || failWith(error, QStringLiteral("signature does not match the publisher key"));
}

bool verifyFile(const QString &filePath, const QByteArray &signature, const QString &publisherKey,
                QString *error) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(error, filePath + QStringLiteral(": ") + file.errorString());
    // Ed25519 signs the message in one piece; program files are small enough to map.
    const uchar *mapped = file.map(0, file.size());
    // fromRawData() copies nothing, so the file must stay open and mapped until verify() returns.
    // An empty file cannot be mapped and takes the readAll() way.
    const QByteArray data =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), file.size())
               : file.readAll();
    return verify(data, signature, publisherKey, error);
}

bool checkDownload(const QString &filePath, const QString &fileUrl, const QString &publisherKey,
                   QString *error) {
    QByteArray signature;
    const bool ok =
        fetchSmallFile(fileUrl + QStringLiteral(".sig"), kMaxSignatureFile, &signature, error) &&
        verifyFile(filePath, signature, publisherKey, error);
    // Covers a failed fetch as well as a wrong signature, so a signature that is merely
    // unreachable also costs the downloaded file.
    if (!ok)
        QFile::remove(filePath);
    return ok;
}

} // namespace arena::update::CodeSignature
