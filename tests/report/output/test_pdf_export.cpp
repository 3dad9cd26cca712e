/*
 * Exports documents to PDF in a temporary directory and checks the saved file with external tools
 * that list its text and fonts. The shared fixture supplies the export context, whose callback
 * collects messages, and the status that each export call fills in; tests read the saved file's
 * name from that status. A successful export and a failed drawing both stay silent, while the
 * printer routes report through the callback. The paginator tests at the end need no file: they
 * check header and footer texts and the page geometry directly.
 */
#include "Oracles.h"
#include "PdfExporter.h"
#include "ReportPaginator.h"
#include "SampleDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace report::output;
using report::output::testing::isLowerCaseGuidName;
using report::output::testing::runTool;
using report::output::testing::tableDocument;

namespace {

// GoogleTest builds a new fixture for each test, so directory, messages and status never carry
// over from one test to the next.
struct PdfFixture : ::testing::Test {
    QTemporaryDir dir;
    QStringList messages;
    // Members are initialised in declaration order, so dir has to stay above context, which reads
    // its path here. The callback captures this and appends to messages.
    PdfExportContext context{dir.path(),
                             [this](ReportMessageKind, const QString &text) { messages << text; }};
    ReportExportStatus status;
};

} // namespace

TEST_F(PdfFixture, EngineRoadWritesEveryPageWithTitleTableAndPageText) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    // The 140 rows are there to fill at least three pages, so that a middle page is checked as
    // well as the first and last.
    auto doc = tableDocument(QStringLiteral("省运会报名表"), 140);
    ReportPageSettings page;
    QString printTitle = QStringLiteral("省运会名单");
    int pages = 0;
    PdfExporter::exportWithDocEngine(*doc, page, printTitle, context, status, &pages);

    ASSERT_EQ(status.state, ExportDone);
    EXPECT_FALSE(status.failed);
    EXPECT_EQ(status.fileName, dir.filePath(QStringLiteral("省运会名单.pdf")));
    ASSERT_GE(pages, 3);
    // pdftotext ends each page with a form feed, so page p is at index p - 1 and an empty piece
    // may follow the last page. That is why the size is only required to be at least the page
    // count.
    const QStringList text = runTool("pdftotext", {status.fileName, "-"}).split(u'\f');
    ASSERT_GE(text.size(), pages);
    for (int p = 1; p <= pages; ++p) {
        const QString &pageText = text.at(p - 1);
        EXPECT_TRUE(pageText.contains(QStringLiteral("第%1页/共%2页").arg(p).arg(pages))) << p;
        EXPECT_TRUE(pageText.contains(QStringLiteral("省运会名单"))) << p; // header title
        EXPECT_TRUE(pageText.contains(QStringLiteral("生成时间:"))) << p;
    }
    EXPECT_TRUE(text.first().contains(QStringLiteral("省运会报名表")));
    EXPECT_TRUE(text.first().contains(QStringLiteral("选手与单位"))); // no radicals in copied text
    // The page on which the text for 140 lands depends on the layout, so all pages are joined
    // before the search.
    EXPECT_TRUE(text.join("").contains(QStringLiteral("单位140")));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PdfFixture, FontsAreEmbedded) {
    ARENA_REQUIRE_ORACLE("pdffonts");
    auto doc = tableDocument(QStringLiteral("Fonts 字体"), 3);
    const QString file = dir.filePath("fonts.pdf");
    ASSERT_TRUE(PdfExporter::writePdf(*doc, {}, file));
    // The first two lines are the column titles and a row of dashes. More than two lines are
    // therefore needed for a font to be listed, and mid(2) skips both.
    const QStringList lines = runTool("pdffonts", {file}).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2) << "no fonts listed";
    for (const QString &line : lines.mid(2)) {
        // Columns: name type encoding emb sub uni object ID; "emb" is the 4th from the end.
        const QStringList cols = line.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(cols.size(), 7);
        // Counting starts at the end because a type such as "CID TrueType" splits into two words.
        // The object ID also takes two words, number and generation, so a line of nine words has
        // "emb" at index 9 - 5 = 4.
        EXPECT_EQ(cols.at(cols.size() - 5), "yes") << line.toStdString();
    }
}

TEST_F(PdfFixture, UntitledDocumentGetsLowerCaseGuidNameAndKeepsIt) {
    auto doc = tableDocument(QStringLiteral("t"), 2);
    QString printTitle;
    // The title is passed by reference: it goes in empty and comes back holding the generated
    // name, which is also the base name of the saved file.
    PdfExporter::exportWithDocEngine(*doc, {}, printTitle, context, status);
    ASSERT_EQ(status.state, ExportDone);
    EXPECT_TRUE(isLowerCaseGuidName(printTitle)) << printTitle.toStdString();
    EXPECT_EQ(status.fileName, dir.filePath(printTitle + ".pdf"));
}

TEST_F(PdfFixture, FailedDrawingLeavesTheOldFileAndReportsNothing) {
    const QString existing = dir.filePath("keep.pdf");
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    QTextDocument empty; // no pages: nothing to draw
    QString printTitle = QStringLiteral("keep");
    PdfExporter::exportWithDocEngine(empty, {}, printTitle, context, status);
    // The failed flag marks the failure; the state is ExportWordRunning and does not reach
    // ExportDone.
    EXPECT_EQ(status.state, ExportWordRunning);
    EXPECT_TRUE(status.failed);
    EXPECT_TRUE(messages.isEmpty());
    // Reopening reads the file from disk again, so this shows that the failed export neither
    // truncated nor replaced it.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
}

TEST_F(PdfFixture, PagesWithoutDecorationsHaveNoHeaderNorFooter) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    auto doc = tableDocument(QStringLiteral("报名表"), 3);
    ReportPageSettings page;
    page.decorations = false;
    QString printTitle = QStringLiteral("无页眉");
    PdfExporter::exportWithDocEngine(*doc, page, printTitle, context, status, nullptr);
    ASSERT_EQ(status.state, ExportDone);
    const QString text = runTool("pdftotext", {status.fileName, "-"});
    // Finding body text first proves that the extraction worked; otherwise the two absence checks
    // below would pass on empty output.
    EXPECT_TRUE(text.contains(QStringLiteral("报名表"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("生成时间:")));
    EXPECT_FALSE(text.contains(QStringLiteral("第1页")));
}

TEST_F(PdfFixture, PrinterRoadsAnswerWithTheirFailure) {
    QString printTitle = QStringLiteral("x");
    PdfExporter::exportWithPrinterClassic(printTitle, context, status);
    EXPECT_EQ(status.state, ExportWordRunning);
    EXPECT_TRUE(status.failed);
    PdfExporter::exportWithPrinterQueue(printTitle, context, status);
    // The list is compared after both calls, so it also fixes the order and allows just one
    // message per call.
    EXPECT_EQ(messages,
              (QStringList{QStringLiteral("无法启动PDFCreator,可能尚未安装或文件已经损坏！"),
                           QStringLiteral("PDFCreator.JobQueue: not available")}));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
}

TEST(ReportPaginator, DecorationTextsFollowLanguageAndPageKind) {
    QTextDocument doc;
    doc.setPlainText("x");
    ReportPageSettings page;
    // A fixed time makes the stamp predictable, and 9:05 also shows that the hour is padded to 09.
    page.timeStamp = QDateTime(QDate(2024, 5, 1), QTime(9, 5));
    const struct {
        bool bulletin;
        int language;
        const char16_t *stamp;
        // In these rows language 0 gives the Chinese texts, while 1 and 2 give English ones. The
        // bulletin flag changes the label of the time stamp but not the page text.
        const char16_t *pageText;
    } cases[] = {
        {false, 0, u"生成时间:2024-05-01 09:05", u"第1页/共1页"},
        {false, 1, u"Saved:2024-05-01 09:05", u"Page:1/1"},
        {true, 0, u"报表时间:2024-05-01 09:05", u"第1页/共1页"},
        {true, 2, u"Created:2024-05-01 09:05", u"Page:1/1"},
    };
    for (const auto &c : cases) {
        page.bulletin = c.bulletin;
        page.language = c.language;
        const ReportPaginator paginator(doc, page);
        EXPECT_EQ(paginator.timeStampText(), QString::fromUtf16(c.stamp));
        EXPECT_EQ(paginator.pageText(1), QString::fromUtf16(c.pageText));
    }
}

TEST(ReportPaginator, MarginsGiveThePrintAreaAndLandscapeTurnsThePaper) {
    QTextDocument doc;
    doc.setPlainText("x");
    ReportPageSettings page;
    page.bottomMarginMm = 20;
    const ReportPaginator portrait(doc, page);
    // The print area is measured in units of 600 per inch, so 8 mm is 8 * 600 / 25.4 = 188.98
    // units. The bottom edge is counted from the top of the 297 mm sheet: 277 mm gives 6543.31.
    EXPECT_NEAR(portrait.printArea().left(), 8 * 600 / 25.4, 0.01);
    EXPECT_NEAR(portrait.printArea().bottom(), (297 - 20) * 600 / 25.4, 0.01);
    page.orientation = 1;
    const ReportPaginator landscape(doc, page);
    EXPECT_GT(landscape.paperSize().width(), landscape.paperSize().height());
    EXPECT_EQ(landscape.pageLayout().orientation(), QPageLayout::Landscape);
}
