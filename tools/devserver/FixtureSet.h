#pragma once
// Answers read from JSON fixture files, one or more files per server function, with the tables
// that stateful routes read and change (see README.md).
#include "MovingDays.h"
#include "NamedRegex.h"
#include "Protocol.h"
#include "TableRoute.h"

#include <map>
#include <memory>
#include <mutex>

namespace devserver {

class FixtureSet {
public:
    FixtureSet();
    ~FixtureSet();
    FixtureSet(FixtureSet &&) noexcept;
    FixtureSet &operator=(FixtureSet &&) noexcept;

    // Loads every *.json file of the folder; false with the file and the reason on the first bad
    // one.
    bool load(const std::string &folder, std::string &error);
    // The day the fixtures' moving dates and ${now} take as today (the server's local day by
    // default); set before load.
    void setToday(std::chrono::sys_days today) { today_ = today; }
    size_t functionCount() const { return routes_.size(); }
    // The most specific matching route's answer, after its effects on the tables; nullopt when
    // no route of the function matches. Safe to call from several server threads.
    std::optional<fake::Answer> answer(const fake::Received &request,
                                       const Placeholders &values) const;
    // The rows of a table as they stand (none when no fixture declares it), for the tests.
    std::vector<Row> rows(const std::string &table) const;

private:
    struct Capture {
        std::string member;
        NamedRegex regex;
    };
    struct Route {
        std::string functitle, functype;
        Pairs match, contains;
        std::vector<Capture> captures;
        std::vector<std::string> suffix;
        std::vector<std::string> needs; // the body members its answer and effects read
        TableRoute table;
        std::string answer; // JSON text of the route's "answer" object
        std::string source; // file name, for error messages
        size_t specificity() const;
    };
    struct State {
        std::mutex mutex; // one request at a time reads and changes the tables
        TableStore tables;
    };
    bool loadFile(const std::string &path, std::string &error);
    bool readTables(const rapidjson::Value &tables, const std::string &source, std::string &error);
    bool readViews(const rapidjson::Value &views, const std::string &source, std::string &error);
    bool moveDates(std::string &error);
    bool readRoute(const rapidjson::Value &r, Route &route, std::string &error);
    bool matches(const Route &route, const RequestView &request,
                 std::map<std::string, std::string> &captures) const;
    fake::Answer respond(const Route &route, Scope &scope) const;
    std::optional<fake::Answer> respondFirst(
        const std::vector<std::pair<const Route *, std::map<std::string, std::string>>> &routes,
        const RequestView &request, const Placeholders &values) const;

    std::map<std::string, std::vector<Route>> routes_;       // by function name
    std::map<std::string, std::string> tableSources_;        // the file that declares each table
    std::vector<std::pair<std::string, MovingDays>> moving_; // by the file that declares them
    std::optional<std::chrono::sys_days> today_;
    Views views_;
    // each view's file and the tables it reads
    std::map<std::string, std::pair<std::string, std::set<std::string>>> viewTables_;
    std::unique_ptr<State> state_;
};

} // namespace devserver
