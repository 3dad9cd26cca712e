#pragma once
// The outside programs that read our files back (pdftotext, pdfimages, pdffonts, soffice,
// zbarimg). A test that needs one starts with ARENA_REQUIRE_ORACLE("pdftotext"): on a machine
// without it the test is skipped, but when the environment variable CI is set (.ci/run sets it)
// a missing oracle fails the test, so a CI run never passes on checks it did not make.

#include <gtest/gtest.h>

#include <string>

namespace arena::test {

// The full path of the program on PATH, or "" when it is not there.
std::string findOracle(const std::string &program);

// True when the environment variable CI is set to anything but "" or "0".
bool oraclesRequired();

// Why a test cannot run without the program, with the package that brings it.
std::string missingOracleText(const std::string &program);

} // namespace arena::test

// Fails (CI) or skips (elsewhere) the current test when the program is missing. Use it in a
// test body or SetUp(); it returns from the function.
#define ARENA_REQUIRE_ORACLE(program)                                                              \
    do {                                                                                           \
        if (::arena::test::findOracle(program).empty()) {                                          \
            if (::arena::test::oraclesRequired())                                                  \
                FAIL() << ::arena::test::missingOracleText(program);                               \
            GTEST_SKIP() << ::arena::test::missingOracleText(program);                             \
        }                                                                                          \
    } while (false)
