/*
 * Drives IniFile against real files in a temporary folder and compares the result byte for byte.
 * The usual path is to write raw bytes, load them, change one value, save, and read the file back
 * without IniFile. The cases pin three contracts: an edit touches only its own line, the encoding
 * found at loading survives the edit, and a change that cannot be stored is refused while the file
 * keeps its bytes. Each test has its own temporary folder, so no state passes between tests; the
 * two parameterised suites take their inputs from the tables above them.
 */
#include "platform/IniFile.h"
#include "platform/TextEncoding.h"
#include "shared/GbkCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::IniFile;

namespace {

// The expected bytes come from the shared codec, not from IniFile, so the tests do not check the
// class against itself.
QByteArray gbk(const QString &text) {
    return toGbk(text, GbkUnmappable::Gb18030);
}

// A file that cannot be opened reads as empty, the same result as an empty file.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Identifies the file itself, not its name: a new file renamed over the path gives another number,
// even if its bytes are the same.
ino_t inodeOf(const QString &path) {
    // Zeroed first, so a path that stat cannot find yields 0 and not an indeterminate number.
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_ino;
}

// Replaces the whole file. It returns void because a fatal gtest assertion needs that; a failed
// open leaves only this helper, and the calling test goes on. The QFile destructor flushes and
// closes, so the bytes are there for the next reader.
void writeAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One edit and the complete file it must produce. In the first case "SchoolVersion=1.0 " becomes
// "SchoolVersion=2.0": the name keeps its spelling although the call says SCHOOLVERSION, and the
// blank after the old value goes with that value. New lines follow the line ends found in the
// file; with both CR LF and a lone CR present, as in "[s]\r\nk=1\r", the added line ends in CR LF.
struct RewriteCase {
    const char *name;
    QByteArray original;
    QString section, key, value;
    QByteArray expected;
};

// Each case: the file after one setValue + save, byte for byte.
const RewriteCase kRewriteCases[] = {
    {"changed key keeps comments, spacing, order and CR LF",
     "; delivered with the installation\r\n[Versions]\r\nTouchprintVersion = 1.1.2016.0101\r\n"
     "SchoolVersion=1.0 \r\n\r\n[Unknown]\r\nx=1\r\n",
     "versions", "SCHOOLVERSION", "2.0",
     "; delivered with the installation\r\n[Versions]\r\nTouchprintVersion = 1.1.2016.0101\r\n"
     "SchoolVersion=2.0\r\n\r\n[Unknown]\r\nx=1\r\n"},
    {"blanks after '=' are kept", "[Flags]\nAutoShowPhoto =  0\n", "Flags", "AutoShowPhoto", "1",
     "[Flags]\nAutoShowPhoto =  1\n"},
    {"new key goes after the section's last entry, before its blank lines",
     "[Versions]\r\nA=1\r\n\r\n[Flags]\r\nB=2\r\n", "Versions", "DocsmithVersion", "9.1",
     "[Versions]\r\nA=1\r\nDocsmithVersion=9.1\r\n\r\n[Flags]\r\nB=2\r\n"},
    {"new section is appended with the file's LF line end", "[Versions]\nA=1", "Flags",
     "AutoShowPhoto", "1", "[Versions]\nA=1\n[Flags]\nAutoShowPhoto=1\n"},
    {"UTF-8 byte order mark survives", "\xEF\xBB\xBF[Versions]\r\nA=1\r\n", "Versions", "A", "2",
     "\xEF\xBB\xBF[Versions]\r\nA=2\r\n"},
    {"first of two duplicate keys is the one rewritten", "[S]\nk=1\nK=2\n", "s", "k", "3",
     "[S]\nk=3\nK=2\n"},
    {"empty file gets CR LF", "", "Versions", "A", "1", "[Versions]\r\nA=1\r\n"},
    {"a last line ending in a lone CR stays a line of its own", "[s]\r\nk=1\r", "s", "new", "2",
     "[s]\r\nk=1\rnew=2\r\n"},
    {"lone CRs end lines and are the line end of new ones", "[s]\ra=1\rb=2", "s", "b", "3",
     "[s]\ra=1\rb=3"},
    {"a file of lone CRs gets CR", "[s]\ra=1\r", "t", "c", "4", "[s]\ra=1\r[t]\rc=4\r"},
};

// Adds nothing to the gtest base class; it exists to bind the parameter type and to name the
// suite.
class IniRewrite : public ::testing::TestWithParam<RewriteCase> {};

} // namespace

// Compares the whole file and not just the changed value, so a lost comment, a moved blank line or
// a converted line end fails as well.
TEST_P(IniRewrite, ChangesOnlyTheChangedKey) {
    const RewriteCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VersionInfo.ini"));
    writeAll(path, c.original);
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    // Changes only the loaded copy; the disk is not touched until save().
    ASSERT_TRUE(ini.setValue(c.section, c.key, c.value));
    ASSERT_TRUE(ini.save()) << ini.errorText().toStdString();
    EXPECT_EQ(readAll(path).toStdString(), c.expected.toStdString()) << c.name;
    // The folder began empty, so whatever else save() created there and did not remove would show
    // up in this listing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("VersionInfo.ini")})
        << "no temporary file is left behind";
}

// gtest numbers these instances from 0 and does not know the cases' names, which is why the check
// streams c.name into its message.
INSTANTIATE_TEST_SUITE_P(Cases, IniRewrite, ::testing::ValuesIn(kRewriteCases));

// Equality is judged on the value as read, not on the raw line: the file holds A = "1.0" in
// quotes, the call passes a and 1.0 without them, and that counts as no change. Comparing raw text
// would rewrite the line and drop the quotes.
TEST(IniFile, UnchangedValueWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    writeAll(path, "[Versions]\r\nA = \"1.0\"\r\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    // Setting the value already there is a success, not a refusal; only isModified() shows that
    // nothing is pending.
    EXPECT_TRUE(
        ini.setValue(QStringLiteral("Versions"), QStringLiteral("a"), QStringLiteral("1.0")));
    EXPECT_FALSE(ini.isModified());
    // Must be taken before save(), as equal bytes alone could not tell an untouched file from one
    // rewritten with the same content.
    const ino_t before = inodeOf(path);
    EXPECT_TRUE(ini.save());
    EXPECT_EQ(inodeOf(path), before) << "a rewrite would rename a new file into place";
}

// One file gathers the reading rules: blanks, quotes, comments, duplicates, letter case and number
// formats. Each expectation below belongs to one of its lines.
TEST(IniFile, LookupsFollowPrivateProfileRules) {
    IniFile ini(QStringLiteral("/nonexistent/none.ini"));
    // A missing file makes load() return false; it does not pass for an empty file.
    EXPECT_FALSE(ini.load());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.ini"));
    writeAll(path,
             "top=ignored\n[ Versions ]\n  Touchprint = 2.0  \nQuoted='a b'\nDouble=\"x\"\n"
             ";Commented=1\nEmpty=\nInline=1 ;not a comment\nfirst=1\nFIRST=2\n[Flags]\nHex=0x1F\n"
             "Dollar=$10\nWord=abc\nNum= -12 \n");
    IniFile file(path);
    ASSERT_TRUE(file.load());
    // Lower case on purpose: it has to match "[ Versions ]", so blanks inside the brackets and
    // letter case do not count.
    const QString v = QStringLiteral("versions");
    EXPECT_EQ(file.value(v, QStringLiteral("TOUCHPRINT")), QStringLiteral("2.0"));
    EXPECT_EQ(file.value(v, QStringLiteral("quoted")), QStringLiteral("a b"));
    EXPECT_EQ(file.value(v, QStringLiteral("double")), QStringLiteral("x"));
    // The line starts with a semicolon, so it is a comment and the key does not exist.
    EXPECT_EQ(file.value(v, QStringLiteral("Commented"), QStringLiteral("def")),
              QStringLiteral("def"));
    // A key that is present but empty gives the empty text; the default is for absent keys only.
    EXPECT_EQ(file.value(v, QStringLiteral("Empty"), QStringLiteral("def")), QString());
    // A semicolon starts a comment only at the beginning of a line. Here it belongs to the value.
    EXPECT_EQ(file.value(v, QStringLiteral("Inline")), QStringLiteral("1 ;not a comment"));
    // Of first=1 and FIRST=2 the earlier line wins, the same one that setValue rewrites.
    EXPECT_EQ(file.value(v, QStringLiteral("first")), QStringLiteral("1"));
    // An entry above the first header belongs to no section, so it must not turn up in the section
    // that follows.
    EXPECT_EQ(file.value(v, QStringLiteral("top"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_FALSE(file.contains(QStringLiteral("Missing"), QStringLiteral("Touchprint")));

    const QString f = QStringLiteral("FLAGS");
    // Hexadecimal after 0x: 1F is 1 * 16 + 15 = 31. The next check does the same for the $ prefix,
    // where 10 is 16.
    EXPECT_EQ(file.intValue(f, QStringLiteral("hex"), 0), 31);
    EXPECT_EQ(file.intValue(f, QStringLiteral("dollar"), 0), 16);
    // Text that is no number gives the caller's default, just as a missing key does further down.
    EXPECT_EQ(file.intValue(f, QStringLiteral("word"), 5), 5);
    EXPECT_EQ(file.intValue(f, QStringLiteral("num"), 5), -12);
    EXPECT_EQ(file.intValue(f, QStringLiteral("missing"), 7), 7);
    // Names come in file order, without the blanks in the brackets but with the letter case of the
    // file.
    EXPECT_EQ(file.sectionNames(),
              (QStringList{QStringLiteral("Versions"), QStringLiteral("Flags")}));
}

// The edited value is Chinese too, so the new text has to be written in GBK like the lines around
// it; UTF-8 bytes there would leave a file in two encodings.
TEST(IniFile, GbkFileReadsAndKeepsItsEncoding) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gbk.ini"));
    // Kept apart so that the same bytes can be expected again after the save: a comment is neither
    // decoded and lost nor converted.
    const QByteArray comment = gbk(QStringLiteral("; 版本信息\r\n"));
    writeAll(path, comment + gbk(QStringLiteral("[Versions]\r\n名称=体育局\r\nA=1\r\n")));
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.encoding(), IniFile::Encoding::Gbk);
    EXPECT_EQ(ini.value(QStringLiteral("Versions"), QStringLiteral("名称")),
              QStringLiteral("体育局"));
    ASSERT_TRUE(
        ini.setValue(QStringLiteral("Versions"), QStringLiteral("A"), QStringLiteral("运动")));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readAll(path),
              comment + gbk(QStringLiteral("[Versions]\r\n名称=体育局\r\nA=运动\r\n")));
}

// The encoding given to the constructor is a fallback. It counts when the file is missing or pure
// ASCII; in the last case the UTF-8 bytes of the existing value outweigh the Gbk passed in, and
// the added line is UTF-8.
TEST(IniFile, PlainEncodingDecidesNewAndAsciiFilesOnly) {
    QTemporaryDir dir;
    const QString value = QStringLiteral("大屏.txt");
    const struct {
        const char *name;
        QByteArray original;
        IniFile::Encoding plain;
        QByteArray expected;
    } cases[] = {
        {"new.ini", {}, IniFile::Encoding::Gbk, "[S]\r\nK=" + gbk(value) + "\r\n"},
        {"new8.ini", {}, IniFile::Encoding::Utf8, "[S]\r\nK=" + value.toUtf8() + "\r\n"},
        {"ascii.ini", "[S]\r\nA=1\r\n", IniFile::Encoding::Gbk,
         "[S]\r\nA=1\r\nK=" + gbk(value) + "\r\n"},
        {"utf8.ini", "[S]\r\nA=" + QStringLiteral("中").toUtf8() + "\r\n", IniFile::Encoding::Gbk,
         "[S]\r\nA=" + QStringLiteral("中").toUtf8() + "\r\nK=" + value.toUtf8() + "\r\n"},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // An empty original stands for a file that does not exist, so these cases also cover
        // creation by save().
        if (!c.original.isEmpty())
            writeAll(path, c.original);
        IniFile ini(path, c.plain);
        // Not asserted, because load() returns false for the cases without a file and the edit
        // must work all the same.
        ini.load();
        ASSERT_TRUE(ini.setValue(QStringLiteral("S"), QStringLiteral("K"), value));
        ASSERT_TRUE(ini.save());
        EXPECT_EQ(readAll(path), c.expected) << c.name;
    }
}

namespace {

// The encoding expected from a given set of bytes. In the first case the names are UTF-8, so the
// bytes 94 AE, which are not valid UTF-8, do not turn the file into GBK. In the last one the byte
// order mark settles it although the lone B0 is invalid.
struct EncodingCase {
    const char *name;
    QByteArray original;
    IniFile::Encoding encoding;
};

// The names decide; only files with plain ASCII names leave it to their values.
const EncodingCase kEncodingCases[] = {
    {"UTF-8 names with a stray byte in a value", "[中文]\n键=\x94\xAE=\n", IniFile::Encoding::Utf8},
    {"GBK names with a value that is well-formed UTF-8",
     gbk(QStringLiteral("[版本]\n名称=")) + "\xE4\xB8\xAD\n", IniFile::Encoding::Gbk},
    {"ASCII names with GBK values",
     "[s]\nk=" + gbk(QStringLiteral("体育局")) + "\nm=" + gbk(QStringLiteral("运动")) + "\n",
     IniFile::Encoding::Gbk},
    {"ASCII names with a UTF-8 value", "[s]\nk=体育局\n", IniFile::Encoding::Utf8},
    {"byte order mark", "\xEF\xBB\xBF[s]\nk=\xB0\n", IniFile::Encoding::Utf8},
};

// Binds the parameter type, as IniRewrite does for its own table.
class IniEncoding : public ::testing::TestWithParam<EncodingCase> {};

// May stand before the TEST_P it feeds, since gtest joins tests and instances only when it is
// initialised.
INSTANTIATE_TEST_SUITE_P(Cases, IniEncoding, ::testing::ValuesIn(kEncodingCases));

// Every entry as the file reads, to compare readings before and after an edit.
QStringList readings(const IniFile &ini) {
    // Built as section/key=value in file order, so the first entry is the first key of the first
    // section. The edit test relies on that.
    QStringList out;
    for (const QString &section : ini.sectionNames())
        for (const QString &key : ini.keyNames(section))
            out << section + u'/' + key + u'=' + ini.value(section, key);
    return out;
}

} // namespace

// Whichever value an edit rewrites, the file is read in the same encoding afterwards.
TEST_P(IniEncoding, DecidedOnceAndKeptByEdits) {
    const EncodingCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("e.ini"));
    writeAll(path, c.original);
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.encoding(), c.encoding) << c.name;
    // Taken before the edit. Apart from the one entry replaced below, the reopened file must give
    // the same list, so a change of encoding shows as altered text in the other entries.
    QStringList expected = readings(ini);
    // Guards the first() calls, which must not be made on an empty list.
    ASSERT_FALSE(ini.sectionNames().isEmpty());
    const QString section = ini.sectionNames().first();
    ASSERT_FALSE(ini.keyNames(section).isEmpty());
    const QString key = ini.keyNames(section).first();
    ASSERT_TRUE(ini.setValue(section, key, QStringLiteral("ascii")));
    ASSERT_TRUE(ini.save()) << c.name << ": " << ini.errorText().toStdString();
    ASSERT_FALSE(expected.isEmpty());
    // Only the edited entry differs: with names s and k it becomes "s/k=ascii".
    expected.first() = section + u'/' + key + QStringLiteral("=ascii");
    // A new object has to decide the encoding from the saved bytes alone. The ASCII-named file
    // with one UTF-8 value is pure ASCII by now and must still report Utf8 without a constructor
    // argument.
    IniFile again(path);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.encoding(), c.encoding) << c.name;
    EXPECT_EQ(readings(again), expected) << c.name;
}

// With ASCII names the values decide; rewriting the only GBK value of a file whose other value
// is well-formed UTF-8 would make the next reading take that value as UTF-8. The file is kept.
TEST(IniFile, EditThatWouldChangeHowOtherLinesReadIsNotSaved) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mixed.ini"));
    // The bytes E4 B8 AD are one well-formed UTF-8 character, while the GBK bytes of a are not
    // valid UTF-8. It is a alone that makes the file read as GBK.
    const QByteArray original = "[s]\na=" + gbk(QStringLiteral("体育")) + "\nb=\xE4\xB8\xAD\n";
    writeAll(path, original);
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    ASSERT_EQ(ini.encoding(), IniFile::Encoding::Gbk);
    // Accepted here; the conflict is found only by save(), which looks at the file as a whole.
    ASSERT_TRUE(ini.setValue(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("1")));
    EXPECT_FALSE(ini.save());
    EXPECT_FALSE(ini.errorText().isEmpty());
    // The refused change stays pending, so the caller can see that it has not been stored.
    EXPECT_TRUE(ini.isModified());
    EXPECT_EQ(readAll(path), original);
}

// Such a file loads without error but takes no edits; a line added in a one-byte encoding would
// corrupt it.
TEST(IniFile, Utf16FileIsLeftAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.ini"));
    // The length is given because the text contains zero bytes, and a plain conversion would stop
    // at the first one, after "[". The digit 1 is written as \x31 since \0 followed by 1 would be
    // read as a single octal escape.
    const QByteArray wide("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\x31\0", 18);
    writeAll(path, wide);
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    EXPECT_FALSE(ini.setValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2")));
    EXPECT_EQ(readAll(path), wide);
}

// save() has to apply the pending change to what is on disk at that moment, not write back the
// copy from load().
TEST(IniFile, SaveKeepsEditsMadeByOthersMeanwhile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.ini"));
    writeAll(path, "[Versions]\r\nA=1\r\nB=1\r\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    ASSERT_TRUE(ini.setValue(QStringLiteral("Versions"), QStringLiteral("A"), QStringLiteral("2")));
    // Plays another program that changes B after the load. The result needs A=2 from here and B=5
    // from there; writing the loaded copy would put B back to 1.
    writeAll(path, "[Versions]\r\nA=1\r\nB=5\r\n");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readAll(path), QByteArray("[Versions]\r\nA=2\r\nB=5\r\n"));
}

// Each of these texts would read back as something else, so setValue refuses them before they
// become pending.
TEST(IniFile, RefusesTextsThatWouldBreakTheFile) {
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("d.ini")));
    ini.load();
    // The line break would split the value and add a second entry, b=c.
    EXPECT_FALSE(
        ini.setValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\r\nb=c")));
    // The bracket would end the header early; the next call's "k=x" would read back as key k with
    // value "x=1", and ";k" in the last one would turn the entry into a comment.
    EXPECT_FALSE(ini.setValue(QStringLiteral("S]"), QStringLiteral("k"), QStringLiteral("1")));
    EXPECT_FALSE(ini.setValue(QStringLiteral("S"), QStringLiteral("k=x"), QStringLiteral("1")));
    EXPECT_FALSE(ini.setValue(QStringLiteral("S"), QStringLiteral(";k"), QStringLiteral("1")));
    EXPECT_FALSE(ini.isModified());
}

TEST(IniFile, FailedWriteSaysWhy) {
    QTemporaryDir dir;
    // The parent folder does not exist and save() does not create it, which makes the write fail
    // whatever rights the test runs with.
    IniFile ini(dir.filePath(QStringLiteral("missing-folder/e.ini")));
    EXPECT_FALSE(ini.load());
    // A failed load() does not block editing, since a new file starts the same way.
    ASSERT_TRUE(ini.setValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2")));
    EXPECT_FALSE(ini.save());
    EXPECT_FALSE(ini.errorText().isEmpty());
    EXPECT_TRUE(ini.isModified()) << "the change is kept for a later attempt";
}
