#include "LiveTrialRules.h"

#include "FieldRow.h"
#include "shared/ResultMarks.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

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

QString RefusedNewHeight(const QString &typed, const QString &current) {
    const resultmarks::MarkCell cell{
        {}, QStringLiteral("新高度"), typed, resultmarks::MarkKind::BarHeight};
    const std::optional<double> height = ParseBarHeight(typed);
    if (!height)
        return resultmarks::refusedMarks({&cell, 1});
    bool known = false;
    const double now = resultmarks::plainMark(current).toDouble(&known);
    // Centimetres decide: 1.60 is no height above 1.6.
    if (!known || qRound(*height * 100) > qRound(now * 100))
        return {};
    return QStringLiteral("“新高度”的“") + typed + QStringLiteral("”不是有效高度\r\r") +
           QStringLiteral("新高度须高于本组当前高度") + current.trimmed();
}

QString athleteKey(const JsonValue &row) {
    const FieldRow fields(&row);
    const QString lane = fields.text("laneno").trimmed();
    return lane.isEmpty() ? fields.text("athletenumbers").trimmed() : lane;
}

FailuresCarried FailuresCarriedInto(const JsonValue &otherHeights, double height) {
    // Each athlete's trials at the heights below, lowest first.
    std::map<QString, std::vector<std::pair<double, const JsonValue *>>> below;
    for (int i = 0; i < otherHeights.size(); ++i) {
        const JsonValue &row = otherHeights.at(i);
        bool ok = false;
        const double at = FieldRow(&row).text("height").trimmed().toDouble(&ok);
        if (ok && qRound(at * 100) < qRound(height * 100))
            below[athleteKey(row)].emplace_back(at, &row);
    }
    FailuresCarried carried;
    for (auto &[athlete, heights] : below) {
        std::stable_sort(heights.begin(), heights.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        int failures = 0;
        for (const auto &[at, row] : heights)
            for (const char *trial : {"trial1", "trial2", "trial3"}) {
                const QString mark = resultmarks::plainMark(FieldRow(row).text(trial));
                if (failures >= kFailuresOut)
                    break; // out: nothing later counts
                if (mark == u"X")
                    ++failures;
                else if (mark == u"O")
                    failures = 0;
            }
        if (failures > 0)
            carried.insert(athlete, failures);
    }
    return carried;
}

int NextTrialGroup(int group) {
    if (group == 3)
        return 1;
    return group < 3 ? group + 1 : group;
}

} // namespace results
