#include "Router.h"

namespace fake {

void Router::add(const std::string &function, const std::string &functitle,
                 const std::string &functype, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_.push_back({function, functitle, functype, std::move(handler)});
}

std::optional<Answer> Router::route(const Received &received) const {
    Handler chosen;
    {
        std::lock_guard lock(mutex_);
        int best = -1;
        for (const auto &r : routes_) {
            if (r.function != received.function ||
                (!r.functitle.empty() && r.functitle != received.functitle) ||
                (!r.functype.empty() && r.functype != received.functype))
                continue;
            if (r.specificity() >= best) {
                best = r.specificity();
                chosen = r.handler;
            }
        }
    }
    // Called outside the lock: a handler may add routes or take its time.
    if (!chosen)
        return std::nullopt;
    return chosen(received);
}

} // namespace fake
