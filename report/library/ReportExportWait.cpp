/*
 * Waits for an export by polling its state between short sleeps, and decides from the final state
 * what becomes of the file. Sleeping and event handling go through a replaceable clock.
 */
#include "ReportExportWait.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace ReportExport {

namespace {
WaitClock *installedClock = nullptr;
}

void WaitClock::sleepMs(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void WaitClock::pumpEvents() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

WaitClock &WaitClock::instance() {
    static WaitClock real;
    return installedClock ? *installedClock : real;
}

WaitClock *WaitClock::install(WaitClock *clock) {
    return std::exchange(installedClock, clock);
}

WaitOutcome waitForExport(const std::function<int()> &readState,
                          const std::function<bool()> &roadFailed, WaitClock &clock) {
    WaitOutcome outcome{readState(), 0};
    while (isWorking(outcome.state) && !(roadFailed && roadFailed())) {
        clock.sleepMs(kPollMs);
        // The 1001st sleep ends the wait without another read, after about 30 seconds of sleeping;
        // the returned state is then still a working one, by which callers recognise it.
        if (++outcome.sleeps > kMaxPolls)
            break;
        // Read before the events run, so a change made by an event is seen after the next sleep.
        outcome.state = readState();
        clock.pumpEvents();
    }
    return outcome;
}

Delivery oneCallDelivery(int state, const QString &fileName, bool hasExportEndCallback) {
    if (state == Cancelled)
        return Delivery::Nothing;
    if (hasExportEndCallback)
        return Delivery::Callback;
    return fileName.isEmpty() ? Delivery::Nothing : Delivery::Open;
}

Delivery documentDelivery(int state, const QString &fileName) {
    return state == Done && !fileName.isEmpty() ? Delivery::Open : Delivery::Nothing;
}

} // namespace ReportExport
