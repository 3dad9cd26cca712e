/*
 * Checks the AES-128 block cipher and the text encryptor built on it against published vectors and
 * against OpenSSL. The tests on AesRoad run twice, once with the processor's AES instructions and
 * once with the tables, by way of a process-wide switch that is set before a test and put back
 * after it. The remaining tests concern the encryptor's own rules: zero padding, key length,
 * refused input and where a decrypted text ends.
 */
#include "shared/Aes.h"
#include "shared/Aes_encryptor.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace {

QByteArray hex(const char *text) {
    return QByteArray::fromHex(text);
}

// Key, plain block and cipher block as hex text, 32 digits for 16 bytes each. The digits must be
// lower case, because results are compared with the output of toHex().
struct BlockVector {
    const char *key, *plain, *cipher;
};

// FIPS-197 Appendix B and Appendix C.1.
const BlockVector kFips[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
     "3925841d02dc09fbdc118597196a0b32"},
    {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
     "69c4e0d86a7b0430d8cdb78070b4c55a"},
};

// Independent oracle: OpenSSL AES-128-ECB without its own padding over zero-padded bytes.
QString opensslPayload(const QByteArray &key16, const QString &text) {
    QByteArray plain = text.toUtf8();
    // Adds 1 to 16 zero bytes, never none: 5 bytes get 11, and a text of exactly 16 bytes gets a
    // whole further block.
    plain.append(16 - plain.size() % 16, '\0');
    // One block more than the input, the room OpenSSL may ask for in general; the resize below
    // cuts it to the bytes written.
    QByteArray out(plain.size() + 16, '\0');
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                       reinterpret_cast<const unsigned char *>(key16.constData()), nullptr);
    // Without this OpenSSL would add its own padding block and the result would be 16 bytes too
    // long. It is only possible because the input is already whole blocks.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int n = 0, m = 0;
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &n,
                      reinterpret_cast<const unsigned char *>(plain.constData()),
                      int(plain.size()));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n + m);
    return QString::fromLatin1(out.toBase64());
}

const QString kKeyText = QStringLiteral("Qk3xR9vT2mLp8sWz"); // test key, 16 Base64-alphabet chars

// Every cipher test runs on both roads: the processor's instructions (where present) and the
// table road, forced.
class AesRoad : public ::testing::TestWithParam<bool> {
protected:
    // The switch is set before the test body creates its AES object. The former value is stored
    // first, so TearDown can restore it even when the test is skipped, as TearDown runs after a
    // skip too.
    void SetUp() override {
        m_previous = AES::SetProcessorInstructionsAllowed(GetParam());
        if (GetParam() && !AES::ProcessorInstructionsInUse())
            GTEST_SKIP() << "this processor has no AES instructions";
        // Confirms that the wanted road is really taken; otherwise the table run could quietly use
        // the instructions and test nothing new.
        ASSERT_EQ(AES::ProcessorInstructionsInUse(), GetParam());
    }
    void TearDown() override { AES::SetProcessorInstructionsAllowed(m_previous); }

private:
    bool m_previous = true;
};

INSTANTIATE_TEST_SUITE_P(Roads, AesRoad, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "Instructions" : "Tables"; });

} // namespace

TEST_P(AesRoad, Fips197VectorsEncryptAndDecrypt) {
    for (const BlockVector &v : kFips) {
        const QByteArray key = hex(v.key);
        AES aes(reinterpret_cast<const uint8_t *>(key.constData()));
        QByteArray block = hex(v.plain);
        auto *bytes = reinterpret_cast<uint8_t *>(block.data());
        // The block is encrypted in place and the same pointer comes back.
        EXPECT_EQ(aes.EncryptBlock(bytes), bytes);
        EXPECT_EQ(block.toHex(), QByteArray(v.cipher)) << v.key;
        // Works on the cipher bytes left in block by the call above, so the plain vector must
        // return.
        aes.DecryptBlock(bytes);
        EXPECT_EQ(block.toHex(), QByteArray(v.plain)) << v.key;
    }
}

TEST_P(AesRoad, BufferLeavesAPartialTailUntouched) {
    const QByteArray key = hex(kFips[1].key);
    AES aes(reinterpret_cast<const uint8_t *>(key.constData()));
    // 20 bytes: one whole block and a tail of 4, which is too short to be encrypted.
    QByteArray buffer = hex(kFips[1].plain) + QByteArray("tail");
    aes.EncryptBuffer(reinterpret_cast<uint8_t *>(buffer.data()), int(buffer.size()));
    EXPECT_EQ(buffer.left(16).toHex(), QByteArray(kFips[1].cipher));
    EXPECT_EQ(buffer.mid(16), QByteArray("tail"));
}

TEST_P(AesRoad, RandomBuffersMatchOpenSslBothWays) {
    // The fixed seed gives the same keys and texts on every run, so the round printed on a failure
    // can be repeated.
    QRandomGenerator rng(20261218);
    for (int round = 0; round < 200; ++round) {
        // bounded(40) gives 0 to 39, so the buffers have 1 to 40 blocks, 16 to 640 bytes.
        QByteArray key(16, '\0'), plain(16 * int(1 + rng.bounded(40)), '\0');
        // fillRange counts 32-bit words: 4 of them fill the 16 key bytes, and the plain buffer,
        // being whole blocks, divides by 4 without rest.
        rng.fillRange(reinterpret_cast<quint32 *>(key.data()), 4);
        rng.fillRange(reinterpret_cast<quint32 *>(plain.data()), plain.size() / 4);
        QByteArray expected(plain.size() + 16, '\0');
        EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                           reinterpret_cast<const unsigned char *>(key.constData()), nullptr);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        int n = 0;
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(expected.data()), &n,
                          reinterpret_cast<const unsigned char *>(plain.constData()),
                          int(plain.size()));
        EVP_CIPHER_CTX_free(ctx);
        // No final call is needed here: with padding off and whole blocks, the update has already
        // written everything.
        expected.resize(n);

        AES aes(reinterpret_cast<const uint8_t *>(key.constData()));
        QByteArray buffer = plain;
        aes.EncryptBuffer(reinterpret_cast<uint8_t *>(buffer.data()), int(buffer.size()));
        ASSERT_EQ(buffer.toHex(), expected.toHex()) << round;
        aes.DecryptBuffer(reinterpret_cast<uint8_t *>(buffer.data()), int(buffer.size()));
        ASSERT_EQ(buffer.toHex(), plain.toHex()) << round;
    }
}

TEST_P(AesRoad, EncryptorMatchesOpenSslForRandomTexts) {
    QRandomGenerator rng(20261217);
    // Mixes characters of one and of three UTF-8 bytes, so that a padding counted in characters
    // would be found out. A zero character is left out, since a decrypted text ends at one.
    const QString alphabet = QStringLiteral("abcXYZ019 {}\":,中文运动员~!@#\\/\t");
    const QByteArray key = kKeyText.toUtf8();
    AesEncryptor enc(kKeyText);
    for (int round = 0; round < 200; ++round) {
        QString text;
        // 0 to 69 characters, so the empty text occurs as well.
        const int length = int(rng.bounded(70));
        for (int i = 0; i < length; ++i)
            text += alphabet[int(rng.bounded(int(alphabet.size())))];
        const QString cipher = enc.EncryptString(text);
        ASSERT_EQ(cipher, opensslPayload(key, text)) << text.toStdString();
        bool ok = false;
        EXPECT_EQ(enc.DecryptString(cipher, &ok), text);
        EXPECT_TRUE(ok);
    }
}

// Texts at and around a block border, where the padding rule decides on the number of blocks.
TEST(AesEncryptor, PaddingEdges) {
    AesEncryptor enc(kKeyText);
    struct Case {
        QString text;
        int cipherBytes;
    } cases[] = {
        {QString(), 16},                          // one block of zero bytes
        {QStringLiteral("0123456789abcdef"), 32}, // a whole extra block of padding
        {QStringLiteral("中文中文中"), 16},       // 15 UTF-8 bytes: counted in bytes
        {QStringLiteral("中文中文中文"), 32},     // 18 UTF-8 bytes
    };
    for (const Case &c : cases) {
        const QString cipher = enc.EncryptString(c.text);
        EXPECT_EQ(QByteArray::fromBase64(cipher.toLatin1()).size(), c.cipherBytes);
        EXPECT_EQ(enc.DecryptString(cipher), c.text);
    }
    // One block of 16 bytes is 24 Base64 characters, counting the equals signs at the end.
    EXPECT_EQ(enc.EncryptString(QString()).size(), 24);
}

// "short" is filled up with 11 zero bytes, and of the 23-character key only the first 16 count.
TEST(AesEncryptor, KeyTextIsCutOrZeroPaddedToSixteenBytes) {
    const QString text = QStringLiteral("{\"a\":1}");
    QByteArray shortKey("short");
    EXPECT_EQ(AesEncryptor(QString::fromLatin1(shortKey)).EncryptString(text),
              opensslPayload(shortKey + QByteArray(11, '\0'), text));
    EXPECT_EQ(AesEncryptor(kKeyText + QStringLiteral("ignored")).EncryptString(text),
              AesEncryptor(kKeyText).EncryptString(text));
}

TEST(AesEncryptor, RefusesWhatIsNotWholeBlocksOfBase64) {
    AesEncryptor enc(kKeyText);
    // A valid cipher text, so that in the case using it the appended character is the sole reason
    // for the refusal.
    const QString good = enc.EncryptString(QStringLiteral("x"));
    const QString cases[] = {
        QStringLiteral("not base64 at all!"),
        QString::fromLatin1(QByteArray(15, 'a').toBase64()), // 15 bytes: a cut block
        QString::fromLatin1(QByteArray(17, 'a').toBase64()),
        good + QStringLiteral("中"),
        // whole blocks and one dangling character, which no Base64 text can end with
        QString::fromLatin1(QByteArray(48, 'a').toBase64()) + QStringLiteral("Q"),
    };
    for (const QString &c : cases) {
        // Starts as true, so the false below must come from the call itself.
        bool ok = true;
        EXPECT_EQ(enc.DecryptString(c, &ok), QString()) << c.toStdString();
        EXPECT_FALSE(ok) << c.toStdString();
    }
}

// The padding consists of zeros and is removed by ending the text at the first one, so whatever
// follows a zero inside the text is lost too: "cd" does not come back.
TEST(AesEncryptor, TextEndsAtItsFirstZeroCharacterAndWrongKeyGivesOtherText) {
    AesEncryptor enc(kKeyText);
    const QString withZero = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    EXPECT_EQ(enc.DecryptString(enc.EncryptString(withZero)), QStringLiteral("ab"));
    const QString cipher = enc.EncryptString(QStringLiteral("[{\"a\":\"1\"}]"));
    EXPECT_NE(AesEncryptor(QStringLiteral("another-key-1234")).DecryptString(cipher),
              QStringLiteral("[{\"a\":\"1\"}]"));
}
