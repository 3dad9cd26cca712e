#include "platform/BoundedProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kStartMs = 30000;
// SIGKILL takes effect at once, but a process inside a system call may need a moment to go.
constexpr int kEndMs = 10000;

// The state letter and group of a process from its /proc/PID/stat; false when it is gone.
bool readStat(const QString &path, char *state, qint64 *group) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = file.readAll();
    // "pid (name) state ppid pgrp ...": the name may hold blanks and parentheses, so the fields
    // are counted from the last ')'.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 3 || fields[0].isEmpty())
        return false;
    *state = fields[0].at(0);
    bool ok = false;
    *group = fields[2].toLongLong(&ok);
    return ok;
}

// Waits until no process of the group runs any more, or the wait's own bound passes.
void waitForGroup(qint64 group) {
    const QDeadlineTimer deadline(kEndMs);
    while (!liveProcessesOfGroup(group).isEmpty() && !deadline.hasExpired())
        QThread::msleep(20);
}

} // namespace

QList<qint64> liveProcessesOfGroup(qint64 group) {
    QList<qint64> live;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        char state = 0;
        qint64 itsGroup = 0;
        if (numeric && readStat(QStringLiteral("/proc/%1/stat").arg(entry), &state, &itsGroup) &&
            itsGroup == group && state != 'Z' && state != 'X')
            live << pid;
    }
    return live;
}

BoundedRun runBounded(const QString &program, const QStringList &arguments, int timeoutMs,
                      const QProcessEnvironment &environment) {
    BoundedRun run;
    QProcess process;
    process.setProcessEnvironment(environment);
    // A group of its own, led by the program, so that one signal reaches all it starts.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(program, arguments);
    if (!process.waitForStarted(kStartMs)) {
        run.error = process.errorString();
        process.kill();
        process.waitForFinished(kEndMs);
        return run;
    }
    const auto group = qint64(process.processId());
    if (process.waitForFinished(timeoutMs)) {
        run.outcome = BoundedRun::Outcome::Finished;
        run.exitCode = process.exitCode();
        // The program is gone; what it left behind still holds the group and is ended too.
        if (!liveProcessesOfGroup(group).isEmpty())
            ::kill(pid_t(-group), SIGKILL);
    } else {
        // The program has not been waited for yet, so its group cannot have gone.
        run.outcome = BoundedRun::Outcome::TimedOut;
        ::kill(pid_t(-group), SIGKILL);
        process.waitForFinished(kEndMs);
    }
    waitForGroup(group);
    run.output = process.readAllStandardOutput();
    run.errorOutput = process.readAllStandardError();
    return run;
}

} // namespace platform
