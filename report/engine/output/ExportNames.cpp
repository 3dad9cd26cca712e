#include "ExportNames.h"

#include <QUuid>

namespace report::output {

QString fileNameBase(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0 || dot < slash)
        return fileName;
    return fileName.left(dot);
}

QString newGuidFileName()
{
    const QUuid id = QUuid::createUuid();
    QString text = QString::asprintf("%08X-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X",
                                     id.data1, id.data2, id.data3, id.data4[0], id.data4[1],
                                     id.data4[2], id.data4[3], id.data4[4], id.data4[5],
                                     id.data4[6], id.data4[7]);
    return text.replace(u' ', u'_');
}

int findTextFrom(const QByteArray &text, int start, const QByteArray &pattern)
{
    const qsizetype from = qMax(start, 1) - 1;
    const qsizetype at = text.indexOf(pattern, from);
    return at < 0 ? 0 : int(at) + 1;
}

bool replacePlaceholder(QByteArray &text, const QByteArray &placeholder, const QByteArray &value)
{
    constexpr int kMaxReplacements = 21;
    if (placeholder.isEmpty())
        return false;
    int position = findTextFrom(text, 1, placeholder);
    for (int done = 0; position > 0 && done < kMaxReplacements; ++done) {
        text.replace(position - 1, placeholder.size(), value);
        position = findTextFrom(text, position + int(value.size()) - 1, placeholder);
    }
    return true;
}

QString wordTargetName(const QString &fileName)
{
    return fileName.toUpper().contains(QLatin1String(".DOC")) ? fileName
                                                             : fileName + QLatin1String(".doc");
}

}  // namespace report::output
