#pragma once
// Routes checked requests to answers by function name and the body's "functitle"/"functype".
#include "Protocol.h"

#include <mutex>

namespace fake {

class Router {
public:
    // Empty functitle/functype match anything; the route naming more of them wins, and among
    // equally specific routes the one added last, so a test can override an earlier answer.
    void add(const std::string &function, const std::string &functitle, const std::string &functype,
             Handler handler);
    std::optional<Answer> route(const Received &received) const;

private:
    struct Route {
        std::string function, functitle, functype;
        Handler handler;
        int specificity() const { return (functitle.empty() ? 0 : 1) + (functype.empty() ? 0 : 1); }
    };
    mutable std::mutex mutex_;
    std::vector<Route> routes_;
};

} // namespace fake
