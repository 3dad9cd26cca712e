#pragma once
// The keys of a request body as the rules built it, in order: the peers read them in that order.

#include "shared/JsonValue.h"

#include <QStringList>

namespace arena::test {

inline QStringList keysOf(const JsonValue &body) {
    QStringList keys;
    for (int i = 0; i < body.size(); ++i)
        keys << body.keyAt(i);
    return keys;
}

} // namespace arena::test
