#include "Totals.h"

#include "Decimal.h"
#include "FixtureJson.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace devserver {
namespace {

bool allDigits(const std::string &text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool readText(const rapidjson::Value &v, const char *name, std::string &out, bool required) {
    if (!v.HasMember(name))
        return !required;
    if (!v[name].IsString() || (required && v[name].GetStringLength() == 0))
        return false;
    out = v[name].GetString();
    return true;
}

// "jumpoff": {"order": member, "heat": [members]}, both required.
bool readJumpOff(const rapidjson::Value &v, TotalSpec::Bars &bars) {
    if (!v.HasMember("jumpoff"))
        return true;
    const rapidjson::Value &j = v["jumpoff"];
    TotalSpec::Bars::JumpOff &out = bars.jumpOff.emplace();
    return j.IsObject() && j.MemberCount() == 2 && readText(j, "order", out.order, true) &&
           j.HasMember("heat") && readNames(j["heat"], out.heat) && !out.heat.empty();
}

bool readBars(const rapidjson::Value &v, TotalSpec::Bars &bars, std::string &error) {
    error = "\"bars\" is {\"from\": table, \"match\": [members], \"height\": member, \"trials\": "
            "[members], \"cleared\", \"failed\", \"passed\": texts, and \"attempts\", "
            "\"failures\", \"decimals\", \"countback\", \"jumpoff\": {\"order\": member, "
            "\"heat\": [members]} if wanted}";
    if (!v.IsObject() ||
        !onlyKnownMembers(v,
                          {"from", "match", "height", "trials", "cleared", "failed", "passed",
                           "attempts", "failures", "decimals", "countback", "jumpoff"},
                          "\"bars\"", error) ||
        !readJumpOff(v, bars) || !v.HasMember("match") || !readNames(v["match"], bars.match) ||
        bars.match.empty() || !v.HasMember("trials") || !readNames(v["trials"], bars.trials) ||
        bars.trials.empty())
        return false;
    for (const auto &[name, out] : {std::pair{"from", &bars.from},
                                    {"height", &bars.height},
                                    {"cleared", &bars.cleared},
                                    {"failed", &bars.failed},
                                    {"passed", &bars.passed}})
        if (!readText(v, name, *out, true))
            return false;
    if (!readText(v, "attempts", bars.attempts, false) ||
        !readText(v, "failures", bars.failures, false) ||
        (v.HasMember("decimals") &&
         (!v["decimals"].IsInt() || v["decimals"].GetInt() < 0 || v["decimals"].GetInt() > 6)) ||
        (v.HasMember("countback") && !v["countback"].IsBool()))
        return false;
    bars.decimals = v.HasMember("decimals") ? v["decimals"].GetInt() : -1;
    bars.countback = v.HasMember("countback") && v["countback"].GetBool();
    return true;
}

// The values of the members, as one key.
std::string keyOf(const Row &row, const std::vector<std::string> &members) {
    std::string key;
    for (const std::string &member : members)
        key += row.text(member) + '\x1f';
    return key;
}

// What an athlete's trials or bars make of his mark: none when he has tried nothing yet, so the
// mark he has (a DNS typed in the results) stays; the failures that part equal heights, and the
// marks of a throw or jump, best first, whose next ones part equal best marks.
struct Standing {
    std::optional<std::string> mark;
    int failuresAtBest = 0, failures = 0;
    std::vector<long long> marks;
    // In a jump-off for first place: its heat, and the number of its bars he lasted.
    std::string jumpOffHeat;
    std::optional<int> jumpOffLasted;
};

// A mark to rank, in thousandths, so that "1:05.3" and "65.3" are the same mark.
std::optional<long long> rankValue(const std::string &mark) {
    const auto value = markValue(mark);
    if (!value)
        return std::nullopt;
    return std::llround(*value * 1000);
}

// The best mark of the row's trials, "no mark" when it was tried without one.
Standing bestTrial(const Row &row, const TotalSpec &spec) {
    Standing standing;
    std::optional<long long> best;
    bool tried = false;
    for (const std::string &member : spec.trials) {
        const std::string trial = row.text(member);
        tried = tried || !trial.empty();
        const auto value = rankValue(trial);
        if (!value)
            continue;
        standing.marks.push_back(*value);
        if (!best || (spec.higher ? *value > *best : *value < *best)) {
            best = value;
            standing.mark = trial;
        }
    }
    std::sort(standing.marks.begin(), standing.marks.end(),
              [&spec](long long a, long long b) { return spec.higher ? a > b : a < b; });
    if (!best && tried)
        standing.mark = spec.noMark;
    return standing;
}

struct Bar {
    Decimal height;
    std::string heightText;
    bool cleared = false, attempted = false;
    int failures = 0;
    std::optional<long long> number; // in the order the heat's bars were opened
};

// A bar row read as a bar, its counts of attempts and failures written into it.
Bar countedBar(Row &row, const TotalSpec::Bars &b, const Decimal &height) {
    Bar bar{height, row.text(b.height)};
    int attempts = 0;
    for (const std::string &member : b.trials) {
        const std::string trial = row.text(member);
        attempts += !trial.empty() && trial != b.passed;
        bar.failures += trial == b.failed;
        bar.cleared = bar.cleared || trial == b.cleared;
    }
    bar.attempted = attempts > 0;
    if (!b.attempts.empty())
        row.set({b.attempts, std::to_string(attempts), true});
    if (!b.failures.empty())
        row.set({b.failures, std::to_string(bar.failures), true});
    const std::string number = b.jumpOff ? row.text(b.jumpOff->order) : std::string();
    if (allDigits(number) && number.size() < 18)
        bar.number = std::stoll(number);
    return bar;
}

// An athlete's bars and the heat they belong to.
struct AthleteBars {
    std::string heat;
    std::vector<Bar> bars;
};
using BarsByAthlete = std::map<std::string, AthleteBars>;

// A height in thousandths, so that "1.6" and "1.60" are the same bar height.
long long thousandths(const Decimal &height) {
    return std::llround(height.value * 1000);
}

// The first bar of each heat that is not above every bar before it: a jump-off's first. A heat
// whose bars only rise has none.
std::map<std::string, long long> jumpOffStarts(const BarsByAthlete &all) {
    std::map<std::string, std::map<long long, long long>> heights; // heat: number: height
    for (const auto &[athlete, his] : all)
        for (const Bar &bar : his.bars)
            if (bar.number)
                heights[his.heat][*bar.number] = thousandths(bar.height);
    std::map<std::string, long long> starts;
    for (const auto &[heat, bars] : heights) {
        long long highest = -1;
        for (const auto &[number, height] : bars) {
            if (height <= highest) {
                starts[heat] = number;
                break;
            }
            highest = height;
        }
    }
    return starts;
}

// What an athlete's bars make of his standing: the highest cleared, the failures at it and up to
// it; no mark when he tried and cleared none.
Standing barStanding(const std::vector<const Bar *> &bars, const TotalSpec &spec) {
    const TotalSpec::Bars &b = *spec.bars;
    Standing standing;
    const Bar *best = nullptr;
    bool attempted = false;
    for (const Bar *bar : bars) {
        attempted = attempted || bar->attempted;
        if (bar->cleared && (!best || bar->height.value > best->height.value))
            best = bar;
    }
    if (!best) {
        if (attempted)
            standing.mark = spec.noMark;
        return standing;
    }
    standing.mark =
        b.decimals < 0 ? best->heightText : decimalText({best->height.value, b.decimals});
    standing.failuresAtBest = best->failures;
    for (const Bar *bar : bars)
        if (bar->height.value <= best->height.value)
            standing.failures += bar->failures;
    return standing;
}

// What ranks a standing of the main competition, lower ahead; none without a mark to rank.
std::optional<std::tuple<long long, int, int>> countbackOf(const Standing &s, bool countback) {
    const auto value = s.mark ? rankValue(*s.mark) : std::nullopt;
    if (!value)
        return std::nullopt;
    return countback ? std::tuple(-*value, s.failuresAtBest, s.failures)
                     : std::tuple(-*value, 0, 0);
}

// The athletes of a heat tied for first, when two or more are.
std::vector<std::string> tiedForFirst(const std::string &heat, const BarsByAthlete &all,
                                      const std::map<std::string, Standing> &standings,
                                      bool countback) {
    std::map<std::tuple<long long, int, int>, std::vector<std::string>> ranked;
    for (const auto &[athlete, his] : all) {
        const auto standing = standings.find(athlete);
        const auto key =
            standing == standings.end() ? std::nullopt : countbackOf(standing->second, countback);
        if (his.heat == heat && key)
            ranked[*key].push_back(athlete);
    }
    if (ranked.empty() || ranked.begin()->second.size() < 2)
        return {};
    return ranked.begin()->second;
}

bool clearedAt(const AthleteBars &his, long long number) {
    return std::any_of(his.bars.begin(), his.bars.end(),
                       [&](const Bar &bar) { return bar.number == number && bar.cleared; });
}

// The jump-off of the tied athletes over the bars `numbers`, in order: at a bar that some clear
// and the others fail, the others are out. Each gets the bars he lasted; those still in at the
// end lasted every bar and one more, and share the place.
void jumpOff(const std::string &heat, const std::vector<std::string> &tied,
             const std::set<long long> &numbers, const BarsByAthlete &all,
             std::map<std::string, Standing> &standings) {
    std::vector<std::string> in = tied;
    int lasted = 0;
    for (const long long number : numbers) {
        ++lasted;
        std::vector<std::string> cleared;
        for (const std::string &athlete : in)
            if (clearedAt(all.at(athlete), number))
                cleared.push_back(athlete);
        if (cleared.empty() || cleared.size() == in.size())
            continue; // all fail: the bar goes down; all clear: it goes up
        for (const std::string &athlete : in)
            if (!clearedAt(all.at(athlete), number))
                standings[athlete].jumpOffLasted = lasted;
        in = std::move(cleared);
    }
    for (const std::string &athlete : in)
        standings[athlete].jumpOffLasted = lasted + 1;
    for (const std::string &athlete : tied)
        standings[athlete].jumpOffHeat = heat;
}

// Each athlete's standing from the main competition's bars; with a jump-off, the places it
// gives the athletes tied for first.
void barStandings(const TotalSpec &spec, const BarsByAthlete &all,
                  std::map<std::string, Standing> &standings) {
    const auto starts = jumpOffStarts(all);
    std::map<std::string, std::set<long long>> jumpOffBars; // heat: its jump-off's bar numbers
    for (const auto &[athlete, his] : all) {
        const auto start = starts.find(his.heat);
        std::vector<const Bar *> main;
        for (const Bar &bar : his.bars)
            if (start != starts.end() && bar.number && *bar.number >= start->second)
                jumpOffBars[his.heat].insert(*bar.number);
            else
                main.push_back(&bar);
        standings[athlete] = barStanding(main, spec);
    }
    for (const auto &[heat, numbers] : jumpOffBars) {
        const auto tied = tiedForFirst(heat, all, standings, spec.bars->countback);
        if (!tied.empty())
            jumpOff(heat, tied, numbers, all, standings);
    }
}

// Counts each bar row of the athletes `keys` names and gives each athlete his standing.
bool totalBars(const TotalSpec &spec, TableStore &tables, const std::set<std::string> &keys,
               std::map<std::string, Standing> &standings, std::string &error) {
    const TotalSpec::Bars &b = *spec.bars;
    BarsByAthlete all;
    const bool counted = tables.revise(
        b.from, Filter{},
        [&](std::vector<Row *> &rows) {
            for (Row *row : rows) {
                const std::string key = keyOf(*row, b.match);
                const auto height = decimalOf(row->text(b.height));
                if (!keys.count(key) || !height)
                    continue;
                AthleteBars &his = all[key];
                his.heat = b.jumpOff ? keyOf(*row, b.jumpOff->heat) : std::string();
                his.bars.push_back(countedBar(*row, b, *height));
            }
        },
        error);
    if (counted)
        barStandings(spec, all, standings);
    return counted;
}

struct Ranked {
    Row *row;
    long long value;
    Standing standing;
};

// Whether a is ahead of b at equal best marks of their trials: the better next mark, then the
// third and so on; a mark ahead of none. Equal on all marks, neither is ahead.
bool aheadOnNextMarks(const Standing &a, const Standing &b, bool higher) {
    for (size_t i = 1; i < a.marks.size() || i < b.marks.size(); ++i) {
        if (i >= b.marks.size())
            return true;
        if (i >= a.marks.size())
            return false;
        if (a.marks[i] != b.marks[i])
            return higher ? a.marks[i] > b.marks[i] : a.marks[i] < b.marks[i];
    }
    return false;
}

// Whether a is ahead of b: the better mark; at equal marks of trials the better next mark, and at
// equal heights the fewer failures, then the jump-off they both jumped.
bool ahead(const Ranked &a, const Ranked &b, const TotalSpec &spec) {
    if (a.value != b.value)
        return spec.higher ? a.value > b.value : a.value < b.value;
    if (!spec.trials.empty())
        return aheadOnNextMarks(a.standing, b.standing, spec.higher);
    if (!spec.bars)
        return false;
    const Standing &x = a.standing, &y = b.standing;
    if (spec.bars->countback && x.failuresAtBest != y.failuresAtBest)
        return x.failuresAtBest < y.failuresAtBest;
    if (spec.bars->countback && x.failures != y.failures)
        return x.failures < y.failures;
    return x.jumpOffLasted && y.jumpOffLasted && x.jumpOffHeat == y.jumpOffHeat &&
           *x.jumpOffLasted > *y.jumpOffLasted;
}

// Each place member: within each set of rows its members part, the number of marks ahead plus one;
// rows without a mark to rank (a code, an empty box) get none, and marks equal after every
// countback share a place.
void givePlaces(const TotalSpec &spec, const std::vector<Row *> &rows,
                const std::map<Row *, Standing> &standings) {
    for (const auto &[member, by] : spec.places) {
        std::map<std::string, std::vector<Ranked>> sets;
        for (Row *row : rows) {
            row->set({member, {}, true});
            if (const auto value = rankValue(row->text(spec.mark))) {
                const auto standing = standings.find(row);
                sets[keyOf(*row, by)].push_back(
                    {row, *value, standing == standings.end() ? Standing{} : standing->second});
            }
        }
        for (const auto &[key, set] : sets)
            for (const Ranked &a : set) {
                int place = 1;
                for (const Ranked &b : set)
                    place += ahead(b, a, spec);
                a.row->set({member, std::to_string(place), true});
            }
    }
}

} // namespace

std::optional<double> markValue(const std::string &mark) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t colon; (colon = mark.find(':', from)) != std::string::npos; from = colon + 1)
        parts.push_back(mark.substr(from, colon - from));
    parts.push_back(mark.substr(from));
    if (parts.size() > 3)
        return std::nullopt;
    // Hours and minutes before the colons, each part after one two digits below 60; decimals
    // close the seconds.
    double value = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string &part = parts[i];
        const size_t point = i + 1 == parts.size() ? part.find('.') : std::string::npos;
        const std::string whole = part.substr(0, point);
        if (!allDigits(whole) ||
            (point != std::string::npos && !allDigits(part.substr(point + 1))) ||
            (i > 0 && (whole.size() != 2 || std::stoi(whole) >= 60)))
            return std::nullopt;
        value = value * 60 + std::stod(part);
    }
    return value;
}

bool readTotal(const rapidjson::Value &v, TotalSpec &spec, std::string &error) {
    error = "a total is {\"total\": table, \"where\": {...}, \"mark\": member, \"places\": "
            "{\"place\": [members that part its rankings]}, and \"higher\", \"trials\", "
            "\"nomark\", \"bars\" if wanted}";
    if (!onlyKnownMembers(v,
                          {"total", "where", "contains", "in", "mark", "higher", "places", "trials",
                           "nomark", "bars"},
                          "a total", error) ||
        !readText(v, "mark", spec.mark, true) || !readText(v, "nomark", spec.noMark, false) ||
        (v.HasMember("higher") && !v["higher"].IsBool()) || !v.HasMember("places") ||
        !v["places"].IsObject() || (v.HasMember("trials") && !readNames(v["trials"], spec.trials)))
        return false;
    spec.higher = v.HasMember("higher") && v["higher"].GetBool();
    for (const auto &p : v["places"].GetObject())
        if (p.name.GetStringLength() == 0 ||
            !readNames(
                p.value,
                spec.places.emplace_back(p.name.GetString(), std::vector<std::string>{}).second))
            return false;
    if (!v.HasMember("bars"))
        return true;
    return readBars(v["bars"], spec.bars.emplace(), error);
}

bool runTotal(const TotalSpec &spec, TableStore &tables, const std::string &table,
              const Filter &filter, std::string &error) {
    std::map<std::string, Standing> barStandings;
    if (spec.bars) {
        std::set<std::string> keys;
        for (const Row &row : tables.select(table, filter))
            keys.insert(keyOf(row, spec.bars->match));
        if (!totalBars(spec, tables, keys, barStandings, error))
            return false;
    }
    return tables.revise(
        table, filter,
        [&](std::vector<Row *> &rows) {
            std::map<Row *, Standing> standings;
            for (Row *row : rows) {
                Standing standing;
                if (spec.bars) {
                    const auto found = barStandings.find(keyOf(*row, spec.bars->match));
                    if (found != barStandings.end())
                        standing = found->second;
                } else if (!spec.trials.empty()) {
                    standing = bestTrial(*row, spec);
                }
                if (standing.mark)
                    row->set({spec.mark, *standing.mark, true});
                standings[row] = standing;
            }
            givePlaces(spec, rows, standings);
        },
        error);
}

} // namespace devserver
