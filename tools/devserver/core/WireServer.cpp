#include "WireServer.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace fake {

struct WireServer::Impl {
    Keys keys;
    Dispatch dispatch;
    Observer observer;
    httplib::Server http;
    std::thread thread;
    int port = 0;

    void serve(const httplib::Request &req, httplib::Response &res) {
        const Inbound in{req.method, req.target, req.get_header_value("Content-Type"), req.body};
        Checked checked = checkRequest(in, keys, std::time(nullptr));
        Answer answer = checked.refusal;
        std::string verdict = verdictText(checked.verdict);
        if (checked.verdict == Verdict::Accepted) {
            answer = dispatch(checked.received);
            verdict = "Ret " + std::to_string(answer.ret);
        }
        res.status = answer.httpStatus;
        res.set_content(encodeAnswer(answer, keys), "application/json; charset=utf-8");
        if (observer)
            observer(checked.received, answer, verdict);
    }
};

WireServer::WireServer(Keys keys, Dispatch dispatch, Observer observer)
    : d(std::make_unique<Impl>()) {
    d->keys = std::move(keys);
    d->dispatch = std::move(dispatch);
    d->observer = std::move(observer);
    const auto handler = [this](const httplib::Request &req, httplib::Response &res) {
        d->serve(req, res);
    };
    // One request per connection: an idle kept-alive connection would hold stop() for seconds.
    d->http.set_keep_alive_max_count(1);
    d->http.Get(".*", handler);
    d->http.Post(".*", handler);
}

WireServer::~WireServer() {
    stop();
}

bool WireServer::start(const std::string &host, int port) {
    if (!bind(host, port))
        return false;
    serve();
    return true;
}

bool WireServer::bind(const std::string &host, int port) {
    if (port == 0)
        d->port = d->http.bind_to_any_port(host);
    else
        d->port = d->http.bind_to_port(host, port) ? port : -1;
    return d->port > 0;
}

void WireServer::serve() {
    d->thread = std::thread([this] { d->http.listen_after_bind(); });
    // stop() only reaches a server that is already listening; a server stopped before that
    // point would listen on and its thread would never join.
    for (int i = 0; i < 5000 && !d->http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool WireServer::serveFiles(const std::string &folder) {
    return d->http.set_mount_point("/", folder);
}

int WireServer::port() const {
    return d->port;
}

void WireServer::stop() {
    d->http.stop();
    if (d->thread.joinable())
        d->thread.join();
}

} // namespace fake
