/*
 * Writes cell texts into a workbook by the route its sniffed format allows. An xlsx file is handed
 * to the cell writer directly, while an xls file takes a round trip through the office program in
 * a temporary folder. Each step of that trip must succeed before the next begins, and replacing
 * the original comes last.
 */
#include "platform/WorkbookWriter.h"

#include "platform/WorkbookFormat.h"

#include <QTemporaryDir>

namespace platform {
namespace {

WorkbookSave failed(const QString &reason) {
    return {WorkbookSaveStatus::Failed, reason};
}

WorkbookSave writeThroughOffice(const QString &fileName, const QList<CellWrite> &cells,
                                const OfficeSettings &office) {
    // The folder and both intermediate files are deleted when this object goes out of scope, on
    // each of the returns below.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/arena-marks-XXXXXX"));
    if (!work.isValid())
        return failed(QStringLiteral("无法建立临时文件夹"));
    OfficeConverter converter(office);
    const QString opened = work.filePath(QStringLiteral("marked.xlsx"));
    if (converter.convert(fileName, opened, QStringLiteral("xlsx")) != OfficeResult::Converted)
        return failed(QStringLiteral("转换为xlsx失败：") + converter.lastError());
    QString reason;
    if (!writeXlsxCells(opened, cells, reason))
        return failed(reason);
    const QString back = work.filePath(QStringLiteral("marked.xls"));
    if (converter.convert(opened, back, QStringLiteral("xls")) != OfficeResult::Converted)
        return failed(QStringLiteral("转换回xls失败：") + converter.lastError());
    // The converter's word is not enough: the result must also sniff as a compound file before it
    // may take the original's place.
    if (workbookFormatOf(back) != WorkbookFormat::Xls)
        return failed(QStringLiteral("转换回的文件不是xls工作簿"));
    if (!replaceFileFrom(back, fileName, &reason))
        return failed(reason);
    return {};
}

} // namespace

WorkbookSave writeWorkbookCells(const QString &fileName, const QList<CellWrite> &cells,
                                const OfficeSettings &office) {
    switch (workbookFormatOf(fileName)) {
    case WorkbookFormat::Xlsx: {
        QString reason;
        return writeXlsxCells(fileName, cells, reason) ? WorkbookSave{} : failed(reason);
    }
    case WorkbookFormat::Xls:
        return writeThroughOffice(fileName, cells, office);
    case WorkbookFormat::Html:
    case WorkbookFormat::XmlSpreadsheet:
        return {WorkbookSaveStatus::NotWritable, QStringLiteral("网页或XML表格文件不写入标注")};
    // A file that cannot be opened is reported as Unknown too, so it ends in the same refusal.
    case WorkbookFormat::Unknown:
        break;
    }
    return failed(QStringLiteral("文件不是可写入的Excel工作簿"));
}

} // namespace platform
