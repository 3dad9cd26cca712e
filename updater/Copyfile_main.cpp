// Patchmover: puts a downloaded replacement "Update_<name>" over <name> in its own folder and
// starts <name> again when it is a program. The client saves the replacement, starts this tool
// with the bare file name and ends; the waits below give it time to release the file.
//
// Exit codes: 0 replaced (or nothing to do), 1 every copy failed, 2 the argument is not a bare
// file name. The client does not wait for them; they serve scripts and tests.

#include "FileReplace.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <spawn.h>
#include <string>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

enum ExitCode { ExitDone = 0, ExitCopyFailed = 1, ExitBadName = 2 };

constexpr int kCopyTries = 10;

struct Timing {
    std::chrono::milliseconds firstWait;
    std::chrono::milliseconds retryWait;
};

// Tests set ARENA_PATCHMOVER_FAST=1 so that the waits and retries run in moments.
Timing timing() {
    const char *fast = std::getenv("ARENA_PATCHMOVER_FAST");
    if (fast && std::string(fast) == "1")
        return {10ms, 10ms};
    return {2000ms, 2000ms};
}

// The whole text after the program name is one file name, blanks inside included.
std::string nameFromCommandLine(int argc, char **argv) {
    std::string name;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            name += ' ';
        name += argv[i];
    }
    return name;
}

std::string trimmed(const std::string &text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Only a name inside our own folder may be replaced: anything that could point elsewhere is
// refused.
bool isBareName(const std::string &name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && trimmed(name) != ".";
}

fs::path programFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

bool copyWithRetries(const fs::path &from, const fs::path &to, const Timing &wait) {
    std::this_thread::sleep_for(wait.firstWait);
    std::string error;
    for (int attempt = 1; attempt <= kCopyTries; ++attempt) {
        if (arena::fileops::replaceFile(from, to, &error))
            return true;
        std::this_thread::sleep_for(wait.retryWait);
    }
    std::cerr << "Patchmover: " << to.string() << " was not replaced: " << error << '\n';
    return false;
}

bool isExecutableProgram(const fs::path &path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// Started in a session of its own, so that the new program outlives us and owns no terminal of
// ours.
void startDetached(const fs::path &program) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    std::string path = program.string();
    char *args[] = {path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, &attr, args, environ) != 0)
        std::cerr << "Patchmover: could not start " << path << '\n';
    posix_spawnattr_destroy(&attr);
}

} // namespace

int main(int argc, char **argv) {
    const std::string name = nameFromCommandLine(argc, argv);
    if (trimmed(name).empty())
        return ExitDone;
    if (!isBareName(name)) {
        std::cerr << "Patchmover: expected a bare file name, got \"" << name << "\"\n";
        return ExitBadName;
    }

    const fs::path folder = programFolder();
    std::error_code ec;
    if (!fs::is_regular_file(folder / trimmed("Update_" + name), ec))
        return ExitDone;

    const fs::path target = folder / name;
    if (!copyWithRetries(folder / ("Update_" + name), target, timing()))
        return ExitCopyFailed;
    if (isExecutableProgram(target))
        startDetached(target);
    return ExitDone;
}
