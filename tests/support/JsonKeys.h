#pragma once
// The keys of a request body as the rules built it, in order: the peers read them in that order;
// and a member's text, read without a crash where the body lacks it.

#include "shared/JsonValue.h"

#include <QStringList>

namespace arena::test {

inline QStringList keysOf(const JsonValue &body) {
    QStringList keys;
    for (int i = 0; i < body.size(); ++i)
        keys << body.keyAt(i);
    return keys;
}

// The member's text, or "<absent>" when the body has no such key.
inline QString valueOf(const JsonValue &body, const char *key) {
    const JsonValue *v = body.value(QString::fromLatin1(key));
    return v ? v->text() : QStringLiteral("<absent>");
}

} // namespace arena::test
