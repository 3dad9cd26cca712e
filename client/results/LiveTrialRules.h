#pragma once
// The steps of the on-site trial views: the lap marks of a heat's lap results, the bar heights
// of a height event and the trial groups of a distance event.

#include <QString>

#include <optional>

namespace results {

// Lap marks run 0, 50, 100, ...; the service answers this code past the last lap, and the
// navigation then starts again at mark 0.
inline constexpr int kLapStep = 50;
inline constexpr int kLapsRestart = -199;

// The mark shown after a step from `previous` whose fetch answered `code`: the new mark after a
// success, 0 after the restart code, the previous mark after any other failure.
int LapMarkAfterStep(int previous, int code);

// A bar height typed by the judge: metres with up to two decimals, read as a mark is (full-width
// digits, blanks around it), "." or "," as the decimal separator whatever the desktop's
// language; none for any other text.
std::optional<double> ParseBarHeight(const QString &text);

// The distance trial groups cycle 1 (trials 1-3), 2 (trials 4-5), 3 (trial 6), 1, ...; a value
// above 3 stays.
int NextTrialGroup(int group);

} // namespace results
