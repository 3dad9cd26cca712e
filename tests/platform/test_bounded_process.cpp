// The time bound of outside programs ends every process the program started, not only the one we
// started: the office program's launcher leaves the office itself running when it is killed alone.
#include "platform/BoundedProcess.h"
#include "platform/OfficeConverter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace platform;

namespace {

// A stand-in office program: it starts a child that outlives it unless it is ended as well, notes
// both process ids in `pids`, and then becomes a sleeping process itself (or, with `leave`, ends
// at once), so that a test that fails leaves nothing it cannot end.
QString standInProgram(const QTemporaryDir &dir, bool leave = false) {
    const QString path = dir.filePath(QStringLiteral("office"));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "sleep 300 &\n"
                 "echo $$ $! > \"" +
                 QFile::encodeName(dir.filePath(QStringLiteral("pids"))) + "\"\n" +
                 (leave ? "exit 0\n" : "exec sleep 300\n"));
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}

QList<qint64> notedPids(const QTemporaryDir &dir) {
    QFile file(dir.filePath(QStringLiteral("pids")));
    QList<qint64> pids;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray &pid : file.readAll().simplified().split(' '))
            pids << pid.toLongLong();
    return pids;
}

// Whether the process runs: a zombie has ended, and only waits for its parent to collect it.
bool running(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const char state = text.mid(text.lastIndexOf(')') + 2, 1).at(0);
    return state != 'Z' && state != 'X';
}

void expectNoneRunning(const QTemporaryDir &dir) {
    const QList<qint64> pids = notedPids(dir);
    ASSERT_EQ(pids.size(), 2) << "the stand-in noted its own id and its child's";
    for (qint64 pid : pids)
        EXPECT_FALSE(running(pid)) << "process " << pid << " outlived the call";
    EXPECT_TRUE(liveProcessesOfGroup(pids.first()).isEmpty());
}

// Kills what a failing test left, so that it does not outlive the test either.
struct LeftOvers {
    const QTemporaryDir &dir;
    ~LeftOvers() {
        for (qint64 pid : notedPids(dir))
            if (running(pid))
                ::kill(pid_t(pid), SIGKILL);
    }
};

} // namespace

TEST(BoundedProcess, TheBoundEndsTheProgramAndWhatItStarted) {
    QTemporaryDir dir;
    const LeftOvers cleanup{dir};
    const BoundedRun ran = runBounded(standInProgram(dir), {}, 500);
    EXPECT_EQ(ran.outcome, BoundedRun::Outcome::TimedOut);
    expectNoneRunning(dir);
}

TEST(BoundedProcess, WhatAProgramLeavesBehindEndsWithIt) {
    QTemporaryDir dir;
    const LeftOvers cleanup{dir};
    const BoundedRun ran = runBounded(standInProgram(dir, true), {}, 30000);
    EXPECT_EQ(ran.outcome, BoundedRun::Outcome::Finished);
    EXPECT_EQ(ran.exitCode, 0);
    expectNoneRunning(dir);
}

TEST(BoundedProcess, AProgramThatCannotStartSaysWhy) {
    const BoundedRun ran = runBounded(QStringLiteral("/nonexistent/program"), {}, 1000);
    EXPECT_EQ(ran.outcome, BoundedRun::Outcome::NotStarted);
    EXPECT_FALSE(ran.error.isEmpty());
}

// Both roads of the office converter: after the bound no process of the office program is left,
// and the conversion is a reported failure.
TEST(BoundedProcess, AnOfficeConversionPastItsBoundLeavesNoProcess) {
    const struct {
        const char *road;
        bool layout;
    } roads[] = {{"convert-to", true}, {"without layout", false}};
    for (const auto &road : roads) {
        SCOPED_TRACE(road.road);
        QTemporaryDir dir;
        const LeftOvers cleanup{dir};
        const QString input = dir.filePath(QStringLiteral("report.fodt"));
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<x/>");
        file.close();
        OfficeSettings settings;
        settings.sofficePath = standInProgram(dir);
        settings.timeoutMs = 500;
        OfficeConverter converter(settings);
        const QString target = dir.filePath(QStringLiteral("report.doc"));
        const OfficeResult result =
            road.layout
                ? converter.convert(input, target, QStringLiteral("doc"))
                : converter.convertWithoutLayout(input, target,
                                                 QStringLiteral("OpenDocument Text Flat XML"),
                                                 QStringLiteral("MS Word 97"));
        EXPECT_EQ(result, OfficeResult::ConversionFailed);
        EXPECT_EQ(converter.lastError(), QStringLiteral("office conversion timed out"));
        EXPECT_FALSE(QFile::exists(target));
        expectNoneRunning(dir);
    }
}

TEST(OfficeBound, GrowsWithTheDocumentsCells) {
    OfficeSettings settings;
    settings.timeoutMs = 120000;
    settings.msPerCell = 1;
    const struct {
        qint64 cells;
        int bound;
    } cases[] = {
        {0, 120000},
        {40000, 160000},             // 5 000 rows of 8 columns
        {64000, 184000},             // 1 000 rows of 64 columns
        {400000, 520000},            // 50 000 rows of 8 columns
        {-5, 120000},                // no cells below none
        {qint64(1) << 40, 86400000}, // at most a day, in an int
    };
    for (const auto &c : cases)
        EXPECT_EQ(settings.timeoutMsFor(c.cells), c.bound) << c.cells;
}
