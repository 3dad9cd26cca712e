#pragma once
// Every test of every test program runs in a fresh, empty home folder: HOME and the XDG
// configuration, cache and data folders point into a temporary folder made for that one test
// and removed after it. Settings, report folders and caches that a test writes can therefore
// never be found by a later test or a later run. Linked into every program made by arena_test().

#include <string>

namespace arena::test {

// The home folder of the test that runs now (of the whole program before the first test).
std::string testHome();

} // namespace arena::test
