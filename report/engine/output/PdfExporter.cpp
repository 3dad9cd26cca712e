#include "PdfExporter.h"

#include "ExportNames.h"
#include "PdfTextMap.h"
#include "ReportPaginator.h"
#include "SaveProblems.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTextDocument>

namespace report::output {

namespace {

// The writer names only a creator; the document information wants the report's author. The key
// is renamed in place ("/Creator" and "/Author " have one length), so no offset moves.
QByteArray nameAuthor(QByteArray pdf) {
    const qsizetype info = pdf.indexOf("\n/Creator (");
    if (info >= 0)
        pdf.replace(info + 1, 8, "/Author ");
    return pdf;
}

// Common start of every road: the name, the page title, the running state.
QString startRoad(QString &printTitle, const QString &reportFolder, ReportExportStatus &status) {
    const QString fileName = PdfExporter::targetFileName(printTitle, reportFolder);
    status.state = ExportWordRunning;
    status.failed = false;
    return fileName;
}

void fail(const PdfExportContext &context, ReportExportStatus &status, const QString &message) {
    status.failed = true;
    if (context.messages && !message.isEmpty())
        context.messages(ReportMessageKind::Error, message);
}

} // namespace

QString PdfExporter::targetFileName(QString &printTitle, const QString &reportFolder) {
    if (printTitle.isEmpty())
        printTitle = newGuidFileName().toLower();
    return titledFileName(reportFolder, printTitle, QStringLiteral(".pdf"));
}

bool PdfExporter::writePdf(const QTextDocument &document, const ReportPageSettings &page,
                           const QString &fileName, QString *error, int *pageCount) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        // The pages and their copy of the document go before the file is made of the drawing.
        const ReportPaginator paginator(document, page);
        if (pageCount)
            *pageCount = paginator.pageCount();
        QPdfWriter writer(&buffer);
        writer.setResolution(int(ReportPaginator::kUnitsPerInch));
        writer.setTitle(page.title);
        writer.setCreator(QStringLiteral("Tarveloc")); // becomes the author, see nameAuthor
        drawn = paginator.render(writer);
    }
    if (!drawn) {
        if (error)
            error->clear();
        return false;
    }
    const QString failed = writeWholeFile(fileName, nameAuthor(repairPdfTextMaps(buffer.data())));
    if (error)
        *error = failed;
    return failed.isEmpty();
}

void PdfExporter::exportWithDocEngine(const QTextDocument &document, ReportPageSettings page,
                                      QString &printTitle, const PdfExportContext &context,
                                      ReportExportStatus &status, int *lastPageCount) {
    const QString fileName = startRoad(printTitle, context.reportFolder, status);
    page.title = printTitle;
    QDir().mkpath(context.reportFolder);
    if (QFileInfo(fileName).isDir()) {
        fail(context, status, targetIsFolderMessage(fileName));
        return;
    }
    // A drawing failure is not reported by this road: no file, the state stays running.
    if (!writePdf(document, page, fileName, nullptr, lastPageCount) ||
        !QFileInfo(fileName).isFile()) {
        status.failed = true;
        return;
    }
    status.state = ExportDone;
    status.fileName = fileName;
}

QString PdfExporter::printerClassicMissingMessage() {
    return QStringLiteral("无法启动PDFCreator,可能尚未安装或文件已经损坏！");
}

QString PdfExporter::printerQueueMissingMessage() {
    return QStringLiteral("PDFCreator.JobQueue: not available");
}

void PdfExporter::exportWithPrinterQueue(QString &printTitle, const PdfExportContext &context,
                                         ReportExportStatus &status) {
    startRoad(printTitle, context.reportFolder, status);
    fail(context, status, printerQueueMissingMessage());
}

void PdfExporter::exportWithPrinterClassic(QString &printTitle, const PdfExportContext &context,
                                           ReportExportStatus &status) {
    startRoad(printTitle, context.reportFolder, status);
    fail(context, status, printerClassicMissingMessage());
}

} // namespace report::output
