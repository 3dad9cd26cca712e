#include "platform/OfficeConverter.h"

#include "platform/BoundedProcess.h"
#include "shared/DeploymentSettings.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

namespace platform {

namespace {

constexpr int kDefaultTimeoutSeconds = 120;
constexpr int kDefaultMsPerCell = 1;
constexpr qint64 kLongestMs = 24LL * 3600 * 1000; // keeps every bound an int

// The macro of convertWithoutLayout. A fresh profile's first start writes the profile's Basic
// library, so the macro goes into it afterwards; the files and filters come in the environment,
// so that no path passes through the macro's address, and the files as file URLs already.
const char *const kStoreMacro =
    R"(REM Stores ARENA_OFFICE_SOURCE, read with the filter ARENA_OFFICE_IMPORT, as
REM ARENA_OFFICE_TARGET with the filter ARENA_OFFICE_EXPORT, and ends the office program.
Sub StoreWithoutLayout
    On Error GoTo Done
    Dim loadArgs(1) As New com.sun.star.beans.PropertyValue
    Dim storeArgs(0) As New com.sun.star.beans.PropertyValue
    loadArgs(0).Name = "URL"
    loadArgs(0).Value = Environ("ARENA_OFFICE_SOURCE")
    loadArgs(1).Name = "FilterName"
    loadArgs(1).Value = Environ("ARENA_OFFICE_IMPORT")
    storeArgs(0).Name = "FilterName"
    storeArgs(0).Value = Environ("ARENA_OFFICE_EXPORT")
    REM A document that no frame shows has no view, and so it is never laid out.
    document = createUnoService("com.sun.star.text.TextDocument")
    document.load(loadArgs())
    document.storeToURL(Environ("ARENA_OFFICE_TARGET"), storeArgs())
    document.close(True)
Done:
    On Error Resume Next
    StarDesktop.terminate()
End Sub
)";

int settingOf(const char *key, int fallback, int least) {
    bool ok = false;
    const int value = DeploymentSettings::instance()
                          .value(QString::fromLatin1(key), QString::number(fallback))
                          .trimmed()
                          .toInt(&ok);
    return ok && value >= least ? value : fallback;
}

// Where the folders of the conversions go: the temporary folder, unless its path holds a
// character that the office program reads as more than a name however the path is handed to it:
// it expands "$(...)" in the path of its profile (as a file URL it keeps the profile there, but
// its Basic no longer finds the macros in it), and a ";" or "|" in the folders of --convert-to
// ends the conversion before it starts. Such a folder gives way to the system's own.
QString conversionsFolder() {
    const QString temporary = QDir::tempPath();
    const bool misread = std::any_of(temporary.cbegin(), temporary.cend(),
                                     [](QChar c) { return c == u'$' || c == u';' || c == u'|'; });
    return misread ? QStringLiteral("/tmp") : temporary;
}

} // namespace

// The folder of one conversion: the input's copy, the output folder and the private profile.
class OfficeConverter::Work {
public:
    explicit Work(int timeoutMs) : m_deadline(timeoutMs) {}

    // A plain copy of the input: LibreOffice names its output after the input, and odd characters
    // in the user's file name must not reach its command line parser.
    bool prepare(const QString &inputFile, QString *error) {
        if (!m_dir.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        source = m_dir.filePath(QStringLiteral("source.") + QFileInfo(inputFile).suffix());
        outDir = m_dir.filePath(QStringLiteral("out"));
        if (!QFile::copy(inputFile, source)) {
            *error = QStringLiteral("cannot read ") + inputFile;
            return false;
        }
        QDir().mkpath(outDir);
        QDir().mkpath(temporary());
        return true;
    }

    // The office program's own temporary files, which it leaves behind now and then: here they
    // go with the rest of the conversion.
    QString temporary() const { return m_dir.filePath(QStringLiteral("tmp")); }

    QStringList arguments(const QStringList &own) const {
        return QStringList{QStringLiteral("-env:UserInstallation=") + officeFileUrl(profile()),
                           QStringLiteral("--headless"), QStringLiteral("--invisible"),
                           QStringLiteral("--norestore"), QStringLiteral("--nolockcheck")} +
               own;
    }

    bool writeMacro(QString *error) const {
        const QString folder = profile() + QStringLiteral("/user/basic/Standard");
        QSaveFile module(folder + QStringLiteral("/Module1.xba"));
        const QByteArray text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE script:module PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" "
            "\"module.dtd\">\n<script:module xmlns:script=\"http://openoffice.org/2000/script\" "
            "script:name=\"Module1\" script:language=\"StarBasic\">" +
            QString::fromLatin1(kStoreMacro).toHtmlEscaped().toUtf8() + "</script:module>\n";
        if (!QDir().mkpath(folder) || !module.open(QIODevice::WriteOnly) ||
            module.write(text) != text.size() || !module.commit()) {
            *error = QStringLiteral("cannot write the office macro");
            return false;
        }
        return true;
    }

    // What remains of the conversion's bound, for each start of the office program.
    int remainingMs() const { return int(qMax<qint64>(1, m_deadline.remainingTime())); }

    QString source;
    QString outDir;

private:
    QString profile() const { return m_dir.filePath(QStringLiteral("profile")); }

    QTemporaryDir m_dir{conversionsFolder() + QStringLiteral("/arena-office-XXXXXX")};
    QDeadlineTimer m_deadline;
};

QString OfficeSettings::deployedProgram() {
    return DeploymentSettings::instance().value(QStringLiteral("OfficeProgram"),
                                                QStringLiteral("soffice"));
}

int OfficeSettings::deployedTimeoutMs() {
    // Bounded so that the milliseconds stay an int.
    return qMin(settingOf("OfficeTimeoutSeconds", kDefaultTimeoutSeconds, 1), 24 * 3600) * 1000;
}

int OfficeSettings::deployedMsPerCell() {
    return qMin(settingOf("OfficeTimeoutMsPerCell", kDefaultMsPerCell, 0), 1000);
}

int OfficeSettings::timeoutMsFor(qint64 cells) const {
    return int(qMin(kLongestMs, timeoutMs + qMax<qint64>(0, cells) * msPerCell));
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

// Converted here means only that the office program ran to its end within the bound.
OfficeResult OfficeConverter::run(Work &work, const QStringList &arguments,
                                  const QStringList &environment) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    variables.insert(QStringLiteral("TMPDIR"), work.temporary());
    const BoundedRun ran =
        runBounded(resolvedProgram(), work.arguments(arguments), work.remainingMs(), variables);
    m_output = QString::fromLocal8Bit(ran.output + ran.errorOutput).trimmed();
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
    return OfficeResult::Converted;
}

OfficeResult OfficeConverter::prepare(Work &work, const QString &inputFile) {
    m_lastError.clear();
    m_writeProblem = WriteProblem::None;
    if (resolvedProgram().isEmpty()) {
        m_lastError = QStringLiteral("office program not found: ") + m_settings.sofficePath;
        return OfficeResult::ProgramMissing;
    }
    return work.prepare(inputFile, &m_lastError) ? OfficeResult::Converted
                                                 : OfficeResult::ConversionFailed;
}

OfficeResult OfficeConverter::deliver(const QString &produced, const QString &targetFile) {
    if (!QFileInfo(produced).isFile() || QFileInfo(produced).size() == 0) {
        m_lastError = QStringLiteral("office conversion produced no file: ") + m_output;
        return OfficeResult::ConversionFailed;
    }
    if (!replaceFileFrom(produced, targetFile, &m_lastError)) {
        m_writeProblem = writeProblem(targetFile, QFileInfo(produced).size());
        return OfficeResult::NotSaved;
    }
    return OfficeResult::Converted;
}

OfficeResult OfficeConverter::convert(const QString &inputFile, const QString &targetFile,
                                      const QString &format, const QString &inFilter) {
    Work work(m_settings.timeoutMs);
    if (const OfficeResult ready = prepare(work, inputFile); ready != OfficeResult::Converted)
        return ready;
    QStringList arguments;
    if (!inFilter.isEmpty())
        arguments << QStringLiteral("--infilter=") + inFilter;
    arguments << QStringLiteral("--convert-to") << format << QStringLiteral("--outdir")
              << officeFileUrl(work.outDir) << officeFileUrl(work.source);
    if (const OfficeResult ran = run(work, arguments, {}); ran != OfficeResult::Converted)
        return ran;
    return deliver(
        QDir(work.outDir).filePath(QStringLiteral("source.") + format.section(u':', 0, 0)),
        targetFile);
}

OfficeResult OfficeConverter::convertWithoutLayout(const QString &inputFile,
                                                   const QString &targetFile,
                                                   const QString &importFilter,
                                                   const QString &exportFilter) {
    Work work(m_settings.timeoutMs);
    if (const OfficeResult ready = prepare(work, inputFile); ready != OfficeResult::Converted)
        return ready;
    // The first start makes the private profile, into which the macro then goes.
    if (const OfficeResult ran = run(work, {QStringLiteral("--terminate_after_init")}, {});
        ran != OfficeResult::Converted)
        return ran;
    if (!work.writeMacro(&m_lastError))
        return OfficeResult::ConversionFailed;
    const QString produced = QDir(work.outDir).filePath(QStringLiteral("result"));
    const QStringList environment{QStringLiteral("ARENA_OFFICE_SOURCE=") +
                                      officeFileUrl(work.source),
                                  QStringLiteral("ARENA_OFFICE_TARGET=") + officeFileUrl(produced),
                                  QStringLiteral("ARENA_OFFICE_IMPORT=") + importFilter,
                                  QStringLiteral("ARENA_OFFICE_EXPORT=") + exportFilter};
    if (const OfficeResult ran = run(
            work, {QStringLiteral("macro:///Standard.Module1.StoreWithoutLayout")}, environment);
        ran != OfficeResult::Converted)
        return ran;
    return deliver(produced, targetFile);
}

QString officeFileUrl(const QString &path) {
    // Only the unreserved characters stay as they are: a blank or "%20" would otherwise reach the
    // office program's URL parser as it stands, and "$(x)" its bootstrap, which expands it.
    return QStringLiteral("file://") +
           QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/"));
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

WriteProblem writeProblem(const QString &target, qint64 bytes) {
    const QFileInfo info(target);
    if (info.isDir())
        return WriteProblem::TargetIsFolder;
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return WriteProblem::NoFolder;
    if (!folder.isWritable()) // a read-only file system too, whoever writes
        return WriteProblem::FolderNotWritable;
    const qint64 room = QStorageInfo(folder.absoluteFilePath()).bytesAvailable();
    if (room == 0 || (room > 0 && room < bytes))
        return WriteProblem::NoRoom;
    return WriteProblem::None;
}

} // namespace platform
