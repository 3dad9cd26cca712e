/*
 * Checks the text helpers that need no engine object: GBK conversion, line splitting, digests, SQL
 * literals, the static engine utilities and the strict Base64 decoder. Nearly all tests compare
 * fixed inputs with fixed results, including the inputs that must be refused or come back empty.
 * The last one instead compares the decoder with Qt's on 2000 generated texts. The tests share no
 * state and can run in any order.
 */
#include "shared/CryptoText.h"
#include "shared/GbkCodec.h"
#include "shared/Interface_function.h"
#include "shared/SqlText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QRandomGenerator>

#include <gtest/gtest.h>

// Each row is checked both ways, from text to bytes and back. The hex is in lower case because
// toHex writes it so.
TEST(Gbk, KnownBytesAndRoundTrips) {
    struct Case {
        const char *utf8;
        const char *gbkHex;
    } cases[] = {
        {"中文ABC", "d6d0cec4414243"},
        {"运动员", "d4cbb6afd4b1"},
        {"", ""},
        {"line\r\n", "6c696e650d0a"},
        {"€1", "8031"}, // the one single byte above ASCII of code page 936
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        EXPECT_EQ(toGbk(text).toHex(), QByteArray(c.gbkHex)) << c.utf8;
        EXPECT_EQ(fromGbk(QByteArray::fromHex(c.gbkHex)), text) << c.utf8;
    }
}

TEST(Gbk, UnmappableCharactersAndBadBytesDoNotLoseTheRest) {
    // The emoji takes two UTF-16 units but becomes a single "?", and the characters around it
    // survive.
    EXPECT_EQ(toGbk(QStringLiteral("a😀b中")), QByteArray("a?b\xd6\xd0"));
    // The literal is split because "\xffb" would be read as one long hex escape. The bad byte
    // gives one U+FFFD and does not swallow the "b" after it.
    EXPECT_EQ(fromGbk(QByteArray("a\xff"
                                 "b")),
              QStringLiteral("a\uFFFDb"));
    EXPECT_EQ(fromGbk(QByteArray("ab\xd6")), QStringLiteral("ab\uFFFD")); // cut at the end
}

// The mark selects UTF-8 or either byte order of UTF-16; without one the bytes are read as GBK,
// where cf a5 is the same character as in the other rows. CR LF, a lone LF and a lone CR each end
// a line, so two CRs in a row enclose an empty one. A line end at the very end adds no further
// line.
TEST(Gbk, TextFileLinesTakeTheirEncodingFromTheByteOrderMark) {
    // The UTF-16 literals contain zero bytes, so their lengths are given; otherwise the array
    // would stop at the first zero.
    const std::pair<QByteArray, QStringList> cases[] = {
        {QByteArray("\xEF\xBB\xBF\xE8\x86\x9D\r\nB\r\n"), {"膝", "B"}},
        {QByteArray("\xFF\xFE\x9D\x81\n\0B\0", 8), {"膝", "B"}},
        {QByteArray("\xFE\xFF\x81\x9D\0\r\0B\0\r\0\n", 12), {"膝", "B"}},
        {QByteArray("\xcf\xa5\r\rB"), {"膝", "", "B"}},
        {QByteArray(), {}},
    };
    for (const auto &[bytes, lines] : cases)
        EXPECT_EQ(textFileLines(bytes), lines) << bytes.toHex().toStdString();
}

// The flag of md5Hex selects upper-case digits.
TEST(CryptoText, KnownDigests) {
    EXPECT_EQ(md5Hex(QStringLiteral("abc"), false),
              QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(md5Hex(QStringLiteral("abc"), true),
              QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    // RFC 4231 test case 2
    EXPECT_EQ(hmacSha256Hex("Jefe", "what do ya want for nothing?"),
              QStringLiteral("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
    EXPECT_EQ(base64EncodeText(QStringLiteral("中")), QStringLiteral("5Lit"));
    // Line breaks inside Base64 are skipped, but a foreign character empties the whole result
    // instead of giving the part before it.
    EXPECT_EQ(base64DecodeText(QStringLiteral("5Li\r\nt")), QStringLiteral("中"));
    EXPECT_EQ(base64DecodeText(QStringLiteral("5L*t")), QString());
}

// Text is put in quotes with inner quotes doubled. Numbers are not copied but written anew,
// without blanks, plus sign or needless zeros, and anything that is not wholly a number is
// refused. The exponent is resolved, so 1e-7 becomes 0.0000001. The 18-digit value must keep each
// digit, which a double could not promise, being exact for all whole numbers only up to 2^53,
// about 9.007e15.
TEST(SqlText, OneWriterForLiteralsAndNumbers) {
    struct Case {
        const char *value;
        SqlValueKind kind;
        const char *expected; // nullptr: refused
    } cases[] = {
        {"O'Brien", SqlValueKind::Text, "'O''Brien'"},
        {"'; drop table x--", SqlValueKind::Text, "'''; drop table x--'"},
        {"", SqlValueKind::Text, "''"},
        {"中文", SqlValueKind::Text, "'中文'"},
        {" 007 ", SqlValueKind::Integer, "7"},
        {"-12", SqlValueKind::Integer, "-12"},
        {"1 or 1=1", SqlValueKind::Integer, nullptr},
        {"1.5", SqlValueKind::Integer, nullptr},
        {"", SqlValueKind::Integer, nullptr},
        {"1.50", SqlValueKind::Number, "1.5"},
        {"1e-7", SqlValueKind::Number, "0.0000001"},
        {" 110101199001011234 ", SqlValueKind::Number, "110101199001011234"},
        {"-007.2500", SqlValueKind::Number, "-7.25"},
        {"+.5", SqlValueKind::Number, "0.5"},
        {"-0.0", SqlValueKind::Number, "0"},
        {"5.", SqlValueKind::Number, "5"},
        {".", SqlValueKind::Number, nullptr},
        {"2;delete", SqlValueKind::Number, nullptr},
        {"inf", SqlValueKind::Number, nullptr},
    };
    for (const Case &c : cases) {
        const auto written = sqlValue(QString::fromUtf8(c.value), c.kind);
        if (c.expected) {
            // Must hold before the value is dereferenced in the next check.
            ASSERT_TRUE(written) << c.value;
            EXPECT_EQ(*written, QString::fromUtf8(c.expected)) << c.value;
        } else {
            EXPECT_FALSE(written) << c.value;
        }
    }
}

// An empty piece at the start or in the middle becomes a single blank, so "a;;b" gives three
// pieces, while an empty piece at the end is dropped. An empty separator leaves the text whole,
// and the separator is matched by letter case.
TEST(EngineUtilities, SplitTextTable) {
    struct Case {
        const char *text, *separator;
        QStringList pieces;
    } cases[] = {
        {"a;b", ";", {"a", "b"}},
        {"a;;b", ";", {"a", " ", "b"}},
        {"a;b;", ";", {"a", "b"}},
        {";a", ";", {" ", "a"}},
        {"", ";", {}},
        {"a;b", "", {"a;b"}},
        {"a<>b<>c", "<>", {"a", "b", "c"}},
        {"aXb", "x", {"aXb"}},
    };
    for (const Case &c : cases) {
        // The old entry shows that the list is replaced, not added to.
        QStringList list{QStringLiteral("stale")};
        TInterfaceFunc::SplitText(QString::fromUtf8(c.text), QString::fromUtf8(c.separator), list);
        EXPECT_EQ(list, c.pieces) << c.text;
    }
}

// Inserted text is not searched again: each a in "aaa" becomes "aa", which gives six letters. With
// a rescan this replacement would never end.
TEST(EngineUtilities, ReplaceAllDoesNotRescan) {
    EXPECT_EQ(TInterfaceFunc::ReplaceAll(QStringLiteral("aaa"), QStringLiteral("a"),
                                         QStringLiteral("aa")),
              QStringLiteral("aaaaaa"));
    EXPECT_EQ(TInterfaceFunc::ReplaceAll(QStringLiteral("a\\b\\"), QStringLiteral("\\"),
                                         QStringLiteral("_")),
              QStringLiteral("a_b_"));
    EXPECT_EQ(
        TInterfaceFunc::ReplaceAll(QStringLiteral("Ab"), QStringLiteral("a"), QStringLiteral("x")),
        QStringLiteral("Ab"));
    // An empty search text matches nothing and leaves the input unchanged.
    EXPECT_EQ(TInterfaceFunc::ReplaceAll(QStringLiteral("ab"), QString(), QStringLiteral("x")),
              QStringLiteral("ab"));
}

TEST(EngineUtilities, NewGuidFileNameShape) {
    // Five groups of 8, 4, 4, 4 and 12 digits plus four underscores make 36 characters. The third
    // group takes lower-case letters, the others upper-case ones.
    const QRegularExpression shape(
        QStringLiteral("^[0-9A-F]{8}_[0-9A-F]{4}_[0-9a-f]{4}_[0-9A-F]{4}_[0-9A-F]{12}$"));
    const QString a = TInterfaceFunc::NewGuidFileName();
    const QString b = TInterfaceFunc::NewGuidFileName();
    EXPECT_EQ(a.size(), 36);
    // The positions count from 1, hence the subtraction.
    for (int position : {9, 14, 19, 24})
        EXPECT_EQ(a[position - 1], u'_');
    EXPECT_TRUE(shape.match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, b);
}

TEST(EngineUtilities, EncodeFileBase64) {
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.bin"));
    const QString data = dir.filePath(QStringLiteral("data.bin"));
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement, leaving it empty.
    QFile(empty).open(QIODevice::WriteOnly);
    QFile f(data);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is needed because the data begins with a zero byte, and the split keeps "abc" out
    // of the hex escape.
    f.write(QByteArray("\x00\xff"
                       "abc",
                       5));
    // Closing flushes the buffered bytes before the helper opens the file by its path.
    f.close();
    // An empty file, a missing one and a directory all give an empty text, so callers cannot tell
    // them apart by the result.
    EXPECT_EQ(TInterfaceFunc::EncodeFileBase64(empty), QString());
    EXPECT_EQ(TInterfaceFunc::EncodeFileBase64(dir.filePath(QStringLiteral("missing"))), QString());
    EXPECT_EQ(TInterfaceFunc::EncodeFileBase64(dir.path()), QString());
    EXPECT_EQ(TInterfaceFunc::EncodeFileBase64(data), QStringLiteral("AP9hYmM="));
}

// The decoder of answers against Qt's strict one: wrapped, unpadded and damaged texts alike.
TEST(Base64, AgreesWithQtStrictDecoderOnWrappedUnpaddedAndBrokenTexts) {
    // Removes line breaks and blanks first, since Qt's strict mode stops at them.
    const auto reference = [](QByteArray text) -> std::optional<QByteArray> {
        text.removeIf([](char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; });
        // One character left over carries only 6 bits, too few for a byte, so such a length cannot
        // be valid.
        if (text.size() % 4 == 1)
            return std::nullopt;
        auto r = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        return r ? std::optional<QByteArray>(r.decoded) : std::nullopt;
    };
    // The fixed seed repeats the same texts in each run, so a failure can be reproduced.
    QRandomGenerator rng(42);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes(int(rng.bounded(60)), '\0');
        for (char &b : bytes)
            b = char(rng.bounded(256));
        QByteArray text = bytes.toBase64();
        // About one text in four loses its padding.
        if (rng.bounded(4) == 0)
            while (text.endsWith('='))
                text.chop(1);
        // Inserts up to two white-space characters, each in front of an existing character.
        for (int k = int(rng.bounded(3)); k > 0 && !text.isEmpty(); --k)
            text.insert(int(rng.bounded(int(text.size()))), "\r\n \t"[rng.bounded(4)]);
        // Overwrites one character in about a fifth of the texts with a code from 32 to 126. The
        // result may still be valid Base64, so the check below compares both verdicts rather than
        // expecting a refusal.
        if (rng.bounded(5) == 0 && !text.isEmpty())
            text[int(rng.bounded(int(text.size())))] = char(32 + rng.bounded(95));
        const auto ours = decodeBase64Strict(QByteArrayView(text));
        const auto theirs = reference(text);
        ASSERT_EQ(ours.has_value(), theirs.has_value()) << text.constData();
        if (ours) {
            ASSERT_EQ(*ours, *theirs) << text.constData();
        }
    }
}
