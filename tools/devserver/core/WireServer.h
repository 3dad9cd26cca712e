#pragma once
// An HTTP listener that checks every request envelope and hands accepted ones to a dispatcher.
#include "Protocol.h"

#include <memory>

namespace fake {

class WireServer {
public:
    // Called for accepted requests only; refusals are answered by the server itself.
    using Dispatch = std::function<Answer(const Received &)>;
    // Sees every request with the answer it got and a short verdict text.
    using Observer = std::function<void(const Received &, const Answer &, const std::string &)>;

    WireServer(Keys keys, Dispatch dispatch, Observer observer = {});
    ~WireServer();
    WireServer(const WireServer &) = delete;
    WireServer &operator=(const WireServer &) = delete;

    // Binds host:port (port 0: chosen by the OS) and serves on an own thread; false when the
    // address cannot be bound. bind() and serve() are the two halves, for owners that need
    // the port before the first request.
    bool start(const std::string &host, int port);
    bool bind(const std::string &host, int port);
    void serve();
    int port() const;
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace fake
