#include "platform/OfficeConverter.h"

#include "platform/BoundedProcess.h"
#include "shared/DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace platform {

namespace {
constexpr int kDefaultTimeoutSeconds = 120;
}

QString OfficeSettings::deployedProgram() {
    return DeploymentSettings::instance().value(QStringLiteral("OfficeProgram"),
                                                QStringLiteral("soffice"));
}

int OfficeSettings::deployedTimeoutMs() {
    bool ok = false;
    const int seconds =
        DeploymentSettings::instance()
            .value(QStringLiteral("OfficeTimeoutSeconds"), QString::number(kDefaultTimeoutSeconds))
            .trimmed()
            .toInt(&ok);
    // Bounded so that the milliseconds stay an int.
    return (ok && seconds > 0 ? qMin(seconds, 24 * 3600) : kDefaultTimeoutSeconds) * 1000;
}

OfficeConverter::OfficeConverter(OfficeSettings settings) : m_settings(std::move(settings)) {}

QString OfficeConverter::resolvedProgram() const {
    const QString &path = m_settings.sofficePath;
    if (path.isEmpty())
        return {};
    if (path.contains(u'/')) {
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(path);
}

OfficeResult OfficeConverter::convert(const QString &inputFile, const QString &targetFile,
                                      const QString &format, const QString &inFilter) {
    m_lastError.clear();
    const QString program = resolvedProgram();
    if (program.isEmpty()) {
        m_lastError = QStringLiteral("office program not found: ") + m_settings.sofficePath;
        return OfficeResult::ProgramMissing;
    }
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/arena-office-XXXXXX"));
    if (!work.isValid()) {
        m_lastError = QStringLiteral("no temporary folder");
        return OfficeResult::ConversionFailed;
    }
    // A plain copy of the input: LibreOffice names its output after the input, and odd
    // characters in the user's file name must not reach its command line parser.
    const QString source = work.filePath(QStringLiteral("source.") + QFileInfo(inputFile).suffix());
    if (!QFile::copy(inputFile, source)) {
        m_lastError = QStringLiteral("cannot read ") + inputFile;
        return OfficeResult::ConversionFailed;
    }
    const QString outDir = work.filePath(QStringLiteral("out"));
    QDir().mkpath(outDir);

    QStringList args{QStringLiteral("-env:UserInstallation=") +
                         QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                     QStringLiteral("--headless"), QStringLiteral("--invisible"),
                     QStringLiteral("--norestore"), QStringLiteral("--nolockcheck")};
    if (!inFilter.isEmpty())
        args << QStringLiteral("--infilter=") + inFilter;
    args << QStringLiteral("--convert-to") << format << QStringLiteral("--outdir") << outDir
         << source;

    const BoundedRun ran = runBounded(program, args, m_settings.timeoutMs);
    switch (ran.outcome) {
    case BoundedRun::Outcome::NotStarted:
        m_lastError = ran.error;
        return OfficeResult::ProgramMissing;
    case BoundedRun::Outcome::TimedOut:
        m_lastError = QStringLiteral("office conversion timed out");
        return OfficeResult::ConversionFailed;
    case BoundedRun::Outcome::Finished:
        break;
    }
    const QString produced =
        QDir(outDir).filePath(QStringLiteral("source.") + format.section(u':', 0, 0));
    if (!QFileInfo(produced).isFile() || QFileInfo(produced).size() == 0) {
        m_lastError = QStringLiteral("office conversion produced no file: ") +
                      QString::fromLocal8Bit(ran.output + ran.errorOutput).trimmed();
        return OfficeResult::ConversionFailed;
    }
    if (!replaceFileFrom(produced, targetFile, &m_lastError))
        return OfficeResult::ConversionFailed;
    return OfficeResult::Converted;
}

bool replaceFileFrom(const QString &source, const QString &target, QString *error) {
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("cannot write ") + target;
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (out.write(chunk) != chunk.size()) {
            if (error)
                *error = out.errorString();
            return false;
        }
    }
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

bool targetReplaceable(const QString &target) {
    const QFileInfo info(target);
    if (info.isDir())
        return false;
    const QFileInfo folder(info.absolutePath());
    return folder.isDir() && folder.isWritable();
}

} // namespace platform
