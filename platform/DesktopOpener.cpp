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

bool DesktopOpener::openFolder(const QString &path, QString *reason) {
    const QFileInfo info(path);
    if (!info.isAbsolute() || !info.isDir() || info.isSymLink())
        return refuse(reason, QStringLiteral("文件夹不存在：%1").arg(path));
    return launch(QUrl::fromLocalFile(info.absoluteFilePath()))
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
