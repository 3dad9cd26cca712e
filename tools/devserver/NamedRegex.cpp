#include "NamedRegex.h"

#include <cctype>

namespace devserver {
namespace {

struct Stripped {
    std::string pattern;
    std::vector<std::pair<std::string, size_t>> names;
};

// Reads a group name at pattern[pos], just after "(?<"; returns the position after ">".
std::optional<size_t> readName(const std::string &pattern, size_t pos, std::string &name) {
    const size_t end = pattern.find('>', pos);
    if (end == std::string::npos || end == pos)
        return std::nullopt;
    name = pattern.substr(pos, end - pos);
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return std::nullopt;
    return end + 1;
}

// Turns "(?<name>" into "(" and counts capturing groups, skipping escapes and bracket classes.
std::optional<Stripped> stripNames(const std::string &pattern, std::string &error) {
    Stripped out;
    size_t groups = 0;
    bool inClass = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\' && i + 1 < pattern.size()) {
            out.pattern += pattern.substr(i++, 2);
            continue;
        }
        if (inClass || c != '(') {
            inClass = (inClass && c != ']') || (!inClass && c == '[');
            out.pattern += c;
            continue;
        }
        if (pattern.compare(i, 3, "(?<") == 0) {
            std::string name;
            const auto next = readName(pattern, i + 3, name);
            if (!next) {
                error = "a group name is letters, digits and \"_\" between \"(?<\" and \">\"";
                return std::nullopt;
            }
            out.names.emplace_back(name, ++groups);
            out.pattern += '(';
            i = *next - 1;
            continue;
        }
        if (pattern.compare(i, 2, "(?") != 0)
            ++groups;
        out.pattern += c;
    }
    return out;
}

} // namespace

bool NamedRegex::compile(const std::string &pattern, std::string &error) {
    const auto stripped = stripNames(pattern, error);
    if (!stripped)
        return false;
    try {
        regex_ = std::regex(stripped->pattern, std::regex::ECMAScript | std::regex::icase);
    } catch (const std::regex_error &e) {
        error = e.what();
        return false;
    }
    for (const auto &[name, group] : stripped->names) {
        names_.push_back(name);
        groups_.push_back(group);
    }
    return true;
}

std::optional<std::map<std::string, std::string>>
NamedRegex::search(const std::string &text) const {
    std::smatch m;
    try {
        if (text.size() > kMaxText || !std::regex_search(text, m, regex_))
            return std::nullopt;
    } catch (const std::regex_error &) { // the matcher's own complexity and stack limits
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (size_t i = 0; i < names_.size(); ++i)
        values[names_[i]] = m[groups_[i]].str();
    return values;
}

} // namespace devserver
