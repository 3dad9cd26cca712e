/*
 * Checks that a report document and its style sheet survive being saved and loaded, and that
 * unreadable files are turned down. The round trip renders the original and the loaded document to
 * plain text outlines and compares those, so a mismatch shows up as a readable difference. The
 * remaining tests write broken files to a temporary folder and expect loading to fail.
 */
#include "ReportDocumentFile.h"
#include "ReportStyles.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

using namespace report::output;

namespace {

// A readable outline of everything the format must keep.
QString outline(QTextFrame *frame, const QTextDocument &doc);

// Renders one paragraph as its style number and alignment followed by its runs. The declaration
// above is needed because the frame outline calls this function and also calls itself.
QString outlineBlock(const QTextBlock &block, const QTextDocument &doc) {
    QString out = QStringLiteral("B(p%1,a%2)")
                      .arg(ReportStyleSheet::paraStyleNumber(block.blockFormat()))
                      .arg(int(block.blockFormat().alignment()));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (f.isImageFormat()) {
            // The picture is fetched from the document's own resources under the name in the run,
            // so a picture lost on loading shows up as size 0x0 in the outline.
            const QImage img =
                doc.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()))
                    .value<QImage>();
            // One pixel at (1, 1) stands for the whole content, so the pictures used here must be
            // at least 2 by 2. The value is printed in hexadecimal.
            out += QStringLiteral("[img %1x%2 %3]")
                       .arg(img.width())
                       .arg(img.height())
                       .arg(img.pixel(1, 1), 0, 16);
        } else {
            out += QStringLiteral("[%1 t%2 i%3]")
                       .arg(it.fragment().text())
                       .arg(ReportStyleSheet::textStyleNumber(f))
                       .arg(f.fontItalic());
        }
    }
    return out + u'\n';
}

QString outline(QTextFrame *frame, const QTextDocument &doc) {
    QString out;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        // A table is also a frame, so it has to be tested for before the plain frame branch, which
        // would otherwise take it and lose the rows and spans.
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            out += QStringLiteral("T%1x%2 border%3\n")
                       .arg(table->rows())
                       .arg(table->columns())
                       .arg(table->format().border());
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    // Every position covered by a merge returns the same cell, which reports its
                    // top left corner as row and column. Skipping the other positions lists a
                    // merged cell once.
                    if (cell.row() != r || cell.column() != c)
                        continue;
                    const QTextTableCellFormat f = cell.format().toTableCellFormat();
                    // The top border prints -1 when the property is absent, because topBorder()
                    // alone gives 0 both for an absent border and for one explicitly set to 0. The
                    // two must stay apart after loading.
                    out += QStringLiteral(" cell %1,%2 span %3x%4 top%5 left%6:\n")
                               .arg(r)
                               .arg(c)
                               .arg(cell.rowSpan())
                               .arg(cell.columnSpan())
                               .arg(f.hasProperty(QTextFormat::TableCellTopBorder) ? f.topBorder()
                                                                                   : -1)
                               .arg(f.leftBorder());
                    // Lists the cell's own paragraphs; a frame nested inside a cell adds nothing
                    // to the outline.
                    for (auto ci = cell.begin(); !ci.atEnd(); ++ci)
                        if (!ci.currentFrame())
                            out += QStringLiteral("  ") + outlineBlock(ci.currentBlock(), doc);
                }
        } else if (it.currentFrame()) {
            out += QStringLiteral("F{\n") + outline(it.currentFrame(), doc) + QStringLiteral("}\n");
        } else {
            out += outlineBlock(it.currentBlock(), doc);
        }
    }
    return out;
}

} // namespace

TEST(ReportDocumentFile, RoundTripKeepsTextStylesTablesMergesBordersAndPictures) {
    ReportStyleSheet sheet;
    TextConversionInput italic;
    italic.italicDown = true;
    const int appendedText = sheet.convertTextStyle(4, 2, italic);
    ParaConversionInput centre;
    centre.alignment = Qt::AlignHCenter;
    const int appendedPara = sheet.convertParaStyle(3, 2, centre); // indent +20
    // Style numbers start at 0, so the first appended style gets the number equal to the count of
    // standard ones. This proves that both conversions really added a style, without which the
    // test would not exercise the saving of appended styles.
    ASSERT_EQ(appendedText, ReportStyleSheet::StandardTextStyles);
    ASSERT_EQ(appendedPara, ReportStyleSheet::StandardParaStyles);

    QTextDocument doc;
    sheet.attachTo(&doc);
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    // The name must equal the one given to the image format further down, as it is the only link
    // between the run and the picture.
    doc.addResource(QTextDocument::ImageResource, QUrl("photo1"), picture);
    QTextCursor cursor(&doc);
    cursor.setBlockFormat(sheet.blockFormat(1));
    cursor.insertText(QStringLiteral("成绩册"), sheet.charFormat(2));
    cursor.insertBlock(sheet.blockFormat(appendedPara));
    cursor.insertText(QStringLiteral("加粗"), sheet.charFormat(appendedText));
    QTextTableFormat tf;
    tf.setBorder(1);
    QTextTable *table = cursor.insertTable(3, 3, tf);
    // The two merges cover different shapes: (0, 0) spans two columns, (1, 2) spans two rows down
    // to (2, 2). The cells filled below, (1, 0) and (2, 1), lie outside both.
    table->mergeCells(0, 0, 1, 2);
    table->mergeCells(1, 2, 2, 1);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("合并"),
                                                         sheet.charFormat(4));
    QTextImageFormat img;
    img.setName("photo1");
    table->cellAt(1, 0).firstCursorPosition().insertImage(img);
    QTextTableCellFormat noTop;
    // An explicit 0, not a missing border: the outline prints 0 for this cell and -1 for those
    // that set none.
    noTop.setTopBorder(0);
    noTop.setLeftBorder(2);
    table->cellAt(2, 1).setFormat(noTop);
    table->cellAt(2, 1).firstCursorPosition().insertText(QStringLiteral("边框"),
                                                         sheet.charFormat(appendedText));
    // The end of the last cell is the last position inside the table, so one block further is the
    // paragraph after it. Text placed there shows that loading leaves the table correctly.
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    cursor.insertText(QStringLiteral("表后"), sheet.charFormat(0));

    QTemporaryDir dir;
    const QString file = dir.filePath("r.rvf");
    QString error;
    ASSERT_TRUE(ReportDocumentFile::save(file, doc, &sheet, &error)) << error.toStdString();

    QTextDocument loaded;
    ReportStyleSheet loadedSheet;
    ASSERT_TRUE(ReportDocumentFile::load(file, loaded, loadedSheet, &error)) << error.toStdString();
    // Converted to std::string so that a failure prints both outlines as text.
    EXPECT_EQ(outline(loaded.rootFrame(), loaded).toStdString(),
              outline(doc.rootFrame(), doc).toStdString());
    // The outline holds style numbers only, so the sheet is checked on its own: equal counts
    // first, then the properties of the appended styles, which must not come back marked as
    // standard.
    ASSERT_EQ(loadedSheet.textStyleCount(), sheet.textStyleCount());
    ASSERT_EQ(loadedSheet.paraStyleCount(), sheet.paraStyleCount());
    EXPECT_TRUE(loadedSheet.textStyle(appendedText).italic);
    EXPECT_FALSE(loadedSheet.textStyle(appendedText).standard);
    EXPECT_EQ(loadedSheet.paraStyle(appendedPara).leftIndent, 20);
    // Loading must also tie the document to the very sheet passed in, not to a copy, hence the
    // comparison of addresses.
    EXPECT_EQ(ReportStyleSheet::of(&loaded), &loadedSheet);
}

TEST(ReportDocumentFile, DamagedOrForeignFilesAreRefused) {
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"foreign", "{\\rtf1 hello}"},
        {"truncated", QByteArray::fromHex("415256460001")},
        {"empty", ""},
    };
    // Each case gets its own document, sheet and error text, so a message left by one cannot
    // satisfy the check for the next.
    for (const auto &c : cases) {
        const QString file = dir.filePath(c.name);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closed before loading, so that the buffered bytes are in the file when the reader opens
        // it.
        f.close();
        QTextDocument doc;
        ReportStyleSheet sheet;
        QString error;
        EXPECT_FALSE(ReportDocumentFile::load(file, doc, sheet, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

TEST(ReportDocumentFile, TruncatedBodyIsRefused) {
    QTextDocument doc;
    QTextCursor(&doc).insertTable(2, 2);
    QTemporaryDir dir;
    const QString file = dir.filePath("t.rvf");
    // Saved without a style sheet, which the writer accepts.
    ASSERT_TRUE(ReportDocumentFile::save(file, doc, nullptr));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray all = f.readAll();
    // Starts from a file the writer itself made and drops its last eight bytes, so the beginning
    // is intact and only the end is missing.
    f.resize(all.size() - 8);
    f.close();
    QTextDocument loaded;
    ReportStyleSheet sheet;
    EXPECT_FALSE(ReportDocumentFile::load(file, loaded, sheet));
}
