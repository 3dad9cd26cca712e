#pragma once
// Writes a worksheet model as an .xlsx workbook with libxlsxwriter: every cell as text unless
// sheetNumber() takes it for a number, which then keeps its shown decimals; merged ranges,
// borders, fills and widths as the model gives them; the page as the report's Excel export
// sets it up (orientation, margins of 40 and 60 points, header and footer at 30).

#include "SheetModel.h"

namespace report::output {

// False, with the reason, when the file could not be written completely.
bool writeSheetXlsx(const SheetModel &sheet, const QString &fileName, QString *error);

} // namespace report::output
