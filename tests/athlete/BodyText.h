#pragma once
// Reading a request body built by the athlete rules: its keys in order and a member's text.
#include "JsonKeys.h"
#include "shared/JsonValue.h"

#include <QStringList>

namespace athletetest {

using arena::test::keysOf;
using arena::test::valueOf;

} // namespace athletetest
