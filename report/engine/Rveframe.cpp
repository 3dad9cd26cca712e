// TRVE_Frame: construction, settings, document state and text-style conversion.
#include "Rveframe.h"

#include "ReportEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The parent owns the returned frame through Qt's object tree, so callers keep a bare pointer and
// never delete it. The object name lets findChild and style sheets address the widget.
QFrame *panel(QWidget *parent, const char *name) {
    auto *p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    return p;
}

TRichEditor *editor(QWidget *parent, const char *name) {
    auto *e = new TRichEditor(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

} // namespace

// Both clients start as TUnsetQueryClient objects, so the methods that call through m_client1 and
// m_client2 need no null check before SetQueryClients has run.
TRVE_Frame::TRVE_Frame(QWidget *owner, const TRVE_FrameVariant &variant)
    : QWidget(owner), m_variant(variant), m_client1(std::make_unique<TUnsetQueryClient>()),
      m_client2(std::make_unique<TUnsetQueryClient>()) {
    setObjectName(QStringLiteral("TRVE_Frame"));
    // Must come first: the widget pointers have no initial value in the header, and the steps
    // below dereference them.
    buildControls();
    // One style sheet is attached to all three documents, so a text or paragraph style number
    // means the same in the body, the page header and the details pane.
    for (TRichEditor *e : {rve, rveHeader, rveDetails})
        rvs.attachTo(e->document());
    rveHeader->hide();
    forgetLinks();
    HideSavePanel();
    HideEditTools();
    LockEditor();
    m_reportFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                         .filePath(QStringLiteral("myReport"));
    QDir().mkpath(m_reportFolder); // a folder that cannot be made fails the exports later
}

// The clients and the current table go with their unique_ptr members; the widgets are children of
// this frame and are deleted afterwards by the QWidget destructor.
TRVE_Frame::~TRVE_Frame() = default;

// The panel must already have a layout, since the button is appended to it without a check.
// Buttons appear in the order of the calls, and `hint` serves as both caption and tooltip.
QToolButton *TRVE_Frame::addButton(QWidget *panelWidget, const char *name, const QString &hint) {
    auto *b = new QToolButton(panelWidget);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setText(hint);
    b->setAutoRaise(true);
    panelWidget->layout()->addWidget(b);
    return b;
}

// Nests the widgets from the outside in: Panel1 stacks the splitter above the save panel Panel4,
// and the splitter holds the report side (Panel2) and the details side (plDetails). Each container
// gets its layout before anything is added to it, and the signals are connected last, when the
// widgets they refer to exist.
void TRVE_Frame::buildControls() {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Panel1 = panel(this, "Panel1");
    outer->addWidget(Panel1);
    auto *p1 = new QVBoxLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    spDetails = new QSplitter(Qt::Horizontal, Panel1);
    spDetails->setObjectName(QStringLiteral("spDetails"));
    p1->addWidget(spDetails, 1);
    Panel4 = panel(Panel1, "Panel4");
    p1->addWidget(Panel4);
    auto *p4 = new QHBoxLayout(Panel4);
    Image1 = new QLabel(Panel4);
    Image1->setObjectName(QStringLiteral("Image1"));
    p4->addWidget(Image1);
    btnSaveRVE = addButton(Panel4, "btnSaveRVE", QStringLiteral("提交保存"));
    // Stays disabled until UpdateSubmitButton finds a submitting variant, an upload target and a
    // modified document together.
    btnSaveRVE->setEnabled(false);
    p4->addStretch(1);

    Panel2 = panel(spDetails, "Panel2");
    spDetails->addWidget(Panel2);
    auto *p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    Panel3 = panel(Panel2, "Panel3");
    Panel3->setFixedHeight(35);
    p2->addWidget(Panel3);
    auto *bar = new QHBoxLayout(Panel3);
    bar->setContentsMargins(0, 0, 0, 0);
    plEditButtons = panel(Panel3, "plEditButtons");
    plPrnButtons = panel(Panel3, "plPrnButtons");
    plFonts = panel(Panel3, "plFonts");
    // These layouts have to exist before the addButton calls below, which reach them through
    // panelWidget->layout().
    for (QFrame *p : {plEditButtons, plPrnButtons, plFonts}) {
        auto *l = new QHBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
    }
    bar->addWidget(plEditButtons);
    bar->addWidget(plPrnButtons);
    bar->addStretch(1);
    bar->addWidget(plFonts);

    btnOpen = addButton(plEditButtons, "btnOpen", QStringLiteral("打开"));
    btnLeft = addButton(plEditButtons, "btnLeft", QStringLiteral("左对齐"));
    btnCenter = addButton(plEditButtons, "btnCenter", QStringLiteral("居中"));
    btnRight = addButton(plEditButtons, "btnRight", QStringLiteral("右对齐"));
    btnJustify = addButton(plEditButtons, "btnJustify", QStringLiteral("两端对齐"));
    btnIdentDec = addButton(plEditButtons, "btnIdentDec", QStringLiteral("减少缩进"));
    btnIdentInc = addButton(plEditButtons, "btnIdentInc", QStringLiteral("增加缩进"));
    btnBold = addButton(plEditButtons, "btnBold", QStringLiteral("粗体"));
    btnItalic = addButton(plEditButtons, "btnItalic", QStringLiteral("斜体"));
    btnUnderline = addButton(plEditButtons, "btnUnderline", QStringLiteral("下划线"));
    btnFont = addButton(plEditButtons, "btnFont", QStringLiteral("字体"));
    btnFontColor = addButton(plEditButtons, "btnFontColor", QStringLiteral("颜色"));
    // These buttons can show an on or off state of the text at the caret; the remaining ones, such
    // as indenting and font choice, are single actions.
    for (QToolButton *b :
         {btnLeft, btnCenter, btnRight, btnJustify, btnBold, btnItalic, btnUnderline})
        b->setCheckable(true);

    lbFont = new QLabel(QStringLiteral("字体:"), plFonts);
    lbFont->setObjectName(QStringLiteral("lbFont"));
    plFonts->layout()->addWidget(lbFont);
    cmbFont = new QComboBox(plFonts);
    cmbFont->setObjectName(QStringLiteral("cmbFont"));
    cmbFont->setMaxVisibleItems(20);
    plFonts->layout()->addWidget(cmbFont);
    cmbFontSize = new QComboBox(plFonts);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    // Editable, so that a size missing from the list can be typed.
    cmbFontSize->setEditable(true);
    cmbFontSize->setMaxVisibleItems(20);
    cmbFontSize->addItems(ReportFontSizeItems());
    plFonts->layout()->addWidget(cmbFontSize);

    btnSaveAs = addButton(plPrnButtons, "btnSaveAs", QStringLiteral("转换为Word、Excel、Htm"));
    btnToExcel = addButton(plPrnButtons, "btnToExcel", QStringLiteral("保存为EXCEL"));
    btnCopyToWord = addButton(plPrnButtons, "btnCopyToWord", QStringLiteral("复制到Word"));
    btnCopy = addButton(plPrnButtons, "btnCopy", QStringLiteral("拷贝到剪辑版"));
    btnPreview = addButton(plPrnButtons, "btnPreview", QStringLiteral("打印预览"));
    btnPrn = addButton(plPrnButtons, "btnPrn", QStringLiteral("打印"));
    btnToPDF = addButton(plPrnButtons, "btnToPDF", QStringLiteral("转换为PDF"));
    btnModify = addButton(plPrnButtons, "btnModify", QStringLiteral("修改"));
    btnModify->hide();
    btnModify->setEnabled(false);

    rveHeader = editor(Panel2, "rveHeader");
    rveHeader->setFixedHeight(69);
    p2->addWidget(rveHeader);
    rve = editor(Panel2, "rve");
    p2->addWidget(rve, 1);

    plDetails = panel(spDetails, "plDetails");
    spDetails->addWidget(plDetails);
    auto *pd = new QVBoxLayout(plDetails);
    pd->setContentsMargins(0, 0, 0, 0);
    plButtons_Details = panel(plDetails, "plButtons_Details");
    auto *bd = new QHBoxLayout(plButtons_Details);
    bd->setContentsMargins(0, 0, 0, 0);
    pd->addWidget(plButtons_Details);
    btnToExcel_Details =
        addButton(plButtons_Details, "btnToExcel_Details", QStringLiteral("保存为EXCEL"));
    btnCopyToWord_Details =
        addButton(plButtons_Details, "btnCopyToWord_Details", QStringLiteral("复制到Word"));
    btnCopy_Details =
        addButton(plButtons_Details, "btnCopy_Details", QStringLiteral("拷贝到剪辑版"));
    btnPreview_Details =
        addButton(plButtons_Details, "btnPreview_Details", QStringLiteral("打印预览"));
    btnPrn_Details = addButton(plButtons_Details, "btnPrn_Details", QStringLiteral("打印"));
    btnToPDF_Details =
        addButton(plButtons_Details, "btnToPDF_Details", QStringLiteral("转换为PDF"));
    bd->addStretch(1);
    rveDetails = editor(plDetails, "rveDetails");
    pd->addWidget(rveDetails, 1);
    plDetails->hide();

    // Entering, scrolling or wheeling in the report closes the details pane.
    for (TRichEditor *e : {rve, rveHeader}) {
        connect(e, &TRichEditor::jump, this, &TRVE_Frame::rveJump);
        connect(e, &TRichEditor::entered, this, &TRVE_Frame::rveEnter);
        connect(e, &TRichEditor::wheeled, this, &TRVE_Frame::rveEnter);
    }
    // actionTriggered is emitted for slider actions and not for setValue, so code that moves the
    // view while writing a report does not close the details pane. valueChanged would fire for
    // both.
    for (TRichEditor *e : {rve, rveHeader})
        for (QScrollBar *bar : {e->verticalScrollBar(), e->horizontalScrollBar()})
            connect(bar, &QScrollBar::actionTriggered, this,
                    &TRVE_Frame::rveEnter); // user scrolling only
    connect(rveDetails, &TRichEditor::entered, this, &TRVE_Frame::rveDetailsEnter);
    // Leaving the pane for another control of the window closes it, as entering the report does.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // Either widget is null when focus comes from or goes to nowhere in the application, for
        // instance on a switch to another program; the pane then stays open. A move inside the
        // pane, say from rveDetails to btnCopy_Details, also keeps it, while a move from
        // rveDetails to cmbFont closes it.
        if (old && now && plDetails->isAncestorOf(old) && !plDetails->isAncestorOf(now))
            plDetailsExit();
    });
    connect(btnCopy_Details, &QToolButton::clicked, this, &TRVE_Frame::btnCopy_DetailsClick);
    connect(btnToExcel, &QToolButton::clicked, this, &TRVE_Frame::btnToExcelClick);
    connect(btnSaveRVE, &QToolButton::clicked, this,
            [this] { Q_EMIT outputRequested(QStringLiteral("submit"), false); });
    // Works once per document: it unlocks the body and disables itself, and ClearDocument enables
    // it again.
    connect(btnModify, &QToolButton::clicked, this, [this] {
        rve->setReadOnly(false);
        btnModify->setEnabled(false);
    });
    connect(rve, &QTextEdit::textChanged, this, &TRVE_Frame::UpdateSubmitButton);
    // Both panes share the same action names and differ only in the `details` flag. btnToExcel and
    // btnCopy_Details are left out because they have slots of their own above; listing them here
    // would run two handlers for one click.
    const QList<QPair<QToolButton *, QString>> outputs = {{btnSaveAs, "saveAs"},
                                                          {btnCopyToWord, "copyToWord"},
                                                          {btnCopy, "copy"},
                                                          {btnPreview, "preview"},
                                                          {btnPrn, "print"},
                                                          {btnToPDF, "pdf"},
                                                          {btnToExcel_Details, "excel"},
                                                          {btnCopyToWord_Details, "copyToWord"},
                                                          {btnPreview_Details, "preview"},
                                                          {btnPrn_Details, "print"},
                                                          {btnToPDF_Details, "pdf"}};
    for (const auto &[button, action] : outputs) {
        // addButton makes the panel the button's parent, so the parent tells which pane the button
        // serves.
        const bool details = button->parentWidget() == plButtons_Details;
        // `action` is a structured binding, which C++17 does not let a lambda capture by plain
        // name; the init-capture copies it, and the copy outlives the local list.
        connect(button, &QToolButton::clicked, this,
                [this, action = action, details] { Q_EMIT outputRequested(action, details); });
    }
}

// A null argument puts an unset client in place, so neither member is ever null. The former
// clients are destroyed here, which ends the life of pointers taken from FirstClient or
// SecondClient. The address and identity set earlier are not handed on to the new clients, so call
// this before SetOrgServer and SetUserID.
void TRVE_Frame::SetQueryClients(std::unique_ptr<TReportQueryClient> first,
                                 std::unique_ptr<TReportQueryClient> second) {
    m_client1 = first ? std::move(first) : std::make_unique<TUnsetQueryClient>();
    m_client2 = second ? std::move(second) : std::make_unique<TUnsetQueryClient>();
}

// The frame keeps the port as a number, while the clients receive it as text: 6818 becomes "6818".
void TRVE_Frame::SetOrgServer(const QString &address, int port) {
    m_serverAddress = address;
    m_serverPort = port;
    for (TReportQueryClient *c : {m_client1.get(), m_client2.get()})
        c->SetServerAddress(address, QString::number(port));
}

// Changes only the frame's own copy of the ids; the clients go on with the credentials they had.
// SetUserID updates both.
void TRVE_Frame::SetUserIds(const QString &orgId, const QString &userId, const QString &staffId) {
    m_orgId = orgId;
    m_userId = userId;
    m_staffId = staffId;
}

void TRVE_Frame::SetUserID(const QString &orgId, const QString &userId, const QString &staffId,
                           const QString &password) {
    SetUserIds(orgId, userId, staffId);
    // The password goes to the clients only; the frame stores no copy of it.
    for (TReportQueryClient *c : {m_client1.get(), m_client2.get()})
        c->SetCredentials(orgId, userId, staffId, password);
}

// Opens the session on the first client only; the second client is not touched.
void TRVE_Frame::OpenGameSession(const QString &orgId, const QString &gameId,
                                 const QString &sportId) {
    m_client1->OpenGameSessionById(orgId, gameId, sportId);
}

// Any non-zero value, negative ones included, means landscape.
void TRVE_Frame::SetDetailsPageOrientation(int orientation) {
    m_detailsLandscape = orientation != 0;
}

// Hiding plEditButtons does more than clear the toolbar: FinishReport reads that hidden state to
// decide whether a finished report is read-only.
void TRVE_Frame::HideEditTools() {
    plEditButtons->hide();
    plFonts->hide();
}

void TRVE_Frame::LockEditor() {
    rve->setReadOnly(true);
}

void TRVE_Frame::HideSavePanel() {
    Panel4->hide();
}

// The Excel button is the exception, shown only outside bulletin mode. btnToPDF matters beyond
// itself, because LeaveBulletinMode takes it as the sign that the output buttons are on show.
void TRVE_Frame::ShowOutputButtons() {
    for (QToolButton *b :
         {btnPrn, btnSaveAs, btnCopyToWord, btnCopy, btnToPDF, btnPrn_Details, btnToExcel_Details,
          btnCopyToWord_Details, btnCopy_Details, btnToPDF_Details})
        b->show();
    btnToExcel->setVisible(m_bulletinMode == 0);
}

// Puts the bulletin's settings back to the values the members start with. The Excel button returns
// only if btnToPDF has not been hidden explicitly; isHidden is asked rather than isVisible because
// the latter is also false while the window itself is not shown.
void TRVE_Frame::LeaveBulletinMode() {
    m_bulletinMode = 0;
    m_bottomMarginMM = 12;
    m_pageNote.clear();
    m_reportLanguage = 0;
    // A table set up while the bulletin was still on took the bulletin's footer look.
    m_footerTextStyle = 4;
    m_footerParaStyle = 1;
    rveHeader->document()->clear();
    rveHeader->hide();
    // The Excel save that a bulletin hides comes back with the other output buttons.
    if (!btnToPDF->isHidden())
        btnToExcel->show();
}

void TRVE_Frame::ClearDocument() {
    resetDocument();
    // isVisible is true only when the button and all its parents are on screen, so a frame that
    // never offers the edit-again button leaves it disabled.
    if (btnModify->isVisible())
        btnModify->setEnabled(true);
    // Text typed or inserted next starts in style 0 instead of carrying on the last format of the
    // old document.
    rve->setCurrentCharFormat(rvs.charFormat(0));
    // The orientation falls back to 0 with each clearing, so a caller wanting another one sets it
    // after this call.
    m_orientation = 0;
    m_templateExportable = false;
    m_detCellTextList.clear();
    m_tableFilled = false;
    m_detailsDrillDown = false;
    m_interactiveExport = false;
    m_detTableBuilt = false;
}

// With fileSafeTitle on, "A: B/C" becomes "A__BC": the colon and the space each turn into "_", and
// the slash is dropped. Without it the title stays as given. The callback receives the resulting
// title, not the argument.
void TRVE_Frame::SetPrnTitle(const QString &title) {
    m_prnTitle = m_variant.fileSafeTitle ? ReportText::FileSafeTitle(title) : title;
    m_docTitle = m_prnTitle;
    if (m_titleCallback)
        m_titleCallback(m_prnTitle);
}

void TRVE_Frame::SetReportTitle(const QString &text) {
    m_tableTitle = text;
    if (m_titleCallback)
        m_titleCallback(m_prnTitle); // the window shows the print title, not this text
}

void TRVE_Frame::LockDocument() {
    rve->document()->setModified(true);
    rve->setReadOnly(true);
}

// The read-only state follows the toolbar: with the edit buttons hidden the report is locked,
// otherwise it stays editable. isHidden reports the explicit hide, so the answer is right even
// before the window is shown.
void TRVE_Frame::FinishReport() {
    rve->document()->setModified(true);
    rve->setReadOnly(plEditButtons->isHidden());
}

// Leaves the editor writable; FinishReport or LockDocument sets the final state once the document
// is complete.
void TRVE_Frame::AddPageBreak() {
    rve->setReadOnly(false);
    QTextCursor cur = caret();
    insertPageBreak(cur);
    setCaret(cur);
}

void TRVE_Frame::AddPageBreakAtEnd() {
    MoveToEnd();
    AddPageBreak();
}

void TRVE_Frame::MoveToTop() {
    rve->moveCursor(QTextCursor::Start);
}

void TRVE_Frame::MoveToEnd() {
    rve->moveCursor(QTextCursor::End);
}

void TRVE_Frame::SetUploadTarget(const QString &first, const QString &second, const QString &keys,
                                 const QString &third) {
    m_uploadFirst = first;
    m_uploadSecond = second;
    m_uploadKeys = keys;
    m_uploadThird = third;
    if (m_variant.submitsDocument && HasUploadTarget())
        Panel4->show();
    // Runs for an emptied target too, which disables the button again.
    UpdateSubmitButton();
}

// One non-empty part is enough, so UploadPath may hold empty strings among its four entries.
bool TRVE_Frame::HasUploadTarget() const {
    return !(m_uploadFirst.isEmpty() && m_uploadSecond.isEmpty() && m_uploadKeys.isEmpty() &&
             m_uploadThird.isEmpty());
}

// The key list is one path value, so "12;15;9" is sent as "12,15,9".
QStringList TRVE_Frame::UploadPath() const {
    return {m_uploadFirst, m_uploadSecond,
            ReplaceText(m_uploadKeys, QStringLiteral(";"), QStringLiteral(",")), m_uploadThird};
}

void TRVE_Frame::UpdateSubmitButton() {
    btnSaveRVE->setEnabled(m_variant.submitsDocument && HasUploadTarget() &&
                           rve->document()->isModified());
}

// Reports the first client only; an error of the second one does not appear here.
QString TRVE_Frame::GetLastErrorText() const {
    return m_client1->LastErrorText();
}

void TRVE_Frame::cmbFontEnter() {
    // A negative style number is raised to 0, so the list then opens with the font of style 0.
    FillFontList(cmbFont,
                 rvs.textStyle(qMax(0, ReportStyleSheet::textStyleNumber(rve->currentCharFormat())))
                     .fontName);
}

// The file name is kept only with state 9. Any other state empties it, even if the caller passes
// one, so the name of an earlier export is not read beside a later state.
void TRVE_Frame::SetExportState(int state, const QString &fileName) {
    m_exportState = state;
    m_exportFileName = state == 9 ? fileName : QString();
}

// Call EndWork only after this returned true: a refused caller that called it would release the
// work still running. The flag is a plain bool, and widgets are touched, so both belong on the GUI
// thread.
bool TRVE_Frame::TryBeginWork() {
    if (m_busy)
        return false;
    m_busy = true;
    // Blocks clicks that arrive if events are processed while the work runs.
    for (QFrame *p : {plEditButtons, plPrnButtons, plButtons_Details})
        p->setEnabled(false);
    Q_EMIT busyChanged(true);
    return true;
}

// Does nothing when idle, so a repeated call emits no second busyChanged.
void TRVE_Frame::EndWork() {
    if (!m_busy)
        return;
    // Cleared before the signal, so that a listener can begin the next work from its slot.
    m_busy = false;
    for (QFrame *p : {plEditButtons, plPrnButtons, plButtons_Details})
        p->setEnabled(true);
    Q_EMIT busyChanged(false);
}

// Returns a copy. Edits made through it change the document at once, but the editor's own caret
// and selection follow only when setCaret hands the cursor back.
QTextCursor TRVE_Frame::caret() const {
    return rve->textCursor();
}

void TRVE_Frame::setCaret(const QTextCursor &cursor) {
    rve->setTextCursor(cursor);
}

// Writes into the paragraph at the caret and opens a new one for each "\r": "A\rB" gives two
// paragraphs, and "A\r" gives "A" followed by an empty one. An empty text still yields one piece,
// so the paragraph is formatted all the same. The cursor ends behind the last piece.
void TRVE_Frame::insertLine(QTextCursor &cur, const QString &text, int textStyle, int paraStyle) {
    // The paragraph at the caret takes the style but keeps a page break placed before it.
    QTextBlockFormat block = rvs.blockFormat(paraStyle);
    block.setPageBreakPolicy(cur.blockFormat().pageBreakPolicy());
    cur.setBlockFormat(block);
    const QTextCharFormat chars = rvs.charFormat(textStyle);
    const QStringList pieces = text.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Later paragraphs take the sheet's format unchanged, so the page break kept for the first
        // one is not repeated before each line.
        if (i > 0)
            cur.insertBlock(rvs.blockFormat(paraStyle), chars);
        cur.insertText(pieces.at(i), chars);
    }
    // Makes the style current at the cursor, which matters after an empty piece, where no inserted
    // character carries it.
    cur.setCharFormat(chars);
}

// The break is a property of the new paragraph rather than a character. It copies the current
// paragraph's format, and text behind the caret moves to the new page with it. insertLine has to
// preserve this property when it restyles the paragraph.
void TRVE_Frame::insertPageBreak(QTextCursor &cur) {
    QTextBlockFormat next = cur.blockFormat();
    next.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cur.insertBlock(next);
}

int TRVE_Frame::ConvertTextStyle(int current, int code, const TextConversionInput &input) {
    return rvs.convertTextStyle(current, code, input);
}

// The caller chooses the editor; the styles come from the sheet that the frame's three editors
// share.
void TRVE_Frame::rveStyleConversion(TRichEditor *target, int code,
                                    const TextConversionInput &input) {
    ConvertSelectionTextStyles(target, rvs, code, input);
}
