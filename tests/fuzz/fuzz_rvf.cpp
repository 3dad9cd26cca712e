// The report document reader: any bytes as an .rvf file to open. A file it accepts is laid out
// on pages, saved again and must open again: the writer stores only what the reader takes.
#include "FuzzSupport.h"

#include "ReportDocumentFile.h"
#include "ReportStyles.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

using report::output::ReportDocumentFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::ensureGuiApplication();
    const QString path = fuzz::inputFile(fuzz::bytes(data, size), ".rvf");
    QTextDocument document;
    ReportStyleSheet styles;
    QString error;
    if (!ReportDocumentFile::load(path, document, styles, &error)) {
        if (error.isEmpty() || !document.isEmpty())
            fuzz::broken("a refusal without a reason, or after building");
        return 0;
    }
    document.setPageSize(QSizeF(595, 842)); // A4 in points, as the paginator lays out
    (void)document.pageCount();
    (void)document.toPlainText();
    const QString copy = fuzz::scratchFile(".rvf");
    if (!ReportDocumentFile::save(copy, document, &styles, &error))
        fuzz::broken("an opened document could not be saved");
    QTextDocument reread;
    ReportStyleSheet rereadStyles;
    if (!ReportDocumentFile::load(copy, reread, rereadStyles, &error))
        fuzz::broken("a saved document did not open again");
    return 0;
}
