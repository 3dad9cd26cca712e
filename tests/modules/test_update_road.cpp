// The update road end to end: version check against the devserver, downloads it serves with
// their signatures, libraries put in place, the main program handed to a stand-in updater.

#include "DevServerProcess.h"
#include "FileSizeLimit.h"
#include "Publisher.h"
#include "TempFolder.h"

#include "modules/DataModuleWiring.h"
#include "modules/UpdateController.h"
#include "modules/VersionNumber.h"

#include "Datamodule.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"
#include "shared/Interface_function.h"
#include "update/ArtifactNames.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>

using namespace arena::modules;
using namespace arena::test;
using namespace arena::update;
namespace fs = std::filesystem;

namespace {

// SetUp reads the keys from this file and the devserver is started with it too, so both ends of a
// request work from the same settings.
const QString kSettings = QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini");
const QString kUpdateFixtures = QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures-update");
const QString kDemoFixtures = QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures");
const QString kMainProgram = QStringLiteral("Tarveloc_ArenaDesk_V9");

const QByteArray kNewLibrary = "new report library " + QByteArray(3000, 'L');
// The literal is split after the escape because \x takes as many hex digits as follow: written in
// one piece, the E of ELF would be read as part of the number.
const QByteArray kNewProgram = "\x7f"
                               "ELF new main program " +
                               QByteArray(9000, 'P');
const QByteArray kNewSchoolModule = "new sports-school module " + QByteArray(2000, 'S');

QString q(const fs::path &path) {
    return QString::fromStdString(path.string());
}

TEST(VersionNumber, ComparesDottedVersionsByNumber) {
    // The rows cover the edges: 1.10 beats 1.9 because 10 > 9 as numbers although it sorts lower
    // as text, and 1000 in the third place is below 2016. An empty installed version is older than
    // 2.0, while a server version that is empty or has no numbers does not count as newer than
    // 1.0.
    const struct {
        const char *server, *installed;
        bool newer;
    } cases[] = {
        {"9.0.2026.1217", "9.0.2022.0522", true},
        {"9.0.2022.0522", "9.0.2022.0522", false},
        {"1.10.0.0", "1.9.9999.9999", true},
        {"1.1.1000.0101", "1.1.2016.0101", false},
        {"2.0", "", true},
        {"x.y", "1.0", false},
        {"", "1.0", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isNewerVersion(QString::fromLatin1(c.server), QString::fromLatin1(c.installed)),
                  c.newer)
            << c.server << " vs " << c.installed;
}

// Runs the controller against a devserver process and three temporary folders: served (what the
// server hands out), documents (where downloads land) and program (the installed files). The hooks
// and signals write into the lists below, which the tests then compare.
class UpdateRoad : public ::testing::Test {
protected:
    void SetUp() override {
        const auto keys =
            DeploymentSettings::readIniSection(kSettings, QStringLiteral("Deployment"));
        engine.SetSignKey(keys.value(QStringLiteral("signkey")));
        engine.SetCipherKey(keys.value(QStringLiteral("cipherkey")));
        fs::create_directories(served / "downloadfiles");
        writeFile(program / "libDocsmith.so", "old library", fs::perms(0755));
        // The stand-in updater notes its argument and folder and ends.
        writeFile(program / "Patchmover",
                  "#!/bin/sh\necho \"$*|$PWD\" > \"$(dirname \"$0\")/patchmover-ran\"\n",
                  fs::perms(0755));
    }

    // Puts a download and its signature, same name plus ".sig", where the server looks for them.
    // The signer is a parameter so that a test can serve the same bytes signed by the publisher or
    // by a stranger. Call it before the update runs.
    void serve(const QString &name, const QByteArray &bytes, const TestPublisher &signer) {
        const fs::path file = served / "downloadfiles" / name.toStdString();
        writeFile(file, bytes.toStdString());
        writeFile(file.string() + ".sig", signer.signatureOf(bytes).toStdString());
    }

    // Starts the server first, since its port goes into the settings and the engine's address,
    // then builds the controller over it. The fixture keeps ownership; the reference is good until
    // the test ends or controller() is called again. EXPECT is used because ASSERT cannot return
    // from a function that has a result.
    TUpdateController &controller(const QString &fixtures = kUpdateFixtures) {
        EXPECT_TRUE(server.start(kSettings, fixtures, q(served.path())));
        UpdateHooks hooks;
        // A kind that is not in the table gives an empty version.
        hooks.installedVersion = [this](int kind) { return installed.value(kind); };
        hooks.recordVersion = [this](int kind, const QString &v) { recorded.append({kind, v}); };
        hooks.quit = [this] { ++quits; };
        hooks.showLoginForDownload = [this] { windowSteps << QStringLiteral("login shown"); };
        hooks.restoreAfterDownload = [this] { windowSteps << QStringLiteral("main back"); };
        UpdateSettings settings;
        // The configured address stands in when the version answer brings none. This one is not
        // the devserver's, so a run that fell back to it would fail its downloads.
        settings.updateBaseUrl = QStringLiteral("http://127.0.0.1:9/unused");
        settings.moduleBaseUrl = QStringLiteral("http://127.0.0.1:%1/").arg(server.port());
        settings.publisherKey = publisher.keySetting();
        settings.downloadFolder = q(documents.path());
        settings.programFolder = q(program.path());
        // A library copy that fails is tried again after this pause; one millisecond keeps the
        // test of failing copies short.
        settings.copyRetryMs = 1;
        const int port = server.port();
        update = std::make_unique<TUpdateController>(UpdateServer::overEngine(
                                                         engine,
                                                         [] { return QStringLiteral("127.0.0.1"); },
                                                         [port] { return QString::number(port); }),
                                                     std::move(hooks), settings);
        QObject::connect(update.get(), &TUpdateController::busyChanged,
                         [this](bool running) { busy << running; });
        QObject::connect(update.get(), &TUpdateController::upgradeOffered,
                         [this](bool shown) { offered << shown; });
        return *update;
    }

    TempFolder program, served, documents;
    TestPublisher publisher, stranger;
    DevServerProcess server;
    TInterfaceFunc engine;
    platform::ScriptedDialogs dialogs;
    QHash<int, QString> installed{{KindMainProgram, QStringLiteral("9.0.2022.0522")},
                                  {KindDocsmith, QStringLiteral("1.1.2016.0101")},
                                  {KindTouchprint, QStringLiteral("1.1.2016.0101")},
                                  {KindCampusmod, QStringLiteral("1.1.2016.0101")},
                                  {KindSignupmod, QStringLiteral("1.1.2016.0101")}};
    QList<QPair<int, QString>> recorded;
    QList<bool> busy, offered;
    QStringList windowSteps;
    int quits = 0;
    // Declared last and so destroyed first: its hooks and connections reach into the members
    // above, which must still exist while it goes.
    std::unique_ptr<TUpdateController> update;
};

TEST_F(UpdateRoad, SignedFilesInstallTheLibraryAndHandTheProgramToTheUpdater) {
    serve(QStringLiteral("libDocsmith.so"), kNewLibrary, publisher);
    serve(kMainProgram, kNewProgram, publisher);
    TUpdateController &c = controller();
    // A second update asked for while one runs is refused.
    QObject::connect(&c, &TUpdateController::panelStarted, [&c] {
        // Either call would show below if it got through: the first as a record for KindCampusmod,
        // the second as another true and false in busy.
        c.DownloadModule(KindCampusmod, QStringLiteral("3.3.2026.1217"));
        c.AutoUpdate();
    });

    c.FormShown();
    EXPECT_EQ(offered, QList<bool>{true});
    EXPECT_TRUE(c.CheckVersion_Timer.isActive());
    EXPECT_EQ(c.CheckVersion_Timer.interval(), 60000);
    EXPECT_EQ(c.LatestDocsmithVersion, QStringLiteral("2.0.2026.1217"));

    // Calls the timer's handler directly instead of waiting out the 60000 ms. The run is over when
    // it returns, so the checks below need no waiting, apart from the one on the updater's note.
    c.CheckVersion_TimerTimer();

    EXPECT_FALSE(c.CheckVersion_Timer.isActive());
    EXPECT_EQ(readFile(program / "libDocsmith.so"), kNewLibrary.toStdString());
    EXPECT_EQ(fs::status(program / "libDocsmith.so").permissions(), fs::perms(0755));
    EXPECT_FALSE(fs::exists(program / "libTouchprint.so")) << "the fingerprint module is current";
    EXPECT_EQ(readFile(program / ("Update_" + kMainProgram.toStdString())),
              kNewProgram.toStdString());
    // The updater is a process of its own and may write its note after the run has returned, hence
    // the polling.
    EXPECT_TRUE(eventually([&] { return fs::exists(program / "patchmover-ran"); }));
    // The note reads "<arguments>|<folder>"; the part before the bar is the argument list, which
    // must be the program's name and nothing more.
    EXPECT_EQ(QString::fromStdString(readFile(program / "patchmover-ran")).section(u'|', 0, 0),
              kMainProgram);
    const QList<QPair<int, QString>> expected{{KindDocsmith, QStringLiteral("2.0.2026.1217")},
                                              {KindMainProgram, QStringLiteral("9.0.2026.1217")}};
    EXPECT_EQ(recorded, expected);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(busy, (QList<bool>{true, false}));
    EXPECT_TRUE(windowSteps.isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
}

// The stranger's signatures are made over the served bytes but do not fit the publisher key in the
// settings, so what is refused here is the signer and not a damaged file.
TEST_F(UpdateRoad, FilesWithoutThePublishersSignatureAreDeletedAndNothingIsStarted) {
    serve(QStringLiteral("libDocsmith.so"), kNewLibrary, stranger);
    serve(kMainProgram, kNewProgram, stranger);
    TUpdateController &c = controller();
    c.FormShown();
    c.lbUpgradeClick();

    // One message for each of the two refused files, which also shows that the run went on to the
    // program after the library failed.
    EXPECT_EQ(dialogs.messages(), QStringList(2, updateFailedText()));
    EXPECT_EQ(readFile(program / "libDocsmith.so"), "old library");
    EXPECT_FALSE(fs::exists(documents / "libDocsmith.so"));
    EXPECT_FALSE(fs::exists(documents / kMainProgram.toStdString()));
    EXPECT_FALSE(fs::exists(program / ("Update_" + kMainProgram.toStdString())));
    EXPECT_FALSE(fs::exists(program / "patchmover-ran"));
    EXPECT_TRUE(recorded.isEmpty());
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(c.IsRunning());
}

// The failure is brought about by a file size limit that holds while the library is being put in
// place: it goes on when the panel text says the update stage has begun and comes off when the
// panel hides. The download before it and the main program's copy after it are not affected.
TEST_F(UpdateRoad, LibraryThatCannotBeReplacedKeepsTheOldFileAndItsVersion) {
    serve(QStringLiteral("libDocsmith.so"), kNewLibrary, publisher);
    serve(kMainProgram, kNewProgram, publisher);
    TUpdateController &c = controller();
    std::unique_ptr<FileSizeLimit> limit;
    QObject::connect(&c, &TUpdateController::panelText, [&](const QString &text) {
        if (text.startsWith(QStringLiteral("正在更新")))
            limit = std::make_unique<FileSizeLimit>();
    });
    int hides = 0;
    QObject::connect(&c, &TUpdateController::panelHidden, [&] {
        limit.reset();
        ++hides;
    });
    c.FormShown();
    c.AutoUpdate();

    EXPECT_EQ(readFile(program / "libDocsmith.so"), "old library");
    EXPECT_EQ(fs::status(program / "libDocsmith.so").permissions(), fs::perms(0755));
    ASSERT_EQ(recorded.size(), 1) << "only the main program's version is recorded";
    EXPECT_EQ(recorded[0].first, int(KindMainProgram));
    EXPECT_EQ(hides, 1) << "the panel hides after the library's failed copies";
    EXPECT_EQ(quits, 1) << "a library that failed does not stop the run";
}

TEST_F(UpdateRoad, CurrentVersionsOfferNothing) {
    TUpdateController &c = controller(kDemoFixtures);
    c.FormShown();
    c.AutoUpdate();
    EXPECT_FALSE(c.UpdateAvailable);
    EXPECT_EQ(offered, QList<bool>{false});
    EXPECT_FALSE(c.CheckVersion_Timer.isActive());
    EXPECT_TRUE(busy.isEmpty());
}

TEST_F(UpdateRoad, LoggingInStopsTheAutomaticStartButKeepsTheOffer) {
    TUpdateController &c = controller();
    c.FormShown();
    c.StopTimer();
    EXPECT_FALSE(c.CheckVersion_Timer.isActive());
    EXPECT_TRUE(c.UpdateAvailable);
}

// A single module takes its own path: it is checked and downloaded by kind, its version alone is
// recorded, the windows are switched around the download, and the program does not quit.
TEST_F(UpdateRoad, ModuleOfKindThreeIsCheckedDownloadedAndRecorded) {
    serve(QStringLiteral("libCampusmod.so"), kNewSchoolModule, publisher);
    TUpdateController &c = controller();
    QString version;
    ASSERT_TRUE(c.CheckModuleVersion(KindCampusmod, version));
    EXPECT_EQ(version, QStringLiteral("3.3.2026.1217"));

    c.DownloadModule(KindCampusmod, version);

    EXPECT_EQ(readFile(program / "libCampusmod.so"), kNewSchoolModule.toStdString());
    const QList<QPair<int, QString>> expected{{KindCampusmod, version}};
    EXPECT_EQ(recorded, expected);
    EXPECT_EQ(windowSteps,
              (QStringList{QStringLiteral("login shown"), QStringLiteral("main back")}));
    EXPECT_EQ(quits, 0);
}

// Uses the hooks and the server made from a TDM instead of the fixture's lambdas. Nothing is
// downloaded, so empty settings are enough.
TEST_F(UpdateRoad, DataModuleAsksThePlatformAndKeepsTheVersions) {
    const auto keys = DeploymentSettings::readIniSection(kSettings, QStringLiteral("Deployment"));
    for (const char *key : {"SignKey", "CipherKey"})
        DeploymentSettings::setOverrideForTests(QString::fromLatin1(key),
                                                keys.value(QString::fromLatin1(key).toLower()));
    DeploymentSettings::setOverrideForTests(QStringLiteral("PlatformHost0"),
                                            QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(server.start(kSettings, kUpdateFixtures, q(served.path())));
    {
        // The inner scope ends the controller and the data module before the overrides they were
        // built under are cleared.
        TDM dm;
        dm.PlatformPort = server.port();
        const UpdateHooks hooks = updateVersionHooksOf(dm);
        TUpdateController c(updateServerOf(dm), hooks, UpdateSettings{});
        ASSERT_TRUE(c.CheckNewVersion());
        EXPECT_EQ(c.LatestDocsmithVersion, QStringLiteral("2.0.2026.1217"));
        EXPECT_TRUE(c.UpdateAvailable);
        QString version;
        EXPECT_TRUE(c.CheckModuleVersion(KindSignupmod, version));
        EXPECT_EQ(version, QStringLiteral("3.3.2026.1217"));

        hooks.recordVersion(KindCampusmod, version);
        hooks.recordVersion(KindMainProgram, QStringLiteral("9.0.2026.1217"));
        EXPECT_EQ(dm.SchoolVersion, version);
        EXPECT_EQ(dm.ClientVersion, QStringLiteral("9.0.2026.1217"));
        EXPECT_EQ(hooks.installedVersion(KindCampusmod), version);
    }
    DeploymentSettings::clearOverridesForTests();
}

TEST(UpdateController, WithoutServerAnswersNothingIsOfferedAndModulesFallBack) {
    platform::ScriptedDialogs dialogs;
    UpdateServer silent{[](VersionAnswer &) { return false; },
                        [](const QString &, QString &) { return false; }};
    UpdateHooks hooks;
    hooks.installedVersion = [](int) { return QStringLiteral("1.1.2016.0101"); };
    TUpdateController c(silent, hooks, UpdateSettings{});
    c.FormShown();
    EXPECT_FALSE(c.UpdateAvailable);
    EXPECT_FALSE(c.CheckVersion_Timer.isActive());
    QString version;
    EXPECT_FALSE(c.CheckModuleVersion(KindSignupmod, version));
    // The fallback is below the installed 1.1.2016.0101 (1000 against 2016), so it does not look
    // like a newer version.
    EXPECT_EQ(version, QStringLiteral("1.1.1000.0101"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST(UpdateController, EmptyVersionAddressFallsBackToTheConfiguredOne) {
    // The answer names a version but leaves the address empty, which is the case under test. The
    // second callback can stay empty because no module is asked about.
    UpdateServer server{[](VersionAnswer &a) {
                            a.client = QStringLiteral("9.9.9999.9999");
                            return true;
                        },
                        {}};
    UpdateSettings settings;
    settings.updateBaseUrl = QStringLiteral("http://127.0.0.1:1/downloadfiles");
    TUpdateController c(server, UpdateHooks{}, settings);
    ASSERT_TRUE(c.CheckNewVersion());
    EXPECT_EQ(c.DownloadBaseURL, settings.updateBaseUrl);
    EXPECT_TRUE(c.UpdateAvailable);
}

} // namespace
