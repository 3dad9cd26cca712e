#include "ExportNames.h"

#include <QUuid>

namespace report::output {

QString fileNameBase(const QString &fileName) {
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0 || dot < slash)
        return fileName;
    return fileName.left(dot);
}

QString newGuidFileName() {
    const QUuid id = QUuid::createUuid();
    QString text =
        QString::asprintf("%08X-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X", id.data1, id.data2,
                          id.data3, id.data4[0], id.data4[1], id.data4[2], id.data4[3], id.data4[4],
                          id.data4[5], id.data4[6], id.data4[7]);
    return text.replace(u' ', u'_');
}

QString wordTargetName(const QString &fileName) {
    return fileName.toUpper().contains(QLatin1String(".DOC")) ? fileName
                                                              : fileName + QLatin1String(".doc");
}

} // namespace report::output
