#pragma once
// The reader behind openWorkbook() for HTML tables saved under a workbook name, as many web
// systems export their lists: the rows of the page's tables become the sheet's rows, cells
// spanning columns or rows keep their text in the first cell and leave the others empty, as
// the workbook program shows them. Texts are the cells as shown (runs of blanks folded into
// one, <br> as a line break, character references undone); a cell holding nothing but blanks
// and "&nbsp;" is empty.

#include "platform/Workbook.h"

namespace platform {

std::unique_ptr<Workbook> readHtmlTable(const QString &fileName, const WorkbookLimits &limits,
                                        QString &reason);

// The same over text already read; `sheetName` names the sheet.
std::unique_ptr<Workbook> parseHtmlTable(const QString &html, const QString &sheetName,
                                         const WorkbookLimits &limits, QString &reason);

} // namespace platform
