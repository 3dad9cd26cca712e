#pragma once
// The wall clock, replaceable so that time-dependent rules (idle ticks, tokens, dates in
// requests) can be tested at a fixed moment.

#include "platform/ServiceSlot.h"

#include <QDateTime>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }

    static Clock &instance() { return ServiceSlot<Clock>::get(); }
    static Clock *install(Clock *clock) { return ServiceSlot<Clock>::install(clock); }
    static Clock &fallback();
};

// A clock that stands still until moved; installs itself for its lifetime.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start);
    ~ManualClock() override;
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
    Clock *m_previous = nullptr;
};

} // namespace platform
