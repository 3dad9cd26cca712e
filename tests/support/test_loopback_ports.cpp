// The peers the tests stand in for: a port that refuses, a server that never answers, and the
// fresh home every test starts in.
#include "LoopbackPorts.h"
#include "TestHome.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

CURLcode fetch(const std::string &url, long timeoutMs) {
    CURL *curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return rc;
}

TEST(RefusingPort, RefusesAtOnceAndKeepsItsNumber) {
    const arena::test::RefusingPort refusing;
    EXPECT_GT(refusing.port(), 0);
    EXPECT_EQ(fetch(refusing.url(), 5000), CURLE_COULDNT_CONNECT);
    // The number stays taken while the object lives: nobody else can listen there.
    const arena::test::RefusingPort other;
    EXPECT_NE(other.port(), refusing.port());
}

TEST(SilentServer, AcceptsAndNeverAnswers) {
    const arena::test::SilentServer silent;
    EXPECT_EQ(fetch(silent.url() + "/anything", 300), CURLE_OPERATION_TIMEDOUT);
    for (int i = 0; i < 100 && silent.connections() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(silent.connections(), 1);
}

// Each case checks that it starts in an empty home of its own, whichever ran first.
class FreshHome : public ::testing::TestWithParam<int> {
protected:
    static inline std::filesystem::path s_previous;
};

TEST_P(FreshHome, EveryTestStartsInAnEmptyHomeOfItsOwn) {
    const std::filesystem::path home = arena::test::testHome();
    ASSERT_EQ(std::getenv("HOME"), home.string());
    EXPECT_EQ(std::string(std::getenv("XDG_CONFIG_HOME")), (home / ".config").string());
    EXPECT_FALSE(std::filesystem::exists(home / "marker"));
    EXPECT_TRUE(std::filesystem::is_empty(home / ".config"));
    if (!s_previous.empty()) {
        EXPECT_NE(s_previous, home);
        EXPECT_FALSE(std::filesystem::exists(s_previous)) << "the last test's home is removed";
    }
    std::ofstream(home / "marker") << GetParam();
    std::ofstream(home / ".config" / "settings.ini") << "[x]\n";
    s_previous = home;
}

INSTANTIATE_TEST_SUITE_P(TwoTests, FreshHome, ::testing::Values(1, 2));

} // namespace
