/*
 * Spawns the devserver with port 0, takes the real port from the first line it prints, and ends
 * the process when the Child is destroyed. start waits for that line, so once it returns true the
 * port can be used; stop sends SIGTERM and reaps the process.
 */
#pragma once
// The built devserver as a child process with the development settings: standard output is read
// for the port line, standard error goes to a log file.
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <regex>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace devtest {

inline const std::string kSettings = ARENA_SOURCE_DIR "/tools/devserver/deployment.ini";
inline const std::string kBinary = ARENA_BIN_DIR "/devserver";

// Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". Spaces are kept, lines
// without '=' are skipped, and a repeated key keeps its last value.
inline std::map<std::string, std::string> deploymentValues() {
    std::map<std::string, std::string> values;
    std::ifstream in(kSettings);
    for (std::string line; std::getline(in, line);)
        if (const auto eq = line.find('='); eq != std::string::npos && line[0] != ';')
            values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

struct Child {
    pid_t pid = -1;
    int port = 0;
    std::string log;

    bool start(const std::string &fixtures, std::string *firstLine = nullptr) {
        static int started = 0;
        log = std::filesystem::temp_directory_path() /
              ("devserver-" + std::to_string(getpid()) + "-" + std::to_string(++started) + ".log");
        int out[2];
        if (pipe(out) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> args{kBinary,   "--port",     "0",     "--settings",
                                      kSettings, "--fixtures", fixtures};
        // The pointers refer into `args`, which therefore must not change or go away before the
        // spawn.
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid, kBinary.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's write end closed, read reports the end of output if the child exits
        // early.
        close(out[1]);
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        char c;
        // Reads byte by byte up to the newline. The ten seconds apply to each byte, not to the
        // whole line.
        while (rc == 0 && poll(&p, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(out[0]);
        if (firstLine)
            *firstLine = line;
        // The match holds iterators into `line`, so `line` has to outlive it.
        const std::smatch m = [&] {
            std::smatch s;
            std::regex_search(line, s, std::regex(R"(127\.0\.0\.1:(\d+))"));
            return s;
        }();
        port = m.empty() ? 0 : std::stoi(m[1]);
        return port > 0;
    }

    // Returns the raw waitpid status, to be read with WIFEXITED and its relatives, or 0 if there
    // was no child. Resetting pid lets the destructor call this again without signalling anything.
    int stop() {
        int status = 0;
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
            pid = -1;
        }
        return status;
    }

    // Also ends a child whose start returned false for want of a port line. The process goes
    // first, as it may still be writing the log.
    ~Child() {
        stop();
        std::filesystem::remove(log);
    }

    std::string logText() const {
        std::ifstream in(log);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

} // namespace devtest
