#pragma once
// The "total" effect: the places, best marks and trial counts of a heat, a round or a field event,
// worked out from the marks its rows hold, as the results service totals them when marks are saved
// and when a round is confirmed (see README.md).
#include "Tables.h"

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

namespace devserver {

// A mark as a number to rank: the seconds of a time ("1:05.3" is 65.3, "1:02:03.5" 3723.5) or the
// metres of a distance; nullopt for a code such as DQ or NM, an empty box and anything else.
std::optional<double> markValue(const std::string &mark);

struct TotalSpec {
    std::string mark;    // the member that holds each row's mark
    bool higher = false; // a higher mark is better (distances, heights); else a lower one (times)
    // Each place member with the members whose values part its rankings: a heat's places by
    // "heatno", a round's over all rows.
    std::vector<std::pair<std::string, std::vector<std::string>>> places;
    // The mark is the best of these members of the row (the trials of a throw or jump); equal best
    // marks are parted by the next best, then the third and so on.
    std::vector<std::string> trials;
    std::string noMark; // the mark of trials, or bars, tried without a mark ("NM")
    // The bar heights of a height event, rows of another table: the mark is the highest height
    // cleared, and each bar row gets its counts of attempts and failures.
    struct Bars {
        std::string from;
        std::vector<std::string> match; // the members a bar row shares with its result row
        std::string height;
        std::vector<std::string> trials;
        std::string cleared, failed, passed;
        std::string attempts, failures; // the members that get the counts ("" for none)
        int decimals = -1;              // of the height written as the mark; -1 as the bar has it
        bool countback = false; // equal heights part by the fewer failures at the height, then
                                // by the fewer failures up to it
        // A jump-off for first place: the bars of a heat (the rows sharing `heat`) in the order of
        // their `order` numbers; the first that is not above every one before starts it, and
        // from it on the bars part only the athletes tied for first.
        struct JumpOff {
            std::string order;
            std::vector<std::string> heat;
        };
        std::optional<JumpOff> jumpOff;
    };
    std::optional<Bars> bars;
};

// Reads the members of a "total" effect beside its table and filter; false with the reason.
bool readTotal(const rapidjson::Value &effect, TotalSpec &spec, std::string &error);

// Totals the rows of `table` that match the filter; false with a message when a table's bound
// refuses what it writes.
bool runTotal(const TotalSpec &spec, TableStore &tables, const std::string &table,
              const Filter &filter, std::string &error);

} // namespace devserver
