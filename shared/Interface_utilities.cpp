#include "shared/Interface_function.h"

#include "shared/CryptoText.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

QString TInterfaceFunc::ReplaceAll(const QString &text, const QString &find,
                                   const QString &replacement) {
    if (find.isEmpty())
        return text;
    QString result = text;
    return result.replace(find, replacement, Qt::CaseSensitive);
}

void TInterfaceFunc::SplitText(const QString &text, const QString &separator, QStringList &list) {
    list.clear();
    qsizetype from = 0;
    if (!separator.isEmpty()) {
        for (qsizetype at; (at = text.indexOf(separator, from)) >= 0; from = at + separator.size())
            list << (at == from ? QStringLiteral(" ") : text.mid(from, at - from));
    }
    if (from < text.size())
        list << text.mid(from);
}

QString TInterfaceFunc::EncodeFileBase64(const QString &filePath) {
    QFile file(filePath);
    if (!QFileInfo(filePath).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return base64EncodeBytes(file.readAll());
}

QString TInterfaceFunc::NewGuidFileName() {
    const QUuid id = QUuid::createUuid();
    if (id.isNull())
        return QString::asprintf("%d", int(QDeadlineTimer::current().deadline()));
    const QString name =
        QString::asprintf("%08X_%04X_%04x_%02X%02X_%02X%02X%02X%02X%02X%02X", id.data1, id.data2,
                          id.data3, id.data4[0], id.data4[1], id.data4[2], id.data4[3], id.data4[4],
                          id.data4[5], id.data4[6], id.data4[7]);
    return ReplaceAll(name, QStringLiteral(" "), QStringLiteral("_"));
}
