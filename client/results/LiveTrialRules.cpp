#include "LiveTrialRules.h"

#include "shared/ResultMarks.h"

namespace results {

int LapMarkAfterStep(int previous, int code) {
    if (code == 0)
        return previous + kLapStep;
    return code == kLapsRestart ? 0 : previous;
}

std::optional<double> ParseBarHeight(const QString &text) {
    QString number = resultmarks::plainMark(text);
    number.replace(u',', u'.');
    if (number.isEmpty() || !resultmarks::isAcceptedMark(number, resultmarks::MarkKind::BarHeight))
        return std::nullopt;
    return number.toDouble();
}

int NextTrialGroup(int group) {
    if (group == 3)
        return 1;
    return group < 3 ? group + 1 : group;
}

} // namespace results
