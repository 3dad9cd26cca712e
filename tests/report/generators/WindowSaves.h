#pragma once
// A report window's document saved as its PDF and, through the window's save-as command
// ("转换为Word、Excel、Htm" → "Word文档"), as a Word file, and both read back by outside readers:
// pdftotext for the PDF, the office program for the Word file (laid out as it lays it out).

#include "PdfText.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"
#include "TRVE_FrameOutput.h"
#include "platform/Dialogs.h"
#include "platform/OfficeConverter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace gentest {

// The window's PDF in `folder` (where the library asks for the file) or its report folder; ""
// when none was written.
inline QString savedPdf(TReportForm &window, platform::ScriptedDialogs &dialogs,
                        const QString &folder) {
    const bool asks = window.myRVE->Variant().savesAskForFile;
    const QString asked = QDir(folder).filePath(QStringLiteral("report.pdf"));
    if (asks)
        dialogs.nextAnswer(asked);
    window.Output->ExportPdf();
    const QString file = asks ? asked : window.myRVE->ExportFileName();
    return QFileInfo(file).isFile() ? file : QString();
}

// The window's document saved as Word through its save-as command; "" when no file came.
inline QString savedAsWord(TReportForm &window, platform::ScriptedDialogs &dialogs,
                           const QString &folder) {
    const QString file = QDir(folder).filePath(QStringLiteral("report.doc"));
    dialogs.nextAnswer(file);
    window.Output->btnSaveAsClick();
    return QFileInfo(file).isFile() ? file : QString();
}

// `file` converted by the office program into `format` beside it ("" when it failed): it lays
// the document out as it opens it.
inline QString officeConverted(const QString &file, const QString &format) {
    const QFileInfo source(file);
    const QString target =
        source.dir().filePath(source.completeBaseName() + QStringLiteral("-read.") + format);
    platform::OfficeConverter converter;
    return converter.convert(file, target, format) == platform::OfficeResult::Converted ? target
                                                                                        : QString();
}

// A PDF's lines as pdftotext lays them out, without their blanks, the empty ones left out and
// the pages' decorations too: the page-header title and the line of the time stamp and page.
struct PdfLines {
    QStringList lines;
    int pages = 0;
};
inline PdfLines pdfLines(const QString &pdf, const QString &headerTitle = {}) {
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    const QString text = arena::test::pdfText(pdf, true);
    PdfLines read;
    read.pages = int(text.count(u'\f'));
    const QString title = QString(headerTitle).remove(blanks);
    for (QString line : text.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        line.remove(blanks);
        if (!line.isEmpty() && line != title && !line.startsWith(QStringLiteral("生成时间")))
            read.lines << line;
    }
    return read;
}

} // namespace gentest
