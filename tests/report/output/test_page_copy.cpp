// The copy of a report document that only the pages draw: the same text in the same formats,
// each character format with the pages' change merged into it, and no undo stack. Paragraphs and
// plain tables are written afresh, a table of merged cells cloned; a table wider than the page
// goes into the copy in its parts of whole columns.
#include "DocumentImages.h"
#include "Oracles.h"
#include "PdfExporter.h"
#include "PdfText.h"
#include "QStringPrinting.h"
#include "ReportEditor.h"
#include "ReportRowRules.h"
#include "Rveframe.h"
#include "SampleDocuments.h"
#include "WideTables.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

using namespace report::output;
using arena::test::PdfWord;

namespace {

QTextCharFormat unshaped() {
    QTextCharFormat format;
    format.setFontStyleStrategy(QFont::PreferNoShaping);
    return format;
}

// A format as a copy shows it: the objects it names are the copy's own.
QTextFormat comparable(QTextFormat format) {
    format.clearProperty(QTextFormat::ObjectIndex);
    return format;
}

// Every paragraph of `doc` (table cells too) with its formats and its fragments, as text, the
// character formats with `merged` merged into them.
QStringList paragraphs(const QTextDocument &doc, const QTextCharFormat &merged = {}) {
    QStringList out;
    const auto show = [&](const QTextFormat &f) {
        QStringList props;
        const auto all = comparable(f).properties();
        for (auto it = all.begin(); it != all.end(); ++it)
            props << QString::number(it.key()) + u'=' + it.value().toString();
        return props.join(u',');
    };
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QString line = block.text() + u'|' + show(block.blockFormat()) + u'|' +
                       show(ReportRowRules::mergedFormat(block.charFormat(), merged));
        for (auto it = block.begin(); !it.atEnd(); ++it)
            line += u'|' + it.fragment().text() + u':' +
                    show(ReportRowRules::mergedFormat(it.fragment().charFormat(), merged));
        out << line;
    }
    return out;
}

std::vector<QTextTable *> tables(const QTextDocument &doc) {
    std::vector<QTextTable *> out;
    for (QTextFrame *frame : doc.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            out.push_back(table);
    return out;
}

// The value of row `r` (from 0, over all sections) in column `c` (from 1) of a table of
// `columns` columns.
QString valueAt(int r, int c, int columns) {
    return QStringLiteral("A%1").arg(r * columns + c);
}

QString sectionName(int section) {
    return QStringLiteral("组%1").arg(section);
}

// A query table of `columns` columns "列1", "列2", ... of width 30 under its title, subtitle and
// footer; with `sectionRows`, in sections "组0", "组1", ... of that many rows, each a paper of its
// own, whose first column "分组" names the section.
void fillQuery(TRVE_Frame &frame, int columns, int rows, int sectionRows = 0) {
    QStringList fields, captions, widths;
    if (sectionRows > 0) {
        fields << QStringLiteral("sec");
        captions << QStringLiteral("分组");
        widths << QStringLiteral("30L");
    }
    QJsonArray data;
    for (int c = 1; c <= columns; ++c) {
        fields << QStringLiteral("f%1").arg(c);
        captions << QStringLiteral("列%1").arg(c);
        widths << QStringLiteral("30L");
    }
    for (int r = 0; r < rows; ++r) {
        QJsonObject row;
        if (sectionRows > 0)
            row.insert(QStringLiteral("sec"), sectionName(r / sectionRows));
        for (int c = 1; c <= columns; ++c)
            row.insert(QStringLiteral("f%1").arg(c), valueAt(r, c, columns));
        data.append(row);
    }
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, fields.join(u';'), captions.join(u';'), widths.join(u';'),
                                sectionRows > 0 ? "sec" : "", QStringLiteral("成绩表"),
                                QStringLiteral("副标题"), QStringLiteral("页脚说明"), 0, 0, 30);
}

void expectNoUndo(const QTextDocument &copy, const std::string &name) {
    EXPECT_FALSE(copy.isUndoRedoEnabled()) << name;
    EXPECT_EQ(copy.availableUndoSteps(), 0) << name;
}

} // namespace

TEST(PageCopy, HoldsTheDocumentInThePagesFormatsWithoutUndo) {
    TRVE_Frame query;
    fillQuery(query, 4, 30);
    // A picture in a table cell, between two paragraphs.
    QTextDocument pictured;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    pictured.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("photo-1")), picture);
    QTextCursor cursor(&pictured);
    cursor.insertText(QStringLiteral("照片"));
    QTextTable *table = cursor.insertTable(1, 2);
    QTextImageFormat image;
    image.setName(QStringLiteral("photo-1"));
    table->cellAt(0, 0).firstCursorPosition().insertImage(image);
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("A1 说明"));
    const auto form = report::output::testing::tableDocument(QStringLiteral("名单"), 5);
    const struct {
        std::string name;
        const QTextDocument *document;
    } cases[] = {
        {"a query table", query.rve->document()},
        {"a table of merged cells", form.get()},
        {"a picture in a cell", &pictured},
    };
    for (const auto &c : cases) {
        const QTextDocument &source = *c.document;
        const std::unique_ptr<QTextDocument> copy = pageCopy(source, unshaped());
        expectNoUndo(*copy, c.name);
        EXPECT_EQ(paragraphs(*copy), paragraphs(source, unshaped())) << c.name;
        ASSERT_EQ(tables(*copy).size(), tables(source).size()) << c.name;
        for (size_t t = 0; t < tables(source).size(); ++t) {
            const QTextTable *from = tables(source)[t], *to = tables(*copy)[t];
            EXPECT_EQ(comparable(to->format()), comparable(from->format())) << c.name;
            for (int r = 0; r < from->rows(); ++r)
                for (int col = 0; col < from->columns(); ++col)
                    EXPECT_EQ(comparable(to->cellAt(r, col).format()),
                              comparable(ReportRowRules::mergedFormat(from->cellAt(r, col).format(),
                                                                      unshaped())))
                        << c.name << ": cell " << r << ", " << col;
        }
        for (const QString &name : documentImageNames(source))
            EXPECT_EQ(documentImage(*copy, name), documentImage(source, name)) << c.name;
    }
}

TEST(PageCopy, AWideTableGoesInItsPartsWithoutUndo) {
    TRVE_Frame frame;
    fillQuery(frame, 40, 300);
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(600 / 0.0254));
    device.setDotsPerMeterY(qRound(600 / 0.0254));
    const double width = 180 / 25.4 * 600; // the body of a portrait page
    const QTextDocument &source = *frame.rve->document();
    const PageCopy pages = fitWideTables(source, width, &device, unshaped());
    ASSERT_TRUE(pages.document);
    expectNoUndo(*pages.document, "parts");
    // The copy with its tables cut short, which decides the columns, keeps none either.
    expectNoUndo(*ReportRowRules::copyWithShortTables(source, 5, unshaped()), "cut short");
    EXPECT_GT(pages.width, width); // drawn smaller
    const std::vector<QTextTable *> parts = tables(*pages.document);
    ASSERT_GT(parts.size(), 1u);
    // Every part repeats the number and the first column; together they hold every column once
    // more, each row whole.
    int columns = 0;
    for (const QTextTable *part : parts) {
        EXPECT_EQ(part->rows(), tables(source).front()->rows());
        EXPECT_EQ(part->cellAt(0, 0).firstCursorPosition().block().text(), "序号");
        EXPECT_EQ(part->cellAt(0, 1).firstCursorPosition().block().text(), "列1");
        EXPECT_EQ(part->cellAt(300, 1).firstCursorPosition().block().text(), valueAt(299, 1, 40));
        columns += part->columns() - 2;
    }
    EXPECT_EQ(columns, 39);
    for (QTextBlock block = pages.document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            EXPECT_EQ(it.fragment().charFormat().fontStyleStrategy(), QFont::PreferNoShaping)
                << it.fragment().text().toStdString();
}

namespace {

// The lines of a PDF page: words whose middles lie within a point of each other, left to right.
QList<QList<PdfWord>> linesOf(QList<PdfWord> words) {
    std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
        return a.box.center().y() < b.box.center().y();
    });
    QList<QList<PdfWord>> lines;
    double lineY = -100;
    for (const PdfWord &w : words) {
        if (w.box.center().y() - lineY > 1) {
            lines.append(QList<PdfWord>());
            lineY = w.box.center().y();
        }
        lines.last().append(w);
    }
    for (QList<PdfWord> &line : lines)
        std::sort(line.begin(), line.end(),
                  [](const PdfWord &a, const PdfWord &b) { return a.box.left() < b.box.left(); });
    return lines;
}

QStringList textsOf(const QList<PdfWord> &line) {
    QStringList texts;
    for (const PdfWord &w : line)
        texts << w.text;
    return texts;
}

// The heading nearest to `word` across the page, by their middles.
qsizetype nearestHeading(const PdfWord &word, const QList<PdfWord> &headings) {
    qsizetype nearest = -1;
    for (qsizetype h = 0; h < headings.size(); ++h)
        if (nearest < 0 || std::abs(headings[h].box.center().x() - word.box.center().x()) <
                               std::abs(headings[nearest].box.center().x() - word.box.center().x()))
            nearest = h;
    return nearest;
}

} // namespace

// The PDF of a wide table in sections, read back. Each section is a paper under its title and
// section line; its table goes in parts of whole columns, each on pages of its own under the
// part's heading line, and ends with the footer. Every row stands on one line of every part: its
// number, its section and its values, each under its heading. The parts of a section hold every
// column once and every row of the section in order. Both roads, the toolkit's and the rows',
// draw the pages' copy of the document.
TEST(PageCopy, AWideTableInSectionsReadsBackRowByRowInEveryPart) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    // The first section's parts take two pages each, the second's one.
    constexpr int kColumns = 40, kRows = 70, kSectionRows = 60;
    TRVE_Frame frame;
    fillQuery(frame, kColumns, kRows, kSectionRows);
    QStringList allColumns;
    for (int c = 1; c <= kColumns; ++c)
        allColumns << QStringLiteral("列%1").arg(c);
    QTemporaryDir dir;
    for (const int longTableRows : {INT_MAX, 1}) {
        const std::string road = longTableRows == 1 ? "by rows" : "by the toolkit";
        ReportPageSettings page;
        page.decorations = false;
        page.longTableRows = longTableRows;
        const QString file = dir.filePath(QStringLiteral("wide.pdf"));
        ASSERT_TRUE(PdfExporter::writePdf(*frame.rve->document(), page, file));
        const QList<QList<PdfWord>> pages = arena::test::pdfPageWords(file);
        ASSERT_GE(pages.size(), 6) << road;

        int section = -1;
        QStringList columns;       // the columns of the section's parts so far, in order
        QStringList partColumns;   // those of the part on the page
        std::vector<int> partRows; // the rows of the part so far
        bool footer = true;        // the section before ended with its footer
        const auto endPart = [&](const std::string &where) {
            if (partColumns.isEmpty())
                return;
            std::vector<int> expected;
            for (int r = section * kSectionRows; r < std::min(kRows, (section + 1) * kSectionRows);
                 ++r)
                expected.push_back(r);
            EXPECT_EQ(partRows, expected)
                << where << ": the rows of " << partColumns.join(u' ').toStdString();
            columns += partColumns;
            partRows.clear();
        };
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const std::string where = road + ", page " + std::to_string(p + 1);
            const QList<QList<PdfWord>> lines = linesOf(pages[p]);
            ASSERT_GE(lines.size(), 2) << where;
            qsizetype at = 0;
            if (textsOf(lines[0]) == QStringList{QStringLiteral("成绩表")}) {
                // A section's paper: on a page of its own, after the footer of the one before.
                EXPECT_TRUE(footer) << where;
                if (section >= 0) {
                    EXPECT_EQ(columns.join(u' '), allColumns.join(u' '))
                        << where << ": the parts of " << section;
                }
                ++section;
                columns.clear();
                partColumns.clear();
                footer = false;
                EXPECT_EQ(textsOf(lines[1]).join(u' '),
                          sectionName(section) + QStringLiteral(" 副标题"))
                    << where;
                at = 2;
            }
            ASSERT_FALSE(footer) << where << ": a page after the footer, before a title";
            ASSERT_LT(at, lines.size()) << where;
            // Every page of a part starts with its heading line.
            const QList<PdfWord> &headings = lines[at];
            const QStringList heading = textsOf(headings);
            ASSERT_GE(heading.size(), 3) << where;
            EXPECT_EQ(heading.mid(0, 2).join(u' '), "序号 分组") << where;
            if (heading.mid(2) != partColumns) {
                endPart(where);
                partColumns = heading.mid(2);
            }
            for (qsizetype l = at + 1; l < lines.size(); ++l) {
                const QList<PdfWord> &line = lines[l];
                const QStringList texts = textsOf(line);
                if (texts == QStringList{"页脚说明"}) {
                    EXPECT_EQ(l, lines.size() - 1) << where << ": the footer ends the page";
                    footer = true;
                    break;
                }
                ASSERT_EQ(texts.size(), heading.size())
                    << where << ": " << texts.join(u' ').toStdString();
                for (qsizetype w = 0; w < line.size(); ++w)
                    EXPECT_EQ(nearestHeading(line[w], headings), w)
                        << where << ": " << texts[w].toStdString() << " not under "
                        << heading[w].toStdString();
                // The row by its number within its section.
                const int r = section * kSectionRows + texts[0].toInt() - 1;
                EXPECT_EQ(texts[1], sectionName(section)) << where;
                for (qsizetype w = 2; w < texts.size(); ++w)
                    EXPECT_EQ(texts[w], valueAt(r, heading[w].mid(1).toInt(), kColumns))
                        << where << ": row " << r << " under " << heading[w].toStdString();
                partRows.push_back(r);
            }
            if (footer)
                endPart(where);
        }
        EXPECT_TRUE(footer) << road;
        EXPECT_EQ(section, (kRows - 1) / kSectionRows) << road;
        EXPECT_EQ(columns.join(u' '), allColumns.join(u' ')) << road;
    }
}
