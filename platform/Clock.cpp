/*
 * Holds the default clock and has each manual clock, on destruction, reinstall what install
 * returned at its construction.
 */
#include "platform/Clock.h"

namespace platform {

Clock &Clock::fallback() {
    static Clock system;
    return system;
}

ManualClock::ManualClock(QDateTime start)
    : m_now(std::move(start)), m_previous(Clock::install(this)) {}

ManualClock::~ManualClock() {
    Clock::install(m_previous);
}

} // namespace platform
