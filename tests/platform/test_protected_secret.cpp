/*
 * Checks that ProtectedSecret turns a text into a stored form and back with a key kept in a file.
 * protect() creates the key file when needed and puts a prefix before its result; unprotect() uses
 * the prefix to tell protected values from plain ones. The key file is the only link between two
 * objects, so the tests share a secret by sharing its path and play a different user by choosing
 * another. Results come back through an output argument, with the return value telling success.
 */
#include "platform/ProtectedSecret.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::ProtectedSecret;

namespace {
// Sample text to protect; the checks need it only to be recognisable and to lack the prefix.
const QString kDigest = QStringLiteral("E10ADC3949BA59ABBE56E057F20F883E");
} // namespace

TEST(ProtectedSecret, RoundTripWithAPrivateKeyFile) {
    QTemporaryDir dir;
    // The folder cfg does not exist yet, so the first protect() has to create it along with the
    // key.
    ProtectedSecret secret(dir.filePath(QStringLiteral("cfg/secret.key")));
    QString stored;
    ASSERT_TRUE(secret.protect(kDigest, stored)) << secret.errorText().toStdString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("ADP1:")));
    EXPECT_FALSE(stored.contains(kDigest));
    QString again;
    ASSERT_TRUE(secret.protect(kDigest, again));
    EXPECT_NE(stored, again) << "each protection uses a fresh nonce";

    QString plain;
    // A second object knows nothing but the path, which proves that the key was written to disk
    // and not just held in memory.
    ASSERT_TRUE(ProtectedSecret(secret.keyFile()).unprotect(stored, plain));
    EXPECT_EQ(plain, kDigest);
    // The mask keeps the owner, group and other bits and drops Qt's separate user bits (0x0700),
    // which describe the current user's access and would repeat the owner's. What remains must be
    // 0x6000, read and write for the owner alone.
    EXPECT_EQ(QFileInfo(secret.keyFile()).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFileInfo(secret.keyFile()).size(), 32);
}

// Values without the prefix pass through, so settings stored in plain form stay readable. No key
// file exists at this point.
TEST(ProtectedSecret, PlainStoredValueIsAcceptedUnchanged) {
    QTemporaryDir dir;
    ProtectedSecret secret(dir.filePath(QStringLiteral("secret.key")));
    QString plain;
    ASSERT_TRUE(secret.unprotect(kDigest, plain));
    EXPECT_EQ(plain, kDigest);
    // Filled beforehand, so the check shows that protect() cleared it. An empty text stays empty
    // and does not become a bare prefix.
    QString stored = QStringLiteral("x");
    ASSERT_TRUE(secret.protect(QString(), stored));
    EXPECT_TRUE(stored.isEmpty());
}

TEST(ProtectedSecret, TamperedOrForeignValueIsRefused) {
    QTemporaryDir dir;
    ProtectedSecret secret(dir.filePath(QStringLiteral("secret.key")));
    QString stored;
    ASSERT_TRUE(secret.protect(kDigest, stored));

    QString tampered = stored;
    const qsizetype middle = tampered.size() / 2;
    // Swaps in a different letter that is still valid Base64, so decoding succeeds and the change
    // has to be caught by the integrity check.
    tampered[middle] = tampered[middle] == u'A' ? u'B' : u'A';
    // Starts with old text to show that a refusal clears the output and leaves nothing a caller
    // could take for the secret.
    QString plain = QStringLiteral("old");
    EXPECT_FALSE(secret.unprotect(tampered, plain));
    EXPECT_TRUE(plain.isEmpty());
    EXPECT_FALSE(secret.unprotect(QStringLiteral("ADP1:not base64!"), plain));
    // Valid Base64 this time, but only three bytes long, so the length has to be checked as well.
    EXPECT_FALSE(secret.unprotect(QStringLiteral("ADP1:") + QStringLiteral("AAAA"), plain));

    ProtectedSecret otherUser(dir.filePath(QStringLiteral("other.key")));
    QString unused;
    // Makes sure that other.key exists; the refusal below then comes from the wrong key and not
    // from a missing one.
    ASSERT_TRUE(otherUser.protect(QStringLiteral("x"), unused));
    EXPECT_FALSE(otherUser.unprotect(stored, plain));
    EXPECT_FALSE(otherUser.errorText().contains(kDigest));
}

TEST(ProtectedSecret, LooseKeyFilePermissionsAreTightened) {
    QTemporaryDir dir;
    ProtectedSecret secret(dir.filePath(QStringLiteral("secret.key")));
    QString stored;
    ASSERT_TRUE(secret.protect(kDigest, stored));
    // Lets others read the key, as a careless copy might. The next unprotect() must still succeed
    // and take that right away again.
    QFile::setPermissions(secret.keyFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadOther);
    QString plain;
    ASSERT_TRUE(secret.unprotect(stored, plain));
    EXPECT_EQ(QFileInfo(secret.keyFile()).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
