/*
 * Checks the HTML page built from a head, a body and a table, byte for byte. Most tests call the
 * static `composePage` on bytes in memory, either with the shipped head and body or with a tiny
 * body written in the test, so that one rule shows at a time. `sampleTable` is the shared input,
 * and its odd texts (line breaks, markup characters, one text too many) are what the counts and
 * searches rely on. The last test goes through `writePage` and compares the file on disk with the
 * composed bytes.
 */
#include "HtmlTemplateWriter.h"
#include "shared/GbkCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report::output;

namespace {

// A file that can't be opened reads as empty, the same as an empty file, so callers that need the
// content must check for that themselves.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The macro has to be a string literal: it is joined to the path at compile time.
QString shippedTemplates() {
    return QStringLiteral(ARENA_BIN_DIR "/template");
}

QByteArray composeWithShipped(const TemplateTable &table, const QString &caption,
                              TemplateFlavour flavour = TemplateFlavour::Main) {
    return HtmlTemplateWriter::composePage(readFile(shippedTemplates() + "/head.htm"),
                                           readFile(shippedTemplates() + "/body.htm"), table,
                                           caption, flavour);
}

// A table of the shape the query tables record: captions with a line break, a cell with one.
TemplateTable sampleTable() {
    TemplateTable t;
    t.columnCount = 3;
    t.widths = {67, 40, 100};
    t.captions = {QStringLiteral("姓名"), QStringLiteral("单位\r\n名称"), QStringLiteral("成绩")};
    t.cellTexts = {QStringLiteral("张三"),         QStringLiteral("省队"),
                   QStringLiteral("10.5"),         QStringLiteral("李四"),
                   QStringLiteral("市队\r\n二队"), QStringLiteral("A&B <c>"),
                   QStringLiteral("王五")}; // a seventh text without a full row
    return t;
}

} // namespace

TEST(TemplatePage, MatchesTheGoldenBytes) {
    const QByteArray page = composeWithShipped(sampleTable(), QStringLiteral("2024_省队_名单"));
    const QString goldenPath = QStringLiteral(ARENA_TEST_DATA "/report/template_page.golden.htm");
    // With the variable set, the page just composed becomes the golden file, and the comparison
    // below then holds by construction. The block ends before the file is read, so that `out` is
    // closed and its bytes are on disk.
    if (qEnvironmentVariableIsSet("ARENA_UPDATE_GOLDEN")) {
        QFile out(goldenPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(page);
    }
    const QByteArray golden = readFile(goldenPath);
    // A missing golden file would otherwise show up only as a difference from empty bytes.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(page, golden);
}

TEST(TemplatePage, WidthNumbersScaleByOneAndAHalf) {
    TemplateTable t;
    t.columnCount = 10;
    for (int c = 0; c < 10; ++c) {
        t.widths << 67;
        t.captions << QStringLiteral("c");
        t.cellTexts << QStringLiteral("v");
    }
    const QByteArray body = "0\r\n1\r\nT=$Total_Width1000 t=$Total_Width750\r\n3\r\n"
                            "u=$Col_Width100 w=$Col_Width3200 q=$Col_Width75\r\n";
    const QByteArray page = HtmlTemplateWriter::composePage("", body, t, "", TemplateFlavour::Main);
    // The total is scaled from the sum of the widths: 10 * 67 = 670, times 1.5 is 1005. The 750
    // form takes three quarters of that, 753.75, cut to 753.
    EXPECT_TRUE(page.contains("T=1005 t=753\r\n"));
    // A column's width is cut to a whole number before the placeholder's own factor applies: 67 *
    // 1.5 = 100.5 becomes 100, then 100 * 32 = 3200 (not 3216) and 100 * 0.75 = 75. The line comes
    // out once for each of the ten columns.
    EXPECT_EQ(page.count("u=100 w=3200 q=75\r\n"), 10);
}

TEST(TemplatePage, RowsAlternateClassesAndDropIncompleteRows) {
    const QByteArray page = composeWithShipped(sampleTable(), "x");
    // Seven texts in three columns give two full rows, so each class marks the three cells of one
    // row.
    EXPECT_EQ(page.count("class=xl25>"), 3);
    EXPECT_EQ(page.count("class=xl26>"), 3);
    EXPECT_LT(page.indexOf("class=xl25>"), page.indexOf("class=xl26>"));
    // The page holds GBK bytes, so the name must be converted first; searching for it in another
    // encoding would find nothing even if the row were there.
    EXPECT_FALSE(page.contains(toGbk(QStringLiteral("王五"))));
    // The row tags carry their own line end: one CR LF each, no empty line after them.
    EXPECT_EQ(page.count("<tr height=24 style='mso-height-source:userset;height:18.0pt'>\r\n  <td"),
              2);
    EXPECT_EQ(page.count("</tr>\r\n"), 2 + 3); // two data rows and the template's own three
    EXPECT_FALSE(page.contains("\r\n\r\n"));
}

TEST(TemplatePage, LineBreaksDifferBetweenMainAndDetailsWriters) {
    const QByteArray main = composeWithShipped(sampleTable(), "x", TemplateFlavour::Main);
    const QByteArray details = composeWithShipped(sampleTable(), "x", TemplateFlavour::Details);
    // A text file's line ends: every line feed goes out as CR LF, the ones inside texts too.
    const struct {
        const QByteArray &page;
        const char16_t *expected;
    } cases[] = {
        {main, u"市队\r\n二队</td>"},
        {details, u"市队\r\n\r\n二队</td>"},
        {main, u">单位\r\r\n名称</td>"},
        {details, u">单位\r\n名称</td>"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(c.page.contains(toGbk(QString::fromUtf16(c.expected))))
            << QString::fromUtf16(c.expected).toStdString();
    // `i > 0` comes first so that a line feed at the very start fails the check instead of reading
    // before the array.
    for (const QByteArray &page : {main, details})
        for (qsizetype i = page.indexOf('\n'); i >= 0; i = page.indexOf('\n', i + 1))
            ASSERT_TRUE(i > 0 && page.at(i - 1) == '\r') << "bare line feed at " << i;
}

TEST(TemplatePage, ValuesAndCaptionAreEscaped) {
    const QByteArray page = composeWithShipped(sampleTable(), QStringLiteral("<b>&"));
    // The ampersand of `&lt;` is not escaped again, so a text's own ampersands must be replaced
    // before its angle brackets.
    EXPECT_TRUE(page.contains(">A&amp;B &lt;c&gt;</td>"));
    EXPECT_TRUE(page.contains(">&lt;b&gt;&amp;</td>"));
}

TEST(TemplatePage, ShortBodyGivesNoDataRowsAndThe22ndPlaceholderStays) {
    const QByteArray shortBody = "a\r\nb\r\n";
    EXPECT_EQ(
        HtmlTemplateWriter::composePage("H", shortBody, sampleTable(), "", TemplateFlavour::Main),
        "Ha\r\nb\r\n");

    TemplateTable one;
    one.columnCount = 1;
    one.widths = {10};
    one.cellTexts = {"v"};
    const QByteArray body = "0\r\n1\r\n" + QByteArray("$Total_Width1000|").repeated(22) + "\r\n";
    const QByteArray page =
        HtmlTemplateWriter::composePage("", body, one, "", TemplateFlavour::Main);
    // A width of 10 gives 15, filled in for the first 21 placeholders of the line only.
    EXPECT_TRUE(page.contains(QByteArray("15|").repeated(21) + "$Total_Width1000|\r\n"));
}

TEST(TemplatePage, WriterReportsMissingTemplatesAndEmptyTables) {
    QTemporaryDir dir;
    const QString page = dir.filePath("p.htm");
    EXPECT_EQ(
        HtmlTemplateWriter(dir.path()).writePage(page, sampleTable(), "x", TemplateFlavour::Main),
        TemplatePageResult::TemplateMissing);
    EXPECT_EQ(
        HtmlTemplateWriter(shippedTemplates()).writePage(page, {}, "x", TemplateFlavour::Main),
        TemplatePageResult::NothingToWrite);
    // Must stand before the successful write below, which creates this same file.
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_EQ(HtmlTemplateWriter(shippedTemplates())
                  .writePage(page, sampleTable(), "x", TemplateFlavour::Main),
              TemplatePageResult::Written);
    EXPECT_EQ(readFile(page), composeWithShipped(sampleTable(), "x"));
}
