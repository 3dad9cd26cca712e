/*
 * Scans text for calendar dates and rewrites them a number of days later or earlier, and reads the
 * JSON that says which table rows get this. The scan tries a date at each position through dateAt,
 * which accepts only days that exist; written then puts the moved day back in the form it was
 * found in. The JSON reader uses the same date check for its own day. Nothing is kept between
 * calls.
 */
#include "MovingDays.h"

#include "FixtureJson.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <optional>

namespace devserver {
namespace {

// Text that ends too early counts as a failure, so a negated call also holds at the end of the
// text.
bool digits(const std::string &text, size_t at, size_t count) {
    if (at + count > text.size())
        return false;
    for (size_t i = at; i < at + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// Without the ok() check 2026-02-30 would silently turn into March 2 in the conversion to
// sys_days.
std::optional<std::chrono::sys_days> dayOf(int y, unsigned m, unsigned d) {
    const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(m),
                                          std::chrono::day(d)};
    if (!day.ok())
        return std::nullopt;
    return std::chrono::sys_days(day);
}

std::string written(std::chrono::sys_days day, bool dashes) {
    const std::chrono::year_month_day ymd(day);
    char text[16];
    std::snprintf(text, sizeof text, dashes ? "%04d-%02u-%02u" : "%04d%02u%02u", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()));
    return text;
}

// The date written at `at` ("yyyy-mm-dd" or eight digits) and its length; nullopt when none.
std::optional<std::pair<std::chrono::sys_days, size_t>> dateAt(const std::string &text, size_t at) {
    // A digit just before means this position lies inside a longer number, so "120260520" yields
    // no date from its second digit on.
    if (at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])))
        return std::nullopt;
    const auto number = [&](size_t from, size_t count) {
        return std::stoi(text.substr(from, count));
    };
    // The length test comes before text[at + 4] and text[at + 7] are read. A well-formed but
    // impossible day such as "2026-13-01" falls through and ends as no date.
    if (digits(text, at, 4) && at + 10 <= text.size() && text[at + 4] == '-' &&
        digits(text, at + 5, 2) && text[at + 7] == '-' && digits(text, at + 8, 2) &&
        !digits(text, at + 10, 1))
        if (const auto day = dayOf(number(at, 4), number(at + 5, 2), number(at + 8, 2)))
            return std::pair{*day, size_t(10)};
    if (digits(text, at, 8) && !digits(text, at + 8, 1))
        if (const auto day = dayOf(number(at, 4), number(at + 4, 2), number(at + 6, 2)))
            return std::pair{*day, size_t(8)};
    return std::nullopt;
}

} // namespace

// Text outside a date is copied one character at a time, while a date is skipped whole so its
// parts are not examined again. With days = 15, "log20260520.txt" becomes "log20260604.txt".
std::string movedDates(const std::string &text, int days) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (const auto date = dateAt(text, i)) {
            out += written(date->first + std::chrono::days(days), date->second == 10);
            i += date->second;
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool readMovingDays(const rapidjson::Value &value, MovingDays &out, std::string &error) {
    // Filled in before the checks so that a bare "return false" below already has its reason. It
    // is not cleared on success, so callers must go by the result.
    error = "\"moving\" is {\"day\": \"yyyy-mm-dd\", \"rows\": [{\"table\": name, \"where\": "
            "{...}, \"members\": [names]}]}";
    if (!value.IsObject() || !onlyKnownMembers(value, {"day", "rows"}, "\"moving\"", error) ||
        !value.HasMember("day") || !value["day"].IsString() || !value.HasMember("rows") ||
        !value["rows"].IsArray())
        return false;
    const std::string day = value["day"].GetString();
    const auto date = day.size() == 10 ? dateAt(day, 0) : std::nullopt;
    if (!date)
        return false;
    out.day = date->first;
    for (const auto &r : value["rows"].GetArray()) {
        // Filled in place, so a failure further down leaves out with the rows read so far.
        MovingRows &rows = out.rows.emplace_back();
        if (!r.IsObject() ||
            !onlyKnownMembers(r, {"table", "where", "members"}, "moving rows", error) ||
            !r.HasMember("table") || !r["table"].IsString() || !readPairs(r, "where", rows.where) ||
            !r.HasMember("members") || !r["members"].IsArray() || r["members"].Empty())
            return false;
        rows.table = r["table"].GetString();
        for (const auto &m : r["members"].GetArray()) {
            if (!m.IsString())
                return false;
            rows.members.emplace_back(m.GetString());
        }
    }
    return true;
}

std::chrono::sys_days localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // tm counts years from 1900 and months from 0. The dereference relies on localtime_r having
    // filled in a real day.
    return *dayOf(t.tm_year + 1900, unsigned(t.tm_mon + 1), unsigned(t.tm_mday));
}

} // namespace devserver
