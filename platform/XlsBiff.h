#pragma once
// What FreeXL leaves out of an .xls file, read from its BIFF records: which sheet is active (the
// workbook window's tab), and the active sheet's numbers, booleans, error values and formula
// results rendered with the workbook's own number formats. FreeXL supplies the texts.

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

struct XlsCell
{
    int row = 0; // from 1
    int column = 0; // from 1
    QString text;
};

struct XlsBiffSheet
{
    bool found = false; // false: no readable workbook stream or window record
    bool isWorksheet = true; // false when the active tab is a chart or macro sheet
    int worksheetIndex = 0; // position of the active tab among the worksheets
    QString name; // the active sheet's name (BIFF8 files)
    QList<XlsCell> cells; // non-text cells of the active sheet
};

// `file` is the whole .xls file.
XlsBiffSheet readXlsBiff(const QByteArray &file);

} // namespace platform
