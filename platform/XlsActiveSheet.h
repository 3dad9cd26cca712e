#pragma once
// Which sheet of an .xls file is the active one. FreeXL reads cells but does not tell the
// workbook window's active tab, so this looks into the compound file for the workbook stream's
// WINDOW1 record (active tab) and its BOUNDSHEET records (sheet kinds).

#include <QByteArray>

namespace platform {

struct XlsActiveSheet
{
    bool found = false; // false: no readable window record; take the first sheet
    bool isWorksheet = true; // false when the active tab is a chart or macro sheet
    int worksheetIndex = 0; // position of the active tab among the worksheets
};

// `file` is the whole .xls file.
XlsActiveSheet findXlsActiveSheet(const QByteArray &file);

} // namespace platform
