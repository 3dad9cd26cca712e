#pragma once
// Reading the active sheet of an .xls file (BIFF8, and BIFF5 from older programs) from its
// records: which sheet the workbook window shows, the shared string table, and the sheet's
// texts, numbers, booleans, error values and formula results, numbers rendered with the
// workbook's own formats (CellText.h).
//
// Everything is bounds-checked against the stream; a damaged file gives a reason, never a read
// outside it. (FreeXL, used before, crashes on damaged files, so it only checks us in the tests.)

#include "platform/Workbook.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// The sheet size of the format (BIFF8; BIFF5 has fewer rows): a sheet that names a cell beyond it
// is damaged and refused.
constexpr int kXlsMaxRows = 65'536;
constexpr int kXlsMaxColumns = 256;

struct XlsCell {
    int row = 0;    // from 1
    int column = 0; // from 1
    QString text;
};

struct XlsBiffSheet {
    QString failure;      // why the file cannot be read; empty on success
    QString name;         // the active sheet's name
    QList<XlsCell> cells; // in record order; a later cell at the same place wins
};

// `file` is the whole .xls file. A sheet with more than `maxCells` cell records is refused.
XlsBiffSheet readXlsBiff(const QByteArray &file, qint64 maxCells = WorkbookLimits().maxCells);

} // namespace platform
