/*
 * Turns an .xls file into a Workbook: the whole file is read into memory, readXlsBiff() picks out
 * the active sheet's cells, and these are copied into a WorkbookSheet. A step that fails returns
 * null with the reason set, and readXls() makes running out of memory end the same way.
 */
#include "platform/XlsReader.h"

#include "platform/WorkbookSheet.h"
#include "platform/XlsBiff.h"

#include <QFile>

namespace platform {

namespace {

std::unique_ptr<Workbook> readSheet(const QString &fileName, const WorkbookLimits &limits,
                                    QString &reason) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("文件无法读取：%1").arg(file.errorString());
        return nullptr;
    }
    const XlsBiffSheet biff = readXlsBiff(file.readAll(), limits.maxCells);
    if (!biff.failure.isEmpty()) {
        reason = biff.failure;
        return nullptr;
    }
    auto sheet = std::make_unique<WorkbookSheet>(biff.name);
    sheet->setMaxCells(limits.maxCells);
    // Set in record order, since a later cell at the same place has to win.
    for (const XlsCell &cell : biff.cells) {
        if (!sheet->setCell(cell.row, cell.column, cell.text)) {
            reason = QStringLiteral("工作表的单元格数超过上限");
            return nullptr;
        }
    }
    return sheet;
}

} // namespace

std::unique_ptr<Workbook> readXls(const QString &fileName, const WorkbookLimits &limits,
                                  QString &reason) {
    try {
        return readSheet(fileName, limits, reason);
    } catch (const std::bad_alloc &) {
        reason = outOfMemoryReason();
        return nullptr;
    }
}

} // namespace platform
