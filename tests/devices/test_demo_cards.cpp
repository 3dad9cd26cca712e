// The demo's card folder and the devserver's card fixtures together: the first demo card
// registers a new athlete, the second is found registered: 第一中学's 李小红.

#include "DevicesFixture.h"

#include "DevServer.h"
#include "Idcardfmx.h"
#include "platform/IdCardSimulator.h"
#include "platform/Timers.h"

using namespace devicestest;

namespace {

class DemoCards : public DevicesFixture {};

// The demo's own settings, fixtures and cards are loaded from the source tree, so editing any of
// them can change the two events expected at the end.
TEST_F(DemoCards, DevelopmentFixturesServeTheDemoCards) {
    devserver::Settings settings;
    devserver::FixtureSet fixtures;
    std::string error;
    ASSERT_TRUE(settings.load(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini", error)) << error;
    ASSERT_TRUE(fixtures.load(ARENA_SOURCE_DIR "/tools/devserver/fixtures", error)) << error;
    const devserver::DevServer server(settings, std::move(fixtures), {"127.0.0.1", org.port()});
    // The handler keeps a reference to the local server, so the server has to outlive the frame,
    // whose readings send the requests. The inner block below ends the frame first.
    org.on("Interface_Athlete_Info_Function",
           [&server](const fake::Received &r) { return server.answer(r); });

    platform::ManualTimers timers;
    platform::IdCardSimulator reader(ARENA_SOURCE_DIR "/tools/devserver/cards");
    // The installed reader is process-wide and points at a local object, so the previous one is
    // put back before the test returns.
    platform::IdCardReader *previous = platform::IdCardReader::install(&reader);
    {
        TIDCard_Frame frame;
        QStringList seen;
        frame.SetRecordAddedCallback(
            [&seen](const QString &id, const QString &name, const QString &, const QString &) {
                seen << "added " + id + " " + name;
            });
        frame.SetCardFoundCallback([&seen](const QString &id) { seen << "found " + id; });
        frame.SetRegistrationTarget(11, QStringLiteral("第一中学"), QStringLiteral("田径"), {});
        frame.SetWorkMode(3);
        frame.StartReading(true);
        timers.advance(3000);
        // The target set above stays in place; the change from mode 3 to mode 0 is what turns
        // "added" into "found" for the second card.
        frame.SetWorkMode(0);
        frame.StartReading(true);
        timers.advance(3000);
        EXPECT_EQ(seen, QStringList({QStringLiteral("added A90001 张小明"), "found A10002"}));
    }
    platform::IdCardReader::install(previous);
}

} // namespace
