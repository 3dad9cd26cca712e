#include "LiveTrialRules.h"

#include <QLocale>

#include <cmath>

namespace results {

int LapMarkAfterStep(int previous, int code) {
    if (code == 0)
        return previous + kLapStep;
    return code == kLapsRestart ? 0 : previous;
}

std::optional<double> ParseBarHeight(const QString &text) {
    QString number = text.trimmed();
    number.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int NextTrialGroup(int group) {
    if (group == 3)
        return 1;
    return group < 3 ? group + 1 : group;
}

} // namespace results
