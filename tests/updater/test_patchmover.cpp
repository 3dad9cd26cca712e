#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace arena::test;
namespace fs = std::filesystem;

namespace {

struct RunOptions {
    bool limitFileSize = false;
};

class PatchmoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(fs::path(ARENA_BIN_DIR) / "Patchmover", m_dir / "Patchmover");
        ::setenv("ARENA_PATCHMOVER_FAST", "1", 1);
    }

    // Runs the copy in the scratch folder from a different current folder, so that a tool that
    // used its current folder instead of its own would miss the files.
    int run(const std::vector<std::string> &args, RunOptions options = {}) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (options.limitFileSize) {
                rlimit limit{4, 4};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                ::signal(SIGXFSZ, SIG_IGN);
            }
            ::chdir("/");
            std::string exe = (m_dir / "Patchmover").string();
            std::vector<char *> argv{exe.data()};
            std::vector<std::string> copies(args);
            for (auto &a : copies)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string script(const std::string &marker) const {
        return "#!/bin/sh\necho \"started$*\" > '" + (m_dir / marker).string() + "'\n";
    }

    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto &entry : fs::recursive_directory_iterator(m_dir.path()))
            names.push_back(fs::relative(entry.path(), m_dir.path()).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder m_dir;
};

TEST_F(PatchmoverTest, ReplacesProgramFromOwnFolderAndStartsIt) {
    writeFile(m_dir / "app.sh", "#!/bin/sh\nexit 0\n", fs::perms(0755));
    writeFile(m_dir / "Update_app.sh", script("marker"), fs::perms(0755));

    EXPECT_EQ(run({"app.sh"}), 0);

    EXPECT_EQ(readFile(m_dir / "app.sh"), script("marker"));
    EXPECT_TRUE(fs::exists(m_dir / "Update_app.sh")) << "the replacement is never deleted";
    ASSERT_TRUE(eventually([&] { return readFile(m_dir / "marker") == "started\n"; }))
        << "the new program was not started, or got arguments";
}

TEST_F(PatchmoverTest, ReplacesDataFileWithoutStartingIt) {
    writeFile(m_dir / "notes.txt", "old");
    writeFile(m_dir / "Update_notes.txt", "new");

    EXPECT_EQ(run({"notes.txt"}), 0);

    EXPECT_EQ(readFile(m_dir / "notes.txt"), "new");
    EXPECT_EQ(fs::status(m_dir / "notes.txt").permissions(), fs::perms(0644));
}

TEST_F(PatchmoverTest, NameWithBlanksIsOneName) {
    writeFile(m_dir / "my app", "old");
    writeFile(m_dir / "Update_my app", "new");

    EXPECT_EQ(run({"my", "app"}), 0);

    EXPECT_EQ(readFile(m_dir / "my app"), "new");
}

TEST_F(PatchmoverTest, NothingToDoEndsAtOnceAndTouchesNothing) {
    writeFile(m_dir / "app.sh", "old", fs::perms(0755));
    const auto before = listing();
    for (const auto &args :
         std::vector<std::vector<std::string>>{{}, {"   "}, {"app.sh"}, {"\"app.sh\""}}) {
        EXPECT_EQ(run(args), 0);
        EXPECT_EQ(listing(), before);
        EXPECT_EQ(readFile(m_dir / "app.sh"), "old");
    }
}

TEST_F(PatchmoverTest, RefusesAnythingButABareName) {
    fs::create_directories(m_dir / "sub");
    fs::create_directories(m_dir / "Update_sub");
    writeFile(m_dir / "sub" / "app.sh", "old");
    writeFile(m_dir / "Update_sub" / "app.sh", "new");
    writeFile(m_dir / "Update_..", "new");
    const auto before = listing();

    for (const std::string name : {"sub/app.sh", "../app.sh", "..", "a\\b", "/etc/passwd"}) {
        EXPECT_NE(run({name}), 0) << name;
        EXPECT_EQ(listing(), before) << name;
        EXPECT_EQ(readFile(m_dir / "sub" / "app.sh"), "old") << name;
    }
}

TEST_F(PatchmoverTest, CopyThatNeverSucceedsKeepsTheOldFile) {
    writeFile(m_dir / "app.sh", "#!/bin/sh\nexit 0\n", fs::perms(0755));
    writeFile(m_dir / "Update_app.sh", script("marker"), fs::perms(0755));
    const auto before = listing();

    RunOptions options;
    if (runningAsRoot())
        options.limitFileSize = true;
    else
        fs::permissions(m_dir.path(), fs::perms(0555));

    EXPECT_EQ(run({"app.sh"}, options), 1);

    fs::permissions(m_dir.path(), fs::perms::owner_all);
    EXPECT_EQ(readFile(m_dir / "app.sh"), "#!/bin/sh\nexit 0\n");
    EXPECT_EQ(listing(), before) << "no temporary file may stay behind";
    EXPECT_FALSE(fs::exists(m_dir / "marker"));
}

} // namespace
