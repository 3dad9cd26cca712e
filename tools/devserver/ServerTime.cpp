/*
 * Shifts a time by days or months and writes a time out by a format of letter runs, both on the
 * local clock. Each function breaks the time into calendar fields with localtime_r; the shift
 * edits those fields and has mktime turn them back into a time. The formatter walks the format run
 * by run, remembering only whether an "m" would now mean minutes.
 */
#include "ServerTime.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace devserver {
namespace {

// Pads with zeros but never cuts: 7 at width 2 is "07", 123 stays "123".
std::string number(int value, size_t width) {
    std::string text = std::to_string(value);
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

int daysInMonth(int year, int month) { // month 0 to 11
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 1 && leap ? 29 : kDays[month];
}

} // namespace

std::chrono::system_clock::time_point shiftedTime(std::chrono::system_clock::time_point when,
                                                  int amount, char unit) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm t{};
    localtime_r(&seconds, &t);
    if (unit == 'm') {
        // Months are counted from January 1900 so that a shift can cross years: December 2025 is
        // 125 * 12 + 11 = 1511, and one more gives 1512, year 126 and month 0.
        const int months = t.tm_year * 12 + t.tm_mon + amount;
        t.tm_year = months / 12;
        t.tm_mon = months % 12;
        // January 31 plus one month becomes February 28 or 29; unclamped, mktime would roll it
        // over into March.
        t.tm_mday = std::min(t.tm_mday, daysInMonth(t.tm_year + 1900, t.tm_mon));
    } else {
        // The day may leave the month's range, as mktime normalizes it: May 33 becomes June 2.
        t.tm_mday += amount;
    }
    t.tm_isdst = -1; // the clock of that day, summer time or not
    // time_t holds whole seconds, so the fraction is set aside and added back.
    const auto rest = when - std::chrono::system_clock::from_time_t(seconds);
    return std::chrono::system_clock::from_time_t(std::mktime(&t)) + rest;
}

std::string formatServerTime(const std::string &format,
                             std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    const int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() %
        1000);
    std::tm t{};
    localtime_r(&seconds, &t);

    std::string out;
    // In "yyyy-mm-dd hh:mm" the first "mm" is the month and the second the minutes, because an
    // hour came just before it.
    bool afterHour = false;
    for (size_t i = 0; i < format.size();) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i])));
        // Quoted text is copied without its quotes and leaves afterHour alone; with no closing
        // quote the rest of the format is literal.
        if (c == '\'' || c == '"') {
            const size_t end = format.find(format[i], i + 1);
            out += format.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? format.size() : end + 1;
            continue;
        }
        size_t n = 1;
        while (i + n < format.size() &&
               std::tolower(static_cast<unsigned char>(format[i + n])) == c)
            ++n;
        const size_t width = n >= 2 ? 2 : 1;
        switch (c) {
        case 'y':
            out += n >= 3 ? number(t.tm_year + 1900, 4) : number((t.tm_year + 1900) % 100, 2);
            break;
        case 'm':
            out += number(afterHour ? t.tm_min : t.tm_mon + 1, width);
            break;
        case 'd':
            out += number(t.tm_mday, width);
            break;
        case 'h':
            out += number(t.tm_hour, width);
            break;
        case 'n':
            out += number(t.tm_min, width);
            break;
        case 's':
            out += number(t.tm_sec, width);
            break;
        case 'z':
            // At 7 ms "zzz" gives "007" and "z" gives "7".
            out += number(ms, n >= 3 ? 3 : 1);
            break;
        default:
            out += format.substr(i, n);
        }
        // Separators such as ":" keep the flag, while a field letter other than "h" clears it.
        if (std::isalpha(static_cast<unsigned char>(c)) &&
            std::string("ymdhnsz").find(c) != std::string::npos)
            afterHour = c == 'h';
        i += n;
    }
    return out;
}

} // namespace devserver
