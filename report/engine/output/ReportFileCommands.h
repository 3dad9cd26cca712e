#pragma once
// Open and save-as of the report frame in its five file types, and the two programmatic Excel
// exports. The frame runs the dialogs and passes the chosen name and filter index here.

#include "OfficeExports.h"

#include <QString>

class QTextDocument;
class ReportStyleSheet;

namespace report::output {

enum class SaveFileType { Word = 1, Html = 2, Excel = 3, OwnFormat = 4, Rtf = 5 };
enum class OpenFileType { Word = 1, OwnFormat = 2 };

// The frame's document and the state that decides which writer runs.
struct SaveSource {
    const QTextDocument *document = nullptr;
    const QTextDocument *pageHeader = nullptr; // bulletin page header for the Word roads
    const ReportStyleSheet *styles = nullptr;
    QString printTitle;
    QString documentTitle; // title of the HTML page the editor writes
    int orientation = 0;
    int language = 0;
    bool templateExportable = false;
    bool tableFilled = false;
    TemplateTable table; // the recorded cells, read when both flags are set
    bool interactive = false;
};

namespace ReportFileCommands {

// Dialog texts.
QString saveDialogTitle(); // "选择保存类别及文件"
QString openDialogTitle(); // "选择导入类别及文件"
QString saveFilter();      // the five types, in the frame's filter form "text|pattern|..."
QString openFilter();
QString excelFilter();
// The same filters in Qt's form ("text;;text"), index-compatible with the above.
QString toQtFilter(const QString &filter);
// The 1-based index of the filter whose pattern matches the chosen file's extension; 1 when
// none does. The file dialogs give back a name only, so the name decides the file type.
int filterIndexFor(const QString &filter, const QString &fileName);

QString saveFailedMessage(); // "保存出错!"
QString openFailedMessage(); // "导入文件出错"

// The document as one HTML page with its pictures inside and `title` as page title.
QByteArray documentHtml(const QTextDocument &document, const QString &title);

// Save-as with the chosen type; shows "保存出错!" where the type's own writer fails, with what
// kept the file from being written (SaveProblems.h).
bool saveAs(SaveFileType type, const QString &fileName, const SaveSource &source,
            ReportExportStatus &status, const OfficeContext &context);

// The Excel roads of save-as and of the folder export: the template writer for filled builder
// tables, nothing for builder tables without recorded cells, else the workbook of the document
// as it shows. Only the workbook is written, and nothing where it fails.
void saveExcelTo(const QString &base, const SaveSource &source, ReportExportStatus &status,
                 const OfficeContext &context);

// Excel into the report folder: an empty print title becomes a lower-case GUID name (kept by the
// caller), which names the file but captions no sheet; documents that are no builder table go
// out as Word files instead.
void saveToExcel(const SaveSource &source, QString &printTitle, const QString &reportFolder,
                 ReportExportStatus &status, const OfficeContext &context);

// Reads a file into `scratch` (fresh document and sheet); the caller swaps it in on success.
// Shows "导入文件出错" on failure.
bool open(OpenFileType type, const QString &fileName, QTextDocument &scratch,
          ReportStyleSheet &styles, const OfficeContext &context);

} // namespace ReportFileCommands

} // namespace report::output
