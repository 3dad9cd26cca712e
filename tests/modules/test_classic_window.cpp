// The classic main window as host of the module libraries, offscreen with the stand-ins.

#include "StandinAccess.h"

#include "modules/Frmmain.h"

#include "platform/Dialogs.h"
#include "update/ArtifactNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace arena::modules;
using namespace arena::test;
using namespace arena::update;

namespace {

// The same folder standinFile() builds its paths from, so the probes look at the very library the
// form loaded.
const QString kFolder = QStringLiteral(ARENA_TEST_MODULES "/full");

class ClassicWindow : public ::testing::Test {
protected:
    // The callbacks write into the fixture, which outlives the form each test creates locally. No
    // update offer is set here; a test that needs one fills in c.offer itself.
    ClassicHostContext context() {
        ClassicHostContext c;
        c.session = [] {
            ModuleSession s;
            s.orgId = QStringLiteral("org7");
            s.userId = QStringLiteral("user7");
            s.serverIp = QStringLiteral("127.0.0.1");
            s.serverPort = 6818;
            s.localIp = QStringLiteral("127.1.1.7");
            return s;
        };
        c.installedVersion = [](int) { return QStringLiteral("1.1.2016.0101"); };
        c.setInstalledVersion = [this](int kind, const QString &v) { versions[kind] = v; };
        c.resetIdle = [this] { ++idleResets; };
        return c;
    }

    platform::ScriptedDialogs dialogs;
    // Empty at the start of each test, so an entry proves that a loaded module's version was
    // passed on to the host.
    QHash<int, QString> versions;
    int idleResets = 0;
};

// The window keeps 10 pixels from the right and bottom edges: 1024 - 210 - 10 = 804 and 768 - 330
// - 10 = 428.
TEST_F(ClassicWindow, FingerModuleOpensAtTheLowerRightOfTheMirroredMainWindow) {
    TFrmMainForm form(context(), kFolder);
    form.SetHostBounds(0, 0, 1024, 768);
    EXPECT_EQ(form.geometry(), QRect(0, 0, 1024, 768));
    EXPECT_FALSE(form.isVisible());

    form.LoadFingerModule();

    const QString lib = standinFile("libRidgecap.so");
    // Reading the log also empties it, so the list is kept for several checks, and the later read
    // sees only what the second loading caused.
    const QList<QByteArray> calls = standinCalls(lib);
    EXPECT_TRUE(calls.contains("SetPosition(804,428,210,330)"));
    EXPECT_TRUE(calls.contains("SetUserID(user7)"));
    EXPECT_TRUE(calls.contains("SetOrgServer(127.0.0.1,6818)"));
    EXPECT_TRUE(calls.contains("SetLocalIP(127.1.1.7)"));
    EXPECT_EQ(versions.value(KindTouchprint), QStringLiteral("ridge 1.0"));

    form.LoadFingerModule();
    // The list is exact: the first loading showed no message, the second showed this one.
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("指纹采集模块启动失败！")});
    EXPECT_TRUE(standinCalls(lib).isEmpty()) << "a second loading changes nothing";
}

TEST_F(ClassicWindow, UpdateOfferDecidesWhetherTheSchoolModuleLoads) {
    // Each round has its own form and download list, but the dialogs and versions are shared.
    // Declining runs first, so the version check belongs in that round; after accepting, the entry
    // would still be there from before.
    for (const bool accept : {false, true}) {
        QList<QPair<int, QString>> downloads;
        ClassicHostContext c = context();
        c.offer.checkVersion = [](int, QString &version) {
            version = QStringLiteral("9.9.2026.1217");
            return true;
        };
        c.offer.confirm = [](const QString &question) {
            // Asks through the common dialog instance, so the answer queued in the fixture's
            // dialogs is the one that decides.
            return platform::Dialogs::instance().confirmYesNo(question) == platform::Dialogs::Yes;
        };
        c.offer.download = [&](int kind, const QString &v) { downloads.append({kind, v}); };
        TFrmMainForm form(c, kFolder);
        // Must be queued before the loading, because the question is asked inside
        // LoadSchoolModule().
        dialogs.nextAnswer(accept ? platform::Dialogs::Yes : platform::Dialogs::No);

        form.LoadSchoolModule();

        EXPECT_EQ(form.SchoolModule.IsLoaded(), !accept);
        EXPECT_EQ(downloads.size(), accept ? 1 : 0);
        if (accept)
            EXPECT_EQ(downloads[0],
                      (QPair<int, QString>{KindCampusmod, QStringLiteral("9.9.2026.1217")}));
        else
            EXPECT_EQ(versions.value(KindCampusmod), QStringLiteral("体校 3.2"));
        // Stops the test here if nothing was asked, as last() must not be called on an empty list.
        ASSERT_FALSE(dialogs.messages().isEmpty());
        EXPECT_EQ(dialogs.messages().last(),
                  QStringLiteral("体校管理模块已有新版本可升级！\r\r是否马上升级？"));
    }
}

TEST_F(ClassicWindow, ModuleWindowsDisableThePageAndClosingTheSchoolWindowUnloadsItAfterwards) {
    TFrmMainForm form(context(), kFolder);
    QWidget page;
    form.CurrentPageLayout = &page;
    form.LoadSchoolModule();
    const QString lib = standinFile("libCampusmod.so");
    ASSERT_TRUE(form.SchoolModule.IsLoaded());

    standinCall<void (*)()>(lib, "StandinShowWindow");
    EXPECT_FALSE(page.isEnabled());
    EXPECT_EQ(form.SuspendedPageLayout, &page);
    form.OnModuleFormHide();
    EXPECT_TRUE(page.isEnabled());
    // The counter runs through the whole test: two resets up to here, and closing the window adds
    // the third.
    EXPECT_EQ(idleResets, 2);

    standinCall<void (*)()>(lib, "StandinCloseWindow");
    // The close notice arrives while the module's code is still on the call stack, so unmapping it
    // there would pull away the code to return to. The release waits for the event loop, which
    // processEvents() runs next.
    EXPECT_TRUE(standinMapped(lib)) << "not released inside the module's own call";
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.SchoolModule.IsLoaded());
    EXPECT_FALSE(standinMapped(lib));
    EXPECT_EQ(idleResets, 3);

    form.LoadSchoolModule();
    EXPECT_TRUE(form.SchoolModule.IsLoaded()) << "the next use loads it again";
}

// A folder without libraries is no error for the user: nothing loads, no message appears and no
// version is recorded. Compare the second loading of the finger module, which does show a message.
TEST_F(ClassicWindow, ModulesLoadOnlyFromTheGivenFolder) {
    QTemporaryDir empty;
    TFrmMainForm form(context(), empty.path());
    form.LoadEnrollModule();
    form.LoadFingerModule();
    EXPECT_FALSE(form.EnrollModule.IsLoaded());
    EXPECT_FALSE(form.FingerModule.IsLoaded());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(versions.isEmpty());
}

TEST_F(ClassicWindow, ReportUsedRisesOnlyWhenThePrintLibraryLoads) {
    QTemporaryDir empty;
    TFrmMainForm without(context(), empty.path());
    without.SetReportUsed();
    EXPECT_EQ(without.ReportUsed, 0);
    EXPECT_EQ(without.PrintSlots.ShowWindow, nullptr);
    EXPECT_EQ(without.PrintSlots.QueryTable, nullptr);

    TFrmMainForm form(context(), kFolder);
    EXPECT_EQ(form.ReportUsed, 0);
    // Called twice on purpose: ReportUsed is a flag that stays at 1, not a count of calls.
    form.SetReportUsed();
    form.SetReportUsed();
    EXPECT_EQ(form.ReportUsed, 1);
    const PrintLibraryRoad &s = form.PrintSlots;
    // The slots have different function types; as plain addresses they can be checked in one loop.
    const void *bound[] = {
        (void *)s.SetServer,     (void *)s.SetPosition,    (void *)s.ShowWindow,
        (void *)s.QueryTable,    (void *)s.QueryTableNext, (void *)s.SetDocumentName,
        (void *)s.EndDocument,   (void *)s.MedicalPaper,   (void *)s.NewPaper,
        (void *)s.SetPaperTitle, (void *)s.AddTextLine,    (void *)s.NewTable,
        (void *)s.AddRow,        (void *)s.WriteTable,     (void *)s.FinishPaper};
    for (const void *slot : bound)
        EXPECT_NE(slot, nullptr);
    EXPECT_EQ((void *)s.EndDocument, (void *)s.FinishPaper) << "one export closes both";
    const QString library = standinFile("libPaperline.so");
    standinCalls(library); // what an earlier window of this run left in the log
    s.NewPaper(1);
    s.SetPaperTitle("标题");
    // Slot names and export names differ: NewPaper(1) arrives as SetPageOrientation(1), and
    // SetPaperTitle as InitNewPaper.
    EXPECT_EQ(standinCalls(library),
              (QList<QByteArray>{"SetPageOrientation(1)", "InitNewPaper(标题)"}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ClassicWindow, ThePrintLibraryClosesItsWindowAndStaysMappedWhenTheWindowGoes) {
    const QString library = standinFile("libPaperline.so");
    {
        // The inner block ends the form's life. The log is emptied just before, so the one call
        // found afterwards comes from the form's destruction.
        TFrmMainForm form(context(), kFolder);
        form.SetReportUsed();
        standinCalls(library);
    }
    EXPECT_TRUE(standinMapped(library)) << "its code may still run while Qt shuts down";
    EXPECT_EQ(standinCalls(library), QList<QByteArray>{"ReportQuitForm()"});
}

// A new login closes the window with the last user's document; the next print opens a new one.
TEST_F(ClassicWindow, ThePrintWindowClosesOnlyOnceTheLibraryIsLoaded) {
    const QString library = standinFile("libPaperline.so");
    TFrmMainForm form(context(), kFolder);
    standinCalls(library); // what an earlier window of this run left in the log
    form.QuitPrintWindow();
    // Asks with contains() because the log may be an empty list or the single entry "<not
    // loaded>", depending on whether an earlier test left the library mapped.
    EXPECT_FALSE(standinCalls(library).contains("ReportQuitForm()"))
        << "nothing printed yet: nothing to close";
    form.SetReportUsed();
    form.QuitPrintWindow();
    EXPECT_EQ(standinCalls(library), QList<QByteArray>{"ReportQuitForm()"});
    form.PrintSlots.ShowWindow();
    EXPECT_EQ(standinCalls(library), QList<QByteArray>{"ReportShowForm()"});
}

// A library lacking some exports still counts as loaded, so ReportUsed alone does not permit a
// call: each slot has to be tested for null first.
TEST_F(ClassicWindow, MissingPrintExportsLeaveTheirSlotsEmpty) {
    TFrmMainForm form(context(), QStringLiteral(ARENA_TEST_MODULES "/partial"));
    form.SetReportUsed();
    EXPECT_EQ(form.ReportUsed, 1);
    EXPECT_EQ(form.PrintSlots.ShowWindow, nullptr);
    EXPECT_EQ(form.PrintSlots.SetDocumentName, nullptr);
    EXPECT_NE(form.PrintSlots.QueryTable, nullptr);
}

} // namespace
