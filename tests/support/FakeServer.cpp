/*
 * Joins a Router to a WireServer: a request gets the answer of its route, or a Ret -1 error when
 * no route matches, and is logged for the test to read. The on() overloads all end in the router,
 * with empty strings for the parts not given. The mutex guards the log, which the server's
 * callback fills while the test reads it.
 */
#include "FakeServer.h"

#include "Router.h"
#include "WireServer.h"

#include <mutex>

namespace fake {

struct FakeServer::Impl {
    Router router;
    mutable std::mutex mutex;
    std::vector<Received> received;
    // Declared last so that it is destroyed first: its callbacks use the router, the mutex and the
    // list.
    std::unique_ptr<WireServer> server;
};

FakeServer::FakeServer(Keys keys) : d(std::make_unique<Impl>()) {
    auto dispatch = [this](const Received &r) {
        return d->router.route(r).value_or(Answer::error(-1, "no route"));
    };
    auto record = [this](const Received &r, const Answer &, const std::string &) {
        std::lock_guard lock(d->mutex);
        d->received.push_back(r);
    };
    d->server = std::make_unique<WireServer>(std::move(keys), dispatch, record);
    d->server->start("127.0.0.1", 0);
}

FakeServer::~FakeServer() {
    d->server->stop();
}

int FakeServer::port() const {
    return d->server->port();
}

void FakeServer::on(const std::string &function, Answer answer) {
    on(function, std::string(), std::string(), std::move(answer));
}

void FakeServer::on(const std::string &function, const std::string &functitle, Answer answer) {
    on(function, functitle, std::string(), std::move(answer));
}

void FakeServer::on(const std::string &function, const std::string &functitle,
                    const std::string &functype, Answer answer) {
    // The lambda holds its own copy of the answer, so the route repeats it for every matching
    // request.
    d->router.add(function, functitle, functype, [answer](const Received &) { return answer; });
}

void FakeServer::on(const std::string &function, Handler handler) {
    d->router.add(function, {}, {}, std::move(handler));
}

std::vector<Received> FakeServer::received() const {
    std::lock_guard lock(d->mutex);
    return d->received;
}

Received FakeServer::last() const {
    std::lock_guard lock(d->mutex);
    return d->received.empty() ? Received() : d->received.back();
}

void FakeServer::clear() {
    std::lock_guard lock(d->mutex);
    d->received.clear();
}

} // namespace fake
