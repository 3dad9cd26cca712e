#include "shared/SqlText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

std::optional<double> parseFiniteNumber(const QString &text) {
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

namespace {

// A plain decimal is re-printed from its own digits: going through a double would change a
// value of more than 15 significant digits (an 18-digit number would lose its last ones).
std::optional<QString> plainDecimal(const QString &text) {
    static const QRegularExpression plain(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch m = plain.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(2);
    QString fraction = m.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    while (whole.size() > 1 && whole.front() == u'0')
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    QString out = whole;
    if (!fraction.isEmpty())
        out += u'.' + fraction;
    if (m.captured(1) == u"-" && out != u"0")
        out.prepend(u'-');
    return out;
}

} // namespace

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
        const std::optional<double> parsed = parseFiniteNumber(value.trimmed());
        if (!parsed)
            return std::nullopt;
        if (auto exact = plainDecimal(value.trimmed()))
            return exact;
        const double d = *parsed;
        // No exponent: SQL Server reads 1e-07 as float, and the plain form is clearer anyway.
        QString text = QString::number(d, 'f', QLocale::FloatingPointShortest);
        return text;
    }
    }
    return std::nullopt;
}
