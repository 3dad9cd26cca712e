/*
 * Checks a link, document or folder against fixed rules, then hands it to the desktop. open() and
 * openDocumentsSubfolder() take the same path: the static check comes first, launch() second, and
 * when launch() fails for something on disk, tellWhereItIs() shows its path. For a local target
 * launch() first asks the desktop whether a program exists, because the opener's own success does
 * not prove it. A public call that fails leaves its cause in the optional reason.
 */
#include "platform/DesktopOpener.h"

#include "platform/BoundedProcess.h"
#include "platform/Dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace platform {
namespace {

// Compared with the lower-cased last suffix, so entries must be lower case and have no dot:
// "A.PDF" gives "pdf" and passes, "list.pdf.sh" gives "sh" and does not.
const QStringList kDocumentSuffixes = {
    QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("rtf"),
    QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("csv"), QStringLiteral("html"),
    QStringLiteral("htm"), QStringLiteral("txt"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
    QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("xml"),
    // Configuration files we write for other programs (the judge terminal's), shown as text.
    QStringLiteral("ini")};

// Returns false so that a check can set its reason and fail in one statement; callers may pass a
// null reason.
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
    if (launch(target))
        return true;
    // The file is written all the same: the user learns where, to open it himself.
    if (target.isLocalFile())
        tellWhereItIs(
            QStringLiteral("文件已保存在：\r%1\r\r本机没有可打开该文件的程序，请自行打开。"),
            target.toLocalFile());
    return refuse(reason, QStringLiteral("没有可打开此文档的程序"));
}

void DesktopOpener::tellWhereItIs(const QString &message, const QString &path) {
    if (screenShown())
        Dialogs::instance().information(message.arg(QDir::toNativeSeparators(path)));
}

namespace {

// Whether the desktop names a program for the file's type. The desktop's opener starts even
// when there is none and then fails out of sight, so it is asked first, briefly; without the
// desktop's own query tool the opener is tried as it is.
bool desktopHasProgramFor(const QString &path) {
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return true;
    const BoundedRun ran = runBounded(query,
                                      {QStringLiteral("query"), QStringLiteral("default"),
                                       QMimeDatabase().mimeTypeForFile(path).name()},
                                      2000);
    // A run that did not finish tells nothing, so it counts as yes and the opener is tried. Only a
    // finished query with blank output, such as a lone line end, means no program.
    return ran.outcome != BoundedRun::Outcome::Finished || !ran.output.trimmed().isEmpty();
}

} // namespace

bool DesktopOpener::isDocumentsSubfolder(const QString &folder, const QString &documentsFolder,
                                         QString *reason) {
    const QFileInfo info(folder);
    const QString root = QFileInfo(documentsFolder).canonicalFilePath();
    const QString path = info.canonicalFilePath();
    // Both paths are canonical: links and ".." are resolved, and a missing path gives an empty
    // string. An empty root must be refused, since the prefix would shrink to "/" and match every
    // absolute path. The added slash keeps out "/home/u/Documents2" and the root
    // "/home/u/Documents" itself.
    if (!info.isDir() || info.isSymLink() || root.isEmpty() ||
        !path.startsWith(root + QLatin1Char('/')))
        return refuse(reason, QStringLiteral("不是可打开的文件夹：%1").arg(folder));
    return true;
}

bool DesktopOpener::openDocumentsSubfolder(const QString &folder, const QString &documentsFolder,
                                           QString *reason) {
    if (!isDocumentsSubfolder(folder, documentsFolder, reason))
        return false;
    const QString path = QFileInfo(folder).canonicalFilePath();
    if (launch(QUrl::fromLocalFile(path)))
        return true;
    tellWhereItIs(
        QStringLiteral("文件已保存在：\r%1\r\r本机没有可打开该文件夹的程序，请自行打开。"), path);
    return refuse(reason, QStringLiteral("没有可打开此文件夹的程序"));
}

bool DesktopOpener::launch(const QUrl &target) {
    // Web links skip the query, which needs a path to find the file type.
    if (target.isLocalFile() && !desktopHasProgramFor(target.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(target);
}

bool DesktopOpener::screenShown() const {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

DesktopOpener &DesktopOpener::fallback() {
    static DesktopOpener desktop;
    return desktop;
}

} // namespace platform
