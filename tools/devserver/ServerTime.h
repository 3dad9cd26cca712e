#pragma once
// The server's time as text in the client's format language ("yyyy-mm-dd hh:nn:ss").
#include <chrono>
#include <string>

namespace devserver {

// Letters: yyyy/yy year, m/mm month (minutes right after an hour), d/dd day, h/hh hour,
// n/nn minute, s/ss second, zzz milliseconds; text in quotes and every other sign as written.
std::string formatServerTime(const std::string &format, std::chrono::system_clock::time_point when);

// The same local time `amount` days (unit 'd') or months (unit 'm') away; a day the month does
// not have becomes its last day (31 March less one month is 28 or 29 February).
std::chrono::system_clock::time_point shiftedTime(std::chrono::system_clock::time_point when,
                                                  int amount, char unit);

} // namespace devserver
