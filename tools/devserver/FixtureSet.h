#pragma once
// Answers read from JSON fixture files, one or more files per server function (see README.md).
#include "Protocol.h"

#include <map>

namespace devserver {

// What an answer's placeholders stand for: ${host}, ${port}, ${now} and ${now:FORMAT}.
struct Placeholders {
    std::string host;
    int port = 0;
};

class FixtureSet {
public:
    // Loads every *.json file of the folder; false with the file and the reason on the first bad
    // one.
    bool load(const std::string &folder, std::string &error);
    size_t functionCount() const { return routes_.size(); }
    // The most specific matching route's answer; nullopt when no route of the function matches.
    std::optional<fake::Answer> answer(const fake::Received &request,
                                       const Placeholders &values) const;

private:
    struct Route {
        std::string functitle, functype;
        std::vector<std::pair<std::string, std::string>> match, contains;
        std::vector<std::string> suffix;
        std::string answer; // JSON text of the route's "answer" object
        std::string source; // file name, for error messages
        size_t specificity() const;
    };
    bool loadFile(const std::string &path, std::string &error);
    std::map<std::string, std::vector<Route>> routes_; // by function name
};

} // namespace devserver
