#pragma once
// PDF of a report document. The document-engine road draws the pages itself through the
// paginator (the same pages as print and preview); the two PDF-printer roads need a PDF printer
// program that this system does not have, and answer with their failure.

#include "ReportOutputTypes.h"

#include <QString>

class QTextDocument;

namespace report::output {

struct PdfExportContext {
    QString reportFolder;       // the PDF goes here
    ReportMessageSink messages; // may be empty: failures then stay silent
};

class PdfExporter {
public:
    // Writes `fileName` from the document; an existing file is replaced only by a complete PDF,
    // and nothing is left behind when drawing fails. `error` gets the message of a file that could
    // not be written (SaveProblems.h), and stays empty where the pages could not be drawn.
    static bool writePdf(const QTextDocument &document, const ReportPageSettings &page,
                         const QString &fileName, QString *error = nullptr,
                         int *pageCount = nullptr);

    // The file name every road uses: an empty print title is replaced by a lower-case GUID name
    // (the caller keeps it as its print title); one too long for a file name is shortened.
    static QString targetFileName(QString &printTitle, const QString &reportFolder);

    // The document-engine road. `page.title` is overwritten with the print title.
    static void exportWithDocEngine(const QTextDocument &document, ReportPageSettings page,
                                    QString &printTitle, const PdfExportContext &context,
                                    ReportExportStatus &status, int *lastPageCount = nullptr);

    // The printer roads: no PDF printer program exists here, so both end with their failure.
    static void exportWithPrinterQueue(QString &printTitle, const PdfExportContext &context,
                                       ReportExportStatus &status);
    static void exportWithPrinterClassic(QString &printTitle, const PdfExportContext &context,
                                         ReportExportStatus &status);

    static QString printerClassicMissingMessage();
    static QString printerQueueMissingMessage();
};

} // namespace report::output
