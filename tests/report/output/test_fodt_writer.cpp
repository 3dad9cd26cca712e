// The flat ODF text of the Word save, read as the office program reads it: the page set-up,
// header and footer of the Word export, tables in pieces that Word joins again, wide tables in
// parts of whole columns, and the text as it was.
#include "FodtWriter.h"
#include "OdtReadBack.h"
#include "OfficeExports.h"
#include "SampleDocuments.h"

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

using namespace report::output;
using namespace report::output::testing;

namespace {

QTextTable *firstTable(QTextDocument &doc) {
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
            return table;
    return nullptr;
}

OdtDocument written(const QTextDocument &doc, const WordPageSetup &setup = {}) {
    const OdtDocument odt = readOdt(FodtWriter::write({&doc}, setup).text);
    EXPECT_TRUE(odt.ok) << odt.error.toStdString();
    return odt;
}

// The rows of all tables, one after the other, as Word joins tables with nothing between them.
QList<QStringList> joinedRows(const OdtDocument &odt) {
    QList<QStringList> rows;
    for (const OdtTable &table : odt.tables)
        for (const QList<OdtCell> &row : table.rows) {
            QStringList texts;
            for (const OdtCell &cell : row)
                texts << (cell.covered ? QStringLiteral("~") : cell.text);
            rows << texts;
        }
    return rows;
}

} // namespace

TEST(FodtWriter, TheWordDocumentCarriesThePageSetUpHeaderAndFooter) {
    const struct {
        int orientation, language;
        const char *note, *font, *label;
        double width, height;
    } cases[] = {
        {0, 0, "", "宋体", "保存时间:", 595.3, 841.9},
        {1, 1, "第二页起为复赛", "Arial", "Saved:", 841.9, 595.3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.orientation);
        auto doc = tableDocument(QStringLiteral("标题"), 1);
        WordExportSource source;
        source.document = doc.get();
        source.printTitle = QStringLiteral("省队名单");
        source.orientation = c.orientation;
        source.language = c.language;
        source.savedAt = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
        source.pageNote = QString::fromUtf8(c.note);
        const OdtDocument odt = readOdt(OfficeExports::wordDocument(source).text);
        ASSERT_TRUE(odt.ok) << odt.error.toStdString();

        const auto length = [&](const QHash<QString, QString> &area, const char *name) {
            return odtPoints(area.value(QString::fromLatin1(name)));
        };
        EXPECT_NEAR(length(odt.pageLayout, "fo:page-width"), c.width, 0.1);
        EXPECT_NEAR(length(odt.pageLayout, "fo:page-height"), c.height, 0.1);
        EXPECT_EQ(odt.pageLayout.value("style:print-orientation"),
                  c.orientation ? "landscape" : "portrait");
        EXPECT_EQ(length(odt.pageLayout, "fo:margin-left"), 40);
        EXPECT_EQ(length(odt.pageLayout, "fo:margin-right"), 40);
        // The header and footer stand 30 points from the edge, the body 60.
        EXPECT_EQ(length(odt.pageLayout, "fo:margin-top"), 30);
        EXPECT_EQ(length(odt.pageLayout, "fo:margin-bottom"), 30);
        EXPECT_EQ(length(odt.headerArea, "fo:min-height"), 30);
        EXPECT_EQ(length(odt.footerArea, "fo:min-height"), 30);

        ASSERT_EQ(odt.header.size(), 1);
        EXPECT_EQ(odt.header[0].text, QStringLiteral("省队名单"));
        EXPECT_EQ(odt.property(odt.header[0].style, "fo:text-align"), "end");
        EXPECT_EQ(odt.textProperty(odt.header[0], "fo:font-size"), "10pt");
        EXPECT_EQ(odt.textProperty(odt.header[0], "style:font-name-asian"), c.font);
        EXPECT_EQ(odt.textProperty(odt.header[0], "fo:font-weight"), "normal");

        ASSERT_EQ(odt.footer.size(), *c.note ? 2 : 1);
        const OdtParagraph &line = odt.footer.last();
        EXPECT_TRUE(line.text.startsWith(QString::fromUtf8(c.label))) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains(QStringLiteral("07:08:09")));
        EXPECT_TRUE(line.text.endsWith(QStringLiteral("\t\t\t\t{PAGE}/{PAGES}")));
        EXPECT_EQ(odt.property(line.style, "fo:text-align"), "center");
        EXPECT_EQ(odt.textProperty(line, "fo:font-size"), "9pt");
        if (*c.note) {
            EXPECT_EQ(odt.footer[0].text, QStringLiteral("注释：") + QString::fromUtf8(c.note));
            EXPECT_EQ(odt.textProperty(odt.footer[0], "fo:font-weight"), "bold");
        }
    }
}

TEST(FodtWriter, WithoutHeaderAndFooterTheMarginsAreTheBodys) {
    auto doc = tableDocument(QStringLiteral("标题"), 1);
    const OdtDocument odt = written(*doc);
    EXPECT_EQ(odtPoints(odt.pageLayout.value("fo:margin-top")), 60);
    EXPECT_EQ(odtPoints(odt.pageLayout.value("fo:margin-bottom")), 60);
    EXPECT_TRUE(odt.header.isEmpty());
    EXPECT_TRUE(odt.footer.isEmpty());
}

// The office program's Word export takes time by the square of a table's rows: a long table goes
// in pieces with nothing between them, which Word reads as the one table; the heading row is the
// first piece's, and no piece starts inside a vertical merge.
TEST(FodtWriter, LongTablesArePiecesThatWordReadsAsOneTable) {
    const int rows = 3 * FodtWriter::kRowsPerPiece + 7;
    auto doc = gridDocument(rows, 3);
    QTextTable *table = firstTable(*doc);
    ASSERT_TRUE(table);
    table->mergeCells(FodtWriter::kRowsPerPiece - 1, 1, 4, 1); // across the first cut
    const OdtDocument odt = written(*doc);

    ASSERT_EQ(odt.tables.size(), 4);
    // The empty paragraph after the table takes no room on the pages and is left out too.
    EXPECT_EQ(odt.outline, QStringLiteral("PTTTT")) << "no paragraph between the pieces";
    EXPECT_EQ(odt.tables[0].headerRows, 1);
    EXPECT_EQ(odt.tables[0].rows.size(), FodtWriter::kRowsPerPiece + 3) << "past the merge";
    for (int i = 1; i < odt.tables.size(); ++i) {
        EXPECT_EQ(odt.tables[i].headerRows, 0);
        for (const OdtCell &cell : odt.tables[i].rows.first())
            EXPECT_FALSE(cell.covered) << "piece " << i << " starts inside a merge";
    }
    const QList<QStringList> joined = joinedRows(odt);
    ASSERT_EQ(joined.size(), rows + 1);
    EXPECT_EQ(joined[0], (QStringList{"列0", "列1", "列2"}));
    const int cut = FodtWriter::kRowsPerPiece;
    for (int r = 1; r <= rows; ++r) {
        // The merged cell holds the texts of the cells it took in.
        const QString middle =
            r == cut - 1
                ? QStringLiteral("%1-1\n%2-1\n%3-1\n%4-1").arg(r).arg(r + 1).arg(r + 2).arg(r + 3)
            : r >= cut && r < cut + 3 ? QStringLiteral("~")
                                      : QStringLiteral("%1-1").arg(r);
        EXPECT_EQ(joined[r], (QStringList{QStringLiteral("%1-0").arg(r), middle,
                                          QStringLiteral("%1-2").arg(r)}))
            << "row " << r;
    }
    EXPECT_EQ(odt.tables[0].rows[FodtWriter::kRowsPerPiece - 1][1].rows, 4);
}

// A Word table holds 63 columns: a wider one that the pages keep whole (a form of fixed columns,
// drawn smaller) goes in parts of whole columns, each after a page break, each with the two
// leading columns again.
TEST(FodtWriter, TablesWiderThanAWordTableArePartsOnPagesOfTheirOwn) {
    auto doc = gridDocument(2, 64, 12);
    const OdtDocument odt = written(*doc);
    ASSERT_EQ(odt.outline, QStringLiteral("PTPT"));
    ASSERT_EQ(odt.tables.size(), 2);
    EXPECT_EQ(odt.tables[0].rows[0].size(), 63);
    const QList<QStringList> rows = joinedRows(odt);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].mid(60), (QStringList{"列60", "列61", "列62"}));
    EXPECT_EQ(rows[3], (QStringList{"列0", "列1", "列63"}));
    EXPECT_EQ(rows[4], (QStringList{"1-0", "1-1", "1-63"}));
    EXPECT_EQ(odt.property(odt.paragraphs[1].style, "fo:break-before"), "page");
}

TEST(FodtWriter, MergedCellsBordersAndFontsAsTheDocumentHasThem) {
    auto doc = tableDocument(QStringLiteral("标题"), 2);
    QTextTable *table = firstTable(*doc);
    ASSERT_TRUE(table);
    QTextTableCellFormat shaded;
    shaded.setTopBorder(0);
    shaded.setBackground(QColor(0xD9, 0xD9, 0xD9));
    table->cellAt(1, 0).setFormat(shaded);
    const OdtDocument odt = written(*doc);
    ASSERT_EQ(odt.tables.size(), 1);
    const OdtTable &t = odt.tables[0];
    EXPECT_EQ(t.headerRows, 2);
    ASSERT_EQ(t.rows[0].size(), 3);
    EXPECT_EQ(t.rows[0][0].text, QStringLiteral("选手与单位"));
    EXPECT_EQ(t.rows[0][0].columns, 2);
    EXPECT_TRUE(t.rows[0][1].covered);
    const OdtCell &plain = t.rows[1][1];
    EXPECT_EQ(odt.property(plain.style, "fo:border-top"), "0.75pt solid #000000");
    EXPECT_EQ(odt.property(plain.style, "style:vertical-align"), "middle");
    const OdtCell &own = t.rows[1][0];
    EXPECT_EQ(odt.property(own.style, "fo:border-top"), "none");
    EXPECT_EQ(odt.property(own.style, "fo:border-left"), "0.75pt solid #000000");
    EXPECT_EQ(odt.property(own.style, "fo:background-color"), "#d9d9d9");

    ASSERT_FALSE(odt.paragraphs.isEmpty());
    const OdtParagraph &title = odt.paragraphs[0];
    EXPECT_EQ(title.text, QStringLiteral("标题"));
    EXPECT_EQ(odt.property(title.style, "fo:text-align"), "center");
    EXPECT_EQ(odt.textProperty(title, "style:font-name-asian"), "黑体");
    EXPECT_EQ(odt.textProperty(title, "fo:font-size"), "16pt");
}

// What takes room on the pages takes it in Word: an empty line is as high as its own character
// format, the empty paragraph just before or after a table takes none and is left out (between
// two tables it keeps them two), and a side drawn in white or in no style is no line.
TEST(FodtWriter, EmptyLinesAndCellSidesAreAsThePagesDrawThem) {
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat small;
    small.setFontPointSize(9);
    cursor.insertText(QStringLiteral("名单"), small);
    cursor.insertBlock(QTextBlockFormat(), small);
    cursor.insertBlock(); // the one the first table stands in
    QTextTableFormat grid;
    grid.setBorder(1);
    grid.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    grid.setBorderBrush(Qt::black);
    grid.setBorderCollapse(true);
    QTextTable *sides = cursor.insertTable(1, 3, grid);
    QTextTableCellFormat white, none;
    white.setBorder(1);
    white.setBorderBrush(Qt::white);
    white.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    none.setBorder(1);
    none.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    sides->cellAt(0, 0).setFormat(white);
    sides->cellAt(0, 1).setFormat(none);
    cursor.setPosition(sides->lastPosition() + 1);
    QTextTable *next = cursor.insertTable(1, 1, grid);
    cursor.setPosition(next->lastPosition() + 1);
    cursor.insertText(QStringLiteral("\r完"));

    const OdtDocument odt = written(doc);
    EXPECT_EQ(odt.outline, QStringLiteral("PPTPTP"));
    ASSERT_EQ(odt.paragraphs.size(), 4);
    EXPECT_TRUE(odt.paragraphs[1].text.isEmpty());
    EXPECT_EQ(odt.property(odt.paragraphs[1].style, "fo:font-size"), "9pt") << "the empty line";
    EXPECT_EQ(odt.paragraphs[3].text, QStringLiteral("完"));
    ASSERT_EQ(odt.tables.size(), 2);
    const QList<OdtCell> &cells = odt.tables[0].rows.value(0);
    ASSERT_EQ(cells.size(), 3);
    for (const char *side :
         {"fo:border-top", "fo:border-left", "fo:border-bottom", "fo:border-right"}) {
        EXPECT_EQ(odt.property(cells[0].style, side), "none") << "white " << side;
        EXPECT_EQ(odt.property(cells[1].style, side), "none") << "no style " << side;
        EXPECT_EQ(odt.property(cells[2].style, side), "0.75pt solid #000000") << side;
    }
}

TEST(FodtWriter, TextKeepsItsBlanksTabsBreaksAndMarkup) {
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("  a  b\tc<d>&e\"f'\u2028g\u0007"));
    const OdtDocument odt = written(doc);
    ASSERT_EQ(odt.paragraphs.size(), 1);
    EXPECT_EQ(odt.paragraphs[0].text, QStringLiteral("  a  b\tc<d>&e\"f'\ng"));
}

TEST(FodtWriter, CountsTheCellsAndParagraphsTheOfficeProgramWorksThrough) {
    auto doc = gridDocument(10, 3);
    // The paragraph before the table (the empty one after it is left out), and 11 rows of 3
    // cells.
    EXPECT_EQ(FodtWriter::write({doc.get()}, {}).cells, 1 + 33);
}

// A picture goes into the text as a character of its document's size, its pixels as PNG; one
// whose resource is missing leaves no empty frame behind.
TEST(FodtWriter, PicturesAreEmbeddedAtTheirDocumentSize) {
    QTextDocument doc;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(0x12, 0x34, 0x56));
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo")), image);
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("徽标"));
    QTextImageFormat picture;
    picture.setName(QStringLiteral("logo"));
    picture.setWidth(80);
    picture.setHeight(40);
    cursor.insertImage(picture);
    QTextImageFormat missing;
    missing.setName(QStringLiteral("gone"));
    cursor.insertImage(missing);

    const QByteArray text = FodtWriter::write({&doc}, {}).text;
    EXPECT_EQ(text.count("<draw:frame"), 1);
    EXPECT_TRUE(
        text.contains("text:anchor-type=\"as-char\" svg:width=\"60pt\" svg:height=\"30pt\""));
    const qsizetype start = text.indexOf("<office:binary-data>") + 20;
    const QImage embedded = QImage::fromData(
        QByteArray::fromBase64(text.mid(start, text.indexOf("</office:binary-data>") - start)),
        "PNG");
    ASSERT_FALSE(embedded.isNull());
    EXPECT_EQ(embedded.size(), image.size());
    EXPECT_EQ(embedded.pixelColor(5, 5), QColor(0x12, 0x34, 0x56));
    const OdtDocument odt = written(doc);
    ASSERT_EQ(odt.paragraphs.size(), 1);
    EXPECT_EQ(odt.paragraphs[0].text, QStringLiteral("徽标"));
}
