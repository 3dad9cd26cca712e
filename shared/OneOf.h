#pragma once

#include <algorithm>
#include <initializer_list>

// Whether `value` is one of `set`: the code lists of the pages and rules ask it everywhere.
inline bool oneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}
