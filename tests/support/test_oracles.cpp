// The oracle check: found on PATH, and a missing one fails the test when CI is set.
#include "Oracles.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears CI for one test and puts the old value back.
class CiVariable {
public:
    explicit CiVariable(const char *value) {
        if (const char *old = std::getenv("CI"))
            m_old = old;
        value ? ::setenv("CI", value, 1) : ::unsetenv("CI");
    }
    ~CiVariable() { m_old ? ::setenv("CI", m_old->c_str(), 1) : ::unsetenv("CI"); }

private:
    std::optional<std::string> m_old;
};

void requireMissingOracle() {
    ARENA_REQUIRE_ORACLE("arena-no-such-oracle");
}

TEST(Oracles, FoundOnThePath) {
    EXPECT_EQ(arena::test::findOracle("sh").substr(0, 1), "/");
    EXPECT_EQ(arena::test::findOracle("arena-no-such-oracle"), "");
}

TEST(Oracles, CiMakesAMissingOracleAFailure) {
    const struct {
        const char *ci;
        bool required;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"true", true}};
    for (const auto &c : cases) {
        const CiVariable ci(c.ci);
        EXPECT_EQ(arena::test::oraclesRequired(), c.required) << (c.ci ? c.ci : "unset");
    }
    const CiVariable ci("1");
    EXPECT_FATAL_FAILURE(requireMissingOracle(), "arena-no-such-oracle is not installed");
    EXPECT_EQ(arena::test::missingOracleText("pdfimages"),
              "pdfimages is not installed (package poppler-utils, see scripts/setup.sh); CI is "
              "set, so the checks it makes cannot be skipped");
}

} // namespace
