/*
 * Turns a report document into printed pages or a modal preview, both through a ReportPaginator
 * built for that one call. Each command runs the set-up first, because the orientation the printer
 * ends with decides how the pages are laid out. A cancelled set-up stops printing but not the
 * preview.
 */
#include "ReportPrintService.h"

#include "PdfTextMap.h"
#include "ReportPaginator.h"
#include "TPreview_Form.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTextDocument>

namespace report::output {

ReportPrintService::SetupDialog ReportPrintService::defaultSetupDialog() {
    return [](QPrinter &printer) {
        QPageSetupDialog dialog(&printer);
        return dialog.exec() == QDialog::Accepted;
    };
}

// An empty `dialog` counts as confirmed. Only 1 means landscape, and the value comes back as 0 or
// 1: a 2 goes in as portrait and returns as 0 unless the dialog changes it.
bool ReportPrintService::printSetup(QPrinter &printer, int &orientation,
                                    const SetupDialog &dialog) {
    printer.setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    const bool confirmed = dialog ? dialog(printer) : true;
    orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
    return confirmed;
}

bool ReportPrintService::print(const QTextDocument &document, ReportPageSettings page,
                               int &orientation, const QString &printTitle, QPrinter &printer,
                               const SetupDialog &dialog) {
    if (!printSetup(printer, orientation, dialog))
        return false;
    page.title = printTitle;
    page.orientation = orientation;
    const ReportPaginator pages(document, page);
    if (pages.pageCount() == 0)
        return false;
    printer.setDocName(printTitle);
    // Set after the dialog, so these replace the copy count and collation chosen there.
    printer.setCopyCount(1);
    printer.setCollateCopies(false);
    // render() ends its painter before returning true, so the PDF is fully written when its text
    // maps are repaired.
    if (!pages.render(printer))
        return false;
    // Printed into a PDF file, the text maps get the repair of the PDF export.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        repairPdfFileTextMaps(printer.outputFileName());
    return true;
}

bool ReportPrintService::preview(const QTextDocument &document, ReportPageSettings page,
                                 int &orientation, const QString &printTitle,
                                 bool printButtonVisible, TPreview_Form *&window, QWidget *owner,
                                 QPrinter &printer, const SetupDialog &dialog,
                                 const ShowModal &show) {
    printSetup(printer, orientation, dialog); // a cancelled dialog still previews
    page.title = printTitle;
    page.orientation = orientation;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lives on this stack frame while the window holds its address, so showing must block until
    // the window closes.
    const ReportPaginator pages(document, page);
    const bool any = pages.pageCount() > 0;
    if (any) {
        if (!window)
            window = new TPreview_Form(owner);
        window->Orientation = orientation;
        window->attachPages(&pages);
        window->SetPrintButtonVisible(printButtonVisible);
        window->Button1Click();
        window->PrintTitle = printTitle;
    }
    // Restored before the modal show, or the wait cursor would stay over the open preview.
    QApplication::restoreOverrideCursor();
    if (any) {
        if (show)
            show(*window);
        else
            window->exec();
        window->attachPages(nullptr); // the pages end with this call
    }
    return any;
}

} // namespace report::output
