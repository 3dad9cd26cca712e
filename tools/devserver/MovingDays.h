#pragma once
// Dates that follow the server's clock. A fixture names a day of its own and the rows whose dates
// belong to it (the demo game's: its days, its entry period, its schedule); when the server
// loads, those dates move by the days from that day to the server's, so that the fixture's day
// is always today and the fixture files stay as they are.
#include "TableRoute.h"

#include <chrono>
#include <string>
#include <vector>

namespace devserver {

struct MovingRows {
    std::string table;
    Pairs where;                      // the rows whose dates move
    std::vector<std::string> members; // the members that hold them
};

struct MovingDays {
    std::chrono::sys_days day; // the fixture's today
    std::vector<MovingRows> rows;
};

// Every date of the text moved by `days`: "2026-05-20" (and "2026-05-20 15:32"), and "20260520"
// where its eight digits stand between no other digits (a file name's day); anything that is no
// date stays as it is.
std::string movedDates(const std::string &text, int days);

// {"day": "yyyy-mm-dd", "rows": [{"table": ..., "where": {...}, "members": [...]}, ...]}; false
// with the reason on another shape.
bool readMovingDays(const rapidjson::Value &value, MovingDays &out, std::string &error);

// Today on the server's local clock.
std::chrono::sys_days localToday();

} // namespace devserver
