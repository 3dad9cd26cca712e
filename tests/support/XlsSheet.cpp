#include "XlsSheet.h"

#include <QFile>

#include <freexl.h>

namespace arena::test {

namespace {

XlsCell cellOf(const FreeXL_CellValue &value) {
    XlsCell cell;
    switch (value.type) {
    case FREEXL_CELL_INT:
        cell.kind = XlsCell::Number;
        cell.number = value.value.int_value;
        break;
    case FREEXL_CELL_DOUBLE:
        cell.kind = XlsCell::Number;
        cell.number = value.value.double_value;
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        cell.kind = XlsCell::Text;
        cell.text = QString::fromUtf8(value.value.text_value);
        break;
    default:
        break; // dates and times are not written by the roads under test
    }
    return cell;
}

} // namespace

QString XlsCell::shown() const {
    if (kind == Number)
        return QString::number(number, 'g', 15);
    return text;
}

const XlsCell &XlsSheet::at(int r, int c) const {
    static const XlsCell empty;
    if (r < 0 || r >= rows.size() || c < 0 || c >= rows.at(r).size())
        return empty;
    return rows.at(r).at(c);
}

QString XlsSheet::rowText(int r) const {
    QStringList texts;
    for (int c = 0; r >= 0 && r < rows.size() && c < rows.at(r).size(); ++c)
        texts << at(r, c).shown();
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts.join(u'|');
}

XlsSheet readXlsSheet(const QString &fileName) {
    XlsSheet sheet;
    const void *xls = nullptr;
    if (freexl_open(QFile::encodeName(fileName).constData(), &xls) != FREEXL_OK) {
        sheet.error = QStringLiteral("FreeXL cannot open ") + fileName;
        if (xls)
            freexl_close(xls);
        return sheet;
    }
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_select_active_worksheet(xls, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls, &rowCount, &columnCount) != FREEXL_OK) {
        sheet.error = QStringLiteral("FreeXL finds no sheet in ") + fileName;
        freexl_close(xls);
        return sheet;
    }
    for (unsigned int r = 0; r < rowCount; ++r) {
        QList<XlsCell> row;
        for (unsigned short c = 0; c < columnCount; ++c) {
            FreeXL_CellValue value;
            row << (freexl_get_cell_value(xls, r, c, &value) == FREEXL_OK ? cellOf(value)
                                                                          : XlsCell{});
        }
        sheet.rows << row;
    }
    freexl_close(xls);
    return sheet;
}

} // namespace arena::test
