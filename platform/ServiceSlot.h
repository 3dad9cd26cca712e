#pragma once
// The one installed instance of a platform service, with a fallback until something is
// installed. Tests install a scripted stand-in and remove it again (install(nullptr)).
// The slot lives in each module that links arena_platform: the program and a report library
// each install their own.

#include <utility>

namespace platform {

template <typename Service> class ServiceSlot {
public:
    static Service &get() { return s_current ? *s_current : Service::fallback(); }
    // Not owned. Returns the one installed before.
    static Service *install(Service *service) { return std::exchange(s_current, service); }

private:
    static inline Service *s_current = nullptr;
};

} // namespace platform
