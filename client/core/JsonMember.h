#pragma once
#include "shared/JsonValue.h"

#include <optional>

// A member of an answer object that must be a whole number, written as a number or as digits
// in a string; no value when the member is missing or is not one.
inline std::optional<int> wholeNumberMember(const JsonValue *object, const QString &key) {
    const JsonValue *member = object && object->isObject() ? object->value(key) : nullptr;
    if (!member || !(member->isNumber() || member->isString()))
        return std::nullopt;
    bool ok = false;
    const int value = member->text().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
