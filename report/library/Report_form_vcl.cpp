/*
 * Builds the report window, a title bar above a report frame, and passes the host's calls on to
 * that frame. The frame gets two query links, which the window also keeps as plain pointers so
 * that it can set their keys and server roads itself. Exports run through a separate output object
 * built on the same frame. The flavour chosen at construction decides the frame's variant, the
 * links' roads, the template folder and when the title bar starts following the report. The newest
 * window is the current one until it closes or another is set, and callbacks that reach the host
 * run from the show, hide and close events.
 */
#include "Report_form_vcl.h"

#include "LibraryFolder.h"
#include "ReportExportWait.h"
#include "ReportServerFunc.h"

#include "Rveframe.h"
#include "TRVE_FrameOutput.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A guarded pointer: it turns null by itself when the window is destroyed, so a caller of
// CurrentWindow() has to allow for null.
QPointer<TReportForm> currentWindow;

} // namespace

// The order matters: buildControls() creates the frame and the title label, wireOutput() needs the
// frame, and the title callback needs both. The window registers itself as current last, replacing
// an earlier window without closing it.
TReportForm::TReportForm(QWidget *owner, Flavour flavour)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), m_flavour(flavour) {
    setObjectName(QStringLiteral("ReportForm"));
    setWindowTitle(QStringLiteral("报表管理模块"));
    setAttribute(Qt::WA_DeleteOnClose); // the window frees itself, and its frame, once closed
    QFont formFont(QStringLiteral("Tahoma"));
    formFont.setPixelSize(11);
    setFont(formFont);
    resize(690, 413);
    buildControls();
    wireOutput();
    // The report library's caption names the report shown, however it was built: by a dispatch,
    // or piece by piece by its host. The print library's follows only after its host's show.
    if (m_flavour == Flavour::Docsmith)
        myRVE->SetTitleCallback([this](const QString &title) { SetTitleText(title); });
    SetCurrentWindow(this);
}

TReportForm::~TReportForm() = default;

TReportForm *TReportForm::CurrentWindow() {
    return currentWindow.data();
}

void TReportForm::SetCurrentWindow(TReportForm *window) {
    currentWindow = window;
}

void TReportForm::buildControls() {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2); // the form's border width
    outer->setSizeConstraint(
        QLayout::SetNoConstraint); // the host's rectangle holds, however narrow
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    outer->addWidget(Panel1);

    auto *inner = new QVBoxLayout(Panel1);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);
    plTitle = new QFrame(Panel1);
    plTitle->setObjectName(QStringLiteral("plTitle"));
    plTitle->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The bar grows with a title that wraps, so that all of it shows.
    plTitle->setMinimumHeight(25);
    // The vertical Maximum policy makes the size hint the upper limit, so the bar takes only the
    // height its title needs and leaves the rest to the frame.
    plTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    inner->addWidget(plTitle);

    auto *bar = new QHBoxLayout(plTitle);
    bar->setContentsMargins(0, 0, 0, 0);
    lbTitle = new QLabel(plTitle);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    lbTitle->setAlignment(Qt::AlignCenter);
    lbTitle->setWordWrap(true);
    QFont titleFont(QStringLiteral("黑体"));
    titleFont.setPixelSize(16);
    lbTitle->setFont(titleFont);
    lbTitle->setStyleSheet(QStringLiteral("color: navy;"));
    // A label has no signal for a double click, so the window watches the label's events and picks
    // it out in eventFilter().
    lbTitle->installEventFilter(this);
    bar->addWidget(lbTitle, 1);
    btnHide = new QToolButton(plTitle);
    btnHide->setObjectName(QStringLiteral("btnHide"));
    btnHide->setFixedSize(31, 23);
    btnHide->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
    // A picture only: the name is what a screen reader says and the pointer shows.
    btnHide->setAccessibleName(QStringLiteral("关闭"));
    btnHide->setToolTip(QStringLiteral("关闭"));
    bar->addWidget(btnHide);
    connect(btnHide, &QToolButton::clicked, this, &TReportForm::btnHideClick);

    // Any flavour other than Paperline gets the Docsmith variant.
    myRVE = new TRVE_Frame(Panel1, m_flavour == Flavour::Paperline ? TRVE_FrameVariant::Paperline()
                                                                   : TRVE_FrameVariant::Docsmith());
    myRVE->setObjectName(QStringLiteral("myRVE"));
    // With stretch 1 the frame takes the height that the title bar leaves.
    inner->addWidget(myRVE, 1);
    // The plain pointers are taken before the moves below empty the unique pointers. Ownership
    // goes to the frame, so m_links only borrows the links: they must not be deleted here, nor
    // used once the frame is gone.
    auto first = std::make_unique<TReportQueryLink>();
    auto second = std::make_unique<TReportQueryLink>();
    m_links[0] = first.get();
    m_links[1] = second.get();
    // Set before the frame receives the links, so that no request of the frame can leave on the
    // wrong roads. The same flag also switches the form of the remote SQL in each link's engine.
    for (TReportQueryLink *link : m_links)
        link->server().SetPrintLibraryRoads(m_flavour == Flavour::Paperline);
    myRVE->SetQueryClients(std::move(first), std::move(second));
}

void TReportForm::wireOutput() {
    // Its messages and file prompts go through the dialogs service this library installs.
    Output = new TRVE_FrameOutput(myRVE);
    // The print library reads its templates beside the host program, not beside itself.
    Output->templateFolder = m_flavour == Flavour::Paperline
                                 ? report::output::HtmlTemplateWriter::defaultTemplateFolder()
                                 : reportTemplateFolder();
}

// ---- window ---------------------------------------------------------------------------------

void TReportForm::btnHideClick() {
    // Override cursors form a stack for the whole application and each restore removes one. The
    // loop empties it, including cursors set by the host, so that no busy cursor outlives the
    // hidden window.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Despite the button's caption this does not close the window: hide() does not trigger the
    // deletion on close, so the window and its report remain and can be shown again. The host
    // hears of it through hideEvent().
    hide();
}

// For the other flavour a window that is already hidden still has the override cursors cleared;
// only hide() then has nothing to do.
void TReportForm::HideWindow() {
    if (m_flavour == Flavour::Paperline && !isVisible())
        return; // a hidden window is left alone
    btnHideClick();
}

// Unlike the button, a confirmed double click really ends the window: close() runs closeEvent()
// and then schedules the deletion. Any answer other than Yes leaves everything as it was.
void TReportForm::lbTitleDblClick() {
    if (platform::Dialogs::instance().confirmYesNo(QStringLiteral("是否确认关闭退出？"),
                                                   QStringLiteral("选手登记中枢")) ==
        platform::Dialogs::Yes)
        close();
}

bool TReportForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lbTitle && event->type() == QEvent::MouseButtonDblClick) {
        lbTitleDblClick();
        // The double click is used up here and does not reach the label; all other events go on to
        // the base class.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The closing flag is set first because Qt hides the window after this event, and hideEvent() must
// then not report an ordinary hide.
void TReportForm::closeEvent(QCloseEvent *event) {
    // Once: a second close of a window on its way out must not tell the library again.
    m_closing = true;
    // The exchange empties the member before the call, so a callback that closes the window again
    // finds nothing to call. The window still exists while the callback runs.
    if (CloseCallback callback = std::exchange(m_closeCallback, nullptr))
        callback();
    RowCells.clear();
    // Only the current window clears the pointer: if A is opened, then B, closing A leaves B
    // current. It is cleared now because the deletion itself comes later, and until then the
    // guarded pointer would still lead to a closed window.
    if (currentWindow == this)
        currentWindow = nullptr;
    event->accept();
}

// Deferred tables are laid out before the base class handles the show. Without an after-show
// callback the title callback stays as the constructor left it.
void TReportForm::showEvent(QShowEvent *event) {
    myRVE->LayOutDeferredTable(); // however the window came to be shown
    QWidget::showEvent(event);
    if (!m_afterShow)
        return;
    // Looks up the current window at each call instead of capturing this one, so a title goes to
    // whichever window is current then, and is dropped when there is none. It replaces any
    // callback set earlier and is installed before m_afterShow(), so titles set by the host in
    // there already reach it.
    myRVE->SetTitleCallback([](const QString &title) {
        if (TReportForm *window = CurrentWindow())
            window->ShowTitle(title);
    });
    m_afterShow();
}

// Spontaneous events come from the window system, such as a minimise, and do not count. Both
// btnHideClick() and a direct hide() by the host do.
void TReportForm::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // A hide of the window, not a minimise by the desktop nor the hide on the way out.
    if (m_afterHide && !event->spontaneous() && !m_closing)
        m_afterHide();
}

void TReportForm::SetPosition(int left, int top, int width, int height) {
    // The window has no system frame, so this rectangle is the whole window, in screen coordinates
    // when it has no parent.
    setGeometry(left, top, width, height);
}

// ---- server and identity --------------------------------------------------------------------

void TReportForm::SetKeys(const QString &signKey, const QString &cipherKey) {
    // Both links need the keys, since the frame may query through either. They go straight to the
    // links, while server address and user go through the frame.
    for (TReportQueryLink *link : m_links) {
        link->server().SetSignKey(signKey);
        link->server().SetCipherKey(cipherKey);
    }
}

void TReportForm::SetOrgServer(const QString &address, int port) {
    myRVE->SetOrgServer(address, port);
}

void TReportForm::SetUser(const QString &orgId, const QString &userId, const QString &staffId) {
    // A null password takes the same road as a real one, so the logo is refreshed here too.
    SetUserWithPass(orgId, userId, staffId, QString());
}

void TReportForm::SetUserWithPass(const QString &orgId, const QString &userId,
                                  const QString &staffId, const QString &password) {
    myRVE->SetUserID(orgId, userId, staffId, password);
    // Follows each change of user, so that the picture belongs to the organisation just set.
    ShowOrganisationLogo(orgId);
}

void TReportForm::ShowOrganisationLogo(const QString &orgId) {
    // The organisation's entry of the logo cache; no file, no logo on the pages.
    const QString file =
        orgId.isEmpty() ? QString() : ReportServerAccess::logoCacheFiles(orgId, {}, {}).left;
    QPixmap logo;
    if (!file.isEmpty() && QFileInfo(file).isFile())
        logo.load(file);
    // Set even when nothing was loaded: the null pixmap then removes the logo of the previous
    // organisation. A file that cannot be read as a picture has the same effect.
    myRVE->Image1->setPixmap(logo);
}

// ---- titles and export state ----------------------------------------------------------------

void TReportForm::SetPrnTitle(const QString &title) {
    myRVE->SetPrnTitle(title);
}

void TReportForm::SetTitle(const QString &text) {
    myRVE->SetReportTitle(text);
}

void TReportForm::SetEnrollYear(const QString &year) {
    myRVE->SetEnrollYear(year);
}

void TReportForm::SetPageOrientation(int orientation) {
    myRVE->SetPageOrientation(orientation);
}

void TReportForm::SetShowKeyCells() {
    myRVE->ShowKeyCells();
}

void TReportForm::SetNotShowKeyCells() {
    myRVE->HideKeyCells();
}

// Changes only the label in the bar; the report's own title in the frame is set by SetTitle() and
// the print title by SetPrnTitle().
void TReportForm::SetTitleText(const QString &text) {
    lbTitle->setText(text);
}

// Copies the print title at this moment; a later SetPrnTitle() is not followed by this call.
void TReportForm::ShowPrintTitle() {
    SetTitleText(myRVE->PrnTitle());
}

int TReportForm::GetExportState() const {
    return myRVE->ExportState();
}

// Made from the frame's state and file name at the time of the call, so the answer can change as
// an export proceeds.
QString TReportForm::GetExportFileName() const {
    return ReportExport::fileNameFor(myRVE->ExportState(), myRVE->ExportFileName());
}

// Read from the output object, whereas GetExportState() reads the frame; a host that wants the
// full picture asks both.
bool TReportForm::ExportRoadFailed() const {
    return Output->lastRoadFailed();
}

// ---- forwarders -----------------------------------------------------------------------------

void TReportForm::StandardCommonTable(const QString &sql, const QString &fields,
                                      const QString &captions, const QString &specs,
                                      const QString &sectionFields, const QString &title,
                                      const QString &subtitle, const QString &footer, int append,
                                      int orientation, int numberWidth) {
    myRVE->StandardCommonTable(sql, fields, captions, specs, sectionFields, title, subtitle, footer,
                               append, orientation, numberWidth);
}

// Only the low byte of moveToTop counts as the flag: 1 and 0x101 read as true, 0x100 as false.
void TReportForm::StandardCommonTableEx(const QString &sql, const QString &fields,
                                        const QString &captions, const QString &specs,
                                        const QString &sectionFields, const QString &title,
                                        const QString &subtitle, const QString &footer, int append,
                                        int orientation, int numberWidth, int moveToTop) {
    myRVE->StandardCommonTableEx(sql, fields, captions, specs, sectionFields, title, subtitle,
                                 footer, append, orientation, numberWidth, (moveToTop & 0xFF) != 0);
}

// Has no number width to pass, unlike StandardCommonTable().
void TReportForm::StandardCommonTableNarrow(const QString &sql, const QString &fields,
                                            const QString &captions, const QString &specs,
                                            const QString &sectionFields, const QString &title,
                                            const QString &subtitle, const QString &footer,
                                            int append, int orientation) {
    myRVE->StandardCommonTableNarrow(sql, fields, captions, specs, sectionFields, title, subtitle,
                                     footer, append, orientation);
}

void TReportForm::StandardJumpTable(const QString &sql, const QString &fields,
                                    const QString &captions, const QString &specs,
                                    const QString &sectionFields, const QString &title,
                                    const QString &subtitle, const QString &footer, int append,
                                    int orientation, int numberWidth, int linkStyle,
                                    const QString &links) {
    myRVE->StandardJumpTable(sql, fields, captions, specs, sectionFields, title, subtitle, footer,
                             append, orientation, numberWidth, linkStyle, links);
}

void TReportForm::StandardTableFromRows(const QJsonArray *rows, const QString &fields,
                                        const QString &captions, const QString &specs,
                                        const QString &sectionFields, const QString &title,
                                        const QString &subtitle, const QString &footer, int append,
                                        int orientation, int numberWidth,
                                        const RowSource &unseenRowsAgain,
                                        const QString &whyNoRows) {
    myRVE->StandardTableFromRows(rows, fields, captions, specs, sectionFields, title, subtitle,
                                 footer, append, orientation, numberWidth, unseenRowsAgain,
                                 whyNoRows);
}

// For a host that needs the table without showing the window; showEvent() makes the same call on
// each show.
void TReportForm::LayOutDeferredTable() {
    myRVE->LayOutDeferredTable();
}

void TReportForm::StandardDetailsPaper(const QString &fields, const QString &captions,
                                       const QString &specs, const QString &sql,
                                       const QString &sqlTail, const QString &title,
                                       const QString &subtitle) {
    myRVE->StandardDetailsPaper(fields, captions, specs, sql, sqlTail, title, subtitle);
}

void TReportForm::SetDetailsPageOrientation(int orientation) {
    myRVE->SetDetailsPageOrientation(orientation);
}

void TReportForm::MoveToTop() {
    myRVE->MoveToTop();
}

void TReportForm::InitNewPaper(const QString &title) {
    myRVE->InitNewPaper(title);
}

void TReportForm::AddTextLineToPaper(const QString &text, int textStyle, int paraStyle) {
    myRVE->AddTextLineToPaper(text, textStyle, paraStyle);
}

void TReportForm::AddPageBreak() {
    myRVE->AddPageBreak();
}

void TReportForm::NewTextPaper(const QString &title, const QString &text) {
    myRVE->NewTextPaper(title, text);
}

void TReportForm::InitNewEmptyTable(const QString &specs, int rows, int columns, int textStyle,
                                    int outerBorder, int gridMode) {
    // The last argument is fixed at 0 and cannot be chosen by the host.
    myRVE->BeginEmptyTable(specs, rows, columns, textStyle, outerBorder, gridMode, 0);
}

void TReportForm::InitNewTableWithTitle(const QString &captions, const QString &specs,
                                        int textStyle, int outerBorder, int gridMode) {
    myRVE->BeginTitledTable(captions, specs, textStyle, outerBorder, gridMode);
}

// Only the low byte of vAlign is passed on, so 0x102 arrives as 2. AddRowToTable() masks it in the
// same way.
void TReportForm::WriteTxtToTableRow(const QStringList *cells, int row, int vAlign) {
    myRVE->WriteTxtToTableRow(cells, row, vAlign & 0xFF);
}

void TReportForm::AddRowToTable(const QStringList *cells, int vAlign) {
    myRVE->AddRowToTable(cells, vAlign & 0xFF);
}

void TReportForm::AddUnreadableRow(const QString &why) {
    myRVE->AddUnreadableRow(why);
}

void TReportForm::WriteUnreadableRow(int row, const QString &why) {
    myRVE->WriteUnreadableRow(row, why);
}

void TReportForm::WriteTableToPaper(int headingRows) {
    myRVE->WriteTableToPaper(headingRows);
}

void TReportForm::FinishReport() {
    myRVE->FinishReport();
}

// ---- exports --------------------------------------------------------------------------------

void TReportForm::SaveToExcel() {
    // The exports return nothing; how one went is asked afterwards through ExportRoadFailed() and
    // GetExportState().
    Output->SaveToExcel();
}

void TReportForm::SaveToExcelDir(const QString &folder) {
    Output->SaveToExcelDir(folder);
}

void TReportForm::SaveToDoc() {
    Output->SaveToDoc();
}

void TReportForm::ExportPdf() {
    Output->ExportPdf();
}
