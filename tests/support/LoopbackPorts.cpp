#include "LoopbackPorts.h"

#include <cstdlib>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace arena::test {

// Aborts the test run when the loopback cannot be bound: nothing the tests check would mean
// anything then.
int bindLoopback(int &port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        std::abort();
    port = ntohs(address.sin_port);
    return fd;
}

RefusingPort::RefusingPort() {
    m_fd = bindLoopback(m_port);
}

RefusingPort::~RefusingPort() {
    ::close(m_fd);
}

SilentServer::SilentServer() {
    m_fd = bindLoopback(m_port);
    if (::listen(m_fd, 16) != 0 || ::pipe2(m_wake, O_CLOEXEC) != 0)
        std::abort();
    m_thread = std::thread([this] { run(); });
}

SilentServer::~SilentServer() {
    const char stop = 1;
    (void)::write(m_wake[1], &stop, 1);
    m_thread.join();
    for (const int client : m_clients)
        ::close(client);
    ::close(m_fd);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void SilentServer::run() {
    std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}, {m_fd, POLLIN, 0}};
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0)
            continue;
        if (watched[0].revents)
            return;
        if (watched[1].revents & POLLIN) {
            const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                m_clients.push_back(client);
                watched.push_back({client, POLLIN, 0});
                ++m_connections;
            }
        }
        // Whatever the clients send is read and dropped; they never hear back.
        char buffer[4096];
        for (size_t i = 2; i < watched.size(); ++i) {
            if (!watched[i].revents)
                continue;
            // A client that has gone is not watched any more; its socket closes at the end.
            if (::read(watched[i].fd, buffer, sizeof buffer) <= 0)
                watched[i].fd = -1;
        }
    }
}

} // namespace arena::test
