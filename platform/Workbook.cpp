#include "platform/Workbook.h"

#include "platform/XlsReader.h"
#include "platform/XlsxReader.h"

#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {

const QByteArray kZipMagic("PK\x03\x04", 4);
const QByteArray kCompoundMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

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
    if (info.size() > limits.maxFileBytes)
        return failure(
            fileName,
            QStringLiteral("文件大小超过上限 %1 MB").arg(limits.maxFileBytes / (1024 * 1024)));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return failure(fileName, QStringLiteral("文件无法读取：%1").arg(file.errorString()));
    const QByteArray head = file.read(8);
    file.close();

    std::unique_ptr<Workbook> book;
    QString reason;
    if (head.startsWith(kZipMagic))
        book = readXlsx(fileName, limits, reason);
    else if (head == kCompoundMagic)
        book = readXls(fileName, limits, reason);
    else
        reason = QStringLiteral("文件不是Excel工作簿（xlsx或xls）");
    if (!book)
        return failure(fileName, reason);
    WorkbookOpen result;
    result.workbook = std::move(book);
    return result;
}

} // namespace platform
