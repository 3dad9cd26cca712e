#include "LoopbackServer.h"

#include "update/CodeSignature.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>

using arena::test::LoopbackServer;
namespace CodeSignature = arena::update::CodeSignature;

namespace {

// A publisher made up for the test: a fresh Ed25519 key pair.
class Publisher {
public:
    Publisher() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}
    ~Publisher() { EVP_PKEY_free(m_key); }

    QString publicKeySetting() const {
        unsigned char raw[32];
        size_t size = sizeof raw;
        EVP_PKEY_get_raw_public_key(m_key, raw, &size);
        return QString::fromLatin1(QByteArray(reinterpret_cast<char *>(raw), int(size)).toBase64());
    }

    QByteArray sign(const QByteArray &data) const {
        QByteArray signature(64, '\0');
        size_t size = 64;
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &size,
                       reinterpret_cast<const unsigned char *>(data.constData()),
                       size_t(data.size()));
        EVP_MD_CTX_free(ctx);
        return signature;
    }

private:
    EVP_PKEY *m_key;
};

const QByteArray kProgram = QByteArray("\x7f"
                                       "ELF program bytes ") +
                            QByteArray(5000, 'p');

TEST(CodeSignature, AcceptsOnlyThePublishersSignatureOfTheSameBytes) {
    Publisher publisher, stranger;
    const QByteArray good = publisher.sign(kProgram);
    QByteArray tampered = kProgram;
    tampered[100] = 'X';
    const struct {
        const char *what;
        QByteArray data;
        QByteArray signature;
        QString key;
        bool ok;
    } cases[] = {
        {"publisher's signature", kProgram, good, publisher.publicKeySetting(), true},
        {"key with blanks around it", kProgram, good,
         QStringLiteral("  ") + publisher.publicKeySetting() + "\n", true},
        {"tampered file", tampered, good, publisher.publicKeySetting(), false},
        {"stranger's signature", kProgram, stranger.sign(kProgram), publisher.publicKeySetting(),
         false},
        {"stranger's key", kProgram, good, stranger.publicKeySetting(), false},
        {"no key configured", kProgram, good, QString(), false},
        {"key that is not Base64", kProgram, good, QStringLiteral("not a key!"), false},
        {"key of the wrong length", kProgram, good,
         QString::fromLatin1(QByteArray(31, 'k').toBase64()), false},
        {"truncated signature", kProgram, good.left(63), publisher.publicKeySetting(), false},
        {"empty signature", kProgram, QByteArray(), publisher.publicKeySetting(), false},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_EQ(CodeSignature::verify(c.data, c.signature, c.key, &error), c.ok) << c.what;
        EXPECT_EQ(error.isEmpty(), c.ok) << c.what;
    }
}

class DownloadCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QByteArray signature = m_publisher.sign(kProgram);
        m_server.routes().Get(
            "/good.bin.sig", [signature](const httplib::Request &, httplib::Response &res) {
                res.set_content(signature.toStdString(), "application/octet-stream");
            });
        m_server.routes().Get("/bad.bin.sig", [](const httplib::Request &, httplib::Response &res) {
            res.set_content(std::string(64, 'x'), "application/octet-stream");
        });
        m_server.start();
    }

    QString writeDownload() const {
        const QString path = m_dir.filePath(QStringLiteral("app"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(kProgram);
        return path;
    }

    Publisher m_publisher;
    LoopbackServer m_server;
    QTemporaryDir m_dir;
};

TEST_F(DownloadCheckTest, KeepsASignedDownloadAndDeletesEveryOther) {
    const struct {
        const char *path;
        bool ok;
    } cases[] = {{"/good.bin", true}, {"/bad.bin", false}, {"/unsigned.bin", false}};
    for (const auto &c : cases) {
        const QString file = writeDownload();
        QString error;
        EXPECT_EQ(CodeSignature::checkDownload(file, m_server.url(QString::fromLatin1(c.path)),
                                               m_publisher.publicKeySetting(), &error),
                  c.ok)
            << c.path << ": " << error.toStdString();
        EXPECT_EQ(QFile::exists(file), c.ok) << c.path << ": a file that fails must be gone";
    }
}

} // namespace
