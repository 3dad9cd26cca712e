#include "TempFolder.h"

#include "shared/GbkCodec.h"
#include "update/ArtifactNames.h"
#include "update/FileInstall.h"
#include "update/UpdaterLaunch.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace arena::test;
using namespace arena::update;
namespace fs = std::filesystem;

namespace {

QString q(const fs::path &p) {
    return QString::fromStdString(p.string());
}

std::vector<std::string> listing(const fs::path &dir) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes every write in this process past a few bytes fail while it lives.
class FileSizeLimit {
public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny{4, m_saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        ::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved{};
    sighandler_t m_savedHandler;
};

TEST(InstallFile, ReplacesTheTargetAndKeepsItsPermissions) {
    TempFolder dir;
    writeFile(dir / "libDocsmith.so", "old library", fs::perms(0755));
    writeFile(dir / "download", "new library, longer than the old one", fs::perms(0600));

    QString error;
    ASSERT_TRUE(installFile(q(dir / "download"), q(dir / "libDocsmith.so"), &error))
        << error.toStdString();

    EXPECT_EQ(readFile(dir / "libDocsmith.so"), "new library, longer than the old one");
    EXPECT_EQ(fs::status(dir / "libDocsmith.so").permissions(), fs::perms(0755));
    EXPECT_EQ(listing(dir.path()), (std::vector<std::string>{"download", "libDocsmith.so"}));
}

TEST(InstallFile, FailedCopyLeavesTheOldFileWhole) {
    TempFolder dir;
    writeFile(dir / "libDocsmith.so", "old library", fs::perms(0755));
    writeFile(dir / "download", "new library, longer than the old one");
    const auto before = listing(dir.path());

    QString error;
    bool ok = true;
    if (runningAsRoot()) {
        FileSizeLimit limit;
        ok = installFile(q(dir / "download"), q(dir / "libDocsmith.so"), &error);
    } else {
        fs::permissions(dir.path(), fs::perms(0555));
        ok = installFile(q(dir / "download"), q(dir / "libDocsmith.so"), &error);
        fs::permissions(dir.path(), fs::perms::owner_all);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(dir / "libDocsmith.so"), "old library");
    EXPECT_EQ(listing(dir.path()), before) << "no temporary file may stay behind";

    EXPECT_FALSE(installFile(q(dir / "no such download"), q(dir / "libDocsmith.so")));
    EXPECT_EQ(readFile(dir / "libDocsmith.so"), "old library");
}

TEST(ArtifactNames, MapsEveryNamedFileToItsLinuxName) {
    for (const Artifact &a : artifacts()) {
        EXPECT_EQ(linuxArtifactName(QString::fromLatin1(a.windowsName)),
                  QString::fromLatin1(a.linuxName));
        if (a.kind != KindNone) {
            EXPECT_EQ(artifactForKind(a.kind), &a);
        }
    }
    const std::pair<const char *, const char *> rules[] = {
        {"Tarveloc_ArenaDesk_V9.exe", "Tarveloc_ArenaDesk_V9"},
        {"Touchprint.DLL", "libTouchprint.so"},
        {"Docsmith.dll", "libDocsmith.so"},
        {"Someother.dll", "libSomeother.so"},
        {"TOOL.EXE", "TOOL"},
        {"readme.txt", "readme.txt"},
    };
    for (const auto &[windows, linux] : rules)
        EXPECT_EQ(linuxArtifactName(QString::fromLatin1(windows)), QString::fromLatin1(linux))
            << windows;

    EXPECT_STREQ(artifactForKind(KindMainProgram)->versionKey, "version_win32_v9");
    EXPECT_STREQ(artifactForKind(KindTouchprint)->linuxName, "libTouchprint.so");
    EXPECT_EQ(artifactForKind(5), nullptr);
    EXPECT_EQ(artifactForKind(KindNone), nullptr);
}

TEST(ArtifactNames, DownloadAddressIsBaseSlashLinuxName) {
    EXPECT_EQ(downloadAddress(QStringLiteral("http://127.0.0.1:8080/downloadfiles"),
                              QStringLiteral("libDocsmith.so")),
              QStringLiteral("http://127.0.0.1:8080/downloadfiles/libDocsmith.so"));
    EXPECT_EQ(downloadAddress(QStringLiteral("http://127.0.0.1/downloadfiles/"),
                              QStringLiteral("Tarveloc_ArenaDesk_V9")),
              QStringLiteral("http://127.0.0.1/downloadfiles/Tarveloc_ArenaDesk_V9"));
}

TEST(GbkText, EncodesForTheModulesAndBack) {
    EXPECT_EQ(toGbk(QStringLiteral("中文A")), QByteArray("\xD6\xD0\xCE\xC4"
                                                         "A"));
    EXPECT_EQ(fromGbk(QByteArray("\xD6\xD0\xCE\xC4"
                                 "A")),
              QStringLiteral("中文A"));
    EXPECT_EQ(toGbk(QStringLiteral("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(toGbk(QString()), QByteArray());
}

} // namespace

namespace {

// The whole hand-over: the client saves the copy and starts the updater, which replaces the
// program and starts it again.
TEST(UpdaterLaunch, SavedCopyReplacesTheProgramAndStartsIt) {
    TempFolder dir;
    fs::copy_file(fs::path(ARENA_BIN_DIR) / "Patchmover", dir / "Patchmover");
    const std::string program = "#!/bin/sh\necho again > '" + (dir / "marker").string() + "'\n";
    writeFile(dir / "Tarveloc_ArenaDesk_V9", "#!/bin/sh\nexit 0\n", fs::perms(0755));
    writeFile(dir / "download", program);
    ::setenv("ARENA_PATCHMOVER_FAST", "1", 1);

    const QString copy = updateCopyPath(QStringLiteral("Tarveloc_ArenaDesk_V9"), q(dir.path()));
    EXPECT_EQ(copy, q(dir / "Update_Tarveloc_ArenaDesk_V9"));
    ASSERT_TRUE(installFile(q(dir / "download"), copy));
    QString error;
    ASSERT_TRUE(startPatchmover(QStringLiteral("Tarveloc_ArenaDesk_V9"), q(dir.path()), &error))
        << error.toStdString();

    EXPECT_TRUE(eventually([&] { return readFile(dir / "marker") == "again\n"; }));
    EXPECT_EQ(readFile(dir / "Tarveloc_ArenaDesk_V9"), program);
}

TEST(UpdaterLaunch, MissingUpdaterIsReported) {
    TempFolder dir;
    QString error;
    EXPECT_FALSE(startPatchmover(QStringLiteral("x"), q(dir.path()), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
