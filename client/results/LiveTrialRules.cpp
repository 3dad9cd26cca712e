/*
 * Works out the rules of live trial entry: lap mark steps, valid bar heights, failures carried
 * between bars and the jump-off for first place. HeightRulesAt reads the bars opened so far, finds
 * the first one that did not go up, and splits the rows there; the main competition before that
 * point gives both the carried failures and the athletes tied for first. HeightRowsAsShown writes
 * the outcome into the rows, and JumpOffRefusal uses the same split to decide whether the bar may
 * go down. Whether one bar is above another is decided in whole centimetres, and athletes are
 * matched by athleteKey.
 */
#include "LiveTrialRules.h"

#include "FieldRow.h"
#include "shared/ResultMarks.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace results {

// From mark 100, code 0 gives 150, kLapsRestart gives 0 and any other code leaves 100.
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

// The key ties rows of different bars to one athlete and is what carried and jumpOff are looked up
// by, so a lookup must build its key here too. The lane wins over the number when both are
// present.
QString athleteKey(const JsonValue &row) {
    const FieldRow fields(&row);
    const QString lane = fields.text("laneno").trimmed();
    return lane.isEmpty() ? fields.text("athletenumbers").trimmed() : lane;
}

FailuresCarried FailuresCarriedInto(const JsonValue &otherHeights, double height) {
    // Each athlete's trials at the heights below, lowest first.
    std::map<QString, std::vector<std::pair<double, const JsonValue *>>> below;
    // Rows whose height does not parse are passed over, as are those at the bar itself: for 1.65,
    // a row at 1.650 rounds to 165 and is not below.
    for (int i = 0; i < otherHeights.size(); ++i) {
        const JsonValue &row = otherHeights.at(i);
        bool ok = false;
        const double at = FieldRow(&row).text("height").trimmed().toDouble(&ok);
        if (ok && qRound(at * 100) < qRound(height * 100))
            below[athleteKey(row)].emplace_back(at, &row);
    }
    FailuresCarried carried;
    for (auto &[athlete, heights] : below) {
        // Order matters because an O wipes the failures before it. X at 1.60 followed by a - and
        // then XX at 1.65 carries 3 into 1.70, while an O at 1.65 would carry 0.
        std::stable_sort(heights.begin(), heights.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        int failures = 0;
        for (const auto &[at, row] : heights)
            for (const char *trial : {"trial1", "trial2", "trial3"}) {
                const QString mark = resultmarks::plainMark(FieldRow(row).text(trial));
                // The break leaves one bar's trials only, but failures stays at 3, so each later
                // bar stops at its first trial and no later O can reset the count.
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

namespace {

int centimetres(double metres) {
    return qRound(metres * 100);
}

// Each bar's height in centimetres by its number; rows without both tell nothing.
std::map<int, int> barsOf(const JsonValue &rows) {
    std::map<int, int> bars;
    for (int i = 0; i < rows.size(); ++i) {
        const FieldRow row(&rows.at(i));
        bool ok = false;
        const double at = row.text("height").trimmed().toDouble(&ok);
        if (ok && row.integer("heightno") > 0)
            bars[row.integer("heightno")] = centimetres(at);
    }
    return bars;
}

// The first bar that is not above every bar before it; none: past the last.
int jumpOffStart(const std::map<int, int> &bars) {
    // Starts below zero so that a first bar of 0 or more counts as rising. Bars of 160, 165 and
    // 165 return number 3; with 160, 165 and 170 the answer is 4, a bar not yet opened.
    int highest = -1;
    for (const auto &[number, height] : bars) {
        if (height <= highest)
            return number;
        highest = height;
    }
    return bars.empty() ? 1 : bars.rbegin()->first + 1;
}

JsonValue rowsBefore(const JsonValue &rows, int heightNo) {
    JsonValue before = JsonValue::array();
    for (int i = 0; i < rows.size(); ++i)
        if (FieldRow(&rows.at(i)).integer("heightno") < heightNo)
            before.append(rows.at(i));
    return before;
}

QString trialOf(const JsonValue &row, int trial) {
    return resultmarks::plainMark(FieldRow(&row).text(trial == 1   ? "trial1"
                                                      : trial == 2 ? "trial2"
                                                                   : "trial3"));
}

// What ranks an athlete of the main competition: his highest bar cleared (-1 for none), then
// the fewer failures at it, then the fewer up to it.
struct Countback {
    int best = -1, failuresAtBest = 0, failures = 0;
    bool operator==(const Countback &) const = default;
};

std::map<QString, Countback> countbacks(const JsonValue &mainRows) {
    std::map<QString, std::vector<std::pair<int, int>>> bars; // athlete: height, failures
    std::map<QString, Countback> standings;
    for (int i = 0; i < mainRows.size(); ++i) {
        const JsonValue &row = mainRows.at(i);
        bool ok = false;
        const int at = centimetres(FieldRow(&row).text("height").trimmed().toDouble(&ok));
        const QString athlete = athleteKey(row);
        // The lookup alone creates the entry, with best at -1. An athlete whose trials are all
        // blank gets none, and so cannot hold up a jump-off as one still competing.
        if (ok && !(trialOf(row, 1) + trialOf(row, 2) + trialOf(row, 3)).isEmpty())
            standings[athlete]; // he has jumped, or passed
        int failures = 0;
        for (int t = 1; ok && t <= 3; ++t) {
            failures += trialOf(row, t) == u"X";
            if (trialOf(row, t) == u"O" && at > standings[athlete].best)
                standings[athlete].best = at;
        }
        if (ok)
            bars[athlete].emplace_back(at, failures);
    }
    // A second pass is needed because the failures at and up to the best bar can be summed only
    // once that best is known. XO at 160, XO at 165 and XXX at 170 give best 165, failuresAtBest 1
    // and failures 2, since bars above the best are left out.
    for (auto &[athlete, c] : standings)
        for (const auto &[at, failures] : bars[athlete]) {
            c.failuresAtBest += at == c.best ? failures : 0;
            c.failures += at <= c.best ? failures : 0;
        }
    return standings;
}

QSet<QString> tiedForFirst(const JsonValue &mainRows) {
    const std::map<QString, Countback> standings = countbacks(mainRows);
    std::optional<Countback> top;
    // best is negated so that a smaller tuple is the better rank in all three parts. An athlete
    // who cleared nothing cannot lead, so a heat without a clear has no tie.
    for (const auto &[athlete, c] : standings)
        if (c.best >= 0 && (!top || std::tuple(-c.best, c.failuresAtBest, c.failures) <
                                        std::tuple(-top->best, top->failuresAtBest, top->failures)))
            top = c;
    QSet<QString> tied;
    for (const auto &[athlete, c] : standings)
        if (top && c == *top)
            tied.insert(athlete);
    return tied.size() >= 2 ? tied : QSet<QString>{};
}

} // namespace

HeightRules HeightRulesAt(const JsonValue &barsBefore, int heightNo, double height) {
    std::map<int, int> bars = barsOf(barsBefore);
    // barsBefore holds the earlier bars, so the shown bar is entered here: its own height decides
    // whether it starts the jump-off.
    bars[heightNo] = centimetres(height);
    const int start = jumpOffStart(bars);
    // main stops before the jump-off, or before the shown bar when there is none. With bars at 160
    // and 165 and bar 3 at 163, start is 3, so main is bars 1 and 2 and the jump-off applies.
    const JsonValue main = rowsBefore(barsBefore, std::min(start, heightNo));
    HeightRules rules;
    rules.atJumpOff = heightNo >= start;
    rules.carried = FailuresCarriedInto(main, height);
    rules.jumpOff = tiedForFirst(main);
    return rules;
}

namespace {

// The failures in a row each athlete had when the main competition ended, those of its highest
// bar too: three or more for an athlete out.
FailuresCarried outAtTheEnd(const JsonValue &main) {
    int highest = 0;
    for (const auto &[number, height] : barsOf(main))
        highest = std::max(highest, height);
    // FailuresCarriedInto counts strictly lower bars, so one centimetre is added to take in the
    // highest too: 165 asks for 1.66.
    return FailuresCarriedInto(main, (highest + 1) / 100.0);
}

// Why the athletes of the heat's last bar do not make a jump-off; empty when they do.
QString noJumpOff(const JsonValue &bars, int last, bool atJumpOff, const JsonValue &main) {
    const QSet<QString> tied = tiedForFirst(main);
    if (tied.isEmpty())
        return QStringLiteral("本组没有并列第一名");
    const FailuresCarried out = outAtTheEnd(main);
    std::map<QString, QString> names;
    for (int i = 0; i < bars.size(); ++i) {
        const JsonValue &row = bars.at(i);
        names[athleteKey(row)] = FieldRow(&row).text("athletenames");
        const bool failed =
            atJumpOff ? trialOf(row, 1) == u"X" : out.value(athleteKey(row)) >= kFailuresOut;
        if (FieldRow(&row).integer("heightno") == last && tied.contains(athleteKey(row)) && !failed)
            return QStringLiteral("并列第一名的") + names[athleteKey(row)] +
                   QStringLiteral("在当前高度尚未失败");
    }
    // Any other athlete who has jumped is out, or he may still clear a higher bar.
    for (const auto &[athlete, countback] : countbacks(main))
        if (!tied.contains(athlete) && out.value(athlete) < kFailuresOut)
            return names[athlete] + QStringLiteral("仍在比赛中");
    return {};
}

} // namespace

QString JumpOffRefusal(const JsonValue &bars) {
    const std::map<int, int> heights = barsOf(bars);
    if (heights.empty())
        return {};
    const int last = heights.rbegin()->first, start = jumpOffStart(heights);
    const QString why =
        noJumpOff(bars, last, last >= start, rowsBefore(bars, std::min(start, last + 1)));
    if (why.isEmpty())
        return {};
    return QStringLiteral("横杆只在第一名的决名次赛中降低：并列第一名的运动员在当前高度全部失败，"
                          "其他运动员均已淘汰（") +
           why + QStringLiteral("）");
}

namespace {

void setText(JsonValue &row, const char *field, const QString &text) {
    if (JsonValue *value = row.value(QString::fromLatin1(field)))
        *value = JsonValue(text);
    else
        row.add(QString::fromLatin1(field), text);
}

// What the row says of its athlete: 允许 and the remark; none for an athlete still jumping.
std::optional<std::pair<QString, QString>> standingOf(const JsonValue &row,
                                                      const HeightRules &rules) {
    const QString athlete = athleteKey(row);
    if (rules.atJumpOff && rules.jumpOff.contains(athlete))
        return std::pair(trialOf(row, 1).isEmpty() ? QStringLiteral("1") : QStringLiteral("0"),
                         QStringLiteral("决名次赛"));
    if (rules.atJumpOff)
        return std::pair(QStringLiteral("0"), QStringLiteral("未参加决名次赛"));
    if (rules.carried.value(athlete) >= kFailuresOut)
        return std::pair(QStringLiteral("0"), QStringLiteral("已淘汰"));
    return std::nullopt;
}

} // namespace

JsonValue HeightRowsAsShown(const JsonValue &rows, const HeightRules &rules) {
    JsonValue shown = rows;
    for (int i = 0; i < shown.size(); ++i) {
        JsonValue &row = shown.at(i);
        const auto standing = standingOf(row, rules);
        if (!standing)
            continue;
        const QString remark = FieldRow(&row).text("remark").trimmed();
        setText(row, "allowcount", standing->first);
        // The note is added once: a remark that already contains it stays as it is, so passing
        // shown rows through again makes no second copy. A remark of DNS for an athlete who is out
        // becomes DNS，已淘汰.
        setText(row, "remark",
                remark.isEmpty() || remark.contains(standing->second)
                    ? (remark.isEmpty() ? standing->second : remark)
                    : remark + u'，' + standing->second);
    }
    return shown;
}

int NextTrialGroup(int group) {
    if (group == 3)
        return 1;
    return group < 3 ? group + 1 : group;
}

} // namespace results
