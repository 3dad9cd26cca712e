#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace platform {
namespace {

const QStringList kDocumentSuffixes = {
    QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("rtf"),
    QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("csv"), QStringLiteral("html"),
    QStringLiteral("htm"), QStringLiteral("txt"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
    QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("xml"),
    // Configuration files we write for other programs (the judge terminal's), shown as text.
    QStringLiteral("ini")};

bool refuse(QString *reason, const QString &why) {
    if (reason)
        *reason = why;
    return false;
}

} // namespace

bool DesktopOpener::isAllowed(const QUrl &target, QString *reason) {
    const QString scheme = target.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return target.isValid() && !target.host().isEmpty()
                   ? true
                   : refuse(reason, QStringLiteral("链接无效"));
    if (!target.isLocalFile())
        return refuse(reason, QStringLiteral("不支持打开此类链接：%1").arg(scheme));
    const QFileInfo info(target.toLocalFile());
    if (!info.isFile())
        return refuse(reason, QStringLiteral("文件不存在：%1").arg(info.filePath()));
    if (info.isExecutable() || !kDocumentSuffixes.contains(info.suffix().toLower()))
        return refuse(reason, QStringLiteral("不是可打开的文档：%1").arg(info.fileName()));
    return true;
}

bool DesktopOpener::open(const QUrl &target, QString *reason) {
    if (!isAllowed(target, reason))
        return false;
    return launch(target) ? true : refuse(reason, QStringLiteral("没有可打开此文档的程序"));
}

bool DesktopOpener::isDocumentsSubfolder(const QString &folder, const QString &documentsFolder,
                                         QString *reason) {
    const QFileInfo info(folder);
    const QString root = QFileInfo(documentsFolder).canonicalFilePath();
    const QString path = info.canonicalFilePath();
    if (!info.isDir() || info.isSymLink() || root.isEmpty() ||
        !path.startsWith(root + QLatin1Char('/')))
        return refuse(reason, QStringLiteral("不是可打开的文件夹：%1").arg(folder));
    return true;
}

bool DesktopOpener::openDocumentsSubfolder(const QString &folder, const QString &documentsFolder,
                                           QString *reason) {
    if (!isDocumentsSubfolder(folder, documentsFolder, reason))
        return false;
    return launch(QUrl::fromLocalFile(QFileInfo(folder).canonicalFilePath()))
               ? true
               : refuse(reason, QStringLiteral("没有可打开此文件夹的程序"));
}

bool DesktopOpener::launch(const QUrl &target) {
    return QDesktopServices::openUrl(target);
}

DesktopOpener &DesktopOpener::fallback() {
    static DesktopOpener desktop;
    return desktop;
}

} // namespace platform
