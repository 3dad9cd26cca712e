/*
 * Builds the messages for saves that failed and writes a whole byte array to a file. A failure in
 * writeWholeFile() goes to failedWriteMessage(), which asks the platform about the place, and
 * unsavedMessage() then prefers that finding to the writer's own error text.
 */
#include "SaveProblems.h"

#include "ExportNames.h"

#include <QDir>
#include <QSaveFile>

namespace report::output {

QString writeProblemMessage(WriteProblem problem, const QString &target) {
    const QString file = QDir::toNativeSeparators(target);
    switch (problem) {
    case WriteProblem::None:
        return {};
    case WriteProblem::TargetIsFolder:
        return targetIsFolderMessage(target);
    case WriteProblem::NoFolder:
        return QStringLiteral("文件夹不存在，未能保存：%1").arg(file);
    case WriteProblem::FolderNotWritable:
        return QStringLiteral("文件夹不能写入，未能保存：%1").arg(file);
    case WriteProblem::NoRoom:
        return QStringLiteral("磁盘空间不足，未能保存：%1").arg(file);
    }
    return {};
}

QString unwritableTargetMessage(const QString &target) {
    return writeProblemMessage(platform::writeProblem(target), target);
}

QString unsavedMessage(WriteProblem problem, const QString &target, const QString &error) {
    if (problem != WriteProblem::None)
        return writeProblemMessage(problem, target);
    return QStringLiteral("文件写入失败，未能保存：%1\r%2")
        .arg(QDir::toNativeSeparators(target), error);
}

QString failedWriteMessage(const QString &target, qint64 bytes, const QString &error) {
    return unsavedMessage(platform::writeProblem(target, bytes), target, error);
}

QString writeWholeFile(const QString &fileName, const QByteArray &bytes) {
    // Declared outside the block because it must outlive `file`, whose destructor discards
    // whatever was not committed.
    QString error;
    {
        QSaveFile file(fileName);
        // QSaveFile writes to a temporary file, so a failed open, a short write or a failed commit
        // leaves an existing `fileName` as it was.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return {};
        error = file.errorString();
    } // the partial file is gone before its place is asked
    return failedWriteMessage(fileName, bytes.size(), error);
}

} // namespace report::output
