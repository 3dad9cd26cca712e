#pragma once
// The export state that the report window shows while an export road runs, the bounded wait for
// it, and what is done with the produced file afterwards.

#include <QString>

#include <functional>

namespace ReportExport {

enum StateValue : int { Idle = 0, Done = 9, Cancelled = 10 };

constexpr bool isWorking(int state) {
    return state > Idle && state < Done;
}

// The produced file's name as the window reports it: only a finished export has one.
inline QString fileNameFor(int state, const QString &frameFileName) {
    return state == Done ? frameFileName : QString();
}

// Sleeping and letting the host's events run while waiting. The default sleeps for real and
// processes pending events; tests install one that only counts.
class WaitClock {
public:
    virtual ~WaitClock() = default;
    virtual void sleepMs(int milliseconds);
    virtual void pumpEvents();

    static WaitClock &instance();
    static WaitClock *install(WaitClock *clock); // not owned; returns the previous one
};

struct WaitOutcome {
    int state = Idle;
    int sleeps = 0;
};

constexpr int kPollMs = 30;
constexpr int kMaxPolls = 1000;

// Polls `readState` every 30 ms, at most 1000 times, while an export is working. A road that
// says it failed (`roadFailed`) ends the wait at once: it will never finish.
WaitOutcome waitForExport(const std::function<int()> &readState,
                          const std::function<bool()> &roadFailed,
                          WaitClock &clock = WaitClock::instance());

enum class Delivery {
    Nothing,  // cancelled, or nothing to open
    Callback, // hand the name (maybe empty) to the host's export-end callback
    Open,     // open the produced file on the desktop
};

// End of a one-call export: the host's callback gets every outcome but a cancellation.
Delivery oneCallDelivery(int state, const QString &fileName, bool hasExportEndCallback);
// End of a document export: never the callback; only a produced file is opened.
Delivery documentDelivery(int state, const QString &fileName);

} // namespace ReportExport
