#pragma once
// While it lives, writes into regular files fail past a few bytes: the way to make a save fail
// when the tests run as root, who ignores folder modes.

#include <sys/resource.h>

#include <csignal>

namespace arena::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes = 4) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny{bytes, m_saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        ::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    sighandler_t m_handler;
};

} // namespace arena::test
