/*
 * Runs an HTTP server on its own thread that hands out numbered tokens and plays back scripted
 * match answers. The test thread and the server's handlers share the answer queue, the comparison
 * log and the token count, so both sides take the one mutex, and comparisons() returns a copy made
 * under it. The constructor returns once the server is running, so a test can use url() straight
 * away.
 */
#include "FakeFaceService.h"

#include <httplib.h>

#include <deque>
#include <mutex>
#include <thread>

namespace fake {

struct FakeFaceService::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::deque<std::string> answers{R"({"error_code":0,"result":{"score":90}})"};
    std::vector<Comparison> comparisons;
    int tokens = 0;
};

FakeFaceService::FakeFaceService() : d(std::make_unique<Impl>()) {
    d->server.Get("/oauth/2.0/token", [this](const httplib::Request &, httplib::Response &res) {
        std::lock_guard lock(d->mutex);
        const std::string token = "tok-" + std::to_string(++d->tokens);
        res.set_content(R"({"access_token":")" + token + R"(","expires_in":2592000})",
                        "application/json");
    });
    d->server.Post("/rest/2.0/face/v3/match",
                   [this](const httplib::Request &req, httplib::Response &res) {
                       std::lock_guard lock(d->mutex);
                       d->comparisons.push_back({req.get_param_value("access_token"), req.body});
                       res.set_content(d->answers.front(), "application/json");
                       // The last answer stays queued: after answerWith({A, B}), three requests
                       // get A, B, B. front() above relies on the queue never being empty, so
                       // answerWith() needs at least one answer.
                       if (d->answers.size() > 1)
                           d->answers.pop_front();
                   });
    d->server.set_keep_alive_max_count(1); // no idle connection holds up stop()
    d->port = d->server.bind_to_any_port("127.0.0.1");
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
    // A stop() that comes before the server runs has no effect, and the destructor's join() would
    // then wait forever.
    while (!d->server.is_running())
        std::this_thread::yield();
}

FakeFaceService::~FakeFaceService() {
    d->server.stop();
    d->thread.join();
}

std::string FakeFaceService::url() const {
    return "http://127.0.0.1:" + std::to_string(d->port);
}

void FakeFaceService::answerWith(std::vector<std::string> answers) {
    std::lock_guard lock(d->mutex);
    d->answers.assign(answers.begin(), answers.end());
}

std::vector<FakeFaceService::Comparison> FakeFaceService::comparisons() const {
    std::lock_guard lock(d->mutex);
    return d->comparisons;
}

int FakeFaceService::tokenRequests() const {
    std::lock_guard lock(d->mutex);
    return d->tokens;
}

} // namespace fake
