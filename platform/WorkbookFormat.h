#pragma once
// What kind of workbook a file holds, told by its first bytes: programs that export "Excel"
// files often write an HTML table or a 2003 XML spreadsheet under an ".xls" name.

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

enum class WorkbookFormat {
    Unknown,
    Xlsx,           // a zip package
    Xls,            // a compound file (BIFF8)
    Html,           // an HTML page holding a table
    XmlSpreadsheet, // the 2003 XML spreadsheet (SpreadsheetML)
};

// How many leading bytes sniffWorkbookFormat() looks at.
constexpr int kWorkbookSniffBytes = 4096;

WorkbookFormat sniffWorkbookFormat(const QByteArray &head);
// Unknown when the file cannot be read.
WorkbookFormat workbookFormatOf(const QString &fileName);

// The text of a markup file (HTML or XML): a byte-order mark wins, then the charset the file
// declares in its first bytes (GBK, GB2312 and GB18030 through the GBK codec), then UTF-8 when
// the bytes are valid UTF-8, else GBK, the usual code page of the programs that write them.
QString decodeMarkupText(const QByteArray &bytes);

// The decoded text of a markup file; nothing, with the reason, when it cannot be read.
std::optional<QString> readMarkupFile(const QString &fileName, QString &reason);

} // namespace platform
