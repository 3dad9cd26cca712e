// Peak resident memory of one run, measured in a process of its own: the kernel's count for a
// child would start from the parent's memory.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace bench {

// Prints this process's peak resident memory in kB for the parent; false when unknown.
inline bool printOwnPeakMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) {
            std::printf("%s\n", line.mid(6).trimmed().split(' ').value(0).constData());
            return true;
        }
    return false;
}

// The peak resident memory in MB of `program` run with `arguments`, as it prints it with
// printOwnPeakMemory() on its last line; -1 when it failed.
inline double childPeakMegabytes(const QString &program, const QStringList &arguments) {
    QProcess child;
    child.start(program, arguments);
    if (!child.waitForFinished(1'800'000) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    const double kilobytes = lines.last().trimmed().toDouble(&ok);
    return ok ? kilobytes / 1024 : -1;
}

} // namespace bench
