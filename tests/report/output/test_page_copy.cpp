// The copy of a report document that only the pages draw: the same text in the same formats,
// each character format with the pages' change merged into it, and no undo stack. Paragraphs and
// plain tables are written afresh, a table of merged cells cloned; a table wider than the page
// goes into the copy in its parts of whole columns.
#include "DocumentImages.h"
#include "QStringPrinting.h"
#include "ReportEditor.h"
#include "ReportRowRules.h"
#include "Rveframe.h"
#include "SampleDocuments.h"
#include "WideTables.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace report::output;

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

void fillQuery(TRVE_Frame &frame, int columns, int rows) {
    QStringList fields, captions, widths;
    QJsonArray data;
    for (int c = 1; c <= columns; ++c) {
        fields << QStringLiteral("f%1").arg(c);
        captions << QStringLiteral("列%1").arg(c);
        widths << QStringLiteral("30L");
    }
    for (int r = 0; r < rows; ++r) {
        QJsonObject row;
        for (int c = 1; c <= columns; ++c)
            row.insert(QStringLiteral("f%1").arg(c), QStringLiteral("A%1").arg(r * columns + c));
        data.append(row);
    }
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, fields.join(u';'), captions.join(u';'), widths.join(u';'),
                                "", QStringLiteral("成绩表"), QStringLiteral("副标题"),
                                QStringLiteral("页脚说明"), 0, 0, 30);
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
        EXPECT_EQ(part->cellAt(300, 1).firstCursorPosition().block().text(),
                  QStringLiteral("A%1").arg(299 * 40 + 1));
        columns += part->columns() - 2;
    }
    EXPECT_EQ(columns, 39);
    for (QTextBlock block = pages.document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            EXPECT_EQ(it.fragment().charFormat().fontStyleStrategy(), QFont::PreferNoShaping)
                << it.fragment().text().toStdString();
}
