// Drives libPaperline.so from the plain-C host program (paperline_host) in its own process, with
// the fake server behind the library: every export bound by name and called, the window's life
// as the host sees it, and both report libraries in one process.
#include "LibraryHost.h"
#include "Oracles.h"
#include "PdfText.h"

#include "FakeServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char kSignKey[] = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlq";
const char kCipherKey[] = "0123456789abcdef";

using arena::test::HostRun;

class PaperlineHostTest : public ::testing::Test {
protected:
    PaperlineHostTest() : server(fake::Keys{kSignKey, kCipherKey}) {
        server.on("APP_Open_Sql", [](const fake::Received &) {
            return fake::Answer::rows(
                R"([{"name":"周七","score":"12.75"},{"name":"吴八","score":"13.5"}])");
        });
        arena::test::writeDeploymentFile(work.path(), kSignKey, kCipherKey, server.port());
        // Opening a file goes through the desktop's opener; here it only leaves a note.
        arena::test::writeOpenerNote(work.path());
    }

    HostRun run(const QString &scenario) {
        return arena::test::runLibraryHost(
            QStringLiteral(ARENA_BIN_DIR "/paperline_host"),
            {QStringLiteral(ARENA_BIN_DIR), scenario, work.path(), QString::number(server.port())},
            work.path());
    }

    QString opened() {
        QFile file(work.filePath(QStringLiteral("opened.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    fake::FakeServer server;
    QTemporaryDir work;
};

TEST_F(PaperlineHostTest, AllExportsAreBoundAndTheWindowLivesAsTheHostSeesIt) {
    const HostRun r = run(QStringLiteral("all"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(r.lines, (QStringList{"version 1.3.2021.0210", "show", "hide", "show", "close",
                                    "show", "close", "version 1.3.2021.0210", "done 0"}))
        << r.errors.toStdString();
    // The query tables of the window ran on the server the host named, under its identity.
    int queries = 0;
    for (const fake::Received &q : server.received()) {
        if (q.function != "APP_Open_Sql" || q.member("titles") != "name;score")
            continue;
        ++queries;
        EXPECT_TRUE(q.signatureOk);
        EXPECT_EQ(q.member("userid"), "host-user");
    }
    EXPECT_EQ(queries, 3) << "StandardTable, StandardTableWithNext and StandardJumpTable";
    EXPECT_TRUE(opened().isEmpty()) << "no save ran without a window";
}

TEST_F(PaperlineHostTest, BothReportLibrariesBuildTheirReportsInOneProcess) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    const HostRun r = run(QStringLiteral("both"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    ASSERT_EQ(r.lines.size(), 4) << r.lines.join('|').toStdString();
    EXPECT_EQ(r.lines[0], QStringLiteral("version 2.1.2022.0520"));
    EXPECT_EQ(r.lines[1], QStringLiteral("version 1.3.2021.0210"));
    ASSERT_TRUE(r.lines[2].startsWith(QStringLiteral("export:/")));
    EXPECT_TRUE(arena::test::pdfText(r.lines[2].mid(7)).contains(QStringLiteral("报表库的文字")));
    // The print library filled its table from the server, in its own form of remote SQL.
    int queries = 0;
    for (const fake::Received &q : server.received())
        if (q.function == "APP_Open_Sql" &&
            q.member("sqlstr") == "select name,score from both_libraries") {
            ++queries;
            EXPECT_EQ(q.member("orgid"), "XXXX");
            EXPECT_EQ(q.member("titles"), "name;score");
        }
    EXPECT_EQ(queries, 1) << r.errors.toStdString();
}

} // namespace
