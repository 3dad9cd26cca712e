/*
 * Opens a workbook by checking the file, sniffing its first bytes and handing the file name to the
 * reader for that format. Readers answer with a workbook, or with null and a reason, and every
 * refusal is turned into the same result shape by failure(). No reader runs on a file that is
 * missing, too large or unreadable.
 */
#include "platform/Workbook.h"

#include "platform/HtmlTableReader.h"
#include "platform/WorkbookFormat.h"
#include "platform/XlsReader.h"
#include "platform/XlsxReader.h"
#include "platform/XmlSpreadsheetReader.h"

#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {

WorkbookOpen failure(const QString &fileName, const QString &reason) {
    WorkbookOpen result;
    result.code = kWorkbookOpenError;
    result.errorText = workbookOpenErrorText(fileName);
    result.reason = reason;
    return result;
}

} // namespace

QString workbookOpenErrorText(const QString &fileName) {
    return fileName + QStringLiteral(",打开Excel文件出错!");
}

QString outOfMemoryReason() {
    return QStringLiteral("内存不足，无法读取工作簿");
}

WorkbookOpen openWorkbook(const QString &fileName, const WorkbookLimits &limits) {
    const QFileInfo info(fileName);
    if (!info.isFile())
        return failure(fileName, QStringLiteral("文件不存在"));
    // A file of exactly the limit still passes. The message shows whole megabytes: the default
    // 209715200 bytes reads as 200 MB.
    if (info.size() > limits.maxFileBytes)
        return failure(
            fileName,
            QStringLiteral("文件大小超过上限 %1 MB").arg(limits.maxFileBytes / (1024 * 1024)));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return failure(fileName, QStringLiteral("文件无法读取：%1").arg(file.errorString()));
    const QByteArray head = file.read(kWorkbookSniffBytes);
    // The readers get the name, not this handle, so the sniffed bytes need no rewinding.
    file.close();

    std::unique_ptr<Workbook> book;
    QString reason;
    switch (sniffWorkbookFormat(head)) {
    case WorkbookFormat::Xlsx:
        book = readXlsx(fileName, limits, reason);
        break;
    case WorkbookFormat::Xls:
        book = readXls(fileName, limits, reason);
        break;
    case WorkbookFormat::Html:
        book = readHtmlTable(fileName, limits, reason);
        break;
    case WorkbookFormat::XmlSpreadsheet:
        book = readXmlSpreadsheet(fileName, limits, reason);
        break;
    case WorkbookFormat::Unknown:
        reason = QStringLiteral("文件不是Excel工作簿（xlsx或xls）");
        break;
    }
    // Both an unknown format and a reader that gave up arrive here with a null book and the reason
    // already filled in.
    if (!book)
        return failure(fileName, reason);
    WorkbookOpen result;
    result.workbook = std::move(book);
    return result;
}

} // namespace platform
