/*
 * Passes each start straight to QProcess, and keeps one shared starter that is built when
 * fallback() is first called.
 */
#include "platform/ProcessStarter.h"

#include <QProcess>

namespace platform {

bool ProcessStarter::startDetached(const QString &program, const QStringList &arguments,
                                   const QString &workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

ProcessStarter &ProcessStarter::fallback() {
    static ProcessStarter system;
    return system;
}

} // namespace platform
