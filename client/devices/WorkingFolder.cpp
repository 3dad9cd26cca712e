#include "WorkingFolder.h"

#include <QDir>
#include <QTemporaryDir>

namespace devices {

QString workingFolder() {
    // QTemporaryDir makes the folder with owner-only rights under a name nobody can guess.
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("arenadesk-XXXXXX")));
    return folder.path();
}

QString workingFile(const QString &name) {
    return QDir(workingFolder()).filePath(name);
}

} // namespace devices
