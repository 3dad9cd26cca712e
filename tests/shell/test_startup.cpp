// The program's start: the data module and the login window first, every other form once the
// login window has painted, or at the latest when a login ends; each form is built once.

#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "LoopbackPorts.h"
#include "ShellFixture.h"
#include "Uform_athlete.h"
#include "Uform_home.h"
#include "Uform_result.h"
#include "Ulogin.h"
#include "modules/Frmmain.h"
#include "shared/DeploymentSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

#include <functional>

using namespace shelltest;

namespace {

class StartupTest : public ShellFixture {
protected:
    void createForms() override { CreateLoginForms(moduleFolder()); }

    // The forms that come after the login window, as pointers to compare.
    static std::vector<const void *> laterForms() {
        return {NewMainForm, FrmHome, FrmAthlete, FrmResult, FrmMainForm};
    }
};

// Notes what stands at the first paint of the object it filters.
struct FirstPaint : QObject {
    explicit FirstPaint(std::function<void()> note) : note(std::move(note)) {}
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            note();
        }
        return false;
    }
    std::function<void()> note;
    bool painted = false;
};

TEST_F(StartupTest, TheLoginWindowPaintsBeforeTheOtherFormsAreBuilt) {
    ASSERT_NE(LoginForm, nullptr);
    for (const void *form : laterForms())
        EXPECT_EQ(form, nullptr);

    bool othersThere = false;
    FirstPaint firstPaint([&othersThere] { othersThere = NewMainForm != nullptr; });
    LoginForm->installEventFilter(&firstPaint);
    LoginForm->show();
    CreatePageFormsAfterPaint(LoginForm);
    QElapsedTimer waited;
    waited.start();
    while (!FrmMainForm && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    LoginForm->removeEventFilter(&firstPaint);

    EXPECT_TRUE(firstPaint.painted);
    EXPECT_FALSE(othersThere);
    const std::vector<const void *> built = laterForms();
    for (const void *form : built)
        EXPECT_NE(form, nullptr);
    EXPECT_EQ(FrmAthlete->FingerPictureModule, &FrmMainForm->FingerModule);
    EXPECT_EQ(FrmAthlete->SchoolModule, &FrmMainForm->SchoolModule);
    EXPECT_EQ(FrmAthlete->PrintRoad.ready, &FrmMainForm->ReportUsed);
    EXPECT_EQ(FrmAthlete->PrintRoad.slots, &FrmMainForm->PrintSlots);
    EnsurePageForms();
    EXPECT_EQ(laterForms(), built) << "every form is built once";
}

TEST_F(StartupTest, ALoginBeforeTheOtherFormsBuildsThemAndOpensTheMainWindow) {
    answerLogin({{"userflag", "21"}, {"statusint", "4"}, {"userpower", "9"}});
    LoginForm->show();
    CreatePageFormsAfterPaint(LoginForm);
    login();
    ASSERT_NE(NewMainForm, nullptr);
    EXPECT_TRUE(NewMainForm->isVisible());
    EXPECT_TRUE(LoginForm->isHidden());
    const std::vector<const void *> built = laterForms();
    for (const void *form : built)
        EXPECT_NE(form, nullptr);
    QCoreApplication::processEvents(); // the pending build after the paint finds them there
    EXPECT_EQ(laterForms(), built);
}

// A platform that takes connections and never answers: the start-up sends it nothing before the
// login window is painted, and the host named twice in the settings is probed once.
class SilentPlatformStartup : public StartupTest {
protected:
    void createForms() override {
        DeploymentSettings::setOverrideForTests("PlatformPort", QString::number(silent.port()));
        TDM::PlatformProbeTimeoutMs = 300; // the shape of the 5 s bound, without the wait
        StartupTest::createForms();
    }
    void TearDown() override {
        TDM::PlatformProbeTimeoutMs = usualBound;
        StartupTest::TearDown();
    }
    arena::test::SilentServer silent;
    const int usualBound = TDM::PlatformProbeTimeoutMs;
};

TEST_F(SilentPlatformStartup, NothingIsAskedBeforeTheLoginWindowPaints) {
    EXPECT_EQ(silent.connections(), 0);
    int atPaint = -1;
    FirstPaint firstPaint([&] { atPaint = silent.connections(); });
    LoginForm->installEventFilter(&firstPaint);
    LoginForm->show();
    EXPECT_TRUE(QTest::qWaitFor([] { return !LoginForm->VersionCheckPending; }, 10000));
    LoginForm->removeEventFilter(&firstPaint);
    EXPECT_TRUE(firstPaint.painted);
    EXPECT_EQ(atPaint, 0);
    EXPECT_TRUE(DM->PlatformHostSelected);
    EXPECT_TRUE(QTest::qWaitFor([this] { return silent.connections() == 2; }, 2000))
        << "one probe and the version check, found " << silent.connections();
    EXPECT_EQ(DM->PlatformHostIndex, 0);
}

} // namespace
