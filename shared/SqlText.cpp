#include "shared/SqlText.h"

#include <QLocale>

#include <cmath>

std::optional<QString> sqlValue(const QString &value, SqlValueKind kind) {
    bool ok = false;
    switch (kind) {
    case SqlValueKind::Text: {
        QString quoted = value;
        quoted.replace(u'\'', QStringLiteral("''"));
        return u'\'' + quoted + u'\'';
    }
    case SqlValueKind::Integer: {
        const qlonglong n = value.trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return QString::number(n);
    }
    case SqlValueKind::Number: {
        const double d = value.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        // No exponent: SQL Server reads 1e-07 as float, and the plain form is clearer anyway.
        QString text = QString::number(d, 'f', QLocale::FloatingPointShortest);
        return text;
    }
    }
    return std::nullopt;
}
