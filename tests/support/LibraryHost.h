#pragma once
// Runs a plain host program of a report library in its own process, as the library tests do:
// the deployment file of the work folder, a desktop opener that only notes what it was asked to
// open (<work>/opened.txt), the work folder as its home (so its report folder is
// <work>/Documents/myReport and its cache <work>/.cache: runs never share files), the offscreen
// platform, and a bounded wait.

#include "PdfText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace arena::test {

struct HostRun {
    int exitCode = -1;
    QStringList lines; // what the host printed, one item a line
    QString errors;
};

// The deployment file of a test: its keys, and the platform server on the loopback.
inline void writeDeploymentFile(const QString &work, const char *signKey, const char *cipherKey,
                                int port) {
    QFile ini(work + QStringLiteral("/deployment.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write(QString("[Deployment]\nSignKey=%1\nCipherKey=%2\nPlatformHost0=127.0.0.1\n"
                      "PlatformPort=%3\n")
                  .arg(QString::fromLatin1(signKey), QString::fromLatin1(cipherKey))
                  .arg(port)
                  .toUtf8());
}

inline void writeOpenerNote(const QString &work) {
    QDir().mkpath(work + QStringLiteral("/bin"));
    QFile script(work + QStringLiteral("/bin/xdg-open"));
    script.open(QIODevice::WriteOnly);
    script.write(QString("#!/bin/sh\necho \"$@\" >> '%1/opened.txt'\n").arg(work).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

inline HostRun runLibraryHost(const QString &program, const QStringList &args,
                              const QString &work) {
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ARENADESK_DEPLOYMENT"), work + QStringLiteral("/deployment.ini"));
    env.insert(QStringLiteral("PATH"), work + QStringLiteral("/bin:") + env.value("PATH"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), work);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), work + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), work + QStringLiteral("/.local/share"));
    host.setProcessEnvironment(env);
    host.start(program, args);
    if (!host.waitForFinished(150000)) {
        host.kill();
        host.waitForFinished();
    }
    HostRun result;
    result.exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    result.lines = QString::fromUtf8(host.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    result.errors = QString::fromUtf8(host.readAllStandardError());
    return result;
}

// The report folder of a host run in `work`.
inline QString hostReportFolder(const QString &work) {
    return work + QStringLiteral("/Documents/myReport");
}

// The text of a PDF that a host run left in its report folder, without the blanks and line
// breaks that are the PDF reader's.
inline QString hostReportPdfText(const QString &work, const QString &file) {
    return pdfText(QDir(hostReportFolder(work)).filePath(file))
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace arena::test
