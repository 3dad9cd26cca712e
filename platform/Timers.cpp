/*
 * Supplies interval timers of two kinds behind one interface: real ones driven by QTimer, and
 * simulated ones whose deadlines are measured on the clock of a ManualTimers. A simulated timer
 * and its clock point at each other without owning, so whichever is destroyed first unlinks itself
 * from the other. advance() picks the earliest due timer, sets the clock to its deadline and runs
 * its handler, until nothing more is due.
 */
#include "platform/Timers.h"

#include <QTimer>

#include <algorithm>

namespace platform {

namespace {

class QtTimer final : public Timer {
public:
    QtTimer() {
        m_timer.setInterval(1000);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }
    void setInterval(int milliseconds) override { m_timer.setInterval(milliseconds); }
    int interval() const override { return m_timer.interval(); }
    void setActive(bool active) override {
        // start() on a running QTimer would begin its interval anew, so a repeated setActive(true)
        // must not reach it.
        if (active && !m_timer.isActive())
            m_timer.start();
        else if (!active)
            m_timer.stop();
    }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Timer> Timers::create() {
    return std::make_unique<QtTimer>();
}

Timers &Timers::fallback() {
    static Timers real;
    return real;
}

class ManualTimers::ManualTimer final : public Timer {
public:
    ManualTimer(ManualTimers &owner, int order) : m_owner(&owner), m_order(order) {}
    ~ManualTimer() override {
        if (m_owner)
            std::erase(m_owner->m_timers, this);
    }
    void setInterval(int milliseconds) override {
        // At least 1 ms, because a zero interval would leave the deadline where it is and
        // advance() would never end.
        m_interval = std::max(1, milliseconds);
        if (m_active)
            m_due = now() + m_interval;
    }
    int interval() const override { return m_interval; }
    void setActive(bool active) override {
        if (active && !m_active)
            m_due = now() + m_interval;
        m_active = active;
    }
    bool isActive() const override { return m_active; }

    void timeout() {
        // The next deadline is set before the handler runs, so a handler that changes the interval
        // or restarts the timer has the last word.
        m_due += m_interval;
        fire();
    }
    void detach() { m_owner = nullptr; }

    ManualTimers *m_owner;
    qint64 m_due = 0;
    int m_order = 0;

private:
    qint64 now() const { return m_owner ? m_owner->m_now : 0; }

    int m_interval = 1000;
    bool m_active = false;
};

ManualTimers::ManualTimers() : m_previous(Timers::install(this)) {}

ManualTimers::~ManualTimers() {
    Timers::install(m_previous);
    // Callers own the timers and may keep them longer than this clock; a detached one no longer
    // reaches into m_timers or m_now.
    for (ManualTimer *timer : m_timers)
        timer->detach();
}

std::unique_ptr<Timer> ManualTimers::create() {
    auto timer = std::make_unique<ManualTimer>(*this, m_nextOrder++);
    m_timers.push_back(timer.get());
    return timer;
}

ManualTimers::ManualTimer *ManualTimers::nextDue(qint64 until) const {
    ManualTimer *best = nullptr;
    for (ManualTimer *timer : m_timers) {
        if (!timer->isActive() || timer->m_due > until)
            continue;
        if (!best || timer->m_due < best->m_due ||
            (timer->m_due == best->m_due && timer->m_order < best->m_order))
            best = timer;
    }
    return best;
}

void ManualTimers::advance(qint64 milliseconds) {
    const qint64 until = m_now + milliseconds;
    // The list is searched afresh each round, since a handler may add, stop or destroy timers.
    // Timers of 300 and 500 ms started at 0 fire at 300, 500, 600, 900 and 1000 in advance(1000).
    while (ManualTimer *timer = nextDue(until)) {
        m_now = timer->m_due;
        timer->timeout();
    }
    m_now = until;
}

} // namespace platform
