#include "FileNames.h"

#include <QUrl>

QString plainFileName(const QString &name) {
    QString plain = name;
    plain.replace('\\', '/');
    plain = plain.mid(plain.lastIndexOf('/') + 1);
    plain = plain.mid(plain.lastIndexOf(':') + 1);
    static const QString forbidden = QStringLiteral("<>\"|?*");
    QString cleaned;
    for (QChar c : plain)
        if (c.unicode() >= 32 && !forbidden.contains(c))
            cleaned += c;
    cleaned = cleaned.trimmed();
    if (cleaned == "." || cleaned == "..")
        return {};
    return cleaned;
}

QString idFileNamePart(const QString &id) {
    QString out;
    for (QChar c : id)
        out += c.isLetterOrNumber() || c == QLatin1Char('_') ? c : QLatin1Char('_');
    return out.isEmpty() ? QStringLiteral("_") : out;
}

bool isWebAddress(const QString &address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
           (scheme == u"http" || scheme == u"https");
}
