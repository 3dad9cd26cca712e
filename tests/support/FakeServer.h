#pragma once
// The fake application server for tests: listens on 127.0.0.1, checks every envelope with the
// test keys as a real server would, answers from scripted routes and records what arrived.
// Keys, Received, Answer and Handler come from the protocol core (Protocol.h).
#include "Protocol.h"

#include <memory>

namespace fake {

class FakeServer {
public:
    explicit FakeServer(Keys keys); // listens on 127.0.0.1, port chosen by the OS, own thread
    ~FakeServer();                  // stops and joins
    FakeServer(const FakeServer &) = delete;
    FakeServer &operator=(const FakeServer &) = delete;

    int port() const;
    std::string host() const { return "127.0.0.1"; }

    // Route by function name and, when functitle is not empty, by the body's "functitle"
    // (and functype when given). The most specific route wins, the latest among equals;
    // unrouted -> Ret -1 "no route".
    void on(const std::string &function, Answer answer);
    void on(const std::string &function, const std::string &functitle, Answer answer);
    void on(const std::string &function, const std::string &functitle, const std::string &functype,
            Answer answer);
    // A handler may run on several server threads at once.
    void on(const std::string &function, Handler handler);

    std::vector<Received> received() const; // every request in arrival order (thread-safe copy)
    Received last() const;                  // empty Received when nothing arrived
    void clear();                           // forgets the received requests; routes stay

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace fake
