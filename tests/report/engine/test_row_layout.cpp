// The editor's row layout must give what the toolkit's own layout gives for the same document:
// the same places of every paragraph, the same answers to clicks, the same pixels (with the
// caret and selections); documents its rules do not cover are refused.
#include "ReportRowLayout.h"
#include "ReportTestSupport.h"
#include "Rveframe.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A query table as the report frame fills it: keys left empty when repeated, a totals row,
// names long enough to wrap here and there, centred and right-aligned columns.
std::unique_ptr<QTextDocument> queryTable(int rows, const QString &sections = {}) {
    // Units come in runs of seven rows, which gives the key column repeats to leave empty. Long
    // names stand at rows 4, 13, 22 and so on, so wrapped and unwrapped rows lie next to each
    // other. The score is in tenths: row 57 gives 5.7.
    QJsonArray data;
    for (int i = 0; i < rows; ++i) {
        const QString name = i % 9 == 4
                                 ? QStringLiteral("市体育运动学校田径队与游泳队联合训练组%1").arg(i)
                                 : QStringLiteral("运动员%1").arg(i);
        data.append(QJsonObject{{"unit", QStringLiteral("单位%1").arg(i / 7)},
                                {"name", name},
                                {"sex", i % 2 ? QStringLiteral("男") : QStringLiteral("女")},
                                {"score", QString::number(i % 100 / 10.0)}});
    }
    TRVE_Frame frame;
    frame.SetPumpMessages(false);
    // The sections argument names the field that starts a new table; left empty, the rows stay in
    // one table.
    EXPECT_TRUE(frame.SetupQueryTable("unit;name;sex;score", "单位;姓名;性别;成绩",
                                      "100KOC;80;40C;50TR1", sections, "成绩表", "副标题", "页脚",
                                      13, 8, 11, 1, 33, ""));
    frame.FillQueryTable(&data, true, false, false, true);
    // The frame and its document end with this function, so the caller gets a clone without a
    // parent, which it owns.
    return std::unique_ptr<QTextDocument>(frame.rve->document()->clone());
}

// The same document laid out twice, by the row layout and by the toolkit, for comparison side by
// side.
struct Laid {
    std::unique_ptr<QTextDocument> ours, theirs;
    // Not to be deleted here: it belongs to the document in ours, and is valid until that document
    // goes or is given another layout.
    ReportRowLayout *layout = nullptr;
};

// Both sides are clones, so edits made to them later leave the source as it was and one source can
// serve several widths.
Laid layOut(const QTextDocument &source, double width) {
    Laid laid;
    laid.ours.reset(source.clone());
    laid.ours->setPageSize(QSizeF(0, 0)); // not laid out before it has its width
    laid.layout = new ReportRowLayout(laid.ours.get());
    laid.ours->setDocumentLayout(laid.layout);
    // A height of -1 means one endless page, so no page breaks shift the rows.
    laid.ours->setPageSize(QSizeF(width, -1));
    // Setting the width lays out just the first rows of a long table; the comparisons need the
    // rest as well.
    laid.layout->completeNow();
    laid.theirs.reset(source.clone());
    laid.theirs->setPageSize(QSizeF(width, -1));
    // The toolkit lays out lazily too; asking for the size makes it finish.
    laid.theirs->documentLayout()->documentSize();
    return laid;
}

// Draws the document through its own layout, whichever that is. A cursor of -1 draws no caret.
QImage render(QTextDocument &doc, QSize size,
              const QList<QAbstractTextDocumentLayout::Selection> &selections, int cursor) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::yellow); // nothing of the document's own is this colour
    QPainter painter(&image);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, 0), size);
    context.cursorPosition = cursor;
    context.selections = selections;
    doc.documentLayout()->draw(&painter, context);
    painter.end();
    return image;
}

// The first differing pixel, as text; empty when the images agree.
std::string firstDifference(const QImage &a, const QImage &b) {
    // Goes row by row, so the pixel reported is the topmost one and the leftmost in its row. The
    // images must have the same size, since b is read at a's coordinates.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                // Set this variable to look at a failing pair. A later difference overwrites the
                // files, so run a single test with it.
                if (qEnvironmentVariableIsSet("ROW_LAYOUT_IMAGES")) {
                    a.save(QStringLiteral("/tmp/ours.ppm"));
                    b.save(QStringLiteral("/tmp/theirs.ppm"));
                }
                return QStringLiteral("(%1,%2)").arg(x).arg(y).toStdString();
            }
    return {};
}

// With from equal to to the list still has one entry, but its cursor selects nothing; that is how
// the tests ask for "no selection".
QList<QAbstractTextDocumentLayout::Selection> selection(QTextDocument &doc, int from, int to) {
    QTextCursor cursor(&doc);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QAbstractTextDocumentLayout::Selection s;
    s.cursor = cursor;
    s.format.setBackground(Qt::darkBlue);
    s.format.setForeground(Qt::white);
    return {s};
}

// Compares from coarse to fine: total size, paragraphs, tables, then clicks. The fatal assertions
// stop at the first difference instead of reporting thousands that follow from it, but they leave
// just this helper, and the calling test goes on.
void expectSameLayout(Laid &laid, const char *what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(laid.layout->isRefused()) << laid.layout->whyRefused().toStdString();
    QAbstractTextDocumentLayout &ours = *laid.ours->documentLayout();
    QAbstractTextDocumentLayout &theirs = *laid.theirs->documentLayout();
    ASSERT_EQ(ours.documentSize(), theirs.documentSize());
    // The loop watches a alone; b keeps step because both documents have the same content.
    for (QTextBlock a = laid.ours->begin(), b = laid.theirs->begin(); a.isValid();
         a = a.next(), b = b.next())
        ASSERT_EQ(ours.blockBoundingRect(a), theirs.blockBoundingRect(b))
            << "paragraph at " << a.position();
    const QList<QTextTable *> a = tablesOf(laid.ours.get()), b = tablesOf(laid.theirs.get());
    for (qsizetype i = 0; i < a.size(); ++i)
        EXPECT_EQ(ours.frameBoundingRect(a[i]), theirs.frameBoundingRect(b[i])) << "table " << i;
    const QSizeF size = theirs.documentSize();
    // Steps of 3.5 and 4.5 put points on whole and on half pixels, so cell edges are met from both
    // sides. Exact hits may miss any text, fuzzy ones look for the nearest, so both are asked.
    for (double y = 0; y < size.height(); y += 3.5)
        for (double x = 0; x < size.width(); x += 4.5)
            for (Qt::HitTestAccuracy accuracy : {Qt::FuzzyHit, Qt::ExactHit})
                ASSERT_EQ(ours.hitTest({x, y}, accuracy), theirs.hitTest({x, y}, accuracy))
                    << x << "," << y << " accuracy " << accuracy;
}

void expectSamePixels(Laid &laid, int from, int to, int cursor, const char *what) {
    SCOPED_TRACE(what);
    // Two pixels are added to the size so that something painted just past the edge shows up as a
    // difference too.
    const QSize size = laid.theirs->documentLayout()->documentSize().toSize() + QSize(2, 2);
    // A cursor belongs to one document, so the selection is made anew for each side from the same
    // positions.
    const QImage ours = render(*laid.ours, size, selection(*laid.ours, from, to), cursor);
    const QImage theirs = render(*laid.theirs, size, selection(*laid.theirs, from, to), cursor);
    EXPECT_EQ(firstDifference(ours, theirs), "");
}

} // namespace

TEST(ReportRowLayout, PlacesAndHitsAsTheToolkit) {
    const struct {
        const char *what;
        std::unique_ptr<QTextDocument> doc;
        double width;
    } cases[] = {
        {"one long table", queryTable(60), 620},
        {"narrow: names wrap", queryTable(45), 333},
        {"a table per unit", queryTable(40, QStringLiteral("unit")), 500},
    };
    for (const auto &c : cases) {
        Laid laid = layOut(*c.doc, c.width);
        expectSameLayout(laid, c.what);
    }
}

TEST(ReportRowLayout, DrawsAsTheToolkit) {
    const auto doc = queryTable(50);
    Laid laid = layOut(*doc, 580);
    const QList<QTextTable *> tables = tablesOf(laid.ours.get());
    ASSERT_EQ(tables.size(), 1);
    const QTextTable &table = *tables[0];
    // One past the cell's start, that is behind the first letter, so the caret stands inside the
    // text.
    const int inTable = table.cellAt(5, 2).firstPosition() + 1;
    expectSamePixels(laid, 0, 0, -1, "no caret, no selection");
    expectSamePixels(laid, 0, 0, inTable, "caret in a cell");
    expectSamePixels(laid, 0, 0, 1, "caret in the title");
    expectSamePixels(laid, inTable, inTable + 2, -1, "text in a cell");
    expectSamePixels(laid, 2, inTable, -1, "from the title into the table");
    expectSamePixels(laid, table.cellAt(3, 1).firstPosition(), table.cellAt(9, 3).firstPosition(),
                     -1, "cells of several rows");

    // Column boundaries between pixels, and tables after page breaks.
    const auto sections = queryTable(30, QStringLiteral("unit"));
    for (double width : {517.0, 433.3}) {
        Laid odd = layOut(*sections, width);
        expectSamePixels(odd, 0, 0, -1, "a table per unit");
        const QTextTable &second = *tablesOf(odd.ours.get()).at(1);
        const int before = second.firstPosition() - 1; // the empty paragraph under the table
        expectSamePixels(odd, 0, 0, before, "caret over the table");
        expectSamePixels(odd, 3, second.cellAt(2, 2).firstPosition(), -1, "across tables");
    }
}

TEST(ReportRowLayout, EditsGiveTheToolkitsLayoutOfTheEditedDocument) {
    const auto doc = queryTable(50);
    Laid laid = layOut(*doc, 600);
    // The edits add up: each one starts from the documents the previous one left. completeNow is
    // not called again, so the row layout has to bring itself up to date after a change.
    const auto edit = [&](const std::function<void(QTextDocument &)> &change, const char *what) {
        change(*laid.ours);
        change(*laid.theirs);
        expectSameLayout(laid, what);
    };
    // Looked up afresh in the document given, because the two have separate table objects and
    // earlier edits move the positions.
    const auto cellStart = [](QTextDocument &d, int r, int c) {
        return tablesOf(&d).at(0)->cellAt(r, c).firstPosition();
    };
    edit(
        [&](QTextDocument &d) {
            QTextCursor(&d).insertText(
                QStringLiteral("很长的一段文字，让这一行变高，后面的行都往下移"));
        },
        "typing in the title");
    edit(
        [&](QTextDocument &d) {
            QTextCursor cursor(&d);
            cursor.setPosition(cellStart(d, 30, 2));
            cursor.insertText(QStringLiteral("很长的一段文字，让这一行变高，后面的行都往下移"));
        },
        "a cell grows");
    edit(
        [&](QTextDocument &d) {
            QTextCursor cursor(&d);
            cursor.setPosition(cellStart(d, 10, 1));
            // A selection reaching over several cells covers a block of them; removing it empties
            // rows 10 to 12 in columns 1 to 3 but keeps the rows themselves.
            cursor.setPosition(cellStart(d, 12, 3), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        },
        "cells of three rows emptied");
    edit(
        [&](QTextDocument &d) {
            QTextCursor cursor(&d);
            cursor.setPosition(cellStart(d, 40, 2));
            cursor.insertBlock();
            cursor.insertText(QStringLiteral("第二段"));
        },
        "a second paragraph in a cell");
    // Comes last, as it shifts the row numbers that the other edits rely on.
    edit([&](QTextDocument &d) { tablesOf(&d).at(0)->insertRows(20, 2); }, "rows inserted");
}

TEST(ReportRowLayout, LaysOutTheVisibleRowsFirstAndTheRestInTheBackground) {
    const auto doc = queryTable(400);
    QTextDocument ours;
    ReportRowLayout *layout = nullptr;
    std::unique_ptr<QTextDocument> copy(doc->clone());
    layout = new ReportRowLayout(copy.get());
    copy->setDocumentLayout(layout);
    copy->setPageSize(QSizeF(600, -1));
    ASSERT_FALSE(layout->isComplete());
    // Must be read before the paragraph further down is asked for, since that question makes the
    // laid part grow.
    const double firstHeight = layout->documentSize().height();

    std::unique_ptr<QTextDocument> theirs(doc->clone());
    theirs->setPageSize(QSizeF(600, -1));
    const QSizeF full = theirs->documentLayout()->documentSize();
    EXPECT_LT(firstHeight, full.height() / 4);
    // Asking for a paragraph below the laid rows lays out down to it.
    const QTextBlock last = copy->lastBlock().previous();
    EXPECT_EQ(layout->blockBoundingRect(last),
              theirs->documentLayout()->blockBoundingRect(theirs->lastBlock().previous()));

    // A fresh clone, because the first one has by now been laid out nearly to its end.
    std::unique_ptr<QTextDocument> other(doc->clone());
    auto *background = new ReportRowLayout(other.get());
    other->setDocumentLayout(background);
    other->setPageSize(QSizeF(600, -1));
    QList<double> heights;
    // Connected after the width is set, so the list holds the sizes reported by the background
    // work alone. No events have run in between, so its end cannot be missed either.
    QObject::connect(background, &QAbstractTextDocumentLayout::documentSizeChanged,
                     [&](const QSizeF &size) { heights.append(size.height()); });
    bool done = false;
    QObject::connect(background, &ReportRowLayout::completed, [&] { done = true; });
    // The bound makes a layout that never completes fail at the assertion below instead of hanging
    // the test.
    for (int i = 0; i < 2000 && !done; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(done);
    EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end())) << "the document only grows";
    EXPECT_EQ(background->documentSize(), full);
}

TEST(ReportRowLayout, RefusesWhatItsRulesDoNotCover) {
    const struct {
        const char *what;
        std::function<void(QTextDocument &)> change;
    } cases[] = {
        {"a picture in a cell",
         [](QTextDocument &d) {
             QImage picture(8, 8, QImage::Format_RGB32);
             d.addResource(QTextDocument::ImageResource, QUrl("p"), picture);
             QTextCursor(tablesOf(&d).at(0)->cellAt(30, 1).firstCursorPosition())
                 .insertImage(QStringLiteral("p"));
         }},
        {"merged cells", [](QTextDocument &d) { tablesOf(&d).at(0)->mergeCells(4, 1, 2, 1); }},
        {"a cell border of its own",
         [](QTextDocument &d) {
             QTextTableCell cell = tablesOf(&d).at(0)->cellAt(33, 2);
             QTextTableCellFormat f = cell.format().toTableCellFormat();
             f.setBottomBorder(2);
             cell.setFormat(f);
         }},
        {"a column sized by its content",
         [](QTextDocument &d) {
             QTextTable *table = tablesOf(&d).at(0);
             QTextTableFormat f = table->format();
             QList<QTextLength> widths = f.columnWidthConstraints();
             // A default QTextLength is of variable length, which leaves the column's width to its
             // content.
             widths[1] = QTextLength();
             f.setColumnWidthConstraints(widths);
             table->setFormat(f);
         }},
        {"a letter wider than its column",
         [](QTextDocument &d) {
             QTextCharFormat huge;
             huge.setFontPointSize(90);
             QTextCursor(tablesOf(&d).at(0)->cellAt(35, 0).firstCursorPosition())
                 .insertText(QStringLiteral("W"), huge);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto doc = queryTable(50);
        c.change(*doc);
        std::unique_ptr<QTextDocument> copy(doc->clone());
        auto *layout = new ReportRowLayout(copy.get());
        QString why;
        // Connected before the layout is set and gets its width, as a refusal may come as soon as
        // the first rows are laid out.
        QObject::connect(layout, &ReportRowLayout::refused, [&](const QString &w) { why = w; });
        copy->setDocumentLayout(layout);
        copy->setPageSize(QSizeF(600, -1));
        // Some of the changes sit as low as row 35, so the layout is driven to the end before it
        // is asked.
        layout->completeNow();
        EXPECT_TRUE(layout->isRefused());
        EXPECT_FALSE(why.isEmpty());
    }
}

namespace {

// A frame of fixed size that can be shown, to test how the editor chooses between the row layout
// and the toolkit's.
class ShownFrameTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        frame->resize(900, 600);
    }
    void fillUnits(int count) {
        // Unit is the filter and Cnt the link cell, so a click on a count asks for the details of
        // the unit in that row. The definition fills in the clicked row's Unit.
        ASSERT_TRUE(frame->SetupQueryTable("Unit;Cnt", "Unit;Cnt", "60GC;40HXTC0", "", "T", "", "",
                                           13, 8, 11, 1, 33, "a.Unit=%Unit%;"));
        frame->StandardDetailsPaper("Name;Score", "N;S", "60C;40TC1", "select p", "", "Details",
                                    "");
        QList<QStringList> values;
        for (int i = 0; i < count; ++i)
            values.append({QStringLiteral("单位%1").arg(i), QString::number(i % 9 + 1)});
        const QJsonArray rows = makeRows({"Unit", "Cnt"}, values);
        ASSERT_EQ(frame->FillQueryTable(&rows, true, false, false, true), 1);
    }
    // Null means that the document uses another layout. Ask again after a fill or an edit, since a
    // change of layout deletes the old one.
    ReportRowLayout *rowLayout() const {
        return qobject_cast<ReportRowLayout *>(doc()->documentLayout());
    }
    // Runs the event loop until the condition holds or 5000 rounds are over, and returns whether
    // it holds, so callers assert the result.
    bool settle(const std::function<bool()> &done) {
        for (int i = 0; i < 5000 && !done(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }
};

} // namespace

TEST_F(ShownFrameTest, LongTablesAreLaidOutByRowsAndLinksStillOpenTheirDetails) {
    frame->show();
    fillUnits(3000);
    ASSERT_NE(rowLayout(), nullptr);
    EXPECT_FALSE(frame->rve->layoutComplete()) << "the rows out of view come in slices";

    // A click on the link of the third data row asks for its details.
    QTextCursor link(doc());
    ASSERT_GT(tablesOf(doc()).size(), 0);
    // Row 0 holds the headings, so row 3 is the record with index 2, unit 单位2, whose count is 2 %
    // 9 + 1 = 3. The added 1 puts the cursor behind that single digit.
    link.setPosition(tablesOf(doc()).at(0)->cellAt(3, 2).firstPosition() + 1);
    // The caret stands at the right edge of the digit; two pixels to the left the click lands on
    // the digit itself.
    const QPoint at = frame->rve->cursorRect(link).center() - QPoint(2, 0);
    // The answer has to be waiting before the click, because the query is checked right after it
    // without running the event loop.
    first->answers.append(makeRows({"Name", "Score"}, {{"x", "2.5"}}));
    QTest::mouseClick(frame->rve->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(first->queries.size(), 1);
    EXPECT_TRUE(first->queries.at(0).sql.contains(QStringLiteral("单位2")))
        << first->queries.at(0).sql.toStdString();

    // The range covers just the rows laid out so far. Once the rest is done it must have grown
    // more than twentyfold.
    const int shortRange = frame->rve->verticalScrollBar()->maximum();
    ASSERT_TRUE(settle([&] { return frame->rve->layoutComplete(); }));
    EXPECT_GT(frame->rve->verticalScrollBar()->maximum(), 20 * shortRange);

    // A short table goes the toolkit's way again.
    fillUnits(20);
    EXPECT_EQ(rowLayout(), nullptr);
    EXPECT_GT(frame->rve->verticalScrollBar()->maximum(), 0);
}

TEST_F(ShownFrameTest, AHiddenFillIsLaidOutWhenShownAndARefusedOneTheToolkitsWay) {
    fillUnits(400);
    ASSERT_NE(rowLayout(), nullptr);
    frame->show();
    ASSERT_TRUE(settle([&] { return frame->rve->layoutComplete(); }));
    const int range = frame->rve->verticalScrollBar()->maximum();
    EXPECT_GT(range, 400 * 10);

    // A picture the rules do not cover hands the document to the toolkit's layout.
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    doc()->addResource(QTextDocument::ImageResource, QUrl("p"), picture);
    ASSERT_GT(tablesOf(doc()).size(), 0);
    QTextCursor(tablesOf(doc()).at(0)->cellAt(200, 1).firstCursorPosition())
        .insertImage(QStringLiteral("p"));
    // The change of layout comes through the event loop and not within the insertion, so it is
    // waited for.
    ASSERT_TRUE(settle([&] { return rowLayout() == nullptr; }));
    QCoreApplication::processEvents();
    // A scroll bar ends where the last line meets the bottom of the view, at the document's height
    // less the viewport's.
    EXPECT_EQ(frame->rve->verticalScrollBar()->maximum(),
              qRound(doc()->documentLayout()->documentSize().height()) -
                  frame->rve->viewport()->height());
    EXPECT_GE(frame->rve->verticalScrollBar()->maximum(), range);
}
