#pragma once
// A regular expression with named groups "(?<name>...)": the names are taken out of the pattern
// and remembered by group number. Patterns come from fixture files only. The matcher is PCRE2's
// interpreter, whose backtracking lives on the heap: std::regex recursed once per character and
// overflowed the stack on a long statement.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct pcre2_real_code_8;

namespace devserver {

class NamedRegex {
public:
    // Texts longer than this are not searched: no statement of the client comes near it, and it
    // bounds what one search may cost.
    static constexpr size_t kMaxText = 64 * 1024;

    // ECMAScript's syntax as the fixtures use it, matched byte by byte as std::regex did: "$" at
    // the very end only, "." past neither "\n" nor "\r", case-insensitive in ASCII (SQL keywords
    // and column names come in any case); false with a reason when the pattern does not compile.
    bool compile(const std::string &pattern, std::string &error);
    // The named groups of the first match in the text; nullopt when nothing matches.
    std::optional<std::map<std::string, std::string>> search(const std::string &text) const;
    const std::vector<std::string> &names() const { return names_; }

private:
    std::shared_ptr<const pcre2_real_code_8> regex_; // shared by copies, only read when matching
    std::vector<std::string> names_;
    std::vector<size_t> groups_; // the group number of each name
};

} // namespace devserver
