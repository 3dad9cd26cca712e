#include "OdtReadBack.h"
#include "OfficeExports.h"
#include "Oracles.h"
#include "PdfText.h"
#include "QStringPrinting.h"
#include "RegisterDocuments.h"
#include "ReportFileCommands.h"
#include "ReportStyles.h"
#include "RtfWriter.h"
#include "SampleDocuments.h"
#include "SavingFrame.h"
#include "platform/CompoundFile.h"
#include "platform/OfficeConverter.h"
#include "platform/Workbook.h"
#include "shared/DeploymentSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>

using namespace report::output;
using report::output::testing::gridDocument;
using report::output::testing::isLowerCaseGuidName;
using report::output::testing::OdtCell;
using report::output::testing::OdtDocument;
using report::output::testing::OdtParagraph;
using report::output::testing::odtPoints;
using report::output::testing::OdtTable;
using report::output::testing::readOdtFile;
using report::output::testing::tableDocument;

namespace {

struct OfficeFixture : ::testing::Test {
    QTemporaryDir dir;
    QStringList messages;
    QStringList opened;
    OfficeContext context;
    ReportExportStatus status;

    void SetUp() override {
        context.templateFolder = QStringLiteral(ARENA_BIN_DIR "/template");
        context.messages = [this](ReportMessageKind, const QString &text) { messages << text; };
        context.opener = [this](const QString &file) { opened << file; };
    }

    // Reads a Word file back through LibreOffice into our reading of the flat ODF text it writes
    // of it: as it opens the file, pages laid out, or only through its Word import, which takes
    // a large file in a fraction of the time.
    OdtDocument readBackOdt(const QString &file, bool laidOut = true) {
        const QString out = dir.filePath("readback.fodt");
        OfficeSettings reader = context.office;
        reader.timeoutMs = 600000; // reading back is not what is measured
        OfficeConverter converter(reader);
        const OfficeResult read =
            laidOut ? converter.convert(file, out, QStringLiteral("fodt"))
                    : converter.convertWithoutLayout(file, out, QStringLiteral("MS Word 97"),
                                                     QStringLiteral("OpenDocument Text Flat XML"));
        if (read != OfficeResult::Converted) {
            OdtDocument failed;
            failed.error = converter.lastError();
            return failed;
        }
        return readOdtFile(out);
    }

    // Reads a produced file back through LibreOffice into UTF-8 text.
    QString readBack(const QString &file, const QString &format) {
        const QString out = dir.filePath("readback." + format.section(u':', 0, 0));
        OfficeConverter converter(context.office);
        if (converter.convert(file, out, format) != OfficeResult::Converted)
            return QStringLiteral("<read back failed: %1>").arg(converter.lastError());
        QFile f(out);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
};

TemplateTable smallTable() {
    TemplateTable t;
    t.columnCount = 3;
    t.widths = {60, 60, 40};
    t.captions = {QStringLiteral("姓名"), QStringLiteral("单位"), QStringLiteral("成绩")};
    t.cellTexts = {QStringLiteral("张三"), QStringLiteral("省队"), QStringLiteral("10.5"),
                   QStringLiteral("李四"), QStringLiteral("A&B"),  QStringLiteral("9.8")};
    return t;
}

// The tables of an HTML page: the texts of their cells, row by row.
QList<QList<QStringList>> htmlTables(const QString &html) {
    const auto all = [](const QString &text, const char *pattern) {
        QStringList found;
        QRegularExpression re(QString::fromLatin1(pattern),
                              QRegularExpression::DotMatchesEverythingOption |
                                  QRegularExpression::CaseInsensitiveOption);
        for (const QRegularExpressionMatch &m : re.globalMatch(text))
            found << m.captured(1);
        return found;
    };
    QList<QList<QStringList>> tables;
    for (const QString &table : all(html, "<table[^>]*>(.*?)</table>")) {
        QList<QStringList> rows;
        for (const QString &row : all(table, "<tr[^>]*>(.*?)</tr>")) {
            QStringList cells;
            for (const QString &cell : all(row, "<t[dh][^>]*>(.*?)</t[dh]>"))
                cells << QString(cell)
                             .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                             .simplified();
            rows << cells;
        }
        tables << rows;
    }
    return tables;
}

} // namespace

namespace {

// The page set-up, header and footer of every Word export, as the office program reads them
// back from the saved file.
void expectWordPage(const OdtDocument &odt, bool landscape, const QString &title,
                    const QString &savedLabel) {
    const auto points = [](const QHash<QString, QString> &area, const char *name) {
        return odtPoints(area.value(QString::fromLatin1(name)));
    };
    EXPECT_EQ(odt.pageLayout.value("style:print-orientation"),
              landscape ? "landscape" : "portrait");
    EXPECT_EQ(points(odt.pageLayout, "fo:page-width") > points(odt.pageLayout, "fo:page-height"),
              landscape);
    EXPECT_NEAR(points(odt.pageLayout, "fo:margin-left"), 40, 0.5);
    EXPECT_NEAR(points(odt.pageLayout, "fo:margin-right"), 40, 0.5);
    // Word's header and footer distances are the page's margins here, and the body starts past
    // the header's area.
    EXPECT_NEAR(points(odt.pageLayout, "fo:margin-top"), 30, 0.5);
    EXPECT_NEAR(points(odt.pageLayout, "fo:margin-bottom"), 30, 0.5);
    EXPECT_NEAR(points(odt.pageLayout, "fo:margin-top") + points(odt.headerArea, "fo:min-height"),
                60, 0.5);
    EXPECT_NEAR(points(odt.pageLayout, "fo:margin-bottom") +
                    points(odt.footerArea, "fo:min-height"),
                60, 0.5);

    ASSERT_EQ(odt.header.size(), 1);
    EXPECT_EQ(odt.header[0].text, title);
    EXPECT_TRUE(
        QStringList({"end", "right"}).contains(odt.property(odt.header[0].style, "fo:text-align")));
    EXPECT_EQ(odt.textProperty(odt.header[0], "fo:font-size"), "10pt");
    ASSERT_EQ(odt.footer.size(), 1);
    const QString footer = odt.footer[0].text;
    EXPECT_TRUE(footer.startsWith(savedLabel) &&
                footer.endsWith(QStringLiteral("\t\t\t\t{PAGE}/{PAGES}")))
        << footer.toStdString();
    EXPECT_EQ(odt.property(odt.footer[0].style, "fo:text-align"), "center");
    EXPECT_EQ(odt.textProperty(odt.footer[0], "fo:font-size"), "9pt");
}

} // namespace

// The body's paragraphs after the table, each in its alignment, and how the office program may
// name that alignment when it reads the Word file back.
const struct {
    Qt::Alignment alignment;
    const char *text;
    QStringList readBack;
} kAlignedLines[] = {
    {Qt::AlignLeft, "报名截止：五月一日", {"start", "left", ""}},
    {Qt::AlignHCenter, "省体育局", {"center"}},
    {Qt::AlignRight, "制表人：张三", {"end", "right"}},
    {Qt::AlignJustify, "以上名单经各单位确认。", {"justify"}},
};

TEST_F(OfficeFixture, WordFileOpensWithTheTablePageSetUpHeaderAndFooter) {
    ARENA_REQUIRE_ORACLE("soffice");
    auto doc = tableDocument(QStringLiteral("省运会报名表"), 5);
    QTextCursor end(doc.get());
    end.movePosition(QTextCursor::End);
    for (const auto &line : kAlignedLines) {
        QTextBlockFormat aligned;
        aligned.setAlignment(line.alignment);
        end.insertBlock(aligned);
        end.insertText(QString::fromUtf8(line.text));
    }
    WordExportSource source{doc.get(), nullptr, QStringLiteral("省运会名单"), 0, 0, {}, {}};
    const QString name = dir.filePath(QStringLiteral("名单"));
    ASSERT_TRUE(OfficeExports::exportWordCopy(source, name, false, status, context))
        << messages.join("|").toStdString();
    EXPECT_EQ(status.state, ExportDone);
    EXPECT_EQ(status.fileName, name + ".doc");

    const OdtDocument odt = readBackOdt(status.fileName);
    ASSERT_TRUE(odt.ok) << odt.error.toStdString();
    expectWordPage(odt, false, QStringLiteral("省运会名单"), QStringLiteral("保存时间:"));
    ASSERT_FALSE(odt.paragraphs.isEmpty());
    EXPECT_EQ(odt.paragraphs[0].text, QStringLiteral("省运会报名表"));
    EXPECT_EQ(odt.property(odt.paragraphs[0].style, "fo:text-align"), "center");
    EXPECT_EQ(odt.textProperty(odt.paragraphs[0], "fo:font-size"), "16pt");
    ASSERT_EQ(odt.tables.size(), 1);
    const OdtTable &table = odt.tables[0];
    EXPECT_EQ(table.headerRows, 2);
    ASSERT_EQ(table.rows.size(), 7);
    EXPECT_EQ(table.rows[0][0].text, QStringLiteral("选手与单位"));
    EXPECT_EQ(table.rows[0][0].columns, 2) << "the merged heading";
    QStringList last;
    for (const OdtCell &cell : table.rows[6])
        last << cell.text;
    EXPECT_EQ(last, (QStringList{"选手5", "单位5", "5"}));
    EXPECT_FALSE(odt.property(table.rows[6][0].style, "fo:border-left").isEmpty() &&
                 odt.property(table.rows[6][0].style, "fo:border").isEmpty())
        << "bordered cells";
    // The text as far from its cell's sides as the pages set it: their 2 pixels, 1.5 points.
    for (const char *side : {"fo:padding-left", "fo:padding-right"})
        EXPECT_NEAR(odtPoints(odt.property(table.rows[6][1].style, side)), 1.5, 0.05) << side;
    for (const auto &line : kAlignedLines) {
        const auto read =
            std::find_if(odt.paragraphs.begin(), odt.paragraphs.end(), [&](const OdtParagraph &p) {
                return p.text == QString::fromUtf8(line.text);
            });
        ASSERT_NE(read, odt.paragraphs.end()) << line.text;
        const QString align = odt.property(read->style, "fo:text-align");
        EXPECT_TRUE(line.readBack.contains(align)) << line.text << ": " << align.toStdString();
    }
}

// A Word table holds 63 columns: a wider one that the pages keep whole (a form of fixed columns,
// drawn smaller) is saved in parts of whole columns, each part with the two leading columns
// again, and no cell runs into its neighbour.
TEST_F(OfficeFixture, WordTablesWiderThanAWordTableKeepEveryCellInParts) {
    ARENA_REQUIRE_ORACLE("soffice");
    const struct { int columns, parts; } cases[] = {{63, 1}, {64, 2}, {100, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columns);
        auto doc = gridDocument(3, c.columns, 12);
        WordExportSource source{doc.get(), nullptr, QStringLiteral("宽表"), 1, 0, {}, {}};
        const QString name = dir.filePath(QStringLiteral("wide%1").arg(c.columns));
        ASSERT_TRUE(OfficeExports::exportWordCopy(source, name, false, status, context))
            << messages.join("|").toStdString();
        const QList<QList<QStringList>> tables = htmlTables(readBack(name + ".doc", "html"));
        ASSERT_EQ(tables.size(), c.parts);
        QList<int> shown; // the columns past the leading two, as the parts show them
        for (const QList<QStringList> &part : tables) {
            ASSERT_EQ(part.size(), 4);
            const QStringList &headings = part.first();
            EXPECT_LE(headings.size(), 63);
            ASSERT_GE(headings.size(), 3);
            QList<int> columns;
            for (const QString &heading : headings) {
                const int column = heading.startsWith(u'列') ? heading.mid(1).toInt() : -1;
                ASSERT_EQ(heading, QStringLiteral("列%1").arg(column)) << "a heading of its own";
                columns << column;
            }
            EXPECT_EQ(columns.mid(0, 2), (QList<int>{0, 1})) << "the leading columns again";
            shown += columns.mid(2);
            for (int r = 1; r < part.size(); ++r) {
                ASSERT_EQ(part.at(r).size(), columns.size()) << "row " << r;
                for (int i = 0; i < columns.size(); ++i)
                    EXPECT_EQ(part.at(r).at(i), QStringLiteral("%1-%2").arg(r).arg(columns.at(i)));
            }
        }
        QList<int> expected;
        for (int column = 2; column < c.columns; ++column)
            expected << column;
        EXPECT_EQ(shown, expected) << "every column once, in its order";
    }
}

// Rows of three to eight lines and one longer than a page (the first or a later one), under a
// heading that repeats, saved as Word and as RTF and laid out by the office program: a row that a
// page holds stands whole on one page (the word processor would cut it where the page ends), the
// longer one starts on the page where it stands and goes on over the next pages, its lines in
// order, and every page of the Word file starts with the heading. Kept whole, the longer row was
// moved to the next page first: a first row left page 1 with the heading alone.
TEST_F(OfficeFixture, WordRowsThatAPageHoldsStandWholeOnOnePage) {
    ARENA_REQUIRE_ORACLE("soffice");
    ARENA_REQUIRE_ORACLE("pdftotext");
    for (const int tall : {1, 17}) {
        SCOPED_TRACE("the longer row " + std::to_string(tall));
        const int rows = 40, tallLines = 90;
        const auto lines = [&](int row) { return row == tall ? tallLines : 3 + row % 6; };
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextTableFormat format;
        format.setHeaderRowCount(1);
        QTextTable *table = cursor.insertTable(rows + 1, 2, format);
        table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Head"));
        for (int r = 1; r <= rows; ++r) {
            table->cellAt(r, 0).firstCursorPosition().insertText(QStringLiteral("R%1").arg(r));
            QStringList texts;
            for (int l = 1; l <= lines(r); ++l)
                texts << QStringLiteral("R%1L%2").arg(r).arg(l);
            table->cellAt(r, 1).firstCursorPosition().insertText(texts.join(u'\n'));
        }
        const QString word = dir.filePath(QStringLiteral("rows")), rtf = dir.filePath("rows.rtf");
        WordExportSource source{&doc, nullptr, QStringLiteral("行"), 0, 0, {}, {}};
        ASSERT_TRUE(OfficeExports::exportWordCopy(source, word, false, status, context))
            << messages.join("|").toStdString();
        QFile rtfFile(rtf);
        ASSERT_TRUE(rtfFile.open(QIODevice::WriteOnly));
        rtfFile.write(RtfWriter::write({&doc}, WordPageSetup{}));
        rtfFile.close();

        static const QRegularExpression line(QStringLiteral("^R(\\d+)L(\\d+)$"));
        for (const QString &saved : {word + ".doc", rtf}) {
            SCOPED_TRACE(saved.toStdString());
            const QString pdf = saved + ".pdf";
            OfficeConverter converter(context.office);
            ASSERT_EQ(converter.convert(saved, pdf, QStringLiteral("pdf")),
                      OfficeResult::Converted);
            // The pages each line of a row stands on, by row, in reading order.
            QHash<int, QList<int>> pagesOf;
            const QList<QList<arena::test::PdfWord>> pages = arena::test::pdfPageWords(pdf);
            ASSERT_GT(pages.size(), 2);
            for (int p = 0; p < pages.size(); ++p) {
                // The office program's RTF reading drops the mark of a heading row that Word
                // keeps.
                EXPECT_TRUE(saved == rtf || std::any_of(pages[p].begin(), pages[p].end(),
                                                        [](const arena::test::PdfWord &w) {
                                                            return w.text == "Head";
                                                        }))
                    << "page " << p + 1;
                for (const arena::test::PdfWord &word : pages[p])
                    if (const QRegularExpressionMatch m = line.match(word.text); m.hasMatch()) {
                        QList<int> &seen = pagesOf[m.captured(1).toInt()];
                        EXPECT_EQ(m.captured(2).toInt(), seen.size() + 1)
                            << word.text.toStdString();
                        seen << p;
                    }
            }
            for (int r = 1; r <= rows; ++r) {
                const QList<int> &seen = pagesOf.value(r);
                ASSERT_EQ(seen.size(), lines(r)) << "row " << r;
                if (r != tall) {
                    EXPECT_EQ(seen.first(), seen.last()) << "row " << r << " cut at a page end";
                    continue;
                }
                EXPECT_GT(seen.last(), seen.first()) << "the row longer than a page goes on";
                EXPECT_EQ(seen.first(), r == 1 ? 0 : pagesOf.value(r - 1).last())
                    << "the row longer than a page starts where it stands";
            }
        }
    }
}

// Chinese text with digits and Latin letters, in a paragraph and in a table's cells, saved as Word
// and laid out by the office program: each reads as the pages show it, with no space put between
// the Chinese and the rest.
TEST_F(OfficeFixture, WordTextMixingChineseAndDigitsReadsAsThePagesShowIt) {
    ARENA_REQUIRE_ORACLE("soffice");
    ARENA_REQUIRE_ORACLE("pdftotext");
    const QStringList paragraphs{QStringLiteral("男子100米(8人)"), QStringLiteral("2026年度")};
    const QStringList cells{QStringLiteral("女子800米"), QStringLiteral("DS2026012号"),
                            QStringLiteral("第3组")};
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(paragraphs.join(u'\n'));
    cursor.insertBlock();
    QTextTable *table = cursor.insertTable(1, int(cells.size()));
    for (int c = 0; c < cells.size(); ++c)
        table->cellAt(0, c).firstCursorPosition().insertText(cells.at(c));
    WordExportSource source{&doc, nullptr, QStringLiteral("秩序册"), 0, 0, {}, {}};
    const QString word = dir.filePath(QStringLiteral("mixed"));
    ASSERT_TRUE(OfficeExports::exportWordCopy(source, word, false, status, context))
        << messages.join("|").toStdString();
    const QString pdf = word + ".pdf";
    ASSERT_EQ(OfficeConverter(context.office).convert(word + ".doc", pdf, QStringLiteral("pdf")),
              OfficeResult::Converted);
    QStringList words;
    for (const QList<arena::test::PdfWord> &page : arena::test::pdfPageWords(pdf))
        for (const arena::test::PdfWord &w : page)
            words << w.text;
    for (const QString &text : paragraphs + cells)
        EXPECT_TRUE(words.contains(text))
            << text.toStdString() << " in " << words.join(u' ').toStdString();
}

// The demo's register list saved as Word by the report window of either library, by its export
// and by "转换为Word、Excel、Htm" (as RTF too), and laid out by the office program: each identity
// number stands whole on one line as on the PDF's pages, those ending in "X" too, which the office
// program broke before the "X" where it took the text for English; the RTF's broke all, set in a
// wider face than the pages'.
TEST(RegisterListAsWord, EveryIdentityNumberStandsWholeOnItsLine) {
    ARENA_REQUIRE_ORACLE("soffice");
    ARENA_REQUIRE_ORACLE("pdftotext");
    const QJsonArray rows = report::output::testing::registerRows(1);
    const struct {
        const char *name;
        QString (SavingFrame::*save)();
    } roads[] = {{"export", &SavingFrame::saveWord},
                 {"save as", &SavingFrame::saveAsWord},
                 {"save as RTF", &SavingFrame::saveAsRtf}};
    for (const bool paperline : {false, true})
        for (const auto &road : roads) {
            SCOPED_TRACE(std::string(road.name) + (paperline ? " (print library)" : ""));
            SavingFrame saving(paperline ? TRVE_FrameVariant::Paperline()
                                         : TRVE_FrameVariant::Docsmith());
            report::output::testing::fillRegister(saving.frame, rows, true);
            const QString word = (saving.*road.save)();
            ASSERT_TRUE(QFileInfo(word).isFile())
                << saving.dialogs.messages().join('|').toStdString();
            const QString pdf = saving.dir.filePath(QStringLiteral("register-read.pdf"));
            ASSERT_EQ(OfficeConverter().convert(word, pdf, QStringLiteral("pdf")),
                      OfficeResult::Converted);
            QStringList words;
            for (const QList<arena::test::PdfWord> &page : arena::test::pdfPageWords(pdf))
                for (const arena::test::PdfWord &w : page)
                    words << w.text;
            int endingInX = 0;
            for (const QJsonValue &row : rows) {
                const QString number = row[QStringLiteral("idcardno")].toString();
                endingInX += number.endsWith(u'X');
                EXPECT_TRUE(words.contains(number)) << number.toStdString() << " broken";
            }
            EXPECT_EQ(endingInX, 2);
        }
}

// The register list, a landscape report, saved as RTF by "转换为Word、Excel、Htm" of either library
// and read back by the office program: on a landscape page, as the report's pages and its Word
// file, where a portrait page narrowed every column.
TEST_F(OfficeFixture, RegisterListSavedAsRtfStandsOnTheReportsLandscapePage) {
    ARENA_REQUIRE_ORACLE("soffice");
    const QJsonArray rows = report::output::testing::registerRows(1);
    for (const bool paperline : {false, true}) {
        SCOPED_TRACE(paperline ? "print library" : "report library");
        SavingFrame saving(paperline ? TRVE_FrameVariant::Paperline()
                                     : TRVE_FrameVariant::Docsmith());
        report::output::testing::fillRegister(saving.frame, rows, true);
        ASSERT_NE(saving.frame.Orientation(), 0);
        const OdtDocument odt = readBackOdt(saving.saveAsRtf());
        ASSERT_TRUE(odt.ok) << odt.error.toStdString();
        EXPECT_GT(odtPoints(odt.pageLayout.value("fo:page-width")),
                  odtPoints(odt.pageLayout.value("fo:page-height")));
    }
}

// A long table under a base bound of one second, which alone refuses every conversion (the office
// program takes longer than that to start): the bound grows with the document's cells, and the
// saved file holds every value in its cell of one table whose heading repeats, and the page
// set-up, header and footer, as the office program reads them back.
TEST_F(OfficeFixture, ALongTableIsSavedWithinABoundThatFitsItWithEveryValue) {
    ARENA_REQUIRE_ORACLE("soffice");
    const int rows = 1500, columns = 8;
    auto doc = gridDocument(rows, columns);
    WordExportSource source{doc.get(), nullptr, QStringLiteral("成绩总表"),
                            1,         0,       QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)),
                            {}};
    context.office.timeoutMs = 1000;
    context.office.msPerCell = 1; // the shipped allowance: 13 s for these 12 000 cells
    const QString name = dir.filePath(QStringLiteral("成绩总表"));
    ASSERT_TRUE(OfficeExports::exportWordCopy(source, name, false, status, context))
        << messages.join("|").toStdString();
    ASSERT_EQ(status.state, ExportDone);

    const OdtDocument odt = readBackOdt(status.fileName, false);
    ASSERT_TRUE(odt.ok) << odt.error.toStdString();
    ASSERT_EQ(odt.tables.size(), 1) << "the pieces are one table in the Word file";
    const OdtTable &table = odt.tables[0];
    EXPECT_EQ(table.headerRows, 1);
    ASSERT_EQ(table.rows.size(), rows + 1);
    int wrong = 0;
    for (int r = 0; r <= rows; ++r) {
        ASSERT_EQ(table.rows[r].size(), columns) << "row " << r;
        for (int c = 0; c < columns; ++c) {
            const QString expected =
                r == 0 ? QStringLiteral("列%1").arg(c) : QStringLiteral("%1-%2").arg(r).arg(c);
            if (table.rows[r][c].text != expected && ++wrong <= 5)
                ADD_FAILURE() << "row " << r << " column " << c << ": "
                              << table.rows[r][c].text.toStdString();
        }
    }
    EXPECT_EQ(wrong, 0);

    expectWordPage(odt, true, QStringLiteral("成绩总表"), QStringLiteral("保存时间:"));
    EXPECT_TRUE(odt.footer.value(0).text.contains(QStringLiteral("07:08:09")));
}

TEST_F(OfficeFixture, ExcelRoadWritesAnXlsThatReadsBackWithTheCells) {
    ARENA_REQUIRE_ORACLE("soffice");
    const QString base = dir.filePath(QStringLiteral("成绩"));
    ASSERT_TRUE(OfficeExports::writeTableHtml(smallTable(), base, QStringLiteral("成绩表"),
                                              TemplateFlavour::Main, false, &status, context));
    ASSERT_EQ(status.state, ExportDone) << messages.join("|").toStdString();
    EXPECT_EQ(status.fileName, base + ".xls");
    EXPECT_FALSE(QFile::exists(base + ".htm")); // the page goes once the workbook exists
    const QString csv =
        readBack(status.fileName, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"));
    for (const char16_t *cell : {u"成绩表", u"姓名", u"张三", u"省队", u"李四", u"A&B", u"9.8"})
        EXPECT_TRUE(csv.contains(QString::fromUtf16(cell))) << csv.toStdString();
}

TEST_F(OfficeFixture, ASavedWorkbookNeedsNoTemplatePage) {
    ARENA_REQUIRE_ORACLE("soffice");
    // The page is the road's fallback only: without its templates the workbook is saved all the
    // same, and nothing else is left beside it.
    context.templateFolder = dir.filePath(QStringLiteral("no-templates"));
    const QString base = dir.filePath(QStringLiteral("成绩"));
    ASSERT_TRUE(OfficeExports::writeTableHtml(smallTable(), base, QStringLiteral("成绩表"),
                                              TemplateFlavour::Main, false, &status, context));
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_EQ(status.state, ExportDone);
    EXPECT_FALSE(status.failed);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("成绩.xls")});
}

TEST_F(OfficeFixture, MissingOfficeIsAReportedFailureWithoutFiles) {
    context.office.sofficePath = dir.filePath("no-such-dir/soffice");
    auto doc = tableDocument(QStringLiteral("t"), 1);
    WordExportSource source{doc.get(), nullptr, QStringLiteral("t"), 0, 0, {}, {}};

    EXPECT_FALSE(OfficeExports::exportWordCopy(source, dir.filePath("w"), false, status, context));
    EXPECT_EQ(status.state, ExportWordRunning);
    EXPECT_TRUE(status.failed);

    ReportExportStatus excel;
    EXPECT_TRUE(OfficeExports::writeTableHtml(smallTable(), dir.filePath("x"), "c",
                                              TemplateFlavour::Main, false, &excel, context));
    EXPECT_EQ(excel.state, ExportExcelRunning);
    EXPECT_TRUE(excel.failed);
    EXPECT_EQ(messages,
              (QStringList{QStringLiteral("无法启动Word或WPs,可能尚未安装或文件已经损坏！"),
                           QStringLiteral("无法启动Excel或WPs,可能尚未安装或文件已经损坏！")}));
    EXPECT_FALSE(QFile::exists(dir.filePath("w.doc")));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.xls")));
    EXPECT_TRUE(QFile::exists(dir.filePath("x.htm"))); // the page stays when the workbook fails
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(OfficeFixture, ExistingFileSurvivesAFailedConversion) {
    context.office.sofficePath = QStringLiteral("/bin/false"); // runs, produces nothing
    const QString target = dir.filePath("keep.doc");
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    auto doc = tableDocument(QStringLiteral("t"), 1);
    WordExportSource source{doc.get(), nullptr, QStringLiteral("t"), 0, 0, {}, {}};
    EXPECT_FALSE(OfficeExports::exportWordCopy(source, target, false, status, context));
    EXPECT_EQ(messages, QStringList{QStringLiteral("转换为Word文档时出错！")});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
}

TEST_F(OfficeFixture, SaveAsWordLeavesOnlyTheDocAndSaveToExcelPicksTheRoad) {
    ARENA_REQUIRE_ORACLE("soffice");
    auto doc = tableDocument(QStringLiteral("自由表"), 2);
    SaveSource source;
    source.document = doc.get();
    source.printTitle = QStringLiteral("自由表");
    const QString text = QStringLiteral("txt:Text (encoded):UTF8");
    ASSERT_TRUE(ReportFileCommands::saveAs(SaveFileType::Word, dir.filePath("report.doc"), source,
                                           status, context));
    const QString saved = readBack(dir.filePath("report.doc"), text);
    EXPECT_TRUE(saved.contains(QStringLiteral("自由表")) && saved.contains(QStringLiteral("选手2")))
        << saved.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("report.htm")));

    // A free-form paper asked for Excel goes out as a Word file named after the print title.
    QString title = source.printTitle;
    ReportExportStatus paper;
    ReportFileCommands::saveToExcel(source, title, dir.filePath("folder"), paper, context);
    EXPECT_EQ(paper.state, ExportDone);
    ASSERT_EQ(paper.fileName, dir.filePath(QStringLiteral("folder/自由表.doc")));
    EXPECT_TRUE(readBack(paper.fileName, text).contains(QStringLiteral("单位2")));

    // An untitled query table gets a lower-case GUID name and a workbook.
    source.templateExportable = source.tableFilled = true;
    source.table = smallTable();
    QString untitled;
    ReportExportStatus table;
    ReportFileCommands::saveToExcel(source, untitled, dir.filePath("folder"), table, context);
    EXPECT_TRUE(isLowerCaseGuidName(untitled)) << untitled.toStdString();
    EXPECT_EQ(table.state, ExportDone);
    ASSERT_EQ(table.fileName, dir.filePath("folder/" + untitled + ".xls"));
    const QString csv =
        readBack(table.fileName, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"));
    EXPECT_TRUE(csv.contains(QStringLiteral("李四")) && csv.contains(QStringLiteral("A&B")))
        << csv.toStdString();
}

TEST_F(OfficeFixture, WordFileOpensIntoAScratchDocument) {
    ARENA_REQUIRE_ORACLE("soffice");
    auto doc = tableDocument(QStringLiteral("导入"), 2);
    WordExportSource source{doc.get(), nullptr, QStringLiteral("导入"), 0, 0, {}, {}};
    ASSERT_TRUE(
        OfficeExports::exportWordCopy(source, dir.filePath("in.doc"), false, status, context));
    QTextDocument scratch;
    ReportStyleSheet sheet;
    ASSERT_TRUE(ReportFileCommands::open(OpenFileType::Word, dir.filePath("in.doc"), scratch, sheet,
                                         context));
    EXPECT_TRUE(scratch.toPlainText().contains(QStringLiteral("选手2")));
    EXPECT_TRUE(messages.isEmpty());
}

namespace {

// The temporary folder of the process named `folder` while it lives, as TMPDIR names it.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const QString &folder) : m_before(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderAt() {
        if (m_before.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_before);
    }

private:
    QByteArray m_before;
};

// Every file and folder under `folder`, by its path below it.
QStringList everythingUnder(const QString &folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

QByteArray fileBytes(const QString &name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray utf16(const QString &text) {
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

} // namespace

// The office program takes every path as a file URL: a blank in the temporary folder's name no
// longer keeps it from its profile (the save waited out its bound), nor does "$(x)" make it put
// its profile where its own expansion of the name points (and leave it there), nor does a ";" or
// "|" end its conversion to a workbook (it split the folders at them). Each save of both
// libraries delivers its whole file alone in its folder and leaves nothing in the temporary
// folder or beside it.
TEST(OfficeRoadsAnywhere, EveryWordAndExcelSaveWorksWhateverTheTemporaryFolderIsCalled) {
    ARENA_REQUIRE_ORACLE("soffice");
    QTemporaryDir base;
    const QStringList folders = {QStringLiteral("tmp dir"), QStringLiteral("d$(x)"),
                                 QStringLiteral("a;b"), QStringLiteral("a|b")};
    QStringList made;
    for (const QString &name : folders) {
        const QString folder = QDir(base.path()).filePath(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        made << name;
        made.sort();
        for (const bool paperline : {false, true}) {
            for (const bool word : {true, false}) {
                SCOPED_TRACE((name + (paperline ? " print library " : " report library ") +
                              (word ? "Word" : "Excel"))
                                 .toStdString());
                SavingFrame saving(paperline ? TRVE_FrameVariant::Paperline()
                                             : TRVE_FrameVariant::Docsmith());
                QJsonArray rows;
                rows.append(QJsonObject{{"name", QStringLiteral("选手甲")}, {"score", "9.5"}});
                rows.append(QJsonObject{{"name", QStringLiteral("选手乙")}, {"score", "8.25"}});
                saving.frame.StandardTableFromRows(&rows, "name;score", QStringLiteral("姓名;成绩"),
                                                   "80L;40R", "", QStringLiteral("成绩表"), "", "",
                                                   0, 0, 0);
                saving.output.office.timeoutMs = 60000; // a wait for the bound fails the case
                QString file;
                {
                    const TemporaryFolderAt temporary(folder);
                    file = word ? saving.saveWord() : saving.saveExcel();
                }
                EXPECT_TRUE(saving.dialogs.messages().isEmpty())
                    << saving.dialogs.messages().join('|').toStdString();
                EXPECT_EQ(everythingUnder(base.path()), made)
                    << "nothing outside the saves' own folders";
                if (!file.endsWith(word ? ".doc" : ".xls")) {
                    ADD_FAILURE() << "delivered: " << file.toStdString();
                    continue;
                }
                EXPECT_EQ(everythingUnder(QFileInfo(file).path()),
                          QStringList{QFileInfo(file).fileName()})
                    << "the file alone in its folder";
                const QByteArray saved = fileBytes(file);
                EXPECT_FALSE(
                    platform::compoundFileStream(saved, {word ? "WordDocument" : "Workbook"})
                        .isEmpty())
                    << file.toStdString();
                if (word) {
                    EXPECT_TRUE(saved.contains(utf16(QStringLiteral("选手乙"))));
                } else {
                    const platform::WorkbookOpen book = platform::openWorkbook(file);
                    ASSERT_EQ(book.code, 0) << book.reason.toStdString();
                    QStringList cells;
                    for (int r = 1; r <= book.workbook->rowCount(); ++r)
                        for (int c = 1; c <= book.workbook->columnCount(); ++c)
                            cells << book.workbook->cellText(r, c);
                    EXPECT_TRUE(cells.contains(QStringLiteral("选手乙")))
                        << cells.join('|').toStdString();
                }
                QFile::remove(file); // the report folder is the next save's as well
            }
        }
    }
}

TEST(OfficeSettings, ProgramAndTimeBoundComeFromTheDeploymentSettings) {
    DeploymentSettings::clearOverridesForTests();
    EXPECT_EQ(OfficeSettings{}.sofficePath, QStringLiteral("soffice"));
    EXPECT_EQ(OfficeSettings{}.timeoutMs, 120000);
    EXPECT_EQ(OfficeSettings{}.msPerCell, 1);
    const struct {
        const char *program, *seconds, *perCell;
        int timeoutMs, msPerCell;
    } cases[] = {
        {"/opt/office/program/soffice", "30", "2", 30000, 2},
        {"libreoffice", " 45 ", " 0 ", 45000, 0}, // a bound that does not grow
        {"soffice", "abc", "abc", 120000, 1},     // no number: the usual bound
        {"soffice", "0", "-1", 120000, 1},
        {"soffice", "-5", "5000", 120000, 1000}, // at most a second a cell
    };
    for (const auto &c : cases) {
        DeploymentSettings::setOverrideForTests(QStringLiteral("OfficeProgram"),
                                                QString::fromUtf8(c.program));
        DeploymentSettings::setOverrideForTests(QStringLiteral("OfficeTimeoutSeconds"),
                                                QString::fromUtf8(c.seconds));
        DeploymentSettings::setOverrideForTests(QStringLiteral("OfficeTimeoutMsPerCell"),
                                                QString::fromUtf8(c.perCell));
        const OfficeSettings settings;
        EXPECT_EQ(settings.sofficePath, QString::fromUtf8(c.program));
        EXPECT_EQ(settings.timeoutMs, c.timeoutMs) << c.seconds;
        EXPECT_EQ(settings.msPerCell, c.msPerCell) << c.perCell;
    }
    DeploymentSettings::clearOverridesForTests();
}
