#include "UpdaterLaunch.h"

#include "ArtifactNames.h"
#include "ModuleLibrary.h"
#include "platform/ProcessStarter.h"

#include <QDir>

namespace arena::update {

namespace {

QDir folderOrProgramFolder(const QString &folder) {
    return QDir(folder.isEmpty() ? programFolder() : folder);
}

} // namespace

QString updateCopyPath(const QString &programName, const QString &folder) {
    return folderOrProgramFolder(folder).filePath(QStringLiteral("Update_") + programName);
}

bool startPatchmover(const QString &programName, const QString &folder, QString *error) {
    const QString updater =
        folderOrProgramFolder(folder).filePath(linuxArtifactName(QStringLiteral("Patchmover.exe")));
    if (platform::ProcessStarter::instance().startDetached(updater, {programName},
                                                           QDir::currentPath()))
        return true;
    if (error)
        *error = updater + QStringLiteral(": cannot be started");
    return false;
}

} // namespace arena::update
