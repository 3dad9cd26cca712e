#pragma once
// The steps of the on-site trial views: the lap marks of a heat's lap results, the bar heights
// of a height event and the trial groups of a distance event.

#include "shared/JsonValue.h"

#include <QHash>
#include <QSet>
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

// A new bar height is above the heat's current one (the highest so far). The refusal of a typed
// height: no height by the rule of heights, or, with the current height as the service gives it
// (empty while the heat has none), not above it; empty when the height may be opened.
QString RefusedNewHeight(const QString &typed, const QString &current);

// An athlete is out after three failures in a row, counted over the bar heights: an O ends the
// row, a - neither counts nor ends it.
inline constexpr int kFailuresOut = 3;

// The failures in a row each athlete brings into the bar height `height`, from the rows of the
// heat's other heights (any order; those not below `height` do not count), keyed by athleteKey().
using FailuresCarried = QHash<QString, int>;
FailuresCarried FailuresCarriedInto(const JsonValue &otherHeights, double height);
// An athlete of a height row: the lane the height save names him by, else his number.
QString athleteKey(const JsonValue &row);

// A jump-off for first place: when the athletes tied for first (after the countback: the
// highest bar cleared, then the fewer failures at it, then the fewer failures up to it) have
// all failed and every other athlete is out, the bar may go down (or stay) for them alone, one
// trial each at every bar. The bars are numbered in the order they were opened ("heightno");
// the main competition runs while each is above every one before it, and the first that is not
// starts the jump-off.
struct HeightRules {
    // The failures in a row each athlete brings into the bar shown (main competition).
    FailuresCarried carried;
    // The bar shown is the jump-off's, which only the athletes of `jumpOff` jump.
    bool atJumpOff = false;
    QSet<QString> jumpOff; // by athleteKey(); the athletes tied for first, when two or more
};
// The rules of the bar `heightNo` at `height` from the rows of the heat's bars before it (any
// order; each row with its "heightno" and "height").
HeightRules HeightRulesAt(const JsonValue &barsBefore, int heightNo, double height);

// Why the bar may not be opened at or below the current one, the last opened, from the rows of
// all the heat's bars: no tie for first, an athlete tied for first who has not failed at the
// current bar, or another athlete not out yet; empty in a jump-off.
QString JumpOffRefusal(const JsonValue &bars);

// What a height row shows of its athlete beside the service's counts: 允许 0 and "已淘汰" for an
// athlete out, at a jump-off's bar 允许 1 and "决名次赛" for an athlete of it and 允许 0 and
// "未参加决名次赛" for the others.
JsonValue HeightRowsAsShown(const JsonValue &rows, const HeightRules &rules);

// The distance trial groups cycle 1 (trials 1-3), 2 (trials 4-5), 3 (trial 6), 1, ...; a value
// above 3 stays.
int NextTrialGroup(int group);

} // namespace results
