// The tests' reader of .xls workbooks: every valid workbook reads, with its cells' kinds, also one
// whose text fills a cell to the format's bound (32 767 characters, held in continued records).
#include "Oracles.h"
#include "XlsSheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A flat OpenDocument sheet of two rows, saved as .xls by the office program.
QString workbookWith(const QTemporaryDir &dir, const QString &longText) {
    // %1 is the value type, %2 an optional further attribute and %3 the visible text. The
    // arguments are filled in together, so a percent sign inside a text is not taken for a place
    // marker.
    const QString cell = QStringLiteral("<table:table-cell office:value-type=\"%1\"%2><text:p>%3"
                                        "</text:p></table:table-cell>");
    const QString sheet =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document "
            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
            "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\"><office:body>"
            "<office:spreadsheet><table:table table:name=\"S\"><table:table-row>%1%2"
            "</table:table-row><table:table-row>%3%4</table:table-row></table:table>"
            "</office:spreadsheet></office:body></office:document>")
            .arg(cell.arg("string", "", QStringLiteral("姓名")),
                 cell.arg("float", " office:value=\"847\"", "847"),
                 cell.arg("string", "", longText), cell.arg("string", "", "007"));
    QFile file(dir.filePath("book.fods"));
    // An empty path tells the caller that the source could not be written.
    if (!file.open(QIODevice::WriteOnly) || file.write(sheet.toUtf8()) < 0)
        return {};
    // Closing flushes the buffered text, so the office program finds the whole file.
    file.close();
    return arena::test::officeConverted(file.fileName(), "xls", dir.path());
}

TEST(XlsSheetReader, ReadsAWorkbookWhoseCellHoldsTheLongestText) {
    ARENA_REQUIRE_ORACLE("soffice");
    QTemporaryDir dir;
    // The character needs two bytes in UTF-16, so the text takes 65 534 bytes, far beyond the 8
    // 224 that one record can hold.
    const QString longText(32767, QChar(u'长'));
    const arena::test::XlsSheet sheet = arena::test::readXlsSheet(workbookWith(dir, longText));
    // These two checks end the test before cells are looked up in a sheet that was not read.
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    ASSERT_EQ(sheet.rows.size(), 2);
    EXPECT_EQ(sheet.rowText(0), QStringLiteral("姓名|847"));
    EXPECT_EQ(sheet.at(0, 1).kind, arena::test::XlsCell::Number);
    EXPECT_EQ(sheet.at(1, 0).text, longText);
    EXPECT_EQ(sheet.at(1, 1).kind, arena::test::XlsCell::Text);
    // Saved as a string, so it has to keep its zeros and stay Text, while 847 in the first row is
    // a Number.
    EXPECT_EQ(sheet.at(1, 1).text, QStringLiteral("007"));
}

TEST(XlsSheetReader, AFileThatIsNoWorkbookIsAnError) {
    ARENA_REQUIRE_ORACLE("soffice");
    QTemporaryDir dir;
    // Nothing creates this file, so the reader has to report the failure through error.
    EXPECT_FALSE(arena::test::readXlsSheet(dir.filePath("none.xls")).error.isEmpty());
}

} // namespace
