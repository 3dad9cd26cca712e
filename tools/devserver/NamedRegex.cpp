#include "NamedRegex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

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

// Bounds one search's work and memory: a runaway pattern fails the search, not the server.
constexpr uint32_t kMatchLimit = 10'000'000;
constexpr uint32_t kHeapLimitKiB = 64 * 1024;

template <class T, void (*Free)(T *)> struct Freed {
    void operator()(T *p) const { Free(p); }
};
using CompileContext = std::unique_ptr<pcre2_compile_context,
                                       Freed<pcre2_compile_context, pcre2_compile_context_free>>;
using MatchContext =
    std::unique_ptr<pcre2_match_context, Freed<pcre2_match_context, pcre2_match_context_free>>;
using MatchData = std::unique_ptr<pcre2_match_data, Freed<pcre2_match_data, pcre2_match_data_free>>;

} // namespace

bool NamedRegex::compile(const std::string &pattern, std::string &error) {
    const auto stripped = stripNames(pattern, error);
    if (!stripped)
        return false;
    // ANYCRLF keeps "." off "\r" as well as "\n", as ECMAScript has it.
    const CompileContext context(pcre2_compile_context_create(nullptr));
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);
    int code = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code *compiled = pcre2_compile(
        reinterpret_cast<PCRE2_SPTR>(stripped->pattern.data()), stripped->pattern.size(),
        PCRE2_CASELESS | PCRE2_DOLLAR_ENDONLY, &code, &offset, context.get());
    if (!compiled) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(code, message, sizeof message);
        error =
            reinterpret_cast<const char *>(message) + std::string(" at ") + std::to_string(offset);
        return false;
    }
    // The deleter is handed the pointer given here, not the const one the member holds.
    regex_.reset(compiled, Freed<pcre2_code, pcre2_code_free>());
    for (const auto &[name, group] : stripped->names) {
        names_.push_back(name);
        groups_.push_back(group);
    }
    return true;
}

std::optional<std::map<std::string, std::string>>
NamedRegex::search(const std::string &text) const {
    if (!regex_ || text.size() > kMaxText)
        return std::nullopt;
    const MatchData match(pcre2_match_data_create_from_pattern(regex_.get(), nullptr));
    const MatchContext limits(pcre2_match_context_create(nullptr));
    pcre2_set_match_limit(limits.get(), kMatchLimit);
    pcre2_set_heap_limit(limits.get(), kHeapLimitKiB);
    // No match and a limit reached both come back negative: either way nothing is captured.
    if (pcre2_match(regex_.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0,
                    match.get(), limits.get()) <= 0)
        return std::nullopt;
    const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(match.get());
    const size_t pairs = pcre2_get_ovector_count(match.get());
    std::map<std::string, std::string> values;
    for (size_t i = 0; i < names_.size(); ++i) {
        const size_t g = groups_[i];
        // A group left out of the match (an optional one) captures nothing.
        const bool set = g < pairs && ovector[2 * g] != PCRE2_UNSET;
        values[names_[i]] =
            set ? text.substr(ovector[2 * g], ovector[2 * g + 1] - ovector[2 * g]) : std::string();
    }
    return values;
}

} // namespace devserver
