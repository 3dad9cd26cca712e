/*
 * Shows a report's pages in a preview dialog with buttons for paging, printing and closing and an
 * editable zoom box. The paging buttons go through goToPage(), which keeps the page in range and
 * refreshes the label. Zoom runs both ways: ApplyZoomText() carries the box's text to the page
 * view, and rvppZoomChanged() writes the view's zoom back into the box. The pages come from
 * attachPages(); until then the paging buttons stay on page 1 and printing does nothing.
 */
#include "TPreview_Form.h"

#include "PreviewRules.h"
#include "ReportPageView.h"
#include "ReportPaginator.h"
#include "platform/Dialogs.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>

using report::output::ReportPaginator;
using report::output::ZoomChoice;

TPreview_Form::TPreview_Form(QWidget *owner) : QDialog(owner) {
    setObjectName(QStringLiteral("Preview_Form"));
    setWindowTitle(QStringLiteral("打印预览"));
    buildControls();
    resize(report::output::kPreviewDesignWidth, report::output::kPreviewDesignHeight);
    // Just the height lasts from here: FormShow() sets the width again when the dialog is shown,
    // once `Orientation` is known.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(width(), report::output::previewWindowHeight(screen->geometry().height()));

    // Held in a member that can be replaced, so printing can be redirected without touching
    // btnPrnClick(), which also accepts an empty one.
    printPages = [](const ReportPaginator &pages, const QString &title) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        printer.setCopyCount(1);
        printer.setCollateCopies(false);
        pages.render(printer);
    };
}

// The widgets are children of the form or of Panel1, so Qt deletes them; the attached pages are
// not deleted here.
TPreview_Form::~TPreview_Form() = default;

void TPreview_Form::buildControls() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(38);
    auto *bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(4, 2, 4, 2);

    cmb = new QComboBox(Panel1);
    cmb->setObjectName(QStringLiteral("cmb"));
    cmb->setEditable(true);
    // A typed zoom such as "130%" is applied but never added to the list of choices.
    cmb->setInsertPolicy(QComboBox::NoInsert);
    cmb->setMaxVisibleItems(20);
    cmb->addItems({QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"),
                   QStringLiteral("75%"), QStringLiteral("50%"), QStringLiteral("25%"),
                   QStringLiteral("10%"), QStringLiteral("Page width"),
                   QStringLiteral("Full page")});
    // Typed text is applied from eventFilter(), on Enter or when the box loses focus; a choice
    // from the list arrives through `activated` below.
    cmb->lineEdit()->installEventFilter(this);
    // `activated` fires for the user's choices and not for setEditText(), so the text written by
    // rvppZoomChanged() does not come back here as a new zoom.
    connect(cmb, &QComboBox::activated, this, &TPreview_Form::cmbExit);
    bar->addWidget(cmb);

    QFont buttonFont(QStringLiteral("黑体"));
    buttonFont.setPixelSize(16);
    // Glyphs from the desktop's icon theme, else the style's own pictures.
    const struct {
        QPushButton **button;
        const char *name;
        const char16_t *caption;
        const char *themeIcon;
        QStyle::StandardPixmap fallback;
        void (TPreview_Form::*slot)();
    } buttons[] = {
        {&RzBitBtn1, "RzBitBtn1", u"首页", "go-first", QStyle::SP_MediaSkipBackward,
         &TPreview_Form::Button1Click},
        {&RzBitBtn2, "RzBitBtn2", u"前一页", "go-previous", QStyle::SP_ArrowBack,
         &TPreview_Form::Button2Click},
        {&RzBitBtn3, "RzBitBtn3", u"后一页", "go-next", QStyle::SP_ArrowForward,
         &TPreview_Form::Button3Click},
        {&RzBitBtn4, "RzBitBtn4", u"尾页", "go-last", QStyle::SP_MediaSkipForward,
         &TPreview_Form::Button4Click},
        {&btnPrn, "btnPrn", u"打 印", "document-print", QStyle::SP_FileDialogDetailedView,
         &TPreview_Form::btnPrnClick},
        {&RzBitBtn5, "RzBitBtn5", u"关 闭", "window-close", QStyle::SP_DialogCloseButton,
         &TPreview_Form::OnClickQuit},
    };
    // Fills each button member through its address, so none of them may be used before this loop;
    // the order of the rows is the order on the bar.
    for (const auto &b : buttons) {
        *b.button = new QPushButton(
            QIcon::fromTheme(QLatin1String(b.themeIcon), style()->standardIcon(b.fallback)),
            QString::fromUtf16(b.caption), Panel1);
        (*b.button)->setObjectName(QLatin1String(b.name));
        (*b.button)->setFont(buttonFont);
        connect(*b.button, &QPushButton::clicked, this, b.slot);
        bar->addWidget(*b.button);
    }
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    bar->addWidget(Label1);
    bar->addStretch(1);

    rvpp = new ReportPageView(this);
    rvpp->setObjectName(QStringLiteral("rvpp"));
    // The page view is the preview's scroll area; its wheel scrolls a fixed step.
    if (auto *view = rvpp->findChild<QAbstractScrollArea *>())
        view->viewport()->installEventFilter(this);
    // Brings the box up to date after zooms that did not start from its text, and after the two
    // fitting modes, whose percentage depends on the window.
    connect(rvpp, &ReportPageView::previewChanged, this, &TPreview_Form::rvppZoomChanged);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(rvpp, 1);
}

void TPreview_Form::SetPrintButtonVisible(bool visible) {
    btnPrn->setVisible(visible);
}

// Keeps the pointer without owning the pages, so they must live as long as the form uses them. The
// label is not refreshed here; a goToPage() call afterwards does that.
void TPreview_Form::attachPages(const ReportPaginator *pages) {
    m_pages = pages;
    rvpp->setPages(pages);
}

int TPreview_Form::currentPage() const {
    return rvpp->currentPage();
}

QString TPreview_Form::zoomBoxText() const {
    return cmb->currentText();
}

// Clamps the page, so the buttons need no checks of their own: with 5 pages, the next page after 5
// asks for 6 and gets 5, and the page before 1 stays 1. Without pages the upper bound is still 1,
// because qBound() needs a range that is not reversed. The label takes the page back from the
// view, so it names the one really shown.
void TPreview_Form::goToPage(int page) {
    const int count = m_pages ? m_pages->pageCount() : 0;
    rvpp->setCurrentPage(qBound(1, page, qMax(1, count)));
    Label1->setText(report::output::previewPageLabel(rvpp->currentPage(), count));
}

void TPreview_Form::Button1Click() {
    goToPage(1);
}
void TPreview_Form::Button2Click() {
    goToPage(rvpp->currentPage() - 1);
}
void TPreview_Form::Button3Click() {
    goToPage(rvpp->currentPage() + 1);
}
void TPreview_Form::Button4Click() {
    goToPage(m_pages ? m_pages->pageCount() : 1);
}

void TPreview_Form::btnPrnClick() {
    if (m_pages && m_pages->pageCount() >= 1 && printPages)
        printPages(*m_pages, PrintTitle);
}

void TPreview_Form::OnClickQuit() {
    close();
}

void TPreview_Form::cmbExit() {
    ApplyZoomText();
}

// Applies whatever the box holds, typed or chosen. A text that parses to no zoom brings up the
// error message and leaves the view's zoom unchanged.
void TPreview_Form::ApplyZoomText() {
    const ZoomChoice choice = report::output::parseZoomText(cmb->currentText());
    switch (choice.kind) {
    case ZoomChoice::PageWidth:
        rvpp->fitToWidth();
        break;
    case ZoomChoice::FullPage:
        rvpp->fitInView();
        break;
    case ZoomChoice::Percent:
        rvpp->setZoomMode(QPrintPreviewWidget::CustomZoom);
        // "150%" gives the factor 1.5, which rvppZoomChanged() turns back into 150 for the box.
        rvpp->setZoomFactor(choice.percent / 100.0);
        rvppZoomChanged(); // the preview signals custom zooms only when it repaints
        break;
    case ZoomChoice::Invalid:
        platform::Dialogs::instance().error(QStringLiteral("请输入10到500之间的数字"),
                                            QStringLiteral("训苑通办平台"));
        break;
    }
}

// Rounds to a whole percent: a fitted factor of 0.874 is shown as 87, while the view keeps the
// exact factor.
void TPreview_Form::rvppZoomChanged() {
    cmb->setEditText(report::output::zoomText(qRound(rvpp->zoomFactor() * 100)));
}

// Runs at every show event, so `Orientation` has to be set before the dialog is shown, and a width
// changed by hand is replaced at the next show. The height is kept; 1024 stands in when no screen
// is known.
void TPreview_Form::FormShow() {
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    resize(report::output::previewWindowWidth(Orientation, screenWidth), height());
}

void TPreview_Form::showEvent(QShowEvent *event) {
    FormShow();
    QDialog::showEvent(event);
}

// Serves two watched objects, the page view's viewport and the zoom box's line edit. Returning
// true ends an event here; the rest goes on to its usual handling.
bool TPreview_Form::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Wheel) {
        auto *view = rvpp->findChild<QAbstractScrollArea *>();
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // With Ctrl held the wheel is left to the view itself.
        if (view && watched == view->viewport() && !(wheel->modifiers() & Qt::ControlModifier)) {
            // A notch is 120 eighths of a degree; finer wheels scroll their share of a step.
            const QPoint delta = wheel->angleDelta();
            const bool vertical = delta.y() != 0;
            QScrollBar *bar = vertical ? view->verticalScrollBar() : view->horizontalScrollBar();
            // Multiplies before dividing, as integer division would turn a delta below 120 into 0:
            // 120 moves a full kWheelStep, 30 a quarter of it. A positive delta means the wheel
            // turned away from the user, so the bar's value goes down. Sideways movement counts
            // only when there is no vertical one.
            bar->setValue(bar->value() - (vertical ? delta.y() : delta.x()) * kWheelStep / 120);
            return true;
        }
    }
    if (watched == cmb->lineEdit()) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                ApplyZoomText();
                return true; // handled: the dialog must not take Enter as its default button
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Not marked as handled, so the line edit still gets its own focus change.
            cmbExit();
        }
    }
    return QDialog::eventFilter(watched, event);
}
