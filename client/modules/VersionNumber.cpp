#include "VersionNumber.h"

#include <QStringList>

namespace arena::modules {

namespace {

std::optional<qint64> partNumber(const QString &text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

std::optional<double> versionToNumber(const QString &version) {
    const QString text = version.trimmed();
    if (text.isEmpty())
        return 0.0;
    if (!text.contains(QLatin1Char('.'))) {
        const auto whole = partNumber(text);
        return whole ? std::optional<double>(double(*whole)) : std::nullopt;
    }
    const QStringList parts = text.split(QLatin1Char('.'));
    static constexpr double kWeights[] = {1e10, 1e8, 1e4, 1};
    double number = double(partNumber(parts[0]).value_or(0)) * kWeights[0];
    for (int i = 1; i < parts.size() && i < 4; ++i) {
        const auto part = partNumber(parts[i].left(20));
        if (!part)
            return std::nullopt;
        number += double(*part) * kWeights[i];
    }
    return number;
}

bool isNewerVersion(const QString &serverVersion, const QString &installedVersion) {
    const auto server = versionToNumber(serverVersion);
    const auto installed = versionToNumber(installedVersion);
    return server && installed && *server > *installed;
}

} // namespace arena::modules
