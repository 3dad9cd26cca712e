#include "FileInstall.h"

#include "FileReplace.h"

#include <QFile>

namespace arena::update {

bool installFile(const QString &source, const QString &target, QString *error) {
    std::string reason;
    const bool ok = arena::fileops::replaceFile(QFile::encodeName(source).toStdString(),
                                                QFile::encodeName(target).toStdString(), &reason);
    if (!ok && error)
        *error = QString::fromLocal8Bit(reason.c_str());
    return ok;
}

} // namespace arena::update
