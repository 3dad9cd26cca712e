#pragma once
// Loopback ports for tests that need a peer which is not a working server. Both hold their
// socket for their whole life: no test binds a port, closes it and hands the number on, where
// another test running at the same time could take it.

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace arena::test {

// A TCP socket bound to 127.0.0.1 on a port the system chose (written to `port`), for a test
// that serves by hand; the caller listens on it and closes it.
int bindLoopback(int &port);

// A port on 127.0.0.1 that refuses every connection at once: bound, never listening.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort &) = delete;
    RefusingPort &operator=(const RefusingPort &) = delete;

    int port() const { return m_port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

// A server on 127.0.0.1 that accepts every connection, reads what arrives and never answers:
// a hung server, or a proxy that swallows requests.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    int port() const { return m_port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    int connections() const { return m_connections; }

private:
    void run();

    int m_fd = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::atomic<int> m_connections{0};
    std::vector<int> m_clients;
    std::thread m_thread;
};

} // namespace arena::test
