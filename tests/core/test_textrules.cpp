/*
 * Checks the TextRules functions and the release notes by value, with no fixture and no state
 * shared between tests. The larger tables run in a loop that prints the row's input on a failure,
 * and the EXPECT checks let the remaining rows run after one has failed. The password, version and
 * cutting tests sit on the limits where a result changes, so a changed rule shows up as one
 * particular input.
 */
#include "ReleaseNotes.h"
#include "TextRules.h"

#include <gtest/gtest.h>

using namespace TextRules;

namespace {

// The message is a UTF-8 literal and is decoded before the comparison. An empty one means that the
// function must leave the text empty.
struct PasswordCase {
    const char *password;
    int result;
    const char *message;
};

TEST(PasswordRules, TableOfCases) {
    const PasswordCase cases[] = {
        {"abc", -82, "纯数字密码不能少于8位！"}, // rules 1 and 2 fail, 2 is last
        {"abcd1357", 0, ""},                     // exactly 8 bytes, no run
        {"wxyz2468", 0, ""},
        {"12345abc", -82, "用户密码太过简单！"},           // ascending run
        {"aaaaa123", -82, "用户密码过于简单！"},           // same byte five times
        {"98765xyz", -82, "用户密码太过简单！"},           // descending run
        {"12345678", -82, "用户密码太过简单！"},           // rules 1 and 4 fail, 4 is last
        {"13572468", -82, "密码必须同时包含数字和字母！"}, // digits only, no run
        {"abcdefgh", -82, "用户密码太过简单！"}, // letters only; rule 4 is the last to fail
        {"", -82, "纯数字密码不能少于8位！"},
        {"1a", -82, "纯数字密码不能少于8位！"},
    };
    for (const PasswordCase &c : cases) {
        // The starting text makes the accepted rows prove something: for "abcd1357" the function
        // has to clear "stale", not just leave the message alone.
        QString message = QStringLiteral("stale");
        EXPECT_EQ(checkPasswordStrength(QByteArray(c.password), message), c.result) << c.password;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.password;
    }
}

TEST(PasswordRules, LongPasswordIsExaminedWholeUpTo199Bytes) {
    // The only digit in the last of 199 bytes still counts.
    QByteArray password(199, 'x');
    password[0] = 'a';
    password[198] = '7';
    QString message;
    EXPECT_EQ(checkPasswordStrength(password, message), 0);
    // One byte more is refused before any rule runs, even when every rule would pass.
    password.append('9');
    EXPECT_EQ(checkPasswordStrength(password, message), -82);
    EXPECT_EQ(message, "密码太长，不能超过199个字节（一个汉字算2个字节）！");
}

TEST(VersionToNumber, RanksAndRejects) {
    // The dereference needs a parsed value, so the ranking lines use versions that must be
    // accepted. The refused ones are tested through has_value() below.
    EXPECT_GT(*versionToNumber("1.1.2016.0401"), *versionToNumber("1.1.2016.0101"));
    EXPECT_GT(*versionToNumber("9.0.2022.0522"), *versionToNumber("1.1.2016.0401"));
    // The four parts weigh 1e10, 1e8, 1e4 and 1. Here that is 90000000000 + 0 + 20220000 + 522 =
    // 90020220522, so an earlier part outranks the later ones.
    EXPECT_DOUBLE_EQ(*versionToNumber("9.0.2022.0522"), 9e10 + 2022e4 + 522);
    // Missing parts count as 0: 2 * 1e10 + 5 * 1e8 = 20500000000.
    EXPECT_DOUBLE_EQ(*versionToNumber("2.5"), 2e10 + 5e8);
    EXPECT_DOUBLE_EQ(*versionToNumber("  "), 0);
    // Without a dot the text is taken as a plain number, not as a first part worth 17e10.
    EXPECT_DOUBLE_EQ(*versionToNumber("17"), 17);
    EXPECT_DOUBLE_EQ(*versionToNumber("x.1"), 1e8); // a bad first part counts as 0
    // A bad part after the first refuses the whole text, unlike the bad first part above.
    EXPECT_FALSE(versionToNumber("1.x.3").has_value());
    EXPECT_FALSE(versionToNumber("1.2.3.4a").has_value());
    EXPECT_FALSE(versionToNumber("abc").has_value());
}

struct SplitCase {
    const char *text;
    const char *separator;
    QStringList skipping;
};

TEST(Split, SkippingEmptyPieces) {
    // Four dashes in the last row are two separators with an empty piece between them, which is
    // dropped. An empty separator gives the whole text as one piece, and an empty text gives an
    // empty list.
    const SplitCase cases[] = {
        {"a;b", ";", {"a", "b"}},
        {"a;;b", ";", {"a", "b"}},
        {"a;b;", ";", {"a", "b"}},
        {";a", ";", {"a"}},
        {"", ";", {}},
        {"a;b", "", {"a;b"}},
        {"姓名|选手||NAME", "|", {"姓名", "选手", "NAME"}},
        {"x--y----z", "--", {"x", "y", "z"}},
    };
    for (const SplitCase &c : cases) {
        EXPECT_EQ(splitSkippingEmpty(c.text, c.separator), c.skipping) << c.text;
    }
}

TEST(ReplaceText, EdgeCases) {
    EXPECT_EQ(replaceText("abc", "x", "y"), "abc");
    EXPECT_EQ(replaceText("abc", "abc", "Z"), "Z");
    EXPECT_EQ(replaceText("aaa", "a", "aa"), "aaaaaa"); // no rescan of the replacement
    EXPECT_EQ(replaceText("aBc", "b", "x"), "aBc");
    // An empty search text leaves the input as it is; nothing is inserted between the characters.
    EXPECT_EQ(replaceText("abc", "", "x"), "abc");
}

TEST(FormattedMessage, TriggerWords) {
    const char *on[] = {"导出报名表", "参赛名单", "器材清单", "打印秩序单", "同步成绩", "备份数据"};
    for (const char *text : on)
        EXPECT_TRUE(formattedMessageWantsProgress(QString::fromUtf8(text))) << text;
    // This text shares its last word with a trigger text above, so that word alone must not ask
    // for progress.
    EXPECT_FALSE(formattedMessageWantsProgress(QString::fromUtf8("查询成绩")));
    EXPECT_FALSE(formattedMessageWantsProgress(QString()));
}

TEST(TrimControls, SpacesAndControls) {
    // Blanks and control bytes go from both ends, while the blank between the letters stays.
    EXPECT_EQ(trimControls(" \t\r\n a b \x01"), "a b");
    EXPECT_EQ(trimControls("  "), "");
}

TEST(GbkCut, WholeCharactersOnly) {
    EXPECT_EQ(cutGbkBytes("1234567890123456789", 19).size(), 19);
    EXPECT_EQ(cutGbkBytes("12345678901234567890", 19).size(), 19);
    // 18 ASCII bytes and a two-byte character: the character does not fit and is dropped.
    QByteArray text = QByteArray(18, 'a') + QByteArray("\xD6\xD0", 2);
    EXPECT_EQ(cutGbkBytes(text, 19), QByteArray(18, 'a'));
    // Ten characters are 20 bytes. Nine of them fill 18 of the 19 allowed, and the odd byte stays
    // unused because half a character must not be kept.
    QByteArray chinese = QByteArray("\xD6\xD0", 2).repeated(10);
    EXPECT_EQ(cutGbkBytes(chinese, 19).size(), 18);
}

TEST(ReleaseNotes, ShapeOfTheHistory) {
    const QStringList lines = releaseNotesLines();
    // These counts pin the whole text, so adding a version means changing the first header and the
    // numbers here. It is an ASSERT because the lines below index into the list.
    ASSERT_EQ(lines.size(), 69);
    EXPECT_EQ(lines.first(), "20220525-Version-9.0.2022.0520");
    EXPECT_EQ(lines.count(" "), 10);
    EXPECT_EQ(lines.filter("-Version-").size(), 12);
    EXPECT_EQ(lines.last(), " ");
    const int header0430 = lines.indexOf("20220430-Version-9.0.2022.0430");
    // The separator is a line holding one blank, not an empty line, and it stands directly above
    // the next header.
    EXPECT_EQ(lines[header0430 - 1], " ");
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1、")));
}

} // namespace
