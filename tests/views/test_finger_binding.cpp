// The data module's binding of the general fingerprint module, against the stand-in.

#include "ViewsFixture.h"

#include "StandinAccess.h"

namespace {

using namespace viewstest;

class FingerBinding : public ViewsFixture {
protected:
    void TearDown() override {
        dm.reset(); // unloads the stand-in before the next test loads it afresh
        ViewsFixture::TearDown();
    }
    static QString standin() { return arena::test::standinFile("libTouchprint.so"); }
};

TEST_F(FingerBinding, FirstCaptureLoadsSetsUpInOrderThenStarts) {
    logIn();
    dm->SetReportPosition(100, 50, 1200, 800);
    int shown = 0;
    QStringList matched;
    // Only three of the callbacks have a handler or wrapper by the first start; the others are
    // passed as null, as the expected list shows.
    dm->SetFingerFormShowCallback([&] { ++shown; });
    dm->SetFingerMatchOKCallback(
        [&](const QString &id, const QString &finger) { matched << id << finger; });
    dm->StartFingerTake(QStringLiteral("a1"), QStringLiteral("Li"), 0);
    EXPECT_EQ(
        fingerCalls(),
        (QStringList{"SetAfterFormHide(null)", "SetAfterFormShow(fn)", "SetUser(u1,s-u1,pass-u1)",
                     "SetOrgServer(org9,127.0.0.1,6818)", "SetPosition(1080,510,210,330)",
                     "GetDLLVersion()", "SetAfterWorkStart(null)", "SetAfterWorkEnd(null)",
                     "SetAfterMatchOK(fn)", "SetAfterMatchFail(null)", "SetAfterVerifyOK(null)",
                     "SetAfterVerifyFail(null)", "ShowForm()", "SetFingerType(1)",
                     "StartTake(a1,Li,0)"}));
    EXPECT_EQ(dm->TouchprintVersion, QStringLiteral("指纹 2.0"));

    arena::test::standinCall<void (*)()>(standin(), "StandinShowWindow");
    arena::test::standinCall<void (*)(const char16_t *, const char16_t *)>(
        standin(), "StandinMatch", u"a1", u"左手食指");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(matched, (QStringList{"a1", "左手食指"}));

    dm->SetReportPosition(0, 0, 800, 600);
    dm->SetFingerMatchFailCallback([](const QString &, const QString &) {});
    EXPECT_EQ(fingerCalls(), QStringList{"SetAfterMatchFail(fn)"})
        << "a callback reaches a loaded module at once; a moved window does not";
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(FingerBinding, AnotherLoginReachesTheModuleBeforeItsNextStart) {
    logIn("u1");
    dm->StartFingerMatch(QStringLiteral("a1"), QStringLiteral("Li"));
    // Discards the calls of the first start, so the next comparison holds only what the new login
    // and port cause.
    fingerCalls();
    logIn("u2");
    dm->ServerPortNo = 7001;
    dm->StartFingerMatch(QStringLiteral("a2"), QStringLiteral("Wu"));
    EXPECT_EQ(fingerCalls(),
              (QStringList{"SetUser(u2,s-u2,pass-u2)", "SetOrgServer(org9,127.0.0.1,7001)",
                           "ShowForm()", "SetFingerType(1)", "StartMatch(a2,Wu)"}));
    // Nothing changed since the last start, so neither user nor server is sent again.
    dm->StartFingerMatch(QStringLiteral("a2"), QStringLiteral("Wu"));
    EXPECT_EQ(fingerCalls(), (QStringList{"ShowForm()", "SetFingerType(1)", "StartMatch(a2,Wu)"}));
}

TEST_F(FingerBinding, QuitReachesOnlyALoadedModule) {
    // Quitting before any start must not load the library just to close it.
    dm->QuitFingerModule();
    EXPECT_FALSE(dm->IsTouchprintLoaded());
    logIn();
    dm->StartFingerTake(QStringLiteral("a1"), QStringLiteral("Li"), 0);
    fingerCalls();
    dm->QuitFingerModule();
    EXPECT_EQ(fingerCalls(), QStringList{"QuitForm()"});
    EXPECT_TRUE(dm->IsTouchprintLoaded()) << "the module stays loaded";
}

TEST_F(FingerBinding, AMissingModuleSaysSoOnEveryStart) {
    QTemporaryDir empty;
    // An empty folder makes the load fail. The failure is reported at each start, so two attempts
    // give the same message twice.
    dm->FingerModuleFolder = empty.path();
    dm->StartFingerTake(QStringLiteral("a1"), QStringLiteral("Li"), 0);
    dm->StartFingerMatch(QStringLiteral("a1"), QStringLiteral("Li"));
    EXPECT_EQ(dialogs->messages(), (QStringList{"指纹模块未正常启动！", "指纹模块未正常启动！"}));
    EXPECT_FALSE(dm->IsTouchprintLoaded());
}

} // namespace
