// scripts/test.sh run with stand-ins for the programs it calls (dpkg-query, git, nproc, cmake,
// ctest), each of which notes its arguments: the build and test jobs it asks for.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

class TestScript : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stubs.isValid() && build.isValid());
        // Every package is there; no file is tracked, so no file is checked for its format.
        stub("dpkg-query", "printf 'install ok installed'");
        stub("git", "exit 0");
        stub("nproc", "echo 16");
        stub("cmake", "echo \"cmake $*\" >> \"$STUB_LOG\"");
        stub("ctest", "echo \"ctest $*\" >> \"$STUB_LOG\"");
    }
    void stub(const char *name, const char *body) {
        QFile file(stubs.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("#!/bin/sh\n") + body + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The calls of cmake and ctest of one run with these jobs (none: ARENA_JOBS unset).
    QStringList run(std::optional<QString> jobs) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), stubs.path() + u':' + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("ARENA_BUILD_DIR"), build.path());
        env.insert(QStringLiteral("STUB_LOG"), build.filePath(QStringLiteral("calls.txt")));
        for (const char *unset : {"ARENA_JOBS", "ARENA_SANITIZE", "ARENA_BUILD_TARGETS"})
            env.remove(QString::fromLatin1(unset));
        if (jobs)
            env.insert(QStringLiteral("ARENA_JOBS"), *jobs);
        QFile::remove(build.filePath(QStringLiteral("calls.txt")));
        QProcess script;
        script.setProcessEnvironment(env);
        script.start(QStringLiteral("bash"), {QStringLiteral(ARENA_SOURCE_DIR "/scripts/test.sh"),
                                              QStringLiteral("-L"), QStringLiteral("core")});
        EXPECT_TRUE(script.waitForFinished(60000));
        EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
        QFile calls(build.filePath(QStringLiteral("calls.txt")));
        if (!calls.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(calls.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir stubs, build;
};

// ARENA_JOBS sets the build jobs, as for scripts/run.sh, and the test jobs; without it both are
// the machine's processors.
TEST_F(TestScript, BuildsAndTestsWithTheJobsOfArenaJobs) {
    const struct {
        std::optional<QString> jobs;
        const char *parallel;
    } cases[] = {{QStringLiteral("3"), "--parallel 3"}, {std::nullopt, "--parallel 16"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.jobs.value_or(QStringLiteral("unset")).toStdString());
        const QStringList calls = run(c.jobs);
        ASSERT_EQ(calls.size(), 3) << calls.join('\n').toStdString();
        EXPECT_TRUE(calls[1].startsWith(QStringLiteral("cmake --build ") + build.path()));
        EXPECT_TRUE(calls[1].contains(QString::fromLatin1(c.parallel))) << calls[1].toStdString();
        EXPECT_TRUE(calls[2].startsWith(QStringLiteral("ctest ")));
        EXPECT_TRUE(calls[2].contains(QString::fromLatin1(c.parallel))) << calls[2].toStdString();
        EXPECT_TRUE(calls[2].endsWith(QStringLiteral(" -L core"))) << calls[2].toStdString();
    }
}

} // namespace
