// The demo's lists follow from one another: rules over all of its fixtures, for every login, game,
// sport and record, each shown to name a fault planted in a copy of the fixtures.
#include "DemoSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <strings.h>

namespace {

using namespace devtest;

// ARENA_SOURCE_DIR has to expand to a string literal, because it is joined to the path behind it
// at compile time. The two tests of the real fixtures load this folder directly; the test of the
// planted faults passes it to FixtureCopy and loads the copy's folder instead.
const std::filesystem::path kFixtures = ARENA_SOURCE_DIR "/tools/devserver/fixtures";

// Builds a calendar day from plain numbers without checking them, so callers pass real dates such
// as 2024-02-29.
std::chrono::sys_days day(int y, unsigned m, unsigned d) {
    return std::chrono::sys_days(std::chrono::year_month_day(
        std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)));
}

// The fields are padded with zeros to year-month-day, so comparing two such texts as strings
// orders them as dates: "2026-02-10" < "2026-12-01". The rules on days, periods and papers compare
// their texts this way. The ten characters and the terminator fit the buffer of 16.
std::string dayText(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()));
    return text;
}

// ---- What the rules share.

// The athlete pages: every athlete of a page by his identity number.
std::map<std::string, Row> athletePages(const DemoSet &demo) {
    std::map<std::string, Row> pages;
    // The tables are read in this order into one map, so if two rows share an identity number the
    // later one replaces the earlier.
    for (const char *page : {"athletes", "org2_athletes", "guns_athletes", "gunstats_athletes"})
        for (const Row &row : demo.table(page))
            pages[text(row, "idcard")] = row;
    return pages;
}

// A mark as a number to compare (a time in seconds); none for a code such as DNS or an empty box.
std::optional<double> markOf(const std::string &mark) {
    // The whole text has to match: optional minutes before ":" or ', then digits, then an optional
    // fraction after "." or ". So "2:15.30" splits into 2, 15 and 30, "6.92" has no minutes, and
    // "NM", "X" or "-" match nothing and give no mark. The regex is static so that it is built
    // once.
    static const std::regex time(R"((?:(\d+)[:'])?(\d+)(?:[."](\d+))?)");
    std::smatch m;
    if (!std::regex_match(mark, m, time))
        return std::nullopt;
    const double minutes = m[1].matched ? std::atof(m[1].str().c_str()) : 0;
    // The fraction's digits are put back behind a decimal point whichever separator the text used.
    // For "2:15.30" that makes 15.30, and with the minutes 2 * 60 + 15.30 = 135.3. Texts that
    // spell the same value, such as "1.6" and "1.60", give the same number, which the rules depend
    // on when they test two marks for equality.
    const double rest = std::atof((m[2].str() + "." + (m[3].matched ? m[3].str() : "0")).c_str());
    return minutes * 60 + rest;
}

// The start lists' rows of every schedule item: lanes, laps, bar trials and all-round standings.
const char *const kStartLists[] = {"vrs_lanes", "vrs_laps", "vrs_heighttrials", "vrs_allround"};

// Keyed by schedule id so that a lane can find its item. The rules look up with find and handle a
// missing id, because a lane may name an item the table does not hold.
std::map<std::string, Row> schedulesOf(const DemoSet &demo) {
    std::map<std::string, Row> schedules;
    for (const Row &s : demo.table("vrs_schedules"))
        schedules[text(s, "scheduleid")] = s;
    return schedules;
}

// The event a schedule item's athletes are entered in: an all-round's parts are the all-round.
std::string enteredEventOf(const Row &schedule) {
    return text(schedule, "isallround") == "1" ? text(schedule, "alleventtitle")
                                               : text(schedule, "eventtitle");
}

// Serves both as the wording of the faults and as an identity: the final and heat comparison and
// the number rule treat two rows as one athlete when these texts are equal. The wording "name of
// unit" therefore has to stay the same as the one the number rule builds for the entry papers.
std::string who(const Row &lane) {
    return text(lane, "athletenames") + " of " + text(lane, "delegation");
}

// ---- The rules.

// The entry page of a game and sport offers a unit's registered athletes of that sport, as the
// athlete pages register them, each within an age group of his sex on the rules page; and it
// offers every one of them that an age group takes.
Faults entryOffersTheUnitsRegisteredAthletes(const DemoSet &demo) {
    Faults faults;
    const auto pages = athletePages(demo);
    std::map<std::string, std::string> sportNames; // game|sport id: sport name
    for (const Row &s : demo.table("gamesports"))
        sportNames[text(s, "GameID") + "|" + text(s, "SportID")] = text(s, "SportName");
    // Tells whether some age group of the game and sport takes the athlete. A group of gender "X"
    // takes both sexes, both ends of the year range are included, and an empty EndBirthYear leaves
    // the range open. A birth year that is empty or no number reads as 0 and fits no group. With a
    // range of 2008 to 2010, 2008 and 2010 fit and 2011 does not.
    const auto fits = [&](const std::string &game, const std::string &sport, const Row &athlete) {
        const std::string sex = text(athlete, "gender") == "男" ? "M" : "F";
        const int year = std::atoi(text(athlete, "birthyear").c_str());
        for (const Row &g : demo.table("gamegroups"))
            if (text(g, "GameID") == game && text(g, "SportID") == sport &&
                (text(g, "Gender") == sex || text(g, "Gender") == "X") && year > 0 &&
                std::atoi(text(g, "StartBirthYear").c_str()) <= year &&
                (text(g, "EndBirthYear").empty() ||
                 year <= std::atoi(text(g, "EndBirthYear").c_str())))
                return true;
        return false;
    };
    std::map<std::string, std::set<std::string>> offered; // game|sport|unit: identity numbers
    for (const Row &a : demo.table("entry_athletes")) {
        const std::string game = text(a, "gameid"), sport = text(a, "sportid");
        const std::string what = "game " + game + " " + text(a, "sport") + " offers " +
                                 text(a, "name") + " of " + text(a, "unit");
        // The number is noted before the row is checked, so a registered athlete whose row has,
        // say, a wrong coach is reported for that and not a second time as missing from the offer.
        offered[game + "|" + sport + "|" + text(a, "unit")].insert(text(a, "idcard"));
        // The athlete is found by identity number and not by name, so a misspelt name shows up
        // below as a difference from his page. Status "4" is what this rule counts as registered.
        // Without a page there is nothing to compare, hence the continue.
        const auto page = pages.find(text(a, "idcard"));
        if (page == pages.end() || text(page->second, "statusint") != "4") {
            faults.push_back(what + ", who is no registered athlete of the athlete pages");
            continue;
        }
        // These members are compared as plain text, so the entry row and the page have to spell
        // them alike, down to an empty coach on both sides.
        for (const char *member : {"name", "unit", "sport", "gender", "birthyear", "coach"})
            if (text(page->second, member) != text(a, member))
                faults.push_back(what + " with " + member + " " + text(a, member) +
                                 ", his page says " + text(page->second, member));
        if (!fits(game, sport, a))
            faults.push_back(what + ", whom no age group of the rules takes");
    }
    // Walks the combinations of game, sport and unit that the first pass met, since offered gets
    // its keys from the entry rows.
    for (const auto &[key, numbers] : offered) {
        const std::string game = key.substr(0, key.find('|'));
        // The key is cut at its first and its last "|". For "7|3|第一中学" these are at 1 and 3, so
        // the sport is the 3 - 1 - 1 = 1 character from position 2. This needs ids and unit names
        // without a "|" of their own.
        const std::string sport = key.substr(key.find('|') + 1, key.rfind('|') - key.find('|') - 1);
        const std::string unit = key.substr(key.rfind('|') + 1);
        // A page counts as missing when it belongs to the unit, is registered, has the sport's
        // name and fits an age group, yet its number was not collected. The pages name the sport
        // while the key holds its id, which is why sportNames translates.
        for (const auto &[idcard, page] : pages)
            if (text(page, "unit") == unit && text(page, "statusint") == "4" &&
                text(page, "sport") == sportNames[game + "|" + sport] && fits(game, sport, page) &&
                !numbers.count(idcard))
                faults.push_back("game " + game + " " + text(page, "sport") + " does not offer " +
                                 text(page, "name") + " of " + unit +
                                 ", a registered athlete an age group takes");
    }
    return faults;
}

// Every start list, heat, lap, bar and standing holds entrants of its event only, each of the unit
// he is entered for.
Faults startListsHoldTheEventsEntrants(const DemoSet &demo) {
    Faults faults;
    std::set<std::string> entrants; // game|unit|name|event title
    // Slots of the test mode and slots that are not entered are left out, so an athlete who merely
    // could enter an event does not count as its entrant.
    for (const Row &s : demo.table("entry_slots"))
        if (text(s, "testmode") == "0" && text(s, "entryflag") == "1")
            entrants.insert(text(s, "gameid") + "|" + text(s, "delegationenroll") + "|" +
                            text(s, "name") + "|" + text(s, "eventtitle"));
    const auto schedules = schedulesOf(demo);
    for (const char *list : kStartLists)
        for (const Row &lane : demo.table(list)) {
            // A lane whose schedule id is unknown is reported and skipped, because the game and
            // event to check it against both come from the schedule item.
            const auto s = schedules.find(text(lane, "scheduleid"));
            if (s == schedules.end()) {
                faults.push_back(std::string(list) + " names no schedule item " +
                                 text(lane, "scheduleid"));
                continue;
            }
            const std::string event = enteredEventOf(s->second);
            if (!entrants.count(text(s->second, "gameid") + "|" + text(lane, "delegation") + "|" +
                                text(lane, "athletenames") + "|" + event))
                faults.push_back(text(s->second, "eventtitle") + " (" + text(lane, "scheduleid") +
                                 ", " + list + ") holds " + who(lane) + ", no entrant of " + event);
            // The all-round standings carry the title of the whole event, the other lists the
            // title of the item itself. So for a part of an all-round, the lanes are compared with
            // the part's title although the entrant is looked up under the all-round's.
            const std::string title =
                std::string(list) == "vrs_allround" ? event : text(s->second, "eventtitle");
            // The title is compared where the row has such a member at all; a list without it is
            // not at fault for that.
            if (lane.texts.count("eventtitle") && text(lane, "eventtitle") != title)
                faults.push_back(who(lane) + " of " + text(lane, "scheduleid") + " runs " +
                                 text(lane, "eventtitle") + " in " + title);
        }
    return faults;
}

// A final holds only athletes the heats before it placed, and within a heat and within a round
// the places follow the marks: every mark has a place where places are given, and a better mark a
// better place.
Faults laterRoundsFollowThePlacesOfTheEarlier(const DemoSet &demo) {
    Faults faults;
    const auto schedules = schedulesOf(demo);
    std::map<std::string, std::vector<Row>> lanes; // schedule id: its lanes
    for (const Row &lane : demo.table("vrs_lanes"))
        lanes[text(lane, "scheduleid")].push_back(lane);
    // Either place will do, because a heat may rank its athletes by heatplace, by place or by
    // both. A place beside a code such as DNS does not count, since markOf finds no mark there.
    const auto placed = [](const Row &lane) {
        return markOf(text(lane, "result")) &&
               (!text(lane, "place").empty() || !text(lane, "heatplace").empty());
    };
    for (const auto &[id, s] : schedules) {
        // All-rounds are left out, as their parts are not rounds that athletes advance through by
        // place.
        if (text(s, "round") != "决赛" || text(s, "isallround") == "1")
            continue;
        // A preliminary belongs to a final when game, event, group and gender all agree. If
        // several items match, the final's athletes have to be placed in each of them.
        for (const auto &[earlierId, earlier] : schedules) {
            if (earlierId == id || text(earlier, "round") != "预赛" ||
                text(earlier, "gameid") != text(s, "gameid") ||
                text(earlier, "eventid") != text(s, "eventid") ||
                text(earlier, "groupid") != text(s, "groupid") ||
                text(earlier, "gender") != text(s, "gender"))
                continue;
            // Indexing lanes may add an empty list for an item without lanes. That does not
            // disturb the list being walked, because a std::map keeps its other elements where
            // they are when one is added.
            for (const Row &lane : lanes[id]) {
                const bool ran = std::any_of(
                    lanes[earlierId].begin(), lanes[earlierId].end(),
                    [&](const Row &heat) { return who(heat) == who(lane) && placed(heat); });
                if (!ran)
                    faults.push_back(text(s, "eventtitle") + " 决赛 (" + id + ") holds " +
                                     who(lane) + ", whom the heats (" + earlierId +
                                     ") did not place");
            }
        }
    }
    // The lanes of an item that the schedule does not know are passed over here; the rule on start
    // lists is the one that reports them.
    for (const auto &[id, list] : lanes) {
        const auto s = schedules.find(id);
        if (s == schedules.end())
            continue;
        // Decides which way marks run: the greater wins in height and distance events, the
        // smaller, a time, in the others.
        const bool higher =
            text(s->second, "isheight") == "1" || text(s->second, "isdistance") == "1";
        const auto better = [&](double a, double b) { return higher ? a > b : a < b; };
        // member: the lanes it ranks together (a heat's for heat places, the round's for places)
        for (const char *member : {"heatplace", "place"}) {
            // For heatplace the lanes are grouped by heat number. For place they all go under the
            // one key "", which makes the whole round a single group.
            std::map<std::string, std::vector<Row>> groups;
            for (const Row &lane : list)
                groups[std::string(member) == "heatplace" ? text(lane, "heatno") : ""].push_back(
                    lane);
            for (const auto &[heat, group] : groups) {
                // A group in which nobody has a place yet is a round still under way. As soon as
                // one lane has a place, its other lanes with a mark are expected to have one too.
                if (std::none_of(group.begin(), group.end(),
                                 [&](const Row &l) { return !text(l, member).empty(); }))
                    continue; // no places given yet
                for (const Row &a : group) {
                    const auto ma = markOf(text(a, "result"));
                    if (!ma)
                        continue;
                    if (text(a, member).empty()) {
                        faults.push_back(text(s->second, "eventtitle") + " (" + id + ") gives " +
                                         who(a) + " the mark " + text(a, "result") + " but no " +
                                         member);
                        continue;
                    }
                    // Compares the athletes pairwise and asks for a strictly smaller place where
                    // the mark is strictly better. Times of 11.20 and 11.35 that are both placed 2
                    // are a fault, since 2 >= 2. Equal marks are not judged here, as their order
                    // depends on tie-breaks that roundResultsFollowTheirTrialsAndMarks works out.
                    // The places are compared as numbers, because as text "10" would come before
                    // "9".
                    for (const Row &b : group) {
                        const auto mb = markOf(text(b, "result"));
                        if (mb && !text(b, member).empty() && better(*ma, *mb) &&
                            std::atoi(text(a, member).c_str()) >=
                                std::atoi(text(b, member).c_str()))
                            faults.push_back(text(s->second, "eventtitle") + " (" + id +
                                             ") places " + who(a) + " (" + text(a, "result") +
                                             ") " + text(a, member) + ", behind " + who(b) + " (" +
                                             text(b, "result") + ")");
                    }
                }
            }
        }
    }
    return faults;
}

// What a field event's trials make of an athlete's mark, the failures that part equal heights,
// and a throw's or jump's marks, best first, whose next ones part equal best marks.
struct Standing {
    // Kept as text so that it can also hold "NM" and be quoted in a fault. While it is unset, the
    // lane's result is not compared with it.
    std::optional<std::string> mark; // none: nothing tried, the mark stands as it is
    // Filled for height events. The second count includes the first: it adds up the failures at
    // the best height and at the bars below it.
    int failuresAtBest = 0, failures = 0;
    // Filled for distance events and sorted from best to worst, so the first element is the best
    // mark itself and tie-breaks start from the second.
    std::vector<double> marks;
};

// A height event's bars of each athlete: the highest height cleared ("NM" when he tried and
// cleared none), and each bar's counts as its trials make them ("-" is a pass, no attempt).
std::map<std::string, Standing> barStandings(const DemoSet &demo, const std::string &id,
                                             const std::string &title, Faults &faults) {
    struct Bar {
        double height;
        bool cleared;
        int failures;
    };
    std::map<std::string, std::vector<Bar>> bars; // heat|lane: his bars
    std::map<std::string, bool> tried;
    for (const Row &bar : demo.table("vrs_heighttrials")) {
        if (text(bar, "scheduleid") != id)
            continue;
        // For the trials "X", "O" and an empty one this gives 2 attempts, 1 failure and a cleared
        // bar; "X" and then "-" give 1 attempt and 1 failure. The comparisons yield 0 or 1 and are
        // simply added.
        int attempts = 0, failures = 0;
        bool cleared = false;
        for (const char *trial : {"trial1", "trial2", "trial3"}) {
            const std::string t = text(bar, trial);
            attempts += !t.empty() && t != "-";
            failures += t == "X";
            cleared = cleared || t == "O";
        }
        // The counts are compared as text with the numbers worked out, so a bar without an attempt
        // has to say "0" and an empty count is reported.
        if (text(bar, "trialcount") != std::to_string(attempts) ||
            text(bar, "failcount") != std::to_string(failures))
            faults.push_back(title + " (" + id + ") counts " + who(bar) + " at " +
                             text(bar, "height") + " 已跳 " + text(bar, "trialcount") + " / 失败 " +
                             text(bar, "failcount") + ", the trials make " +
                             std::to_string(attempts) + " / " + std::to_string(failures));
        const std::string key = text(bar, "heatno") + "|" + text(bar, "laneno");
        // The rows hold one bar each, and an athlete's bars are gathered here in table order. The
        // best one is searched for by height later, so the rows need no particular order.
        bars[key].push_back({std::atof(text(bar, "height").c_str()), cleared, failures});
        // One attempt at one bar is enough to make this true, and later bars do not reset it. It
        // separates an athlete who tried and failed from one who has not jumped yet.
        tried[key] = tried[key] || attempts > 0;
    }
    std::map<std::string, Standing> standings;
    for (const auto &[key, list] : bars) {
        // Points into the list being walked, which stays unchanged until the failures have been
        // added up.
        const Bar *best = nullptr;
        for (const Bar &bar : list)
            if (bar.cleared && (!best || bar.height > best->height))
                best = &bar;
        Standing &s = standings[key];
        // An athlete without a cleared bar gets "NM" if he tried. Otherwise the mark stays unset,
        // and whatever his lane shows is accepted. The entry in standings exists in both cases.
        if (!best) {
            if (tried[key])
                s.mark = "NM";
            continue;
        }
        char height[16];
        // Two decimals make 1.6 read "1.60", as the lanes spell heights. The caller compares the
        // values as numbers, so this spelling matters for the wording of a fault.
        std::snprintf(height, sizeof height, "%.2f", best->height);
        s.mark = height;
        s.failuresAtBest = best->failures;
        // Failures above the best height do not count. With 1.50 as "X O", 1.55 as "O", 1.60 as "X
        // X O" and 1.65 as "X X X", the best height is 1.60 with 2 failures, and the total is 1 +
        // 0 + 2 = 3; the three at 1.65 are left out.
        for (const Bar &bar : list)
            s.failures += bar.height <= best->height ? bar.failures : 0;
    }
    return standings;
}

// A distance event's lane: the best of its trials, "NM" when it tried and none is a mark.
Standing bestTrial(const Row &lane) {
    Standing s;
    std::optional<double> best;
    bool tried = false;
    for (int i = 1; i <= 6; ++i) {
        const std::string t = text(lane, "trial" + std::to_string(i));
        // Here whatever is written in a trial counts as a try, so a lane holding nothing but fouls
        // ends as "NM", while a lane with six empty trials keeps its mark unset.
        tried = tried || !t.empty();
        const auto mark = markOf(t);
        if (!mark)
            continue;
        s.marks.push_back(*mark);
        // The comparison is strict, so of two equal best trials the first gives the mark its text.
        // Both values are kept in marks, where the second one counts in a tie-break.
        if (!best || *mark > *best) {
            best = mark;
            s.mark = t;
        }
    }
    // The tie-break compares the lists position by position and relies on this order.
    std::sort(s.marks.begin(), s.marks.end(), std::greater<>());
    if (!best && tried)
        s.mark = "NM";
    return s;
}

// A round's results follow its trials and marks: a height event's bar counts follow its trials
// and each athlete's mark is the highest bar he cleared, a distance event's mark is the best of
// its trials; and every mark has its place within its heat and within the round, one more than
// the marks ahead of it (equal heights parted by the fewer failures at the height, then up to
// it; equal distances by the next best mark, then the third and so on), where a code and an
// empty box have none.
Faults roundResultsFollowTheirTrialsAndMarks(const DemoSet &demo) {
    Faults faults;
    std::map<std::string, std::vector<Row>> lanes; // schedule id: its lanes
    for (const Row &lane : demo.table("vrs_lanes"))
        lanes[text(lane, "scheduleid")].push_back(lane);
    for (const auto &[id, s] : schedulesOf(demo)) {
        const std::string title = text(s, "eventtitle");
        const bool height = text(s, "isheight") == "1", distance = text(s, "isdistance") == "1";
        // Called once per height event, before its lanes are read, because the bars come from
        // another table and the call also reports their wrong counts.
        const auto bars =
            height ? barStandings(demo, id, title, faults) : std::map<std::string, Standing>{};
        std::vector<std::pair<Row, Standing>> marked; // the lanes with a mark to rank
        for (const Row &lane : lanes[id]) {
            Standing standing;
            if (height) {
                // A lane without bars gets an empty standing: its result is then not contradicted,
                // and it ranks with no failures.
                const auto it = bars.find(text(lane, "heatno") + "|" + text(lane, "laneno"));
                standing = it == bars.end() ? Standing{} : it->second;
            } else if (distance) {
                standing = bestTrial(lane);
                // A distance event's result has to come from a trial. For a height event without
                // bars there is no such demand, so its mark stands as shown.
                if (!standing.mark && markOf(text(lane, "result")))
                    faults.push_back(title + " (" + id + ") gives " + who(lane) + " the mark " +
                                     text(lane, "result") + " without a trial");
            }
            const auto result = markOf(text(lane, "result"));
            // Two ways of comparing: a derived number is compared as a number, so a missing or
            // different result is a fault, while a derived "NM" has to appear as exactly that
            // text. Bars that make 1.60 beside a shown 1.55 are reported, and so is an empty
            // result beside "NM".
            if (standing.mark &&
                (markOf(*standing.mark) ? !result || *result != *markOf(*standing.mark)
                                        : text(lane, "result") != *standing.mark))
                faults.push_back(title + " (" + id + ") gives " + who(lane) + " the mark " +
                                 text(lane, "result") + ", the " + (height ? "bars" : "trials") +
                                 " make " + *standing.mark);
            // Lanes without a readable mark are kept out of the ranking, so they neither take a
            // place nor push others back. A place given to one of them is reported here.
            if (result)
                marked.emplace_back(lane, standing);
            else
                for (const char *member : {"heatplace", "place"})
                    if (!text(lane, member).empty())
                        faults.push_back(title + " (" + id + ") gives " + who(lane) + " (" +
                                         text(lane, "result") + ") the " + member + " " +
                                         text(lane, member) + ", a code or no mark has none");
        }
        // Tells whether a ranks strictly before b; for a full tie it is false both ways, and the
        // two then share a place. Reading the marks without a check relies on marked holding just
        // the lanes whose result markOf could read.
        const auto ahead = [&](const std::pair<Row, Standing> &a,
                               const std::pair<Row, Standing> &b) {
            const double x = *markOf(text(a.first, "result")), y = *markOf(text(b.first, "result"));
            if (x != y)
                return height || distance ? x > y : x < y;
            if (distance) {
                const auto &ma = a.second.marks, &mb = b.second.marks;
                // Looks for the first position after the best mark where the two lists differ or
                // one of them ends. There the athlete with a further mark beats the one without,
                // and otherwise the longer distance wins. 6.92, 6.88 is ahead of 6.92, 6.47
                // because 6.88 > 6.47 at index 1. Lists that agree to the end are a tie.
                for (size_t i = 1; i < ma.size() || i < mb.size(); ++i)
                    if (i >= ma.size() || i >= mb.size() || ma[i] != mb[i])
                        return i >= mb.size() || (i < ma.size() && ma[i] > mb[i]);
                return false;
            }
            // Equal times have no tie-break here, so the athletes share the place.
            if (!height)
                return false;
            // Fewer failures at the best height decide first; the total up to that height is
            // looked at when those are equal.
            if (a.second.failuresAtBest != b.second.failuresAtBest)
                return a.second.failuresAtBest < b.second.failuresAtBest;
            return a.second.failures < b.second.failures;
        };
        for (const auto &a : marked)
            for (const char *member : {"heatplace", "place"}) {
                // A place is one more than the number of lanes ahead, so ties share it and the
                // next place is skipped: 11.20, 11.20 and 11.35 make 1, 1 and 3. The lane itself
                // is among those compared but is not ahead of itself. For heatplace just the lanes
                // of the same heat are counted.
                int place = 1;
                for (const auto &b : marked)
                    place += (std::string(member) == "place" ||
                              text(b.first, "heatno") == text(a.first, "heatno")) &&
                             ahead(b, a);
                // Compared as text, so an empty place beside a mark is reported along with a wrong
                // one.
                if (text(a.first, member) != std::to_string(place))
                    faults.push_back(title + " (" + id + ") places " + who(a.first) + " (" +
                                     text(a.first, "result") + ") " + member + " " +
                                     text(a.first, member) + ", the marks make " +
                                     std::to_string(place));
            }
    }
    return faults;
}

// A heat's result list comes in the order of its places, and a round's in the order of the
// round's places, the codes and empty boxes after every place, as the bulletins print them.
Faults resultListsComeInPlaceOrder(const DemoSet &demo) {
    Faults faults;
    std::map<std::string, std::set<std::string>> heats; // schedule id: its heats
    for (const Row &lane : demo.table("vrs_lanes"))
        heats[text(lane, "scheduleid")].insert(text(lane, "heatno"));
    for (const auto &[id, numbers] : heats) {
        // A copy is taken because the heat number "0", which asks for the list of the whole round,
        // has to be added to the heats found in the lanes.
        std::set<std::string> lists = numbers;
        lists.insert("0"); // the round's
        for (const std::string &heat : lists) {
            const std::string member = heat == "0" ? "place" : "heatplace";
            // The id and the heat number are put into the request as they stand, without escaping,
            // so they have to be plain text without quotes or backslashes.
            const Rows rows =
                demo.ask("Interface_VRS_Arrange_Func",
                         R"({"orgid":"DEV001","functitle":"get_event_resultlist","scheduleid":")" +
                             id + R"(","heatno":")" + heat + "\"}");
            int last = 0;
            for (const Row &row : rows) {
                const std::string place = text(row, member);
                // A row without a place takes a value above the places in use, which sends it
                // behind them. The places 1, 2, 2 and an empty one pass, since equal values are
                // allowed; 1, an empty one and then 2 is a fault, reported as coming after a row
                // without one.
                const int at = place.empty() ? 1 << 30 : std::atoi(place.c_str());
                if (at < last)
                    faults.push_back(
                        "the result list of heat " + heat + " of " + id + " lists " + who(row) +
                        " (" + member + " " + place + ") after " +
                        (last == 1 << 30 ? "a row without one" : "place " + std::to_string(last)));
                // Keeps the highest place so far and not that of the previous row, so one early
                // row that is out of order is held against the rows that should have come before
                // it.
                last = std::max(last, at);
            }
        }
    }
    return faults;
}

// An athlete has one number at a game, on every start list and on the entry papers, and no two
// athletes share one.
Faults oneNumberPerAthletePerGame(const DemoSet &demo) {
    Faults faults;
    const auto schedules = schedulesOf(demo);
    std::map<std::string, std::set<std::string>> numbers, holders; // game|athlete, game|number
    const auto note = [&](const std::string &game, const std::string &athlete,
                          const std::string &number) {
        // Rows without a number are skipped; otherwise the athletes not yet numbered would appear
        // to share the number "".
        if (number.empty())
            return;
        numbers[game + "|" + athlete].insert(number);
        holders[game + "|" + number].insert(athlete);
    };
    // A lane has no game of its own, so it is taken from the schedule item, and lanes without a
    // known item are passed over.
    for (const char *list : kStartLists)
        for (const Row &lane : demo.table(list))
            if (const auto s = schedules.find(text(lane, "scheduleid")); s != schedules.end())
                note(text(s->second, "gameid"), who(lane), text(lane, "athletenumbers"));
    // The papers name the athlete and his unit in other members than the lanes do. Joining them
    // into the wording of who() is what lets the same athlete on both be seen as one.
    for (const char *entries : {"report_entries", "report_test_entries"})
        for (const Row &e : demo.table(entries))
            note(text(e, "gameid"), text(e, "Name") + " of " + text(e, "delegationenroll"),
                 text(e, "BibID"));
    for (const auto &[key, of] : numbers)
        if (of.size() > 1) {
            std::string list;
            for (const std::string &n : of)
                list += " " + n;
            faults.push_back(key.substr(key.find('|') + 1) + " has the numbers" + list +
                             " at game " + key.substr(0, key.find('|')));
        }
    // The holders are a sorted set, so first and last are two different athletes whenever there is
    // more than one. With three or more, those in between are not named.
    for (const auto &[key, of] : holders)
        if (of.size() > 1)
            faults.push_back("number " + key.substr(key.find('|') + 1) + " of game " +
                             key.substr(0, key.find('|')) + " is " + *of.begin() + " and " +
                             *of.rbegin());
    return faults;
}

// The fee of an entry is the rules page's: a sport that takes fees in a game that charges them
// asks its individual fee for an individual event and a share of its team fee for a relay; the
// entry papers charge the same, and the entry page adds up what an athlete owes.
Faults entryFeesAreTheRulesFees(const DemoSet &demo) {
    Faults faults;
    std::map<std::string, Row> games;
    for (const Row &g : demo.table("games"))
        games[text(g, "GameID")] = g;
    std::map<std::string, std::string> charging; // game|sport: the entry page's fee flag
    for (const Row &s : demo.table("entry_sports"))
        charging[text(s, "gameid") + "|" + text(s, "sportid")] = text(s, "feeflag");
    std::map<std::string, double> fees; // game|mode|athlete|event: the slot's fee
    std::map<std::string, double> owed; // game|sport|athlete: the live entries' fees
    for (const Row &slot : demo.table("entry_slots")) {
        const Row &game = games[text(slot, "gameid")];
        double want = 0;
        // Both flags have to be "1", the game's and the sport's; if either is not, the slot has to
        // cost 0.
        if (text(game, "FeeFlag") == "1" &&
            charging[text(slot, "gameid") + "|" + text(slot, "sportid")] == "1") {
            // a relay's legs: "4×100米接力" is run by four
            const std::string event = text(slot, "eventname");
            // The legs are read from the first digits of the event's name: atoi stops at the "×"
            // of "4×100米接力" and gives 4, so a team fee of 80 makes 20 for each runner. A name
            // without digits gives 0 legs, and the check for legs > 0 then keeps it from being a
            // divisor and takes the individual fee.
            const size_t digit = event.find_first_of("0123456789");
            const int legs = digit == std::string::npos ? 0 : std::atoi(event.c_str() + digit);
            want = text(slot, "eventtype") == "4" && legs > 0
                       ? std::atof(text(game, "FeeMulti").c_str()) / legs
                       : std::atof(text(game, "FeeSolo").c_str());
        }
        const double fee = std::atof(text(slot, "fee").c_str());
        // The numbers are compared exactly, so a relay's share has to be a number that the
        // fixtures can write out in full.
        if (fee != want)
            faults.push_back(text(slot, "name") + "'s " + text(slot, "eventtitle") + " costs " +
                             text(slot, "fee") + " on the entry page, the rules say " +
                             std::to_string(int(want)));
        // Slots of both modes are kept, since the live and the test papers are each checked
        // against their own; the mode is part of the key for that reason.
        fees[text(slot, "gameid") + "|" + text(slot, "testmode") + "|" + text(slot, "athleteid") +
             "|" + text(slot, "eventid")] = fee;
        // What an athlete owes counts his entered live slots alone. These are also what the
        // request below asks for with testmode "0".
        if (text(slot, "testmode") == "0" && text(slot, "entryflag") == "1")
            owed[text(slot, "gameid") + "|" + text(slot, "sportid") + "|" +
                 text(slot, "athleteid")] += fee;
    }
    // Pairs each table of papers with the mode of the slots it prints. The first element spells
    // out std::pair, and the second takes its type from it.
    for (const auto &[entries, mode] :
         {std::pair{"report_entries", "0"}, {"report_test_entries", "1"}})
        for (const Row &e : demo.table(entries)) {
            const auto it = fees.find(text(e, "gameid") + "|" + mode + "|" + text(e, "AthleteID") +
                                      "|" + text(e, "EventID"));
            // A paper without a slot for the same game, mode, athlete and event is reported as
            // well, as there is no fee it could follow.
            if (it == fees.end() || std::atof(text(e, "FeeRequired").c_str()) != it->second)
                faults.push_back(std::string(entries) + " charge " + text(e, "Name") + " " +
                                 text(e, "FeeRequired") + " for " + text(e, "EventName"));
        }
    for (const auto &[key, sum] : owed) {
        // Takes the key apart again into game, sport and athlete, in the order in which owed
        // joined them. The request below reads the three parts by position, so they have to be
        // non-empty and free of "|".
        std::vector<std::string> part;
        std::stringstream in(key);
        for (std::string p; std::getline(in, p, '|');)
            part.push_back(p);
        const Rows info = demo.ask(
            "Interface_Entry_Function",
            R"({"orgid":"DEV001","userid":"10020","mstaffid":"S10020","functionpass":"","gameid":")" +
                part[0] + R"(","sportid":")" + part[1] + R"(","athleteid":")" + part[2] +
                R"(","testmode":"0","functype":"3","functitle":"athleteinfo"})");
        // An empty answer is a fault of its own and has to be tested first, because info[0] is
        // read afterwards.
        if (info.empty() || std::atof(text(info[0], "feerequired").c_str()) != sum)
            faults.push_back("the entry page asks " + part[2] + " of game " + part[0] + " for " +
                             (info.empty() ? "nothing" : text(info[0], "feerequired")) +
                             ", his entries cost " + std::to_string(int(sum)));
    }
    return faults;
}

// The home page's counts and deadlines of a login of home_logins (a unit's staff, or the
// organisation's administrator).
Rows homePageOf(const DemoSet &demo, const Row &login) {
    // A login without a staff id is the organisation's administrator, and "S0" is sent in place of
    // the missing id.
    const std::string staff = text(login, "staffid").empty() ? "S0" : text(login, "staffid");
    // Shared by the rules on deadlines and on periods, so that both look at the same answer.
    // Callers have to expect an empty result.
    return demo.ask("Interface_Athlete_Enroll_Function",
                    R"({"orgid":")" + text(login, "orgid") + R"(","userid":"","mstaffid":")" +
                        staff +
                        R"(","functype":"20","functitle":"approvetotal","functionpass":""})");
}

// Each home page's deadlines are those of its organisation's registration year.
Faults homeDeadlinesAreTheRegistrationYears(const DemoSet &demo) {
    Faults faults;
    for (const Row &login : demo.table("home_logins")) {
        const std::string org = text(login, "orgid"), year = text(login, "enrollyear");
        const Rows home = homePageOf(demo, login);
        const std::string what = "the home page of " + org + " " + text(login, "unit");
        // Taken from served and not from table, because the dates of the registration years move
        // with the clock and the home page shows the moved ones.
        const Rows years = demo.served("enrollpara");
        const auto params = std::find_if(years.begin(), years.end(), [&](const Row &p) {
            return text(p, "OrgID") == org && text(p, "EnrollYear") == year;
        });
        if (home.empty() || params == years.end()) {
            faults.push_back(what + " has no registration year " + year);
            continue;
        }
        // Pairs the names under which the home page shows the deadlines with the columns of the
        // registration year they come from. The texts have to be identical, including any time of
        // day.
        for (const auto &[shown, param] : {std::pair{"declareend", "SBEndDate"},
                                           {"approveend", "SPEndDate"},
                                           {"confirmend", "ConfirmEndDate"}})
            if (text(home[0], shown) != text(*params, param))
                faults.push_back(what + " says " + shown + " " + text(home[0], shown) +
                                 ", the registration year's " + param + " is " +
                                 text(*params, param));
    }
    return faults;
}

// The registration years follow the server's clock as the games' days do: on any day each home
// page's flags say which of its organisation's periods hold that day (declaration, approval,
// bone-age collection, public notice, confirmation), and while athletes are declared the coaches'
// and judges' years take declarations too.
Faults registrationPeriodsFollowTheClock(const DemoSet &demo) {
    Faults faults;
    const std::string today = dayText(demo.today);
    // Returns a copy of the year's row, or nothing if the organisation has no such year. The same
    // lookup serves the tables of athletes, coaches and judges.
    const auto yearOf = [&](const Rows &years, const std::string &org, const std::string &year) {
        const auto it = std::find_if(years.begin(), years.end(), [&](const Row &p) {
            return text(p, "OrgID") == org && text(p, "EnrollYear") == year;
        });
        return it == years.end() ? std::optional<Row>() : *it;
    };
    // Both end days belong to the period. Cutting to ten characters drops a time of day, which
    // would otherwise make a period's first day compare as later than today. A period without a
    // start is closed, and one without an end is closed too, since no date is <= "".
    const auto open = [&](const Row &year, const std::string &period) {
        const std::string start = text(year, period + "StartDate"),
                          end = text(year, period + "EndDate");
        return !start.empty() && start.substr(0, 10) <= today && today <= end.substr(0, 10);
    };
    const auto runs = [](const Row &year, const std::string &period) {
        return text(year, period + "StartDate") + " to " + text(year, period + "EndDate");
    };
    const Rows athletes = demo.served("enrollpara"), coaches = demo.served("enrollpara_coach"),
               judges = demo.served("enrollpara_judge");
    for (const Row &login : demo.table("home_logins")) {
        const std::string org = text(login, "orgid"), enrollYear = text(login, "enrollyear");
        const Rows home = homePageOf(demo, login);
        const auto year = yearOf(athletes, org, enrollYear);
        const std::string what =
            "on " + today + " the home page of " + org + " " + text(login, "unit");
        if (home.empty() || !year) {
            faults.push_back(what + " has no registration year " + enrollYear);
            continue;
        }
        // Each flag is checked in both directions: "1" outside the period is as wrong as another
        // value inside it. The names are spelled as the home page spells them, capital in
        // Isconfirmtime included, and the second text is the prefix of the period's two date
        // columns.
        for (const auto &[flag, period] : {std::pair{"isdeclaretime", "SB"},
                                           {"isapprovetime", "SP"},
                                           {"isboneagetime", "BoneAge"},
                                           {"ispublictime", "Public"},
                                           {"Isconfirmtime", "Confirm"}})
            if ((text(home[0], flag) == "1") != open(*year, period))
                faults.push_back(what + " says " + flag + " " + text(home[0], flag) +
                                 ", the registration year's period runs " + runs(*year, period));
        // The comparison with the coaches and judges applies while athletes can be declared.
        // Outside that time their declarations may be open or closed.
        if (!open(*year, "SB"))
            continue;
        // An organisation without a year for coaches or judges is passed over; the fault is a year
        // that exists and is closed.
        for (const auto &[kind, years] : {std::pair{"coaches'", &coaches}, {"judges'", &judges}})
            if (const auto staffYear = yearOf(*years, org, enrollYear);
                staffYear && !open(*staffYear, "SB"))
                faults.push_back("on " + today + " " + org + " declares athletes, but its " + kind +
                                 " declarations run " + runs(*staffYear, "SB"));
    }
    return faults;
}

// A round of several heats carries no single heat's wind; a round of one heat carries its wind.
Faults aRoundsWindIsThatOfItsOnlyHeat(const DemoSet &demo) {
    Faults faults;
    // Empty winds are collected too, because the number of heats decides whether the round shows a
    // wind at all.
    std::map<std::string, std::vector<std::string>> winds; // schedule id: its heats' winds
    for (const Row &heat : demo.table("vrs_heats"))
        winds[text(heat, "scheduleid")].push_back(text(heat, "wind"));
    for (const Row &s : demo.table("vrs_schedules")) {
        const auto &heats = winds[text(s, "scheduleid")];
        // With exactly one heat the round has to repeat its wind, even an empty one. With two or
        // more, or with none, it has to show nothing.
        const std::string want = heats.size() == 1 ? heats.front() : std::string();
        if (text(s, "wind") != want)
            faults.push_back(text(s, "eventtitle") + " " + text(s, "round") + " (" +
                             text(s, "scheduleid") + ") of " + std::to_string(heats.size()) +
                             " heats shows the wind " + text(s, "wind") +
                             (want.empty() ? "" : ", its heat's is " + want));
    }
    return faults;
}

// An athlete's page agrees with his record tabs and their papers: his current stint of training
// began when his page says he entered his school, under the coach it names, and the parent it
// names is one of his parents, with the same work unit and telephone.
Faults athletePagesAgreeWithTheirRecordTabs(const DemoSet &demo) {
    Faults faults;
    for (const Row &a : demo.table("athletes")) {
        const std::string id = text(a, "athleteid"), name = text(a, "name");
        if (text(a, "orgschoolid").empty())
            continue; // no record tabs: only a sports school keeps them
        for (const Row &r : demo.table("records_resumes")) {
            // On the tab the dates are part of the title. A title containing "至今" marks the
            // current stint, and its first ten characters are the start date; earlier stints are
            // passed over, since they may have had other coaches and dates.
            const std::string title = text(r, "title");
            if (text(r, "athleteid") != id || title.find("至今") == std::string::npos)
                continue;
            if (title.substr(0, 10) != text(a, "schoolstarttime"))
                faults.push_back(name + "'s resume has him at school from " + title.substr(0, 10) +
                                 ", his page's 入校时间 is " + text(a, "schoolstarttime"));
            // The coach is searched for together with the label in front of him, so his name
            // elsewhere in the details does not count.
            if (text(r, "details").find("带训教练：" + text(a, "coach")) == std::string::npos)
                faults.push_back(name + "'s resume names another coach than " + text(a, "coach"));
        }
        // The printed resume has start, end and coach in members of their own, so they are
        // compared directly. It is checked apart from the tab, as either can go wrong without the
        // other.
        for (const Row &r : demo.table("regreports_resumes"))
            if (text(r, "athleteid") == id && text(r, "EndTime") == "至今" &&
                (text(r, "StartTime") != text(a, "schoolstarttime") ||
                 text(r, "TeacherName") != text(a, "coach")))
                faults.push_back(name + "'s printed resume has him at school from " +
                                 text(r, "StartTime") + " under " + text(r, "TeacherName"));
        if (text(a, "parentname").empty())
            continue;
        // Begin and end come from two calls of table, so this relies on both calls referring to
        // the same rows.
        const bool inTab =
            std::any_of(demo.table("records_family").begin(), demo.table("records_family").end(),
                        [&](const Row &f) {
                            const std::string title = text(f, "title"),
                                              details = text(f, "details");
                            // The parent's name follows a tab character in the title; in a title
                            // without one, npos + 1 wraps to 0 and the whole title is compared.
                            // Unit and telephone are looked for inside the details, which hold
                            // them among other text.
                            return text(f, "athleteid") == id &&
                                   title.substr(title.find('\t') + 1) == text(a, "parentname") &&
                                   details.find(text(a, "parentunit")) != std::string::npos &&
                                   details.find(text(a, "parenttele")) != std::string::npos;
                        });
        const bool onPaper = std::any_of(demo.table("regreports_parents").begin(),
                                         demo.table("regreports_parents").end(), [&](const Row &p) {
                                             return text(p, "athleteid") == id &&
                                                    text(p, "Name") == text(a, "parentname") &&
                                                    text(p, "WorkFor") == text(a, "parentunit") &&
                                                    text(p, "Telephone") == text(a, "parenttele");
                                         });
        // The parent has to be found in both places. When both lack him, the fault names the tab.
        if (!inTab || !onPaper)
            faults.push_back(name + "'s page names his parent " + text(a, "parentname") + " (" +
                             text(a, "parentunit") + ", " + text(a, "parenttele") + "), " +
                             (inTab ? "his printed parents do not" : "his parents tab does not"));
    }
    return faults;
}

// An athlete's resume lies within his record: every stint of it begins no earlier than his page's
// 从训时间 (the month he began training) and ends no earlier than it begins, on the record tab and
// on the printed resume alike.
Faults resumesLieWithinTheirRecords(const DemoSet &demo) {
    Faults faults;
    std::map<std::string, Row> pages; // athlete id: his page
    for (const Row &a : demo.table("athletes"))
        pages[text(a, "athleteid")] = a;
    // Shared by the tab and the printed resume, which differ just in how the dates are read.
    // Stints of an athlete without a page in the athletes table are passed over, as there is no
    // start of training to compare with.
    const auto check = [&](const std::string &id, const std::string &start, const std::string &end,
                           const std::string &where) {
        const auto page = pages.find(id);
        if (page == pages.end())
            return;
        const std::string name = text(page->second, "name"),
                          began = text(page->second, "trainingtime");
        // The start of training is a month, so the stint's start is cut to the same length first.
        // "2019-09-01" becomes "2019-09" and is before "2020-03", whereas "2020-03-01" becomes
        // "2020-03" and is accepted.
        if (!began.empty() && start.substr(0, began.size()) < began)
            faults.push_back(name + "'s " + where + " has him train from " + start +
                             ", before his 从训时间 " + began);
        // "至今" is no date and is kept out of the text comparison. A stint that ends on the day it
        // begins is accepted.
        if (end != "至今" && end < start)
            faults.push_back(name + "'s " + where + " has a stint from " + start + " to " + end);
    };
    for (const Row &r : demo.table("records_resumes")) {
        const std::string title = text(r, "title");
        // The title holds the start date, "至" and the end. The length of "至" is taken from the
        // string itself, as it has several bytes. Eleven bytes are cut behind it: one separator
        // and the ten of a date.
        const size_t to = title.find("至");
        const std::string end = title.substr(to + std::string("至").size(), 11);
        // If "今" follows "至" directly, the stint is the current one. Otherwise the separator is
        // skipped and the ten characters of the date are taken, which needs at least one character
        // after "至", since substr throws when it starts beyond the end.
        check(text(r, "athleteid"), title.substr(0, 10),
              end.rfind("今", 0) == 0 ? "至今" : end.substr(1, 10), "resume");
    }
    for (const Row &r : demo.table("regreports_resumes"))
        check(text(r, "athleteid"), text(r, "StartTime"), text(r, "EndTime"), "printed resume");
    return faults;
}

// A coach's trainee list holds the athletes whose entries name him.
Faults traineeListsHoldTheCoachesEntrants(const DemoSet &demo) {
    Faults faults;
    // Staff of type 23 in DEV001 are the coaches here. They are keyed by name because an entry
    // names its coach and does not give his id.
    std::map<std::string, std::string> coaches; // name: staff id
    for (const Row &s : demo.table("staff"))
        if (text(s, "stafftype") == "23" && text(s, "orgid") == "DEV001")
            coaches[text(s, "name")] = text(s, "staffid");
    std::map<std::string, std::set<std::string>> listed; // staff id: his trainees' names
    for (const Row &a : demo.table("entry_athletes")) {
        const std::string coach = text(a, "coach");
        if (coach.empty())
            continue;
        const auto staff = coaches.find(coach);
        if (staff == coaches.end()) {
            faults.push_back(text(a, "name") + "'s entry names " + coach + ", no coach");
            continue;
        }
        // The list is asked for once per coach and kept. The entry in listed is made before the
        // question, so a coach with an empty list is not asked for again either.
        if (!listed.count(staff->second)) {
            std::set<std::string> &names = listed[staff->second];
            const std::string id = staff->second;
            for (const Row &t : demo.sql(
                     "Name;Gender;Birthday;boneage;height;weight;schooldate;fromUnit;"
                     "fromUnitMaster;trainingtime",
                     "select a.fxm as name,a.fxb as gender,a.fsg as height,a.fTZ as weight,"
                     "a.fXRXSJ as schooldate,a.fCSLY as birthday,b.boneage,b.FromCounty as "
                     "fromUnit,b.fromUnitMaster,isnull(d.Startdate,' ')+'**'+isnull(d.Enddate,' ') "
                     "as trainingtime from tbAthlete_Info a left outer join tbAthlete_Info_School "
                     "b "
                     "on a.OrgID=b.OrgID and a.fGlid=b.AthleteID left outer join "
                     "Info_Athlete_Staff d on a.OrgID=d.OrgID and a.fGLID=d.AthleteID and "
                     "d.StaffID='" +
                         id + "' and d.RelationType=23 where a.OrgID='DEV001' and a.fGLID in " +
                         "(select distinct AthleteID from Info_Athlete_Staff where "
                         "OrgID='DEV001' and StaffID='" +
                         id + "' and RelationType=23) order by a.fxm"))
                names.insert(text(t, "Name"));
        }
        if (!listed[staff->second].count(text(a, "name")))
            faults.push_back(coach + "'s trainee list does not hold " + text(a, "name") +
                             ", whose entry names him");
    }
    return faults;
}

// The statement of a coach's results summary, as the coach reports send it.
std::string traineeResultsSql(const std::string &id) {
    std::string sql =
        "select (case when c.SchoolStatus<8 then '在训' when c.SchoolStatus=8 then '转正' when "
        "c.SchoolStatus=9 then '离校' when c.SchoolStatus=10 then '输送' else '' end) as "
        "TypeName,c.fxm as name,c.fxb as gender,isnull(left(d.Startdate,4),' "
        "')+'-'+isnull(left(d.Enddate,4),' ') as trainingtime,a.eventname as "
        "EventName,a.gamename as gameName,a.gamedate as gameDate,a.gameresult as "
        "gameResult,a.gamerank as gameRank,a.GameAddr as gameAddr,a.RecordType,a.Ismain from "
        "school..result_Game a left outer join school..result_Game_master b on a.id=b.id "
        "left outer join (tbAthlete_Info c left outer join Info_Athlete_Staff d on "
        "c.OrgID=d.OrgID and c.fGLID=d.AthleteID and d.StaffID='{coach}') on "
        "a.schoolid=c.SchoolID and a.AthleteID=c.fGLID where (b.masterid='{coach}' or "
        "a.AthleteID in (select distinct AthleteID from Info_Athlete_Staff where "
        "OrgID='DEV001' and StaffID='{coach}' and RelationType=23)) union select (case when "
        "c.SchoolStatus<8 then '在训' when c.SchoolStatus=8 then '转正' when c.SchoolStatus=9 "
        "then '离校' when c.SchoolStatus=10 then '输送' else '' end) as TypeName,c.fxm as "
        "name,c.fxb as gender,isnull(left(d.Startdate,4),' ')+'-'+isnull(left(d.Enddate,4),' "
        "') as trainingtime,a.GameGroup+a.EventName as "
        "EventName,a.gameName,a.gameDate,a.gameResult,a.gameRank,a.gameAddr,a.RecordType,a.Ismain "
        "from IRS_GameResult_Athlete a left outer join IRS_GameResult_Athlete_Coach b on "
        "a.OrgID=b.OrgID and a.ResultID=b.ResultID left outer join (tbAthlete_Info c left "
        "outer join Info_Athlete_Staff d on c.OrgID=d.OrgID and c.fGLID=d.AthleteID and "
        "d.StaffID='{coach}') on a.schoolid=c.SchoolID and a.AthleteID=c.fGLID where "
        "a.OrgID='DEV001' and a.Type in (1,2) and (b.StaffID='{coach}' or a.AthleteID in "
        "(select distinct AthleteID from Info_Athlete_Staff where OrgID='DEV001' and "
        "StaffID='{coach}' and RelationType=23)) order by name,gameDate "
        "desc,gameName,EventName";
    // Replaces the seven characters of the placeholder wherever it occurs, until none is left. The
    // loop ends because a staff id does not contain the placeholder itself.
    for (size_t at; (at = sql.find("{coach}")) != std::string::npos;)
        sql.replace(at, 7, id);
    return sql;
}

// A coach's results summary holds the places his trainees took in the finals of the demo's games,
// with their marks, and no result of those games that no final gave.
Faults traineeResultsHoldTheFinalsPlaces(const DemoSet &demo) {
    Faults faults;
    std::map<std::string, std::string> coaches, names; // name: staff id; game id: game name
    for (const Row &s : demo.table("staff"))
        if (text(s, "stafftype") == "23" && text(s, "orgid") == "DEV001")
            coaches[text(s, "name")] = text(s, "staffid");
    for (const Row &g : demo.table("games"))
        names[text(g, "GameID")] = text(g, "GameName");
    // Maps an athlete at a game to the coach of his entry. Lanes do not name a coach, so this is
    // the link between a place and the summary it belongs in.
    std::map<std::string, std::string> coachOf; // game|unit|name: the coach his entry names
    for (const Row &a : demo.table("entry_athletes"))
        coachOf[text(a, "gameid") + "|" + text(a, "unit") + "|" + text(a, "name")] =
            text(a, "coach");
    // staff id: the results his summary should hold (name|game|event|mark|place)
    std::map<std::string, std::set<std::string>> placed;
    std::set<std::string> games; // the names of the games whose finals placed anyone
    const auto schedules = schedulesOf(demo);
    for (const Row &lane : demo.table("vrs_lanes")) {
        const auto s = schedules.find(text(lane, "scheduleid"));
        // Heats, all-rounds and lanes without a place give no result that a summary should hold.
        if (s == schedules.end() || text(s->second, "round") != "决赛" ||
            text(s->second, "isallround") == "1" || text(lane, "place").empty())
            continue;
        const std::string game = text(s->second, "gameid");
        const auto coach = coaches.find(
            coachOf[game + "|" + text(lane, "delegation") + "|" + text(lane, "athletenames")]);
        // The game is noted before the coach is known, so a game counts as one of the demo's even
        // when the placed athlete has no coach. Rows of such a game in a summary then still need a
        // final behind them.
        games.insert(names[game]);
        if (coach != coaches.end())
            placed[coach->second].insert(text(lane, "athletenames") + "|" + names[game] + "|" +
                                         text(s->second, "eventtitle") + "|" +
                                         text(lane, "result") + "|" + text(lane, "place"));
    }
    for (const auto &[name, id] : coaches) {
        std::set<std::string> shown;
        for (const Row &r :
             demo.sql("name;gender;trainingtime;gamedate;gameaddr;gamename;eventname;"
                      "gameresult;gamerank;recordtype;ismain;typename",
                      traineeResultsSql(id)))
            if (games.count(text(r, "gamename"))) {
                // Joined in the same order as the keys in placed: name, game, event, mark, place.
                // A difference in any one of them, such as a mark of 2:15.30 against another time,
                // makes the two results different.
                const std::string result = text(r, "name") + "|" + text(r, "gamename") + "|" +
                                           text(r, "eventname") + "|" + text(r, "gameresult") +
                                           "|" + text(r, "gamerank");
                shown.insert(result);
                if (!placed[id].count(result))
                    faults.push_back(name + "'s results summary shows " + result +
                                     ", which no final gave");
            }
        // The other direction: a place from a final that the summary lacks.
        for (const std::string &result : placed[id])
            if (!shown.count(result))
                faults.push_back(name + "'s results summary does not show " + result);
    }
    return faults;
}

// Each login's athlete list shows a birth year on every row or on none.
Faults aListShowsTheBirthYearForAllOrNone(const DemoSet &demo) {
    Faults faults;
    // The logins differ in organisation and in the filters their lists send. The filters are a
    // ready piece of JSON that starts with a comma, so they can be put between two members, and an
    // empty one leaves the request valid.
    const struct {
        const char *phone, *orgid, *userid, *staffid, *filters;
    } logins[] = {
        {"13800138020", "DEV001", "10020", "S10020", ""},
        {"13800138031", "DEV001", "10031", "S10031", R"(,"athletetype":"12","schoolid":"SCH01")"},
        {"13800138039", "DEV002", "10039", "S10039", ""},
        {"13800138040", "DEV010", "10040", "S10040", R"(,"athletetype":"-3")"},
    };
    std::vector<std::pair<std::string, std::string>> lists; // who: the body of the question
    for (const auto &l : logins)
        lists.push_back(
            {l.phone,
             std::string(R"({"orgid":")") + l.orgid + R"(","userid":")" + l.userid +
                 R"(","mstaffid":")" + l.staffid +
                 R"(","functype":"0","functitle":"athletelist","declareflag":"3","status":"-1")" +
                 l.filters + R"(,"functionpass":""})"});
    // The administrator's view is asked for unit by unit, so that a unit whose rows differ from
    // one another is found in its own list.
    for (const Row &unit : demo.table("units"))
        if (text(unit, "OrgID") == "DEV001")
            lists.push_back(
                {"13800138000 " + text(unit, "fUnitName"),
                 R"({"orgid":"DEV001","userid":"10001","mstaffid":"S10001","functype":"0","functitle":"athletelist","declareflag":"3","status":"-1","unit":")" +
                     text(unit, "fUnitName") + R"(","functionpass":""})"});
    for (const auto &[login, body] : lists) {
        const Rows rows = demo.ask("Interface_Athlete_Info_Function", body);
        const auto shown = std::count_if(
            rows.begin(), rows.end(), [](const Row &r) { return !text(r, "birthyear").empty(); });
        // A list with no birth years, a list with all of them and an empty list pass. For a mixed
        // list, each row without a year is reported. The cast is needed because count_if gives a
        // signed number and size an unsigned one.
        if (shown > 0 && shown < long(rows.size()))
            for (const Row &r : rows)
                if (text(r, "birthyear").empty())
                    faults.push_back("the list of " + login + " shows no birth year for " +
                                     text(r, "name"));
    }
    return faults;
}

// The demo game is in progress whatever day the server runs: it began no later than today and
// ends no earlier, its entries closed before it began, its schedule lies within its days, and the
// organisation's home page counts it among the games in progress.
Faults theDemoGameIsInProgressToday(const DemoSet &demo) {
    Faults faults;
    const std::string today = dayText(demo.today);
    std::map<std::string, Row> games;
    for (const Row &g : demo.served("games"))
        games[text(g, "GameID")] = g;
    // Counts per organisation, as the home page does. An organisation without a running game reads
    // as 0 and its home page has to say so.
    std::map<std::string, int> running; // organisation: games in progress
    for (const auto &[id, g] : games)
        if (text(g, "StartDate") <= today && today <= text(g, "EndDate"))
            ++running[text(g, "OrgID")];
    for (const Row &s : demo.served("gamesports")) {
        const Row &g = games[text(s, "GameID")];
        // Entries have to close before the first day; closing on that day itself is already a
        // fault.
        if (text(s, "EntryEndDate") >= text(g, "StartDate"))
            faults.push_back(text(g, "GameName") + " " + text(s, "SportName") +
                             " takes entries until " + text(s, "EntryEndDate") +
                             ", after it begins on " + text(g, "StartDate"));
    }
    for (const Row &s : demo.served("vrs_schedules")) {
        const Row &g = games[text(s, "gameid")];
        if (text(s, "gamedate") < text(g, "StartDate") || text(g, "EndDate") < text(s, "gamedate"))
            faults.push_back(text(s, "eventtitle") + " is on " + text(s, "gamedate") +
                             ", outside " + text(g, "GameName") + "'s days");
    }
    for (const Row &login : demo.table("home_logins")) {
        // An empty staff id marks the administrator's login, the one whose page counts the
        // organisation's games.
        if (!text(login, "staffid").empty())
            continue; // a unit's home page counts the games it verifies or scores, if any
        const std::string org = text(login, "orgid");
        const Rows home = demo.ask(
            "Interface_Athlete_Enroll_Function",
            R"({"orgid":")" + org +
                R"(","userid":"","mstaffid":"S0","functype":"20","functitle":"approvetotal","functionpass":""})");
        // Both counts have to equal the number of running games worked out above, and an empty
        // answer is a fault even where that number is 0.
        for (const char *count : {"toverifygames", "toresultgames"})
            if (home.empty() || std::atoi(text(home[0], count).c_str()) != running[org])
                faults.push_back("on " + today + " the home page of " + org + " counts " +
                                 (home.empty() ? "nothing" : text(home[0], count)) + " " + count +
                                 ", " + std::to_string(running[org]) +
                                 " of its games are in progress");
    }
    // Without this, a demo with no running game would pass, since the home page's counts would
    // agree on 0.
    if (!running["DEV001"])
        faults.push_back("on " + today + " no game of the demo is in progress");
    return faults;
}

// A result that a record tab, paper or list shows at a game of the demo lies within that game's
// days, as the server's clock moves them.
Faults resultsLieWithinTheirGamesDays(const DemoSet &demo) {
    Faults faults;
    // Keyed by the game's name, because the result tables name the game and give no id.
    std::map<std::string, std::pair<std::string, std::string>> days; // game name: first, last day
    for (const Row &g : demo.served("games"))
        days[text(g, "GameName")] = {text(g, "StartDate"), text(g, "EndDate")};
    // The tables spell their members in either case.
    const auto member = [](const Row &row, const std::string &lower) {
        for (const auto &[name, value] : row.texts) {
            std::string folded = name;
            std::transform(folded.begin(), folded.end(), folded.begin(), ::tolower);
            if (folded == lower)
                return value;
        }
        return std::string();
    };
    for (const char *table : {"records_gameresults", "regreports_results", "staff_trainee_results",
                              "staff_org2_results", "sheet_results", "sheet_certificates",
                              "team_lineup", "gunstats_results"})
        for (const Row &row : demo.served(table)) {
            // Results at a game that the demo does not hold have no days to lie within and are
            // passed over.
            const auto game = days.find(member(row, "gamename"));
            // The first ten characters are the day, so a time behind it does not push a result of
            // the last day outside the game.
            const std::string day = member(row, "gamedate").substr(0, 10);
            if (game != days.end() && (day < game->second.first || game->second.second < day))
                faults.push_back(std::string(table) + " dates a result of " +
                                 text(row, text(row, "name").empty() ? "athleteid" : "name") +
                                 " at " + game->first + " " + day + ", outside its days " +
                                 game->second.first + " to " + game->second.second);
        }
    return faults;
}

// The member of a row whose name is one of these, without regard to case ("" when none).
std::string memberOf(const Row &row, std::initializer_list<const char *> names) {
    // The outer loop runs over the row, so if it has several of the wanted members, the one the
    // row lists first is returned and not the one named first by the caller.
    for (const auto &[name, value] : row.texts)
        for (const char *wanted : names)
            if (strcasecmp(name.c_str(), wanted) == 0)
                return value;
    return {};
}

// An athlete's coach is a coach with a staff record, of the athlete's sport: on his athlete page
// and on every register row, paper and answer about him.
Faults coachesTrainAthletesOfTheirSports(const DemoSet &demo) {
    Faults faults;
    // A coach can have records in several sports, and records under the same name are taken
    // together, as the rows to be checked name a coach by name.
    std::map<std::string, std::set<std::string>> sportsOf; // coach: the sports of his records
    std::map<std::string, std::string> nameOf;             // staff id: name
    for (const Row &s : demo.table("staff"))
        if (text(s, "stafftype") == "23") {
            sportsOf[text(s, "name")].insert(text(s, "sport"));
            nameOf[text(s, "staffid")] = text(s, "name");
        }
    std::map<std::string, Row> pages; // athlete id: his page
    for (const char *page : {"athletes", "org2_athletes", "guns_athletes", "gunstats_athletes"})
        for (const Row &row : demo.table(page))
            pages[text(row, "athleteid")] = row;
    // The faults already reported. An athlete may have many rows in one table, and the same fault
    // there is listed once; in another table it is listed again, since the place is part of the
    // text.
    std::set<std::string> named;
    // Judges a row against the athlete's page: the sport comes from the page and not from the row,
    // which may not have one. Rows about no known athlete are passed over.
    const auto check = [&](const Row &row, const std::string &where) {
        const auto page = pages.find(memberOf(row, {"athleteid", "fglid"}));
        if (page == pages.end())
            return;
        const std::string athlete = text(page->second, "name"), sport = text(page->second, "sport");
        for (const auto &[member, coach] : row.texts) {
            std::string folded = member;
            std::transform(folded.begin(), folded.end(), folded.begin(), ::tolower);
            // The tables and answers use these names for an athlete's coach, in various cases, so
            // the name is folded first. A row may have more than one of them, and each is checked.
            if (coach.empty() || !(folded == "coach" || folded == "curcoach" ||
                                   folded == "coachstaffname" || folded == "fxjlxm"))
                continue;
            const auto sports = sportsOf.find(coach);
            // Three outcomes: no coach record under the name, records but none in the athlete's
            // sport, or an empty text for no fault. For a coach of several sports the message
            // names the first.
            const std::string fault = sports == sportsOf.end()
                                          ? athlete + " (" + sport + ") is coached by " + coach +
                                                ", who has no coach record"
                                      : !sports->second.count(sport)
                                          ? athlete + " (" + sport + ") is coached by " + coach +
                                                ", a coach of " + *sports->second.begin()
                                          : std::string();
            if (!fault.empty() && named.insert(fault + " (" + where + ")").second)
                faults.push_back(fault + " (" + where + ")");
        }
        const std::string id = text(row, "coachstaffid"),
                          coach = memberOf(row, {"coach", "fxjlxm"});
        // The id and the name have to belong to the same person. The check is skipped where either
        // is missing or where the id is not that of a coach in the staff table.
        if (!id.empty() && !coach.empty() && nameOf.count(id) && nameOf[id] != coach)
            faults.push_back(athlete + "'s coach " + coach + " has the staff id " + id + " of " +
                             nameOf[id] + " (" + where + ")");
    };
    // The stored tables and the rows of the prepared answers go through the same check, so a coach
    // corrected in one and not in the other is found. The table or file name tells them apart in
    // the fault.
    for (const auto &[table, rows] : demo.tables())
        for (const Row &row : rows)
            check(row, table);
    for (const auto &[file, row] : demo.answerRows())
        check(row, file);
    return faults;
}

// The identity-check papers of a game (its log and the summaries per operator and per athlete) as
// the report library asks for them, of a sport or of every sport (""), of a day or of every day
// (""); the statement and the members it asks for.
std::pair<std::string, std::string> verificationSql(int report, const std::string &sport,
                                                    const std::string &day) {
    // The part the three papers have in common, fixed to game 7 and checks of type 30. The filters
    // are appended after it in the order sport, day, which decides the wording of the final
    // statement.
    std::string where = " from tbAthlete_VerifyLog a left outer join tbAthlete_info b on "
                        "a.OrgID=b.OrgID and a.AthleteID=b.fGlid left outer join Info_Staff c on "
                        "a.OrgID=c.OrgID and a.StaffID=c.StaffID where a.OrgID='DEV001' and "
                        "a.GameID=7 and a.VerifyType=30";
    if (!sport.empty())
        where += " and b.fCSXM='" + sport + "'";
    if (!day.empty())
        where += " and left(a.VerifyTime,10)='" + day + "'";
    // The time of day is cut from the end of VerifyTime: of "2026-12-27 08:15:30.000" the last 12
    // characters are "08:15:30.000", and their first 8 are "08:15:30". A check counts as one by
    // finger when its text has "指" and not "证件".
    const std::string counts =
        "min(substring(right(a.VerifyTime,12),1,8)) as VerifyTimeStart,max(substring(right(a."
        "VerifyTime,12),1,8)) as VerifyTimeEnd,count(*) as Counts,sum(case when "
        "charindex('指',a.Finger)>0 and charindex('证件',a.Finger)=0 then 1 else 0 end) as "
        "Counts_Finger,sum(case when a.Result>0 then 1 else 0 end) as Counts_OK";
    const std::string countFields =
        "CurDate;VerifyTimeStart;VerifyTimeEnd;Counts;Counts_Finger;Counts_IDCard;Counts_Photo;"
        "Counts_OK;Remark";
    // 0 is the log with one row per check, 1 groups by sport, day, operator and athlete, and other
    // values group by sport, unit, athlete and day. In the grouped papers the name and sex are
    // wrapped in min because they are not grouped by.
    switch (report) {
    case 0:
        return {"select b.fXM,b.fDBDW,b.fCSXM,b.fXB,left(a.VerifyTime,19) as VerifyTime,"
                "left(a.VerifyTime,10) as CurDate,a.Finger,(case when a.Result=0 then '失败' "
                "else '成功' end) as Result,c.Name as StaffName,a.Remark" +
                    where +
                    (day.empty() ? " order by left(a.VerifyTime,10) desc,a.ID desc"
                                 : " order by b.fCSXM,a.ID desc"),
                "StaffName;VerifyTime;fxm;fxb;fDBDW;finger;Result;Remark;CurDate;fCSXM"};
    case 1:
        return {"select b.fCSXM,left(a.VerifyTime,10) as CurDate,c.Name as StaffName,a.AthleteID,"
                "min(b.fXM) as fXM,min(b.fXB) as fXB,min(b.fDBDW) as fDBDW," +
                    counts + where +
                    " group by b.fCSXM,left(a.VerifyTime,10),c.Name,a.AthleteID order by "
                    "b.fCSXM,left(a.VerifyTime,10) desc,c.Name,max(substring(right(a.VerifyTime,"
                    "12),1,8)) desc",
                "StaffName;fxm;fxb;fDBDW;" + countFields + ";fCSXM"};
    default:
        return {"select b.fCSXM,b.fDBDW,a.AthleteID,min(b.fXM) as fXM,min(b.fXB) as fXB,"
                "left(a.VerifyTime,10) as CurDate," +
                    counts + where +
                    " group by b.fCSXM,b.fDBDW,a.AthleteID,left(a.VerifyTime,10) order by "
                    "b.fCSXM,b.fDBDW,min(b.fXM),left(a.VerifyTime,10) desc",
                "fxm;fxb;fDBDW;" + countFields + ";fCSXM"};
    }
}

// Every paper of the demo game's identity checks answers the checks its log holds, on any day:
// the log of athletics on every day, of every sport today and yesterday and of athletics on each
// of the game's days so far, each with a check on every one of those days; the log lists each
// check, and the summaries count them all, per operator or per athlete and day, no more passed
// than tried, the first check no later than the last.
Faults verificationPapersAnswerTheirChecks(const DemoSet &demo) {
    Faults faults;
    const std::string today = dayText(demo.today),
                      yesterday = dayText(demo.today - std::chrono::days(1));
    std::string first;
    for (const Row &g : demo.served("games"))
        if (text(g, "GameID") == "7")
            first = text(g, "StartDate");
    // The checks as the log holds them, its checks of today dated by the clock.
    std::vector<std::pair<std::string, std::string>> checks; // day, sport
    for (const Row &c : demo.served("verifylog"))
        if (text(c, "GameID") == "7" && text(c, "VerifyType") == "30")
            checks.emplace_back(text(c, "today") == "1" ? today : text(c, "CurDate"),
                                text(c, "fCSXM"));
    std::vector<std::pair<std::string, std::string>> asked{
        {"田径", ""}, {"", today}, {"", yesterday}};
    // Runs from two days ago to today. Days before the game's start are left out, as the game
    // could have no checks then.
    for (auto day = demo.today - std::chrono::days(2); day <= demo.today;
         day += std::chrono::days(1))
        if (dayText(day) >= first)
            asked.emplace_back("田径", dayText(day));
    const char *const kinds[] = {"log", "summary per operator", "summary per athlete"};
    for (const auto &[sport, day] : asked) {
        const auto held = std::count_if(checks.begin(), checks.end(), [&](const auto &c) {
            return (sport.empty() || c.second == sport) && (day.empty() || c.first == day);
        });
        const std::string what = "the game's " + (sport.empty() ? std::string("checks") : sport) +
                                 (day.empty() ? " of every day" : " of " + day);
        // Today may still be without checks; an earlier day or the whole log may not. This keeps
        // the comparison below from passing on 0 against 0.
        if (held == 0 && day != today)
            faults.push_back("on " + today + " the log holds none of " + what);
        for (int report = 0; report < 3; ++report) {
            const auto [statement, titles] = verificationSql(report, sport, day);
            const Rows rows = demo.sql(titles, statement);
            long counted = 0;
            for (const Row &r : rows) {
                // A row of the log stands for one check, a row of a summary for as many as its
                // Counts says.
                const long n = report == 0 ? 1 : std::atol(text(r, "Counts").c_str());
                counted += n;
                // The name and, where a day was asked for, the date apply to all three papers. The
                // other conditions apply to the summaries: at least one check, no more passed than
                // tried, and a start that is present and not after the end. The times can be
                // compared as text because they have a fixed width.
                if (text(r, "fxm").empty() || (!day.empty() && text(r, "CurDate") != day) ||
                    (report > 0 && (n < 1 || std::atol(text(r, "Counts_OK").c_str()) > n ||
                                    text(r, "VerifyTimeStart").empty() ||
                                    text(r, "VerifyTimeEnd") < text(r, "VerifyTimeStart"))))
                    faults.push_back("on " + today + " the " + kinds[report] + " of " + what +
                                     " has the row " + text(r, "fxm") + " " + text(r, "CurDate") +
                                     " " + text(r, "Counts") + " " + text(r, "VerifyTimeStart") +
                                     "-" + text(r, "VerifyTimeEnd"));
            }
            if (counted != held)
                faults.push_back("on " + today + " the " + kinds[report] + " of " + what +
                                 " answers " + std::to_string(counted) + " checks, the log holds " +
                                 std::to_string(held));
        }
    }
    return faults;
}

// ---- The table of rules, each with the fault it is shown to name.

struct Rule {
    const char *name;
    Faults (*check)(const DemoSet &);
    void (*plant)(FixtureCopy &);
    // Searched for as part of a fault's text, so changing the wording of a rule's message means
    // changing this too.
    const char *named; // a text of the fault the planted one gives
};

// The rows are used twice: the rules have to find nothing in the real fixtures, and each has to
// name its planted fault in a copy. Texts below that quote dates fit the day 2026-12-28, for which
// the copy is loaded. A rule may appear more than once, with a different fault to name each time.
const Rule kRules[] = {
    {"the entry page offers a unit's registered athletes", entryOffersTheUnitsRegisteredAthletes,
     [](FixtureCopy &c) {
         // The athlete's page stays registered while his entry row goes, so the second pass of the
         // rule has to miss him.
         c.remove("entry_athletes", {{"athleteid", "A1010"}});
     },
     "does not offer 邓子健"},
    {"start lists hold their event's entrants", startListsHoldTheEventsEntrants,
     [](FixtureCopy &c) {
         c.set("vrs_lanes", {{"scheduleid", "101"}, {"athletenames", "赵磊"}}, "athletenames",
               "蒋文博");
     },
     "holds 蒋文博 of 第一中学"},
    {"a final holds the heats' placed and places follow marks",
     laterRoundsFollowThePlacesOfTheEarlier,
     [](FixtureCopy &c) {
         // Emptying the heat's results and places together leaves its athletes without a mark, so
         // for the rule the heat did not place them although the final still holds them.
         c.change("vrs_lanes", {{"scheduleid", "101"}, {"heatno", "2"}},
                  [](rapidjson::Value &lane, auto &) {
                      for (const char *member : {"result", "heatplace", "place"})
                          lane[member].SetString("");
                  });
         c.set("vrs_lanes", {{"scheduleid", "104"}, {"athletenames", "张小明"}}, "place", "");
     },
     "whom the heats (101) did not place"},
    {"a round's results follow its trials and marks", roundResultsFollowTheirTrialsAndMarks,
     [](FixtureCopy &c) {
         // The bars are left as they are, so what they make, 1.60 for 周敏, no longer agrees with
         // the 1.55 written here.
         c.change("vrs_lanes", {{"scheduleid", "102"}}, [](rapidjson::Value &lane, auto &) {
             lane["result"].SetString("1.55");
             lane["heatplace"].SetString("");
             lane["place"].SetString("");
         });
     },
     "女子甲组跳高 (102) gives 周敏 of 第二中学 the mark 1.55, the bars make 1.60"},
    {"equal best distances are parted by the next marks", roundResultsFollowTheirTrialsAndMarks,
     [](FixtureCopy &c) {
         // 6.92 as 李强's best, 6.47 behind his 6.88: the next mark makes 陈杰 second, no tie.
         c.change("vrs_lanes", {{"scheduleid", "103"}, {"athletenames", "陈杰"}},
                  [](rapidjson::Value &lane, auto &) {
                      // The trial and the result are changed together so that the mark still
                      // follows from the trials, and it is the place that the rule has to object
                      // to.
                      lane["trial3"].SetString("6.92");
                      lane["result"].SetString("6.92");
                      lane["heatplace"].SetString("1");
                      lane["place"].SetString("1");
                  });
     },
     "places 陈杰 of 第二中学 (6.92) heatplace 1, the marks make 2"},
    {"result lists come in place order", resultListsComeInPlaceOrder,
     [](FixtureCopy &c) {
         c.edit("Interface_VRS_Arrange_Func.results.json", [](rapidjson::Document &doc) {
             for (auto &route : doc["routes"].GetArray())
                 if (route.HasMember("select") && route["select"].HasMember("compute") &&
                     std::string(route["functitle"].GetString()) == "get_event_resultlist") {
                     // Without the computed order, the route sorts by lane number instead, and the
                     // places come out mixed. SetArray empties the existing order before the new
                     // member is added, and PushBack needs the allocator of the same document.
                     route["select"].RemoveMember("compute");
                     route["select"]["order"].SetArray().PushBack("laneno", doc.GetAllocator());
                 }
         });
     },
     "after place"},
    {"a coach trains athletes of his sport and has a record", coachesTrainAthletesOfTheirSports,
     [](FixtureCopy &c) {
         // Two faults in two different members, one in coach and one in curcoach. The test asks
         // for the first by name.
         c.set("athletes", {{"athleteid", "A20002"}}, "coach", "刘海");
         c.set("athletes", {{"athleteid", "A20004"}}, "curcoach", "李教练");
     },
     "钱思雨 (游泳) is coached by 刘海, who has no coach record (athletes)"},
    {"one number for each athlete at a game", oneNumberPerAthletePerGame,
     [](FixtureCopy &c) {
         // Just this lane gets the new number; the athlete's other rows keep 0305, so he ends up
         // with two.
         c.set("vrs_lanes", {{"scheduleid", "103"}, {"athletenames", "陈杰"}}, "athletenumbers",
               "1015");
     },
     "陈杰 of 第二中学 has the numbers 0305 1015"},
    {"the entry fees are the rules page's", entryFeesAreTheRulesFees,
     [](FixtureCopy &c) {
         // The rules page changes and the slots keep their fees, so the fee wanted is now 30 and
         // the one shown is not.
         c.set("games", {{"GameID", "7"}}, "FeeSolo", "30");
     },
     "the rules say 30"},
    {"the home pages' deadlines are the registration years'", homeDeadlinesAreTheRegistrationYears,
     [](FixtureCopy &c) {
         // Takes the first join out of each route, and the home page then has an empty deadline,
         // which shows in the named text as the gap after declareend.
         c.edit("Interface_Athlete_Enroll_Function.home.json", [](rapidjson::Document &doc) {
             for (auto &route : doc["routes"].GetArray())
                 route["select"]["join"].Erase(route["select"]["join"].Begin());
         });
     },
     "says declareend , the registration year's SBEndDate is 2027-01-18"},
    {"the registration periods follow the clock", registrationPeriodsFollowTheClock,
     [](FixtureCopy &c) {
         // Without "moving" the periods stay on their written dates, and the flag no longer fits
         // them. The named text has two spaces after DEV001 because the unit of that login is
         // empty.
         c.edit("tables.registration.json",
                [](rapidjson::Document &doc) { doc.RemoveMember("moving"); });
     },
     "on 2026-12-28 the home page of DEV001  says isdeclaretime 1, the registration year's "
     "period runs 2026-01-10 to 2026-03-31"},
    {"a round's wind is that of its only heat", aRoundsWindIsThatOfItsOnlyHeat,
     [](FixtureCopy &c) {
         // Item 101 has two heats, so the rule wants an empty wind there.
         c.set("vrs_schedules", {{"scheduleid", "101"}}, "wind", "+0.8");
     },
     "(101) of 2 heats shows the wind +0.8"},
    {"an athlete's page agrees with his record tabs", athletePagesAgreeWithTheirRecordTabs,
     [](FixtureCopy &c) {
         c.remove("records_family", {{"athleteid", "A10011"}});
     },
     "钱思远's page names his parent 钱国栋"},
    {"a resume lies within its record", resumesLieWithinTheirRecords,
     [](FixtureCopy &c) {
         // The start is cut to "2019-09" and compared with "2020-03". The end date in the
         // selection picks out this one stint of the athlete.
         c.set("regreports_resumes", {{"athleteid", "A10006"}, {"EndTime", "2021-07-01"}},
               "StartTime", "2019-09-01");
     },
     "赵一鸣's printed resume has him train from 2019-09-01, before his 从训时间 2020-03"},
    {"a coach's trainee list holds his entrants", traineeListsHoldTheCoachesEntrants,
     [](FixtureCopy &c) {
         c.set("athletes", {{"athleteid", "A10028"}}, "coachstaffid", "20001");
     },
     "刘芳's trainee list does not hold 陈静"},
    {"a coach's results summary holds his trainees' places", traineeResultsHoldTheFinalsPlaces,
     [](FixtureCopy &c) {
         // The lane gets a new mark while the coach's summary keeps its own, so the result
         // expected from the final is missing from the summary.
         c.set("vrs_lanes", {{"scheduleid", "105"}, {"athletenames", "周敏"}}, "result", "2:15.30");
     },
     "李明's results summary does not show 周敏|演示市第十届运动会|女子甲组800米|2:15.30|1"},
    {"a list shows the birth year for all or none", aListShowsTheBirthYearForAllOrNone,
     [](FixtureCopy &c) {
         c.change("gunstats_athletes", {{"athleteid", "G30002"}},
                  [](rapidjson::Value &row, auto &) {
                      row["birthyear"].SetString("");
                      row["birthday"].SetString("");
                  });
     },
     "the list of 13800138040 shows no birth year for 周若彤"},
    {"the demo game is in progress today", theDemoGameIsInProgressToday,
     [](FixtureCopy &c) {
         // The game stays on its written days when nothing moves them, and 2026-12-28 is not among
         // them.
         c.edit("tables.params.json", [](rapidjson::Document &doc) { doc.RemoveMember("moving"); });
     },
     "no game of the demo is in progress"},
    {"the identity-check papers answer their checks", verificationPapersAnswerTheirChecks,
     [](FixtureCopy &c) {
         c.edit("APP_Open_Sql.verify.json", [](rapidjson::Document &doc) {
             auto &routes = doc["routes"];
             // Erase returns the element after the removed one, so the iterator advances by hand
             // only when nothing was removed, and End is read afresh each time. The text matches
             // statements that filter by day without a sport; with a sport, "and b.fCSXM" follows
             // the type instead.
             for (auto it = routes.Begin(); it != routes.End();)
                 it = std::string(it->operator[]("capture")["sqlstr"].GetString())
                                  .find("VerifyType=30 and left") != std::string::npos
                          ? routes.Erase(it)
                          : it + 1;
         });
     },
     "on 2026-12-28 the log of the game's checks of 2026-12-27 answers 0 checks, the log holds 4"},
    {"a game's results lie within its days", resultsLieWithinTheirGamesDays,
     [](FixtureCopy &c) {
         // The row keeps its date and gets the name of a demo game, so the date now has to lie
         // within that game's days.
         c.set("staff_trainee_results", {{"name", "杨子豪"}}, "gameName", "演示市第十届运动会");
     },
     "a result of 杨子豪 at 演示市第十届运动会"},
};

std::string listed(const Faults &faults) {
    std::string text;
    // Prints the first twelve faults and then the number left over: of 15 faults, 12 are listed
    // and "3 more" follows.
    for (size_t i = 0; i < faults.size() && i < 12; ++i)
        text += "\n  " + faults[i];
    if (faults.size() > 12)
        text += "\n  … " + std::to_string(faults.size() - 12) + " more";
    return text;
}

TEST(DemoRules, HoldOverAllOfTheFixtures) {
    DemoSet demo;
    std::string error;
    // A failed load ends the test here, since the rules would otherwise run over an incomplete
    // demo. The rules below use EXPECT, so one that fails does not hide the ones after it.
    ASSERT_TRUE(demo.load(kFixtures, devserver::localToday(), error)) << error;
    for (const Rule &rule : kRules) {
        const Faults faults = rule.check(demo);
        EXPECT_TRUE(faults.empty()) << rule.name << ":" << listed(faults);
    }
}

// The rules that read the days hold on days far from the fixtures' own.
TEST(DemoRules, HoldOnAnyDay) {
    // A leap day, the last day of a year and a day some years on: dates moved across the end of a
    // month or year are where a text comparison or a shift of days would go wrong.
    for (const auto today : {day(2024, 2, 29), day(2025, 12, 31), day(2031, 7, 1)}) {
        DemoSet demo;
        std::string error;
        ASSERT_TRUE(demo.load(kFixtures, today, error)) << error;
        // The function names turn into pointers in this list. A new rule that depends on the clock
        // has to be added here as well as to kRules to be tried on these days.
        for (const auto rule :
             {theDemoGameIsInProgressToday, resultsLieWithinTheirGamesDays,
              registrationPeriodsFollowTheClock, verificationPapersAnswerTheirChecks}) {
            const Faults faults = rule(demo);
            EXPECT_TRUE(faults.empty()) << dayText(today) << ":" << listed(faults);
        }
    }
}

TEST(DemoRules, EachNamesAFaultPlantedInACopyOfTheFixtures) {
    for (const Rule &rule : kRules) {
        SCOPED_TRACE(rule.name);
        // A new copy for each rule keeps one planted fault from showing up in the next rule's run
        // and leaves the real fixtures untouched.
        FixtureCopy copy(kFixtures);
        rule.plant(copy);
        DemoSet demo;
        std::string error;
        // The day is fixed, unlike in the first test, because several of the named texts quote
        // dates that follow from it.
        ASSERT_TRUE(demo.load(copy.folder, day(2026, 12, 28), error)) << error;
        const Faults faults = rule.check(demo);
        // It is enough that one fault contains the named text. A planted change may cause further
        // faults of the same rule, and they are printed if the expected one is absent.
        EXPECT_TRUE(std::any_of(
            faults.begin(), faults.end(),
            [&](const std::string &f) { return f.find(rule.named) != std::string::npos; }))
            << "planted: " << rule.named << "; named:" << listed(faults);
    }
}

} // namespace
