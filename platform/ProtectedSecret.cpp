/*
 * Turns a secret into prefixed Base64 text and back, using OpenSSL and a key that is read from its
 * file at each call rather than held in the object. protect() gets the key through loadKey(),
 * which may create it, draws a nonce and hands both to seal(). unprotect() checks the prefix,
 * decodes the rest, loads the key without creating one and calls openSealed(). Both clear the
 * error text on entry, so no message from an earlier call remains.
 */
#include "platform/ProtectedSecret.h"

#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Besides marking a protected value, this text goes into the cipher as additional data, so values
// stored under one prefix neither match nor decrypt under another.
constexpr char kPrefix[] = "ADP1:";
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char *bytes(const QByteArray &data) {
    return reinterpret_cast<const unsigned char *>(data.constData());
}

unsigned char *bytes(QByteArray &data) {
    return reinterpret_cast<unsigned char *>(data.data());
}

// `sealed` is assigned only on success. GCM adds no padding, so a 5-byte secret gives 12 + 5 + 16
// = 33 bytes.
bool seal(const QByteArray &key, const QByteArray &nonce, const QByteArray &plain,
          QByteArray &sealed) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const QByteArray aad(kPrefix);
    QByteArray cipher(plain.size() + kTagSize, '\0');
    int len = 0;
    int total = 0;
    // The null output buffer marks the prefix as data to authenticate but not encrypt; it has to
    // go in before the text itself.
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes(aad), int(aad.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), bytes(cipher), &len, bytes(plain), int(plain.size())) != 1)
        return false;
    total = len;
    if (EVP_EncryptFinal_ex(ctx.get(), bytes(cipher) + total, &len) != 1)
        return false;
    total += len;
    // The tag exists only after the final step; it lands right behind the cipher text, in the room
    // reserved above.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, bytes(cipher) + total) != 1)
        return false;
    sealed = nonce + cipher.left(total + kTagSize);
    return true;
}

bool openSealed(const QByteArray &key, const QByteArray &sealed, QByteArray &plain) {
    // 28 bytes is the length for an empty text. Without this check the length passed to mid()
    // below could turn negative.
    if (sealed.size() < kNonceSize + kTagSize)
        return false;
    const QByteArray nonce = sealed.left(kNonceSize);
    const QByteArray cipher = sealed.mid(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    QByteArray tag = sealed.right(kTagSize);
    const QByteArray aad(kPrefix);
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray out(cipher.size() + 16, '\0');
    int len = 0;
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes(aad), int(aad.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), bytes(out), &len, bytes(cipher), int(cipher.size())) != 1)
        return false;
    int total = len;
    // The expected tag must be set before the final call, which compares it. Until that succeeds
    // the bytes in `out` are unverified, so `plain` is not touched earlier.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes(tag)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), bytes(out) + total, &len) != 1)
        return false;
    plain = out.left(total + len);
    return true;
}

// Creates the key file exclusively with mode 0600, so no other user ever sees a readable copy.
bool createKeyFile(const QString &path, QByteArray &key) {
    key = QByteArray(kKeySize, '\0');
    if (RAND_bytes(bytes(key), kKeySize) != 1)
        return false;
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL fails when the file exists, so a key that already protects stored values is not
    // overwritten.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, key.constData(), size_t(key.size())) == kKeySize;
    const bool closed = ::close(fd) == 0;
    // A key cut short would be refused as damaged at every later load; with the file gone, a later
    // call can create a new one.
    if (!written || !closed)
        ::unlink(native.constData());
    return written && closed;
}

} // namespace

ProtectedSecret::ProtectedSecret(QString keyFile)
    : m_keyFile(keyFile.isEmpty() ? defaultKeyFile() : std::move(keyFile)) {}

QString ProtectedSecret::defaultKeyFile() {
    return QDir(userConfigFolder()).filePath(QStringLiteral("Tarveloc/secret.key"));
}

bool ProtectedSecret::isProtected(const QString &stored) {
    return stored.startsWith(QLatin1String(kPrefix));
}

bool ProtectedSecret::loadKey(bool create, QByteArray &key) {
    QFile file(m_keyFile);
    if (file.open(QIODevice::ReadOnly)) {
        // Asks for one byte more than a key has, so an overlong file reads as 33 bytes and is
        // refused instead of being cut to fit.
        key = file.read(kKeySize + 1);
        // A key file others can read no longer protects anything; close that gap at once.
        if (file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                  QFileDevice::WriteGroup | QFileDevice::WriteOther))
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (key.size() == kKeySize)
            return true;
        m_error = QStringLiteral("密钥文件已损坏: %1").arg(m_keyFile);
        return false;
    }
    // A newly made random key could not open a value sealed under the old one, so decrypting stops
    // here.
    if (!create) {
        m_error = QStringLiteral("密钥文件不存在: %1").arg(m_keyFile);
        return false;
    }
    const QString folder = QFileInfo(m_keyFile).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    if (createKeyFile(m_keyFile, key))
        return true;
    // Another copy of the program may have created it just now.
    if (file.open(QIODevice::ReadOnly) && (key = file.read(kKeySize + 1)).size() == kKeySize)
        return true;
    m_error = QStringLiteral("无法创建密钥文件: %1").arg(m_keyFile);
    return false;
}

bool ProtectedSecret::protect(const QString &plain, QString &stored) {
    m_error.clear();
    if (plain.isEmpty()) {
        stored.clear();
        return true;
    }
    QByteArray key;
    if (!loadKey(true, key))
        return false;
    QByteArray nonce(kNonceSize, '\0');
    QByteArray sealed;
    // GCM must not see the same nonce twice under one key, hence a random one per call; protecting
    // the same secret again gives a different stored text.
    if (RAND_bytes(bytes(nonce), kNonceSize) != 1 || !seal(key, nonce, plain.toUtf8(), sealed)) {
        m_error = QStringLiteral("加密失败");
        return false;
    }
    stored = QLatin1String(kPrefix) + QString::fromLatin1(sealed.toBase64());
    return true;
}

bool ProtectedSecret::unprotect(const QString &stored, QString &plain) {
    m_error.clear();
    plain.clear();
    if (!isProtected(stored)) {
        plain = stored;
        return true;
    }
    // sizeof counts the terminating zero, so 6 - 1 = 5 characters are skipped. The strict option
    // rejects stray characters, which the default decoding would ignore.
    const auto decoded = QByteArray::fromBase64Encoding(
        stored.mid(int(sizeof kPrefix) - 1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QByteArray key;
    if (!loadKey(false, key))
        return false;
    QByteArray bytesOut;
    if (!decoded || !openSealed(key, *decoded, bytesOut)) {
        m_error = QStringLiteral("受保护的值无法解密");
        return false;
    }
    plain = QString::fromUtf8(bytesOut);
    return true;
}

} // namespace platform
