#pragma once
// Interval timers of the user-interface thread, replaceable so that frames driven by timers
// (the card reader's poll and auto close) can be stepped through simulated time in tests.

#include "platform/ServiceSlot.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;
    // Runs on every timeout while active.
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

protected:
    void fire() {
        if (m_handler)
            m_handler();
    }

private:
    std::function<void()> m_handler;
};

class Timers {
public:
    virtual ~Timers() = default;
    // A new timer, inactive, interval 1000 ms.
    virtual std::unique_ptr<Timer> create();

    static Timers &instance() { return ServiceSlot<Timers>::get(); }
    static Timers *install(Timers *timers) { return ServiceSlot<Timers>::install(timers); }
    static Timers &fallback();
};

// Timers that fire only when the test moves simulated time on; installs itself for its
// lifetime. Timers made before it was installed stay real timers.
class ManualTimers final : public Timers {
public:
    ManualTimers();
    ~ManualTimers() override;
    std::unique_ptr<Timer> create() override;

    // Moves time on by `milliseconds`, firing every due timeout in time order (timers due at
    // the same moment in the order they were made). Handlers may start and stop timers.
    void advance(qint64 milliseconds);
    qint64 now() const { return m_now; }

private:
    class ManualTimer;
    friend class ManualTimer;
    ManualTimer *nextDue(qint64 until) const;

    std::vector<ManualTimer *> m_timers;
    qint64 m_now = 0;
    int m_nextOrder = 0;
    Timers *m_previous = nullptr;
};

} // namespace platform
