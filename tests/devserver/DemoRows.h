#pragma once
// The rows of the demo's fixture tables and answers as the agreement tests read them: the texts
// of a row, and the members that hold anything else (a number, a list), which the program reads
// as no text at all.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace devtest {

struct Row {
    std::map<std::string, std::string> texts;
    std::set<std::string> others;
};
using Rows = std::vector<Row>;

inline Rows rowsOf(const rapidjson::Value &array, const std::string &where) {
    Rows rows;
    EXPECT_TRUE(array.IsArray()) << where;
    if (!array.IsArray())
        return rows;
    for (const auto &item : array.GetArray()) {
        EXPECT_TRUE(item.IsObject()) << where;
        if (!item.IsObject())
            continue;
        Row row;
        for (const auto &m : item.GetObject())
            if (m.value.IsString())
                row.texts[m.name.GetString()] = m.value.GetString();
            else
                row.others.insert(m.name.GetString());
        rows.push_back(std::move(row));
    }
    return rows;
}

// The text of a member every row of its table holds: a row without it, or with another kind of
// value, fails instead of passing as an empty text.
inline std::string field(const Row &row, const std::string &key, const std::string &where = {}) {
    const auto it = row.texts.find(key);
    if (it != row.texts.end())
        return it->second;
    std::string seen;
    for (const auto &[name, text] : row.texts)
        if (seen.size() < 80)
            seen += " " + name + "=" + text.substr(0, 24);
    ADD_FAILURE() << where << ": a row " << (row.others.count(key) ? "whose " : "without ") << key
                  << (row.others.count(key) ? " is no text:" : ":") << seen;
    return {};
}

// The text of a member that some rows leave out ("" then).
inline std::string text(const Row &row, const std::string &key) {
    const auto it = row.texts.find(key);
    return it == row.texts.end() ? std::string() : it->second;
}

} // namespace devtest
