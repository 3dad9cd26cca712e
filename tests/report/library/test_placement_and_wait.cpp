// Window placement of the report library and the export wait with its delivery rules.
#include "ReportExportWait.h"
#include "ReportLibrarySettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row of the centring table: a screen size and the rectangle that autoCentreRect must return
// for it.
struct CentreCase {
    QSize screen;
    QRect expected;
};

// The window takes the full screen height and at most 800 of the width, with the rest split
// evenly: for 1366 the left edge is (1366 - 800) / 2 = 283. At 800 or below the window takes the
// whole width from the left edge 0, so a negative offset cannot arise.
TEST(ReportPlacement, AutoCentreTable) {
    const std::vector<CentreCase> cases = {
        {{1366, 768}, {283, 0, 800, 768}}, {{1920, 1080}, {560, 0, 800, 1080}},
        {{801, 600}, {0, 0, 800, 600}}, // (801 - 800) / 2 rounds down
        {{800, 600}, {0, 0, 800, 600}}, // at most 800 counts as narrow
        {{640, 480}, {0, 0, 640, 480}},
    };
    // The width is printed on failure because it identifies the row; no two rows share one.
    for (const CentreCase &c : cases)
        EXPECT_EQ(ReportLibrarySettings::autoCentreRect(c.screen), c.expected) << c.screen.width();
}

// placementFor both answers and remembers: in centring mode it writes the rectangle it computed
// into windowRect. The last check therefore has to follow the second placementFor call.
TEST(ReportPlacement, HostPositionHoldsUntilWindowCloses) {
    ReportLibrarySettings settings;
    // This is only the stored starting rectangle. A window shown with untouched settings is still
    // centred, because the rectangle counts only once setPosition has been called.
    EXPECT_EQ(settings.windowRect, QRect(200, 100, 800, 320));
    settings.setPosition(10, 20, 640, 480);
    EXPECT_EQ(settings.placementFor({1366, 768}), QRect(10, 20, 640, 480));
    settings.autoCentre = true; // what the close of the window does
    EXPECT_EQ(settings.placementFor({1366, 768}), QRect(283, 0, 800, 768));
    EXPECT_EQ(settings.windowRect, QRect(283, 0, 800, 768))
        << "the centred rectangle is remembered";
}

TEST(ReportPlacement, Defaults) {
    const ReportLibrarySettings settings;
    EXPECT_EQ(settings.serverPort, 59090);
    EXPECT_EQ(settings.userId, QStringLiteral("Vehicle_Interface"));
    EXPECT_TRUE(settings.orgId.isEmpty());
    EXPECT_STREQ(ReportLibrarySettings::Version, "2.1.2022.0520");
}

// Counts instead of sleeping; the state source can change after a number of polls.
class FakeWaitClock : public ReportExport::WaitClock {
public:
    // Adds up the requested time, so a wait of some 30 seconds is tested at once and its length
    // can be compared exactly.
    void sleepMs(int ms) override { slept += ms; }
    void pumpEvents() override { ++pumps; }
    int slept = 0;
    int pumps = 0;
};

using ReportExport::Delivery;

// One export state with the expected decision of each helper. The two one-call columns differ only
// in whether the host has set an export-end callback.
struct StateCase {
    int state;
    bool waits;            // the wait keeps polling this state
    Delivery withCallback; // one-call export, export-end callback set
    Delivery withoutCallback;
    Delivery document; // document export
};

// Runs each state through the helpers in the order an export uses them: is it still working, which
// file name does it give, and who receives the result.
TEST(ReportExportState, StateTable) {
    const QString produced = QStringLiteral("/tmp/r.pdf");
    const std::vector<StateCase> cases = {
        {0, false, Delivery::Callback, Delivery::Nothing, Delivery::Nothing},
        {1, true, Delivery::Callback, Delivery::Nothing, Delivery::Nothing},
        {2, true, Delivery::Callback, Delivery::Nothing, Delivery::Nothing},
        {3, true, Delivery::Callback, Delivery::Nothing, Delivery::Nothing},
        {8, true, Delivery::Callback, Delivery::Nothing, Delivery::Nothing},
        {9, false, Delivery::Callback, Delivery::Open, Delivery::Open},
        {10, false, Delivery::Nothing, Delivery::Nothing, Delivery::Nothing},
        {11, false, Delivery::Callback, Delivery::Nothing, Delivery::Nothing},
    };
    // State 9 is the only one that opens a file, and only where no callback takes the result.
    // State 10 delivers nothing even with a callback, while 0 and 11 still reach the callback
    // although the wait does not poll them.
    for (const StateCase &c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(ReportExport::isWorking(c.state), c.waits);
        const QString name = ReportExport::fileNameFor(c.state, produced);
        // The produced path is passed in for every state but comes back only for 9. The delivery
        // checks below therefore get an empty name for the other states, as a real export would.
        EXPECT_EQ(name.isEmpty(), c.state != 9);
        EXPECT_EQ(ReportExport::oneCallDelivery(c.state, name, true), c.withCallback);
        EXPECT_EQ(ReportExport::oneCallDelivery(c.state, name, false), c.withoutCallback);
        EXPECT_EQ(ReportExport::documentDelivery(c.state, name), c.document);
    }
}

TEST(ReportExportWait, FinishedRoadIsNotWaitedFor) {
    FakeWaitClock clock;
    // State 9 is not a working state, so the wait returns before its first sleep. The empty second
    // argument means that no failure check is supplied.
    const auto outcome = ReportExport::waitForExport([] { return 9; }, {}, clock);
    EXPECT_EQ(outcome.state, 9);
    EXPECT_EQ(outcome.sleeps, 0);
    EXPECT_EQ(clock.slept, 0);
}

TEST(ReportExportWait, StuckRoadEndsAtTheBound) {
    FakeWaitClock clock;
    const auto outcome = ReportExport::waitForExport([] { return 2; }, {}, clock);
    EXPECT_EQ(outcome.state, 2);
    // A state that stays at 2 is given up after kMaxPolls + 1 sleeps, and the outcome carries the
    // state as last read. The events are pumped once less than the wait sleeps, so the two
    // counters differ by one.
    EXPECT_EQ(outcome.sleeps, ReportExport::kMaxPolls + 1);
    EXPECT_EQ(clock.slept, (ReportExport::kMaxPolls + 1) * ReportExport::kPollMs);
    EXPECT_LE(clock.slept, 31 * 1000) << "about 30 seconds of waiting at most";
    EXPECT_EQ(clock.pumps, ReportExport::kMaxPolls) << "the host's events run between the polls";
}

TEST(ReportExportWait, StateSetWhileWaitingEndsTheWait) {
    FakeWaitClock clock;
    int polls = 0;
    const auto outcome =
        ReportExport::waitForExport([&] { return ++polls >= 4 ? 10 : 3; }, {}, clock);
    EXPECT_EQ(outcome.state, 10);
    EXPECT_EQ(outcome.sleeps, 3);
}

TEST(ReportExportWait, FailedRoadEndsTheWaitAtOnce) {
    FakeWaitClock clock;
    // State 2 alone would keep the wait going up to its bound, so it is the second callable that
    // ends it here. The outcome still reports the state that was read, not a state for the
    // failure.
    const auto outcome = ReportExport::waitForExport([] { return 2; }, [] { return true; }, clock);
    EXPECT_EQ(outcome.state, 2);
    EXPECT_EQ(outcome.sleeps, 0);
}

} // namespace
