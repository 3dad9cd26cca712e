#include "platform/XlsReader.h"

#include "platform/CellText.h"
#include "platform/WorkbookSheet.h"
#include "platform/XlsBiff.h"

#include <QFile>

#include <freexl.h>

namespace platform {
namespace {

class FreeXlHandle
{
public:
    ~FreeXlHandle()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    int open(const QString &fileName) { return freexl_open(QFile::encodeName(fileName).constData(), &m_handle); }
    const void *get() const { return m_handle; }

private:
    const void *m_handle = nullptr;
};

// FreeXL has already told dates from numbers by the cell's format and gives them as
// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" and "HH:MM:SS", which is our rendering too.
QString cellText(const FreeXL_CellValue &value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return cell::numberText(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
    default:
        return {};
    }
}

// FreeXL's index of the active sheet: found by name, else by position among the worksheets.
unsigned short freeXlIndex(const void *xls, unsigned int sheets, const XlsBiffSheet &active)
{
    for (unsigned short i = 0; i < sheets && !active.name.isEmpty(); ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(xls, i, &name) == FREEXL_OK && name && QString::fromUtf8(name) == active.name)
            return i;
    }
    return active.found ? quint16(active.worksheetIndex) : 0;
}

} // namespace

std::unique_ptr<Workbook> readXls(const QString &fileName, const WorkbookLimits &limits, QString &reason)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("文件无法读取：%1").arg(file.errorString());
        return nullptr;
    }
    const XlsBiffSheet active = readXlsBiff(file.readAll());
    file.close();
    if (!active.isWorksheet) {
        reason = QStringLiteral("活动工作表不是数据工作表");
        return nullptr;
    }

    FreeXlHandle xls;
    unsigned int sheets = 0;
    if (xls.open(fileName) != FREEXL_OK || freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
        reason = QStringLiteral("文件不是可读的xls工作簿（可能已损坏或设置了密码）");
        return nullptr;
    }
    const unsigned short index = freeXlIndex(xls.get(), sheets, active);
    const char *name = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (index >= sheets || freexl_select_active_worksheet(xls.get(), index) != FREEXL_OK
        || freexl_get_worksheet_name(xls.get(), index, &name) != FREEXL_OK
        || freexl_worksheet_dimensions(xls.get(), &rows, &columns) != FREEXL_OK) {
        reason = QStringLiteral("工作簿没有可用的活动工作表");
        return nullptr;
    }
    if (qint64(rows) * columns > limits.maxCells * 4) {
        reason = QStringLiteral("工作表的单元格数超过上限");
        return nullptr;
    }
    auto sheet = std::make_unique<WorkbookSheet>(name ? QString::fromUtf8(name) : QString());
    sheet->setMaxCells(limits.maxCells);
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.get(), r, c, &value) != FREEXL_OK)
                continue;
            if (!sheet->setCell(int(r) + 1, int(c) + 1, cellText(value))) {
                reason = QStringLiteral("工作表的单元格数超过上限");
                return nullptr;
            }
        }
    }
    // Our own reading of the numbers replaces FreeXL's, so both formats render alike.
    for (const XlsCell &cell : active.cells) {
        if (!sheet->setCell(cell.row, cell.column, cell.text)) {
            reason = QStringLiteral("工作表的单元格数超过上限");
            return nullptr;
        }
    }
    return sheet;
}

} // namespace platform
