#pragma once
// Connects the report frame's output buttons and programmatic exports to the output side:
// print and preview, PDF, the Word and Excel roads, save-as and open; and its editing controls
// to the editing tools. The frame's own files stay
// untouched; this object listens to its `outputRequested` signal and reads its state. Messages
// and file prompts go through platform::Dialogs, produced files to platform::DesktopOpener.

#include "OfficeExports.h"
#include "ReportFileCommands.h"
#include "ReportOutputTypes.h"
#include "ReportPrintService.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QPrinter;
class QTextDocument;
class ReportEditTools;
class TPreview_Form;
class TRVE_Frame;

class TRVE_FrameOutput : public QObject {
    Q_OBJECT
public:
    explicit TRVE_FrameOutput(TRVE_Frame *frame);
    ~TRVE_FrameOutput() override;

    // The printer set-up and the modal preview; tests answer them instead.
    report::output::ReportPrintService::SetupDialog setupDialog;
    report::output::ReportPrintService::ShowModal showPreview;
    report::output::OfficeSettings office;
    QString templateFolder; // empty: "template" beside the program

    // Programmatic exports of the report window; the outcome is the frame's export state and
    // exported file name, and `lastRoadFailed()` for a wait that can stop early.
    void ExportPdf() { ExportPdfOf(0); }
    void ExportPdfOf(int selector);
    void SaveToDoc();
    void SaveToExcel();
    void SaveToExcelDir(const QString &folder);
    // The Excel save that asks for its file in the report folder; a document without a query
    // table goes to the Word save instead.
    void SaveToExcelOrWord();
    bool lastRoadFailed() const { return m_status.failed; }
    // The submit button: posts the modified document, in the editor's own format as Base64, to
    // the frame's upload target; then it stays read-only until edited again. True once the
    // server took it; on a failure the document stays modified and editable.
    bool SubmitDocument();

    // The editing toolbar's behaviour, on the frame's own controls.
    ReportEditTools *editTools() const { return m_editTools; }

    // What the Excel roads make the workbook of (ReportSheets.h): the main document's query
    // table in its document, or the details table.
    report::output::TemplateTable templateTable(bool details) const;

public Q_SLOTS:
    void btnOpenClick();
    void btnSaveAsClick();
    void btnCopyClick();
    void btnCopyToWordClick(bool details = false);
    void btnPreviewClick(bool details = false);
    void btnPrnClick(bool details = false);
    void btnToPDFClick(bool details = false);
    void btnToExcelClick(bool details = false);

private:
    void outputRequested(const QString &action, bool details);
    report::output::ReportPageSettings pageSettings(bool details) const;
    const QTextDocument *document(bool details) const;
    report::output::OfficeContext officeContext() const;
    report::output::WordExportSource wordSource(bool details) const;
    report::output::SaveSource saveSource() const;
    void combineBulletinIntoDetails();
    // The print library's PDF road: the file asked for in the save dialog, opened when written.
    void exportPdfAsked(bool details);
    QString fileTitle() const; // the print title cleaned for a file name
    void saveExcelAsked(const QString &folder, bool wordWithoutQueryTable);
    // A target name too long for the print library's office roads: said, and true.
    bool refusedAsTooLong(const QString &target) const;
    // A document with nothing in it, which no road saves: said, the road failed, and true.
    bool refusedAsEmpty(bool details);
    void beginRoad();
    void endRoad();
    // The chosen file ("" on cancel) and the 1-based index of its type in `filter`. The dialog
    // proposes `title` whole with `extension` as a name of `folder` (shortened only to what the
    // file system and, with `pathBytes`, a road's bound on the whole name take), or a generated
    // name there when the title leaves none.
    QString askSaveName(const QString &filter, const QString &folder, const QString &title,
                        const QString &extension, int *filterIndex, int pathBytes = 0) const;
    // The print library's office roads' bound on a target name, extension included; else 0.
    int officeTargetBytes() const;
    QString askOpenName(const QString &filter, int *filterIndex) const;

    QPointer<TRVE_Frame> m_frame;
    report::output::ReportExportStatus m_status;
    std::unique_ptr<QPrinter> m_printer;
    TPreview_Form *m_preview = nullptr; // created on first preview, kept for the run
    ReportEditTools *m_editTools = nullptr;
};
