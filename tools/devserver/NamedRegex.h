#pragma once
// A regular expression with named groups "(?<name>...)", which std::regex lacks: the names are
// taken out of the pattern and remembered by group number. Patterns come from fixture files only.
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace devserver {

class NamedRegex {
public:
    // Texts longer than this are not searched: the matcher recurses per character.
    static constexpr size_t kMaxText = 64 * 1024;

    // ECMAScript syntax, case-insensitive (SQL keywords and column names come in any case);
    // false with a reason when the pattern does not compile.
    bool compile(const std::string &pattern, std::string &error);
    // The named groups of the first match in the text; nullopt when nothing matches.
    std::optional<std::map<std::string, std::string>> search(const std::string &text) const;
    const std::vector<std::string> &names() const { return names_; }

private:
    std::regex regex_;
    std::vector<std::string> names_;
    std::vector<size_t> groups_; // the group number of each name
};

} // namespace devserver
