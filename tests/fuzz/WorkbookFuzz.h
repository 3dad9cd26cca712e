/*
 * Writes one fuzz input to a file, opens it with the workbook reader and ends the run through
 * broken() when the outcome contradicts itself. A refusal must carry its texts; an opened book
 * must keep to its format's size and withstand cell reads, also outside the sheet.
 */
#pragma once
// Opening bytes as a workbook file, for the .xls and .xlsx targets.

#include "FuzzSupport.h"

#include "platform/Workbook.h"
#include "platform/XlsBiff.h"
#include "platform/XlsxReader.h"

#include <cstring>

namespace fuzz {

// Smaller limits than the importers' keep each run quick; the checks are the same.
inline void openAsWorkbook(const QByteArray &input, const char *suffix) {
    platform::WorkbookLimits limits;
    limits.maxPartBytes = 16 * 1024 * 1024;
    limits.maxCells = 200'000;
    const QString path = inputFile(input, suffix);
    const platform::WorkbookOpen opened = platform::openWorkbook(path, limits);
    // Checked first, because `book` is dereferenced below on the strength of the code alone.
    if ((opened.code == 0) != bool(opened.workbook))
        broken("a workbook without success or success without a workbook");
    if (opened.code != 0) {
        if (opened.reason.isEmpty() || opened.errorText != platform::workbookOpenErrorText(path))
            broken("a refusal without its texts");
        return;
    }
    const platform::Workbook &book = *opened.workbook;
    const bool xls = std::strcmp(suffix, ".xls") == 0;
    const int rows = book.rowCount(), columns = book.columnCount();
    if (rows < 0 || columns < 0 || rows > (xls ? platform::kXlsMaxRows : platform::kXlsxMaxRows) ||
        columns > (xls ? platform::kXlsMaxColumns : platform::kXlsxMaxColumns))
        broken("a sheet beyond the format's size");
    (void)book.activeSheetName();
    // Runs past the end: a 3 by 2 sheet is read over rows 0 to 4 and columns 0 to 3.
    for (int r = 0; r <= rows + 1 && r < 64; ++r)
        for (int c = 0; c <= columns + 1 && c < 64; ++c)
            (void)book.cellText(r, c);
    (void)book.cellText(rows, columns);
}

} // namespace fuzz
