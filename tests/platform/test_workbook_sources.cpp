// Workbooks as users drop them: .xlsx, .xls, HTML tables and 2003 XML sheets saved as ".xls",
// told apart by content and read to the same texts.

#include "platform/HtmlTableReader.h"
#include "platform/Workbook.h"
#include "platform/WorkbookFormat.h"
#include "platform/XmlSpreadsheetReader.h"

#include "shared/GbkCodec.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Checks the workbook readers at two levels. The parameterised suite opens four fixture files
// through openWorkbook and compares each with one shared table of cell texts, so the four forms
// must agree with one another. The other tests hand bytes or markup built in place straight to the
// format sniffer, the text decoder and the two markup parsers, which pins spans, entities, typed
// values and failure reasons without files. A parser reports failure by a false result plus a
// reason text, which the tests print when a parse that should succeed does not.
QString fixture(const char *name) {
    return QStringLiteral(ARENA_TEST_DATA "/imports/") + QString::fromUtf8(name);
}

// One expected cell, with row and column counted from 1 as cellText takes them. The text is UTF-8,
// the encoding toStdString() gives, so the two compare directly.
struct CellCase {
    int row, column;
    const char *text;
};

// The example athlete list; the heading spans A1:G1, so B1 reads empty.
const CellCase kList[] = {
    {1, 1, "2026年青少年运动员注册名单"},
    {1, 2, ""},
    {2, 1, "姓名"},
    {2, 4, "出生日期"},
    {2, 7, "备注"},
    {3, 1, "张小明"},
    {3, 2, "某市体育局"},
    {3, 4, "2012-03-05"},
    {3, 6, "110101201203051234"},
    {3, 7, ""},
    {4, 3, "女"},
    {4, 4, "2011-11-20"},
    {4, 7, "重复"},
    {5, 4, "2013-07-01"},
    {5, 5, "体操"},
    {5, 6, ""},
    {5, 7, "无证件"},
    {6, 1, ""},
};

class ExampleList : public ::testing::TestWithParam<const char *> {};

} // namespace

TEST_P(ExampleList, ReadsTheActiveSheetToThePinnedTexts) {
    const WorkbookOpen opened = openWorkbook(fixture(GetParam()));
    // Any code but 0 has to end the test here, since the next line dereferences the workbook.
    ASSERT_EQ(opened.code, 0) << opened.reason.toStdString();
    const Workbook &sheet = *opened.workbook;
    // The sheet name of the HTML fixture is left unchecked; the other three must give 名单.
    if (QString::fromUtf8(GetParam()) != u"athletes_html.xls")
        EXPECT_EQ(sheet.activeSheetName(), QStringLiteral("名单"));
    // Five rows although the table also asks for row 6: a cell past the last row must read empty
    // instead of failing.
    EXPECT_EQ(sheet.rowCount(), 5);
    EXPECT_EQ(sheet.columnCount(), 7);
    for (const CellCase &c : kList)
        EXPECT_EQ(sheet.cellText(c.row, c.column).toStdString(), c.text)
            << "row " << c.row << " column " << c.column;
}

INSTANTIATE_TEST_SUITE_P(Forms, ExampleList,
                         ::testing::Values("athletes.xlsx", "athletes.xls", "athletes_html.xls",
                                           "athletes_xml.xls"));

TEST(WorkbookFormat, IsToldByContent) {
    const struct {
        const char *name;
        QByteArray head;
        // Three inputs open with an XML declaration and differ in their root element, so the
        // declaration alone cannot settle the format.
        WorkbookFormat format;
    } cases[] = {
        {"zip", QByteArray("PK\x03\x04rest", 8), WorkbookFormat::Xlsx},
        {"compound", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), WorkbookFormat::Xls},
        {"html page", "\r\n  <HTML><body><table>", WorkbookFormat::Html},
        {"bare table", "<table><tr><td>1</td></tr></table>", WorkbookFormat::Html},
        {"xhtml", "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\">",
         WorkbookFormat::Html},
        {"xml spreadsheet",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<Workbook "
         "xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">",
         WorkbookFormat::XmlSpreadsheet},
        {"other xml", "<?xml version=\"1.0\"?><root/>", WorkbookFormat::Unknown},
        {"text", "姓名,单位\n", WorkbookFormat::Unknown},
        {"empty", "", WorkbookFormat::Unknown},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sniffWorkbookFormat(c.head), c.format) << c.name;
}

// One cell in four byte forms. GBK has to be recognised without a declaration, and a gb2312
// declaration must still decode what toGbk wrote.
TEST(WorkbookFormat, MarkupTextEncodings) {
    const QString text = QStringLiteral("<td>某市体育局</td>");
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"utf-8", text.toUtf8()},
        {"utf-8 with BOM", "\xEF\xBB\xBF" + text.toUtf8()},
        {"gbk undeclared", toGbk(text)},
        {"gb2312 declared", "<meta charset=\"gb2312\">" + toGbk(text)},
    };
    // Compares the end of the text, because the last case keeps its meta tag in front of the cell.
    for (const auto &c : cases)
        EXPECT_TRUE(decodeMarkupText(c.bytes).endsWith(text)) << c.name;
}

// The rowspan holds column 1 of row 2, so 丁 lands in column 2 and 戊 in column 3; the colspan moves
// 丙 to column 4. Places a span covers read empty.
TEST(HtmlTable, PlacesSpannedCellsAndCleansTexts) {
    // The td inside the script's string must not become a cell, and the nested table is flattened
    // into its outer cell as "内 表".
    const QString html = QStringLiteral(
        "<html><head><style>td{}</style><script>var s='<td>x</td>';</script></head><body>"
        "<table><tr><td rowspan=2>甲</td><td colspan='2'>乙</td><td>丙</td></tr>"
        "<tr><td>丁<td>戊</tr>" // unclosed cells
        "<tr><th>  多个   空格 </th><td>一<br>二</td><td>A&amp;B &lt;c&gt; &#x4E2D;&#25991;</td>"
        "<td>&nbsp;&nbsp;</td><td>x&nbsp;y</td></tr>"
        "<tr><td><table><tr><td>内</td><td>表</td></tr></table></td><td>&bogus; & 1</td></tr>"
        "</table></body></html>");
    QString reason;
    const auto sheet = parseHtmlTable(html, QStringLiteral("表"), {}, reason);
    ASSERT_TRUE(sheet) << reason.toStdString();
    const struct {
        int row, column;
        // A cell of nothing but &nbsp; reads empty, while one between letters stays as U+00A0.
        // Entities decode by name, hexadecimal and decimal number; the unknown &bogus; stays as
        // written.
        QString text;
    } cells[] = {
        {1, 1, "甲"},     {1, 2, "乙"},           {1, 3, ""},   {1, 4, "丙"},
        {2, 1, ""},       {2, 2, "丁"},           {2, 3, "戊"}, {3, 1, "多个 空格"},
        {3, 2, "一\n二"}, {3, 3, "A&B <c> 中文"}, {3, 4, ""},   {3, 5, "x\u00A0y"},
        {4, 1, "内 表"},  {4, 2, "&bogus; & 1"},
    };
    for (const auto &c : cells)
        EXPECT_EQ(sheet->cellText(c.row, c.column), c.text) << c.row << "," << c.column;
    // The nested table's row adds none to the four outer ones.
    EXPECT_EQ(sheet->rowCount(), 4);
}

TEST(HtmlTable, PageWithoutTableIsNoWorkbook) {
    QString reason;
    EXPECT_FALSE(
        parseHtmlTable(QStringLiteral("<html><body>无数据</body></html>"), {}, {}, reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST(XmlSpreadsheet, TypedCellsAndTheSelectedSheet) {
    // The text is already decoded, so the gb2312 in its declaration must not lead to a second
    // decoding.
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"gb2312\"?>"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
        "<Styles><Style ss:ID=\"t\"><NumberFormat ss:Format=\"hh:mm:ss\"/></Style>"
        "<Style ss:ID=\"f\"><NumberFormat ss:Format=\"0.00\"/></Style></Styles>"
        "<Worksheet ss:Name=\"一\"><Table><Row><Cell><Data ss:Type=\"String\">不读</Data></Cell>"
        "</Row></Table></Worksheet>"
        "<Worksheet ss:Name=\"二\"><Table>"
        "<Row ss:Index=\"2\"><Cell ss:MergeAcross=\"1\"><Data ss:Type=\"Number\">42</Data></Cell>"
        "<Cell><Data ss:Type=\"Number\">0.1</Data></Cell>"
        "<Cell ss:StyleID=\"t\"><Data ss:Type=\"Number\">0.395833333333333</Data></Cell>"
        "<Cell><Data ss:Type=\"Boolean\">1</Data></Cell><Cell><Data ss:Type=\"Error\">#N/A</Data>"
        "</Cell><Cell ss:StyleID=\"f\"><Data ss:Type=\"Number\">3.5</Data></Cell>"
        "<Cell><Data ss:Type=\"DateTime\">2024-03-15T08:05:09.000</Data></Cell></Row>"
        "</Table><WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\"><Selected/>"
        "</WorksheetOptions></Worksheet></Workbook>");
    QString reason;
    const auto sheet = parseXmlSpreadsheet(xml, {}, reason);
    ASSERT_TRUE(sheet) << reason.toStdString();
    EXPECT_EQ(sheet->activeSheetName(), QStringLiteral("二"));
    // Merging 42 across one more column leaves column 2 empty and puts 0.1 in column 3.
    // 0.395833333333333 of a day is 9.5 hours, shown by style t as 09:30:00. Style f does not pad
    // 3.5 to 3.50.
    const QStringList expected{"42",   "",     "0.1", "09:30:00",
                               "TRUE", "#N/A", "3.5", "2024-03-15 08:05:09"};
    for (int c = 0; c < expected.size(); ++c)
        EXPECT_EQ(sheet->cellText(2, c + 1), expected[c]) << "column " << c + 1;
    // ss:Index="2" puts the sheet's one row at row 2, so row 1 is a gap that reads empty.
    EXPECT_EQ(sheet->cellText(1, 1), QString());
}

// The text breaks off inside an open Row; no sheet may come back, not even the part read so far.
TEST(XmlSpreadsheet, BrokenXmlGivesAReason) {
    QString reason;
    EXPECT_FALSE(parseXmlSpreadsheet(
        QStringLiteral("<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">"
                       "<Worksheet><Table><Row>"),
        {}, reason));
    EXPECT_FALSE(reason.isEmpty());
}
