/*
 * Turns the frame's output requests into files, prints and previews. A request arrives as an
 * action name and a flag choosing the main or the details pane. The handlers gather the pane's
 * document and settings into plain source structs and hand these to the exporters. Roads that
 * report an outcome run between beginRoad() and endRoad(), which copy the export state from the
 * frame into m_status and back; the exporters write their result to m_status in between. The
 * source structs hold pointers to the editors' live documents, so they are built anew for each
 * road.
 */
#include "TRVE_FrameOutput.h"

#include "DocumentImages.h"
#include "ExportNames.h"
#include "PdfExporter.h"
#include "ReportDocumentFile.h"
#include "ReportEditToolbar.h"
#include "ReportEditor.h"
#include "ReportFileCommands.h"
#include "ReportStyles.h"
#include "Rveframe.h"
#include "SaveProblems.h"
#include "TPreview_Form.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

using namespace report::output;

namespace {

// Every message of the output roads, shown through the one dialogs service.
void showMessage(ReportMessageKind kind, const QString &text) {
    // Error alone gets the error dialog; any other kind is shown as information. A free function,
    // so that it can be handed to the exporters as their message callback.
    if (kind == ReportMessageKind::Error)
        platform::Dialogs::instance().error(text);
    else
        platform::Dialogs::instance().information(text);
}

// Handed to the office roads through officeContext() and called directly by the PDF roads, so both
// open their files through the same service.
void openProduced(const QString &file) {
    platform::DesktopOpener::instance().openFile(file);
}

} // namespace

// As a child of the frame this object is destroyed with it, and m_frame, a guarded pointer, turns
// null once the frame is gone. The printer is created once and shared by preview and print.
TRVE_FrameOutput::TRVE_FrameOutput(TRVE_Frame *frame)
    : QObject(frame), m_frame(frame),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // Public and passed along at each preview or print, so a replacement set after construction
    // takes effect from the next call.
    setupDialog = ReportPrintService::defaultSetupDialog();
    connect(frame, &TRVE_Frame::outputRequested, this, &TRVE_FrameOutput::outputRequested);
    connect(frame->btnOpen, &QToolButton::clicked, this, &TRVE_FrameOutput::btnOpenClick);

    // The braces fill the struct by position, so this order must follow the order of its fields.
    // Two buttons of the same type swapped here would still compile and then act for each other.
    const ReportEditControls controls{frame->btnLeft,    frame->btnCenter,    frame->btnRight,
                                      frame->btnJustify, frame->btnIdentDec,  frame->btnIdentInc,
                                      frame->btnBold,    frame->btnItalic,    frame->btnUnderline,
                                      frame->btnFont,    frame->btnFontColor, frame->cmbFont,
                                      frame->cmbFontSize};
    m_editTools = new ReportEditTools(frame->rve, &frame->StyleSheet(), controls, this);
}

// Defined here, where QPrinter is a complete type, because the unique_ptr member needs that to
// delete it. The body runs before the members go, so the preview is deleted while the printer
// still exists; without a preview the pointer is null and the delete does nothing.
TRVE_FrameOutput::~TRVE_FrameOutput() {
    delete m_preview;
}

void TRVE_FrameOutput::outputRequested(const QString &action, bool details) {
    using Handler = void (TRVE_FrameOutput::*)(bool);
    // Built on the first call and kept; it holds member pointers without an object, so one table
    // serves every instance. Actions listed here receive the details flag, while those compared by
    // name below ignore it. An unknown action falls through without any effect.
    static const QHash<QString, Handler> handlers = {
        {QStringLiteral("copyToWord"), &TRVE_FrameOutput::btnCopyToWordClick},
        {QStringLiteral("preview"), &TRVE_FrameOutput::btnPreviewClick},
        {QStringLiteral("print"), &TRVE_FrameOutput::btnPrnClick},
        {QStringLiteral("pdf"), &TRVE_FrameOutput::btnToPDFClick},
        {QStringLiteral("excel"), &TRVE_FrameOutput::btnToExcelClick},
    };
    if (action == QLatin1String("saveAs"))
        btnSaveAsClick();
    else if (action == QLatin1String("submit"))
        SubmitDocument();
    else if (action == QLatin1String("copy"))
        btnCopyClick();
    else if (action == QLatin1String("copied"))
        showMessage(ReportMessageKind::Plain, QStringLiteral("所有内容已复制到剪辑版！"));
    else if (const auto it = handlers.constFind(action); it != handlers.constEnd())
        (this->*it.value())(details);
}

// Has a side effect in spite of being const: the editor is laid out first, so exporters must fetch
// their document through here to get the lines as the window shows them. The editor keeps
// ownership, and opening another file replaces the main document, so don't store the result.
const QTextDocument *TRVE_FrameOutput::document(bool details) const {
    TRichEditor *editor = details ? m_frame->rveDetails : m_frame->rve;
    editor->layOutAsShown(); // the saves take the window's lines (WideTables)
    return editor->document();
}

ReportPageSettings TRVE_FrameOutput::pageSettings(bool details) const {
    ReportPageSettings page;
    page.title = details ? m_frame->DetailsTitle() : m_frame->PrnTitle();
    // The details pane knows just a landscape flag, mapped here to the frame's numbers: 1 for
    // landscape, 0 for portrait.
    page.orientation = details ? (m_frame->DetailsLandscape() ? 1 : 0) : m_frame->Orientation();
    page.bulletin = m_frame->BulletinMode() != 0;
    // NoPageDecoration applies to the main document alone; details pages are decorated even when
    // it is set.
    page.decorations = details || !m_frame->NoPageDecoration;
    page.bottomMarginMm = m_frame->BottomMarginMM();
    page.pageNote = m_frame->PageNote();
    page.language = m_frame->ReportLanguage();
    page.logo = m_frame->Image1->pixmap().toImage();
    // The header travels separately from the body, so a joined bulletin PDF can print the main
    // document and still carry the header on its pages.
    if (page.bulletin)
        page.headerDocument = m_frame->rveHeader->document();
    return page;
}

// Built per call, so changes to the public office and templateFolder members reach the next
// export.
OfficeContext TRVE_FrameOutput::officeContext() const {
    return {office, showMessage, openProduced, templateFolder};
}

WordExportSource TRVE_FrameOutput::wordSource(bool details) const {
    WordExportSource source;
    source.document = document(details);
    // In bulletin mode the details road gets no page header, though it does get the page note set
    // further down.
    source.pageHeader =
        !details && m_frame->BulletinMode() != 0 ? m_frame->rveHeader->document() : nullptr;
    source.printTitle = m_frame->PrnTitle();
    source.orientation =
        m_frame->Orientation(); // the details road, too, takes the main orientation
    source.language = m_frame->ReportLanguage();
    // The page note that the PDF draws on every bulletin page stands in the Word pages' footer.
    if (m_frame->BulletinMode() != 0)
        source.pageNote = m_frame->PageNote();
    return source;
}

TemplateTable TRVE_FrameOutput::templateTable(bool details) const {
    const ReportSpec::ColumnSet &columns = details ? m_frame->DetColumns() : m_frame->Columns();
    TemplateTable table;
    // The column count, the cell texts and the columns must come from the same pane, since the
    // exporter reads them together as one table.
    table.columnCount = details ? m_frame->DetColumnCount() : m_frame->ColumnCount();
    table.cellTexts = details ? m_frame->DetCellTextList() : m_frame->CellTextList();
    table.orientation = m_frame->Orientation(); // the details road, too, takes the main one
    // For the details table the document, record id, header and note keep their defaults, leaving
    // the cell texts and columns as its content.
    if (!details) { // the main document may hold more than its last table: lines, other tables
        table.document = document(false);
        table.recordId = m_frame->CellRecordId();
        if (m_frame->BulletinMode() != 0) {
            table.pageHeader = m_frame->rveHeader->document();
            table.pageNote = m_frame->PageNote();
        }
    }
    // Widths and captions are parallel lists: entry i of both describes column i, so they must be
    // filled in the same pass.
    for (const ReportSpec::Column &column : columns.columns) {
        table.widths << column.width;
        table.captions << column.caption;
    }
    return table;
}

SaveSource TRVE_FrameOutput::saveSource() const {
    SaveSource source;
    source.document = document(false);
    source.pageHeader = m_frame->BulletinMode() != 0 ? m_frame->rveHeader->document() : nullptr;
    // A pointer to the frame's own sheet, not a copy; btnOpenClick() assigns into that sheet and
    // so keeps the address valid.
    source.styles = &m_frame->StyleSheet();
    source.printTitle = m_frame->PrnTitle();
    source.documentTitle = m_frame->DocTitle();
    source.orientation = m_frame->Orientation();
    source.language = m_frame->ReportLanguage();
    source.templateExportable = m_frame->TemplateExportable();
    source.tableFilled = m_frame->TableFilled();
    source.table = templateTable(false);
    // Either an interactive request or a variant that opens its exports is enough. The flag is
    // read at this moment, so a button handler has to set it on the frame before the source is
    // built.
    source.interactive = m_frame->InteractiveExport() || m_frame->Variant().exportsOpenTheirFile;
    return source;
}

// Starts from the frame's current state and file name and clears the failed flag, so that
// lastRoadFailed() speaks of this road and not of the one before.
void TRVE_FrameOutput::beginRoad() {
    m_status = {m_frame->ExportState(), m_frame->ExportFileName(), false};
}

// A new file name reaches the frame only when the road is done. After an export to a.pdf, a road
// that ends in any other state changes the state but leaves a.pdf as the exported name.
void TRVE_FrameOutput::endRoad() {
    m_frame->SetExportState(m_status.state, m_status.state == ExportDone
                                                ? m_status.fileName
                                                : m_frame->ExportFileName());
}

QString TRVE_FrameOutput::askSaveName(const QString &filter, const QString &folder,
                                      const QString &title, const QString &extension,
                                      int *filterIndex, int pathBytes) const {
    // A title of dots only names no file: like an empty one it gets a generated name, so that the
    // proposal never is the folder itself.
    const QString safe = ReportText::FileSafeTitle(title);
    // For example, a title "..." leaves an empty safe name, so a lower-case GUID name is proposed
    // in the folder. A pathBytes of 0 sets no bound of the road's own.
    const QString proposed = titledFileName(
        folder, safe.isEmpty() ? newGuidFileName().toLower() : safe, extension, pathBytes);
    // The dialog returns just the name; the type index is worked out afterwards from the filter
    // and that name. The index is written on cancel too, so callers must test the name for being
    // empty, and filterIndex must not be null.
    const QString name = platform::Dialogs::instance().saveFileName(
        ReportFileCommands::saveDialogTitle(), proposed, ReportFileCommands::toQtFilter(filter));
    *filterIndex = ReportFileCommands::filterIndexFor(filter, name);
    return name;
}

QString TRVE_FrameOutput::askOpenName(const QString &filter, int *filterIndex) const {
    const QString name = platform::Dialogs::instance().openFileName(
        ReportFileCommands::openDialogTitle(), QString(), ReportFileCommands::toQtFilter(filter));
    *filterIndex = ReportFileCommands::filterIndexFor(filter, name);
    return name;
}

void TRVE_FrameOutput::ExportPdfOf(int selector) {
    // The report library's bulletin is always its header and main document: the pane choice
    // does not count, and the pane keeps the combined document afterwards. The pages themselves
    // are drawn with the header on each page, as print and preview show them.
    const bool joined = m_frame->BulletinMode() != 0 && m_frame->Variant().bulletinPdfJoinsHeader;
    // A joined bulletin overrides the selector: with selector 1 details still becomes false, and
    // the main document is drawn with its header. Drawing the combined pane instead would bring
    // the header in twice, once in the text and once on the page.
    const bool details = !joined && selector != 0;
    if (joined)
        combineBulletinIntoDetails();
    if (m_frame->Variant().savesAskForFile) {
        exportPdfAsked(details);
        return;
    }
    if (refusedAsEmpty(details))
        return;
    // The exporter may change this title. It is compared with fileTitle() afterwards, so an
    // unchanged name doesn't overwrite the print title with its cleaned form.
    QString title = fileTitle();
    beginRoad();
    // Override cursors stack up, so each set needs exactly one restore before the method leaves.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PdfExporter::exportWithDocEngine(*document(details), pageSettings(details), title,
                                     {m_frame->ReportFolder(), showMessage}, m_status);
    QApplication::restoreOverrideCursor();
    if (title != fileTitle())
        m_frame->SetPrnTitle(title); // the GUID name of an untitled export stays its title
    endRoad();
}

void TRVE_FrameOutput::exportPdfAsked(bool details) {
    if (refusedAsEmpty(details))
        return;
    int index = 0;
    const QString name =
        askSaveName(QStringLiteral("PDF文档 (*.PDF)|*.PDF|"), m_frame->ReportFolder(), fileTitle(),
                    QStringLiteral(".PDF"), &index);
    if (name.isEmpty())
        return;
    const QString target = withExtension(name, QStringLiteral(".PDF"));
    const QString refused = unwritableTargetMessage(target);
    beginRoad();
    // This road doesn't set ExportDone at any point. The frame therefore keeps its earlier
    // exported file name, btnToPDFClick() doesn't open the result a second time, and the outcome
    // is told by lastRoadFailed().
    m_status.state = ExportWordRunning;
    m_status.failed = !refused.isEmpty();
    if (m_status.failed) {
        showMessage(ReportMessageKind::Plain, refused);
        endRoad();
        return;
    }
    // Either pane's pages carry the print title, as the report library's PDF road gives them.
    ReportPageSettings page = pageSettings(details);
    // pageSettings(true) gives the details title, which is replaced here; the orientation and the
    // other settings stay those of the chosen pane.
    page.title = m_frame->PrnTitle();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The file is replaced only by a complete PDF; nothing half written is left behind.
    QString why;
    const bool written = PdfExporter::writePdf(*document(details), page, target, &why);
    QApplication::restoreOverrideCursor();
    if (written) {
        openProduced(target);
    } else {
        m_status.failed = true;
        const QString failed = QStringLiteral("转换未正常完成！");
        showMessage(ReportMessageKind::Plain, why.isEmpty() ? failed : failed + u'\r' + why);
    }
    endRoad();
}

bool TRVE_FrameOutput::SubmitDocument() {
    // False covers both "nothing to submit" and a failure, but only a failure shows a message: a
    // variant without submitting, a missing target or an unmodified document return silently.
    if (!m_frame->Variant().submitsDocument || !m_frame->HasUploadTarget())
        return false;
    QTextDocument *body = m_frame->rve->document();
    if (!body->isModified())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const std::optional<QByteArray> bytes =
        ReportDocumentFile::toBytes(*body, &m_frame->StyleSheet(), &error);
    // Stays empty when the document can't be turned into bytes or the server call fails, so one
    // check below handles both, with the error text of whichever step failed. An answer that is an
    // empty JSON object still counts as success.
    std::optional<QJsonObject> answer;
    if (bytes) {
        answer =
            m_frame->PostServerFunction(QStringLiteral("APP_Save_Image"), m_frame->UploadPath(),
                                        QString::fromLatin1(bytes->toBase64()));
        if (!answer)
            error = m_frame->GetLastErrorText();
    }
    QApplication::restoreOverrideCursor();
    if (!answer) {
        // Nothing is lost: the document stays modified and editable for another try.
        showMessage(ReportMessageKind::Error, QStringLiteral("提交保存失败！\r%1").arg(error));
        return false;
    }
    // Done only after the server has answered. Clearing the flag makes a second submit return at
    // once until the document is changed again.
    body->setModified(false);
    m_frame->rve->setReadOnly(true);
    m_frame->UpdateSubmitButton();
    if (m_frame->btnModify->isVisible())
        m_frame->btnModify->setEnabled(true);
    return true;
}

int TRVE_FrameOutput::officeTargetBytes() const {
    // The print library's office roads take target names below 200 bytes, extension included.
    return m_frame->Variant().savesAskForFile ? 199 : 0;
}

bool TRVE_FrameOutput::refusedAsTooLong(const QString &target) const {
    // Counts encoded bytes, not characters. In UTF-8, 66 Chinese characters take 198 bytes; with
    // ".xls" the name comes to 202 and is refused where the bound is 199. A bound of 0 accepts any
    // length.
    if (officeTargetBytes() == 0 || QFile::encodeName(target).size() <= officeTargetBytes())
        return false;
    showMessage(ReportMessageKind::Plain, QStringLiteral("文件名太长，请选择较短的文件名！"));
    return true;
}

bool TRVE_FrameOutput::refusedAsEmpty(bool details) {
    // The PDF road draws no page of an empty document; the office roads would write a file
    // without a word in it.
    const QTextDocument *header =
        !details && m_frame->BulletinMode() != 0 ? m_frame->rveHeader->document() : nullptr;
    // A bulletin with an empty body but a filled header is not empty, since the header alone gives
    // the page content. The details pane is judged by its own document.
    if (!document(details)->isEmpty() || (header && !header->isEmpty()))
        return false;
    // Only the main document's roads report through the export state, so an empty details pane
    // leaves it alone. For the main document the state moves off ExportDone, otherwise
    // btnToPDFClick() would open the file of an earlier export.
    if (!details) {
        beginRoad();
        m_status.state = ExportWordRunning; // not the state of an earlier export
        m_status.failed = true;
        endRoad();
    }
    showMessage(ReportMessageKind::Plain, OfficeExports::emptyDocumentMessage());
    return true;
}

QString TRVE_FrameOutput::fileTitle() const {
    // A print title kept as given (the print library's) still proposes a clean file name.
    return ReportText::FileSafeTitle(m_frame->PrnTitle());
}

void TRVE_FrameOutput::combineBulletinIntoDetails() {
    QTextDocument *combined = m_frame->rveDetails->document();
    // Whatever the details pane held is dropped. The header must be appended before the main
    // document to stand above it, and neither source is changed.
    combined->clear();
    appendDocument(*combined, *m_frame->rveHeader->document());
    appendDocument(*combined, *m_frame->rve->document());
    combined->setModified(true);
}

void TRVE_FrameOutput::SaveToDoc() {
    if (refusedAsEmpty(false))
        return;
    // Variants that ask for a file share the Word button's road, which does its own begin and end;
    // the rest save into the report folder without a dialog.
    if (m_frame->Variant().savesAskForFile) {
        btnCopyToWordClick(false);
        return;
    }
    QString title = fileTitle();
    beginRoad();
    OfficeExports::saveToDoc(wordSource(false), title, m_frame->ReportFolder(),
                             m_frame->InteractiveExport(), m_status, officeContext());
    if (title != fileTitle())
        m_frame->SetPrnTitle(title);
    endRoad();
}

void TRVE_FrameOutput::SaveToExcel() {
    if (refusedAsEmpty(false))
        return;
    // The asking road may lead on from here to SaveToDoc() when there is no query table. That is
    // no loop, because the Word save doesn't come back to Excel.
    if (m_frame->Variant().savesAskForFile) {
        SaveToExcelOrWord();
        return;
    }
    QString title = fileTitle();
    beginRoad();
    ReportFileCommands::saveToExcel(saveSource(), title, m_frame->ReportFolder(), m_status,
                                    officeContext());
    if (title != fileTitle())
        m_frame->SetPrnTitle(title);
    endRoad();
}

void TRVE_FrameOutput::SaveToExcelDir(const QString &folder) {
    saveExcelAsked(folder, false);
}

void TRVE_FrameOutput::SaveToExcelOrWord() {
    saveExcelAsked(m_frame->ReportFolder(), true);
}

void TRVE_FrameOutput::saveExcelAsked(const QString &folder, bool wordWithoutQueryTable) {
    if (refusedAsEmpty(false))
        return;
    int index = 0;
    const QString name = askSaveName(ReportFileCommands::excelFilter(), folder, fileTitle(),
                                     QStringLiteral(".Xls"), &index, officeTargetBytes());
    const QString base = withoutExtension(name, QStringLiteral(".xls"));
    // The proposal is already kept within the bound, but the user can type a longer name, so the
    // final name is checked again. It is measured with ".xls" put back, because base has lost its
    // extension.
    if (name.isEmpty() || refusedAsTooLong(base + QStringLiteral(".xls")))
        return;
    if (wordWithoutQueryTable && !m_frame->TemplateExportable()) {
        SaveToDoc(); // no query table: the document goes to Word, through its own dialog
        return;
    }
    OfficeContext context = officeContext();
    context.quietTarget = !wordWithoutQueryTable; // the export into a chosen folder says nothing
    beginRoad();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReportFileCommands::saveExcelTo(base, saveSource(), m_status, context);
    QApplication::restoreOverrideCursor();
    endRoad();
}

void TRVE_FrameOutput::btnOpenClick() {
    int index = 0;
    const QString name = askOpenName(ReportFileCommands::openFilter(), &index);
    if (name.isEmpty())
        return;
    // The file goes into a document of its own, which replaces the shown one only when it loaded.
    auto *scratch = new QTextDocument(m_frame->rve);
    ReportStyleSheet styles;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded =
        index >= 1 && index <= 2 &&
        ReportFileCommands::open(OpenFileType(index), name, *scratch, styles, officeContext());
    QApplication::restoreOverrideCursor();
    if (!loaded) {
        // A message is shown here only for an unknown file type. When open() itself returns false
        // nothing is added, as it was given the message callback in its context.
        if (index < 1 || index > 2)
            showMessage(ReportMessageKind::Plain, ReportFileCommands::openFailedMessage());
        delete scratch;
        return;
    }
    // The editor deletes its own first document when another is set; a guarded pointer tells.
    const QPointer<QTextDocument> old = m_frame->rve->document();
    // The opened document names its appended styles by the numbers of its own sheet; the frame's
    // sheet keeps its address, so the header and details panes stay bound to it.
    m_frame->StyleSheet() = styles;
    // The sheet has to be filled before it is attached, and attached before the document is shown,
    // so that the editor never shows the text with the previous document's styles.
    m_frame->StyleSheet().attachTo(scratch);
    m_frame->rve->showDocument(scratch);
    if (old && old->parent() == m_frame->rve)
        old->deleteLater();
    m_frame->SetExportState(ExportIdle, m_frame->ExportFileName());
    // Marks the opened text as changed, which SubmitDocument() requires before it sends anything.
    scratch->setModified(true);
}

void TRVE_FrameOutput::btnSaveAsClick() {
    int index = 0;
    const QString name = askSaveName(ReportFileCommands::saveFilter(), m_frame->ReportFolder(),
                                     fileTitle(), QStringLiteral(".Doc"), &index);
    // The index becomes a SaveFileType by a plain cast, so a name whose type is not among the five
    // ends the save without a message or a change of the export state.
    if (name.isEmpty() || index < 1 || index > 5)
        return;
    beginRoad();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReportFileCommands::saveAs(SaveFileType(index), name, saveSource(), m_status, officeContext());
    QApplication::restoreOverrideCursor();
    endRoad();
}

void TRVE_FrameOutput::btnCopyClick() {
    // Copying works on the selection, so everything is selected first; the selection stays
    // afterwards and replaces the user's own.
    m_frame->rve->selectAll();
    m_frame->rve->copy();
    showMessage(ReportMessageKind::Plain, QStringLiteral("所有内容已复制到剪辑版！"));
}

void TRVE_FrameOutput::btnCopyToWordClick(bool details) {
    if (refusedAsEmpty(details))
        return;
    int index = 0;
    const QString proposed = details ? m_frame->DetailsTitle() : fileTitle();
    const QString name =
        askSaveName(QStringLiteral("Word文档 (*.Doc)|*.Doc|"), m_frame->ReportFolder(), proposed,
                    QStringLiteral(".Doc"), &index, officeTargetBytes());
    // The length test uses the name the Word road will really write, not the one typed, since the
    // extension counts towards the bound.
    if (name.isEmpty() || refusedAsTooLong(wordTargetName(name)))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The details copy has no status argument and so leaves the frame's export state as it was.
    // The main copy marks the export as interactive and reports its outcome through the road.
    if (details) {
        OfficeExports::exportDetailsWordCopy(wordSource(true), name, officeContext());
    } else {
        m_frame->SetInteractiveExport(true);
        beginRoad();
        OfficeExports::exportWordCopy(wordSource(false), name, true, m_status, officeContext());
        endRoad();
    }
    QApplication::restoreOverrideCursor();
}

void TRVE_FrameOutput::btnPreviewClick(bool details) {
    // A local copy goes to the preview and is written back afterwards to the same pane, so an
    // orientation changed there lasts for the next preview or print.
    int orientation = details ? (m_frame->DetailsLandscape() ? 1 : 0) : m_frame->Orientation();
    const QString title = details ? m_frame->DetailsTitle() : m_frame->PrnTitle();
    // isHidden() tells whether the print button itself was hidden. isVisible() would also be false
    // while the frame's window isn't shown, and the preview would then lose its print button.
    ReportPrintService::preview(*document(details), pageSettings(details), orientation, title,
                                !m_frame->btnPrn->isHidden(), m_preview, nullptr, *m_printer,
                                setupDialog, showPreview);
    if (details)
        m_frame->SetDetailsPageOrientation(orientation);
    else
        m_frame->SetPageOrientation(orientation);
}

void TRVE_FrameOutput::btnPrnClick(bool details) {
    int orientation = details ? (m_frame->DetailsLandscape() ? 1 : 0) : m_frame->Orientation();
    const QString title = details ? m_frame->DetailsTitle() : m_frame->PrnTitle();
    // Uses the same printer and set-up dialog as the preview, so both work on one set of printer
    // settings.
    ReportPrintService::print(*document(details), pageSettings(details), orientation, title,
                              *m_printer, setupDialog);
    if (details)
        m_frame->SetDetailsPageOrientation(orientation);
    else
        m_frame->SetPageOrientation(orientation);
}

void TRVE_FrameOutput::btnToPDFClick(bool details) {
    ExportPdfOf(details ? 1 : 0);
    // Reached after either PDF road, but only the one that writes to the report folder ends in
    // ExportDone; the asking road opens its file itself.
    if (m_frame->ExportState() == ExportDone)
        openProduced(m_frame->ExportFileName());
}

void TRVE_FrameOutput::btnToExcelClick(bool details) {
    if (!details) {
        // Into the report folder without asking; the user then gets the workbook opened.
        m_frame->SetInteractiveExport(true);
        // saveSource() reads the interactive flag during this call, which is why it is set first.
        SaveToExcel();
        return;
    }
    // The details workbook is made from the pane's columns and cell texts, not from its document,
    // so without a built table there is nothing to write.
    if (!m_frame->DetTableBuilt()) {
        showMessage(ReportMessageKind::Plain, QStringLiteral("该表不支持保存为EXCEL格式!"));
        return;
    }
    int index = 0;
    const QString name = askSaveName(ReportFileCommands::excelFilter(), m_frame->ReportFolder(),
                                     m_frame->DetailsTitle(), QStringLiteral(".Xls"), &index);
    if (name.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OfficeExports::writeTableHtml(
        templateTable(true), withoutExtension(name, QStringLiteral(".xls")),
        m_frame->DetailsTitle(), TemplateFlavour::Details, true, nullptr, officeContext());
    QApplication::restoreOverrideCursor();
}
