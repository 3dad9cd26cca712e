#include "TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace arena::test {
namespace {

fs::path g_root;
fs::path g_home;

void pointHomeAt(const fs::path &home) {
    fs::create_directories(home / ".config");
    fs::create_directories(home / ".cache");
    fs::create_directories(home / ".local/share");
    // The names exist from start-up on, so later changes replace values in place and never
    // move the environment under a thread that reads it.
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    g_home = home;
}

class FreshHome : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override {
        pointHomeAt(g_root / ("test-" + std::to_string(++m_count)));
    }
    void OnTestEnd(const ::testing::TestInfo &) override {
        const fs::path used = g_home;
        pointHomeAt(g_root / "between-tests");
        std::error_code ignored;
        fs::remove_all(used, ignored);
    }
    int m_count = 0;
};

struct Installer {
    Installer() {
        std::string pattern = (fs::temp_directory_path() / "arena-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        g_root = pattern;
        pointHomeAt(g_root / "between-tests");
        ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHome);
    }
    ~Installer() {
        std::error_code ignored;
        fs::remove_all(g_root, ignored);
    }
};

// Before main: the application objects that main creates already see the fresh home.
const Installer installer;

} // namespace

std::string testHome() {
    return g_home.string();
}

} // namespace arena::test
