#include "ExportNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <QUuid>

namespace report::output {

namespace {

qsizetype encodedSize(const QString &text) {
    return QFile::encodeName(text).size();
}

// The longest start of `text` that takes at most `bytes` bytes, cut between characters only (a
// character of two UTF-16 units, or a letter with its marks, stays whole or goes).
QString leadingWithin(const QString &text, qsizetype bytes) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype fit = 0, used = 0;
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        used += encodedSize(text.mid(fit, at - fit));
        if (used > bytes)
            break;
        fit = at;
    }
    return text.left(fit);
}

// Numbered names of one shortened title tried before the last is taken whatever exists.
constexpr int kMaxNumbered = 999;

} // namespace

QString fileNameBase(const QString &fileName) {
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0 || dot < slash)
        return fileName;
    return fileName.left(dot);
}

QString newGuidFileName() {
    const QUuid id = QUuid::createUuid();
    QString text =
        QString::asprintf("%08X-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X", id.data1, id.data2,
                          id.data3, id.data4[0], id.data4[1], id.data4[2], id.data4[3], id.data4[4],
                          id.data4[5], id.data4[6], id.data4[7]);
    return text.replace(u' ', u'_');
}

QString titledFileName(const QString &folder, const QString &title, const QString &extension,
                       int maxPathBytes) {
    const QDir dir(folder);
    qsizetype room = kMaxFileNameBytes;
    if (maxPathBytes > 0) {
        // The folder with its separator: the path of a one-byte name less that byte.
        const qsizetype folderBytes = encodedSize(dir.filePath(QStringLiteral("_"))) - 1;
        const qsizetype left = maxPathBytes - folderBytes;
        // A folder too deep for one character of the title: the file system's bound alone.
        if (!leadingWithin(title, left - encodedSize(extension)).isEmpty())
            room = qMin(room, left);
    }
    if (encodedSize(title + extension) <= room)
        return dir.filePath(title + extension);
    QString file;
    for (int n = 1; n <= kMaxNumbered; ++n) {
        const QString mark = n == 1 ? QString() : QStringLiteral("(%1)").arg(n);
        file = dir.filePath(leadingWithin(title, room - encodedSize(mark + extension)) + mark +
                            extension);
        if (!QFileInfo::exists(file))
            break;
    }
    return file;
}

QString withExtension(const QString &fileName, const QString &extension) {
    return fileName.endsWith(extension, Qt::CaseInsensitive) ? fileName : fileName + extension;
}

QString withoutExtension(const QString &fileName, const QString &extension) {
    return fileName.endsWith(extension, Qt::CaseInsensitive) ? fileName.chopped(extension.size())
                                                             : fileName;
}

QString wordTargetName(const QString &fileName) {
    return fileName.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive)
               ? fileName
               : withExtension(fileName, QStringLiteral(".doc"));
}

QString targetIsFolderMessage(const QString &target) {
    return QStringLiteral("已有同名文件夹，未能保存：%1").arg(QDir::toNativeSeparators(target));
}

} // namespace report::output
