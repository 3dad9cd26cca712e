/*
 * Checks the registry replacement that keeps each key in an INI file below a configuration folder.
 * The key path decides the file name, and the section and value names lead to an entry inside it.
 * Values are written through one store and mostly read through another, so they must have reached
 * the disk. Without a folder argument the store uses the user's configuration folder; the other
 * tests pass a temporary one.
 */
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::IniRegistryStore;

namespace {
// The leading Software part does not appear in the file path; the rest becomes a folder and a file
// name.
const QString kKey = QStringLiteral("Software\\Tarveloc\\Tarveloc_Arena_Desk");
const QString kSection = QStringLiteral("DefaultValue");
} // namespace

// Tests run with their own HOME and XDG_CONFIG_HOME, so the default folder is a scratch one.
TEST(RegistryStore, RoundTripInTheUsersConfigFolder) {
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/Tarveloc/Tarveloc_Arena_Desk.ini");
    // A file left by an earlier run would already hold CurOrgID and break the checks for the empty
    // state.
    QFile::remove(expected);
    {
        // Lives in its own block, so it is gone before the second store opens the file and nothing
        // can be answered from its memory.
        IniRegistryStore store(kKey);
        EXPECT_EQ(store.filePath(), expected);
        EXPECT_EQ(store.readString(kSection, QStringLiteral("CurOrgID"), QStringLiteral("kept")),
                  QStringLiteral("kept"));
        // The read above must not create the section as a side effect.
        EXPECT_FALSE(store.sectionExists(kSection));
        EXPECT_TRUE(
            store.writeString(kSection, QStringLiteral("CurOrgID"), QStringLiteral("4401")));
        EXPECT_TRUE(store.writeInt(kSection, QStringLiteral("SaveUserPass"), 1));
        EXPECT_TRUE(store.writeString(kSection, QStringLiteral("Saved_UserID"),
                                      QStringLiteral("MTM4MDAxMzgwMDA=")));
        EXPECT_TRUE(store.writeBool(kSection, QStringLiteral("Flag"), true));
    }
    ASSERT_TRUE(QFile::exists(expected));
    // Typed reads must give back what the typed writes stored, 1 as an integer and true as a
    // boolean.
    IniRegistryStore again(kKey);
    EXPECT_EQ(again.readString(kSection, QStringLiteral("CurOrgID")), QStringLiteral("4401"));
    EXPECT_EQ(again.readInt(kSection, QStringLiteral("SaveUserPass"), 0), 1);
    EXPECT_EQ(again.readString(kSection, QStringLiteral("Saved_UserID")),
              QStringLiteral("MTM4MDAxMzgwMDA="));
    EXPECT_TRUE(again.readBool(kSection, QStringLiteral("Flag"), false));
    EXPECT_TRUE(again.sectionExists(kSection));
    EXPECT_TRUE(again.contains(kSection, QStringLiteral("CurOrgID")));
    // A value never written stays absent even though its section exists by now.
    EXPECT_FALSE(again.contains(kSection, QStringLiteral("Saved_Password")));
}

TEST(RegistryStore, AnyTextRoundTrips) {
    QTemporaryDir dir;
    // Texts that an INI format could easily damage: separators, quotes and a backslash, Base64
    // with = at the end, blanks at both ends, and a form that QSettings treats as an encoded
    // value. The empty text comes last and must return as empty, not as "def".
    const QStringList texts = {QStringLiteral("a,b;c=d \"中文\" \\x"),
                               QStringLiteral("ADP1:q+/w=="), QStringLiteral(" padded "),
                               QStringLiteral("@Variant(x)"), QString()};
    for (const QString &text : texts) {
        // Both stores are temporaries, so every text makes the full trip through the file. Each
        // pass also overwrites the longer or shorter value of the one before.
        ASSERT_TRUE(IniRegistryStore(kKey, dir.path())
                        .writeString(kSection, QStringLiteral("Saved_Password"), text));
        EXPECT_EQ(
            IniRegistryStore(kKey, dir.path())
                .readString(kSection, QStringLiteral("Saved_Password"), QStringLiteral("def")),
            text);
    }
}

TEST(RegistryStore, WrongTypesAndMissingValuesGiveTheDefault) {
    QTemporaryDir dir;
    IniRegistryStore store(kKey, dir.path());
    ASSERT_TRUE(store.writeString(kSection, QStringLiteral("SaveUserPass"), QStringLiteral("yes")));
    // The text "yes" is no number, so the default 3 comes back, not 0.
    EXPECT_EQ(store.readInt(kSection, QStringLiteral("SaveUserPass"), 3), 3);
    // Asked with both defaults, because one check alone could not tell "yes read as true" from
    // "default returned".
    EXPECT_TRUE(store.readBool(kSection, QStringLiteral("SaveUserPass"), true));
    EXPECT_FALSE(store.readBool(kSection, QStringLiteral("SaveUserPass"), false));
    EXPECT_EQ(store.readInt(kSection, QStringLiteral("Missing"), -1), -1);
}

TEST(RegistryStore, FailedWriteReportsFalse) {
    QTemporaryDir dir;
    // The store's folder is taken by a plain file, which not even root can write into.
    QFile blocker(dir.filePath(QStringLiteral("Tarveloc")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // Only the existence of the file matters: the store needs a folder of that name and cannot
    // make one.
    blocker.close();
    IniRegistryStore store(kKey, dir.path());
    // The failure is reported by the write itself, so a caller need not wait for the store to be
    // destroyed.
    EXPECT_FALSE(store.writeString(kSection, QStringLiteral("CurOrgID"), QStringLiteral("1")));
}

TEST(RegistryStore, KeyPathStaysInsideTheConfigFolder) {
    // Parent steps are dropped, not resolved: Software and both ".." vanish, and etc and x remain
    // below /cfg. Resolving them would lead out of the folder.
    EXPECT_EQ(IniRegistryStore::filePathFor(QStringLiteral("Software\\..\\..\\etc\\x"),
                                            QStringLiteral("/cfg")),
              QStringLiteral("/cfg/etc/x.ini"));
    // With a single name left there is no subfolder, and the file lies directly in the
    // configuration folder.
    EXPECT_EQ(IniRegistryStore::filePathFor(QStringLiteral("Software\\PDFCreator"),
                                            QStringLiteral("/cfg")),
              QStringLiteral("/cfg/PDFCreator.ini"));
}
