// Pages inside long tables drawn from copies of a few of their pages (TablePagePieces): every
// page a copy draws is the page the whole document draws, to the pixel (text, repeated heading,
// borders, shading, pictures); a copy that would stand otherwise draws nothing.
#include "RegisterDocuments.h"
#include "ReportEditor.h"
#include "ReportRowRules.h"
#include "Rveframe.h"
#include "SampleDocuments.h"
#include "TablePagePieces.h"
#include "TableRowBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

using namespace report::output;

namespace {

// A4 less the report margins, in the pages' layout units (600 per inch).
constexpr double kWidth = 194 / 25.4 * 600, kHeight = 273 / 25.4 * 600;
constexpr double kImageScale = 0.125; // of a page's picture: 75 pixels per inch

QPaintDevice *layoutDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(600 / 0.0254));
        image.setDotsPerMeterY(qRound(600 / 0.0254));
        return image;
    }();
    return &device;
}

double pageHeight() {
    return ReportRowRules::fixedLength(kHeight);
}

// `source` laid out on the pages as the toolkit's road lays it out, its rows kept whole.
std::unique_ptr<QTextDocument> pagesOf(const QTextDocument &source) {
    std::unique_ptr<QTextDocument> doc(source.clone());
    doc->documentLayout()->setPaintDevice(layoutDevice());
    doc->setDocumentMargin(0);
    doc->setTextWidth(kWidth);
    doc->setPageSize(QSizeF(kWidth, kHeight));
    keepTableRowsWhole(*doc);
    return doc;
}

// Page `page` of `doc` (from 0) as the pages draw it.
QImage pageImage(QTextDocument &doc, int page) {
    const double height = pageHeight();
    QImage image(qCeil(kWidth * kImageScale), qCeil(height * kImageScale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kImageScale, kImageScale);
    const QRectF rect(0, page * height, kWidth, height);
    painter.translate(0, -rect.top());
    doc.drawContents(&painter, rect.adjusted(0, 0.01, 0, -0.01));
    return image;
}

// Whether two pictures of a page show the same: the toolkit clips a cell that reaches over a page
// end at the page height as given, not as it lays the pages out, and so a copy's pages a hair
// apart from the document's (a step of antialiasing at most, where such a cell ends).
bool alike(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                std::abs(qBlue(p) - qBlue(q)) > 2)
                return false;
        }
    return true;
}

// A query table of `rows` rows of notes of `lines` lines each, the unit keyed or not.
std::unique_ptr<QTextDocument> notes(int rows, const std::function<int(int)> &lines, bool keys) {
    TRVE_Frame frame;
    report::output::testing::windowFont(frame);
    const QJsonArray data = report::output::testing::noteRows(rows, lines);
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, "unit;name;note", "单位;姓名;说明",
                                keys ? "80KC;80;260" : "80C;80;260", "", QStringLiteral("说明表"),
                                QString(), QString(), 0, 0, 30);
    return pagesOf(*frame.rve->document());
}

// A table of the editor's kind under a title: a heading row, `rows` rows of three cells, every
// `every`-th of them given by `row` what it holds more.
std::unique_ptr<QTextDocument> freeTable(int rows, int every,
                                         const std::function<void(QTextTable &, int)> &row,
                                         bool sharedWidths = true) {
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("名单"));
    cursor.insertBlock();
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderCollapse(true);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    if (sharedWidths)
        format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 20),
                                          QTextLength(QTextLength::PercentageLength, 30),
                                          QTextLength(QTextLength::PercentageLength, 50)});
    QTextTable *table = cursor.insertTable(rows + 1, 3, format);
    for (int c = 0; c < 3; ++c)
        table->cellAt(0, c).firstCursorPosition().insertText(QStringLiteral("列%1").arg(c + 1));
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < 3; ++c) {
            QTextCursor in = table->cellAt(r, c).firstCursorPosition();
            in.insertText(QStringLiteral("第%1行%2").arg(r).arg(c + 1));
            for (int line = 1; line < 1 + r % 4; ++line)
                in.insertText(QStringLiteral("\n第%1句").arg(line));
        }
        if (r % every == 0)
            row(*table, r);
    }
    return pagesOf(doc);
}

void shade(QTextTable &table, int r) {
    for (int c = 0; c < 3; ++c) {
        QTextTableCell cell = table.cellAt(r, c);
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setBackground(QColor(220, 235, 250));
        format.setBottomBorder(3);
        format.setBottomBorderBrush(Qt::darkBlue);
        format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        cell.setFormat(format);
    }
}

void merge(QTextTable &table, int r) {
    if (r + 1 < table.rows())
        table.mergeCells(r, 2, 2, 1);
}

void addPicture(QTextTable &table, int r) {
    QTextDocument &doc = *table.document();
    const QString name = QStringLiteral("photo%1").arg(r);
    QImage picture(24, 32, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(r * 37 % 360, 200, 200));
    doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    QTextImageFormat image;
    image.setName(name);
    table.cellAt(r, 0).lastCursorPosition().insertImage(image);
}

void longWord(QTextTable &table, int r) {
    if (r == table.rows() / 2)
        table.cellAt(r, 0).lastCursorPosition().insertText(QString(40, u'W'));
}

struct Shape {
    std::string name;
    std::function<std::unique_ptr<QTextDocument>()> document;
    bool copies = true; // whether copies draw every page they are to draw
};

} // namespace

TEST(TablePagePieces, EveryPageACopyDrawsIsThePageOfTheWholeTable) {
    const auto tall = [](int) { return 90; };
    const auto short_ = [](int i) { return 1 + i % 3; };
    const std::vector<Shape> shapes = {
        {"rows taller than a page", [&] { return notes(30, tall, false); }},
        {"rows taller than a page, keyed", [&] { return notes(30, tall, true); }},
        {"rows of one to three lines, keyed", [&] { return notes(1500, short_, true); }},
        {"shaded rows with wide borders", [] { return freeTable(900, 7, shade); }},
        {"a picture in every tenth row", [] { return freeTable(900, 10, addPicture); }},
        // The layout sizes the columns by their text, the widest word in the middle of the
        // table: a copy without it has other columns, and the whole table draws its pages.
        {"columns sized by their text", [] { return freeTable(900, 1, longWord, false); }, false},
        // The toolkit clips a cell over a page end at the page height as given, which the copies'
        // pages do not repeat: the whole table draws the pages of merged rows.
        {"cells merged over two rows", [] { return freeTable(900, 7, merge); }, false},
    };
    for (const Shape &shape : shapes) {
        const std::unique_ptr<QTextDocument> doc = shape.document();
        const TablePagePieces pieces(*doc, pageHeight());
        int drawn = 0;
        for (int page = 0; page < doc->pageCount(); ++page) {
            int first = 0;
            QTextDocument *copy = pieces.documentFor(page, &first);
            if (!copy)
                continue;
            ++drawn;
            EXPECT_TRUE(alike(pageImage(*copy, page - first), pageImage(*doc, page)))
                << shape.name << ": page " << page + 1 << " of " << doc->pageCount();
        }
        if (shape.copies) {
            EXPECT_GT(drawn, 0) << shape.name << ": no page drawn from a copy";
            EXPECT_EQ(drawn, pieces.piecePages()) << shape.name;
        } else {
            EXPECT_EQ(drawn, 0) << shape.name;
        }
    }
}
