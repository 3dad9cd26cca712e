/*
 * Checks how a save's target name is formed: cutting or adding an extension, and fitting a title
 * into a file name within byte limits. What titledFileName returns depends on the files already in
 * the folder, so the tests that create files work in a temporary one, and a file made there can
 * change the next result. The last test covers the GBK conversion instead.
 */
#include "ExportNames.h"
#include "shared/GbkCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report::output;

TEST(ExportNames, FileNameBaseCutsOnlyTheExtensionOfTheNamePart) {
    // A dot in a folder such as my.reports must not count, and of several dots in the name part
    // the last one cuts: a.b.htm gives a.b.
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"/home/u/my.reports/list", "/home/u/my.reports/list"},
        {"/home/u/my.reports/list.xls", "/home/u/my.reports/list"},
        {"/tmp/a.b.htm", "/tmp/a.b"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileNameBase(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(ExportNames, GuidNameHasTheFixedShape) {
    const QString name = newGuidFileName();
    // Groups of 8, 4, 4, 4 and 12 digits with four hyphens make 36. The pattern takes letters in
    // the third group in lower case only, in the others in upper case only.
    ASSERT_EQ(name.size(), 36);
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
            .match(name)
            .hasMatch())
        << name.toStdString();
    EXPECT_NE(name, newGuidFileName());
}

TEST(ExportNames, ATargetIsTheChosenNameWholeWithTheRoadsOwnExtension) {
    const struct {
        const char *name, *pdf, *excelBase, *word;
    } cases[] = {
        {"/r/验收.doc说明", "/r/验收.doc说明.PDF", "/r/验收.doc说明", "/r/验收.doc说明.doc"},
        {"/r/report.txt", "/r/report.txt.PDF", "/r/report.txt", "/r/report.txt.doc"},
        {"/r/a.docs/report", "/r/a.docs/report.PDF", "/r/a.docs/report", "/r/a.docs/report.doc"},
        {"/r/成绩.pdf", "/r/成绩.pdf", "/r/成绩.pdf", "/r/成绩.pdf.doc"},
        {"/r/成绩.XLS", "/r/成绩.XLS.PDF", "/r/成绩", "/r/成绩.XLS.doc"},
        {"/r/report.DoC", "/r/report.DoC.PDF", "/r/report.DoC", "/r/report.DoC"},
        {"/r/b.docx", "/r/b.docx.PDF", "/r/b.docx", "/r/b.docx"},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        // Extensions match in any case but only at the very end: 成绩.pdf gains no second .PDF and
        // 成绩.XLS loses its ending, while .doc说明 is no extension.
        EXPECT_EQ(withExtension(name, ".PDF"), QString::fromUtf8(c.pdf));
        EXPECT_EQ(withoutExtension(name, ".xls"), QString::fromUtf8(c.excelBase));
        EXPECT_EQ(wordTargetName(name), QString::fromUtf8(c.word));
    }
}

// A title of `count` Chinese characters, three bytes each in a file name.
QString longTitle(int count) {
    QString title;
    // Consecutive code points make a shorter title the beginning of a longer one, so longTitle(83)
    // is what a cut longTitle(90) must leave.
    for (int i = 0; i < count; ++i)
        title += QChar(0x4E00 + i);
    return title;
}

TEST(ExportNames, ATitleTooLongForAFileNameLosesWholeCharactersAtItsEnd) {
    QTemporaryDir folder;
    const QString emoji = QStringLiteral("\U0001F3C3"); // four bytes, two UTF-16 units
    // Title and extension share 255 bytes: 84 characters with .pdf would need 256. After 247 x the
    // emoji fills the limit exactly; after 249 it would make 257, and the cut stays there although
    // yy would still fit.
    const struct {
        QString title, extension, name; // the name expected, without the folder
    } cases[] = {
        {longTitle(80), ".pdf", longTitle(80) + ".pdf"}, // 244 bytes: as it is
        {longTitle(90), ".pdf", longTitle(83) + ".pdf"}, // 83 x 3 + 4 = 253
        {longTitle(90), ".Xls", longTitle(83) + ".Xls"},
        {"a" + longTitle(90), ".doc", "a" + longTitle(83) + ".doc"},
        // 249 bytes of ASCII, then a character of four: it does not fit and is not split
        {QString(249, 'x') + emoji + "yy", ".pdf", QString(249, 'x') + ".pdf"},
        {QString(247, 'x') + emoji + "yy", ".pdf", QString(247, 'x') + emoji + ".pdf"},
    };
    for (const auto &c : cases) {
        const QString file = titledFileName(folder.path(), c.title, c.extension);
        EXPECT_EQ(QFileInfo(file).path(), folder.path());
        EXPECT_EQ(QFileInfo(file).fileName(), c.name) << c.title.size();
        // Counted in encoded bytes, because QString::size() gives UTF-16 units, only 87 for 83
        // characters and .pdf.
        EXPECT_LE(QFile::encodeName(QFileInfo(file).fileName()).size(), kMaxFileNameBytes);
        QFile written(file);
        EXPECT_TRUE(written.open(QIODevice::WriteOnly)) << "the file system takes the name";
        written.remove();
    }
}

TEST(ExportNames, AShortenedNameThatIsTakenGetsANumberAndAFittingOneIsReplaced) {
    QTemporaryDir folder;
    const auto touch = [](const QString &file) { QFile(file).open(QIODevice::WriteOnly); };
    const QString fitting = titledFileName(folder.path(), QStringLiteral("成绩表"), ".pdf");
    touch(fitting);
    EXPECT_EQ(titledFileName(folder.path(), QStringLiteral("成绩表"), ".pdf"), fitting)
        << "the roads replace a file of the whole title";

    // Two titles that begin alike: the second must not replace the first one's file.
    const QString first = titledFileName(folder.path(), longTitle(90), ".pdf");
    touch(first);
    // The number takes its room from the title: 83 characters with (2).pdf would need 256 bytes,
    // 82 need 253.
    const QString second = titledFileName(folder.path(), longTitle(90) + "乙", ".pdf");
    EXPECT_EQ(QFileInfo(second).fileName(), longTitle(82) + "(2).pdf");
    // This file must exist before the next call, which then finds both earlier names taken and
    // moves on to (3).
    touch(second);
    EXPECT_EQ(QFileInfo(titledFileName(folder.path(), longTitle(91), ".pdf")).fileName(),
              longTitle(82) + "(3).pdf");
}

TEST(ExportNames, EachBoundIsTakenToTheByte) {
    QTemporaryDir folder;
    const QString tmp = QStringLiteral("/tmp/reports"); // 13 bytes with its separator
    const struct {
        const char *what;
        QString folder;
        // A pathBytes of 0 sets no bound on the path. With 192 d, folder and separator take 194
        // bytes, and one byte of title plus .pdf reaches 199.
        int titleBytes, pathBytes, keptBytes; // the title's bytes kept in the name
    } cases[] = {
        {"a name of 255 bytes", folder.path(), 251, 0, 251},
        {"a name of 256 bytes", folder.path(), 252, 0, 251},
        {"a path of 199 bytes", tmp, 182, 199, 182},
        {"a path of 200 bytes", tmp, 183, 199, 182},
        // The folder leaves room for exactly one byte of the title; with none left, the file
        // system's bound alone holds.
        {"one byte of room", "/" + QString(192, 'd'), 30, 199, 1},
        {"no room", "/" + QString(193, 'd'), 300, 199, 251},
    };
    for (const auto &c : cases) {
        const QString file =
            titledFileName(c.folder, QString(c.titleBytes, 'x'), ".pdf", c.pathBytes);
        EXPECT_EQ(file, QDir(c.folder).filePath(QString(c.keptBytes, 'x') + ".pdf")) << c.what;
    }
}

TEST(ExportNames, ABoundOnTheWholePathShortensTheTitleFurther) {
    const QString folder = QStringLiteral("/tmp/reports"); // 13 bytes with its separator
    const QString file = titledFileName(folder, longTitle(90), ".doc", 199);
    EXPECT_EQ(file, folder + "/" + longTitle(60) + ".doc"); // 13 + 180 + 4 bytes; 61: 200
    EXPECT_EQ(titledFileName(folder, QStringLiteral("短"), ".doc", 199), folder + "/短.doc");
    // A folder that leaves no room for a character keeps the file system's bound only.
    const QString deep = "/" + QString(220, 'd');
    // Folder and separator already take 222 bytes, over the 199 allowed.
    EXPECT_EQ(titledFileName(deep, longTitle(90), ".doc", 199),
              deep + "/" + longTitle(83) + ".doc");
}

TEST(GbkCodec, RoundTripsChineseAndMarksWhatGbkCannotHold) {
    const QString text = QStringLiteral("第1页/共3页 健儿");
    // The literal is split before 1 and 3 because a hex escape would swallow a digit that follows
    // it.
    EXPECT_EQ(toGbk(text), QByteArray("\xB5\xDA"
                                      "1"
                                      "\xD2\xB3/\xB9\xB2"
                                      "3"
                                      "\xD2\xB3 \xBD\xA1\xB6\xF9"));
    EXPECT_EQ(fromGbk(toGbk(text)), text);
    // The two UTF-16 units of U+1F600 must give one reference, its code point in decimal.
    EXPECT_EQ(toGbk(QStringLiteral("a\U0001F600b"), GbkUnmappable::HtmlReference),
              QByteArray("a&#128512;b"));
}
