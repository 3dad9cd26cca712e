/*
 * Runs the save, open and Excel functions of ReportFileCommands against a temporary folder, then
 * checks the files written, the messages given and the export status left behind. The fixture
 * holds one small table document, the save source that points at it, and a context whose callback
 * collects message texts, so that a test can compare the whole list. The office program's path
 * leads nowhere unless a test puts a fake program in its place. Written files are read back as
 * ODF, as HTML text or through ReportFileCommands::open.
 */
#include "OdtReadBack.h"
#include "ReportFileCommands.h"
#include "ReportStyles.h"
#include "SampleDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

using namespace report::output;
using report::output::testing::OdtDocument;
using report::output::testing::odtPoints;
using report::output::testing::readOdtFile;
using report::output::testing::tableDocument;

namespace {

// GoogleTest builds a new fixture for each test, so the folder, the messages and the status start
// empty and no test sees another's files.
struct FileCommandsFixture : ::testing::Test {
    QTemporaryDir dir;
    QStringList messages;
    OfficeContext context;
    ReportExportStatus status;
    std::unique_ptr<QTextDocument> doc = tableDocument(QStringLiteral("报名表"), 3);
    SaveSource source;

    void SetUp() override {
        // A path inside the fixture's own new folder is missing on every machine, whether or not
        // an office program is installed there.
        context.office.sofficePath = dir.filePath("missing/soffice");
        // The kind of message is dropped; the tests compare texts and their order.
        context.messages = [this](ReportMessageKind, const QString &text) { messages << text; };
        // The source holds a plain pointer, and the fixture's doc stays the owner; a test that
        // replaces doc must set this again.
        source.document = doc.get();
        // The two titles differ so that a test can tell which one was used: the HTML save must
        // show the document title.
        source.printTitle = QStringLiteral("名单");
        source.documentTitle = QStringLiteral("查询结果");
    }
};

} // namespace

TEST_F(FileCommandsFixture, SaveAsWordCarriesThePageSetUpButNoHeaderOrFooter) {
    context.office.sofficePath = report::output::testing::fakeOfficeProgram(dir.path());
    // The listing below allows report.doc alone, so the save goes to a folder apart from the one
    // handed to the fake program.
    QTemporaryDir out;
    source.orientation = 1;
    ASSERT_TRUE(ReportFileCommands::saveAs(SaveFileType::Word, out.filePath("report.doc"), source,
                                           status, context));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{"report.doc"});
    // The fake office program keeps the document it was given as it is.
    const OdtDocument odt = readOdtFile(out.filePath("report.doc"));
    ASSERT_TRUE(odt.ok) << odt.error.toStdString();
    EXPECT_EQ(odt.pageLayout.value("style:print-orientation"), "landscape");
    for (const char *margin : {"fo:margin-left", "fo:margin-right"})
        EXPECT_EQ(odtPoints(odt.pageLayout.value(margin)), 40) << margin;
    // With no header or footer the full 60 points are page margin. With them the margin is 30 and
    // the header or footer area takes the other 30.
    for (const char *margin : {"fo:margin-top", "fo:margin-bottom"})
        EXPECT_EQ(odtPoints(odt.pageLayout.value(margin)), 60) << margin;
    ASSERT_EQ(odt.tables.size(), 1);
    EXPECT_EQ(odt.tables[0].rows.last().first().text, QStringLiteral("选手3"));
    EXPECT_TRUE(odt.header.isEmpty());
    EXPECT_TRUE(odt.footer.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

// A workbook into a folder that does not exist: both Excel roads write nothing, the folder's
// missing is said unless the road is the quiet export into a chosen folder.
TEST_F(FileCommandsFixture, AnExcelSaveIntoAMissingFolderSaysSoUnlessItsRoadIsQuiet) {
    const QString nowhere = dir.filePath("no/such/folder/r");
    // The message names the file with the ending that the export adds: ".../folder/r" is reported
    // as ".../folder/r.xls".
    const QString said = QStringLiteral("文件夹不存在，未能保存：") + nowhere + ".xls";
    source.table.columnCount = 1;
    source.table.cellTexts = {QStringLiteral("选手1")};
    const struct {
        bool templateTable, quiet;
        QStringList expected;
    } cases[] = {
        {false, false, {said}}, {true, false, {said}}, {false, true, {}}, {true, true, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.templateTable) + std::to_string(c.quiet));
        messages.clear();
        status = {};
        // Both flags go together: a template table without filled cells ends earlier and says
        // nothing, so the missing folder would never be reported.
        source.templateExportable = source.tableFilled = c.templateTable;
        context.quietTarget = c.quiet;
        ReportFileCommands::saveExcelTo(nowhere, source, status, context);
        EXPECT_EQ(messages, c.expected);
        // The quiet road drops the message only; the status must still tell the caller that the
        // export failed.
        EXPECT_TRUE(status.failed);
        EXPECT_TRUE(status.fileName.isEmpty());
        // Looking for the topmost missing folder shows that no part of the path was created on the
        // way.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("no")));
    }
}

TEST_F(FileCommandsFixture, HtmlTypeWritesExactlyTheChosenFileWithTitleAndPictures) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The image format below refers to the picture by name, so the resource has to be registered
    // under that same "logo".
    doc->addResource(QTextDocument::ImageResource, QUrl("logo"), picture);
    QTextImageFormat img;
    img.setName("logo");
    QTextCursor(doc.get()).insertImage(img);

    const QString file = dir.filePath("report.htm");
    ASSERT_TRUE(ReportFileCommands::saveAs(SaveFileType::Html, file, source, status, context));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<title>查询结果</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("选手3")));
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"data:image/png;base64,")));
    // The picture travels inside the page as a data URI, so no picture file may appear beside it,
    // and the ".htm" ending stays as chosen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.htm"});
    EXPECT_TRUE(messages.isEmpty());
}

// The save's title names the page in place of the document's own, as text of the page: "&" and
// "<" in it end neither the title nor the head.
TEST_F(FileCommandsFixture, HtmlPageTakesTheSavesTitleAsText) {
    // In the last case the save has no title: the page then gets no title element at all, and the
    // document's own title does not step in.
    const struct {
        QString own, title, expected;
    } cases[] = {
        {{}, QStringLiteral("查询结果"), QStringLiteral("<title>查询结果</title>")},
        {QStringLiteral("旧标题"), QStringLiteral("田径&游泳<决赛>"),
         QStringLiteral("<title>田径&amp;游泳&lt;决赛&gt;</title>")},
        {QStringLiteral("旧标题"), {}, {}},
    };
    for (const auto &c : cases) {
        doc->setMetaInformation(QTextDocument::DocumentTitle, c.own);
        const QString html = QString::fromUtf8(ReportFileCommands::documentHtml(*doc, c.title));
        EXPECT_EQ(html.count(QStringLiteral("<title>")), c.expected.isEmpty() ? 0 : 1)
            << html.left(300).toStdString();
        if (!c.expected.isEmpty()) {
            EXPECT_TRUE(html.contains(c.expected)) << html.left(300).toStdString();
        }
        // The first case has no title of its own and must be skipped, since contains() is true for
        // an empty string.
        EXPECT_FALSE(!c.own.isEmpty() && html.contains(c.own)) << c.own.toStdString();
        // The document belongs to the caller, so its own title must be unchanged after the page is
        // made.
        EXPECT_EQ(doc->metaInformation(QTextDocument::DocumentTitle), c.own);
        EXPECT_TRUE(html.contains(QStringLiteral("选手3")));
    }
}

TEST_F(FileCommandsFixture, WritersThatFailShowSaveErrorWithItsCause) {
    const QString nowhere = dir.filePath("no/such/folder/r");
    for (SaveFileType type : {SaveFileType::Html, SaveFileType::OwnFormat, SaveFileType::Rtf})
        EXPECT_FALSE(ReportFileCommands::saveAs(type, nowhere, source, status, context));
    // One message for each of the three types, with the path as it was given: no ending is added
    // here, unlike the Excel save.
    EXPECT_EQ(messages,
              QStringList(3, QStringLiteral("保存出错!\r文件夹不存在，未能保存：") + nowhere));
}

TEST_F(FileCommandsFixture, OwnFormatSavesAndOpensIntoAScratchDocument) {
    const QString file = dir.filePath("r.rvf");
    ASSERT_TRUE(ReportFileCommands::saveAs(SaveFileType::OwnFormat, file, source, status, context));
    QTextDocument scratch;
    ReportStyleSheet sheet;
    ASSERT_TRUE(ReportFileCommands::open(OpenFileType::OwnFormat, file, scratch, sheet, context));
    EXPECT_EQ(scratch.toPlainText(), doc->toPlainText());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FileCommandsFixture, TheFilterIndexNotTheExtensionChoosesTheReader) {
    const QString file = dir.filePath("r.rvf");
    ASSERT_TRUE(ReportFileCommands::saveAs(SaveFileType::OwnFormat, file, source, status, context));
    QTextDocument scratch;
    ReportStyleSheet sheet;
    // Under the Word filter the file goes to the office program, which is missing here.
    EXPECT_FALSE(ReportFileCommands::open(OpenFileType::Word, file, scratch, sheet, context));
    // The file itself is good, as the test before this one opens such a file, so only the chosen
    // type can cause the failure.
    EXPECT_EQ(messages, QStringList{QStringLiteral("导入文件出错")});
    EXPECT_TRUE(scratch.isEmpty());
}

TEST_F(FileCommandsFixture, TemplateTableWithoutRecordedCellsWritesNothing) {
    source.templateExportable = true;
    source.tableFilled = false;
    ReportFileCommands::saveExcelTo(dir.filePath("x"), source, status, context);
    EXPECT_EQ(status.state, ExportIdle);
    EXPECT_TRUE(status.failed); // nothing is coming: a waiting export stops at once
    // Cleared so that the failure seen next is set by saveToExcel and not left over from the first
    // call.
    status = {};
    QString title = source.printTitle;
    ReportFileCommands::saveToExcel(source, title, dir.path(), status, context);
    EXPECT_TRUE(status.failed);
    // Both calls were pointed at this folder, so one listing covers them both.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST(FileCommandsFilters, FrameFiltersBecomeQtFiltersInTheSameOrder) {
    // The order matters because the position of the chosen filter decides the file type.
    EXPECT_EQ(ReportFileCommands::toQtFilter(ReportFileCommands::openFilter()),
              QStringLiteral("Word文档 (*.Doc);;内部格式文档 (*.rvf)"));
    EXPECT_EQ(ReportFileCommands::toQtFilter(ReportFileCommands::saveFilter()).split(";;").size(),
              5);
}
