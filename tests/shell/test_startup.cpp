// The program's start: the data module and the login window first, every other form once the
// login window has painted, or at the latest when a login ends; each form is built once.

#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "ShellFixture.h"
#include "Uform_athlete.h"
#include "Uform_home.h"
#include "Uform_result.h"
#include "Ulogin.h"
#include "modules/Frmmain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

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

TEST_F(StartupTest, TheLoginWindowPaintsBeforeTheOtherFormsAreBuilt) {
    ASSERT_NE(LoginForm, nullptr);
    for (const void *form : laterForms())
        EXPECT_EQ(form, nullptr);

    struct FirstPaint : QObject {
        bool painted = false;
        bool othersThere = false;
        bool eventFilter(QObject *, QEvent *event) override {
            if (event->type() == QEvent::Paint && !painted) {
                painted = true;
                othersThere = NewMainForm != nullptr;
            }
            return false;
        }
    } firstPaint;
    LoginForm->installEventFilter(&firstPaint);
    LoginForm->show();
    CreatePageFormsAfterPaint(LoginForm);
    QElapsedTimer waited;
    waited.start();
    while (!FrmMainForm && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    LoginForm->removeEventFilter(&firstPaint);

    EXPECT_TRUE(firstPaint.painted);
    EXPECT_FALSE(firstPaint.othersThere);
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

} // namespace
