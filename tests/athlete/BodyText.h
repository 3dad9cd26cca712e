#pragma once
// Reading a request body built by the athlete rules: its keys in order and a member's text.
#include "JsonKeys.h"
#include "shared/JsonValue.h"

#include <QStringList>

namespace athletetest {

using arena::test::keysOf;

// The member's text, or "<absent>" when the body has no such key.
inline QString valueOf(const JsonValue &body, const char *key) {
    const JsonValue *v = body.value(QString::fromLatin1(key));
    return v ? v->text() : QStringLiteral("<absent>");
}

} // namespace athletetest
