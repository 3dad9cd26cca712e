#pragma once
// The reader behind openWorkbook() for 2003 XML spreadsheets (SpreadsheetML), which some
// programs save under an ".xls" name: the active worksheet's cells, typed values rendered by
// CellText as the other readers do (numbers, dates by the cell style's number format,
// booleans, error values), merged cells keeping their text in the first cell.

#include "platform/Workbook.h"

namespace platform {

std::unique_ptr<Workbook> readXmlSpreadsheet(const QString &fileName, const WorkbookLimits &limits,
                                             QString &reason);

// The same over text already read.
std::unique_ptr<Workbook> parseXmlSpreadsheet(const QString &xml, const WorkbookLimits &limits,
                                              QString &reason);

} // namespace platform
