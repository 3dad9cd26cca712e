#pragma once
// The Word and Excel roads of the report frame through LibreOffice: our flat ODF text feeds the
// word processor, which stores it as a Word file without laying it out; the workbooks are written
// by our own sheet writer and only saved as ".xls" by the office program, whose HTML import would
// read identity numbers as numbers and lose their last digits. Each road reports through the export
// status and shows the messages of the office roads; a file's place that refuses it is named as
// SaveProblems.h names it.

#include "FodtWriter.h"
#include "HtmlTemplateWriter.h"
#include "ReportOutputTypes.h"
#include "SheetModel.h"
#include "platform/OfficeConverter.h"

#include <QString>

class QTextDocument;

namespace report::output {

// The converter lives in the platform layer, where the program's imports reach it too.
using platform::OfficeConverter;
using platform::OfficeResult;
using platform::OfficeSettings;
using platform::replaceFileFrom;

struct OfficeContext {
    OfficeSettings office;
    ReportMessageSink messages; // may be empty: silent
    ReportFileOpener opener;    // interactive exports leave the file open for the user
    QString templateFolder;     // empty: "template" beside the program
    // The road says nothing when the file's place refuses it (SaveProblems.h): the export into
    // a chosen folder, which shows no message of its own.
    bool quietTarget = false;
};

// What the Word roads take from the frame.
struct WordExportSource {
    const QTextDocument *document = nullptr;
    const QTextDocument *pageHeader = nullptr; // bulletin page header, exported first when set
    QString printTitle;                        // page-header text
    int orientation = 0;
    int language = 0;  // 0: Chinese labels and "宋体", else "Arial"
    QDateTime savedAt; // invalid: now
    QString pageNote;  // a bulletin's note, at the foot of every page; empty: none
};

namespace OfficeExports {

// Messages of the office roads.
QString wordMissingMessage();     // "无法启动Word或WPs,..."
QString wordOnlyMissingMessage(); // details road
QString wordFailedMessage();      // "转换为Word文档时出错！"
QString officeFailedMessage();    // "Office运行异常！"
QString excelMissingMessage();    // "无法启动Excel或WPs,..."
QString excelFailedMessage();     // "Office工作异常！"
QString emptyDocumentMessage();   // "没有数据，未保存文件！"

// The document of a Word export: page set-up, the title in the header, the save time and page
// numbers in the footer.
FodtDocument wordDocument(const WordExportSource &source);

// Main document road: state 2 while running, 9 with the file name once the file exists
// (interactive exports open the file instead and stay at 2).
bool exportWordCopy(const WordExportSource &source, const QString &fileName, bool interactive,
                    ReportExportStatus &status, const OfficeContext &context);

// Details pane road: the name loses its extension and gets ".doc"; the status is not touched;
// the file is always opened for the user.
bool exportDetailsWordCopy(const WordExportSource &source, const QString &fileName,
                           const OfficeContext &context);

// Saves `document` with the page set-up of `orientation`, but no header or footer, as
// `targetBase` + ".doc" (the save-as road, which the word processor used to open as a page); its
// text in the report's `language` (0 Chinese, else English).
bool exportWordByOle(const QTextDocument &document, int orientation, int language,
                     const QString &targetBase, const OfficeContext &context);

// Programmatic Word export into the report folder; an empty print title becomes a lower-case
// GUID name that the caller keeps.
void saveToDoc(const WordExportSource &source, QString &printTitle, const QString &reportFolder,
               bool interactive, ReportExportStatus &status, const OfficeContext &context);

// Writes the sheet as the workbook `targetBase` + ".xls", its rows going on over as many sheets
// as they take (SheetParts.h): state 3 while running, 9 with the name once the workbook exists.
bool exportExcelByOle(const SheetModel &sheet, const QString &targetBase, bool interactive,
                      ReportExportStatus &status, const OfficeContext &context);

// The template road: writes the workbook `base` + ".xls" of the table; where the office
// program gives none, the page `base` + ".htm" of the same table, so the table is not lost
// (nobody reads the page of a saved workbook: it is not written then); a place that refuses the
// workbook writes neither. `status` is null for the details pane (which leaves the state alone).
// True once the workbook or the page was written.
bool writeTableHtml(const TemplateTable &table, const QString &base, const QString &caption,
                    TemplateFlavour flavour, bool interactive, ReportExportStatus *status,
                    const OfficeContext &context);

} // namespace OfficeExports

} // namespace report::output
