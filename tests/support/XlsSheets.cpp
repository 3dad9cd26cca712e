/*
 * Reads the sheets of an .xls workbook through FreeXL into lines of "|"-joined cell texts.
 * readXlsSheets opens the file, makes one sheet after another the active one and lets sheetRows
 * walk its cells, with freeXlText turning a value into text. The first error ends the reading, and
 * the handle is closed after the last text has been copied out.
 */
#include "XlsSheets.h"

#include <QFile>

namespace arena::test {

namespace {

// Works on the sheet that is active in the handle, so the caller must select one first.
QStringList sheetRows(const void *xls, QString &error) {
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(xls, &rows, &columns) != FREEXL_OK) {
        error = QStringLiteral("no dimensions");
        return {};
    }
    QStringList out;
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList cells;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            // A cell that cannot be read becomes an empty text, which keeps the later cells in
            // their columns.
            cells << (freexl_get_cell_value(xls, r, c, &value) == FREEXL_OK ? freeXlText(value)
                                                                            : QString());
        }
        while (!cells.isEmpty() && cells.constLast().isEmpty())
            cells.removeLast();
        out << cells.join(u'|');
    }
    // Empty rows between filled ones stay as "", so a line's index is still its row number; those
    // at the end go.
    while (!out.isEmpty() && out.constLast().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

// The number function is applied to doubles; integers are written plainly either way.
QString freeXlText(const FreeXL_CellValue &value, QString (*number)(double)) {
    switch (value.type) {
    case FREEXL_CELL_INT:
        return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return number ? number(value.value.double_value)
                      : QString::number(value.value.double_value, 'g', 15);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        // Dates and times arrive from FreeXL as text too. fromUtf8 copies it, so the result
        // outlives the workbook handle.
        return QString::fromUtf8(value.value.text_value);
    default:
        return {};
    }
}

XlsSheets readXlsSheets(const QString &fileName) {
    XlsSheets book;
    const void *xls = nullptr;
    if (freexl_open(QFile::encodeName(fileName).constData(), &xls) != FREEXL_OK) {
        freexl_close(xls);
        book.error = QStringLiteral("FreeXL cannot open ") + fileName;
        return book;
    }
    unsigned int count = 0;
    freexl_get_info(xls, FREEXL_BIFF_SHEET_COUNT, &count);
    // Stops after the first sheet that fails, which is still added, without rows: if the second of
    // three fails, the list holds two.
    for (unsigned short i = 0; i < count && book.error.isEmpty(); ++i) {
        const char *name = nullptr;
        XlsNamedSheet sheet;
        if (freexl_get_worksheet_name(xls, i, &name) == FREEXL_OK && name)
            sheet.name = QString::fromUtf8(name);
        if (freexl_select_active_worksheet(xls, i) != FREEXL_OK)
            book.error = QStringLiteral("FreeXL cannot select sheet %1").arg(i);
        else
            sheet.rows = sheetRows(xls, book.error);
        book.sheets << sheet;
    }
    freexl_close(xls);
    return book;
}

} // namespace arena::test
