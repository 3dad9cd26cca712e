#include "shared/GbkCodec.h"
#include "update/ClassicModuleHost.h"
#include "update/ModuleCalls.h"
#include "update/ModuleExports.h"
#include "update/RoadcheckModule.h"
#include "update/TouchprintBridge.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <dlfcn.h>

using namespace arena::update;

namespace {

const QString kFull = QStringLiteral(ARENA_TEST_MODULES "/full");
const QString kPartial = QStringLiteral(ARENA_TEST_MODULES "/partial");

ModuleSession session() {
    ModuleSession s;
    s.orgId = QStringLiteral("org1");
    s.userId = QStringLiteral("u1");
    s.staffId = QStringLiteral("s1");
    s.functionPass = QStringLiteral("fp");
    s.serverIp = QStringLiteral("127.0.0.1");
    s.serverPort = 8080;
    s.localIp = QStringLiteral("127.0.0.5");
    return s;
}

// The stand-in of `file` as loaded by the code under test, or null when it is not loaded.
void *loadedStandin(const QString &file) {
    return ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_NOLOAD);
}

bool isMapped(const QString &file) {
    void *handle = loadedStandin(file);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

// Calls an extra export of a loaded stand-in without keeping a reference of our own to it.
template <class Fn, class... Args>
auto callStandin(const QString &file, const char *name, Args... args) {
    void *handle = loadedStandin(file);
    EXPECT_NE(handle, nullptr) << file.toStdString() << " is not loaded";
    const auto fn = reinterpret_cast<Fn>(::dlsym(handle, name));
    ::dlclose(handle);
    return fn(args...);
}

// The calls the stand-in received since the last look, one per line.
QList<QByteArray> takeLog(const QString &file) {
    if (!isMapped(file))
        return {"<not loaded>"};
    QByteArray log = callStandin<const char *(*)()>(file, "StandinLog");
    callStandin<void (*)()>(file, "StandinReset");
    log.chop(log.endsWith('\n') ? 1 : 0);
    return log.isEmpty() ? QList<QByteArray>() : log.split('\n');
}

QString file(const QString &folder, const char *name) {
    return QDir(folder).filePath(QString::fromLatin1(name));
}

// What the module handed to the program's callbacks.
QStringList g_received;
void onFormShow() {
    g_received << QStringLiteral("form shown");
}
void onMatchFail(const char16_t *, const char16_t *) {
    g_received << QStringLiteral("match fail");
}
void onMatchOk(const char16_t *id, const char16_t *finger) {
    g_received
        << QStringLiteral("match ok %1 %2").arg(QString::fromUtf16(id), QString::fromUtf16(finger));
}

class TouchprintBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { g_received.clear(); }
    const QString m_file = file(kFull, "libTouchprint.so");
};

TEST_F(TouchprintBridgeTest, FirstCaptureLoadsSetsUpInOrderAndStarts) {
    TouchprintBridge bridge(kFull);
    bridge.SetFingerFormShowCallback(&onFormShow);
    bridge.SetFingerMatchFailCallback(
        &onMatchFail); // registered before loading: handed over while loading

    ASSERT_TRUE(bridge.StartFingerTake(QStringLiteral("A001"), QStringLiteral("张三"), 0, session(),
                                       QRect(100, 50, 1200, 800)));

    const QList<QByteArray> expected{"SetAfterFormHide(null)",
                                     "SetAfterFormShow(fn)",
                                     "SetUser(u1,s1,fp)",
                                     "SetOrgServer(org1,127.0.0.1,8080)",
                                     "SetPosition(1080,510,210,330)",
                                     "GetDLLVersion()",
                                     "SetAfterWorkStart(null)",
                                     "SetAfterWorkEnd(null)",
                                     "SetAfterMatchOK(null)",
                                     "SetAfterMatchFail(fn)",
                                     "SetAfterVerifyOK(null)",
                                     "SetAfterVerifyFail(null)",
                                     "ShowForm()",
                                     "SetFingerType(1)",
                                     "StartTake(A001," + toGbk(QStringLiteral("张三")) + ",0)"};
    EXPECT_EQ(takeLog(m_file), expected);
    EXPECT_EQ(bridge.Version(), QStringLiteral("指纹 2.0"));
    EXPECT_TRUE(bridge.LoadTouchprintModule(session(), QRect()));
    EXPECT_TRUE(takeLog(m_file).isEmpty()) << "a loaded module is not set up again";

    // Loaded once: later starts only start; a callback registered now reaches the module at once.
    bridge.SetFingerMatchOKCallback(&onMatchOk);
    ASSERT_TRUE(
        bridge.StartFingerMatch(QStringLiteral("A001"), QStringLiteral("Li"), session(), QRect()));
    bridge.QuitFingerModule();
    EXPECT_EQ(takeLog(m_file),
              (QList<QByteArray>{"SetAfterMatchOK(fn)", "ShowForm()", "SetFingerType(1)",
                                 "StartMatch(A001,Li)", "QuitForm()"}));

    callStandin<void (*)(const char16_t *, const char16_t *)>(m_file, "StandinMatch", u"A001",
                                                              u"右手食指");
    EXPECT_EQ(g_received, QStringList{QStringLiteral("match ok A001 右手食指")});
}

TEST_F(TouchprintBridgeTest, MissingLibraryStartsNothing) {
    QTemporaryDir empty;
    TouchprintBridge bridge(empty.path());
    EXPECT_FALSE(
        bridge.StartFingerTake(QStringLiteral("A001"), QStringLiteral("x"), 0, session(), QRect()));
    EXPECT_FALSE(
        bridge.StartFingerMatch(QStringLiteral("A001"), QStringLiteral("x"), session(), QRect()));
    EXPECT_FALSE(bridge.IsLoaded());
    bridge.QuitFingerModule(); // nothing to call, nothing happens
    EXPECT_EQ(TouchprintBridge::NotStartedText(), QStringLiteral("指纹模块未正常启动！"));
}

TEST(ClassicModuleHost, LoadersSetEachModuleUpInItsOrder) {
    const QRect bounds(10, 20, 1200, 900);
    const struct {
        HostedModule module;
        const char *file;
        QRect bounds;
        QList<QByteArray> calls;
        QString version;
    } cases[] = {
        {HostedModule::Ridgecap,
         "libRidgecap.so",
         QRect(0, 0, 1024, 768),
         {"SetAfterFormHide(fn)", "SetAfterFormShow(fn)", "SetUserID(u1)",
          "SetOrgServer(127.0.0.1,8080)", "SetLocalIP(127.0.0.5)", "SetPosition(804,428,210,330)",
          "GetDLLVersion(256)"},
         QStringLiteral("ridge 1.0")},
        {HostedModule::Campusmod,
         "libCampusmod.so",
         bounds,
         {"SetAfterFormHide(fn)", "SetAfterFormShow(fn)", "SetAfterFormClose(fn)",
          "InitDataServer(127.0.0.1,6859,6858,8080)", "SetPosition(10,20,1200,900)",
          "GetDLLVersion(256)"},
         QStringLiteral("体校 3.2")},
        {HostedModule::Signupmod,
         "libSignupmod.so",
         bounds,
         {"SetAfterFormHide(fn)", "SetAfterFormShow(fn)", "SetAfterFormClose(fn)",
          "InitDataServer(127.0.0.1,6809,6808,8080)", "SetPosition(10,20,1200,900)",
          "SetLocalIP(127.0.0.5)", "GetDLLVersion(256)"},
         QStringLiteral("signup 4.0")},
    };
    for (const auto &c : cases) {
        ClassicModuleHost host(c.module, kFull);
        EXPECT_EQ(host.Load(session(), c.bounds, QStringLiteral("1.0")), ClassicModuleHost::Loaded)
            << c.file;
        EXPECT_EQ(takeLog(file(kFull, c.file)), c.calls) << c.file;
        EXPECT_EQ(host.Version(), c.version);

        EXPECT_EQ(host.Load(session(), c.bounds), ClassicModuleHost::AlreadyLoaded) << c.file;
        EXPECT_TRUE(takeLog(file(kFull, c.file)).isEmpty()) << "a guarded loader changes nothing";
    }
}

TEST(ClassicModuleHost, GuardTextsNameTheModule) {
    EXPECT_EQ(ClassicModuleHost(HostedModule::Ridgecap).GuardText(),
              QStringLiteral("指纹采集模块启动失败！"));
    EXPECT_EQ(ClassicModuleHost(HostedModule::Campusmod).GuardText(),
              QStringLiteral("体校模块启动失败！"));
    EXPECT_EQ(ClassicModuleHost(HostedModule::Signupmod).GuardText(),
              QStringLiteral("注册参数设置模块启动失败！"));
}

TEST(ClassicModuleHost, MissingExportsAreSkippedAndTheRestWorks) {
    ClassicModuleHost host(HostedModule::Signupmod, kPartial);
    ASSERT_EQ(host.Load(session(), QRect(0, 0, 800, 600)), ClassicModuleHost::Loaded);
    EXPECT_EQ(
        takeLog(file(kPartial, "libSignupmod.so")),
        (QList<QByteArray>{"SetAfterFormHide(fn)", "SetAfterFormShow(fn)", "SetAfterFormClose(fn)",
                           "SetLocalIP(127.0.0.5)", "GetDLLVersion(256)"}));
    EXPECT_FALSE(host.Library().isBound("SetPosition"));
    EXPECT_FALSE(host.Library().call<modules::RectProc>("SetPosition", 1, 2, 3, 4));
    EXPECT_TRUE(host.Library().call<modules::Proc>("ShowForm"));
}

TEST(ClassicModuleHost, MissingLibraryLeavesEverythingEmpty) {
    QTemporaryDir empty;
    ClassicModuleHost host(HostedModule::Campusmod, empty.path());
    EXPECT_EQ(host.Load(session(), QRect()), ClassicModuleHost::NotLoaded);
    EXPECT_FALSE(host.IsLoaded());
    for (const char *name : host.Library().exportNames())
        EXPECT_FALSE(host.Library().isBound(name)) << name;
}

TEST(ClassicModuleHost, UpdateOfferDecidesWhetherTheModuleLoads) {
    QStringList asked;
    QString offeredVersion;
    const auto offer = [&](bool newer, bool yes) {
        ModuleUpdateOffer o;
        o.checkVersion = [&, newer](int kind, QString &version) {
            asked << QStringLiteral("check %1 %2").arg(kind).arg(version);
            version = QStringLiteral("9.9");
            return newer;
        };
        o.confirm = [&, yes](const QString &question) {
            asked << question;
            return yes;
        };
        o.download = [&](int kind, const QString &version) {
            asked << QStringLiteral("download %1 %2").arg(kind).arg(version);
        };
        return o;
    };
    const QString question = QStringLiteral("体校管理模块已有新版本可升级！\r\r是否马上升级？");
    const struct {
        bool newer, yes;
        ClassicModuleHost::LoadResult result;
        QStringList asked;
    } cases[] = {
        {false, true, ClassicModuleHost::Loaded, {QStringLiteral("check 3 1.0")}},
        {true, false, ClassicModuleHost::Loaded, {QStringLiteral("check 3 1.0"), question}},
        {true,
         true,
         ClassicModuleHost::UpdateAccepted,
         {QStringLiteral("check 3 1.0"), question, QStringLiteral("download 3 9.9")}},
    };
    for (const auto &c : cases) {
        asked.clear();
        ClassicModuleHost host(HostedModule::Campusmod, kFull);
        EXPECT_EQ(host.Load(session(), QRect(), QStringLiteral("1.0"), offer(c.newer, c.yes)),
                  c.result);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(host.IsLoaded(), c.result == ClassicModuleHost::Loaded);
    }
    asked.clear();
    ClassicModuleHost finger(HostedModule::Ridgecap, kFull);
    EXPECT_EQ(finger.Load(session(), QRect(), {}, offer(true, true)), ClassicModuleHost::Loaded);
    EXPECT_TRUE(asked.isEmpty()) << "the fingerprint module has no update offer";
}

TEST(ClassicModuleHost, ClosingTheSchoolWindowUnloadsOnlyItAfterTheCallbackReturned) {
    const QString campusFile = file(kFull, "libCampusmod.so");
    const QString signupFile = file(kFull, "libSignupmod.so");
    ClassicModuleHost campus(HostedModule::Campusmod, kFull);
    ClassicModuleHost signup(HostedModule::Signupmod, kFull);
    QStringList events;
    bool loadedDuringCallback = false;
    campus.SetEvents({[&] { events << QStringLiteral("campus shown"); },
                      {},
                      [&] {
                          events << QStringLiteral("campus closed");
                          loadedDuringCallback = campus.IsLoaded();
                      }});
    signup.SetEvents({{}, {}, [&] { events << QStringLiteral("signup closed"); }});
    ASSERT_EQ(campus.Load(session(), QRect()), ClassicModuleHost::Loaded);
    ASSERT_EQ(signup.Load(session(), QRect()), ClassicModuleHost::Loaded);
    takeLog(campusFile);

    callStandin<void (*)()>(campusFile, "StandinShowWindow");
    callStandin<void (*)()>(campusFile, "StandinCloseWindow");
    EXPECT_EQ(takeLog(campusFile),
              (QList<QByteArray>{"window closed()", "window close returned()"}));
    EXPECT_TRUE(loadedDuringCallback);

    QCoreApplication::processEvents();
    EXPECT_FALSE(campus.IsLoaded());
    EXPECT_FALSE(isMapped(campusFile)) << "the library is still mapped";
    EXPECT_FALSE(campus.Library().isBound("GoAthleteQuery"));

    callStandin<void (*)()>(signupFile, "StandinCloseWindow");
    QCoreApplication::processEvents();
    EXPECT_TRUE(signup.IsLoaded()) << "the registration-control module stays loaded";
    EXPECT_EQ(events, (QStringList{QStringLiteral("campus shown"), QStringLiteral("campus closed"),
                                   QStringLiteral("signup closed")}));

    // The next use loads it again and hands it the server again.
    ASSERT_EQ(campus.Load(session(), QRect()), ClassicModuleHost::Loaded);
    EXPECT_TRUE(takeLog(campusFile).contains("InitDataServer(127.0.0.1,6859,6858,8080)"));
}

TEST(ModuleCalls, FormsCallTheModulesInTheirOrder) {
    const QString ridgecapFile = file(kFull, "libRidgecap.so");
    const QString campusFile = file(kFull, "libCampusmod.so");
    const QString signupFile = file(kFull, "libSignupmod.so");
    ClassicModuleHost ridgecap(HostedModule::Ridgecap, kFull);
    ClassicModuleHost campus(HostedModule::Campusmod, kFull);
    ClassicModuleHost signup(HostedModule::Signupmod, kFull);
    for (ClassicModuleHost *h : {&ridgecap, &campus, &signup})
        ASSERT_EQ(h->Load(session(), QRect()), ClassicModuleHost::Loaded);
    for (const QString &f : {ridgecapFile, campusFile, signupFile})
        takeLog(f);

    PhotoCapture capture;
    capture.athleteId = QStringLiteral("A7");
    capture.athleteName = QStringLiteral("王五");
    capture.fingerText = QStringLiteral("F2");
    capture.photoBase64 = QStringLiteral("QUJD");
    capture.matchOk = &onMatchOk;
    captureFingerFromPhoto(ridgecap, session(), capture);
    EXPECT_EQ(
        takeLog(ridgecapFile),
        (QList<QByteArray>{"ShowForm()", "SetUserID(u1)", "SetAfterWorkEnd(null)",
                           "SetAfterMatchOK(fn)", "SetAfterMatchFail(null)", "SetFingerType(1)",
                           "SetAthlete(A7,王五,s1|fp,org1)", "StartTakeByImage(A7,王五,F2,QUJD)"}));

    openSchoolAthleteQuery(campus, session(), QStringLiteral("S9"), QStringLiteral("一中"),
                           QStringLiteral("综合管理系统"));
    EXPECT_EQ(takeLog(campusFile),
              (QList<QByteArray>{"SetOrgServer(127.0.0.1,8080)", "SetUserID(org1,u1,s1,S9,一中)",
                                 "SetTitle(一中--综合管理系统--运动员分类统计查询)",
                                 "GoAthleteQuery()"}));

    FitnessRequest request;
    request.userText = QStringLiteral("coach");
    request.level = 2;
    request.enrollYear = QStringLiteral("2026");
    request.unitName = QStringLiteral("体校");
    request.mainWindow = QRect(5, 6, 700, 500);
    request.queryAddon = QStringLiteral("a.x='1'");
    request.page = FitnessPage::AthleteResults;
    request.mode = 4;
    request.athleteId = QStringLiteral("A7");
    openFitnessResults(signup, session(), request);
    EXPECT_EQ(takeLog(signupFile),
              (QList<QByteArray>{"SetOrgServer(127.0.0.1,8080)", "SetUserID(org1,u1,coach,2)",
                                 "SetGame(0,,2026)", "SetTitle(体校--身体机能素质测试成绩管理)",
                                 "SetPosition(5,6,700,500)", "SetQueryAddon(a.x='1')",
                                 "GoFitnessResult_Athlete(4,A7)"}));
    const std::pair<FitnessPage, QByteArray> pages[] = {
        {FitnessPage::Results, "GoFitnessResult(4)"},
        {FitnessPage::SchoolResults, "GoFitnessResult_School(4)"}};
    for (const auto &[page, call] : pages) {
        request.page = page;
        openFitnessResults(signup, session(), request);
        const auto log = takeLog(signupFile);
        ASSERT_FALSE(log.isEmpty()) << call.constData();
        EXPECT_EQ(log.last(), call);
    }
}

TEST(ModuleCalls, NothingHappensWithoutTheModule) {
    QTemporaryDir empty;
    ClassicModuleHost campus(HostedModule::Campusmod, empty.path());
    campus.Load(session(), QRect());
    openSchoolAthleteQuery(campus, session(), QStringLiteral("S9"), QStringLiteral("x"),
                           QStringLiteral("y")); // must not crash
    EXPECT_FALSE(campus.IsLoaded());
}

TEST(RoadcheckModule, OperationsAnswerWithTheBenchTexts) {
    RoadcheckModule road(kFull);
    using A = RoadcheckModule::Answer;
    EXPECT_EQ(road.VehicleInfo(QStringLiteral("ok")).called, false)
        << "not loaded: nothing is called";
    ASSERT_EQ(road.Load(), RoadcheckModule::Loaded);
    EXPECT_EQ(road.Load(), RoadcheckModule::AlreadyLoaded);
    EXPECT_EQ(RoadcheckModule::GuardText(), QStringLiteral("接口模块启动失败！"));
    const QString road1 = file(kFull, "libRoadcheck.so");
    EXPECT_TRUE(takeLog(road1).isEmpty()) << "nothing is called at loading";

    const auto check = [&](const A &answer, int32_t code, const QString &text, const char *what) {
        EXPECT_TRUE(answer.called) << what;
        EXPECT_EQ(answer.code, code) << what;
        EXPECT_EQ(answer.text, text) << what;
    };
    const QString data = QStringLiteral("数据"), error = QStringLiteral("错误");
    check(road.VehicleInit(QStringLiteral("ok"), QStringLiteral("pw"), QStringLiteral("L1")), 0,
          QStringLiteral("备注"), "init ok");
    check(road.VehicleInit(QStringLiteral("bad"), QStringLiteral("pw"), QStringLiteral("L1")), 3,
          error, "init failed");
    check(road.VehicleInfo(QStringLiteral("ok")), 0, data, "info");
    check(road.VehicleInfo(QStringLiteral("x")), -7, error, "info failed");
    check(road.InspectionResult(QStringLiteral("ok")), 0, data, "result");
    check(road.VehicleStatus(QStringLiteral("A")), 5, QString(), "status code");
    check(road.VehicleStatus(QStringLiteral("none")), -1, QStringLiteral("未登记车辆资料"),
          "unregistered");
    check(road.VehicleStatus(QStringLiteral("x")), -7, error, "status failed");
    check(road.CheckResult(4, QStringLiteral("p")), 2, QStringLiteral("OK"), "check");
    EXPECT_FALSE(road.CalibrationResult(-1, QStringLiteral("p")).called)
        << "a missing export is skipped";
    check(road.InspectionPackage(QString()), -2, error, "empty package");
    check(road.InspectionEnd(), 1, error, "end");
    takeLog(road1);
    check(road.InspectionStart(QStringLiteral("粤A"), 9), -7, error, "start");
    const auto started = takeLog(road1);
    ASSERT_FALSE(started.isEmpty());
    EXPECT_EQ(started.first(), "Inspection_Start(" + toGbk(QStringLiteral("粤A")) + ",9,1)");
}

} // namespace
