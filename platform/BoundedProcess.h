#pragma once
// Runs an outside program within a time bound, in a process group of its own, and ends the whole
// group when the bound passes. A launcher killed alone leaves what it started running: Debian's
// "soffice" is a shell script whose office process, 2 to 3 GB, went on for minutes with parent 1
// after the user had been told the save failed.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace platform {

struct BoundedRun {
    enum class Outcome {
        Finished,   // the program ended by itself (any exit code)
        NotStarted, // it could not be started
        TimedOut,   // the bound passed: every process of its group has been ended
    };
    Outcome outcome = Outcome::NotStarted;
    int exitCode = -1;
    QByteArray output;      // standard output
    QByteArray errorOutput; // standard error
    QString error;          // why it did not start
};

// Runs `program` with `arguments` (never through a shell) and waits at most `timeoutMs` for it.
// Whatever of its group is still running when it returns, by itself or at the bound, is ended and
// waited for, so that no process of it outlives the call.
BoundedRun
runBounded(const QString &program, const QStringList &arguments, int timeoutMs,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The processes of the group `group` that are still running (zombies, which hold no memory and
// wait only for their parent, do not count).
QList<qint64> liveProcessesOfGroup(qint64 group);

} // namespace platform
