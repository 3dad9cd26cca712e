// The report library's athlete register list on the demo's road: the built devserver with the
// project's fixtures answers libDocsmith.so, driven by the plain-C host program as the athlete
// page of a logged-in administrator drives it. The delivered PDF is read back from its words and
// its lines.
#include "DevServerProcess.h"
#include "LibraryHost.h"
#include "Oracles.h"
#include "PdfTablePages.h"
#include "QStringPrinting.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using arena::test::HostRun;

// The demo organisation's registered athletes, in the register's order (unit, sport, name).
const QStringList kRegisterNames{"卫嘉豪", "吴俊杰", "冯诗涵", "孙浩然", "李欣怡", "陈博文",
                                 "赵宇轩", "郑雅琪", "王宇航", "钱思雨", "周子涵", "褚梓萱"};

// The list of 28 columns on landscape pages, alone and by its page-break twin: every row once,
// whole on one page below the heading, nothing over other text nor outside the text area. The
// list ended its fourth page inside its tenth row and drew the rest of it over the next page's
// heading.
TEST(DemoRegisterList, EveryRowStandsWholeBelowTheHeadingOfItsPage) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("pdftocairo");
    QTemporaryDir files;
    arena::test::DevServerProcess server;
    ASSERT_TRUE(server.start(QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini"),
                             QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures"),
                             files.path()));
    for (const char *scenario : {"demolist", "demolistpaged"}) {
        QTemporaryDir work;
        ASSERT_TRUE(
            server.writeDeployment(QDir(work.path()).filePath(QStringLiteral("deployment.ini"))));
        arena::test::writeOpenerNote(work.path());
        const HostRun r = arena::test::runLibraryHost(
            QStringLiteral(ARENA_BIN_DIR "/docsmith_host"),
            {QStringLiteral(ARENA_BIN_DIR "/libDocsmith.so"), QString::fromLatin1(scenario),
             work.path(), server.portText()},
            work.path());
        ASSERT_EQ(r.exitCode, 0) << scenario << ": " << r.errors.toStdString();
        const auto delivered = std::find_if(r.lines.begin(), r.lines.end(), [](const QString &l) {
            return l.startsWith(QStringLiteral("export:"));
        });
        ASSERT_NE(delivered, r.lines.end()) << scenario << ": " << r.lines.join('|').toStdString();
        const arena::test::TableReadBack back =
            arena::test::readTablePages(delivered->mid(7), true);
        EXPECT_TRUE(back.faults.isEmpty())
            << scenario << ": " << back.faults.mid(0, 5).join(QStringLiteral("; ")).toStdString();
        QStringList numbers;
        for (int i = 1; i <= int(kRegisterNames.size()); ++i)
            numbers << QString::number(i);
        EXPECT_EQ(arena::test::rowColumn(back.rows, 0), numbers) << scenario;
        EXPECT_EQ(arena::test::rowColumn(back.rows, 1), kRegisterNames) << scenario;
        EXPECT_EQ(arena::test::rowsOverPages(back.rows), QList<int>()) << scenario;
    }
}

} // namespace
