#pragma once
// Small readers for the members of fixture objects.
#include "JsonText.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// {"name": value, ...} as name/text pairs; false when the member is there but not an object.
inline bool readPairs(const rapidjson::Value &object, const char *name,
                      std::vector<std::pair<std::string, std::string>> &out) {
    if (!object.HasMember(name))
        return true;
    if (!object[name].IsObject())
        return false;
    for (const auto &m : object[name].GetObject())
        out.emplace_back(m.name.GetString(), fake::textOf(m.value));
    return true;
}

// A list of names that are not empty, such as the members of an order; false for another shape.
inline bool readNames(const rapidjson::Value &array, std::vector<std::string> &out) {
    if (!array.IsArray())
        return false;
    for (const auto &name : array.GetArray()) {
        if (!name.IsString() || name.GetStringLength() == 0)
            return false;
        out.emplace_back(name.GetString());
    }
    return true;
}

// False with the first unknown member named, so a misspelt key does not pass unnoticed.
inline bool onlyKnownMembers(const rapidjson::Value &object,
                             std::initializer_list<const char *> known, const std::string &what,
                             std::string &error) {
    for (const auto &m : object.GetObject()) {
        bool found = false;
        for (const char *k : known)
            found = found || m.name == k;
        if (!found) {
            error = what + ": unknown member \"" + m.name.GetString() + "\"";
            return false;
        }
    }
    return true;
}

} // namespace devserver
