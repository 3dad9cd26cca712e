// The PDF file around the pages: its document information.
#include "PdfExporter.h"
#include "SampleDocuments.h"

#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace report::output;
using report::output::testing::runTool;

TEST(PdfDocument, InformationNamesTitleAndAuthor) {
    QTemporaryDir dir;
    auto doc = report::output::testing::tableDocument(QStringLiteral("名单"), 2);
    ReportPageSettings page;
    page.title = QStringLiteral("省运会名单");
    const QString file = dir.filePath(QStringLiteral("info.pdf"));
    ASSERT_TRUE(PdfExporter::writePdf(*doc, page, file));
    // pdfinfo pads each label to a fixed column, so the strings below must match its run of spaces
    // exactly.
    const QString info = runTool(QStringLiteral("pdfinfo"), {file});
    // Empty output has to stop the test here, because the check that no Creator line exists would
    // pass on no text at all.
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo did not run";
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           省运会名单"))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Tarveloc"))) << qPrintable(info);
    EXPECT_FALSE(info.contains(QStringLiteral("Creator:"))) << qPrintable(info);
}
