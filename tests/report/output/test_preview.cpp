/*
 * Checks the print preview from its plain rules up to the window and the print service. The rule
 * tests feed tables of zoom texts and screen sizes to free functions. The window tests attach a
 * ReportPaginator built from a sample document, then call the click handlers or send key and wheel
 * events, and read back labels, zoom and page number. Printing and dialogs are replaced by
 * callbacks and scripted answers, so no test waits for a user. The last tests look at painted
 * pixels and at which pages are actually drawn.
 */
#include "Oracles.h"
#include "PreviewRules.h"
#include "ReportPaginator.h"
#include "ReportPrintService.h"
#include "SampleDocuments.h"
#include "TPreview_Form.h"
#include "platform/Dialogs.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace report::output;
using report::output::testing::runTool;
using report::output::testing::tableDocument;

TEST(PreviewRules, ZoomTextTable) {
    // Surrounding spaces and a missing percent sign are accepted, whole numbers count from 10 to
    // 500 inclusive, and the two named choices are case-sensitive: "Full page" works, "full page"
    // does not.
    const struct {
        const char *text;
        ZoomChoice::Kind kind;
        int percent;
    } cases[] = {
        {"120%", ZoomChoice::Percent, 120},
        {"120", ZoomChoice::Percent, 120},
        {" 10% ", ZoomChoice::Percent, 10},
        {"500", ZoomChoice::Percent, 500},
        {"500.5", ZoomChoice::Invalid, 0},
        {"9", ZoomChoice::Invalid, 9},
        {"501", ZoomChoice::Invalid, 501},
        {"abc", ZoomChoice::Invalid, 0},
        {"%", ZoomChoice::Invalid, 0},
        {"", ZoomChoice::Invalid, 0},
        {"  Full page ", ZoomChoice::FullPage, 0},
        {"Page width", ZoomChoice::PageWidth, 0},
        {"full page", ZoomChoice::Invalid, 0},
    };
    for (const auto &c : cases) {
        const ZoomChoice choice = parseZoomText(QString::fromUtf8(c.text));
        EXPECT_EQ(choice.kind, c.kind) << c.text;
        // The number is compared only for valid percentages, so the 9 and 501 in the invalid rows
        // are not checked.
        if (c.kind == ZoomChoice::Percent) {
            EXPECT_EQ(choice.percent, c.percent) << c.text;
        }
    }
}

TEST(PreviewRules, WindowSizeTable) {
    // With orientation 1, a screen 1200 wide still gets the 1000 window, while 1280 gets 1200.
    // With orientation 0 the width stays 830, even on a screen only 800 wide.
    const struct {
        int orientation;
        int screenWidth;
        int width;
    } widths[] = {
        {1, 1280, 1200}, {1, 1024, 1000}, {1, 1200, 1000},
        {2, 1920, 1200}, {0, 1920, 830},  {0, 800, 830},
    };
    for (const auto &w : widths)
        EXPECT_EQ(previewWindowWidth(w.orientation, w.screenWidth), w.width)
            << w.orientation << "/" << w.screenWidth;
    EXPECT_EQ(previewWindowHeight(768), kPreviewDesignHeight);
    EXPECT_EQ(previewWindowHeight(820), kPreviewDesignHeight);
    // A screen 820 high still gets the design height; the taller one here gets 820.
    EXPECT_EQ(previewWindowHeight(1080), 820);
    EXPECT_EQ(previewPageLabel(3, 12), "3 of 12");
}

namespace {

struct PreviewFixture : ::testing::Test {
    TPreview_Form form;
    platform::ScriptedDialogs dialogs;
    QStringList printed;

    void SetUp() override {
        // Replaces the form's print action, so pressing the button records "title/page count" and
        // needs no printer.
        form.printPages = [this](const ReportPaginator &pages, const QString &title) {
            printed << QStringLiteral("%1/%2").arg(title).arg(pages.pageCount());
        };
    }

    void typeZoom(const QString &text) {
        form.cmb->setEditText(text);
        // The key goes to the combo box's line edit, where Return would arrive when typed by hand.
        // sendEvent delivers it before returning, so callers can check the zoom at once and the
        // event may live on the stack.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(form.cmb->lineEdit(), &enter);
    }
};

} // namespace

TEST_F(PreviewFixture, NavigationLabelsAndANewDocumentStartsAtItsFirstPage) {
    auto big = tableDocument(QStringLiteral("大"), 500);
    const ReportPaginator bigPages(*big, {});
    // More than three pages keep the first, the last and the one before the last distinct in the
    // steps below.
    ASSERT_GT(bigPages.pageCount(), 3);
    form.attachPages(&bigPages);
    form.Button4Click();
    EXPECT_EQ(form.Label1->text(), previewPageLabel(bigPages.pageCount(), bigPages.pageCount()));
    form.Button2Click();
    EXPECT_EQ(form.currentPage(), bigPages.pageCount() - 1);
    // From page n - 1 the first click reaches page n, and the second must not move past it.
    form.Button3Click();
    form.Button3Click(); // stays on the last page
    EXPECT_EQ(form.currentPage(), bigPages.pageCount());

    auto small = tableDocument(QStringLiteral("小"), 3);
    const ReportPaginator smallPages(*small, {});
    // The form is still on the last page of the long document when the short one is attached, so
    // both numbers in the label have to come from the new paginator.
    form.attachPages(&smallPages);
    form.Button1Click();
    EXPECT_EQ(form.Label1->text(), QStringLiteral("1 of 1"));
}

TEST_F(PreviewFixture, TypedZoomAppliesOrShowsTheMessageAndKeepsTheZoom) {
    auto doc = tableDocument(QStringLiteral("z"), 3);
    const ReportPaginator pages(*doc, {});
    form.attachPages(&pages);
    typeZoom(QStringLiteral("120"));
    EXPECT_NEAR(form.rvpp->zoomFactor(), 1.2, 1e-9);
    EXPECT_EQ(form.zoomBoxText(), QStringLiteral("120%"));
    // Each bad entry leaves the earlier 120% zoom in force and stays in the box as typed, so the
    // user can correct it.
    for (const char *bad : {"9", "501", "abc", "%", "", "full page"}) {
        typeZoom(QString::fromUtf8(bad));
        EXPECT_NEAR(form.rvpp->zoomFactor(), 1.2, 1e-9) << bad;
        EXPECT_EQ(form.zoomBoxText(), QString::fromUtf8(bad));
    }
    // Six bad entries give exactly six messages, so the accepted "120" showed none.
    ASSERT_EQ(dialogs.shown().size(), 6);
    for (const platform::ScriptedDialogs::Shown &shown : dialogs.shown()) {
        EXPECT_EQ(shown.kind, platform::ScriptedDialogs::Kind::Error);
        EXPECT_EQ(shown.text, QStringLiteral("请输入10到500之间的数字"));
        EXPECT_EQ(shown.caption, QStringLiteral("训苑通办平台"));
    }
    typeZoom(QStringLiteral(" Full page "));
    EXPECT_EQ(form.rvpp->zoomMode(), QPrintPreviewWidget::FitInView);
}

TEST_F(PreviewFixture, PrintButtonPrintsWithTheTitleOnlyWhenThereArePages) {
    form.btnPrnClick();
    EXPECT_TRUE(printed.isEmpty());
    auto doc = tableDocument(QStringLiteral("p"), 3);
    const ReportPaginator pages(*doc, {});
    form.attachPages(&pages);
    form.PrintTitle = QStringLiteral("名单");
    form.btnPrnClick();
    EXPECT_EQ(printed, QStringList{QStringLiteral("名单/1")});
    form.SetPrintButtonVisible(false);
    // The form is never shown here, so isVisible() would be false for the button in any case;
    // isHidden() tells that it was hidden explicitly.
    EXPECT_TRUE(form.btnPrn->isHidden());
}

TEST(ReportPrintService, OrientationIsReadBackFromThePrinterConfirmedOrNot) {
    QPrinter printer;
    int orientation = 1;
    bool sawLandscape = false;
    // This callback takes the dialog's place. It sees the printer already turned to landscape by
    // orientation 1, then switches it to portrait, which must come back as 0.
    const bool confirmed = ReportPrintService::printSetup(printer, orientation, [&](QPrinter &p) {
        sawLandscape = p.pageLayout().orientation() == QPageLayout::Landscape;
        p.setPageOrientation(QPageLayout::Portrait);
        return true;
    });
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(sawLandscape);
    EXPECT_EQ(orientation, 0);

    // The first call left the printer in portrait. Getting 1 back after a refused dialog therefore
    // shows that the requested orientation is put on the printer before the dialog is asked.
    orientation = 1;
    EXPECT_FALSE(
        ReportPrintService::printSetup(printer, orientation, [](QPrinter &) { return false; }));
    EXPECT_EQ(orientation, 1);
}

TEST(ReportPrintService, PrintedPagesAgreeWithThePdfPages) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    QTemporaryDir dir;
    auto doc = tableDocument(QStringLiteral("打印"), 120);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    int orientation = 0;
    ASSERT_TRUE(ReportPrintService::print(*doc, {}, orientation, QStringLiteral("打印名单"),
                                          printer, [](QPrinter &) { return true; }));
    // The expected count comes from a separate paginator with the same default settings, so
    // printing has to break the pages in the same places.
    const int pages = ReportPaginator(*doc, {}).pageCount();
    const QStringList text = runTool("pdftotext", {dir.filePath("printed.pdf"), "-"}).split(u'\f');
    ASSERT_GE(text.size(), pages);
    // Printed into a file, the text map is repaired as the PDF export's: 页, not its radical.
    for (int p = 1; p <= pages; ++p)
        EXPECT_TRUE(text.at(p - 1).contains(QStringLiteral("第%1页/共%2页").arg(p).arg(pages)))
            << p;

    // A refused dialog makes print return false.
    EXPECT_FALSE(ReportPrintService::print(*doc, {}, orientation, "x", printer,
                                           [](QPrinter &) { return false; }));
}

TEST(ReportPrintService, PreviewCreatesTheWindowOnceAndSetsItUp) {
    auto doc = tableDocument(QStringLiteral("预览"), 3);
    QPrinter printer;
    TPreview_Form *window = nullptr;
    int orientation = 1;
    QString shownLabel;
    // Used in place of really showing the window; it reads the label at the moment of showing,
    // when the setup must already be complete.
    auto show = [&](TPreview_Form &w) { shownLabel = w.Label1->text(); };
    // The window pointer goes in null and is filled by the call. The printer callback returns
    // false, yet the preview still opens and keeps orientation 1.
    ASSERT_TRUE(ReportPrintService::preview(
        *doc, {}, orientation, QStringLiteral("名单"), false, window, nullptr, printer,
        [](QPrinter &) { return false; }, show));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Orientation, 1);
    EXPECT_EQ(window->PrintTitle, QStringLiteral("名单"));
    EXPECT_TRUE(window->btnPrn->isHidden());
    EXPECT_EQ(shownLabel, QStringLiteral("1 of 1"));
    TPreview_Form *first = window;
    QTextDocument empty;
    // An empty document gives no preview, and the existing window must be left in place, neither
    // replaced nor cleared.
    EXPECT_FALSE(ReportPrintService::preview(empty, {}, orientation, "x", true, window, nullptr,
                                             printer, {}, show));
    EXPECT_EQ(window, first);
    // The preview was given no parent, and the test deletes the window itself.
    delete window;
}

TEST_F(PreviewFixture, ButtonsCarryGlyphsAndTheWheelScrollsTwentyPixels) {
    for (QPushButton *button : {form.RzBitBtn1, form.RzBitBtn2, form.RzBitBtn3, form.RzBitBtn4,
                                form.btnPrn, form.RzBitBtn5})
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();

    auto big = tableDocument(QStringLiteral("大"), 500);
    const ReportPaginator pages(*big, {});
    form.attachPages(&pages);
    form.show();
    // The scroll bar gets its range only once the window is laid out. Without one, the value 100
    // set below would be clamped, which the assertion after it would catch.
    QCoreApplication::processEvents();
    auto *view = form.rvpp->findChild<QAbstractScrollArea *>();
    ASSERT_NE(view, nullptr);
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(100);
    ASSERT_EQ(bar->value(), 100);
    const QPointF at(10, 10);
    QWheelEvent down(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &down);
    EXPECT_EQ(bar->value(), 100 + TPreview_Form::kWheelStep);
    // A delta of 120 is one wheel notch, so 240 must scroll two steps. With the 20 pixels of the
    // test's name the bar goes from 100 to 120, then back by 40 to 80.
    QWheelEvent upTwo(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &upTwo);
    EXPECT_EQ(bar->value(), 100 - TPreview_Form::kWheelStep);
    form.hide();
}

TEST(ReportPaginator, MarginGuidesAreADottedFrameAroundTheBody) {
    auto doc = tableDocument(QStringLiteral("g"), 3);
    const ReportPaginator pages(*doc, {});
    // Shrinks the page from 600 units per inch to 60 pixels per inch, which keeps the image small.
    const double scale = 0.1;
    QImage image((pages.paperSize() * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    pages.paintMarginGuides(painter);
    painter.end();
    const QRect body((pages.bodyArea().topLeft() * scale).toPoint(),
                     (pages.bodyArea().bottomRight() * scale).toPoint());
    int best = 0;
    // Rounding can shift the guide by one pixel, so three rows are counted and the fullest one is
    // used. Leaving out two pixels at each end keeps the frame's vertical sides out of the count.
    for (int y = body.top() - 1; y <= body.top() + 1; ++y) {
        int marked = 0;
        for (int x = body.left() + 2; x < body.right() - 2; ++x)
            marked += image.pixel(x, y) != qRgb(255, 255, 255);
        best = qMax(best, marked);
    }
    EXPECT_GT(best, body.width() / 5);  // a line along the top margin ...
    // A solid line would mark all the pixels visited, which is body.width() - 5, and so fail this
    // limit.
    EXPECT_LT(best, body.width() - 10); // ... with gaps: dotted
}

TEST_F(PreviewFixture, OpeningALongDocumentDrawsOnlyThePagesInView) {
    auto big = tableDocument(QStringLiteral("大"), 500);
    const ReportPaginator pages(*big, {});
    const int count = pages.pageCount();
    // With at least eight pages, the limit of two drawn pages below clearly separates drawing on
    // demand from drawing the whole document.
    ASSERT_GE(count, 8);
    QList<int> drawn;
    QObject::connect(form.rvpp, &ReportPageView::pageDrawn, [&](int page) { drawn.append(page); });
    form.attachPages(&pages);
    form.Button1Click();
    form.show();
    // grab() paints the widget before it returns, so the pageDrawn signals have already arrived
    // when the list is checked.
    const QImage first = form.rvpp->grab().toImage();
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn.first(), 1);
    EXPECT_LE(drawn.size(), 2) << "one page fills the window's width";

    drawn.clear();
    form.Button4Click();
    const QImage last = form.rvpp->grab().toImage();
    EXPECT_TRUE(drawn.contains(count));
    EXPECT_LE(drawn.size(), 2);
    // Different images prove that the view really moved to the last page and did not merely report
    // it as drawn.
    EXPECT_NE(first, last);

    // Pages seen before are replayed, not drawn again.
    drawn.clear();
    // Going back to the first page must emit no pageDrawn signal, since that page was already
    // drawn for the first grab.
    form.Button1Click();
    form.rvpp->grab();
    EXPECT_TRUE(drawn.isEmpty());
    form.hide();
}
