#pragma once
// Writes a worksheet model as an .xlsx workbook with libxlsxwriter: every cell as text unless
// sheetNumber() takes it for a number, which then keeps its shown decimals; merged ranges,
// borders, fills and widths as the model gives them; the page as the report's Excel export
// sets it up (orientation, margins of 40 and 60 points, header and footer at 30). A text loses
// its NUL characters; one longer than a cell holds is cut between whole characters and named in
// a line below the sheet (cutNote()); rows are sized by what they hold, at most 409 points.
// Rows beyond what one sheet holds go on to further sheets (SheetParts.h), named as the first
// with their numbers.

#include "SheetModel.h"
#include "SheetParts.h"

#include <QStringList>

namespace report::output {

// The line below a sheet that names its cells ("B3") whose texts were longer than a cell holds
// and were cut: "注意：以下单元格的文字超过32767个字符，只保存了前32767个字符：B3、C7".
QString cutNote(const QStringList &cells);

// "Sheet1", "Sheet2": the name of the workbook's sheet of that number.
QString sheetName(int number);

// False, with the reason, when the file could not be written completely. A sheet holds at most
// `rowLimit` rows: the workbook's own limit, or that of the .xls workbook it is saved as later.
bool writeSheetXlsx(const SheetModel &sheet, const QString &fileName, QString *error,
                    int rowLimit = kXlsxSheetRows);

} // namespace report::output
