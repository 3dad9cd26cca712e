#pragma once
// Starting another program detached from ours (the updater after a self-update). The program
// path and arguments are passed as a list and never through a shell.

#include "platform/ServiceSlot.h"

#include <QString>
#include <QStringList>

namespace platform {

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // True when the program started.
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingFolder = {});

    static ProcessStarter &instance() { return ServiceSlot<ProcessStarter>::get(); }
    static ProcessStarter *install(ProcessStarter *starter) {
        return ServiceSlot<ProcessStarter>::install(starter);
    }
    static ProcessStarter &fallback();
};

} // namespace platform
