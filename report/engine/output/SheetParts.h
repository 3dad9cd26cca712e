#pragma once
// Where a worksheet model is cut into sheets, so that the workbook holds every row of a report:
// an .xls sheet holds 65 536 rows, an .xlsx sheet 1 048 576. Each sheet after the first starts
// with the rows every page of the report starts with and, where it continues a table, with that
// table's lines and headings (SheetModel.h). A cut never falls inside a merged range, nor right
// below the head of a table, which then starts afresh on the next sheet; a sheet that holds a
// cut text keeps two rows free below its rows for the note that names it (SheetXlsxWriter.h).

#include "SheetModel.h"

#include <QList>

namespace report::output {

constexpr int kXlsSheetRows = 65536;
constexpr int kXlsxSheetRows = 1048576;

// One sheet: the model's rows [0, pageRows), then [headFrom, headEnd), then [first, end).
struct SheetPart {
    int pageRows = 0;
    int headFrom = 0;
    int headEnd = 0;
    int first = 0;
    int end = 0;
    int repeated() const { return pageRows + headEnd - headFrom; }
    // The sheet's row of the model's row `row` of [first, end).
    int sheetRow(int row) const { return repeated() + row - first; }
};

// The sheets of `sheet` when one holds at most `rowLimit` rows; `notedRows` (ascending) are the
// rows whose texts the note below a sheet names. One part for a model that fits, an empty one
// included.
QList<SheetPart> sheetParts(const SheetModel &sheet, int rowLimit, const QList<int> &notedRows);

} // namespace report::output
