#include "Template.h"

#include "Decimal.h"
#include "ServerTime.h"
#include "WireCodec.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>

namespace devserver {
namespace {

struct Placeholder {
    std::string kind, arg; // "body." + "athleteid", "now:" + "yyyy", "host" + ""
};

Placeholder split(const std::string &name) {
    const size_t sep = name.find_first_of(".:");
    if (sep == std::string::npos)
        return {name, {}};
    return {name.substr(0, sep + 1), name.substr(sep + 1)};
}

// Calls fn(position, length, placeholder) for each "${...}" of the text, left to right.
template <typename Fn> void forEachPlaceholder(const std::string &text, Fn fn) {
    for (size_t pos = 0; (pos = text.find("${", pos)) != std::string::npos;) {
        const size_t end = text.find('}', pos);
        if (end == std::string::npos)
            return;
        fn(pos, end + 1 - pos, split(text.substr(pos + 2, end - pos - 2)));
        pos = end + 1;
    }
}

bool isIndex(const std::string &text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string valueOf(const Placeholder &p, Scope &scope);

std::string trimmed(const std::string &text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "-1d:" or "+2m:" in front of a time format: days or months away from now.
struct Offset {
    int amount = 0;
    char unit = 'd';
    size_t length = 0; // of the prefix, colon included
};

Offset offsetOf(const std::string &arg) {
    if (arg.empty() || (arg[0] != '-' && arg[0] != '+'))
        return {};
    size_t end = 1;
    while (end < arg.size() && std::isdigit(static_cast<unsigned char>(arg[end])))
        ++end;
    if (end == 1 || end > 5 || end + 1 >= arg.size() || (arg[end] != 'd' && arg[end] != 'm') ||
        arg[end + 1] != ':')
        return {};
    return {std::stoi(arg.substr(0, end)), arg[end], end + 2};
}

// The text a SQL literal stands for: the statement writes a quote inside it twice.
std::string literalText(const std::string &written) {
    std::string text;
    for (size_t i = 0; i < written.size(); ++i) {
        text += written[i];
        if (written[i] == '\'' && i + 1 < written.size() && written[i + 1] == '\'')
            ++i;
    }
    return text;
}

// The first `count` characters of UTF-8 text (a character's following bytes stay with it).
std::string firstCharacters(const std::string &text, size_t count) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && seen++ == count)
            break;
    }
    return text.substr(0, i);
}

// The day a text "yyyy-mm-dd" (and anything after it) names; nullopt when it names none.
std::optional<std::chrono::sys_days> dayOf(const std::string &text) {
    int y = 0;
    unsigned m = 0, d = 0;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' ||
        std::sscanf(text.c_str(), "%4d-%2u-%2u", &y, &m, &d) != 3)
        return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(m),
                                          std::chrono::day(d)};
    if (!day.ok())
        return std::nullopt;
    return std::chrono::sys_days(day);
}

// The two values of "A:B" (A names no colon of its own).
std::pair<std::string, std::string> twoValues(const std::string &arg, Scope &scope);
bool twoChecked(const std::string &arg, TemplateCheck &check);

using Getter = std::string (*)(const std::string &arg, Scope &scope);
using Checker = bool (*)(const std::string &arg, TemplateCheck &check);

struct Form {
    const char *kind;
    Getter get;
    Checker check;
};

bool anyArg(const std::string &, TemplateCheck &) {
    return true;
}
bool someArg(const std::string &arg, TemplateCheck &) {
    return !arg.empty();
}

const Form kForms[] = {
    {"host", [](const std::string &, Scope &s) { return s.self.host; }, anyArg},
    {"port", [](const std::string &, Scope &s) { return std::to_string(s.self.port); }, anyArg},
    // ${now} takes the format the client sent as the last path parameter.
    {"now",
     [](const std::string &, Scope &s) {
         const auto &suffix = s.request.request().suffix;
         return formatServerTime(suffix.empty() ? "yyyy-mm-dd hh:nn:ss" : suffix.back(), s.now);
     },
     anyArg},
    // ${now:-1d:yyyy-mm-dd}, ${now:-1m:yyyy-mm}: the time of another day or month.
    {"now:",
     [](const std::string &arg, Scope &s) {
         const Offset o = offsetOf(arg);
         return formatServerTime(arg.substr(o.length), shiftedTime(s.now, o.amount, o.unit));
     },
     anyArg},
    {"body.", [](const std::string &arg, Scope &s) { return s.request.body(arg); },
     [](const std::string &arg, TemplateCheck &c) {
         c.bodyPaths.insert(arg);
         return !arg.empty();
     }},
    // The text sent beside the encrypted body (a picture's Base64).
    {"extra", [](const std::string &, Scope &s) { return s.request.request().extra; }, anyArg},
    {"path.", [](const std::string &arg, Scope &s) { return s.request.path(std::stoi(arg)); },
     [](const std::string &arg, TemplateCheck &) { return isIndex(arg); }},
    {"cap.",
     [](const std::string &arg, Scope &s) {
         const auto it = s.captures.find(arg);
         return it == s.captures.end() ? std::string() : it->second;
     },
     [](const std::string &arg, TemplateCheck &c) { return c.captures.count(arg) > 0; }},
    {"last.", [](const std::string &arg, Scope &s) { return s.last.text(arg); }, someArg},
    {"item.", [](const std::string &arg, Scope &s) { return s.item.text(arg); }, someArg},
    {"row.", [](const std::string &arg, Scope &s) { return s.row ? s.row->text(arg) : ""; },
     someArg},
    {"seq:", [](const std::string &arg, Scope &s) { return std::to_string(s.tables.nextSeq(arg)); },
     [](const std::string &arg, TemplateCheck &c) {
         c.seqTables.insert(arg);
         return !arg.empty();
     }},
    {"base64:",
     [](const std::string &arg, Scope &s) {
         return fake::base64Decode(valueOf(split(arg), s)).value_or(std::string());
     },
     [](const std::string &arg, TemplateCheck &c) { return c.text("${" + arg + "}"); }},
    // Path parameters may come with the blanks a client puts around them.
    {"trim:", [](const std::string &arg, Scope &s) { return trimmed(valueOf(split(arg), s)); },
     [](const std::string &arg, TemplateCheck &c) { return c.text("${" + arg + "}"); }},
    // ${literal:cap.name}: a key captured from a SQL literal, compared as the table holds it.
    {"literal:",
     [](const std::string &arg, Scope &s) { return literalText(valueOf(split(arg), s)); },
     [](const std::string &arg, TemplateCheck &c) { return c.text("${" + arg + "}"); }},
    // ${left:7:row.birthday}: the first characters of a value, as SQL's left() gives them.
    {"left:",
     [](const std::string &arg, Scope &s) {
         const size_t colon = arg.find(':');
         return firstCharacters(valueOf(split(arg.substr(colon + 1)), s),
                                std::stoul(arg.substr(0, colon)));
     },
     [](const std::string &arg, TemplateCheck &c) {
         const size_t colon = arg.find(':');
         return colon != std::string::npos && colon < 4 && isIndex(arg.substr(0, colon)) &&
                arg[0] != '-' && c.text("${" + arg.substr(colon + 1) + "}");
     }},
    // A file kind as a list shows it ("pdf" as "PDF").
    {"upper:",
     [](const std::string &arg, Scope &s) {
         std::string text = valueOf(split(arg), s);
         for (char &c : text)
             c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         return text;
     },
     [](const std::string &arg, TemplateCheck &c) { return c.text("${" + arg + "}"); }},
    // ${days:body.startdate:body.enddate}: the days from the first to the last, both counted;
    // "" when either is no date or the last comes first.
    {"days:",
     [](const std::string &arg, Scope &s) {
         const auto [first, last] = twoValues(arg, s);
         const auto from = dayOf(first), to = dayOf(last);
         if (!from || !to || *to < *from)
             return std::string();
         return std::to_string((*to - *from).count() + 1);
     },
     twoChecked},
    // ${times:row.dutydays:item.score}: the product of two numbers, "" when either is none.
    {"times:",
     [](const std::string &arg, Scope &s) {
         const auto [a, b] = twoValues(arg, s);
         const auto x = decimalOf(a), y = decimalOf(b);
         return x && y ? decimalText(*x * *y) : std::string();
     },
     twoChecked},
    // The size of an uploaded file sent as Base64, in whole KiB rounded up ("58K").
    {"kib:",
     [](const std::string &arg, Scope &s) {
         const auto bytes = fake::base64Decode(valueOf(split(arg), s));
         const size_t size = bytes ? bytes->size() : 0;
         return std::to_string((size + 1023) / 1024) + "K";
     },
     [](const std::string &arg, TemplateCheck &c) { return c.text("${" + arg + "}"); }},
};

const Form *formOf(const std::string &kind) {
    for (const Form &f : kForms)
        if (kind == f.kind)
            return &f;
    return nullptr;
}

std::string valueOf(const Placeholder &p, Scope &scope) {
    const Form *form = formOf(p.kind);
    return form ? form->get(p.arg, scope) : std::string();
}

std::pair<std::string, std::string> twoValues(const std::string &arg, Scope &scope) {
    const size_t colon = arg.find(':');
    return {valueOf(split(arg.substr(0, colon)), scope),
            colon == std::string::npos ? std::string()
                                       : valueOf(split(arg.substr(colon + 1)), scope)};
}

bool twoChecked(const std::string &arg, TemplateCheck &check) {
    const size_t colon = arg.find(':');
    return colon != std::string::npos && check.text("${" + arg.substr(0, colon) + "}") &&
           check.text("${" + arg.substr(colon + 1) + "}");
}

} // namespace

std::string expand(const std::string &text, Scope &scope) {
    std::string out;
    size_t done = 0;
    forEachPlaceholder(text, [&](size_t pos, size_t length, const Placeholder &p) {
        out.append(text, done, pos - done);
        out += valueOf(p, scope);
        done = pos + length;
    });
    return out.append(text, done);
}

void expandAll(rapidjson::Value &value, rapidjson::Document::AllocatorType &alloc, Scope &scope) {
    if (value.IsString()) {
        const std::string text(value.GetString(), value.GetStringLength());
        if (text.find("${") != std::string::npos) {
            const std::string replaced = expand(text, scope);
            value.SetString(replaced.c_str(), static_cast<rapidjson::SizeType>(replaced.size()),
                            alloc);
        }
    } else if (value.IsArray()) {
        for (auto &item : value.GetArray())
            expandAll(item, alloc, scope);
    } else if (value.IsObject()) {
        for (auto &m : value.GetObject())
            expandAll(m.value, alloc, scope);
    }
}

bool TemplateCheck::text(const std::string &text) {
    forEachPlaceholder(text, [&](size_t pos, size_t length, const Placeholder &p) {
        const Form *form = formOf(p.kind);
        if (error.empty() && (!form || !form->check(p.arg, *this)))
            error = "unknown placeholder " + text.substr(pos, length);
    });
    return error.empty();
}

bool TemplateCheck::all(const rapidjson::Value &value) {
    if (value.IsString())
        return text(std::string(value.GetString(), value.GetStringLength()));
    if (value.IsArray())
        for (const auto &item : value.GetArray())
            if (!all(item))
                return false;
    // Member names may be templates too: an update's "set" may name its field by the request.
    if (value.IsObject())
        for (const auto &m : value.GetObject())
            if (!text(std::string(m.name.GetString(), m.name.GetStringLength())) || !all(m.value))
                return false;
    return true;
}

} // namespace devserver
