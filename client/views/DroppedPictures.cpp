#include "DroppedPictures.h"

#include <QFile>
#include <QFileInfo>

namespace views {

void settleImportedPicture(const QString &file, int code, const QString &markedName) {
    if (code == 0) {
        if (!QFile::moveToTrash(file))
            QFile::remove(file);
        return;
    }
    if (code == -92 || markedName.isEmpty())
        return;
    QString target = markedName;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = markedName + u'(' + QString::number(n) + u')';
    QFile::rename(file, target);
}

} // namespace views
