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
    // The print library's PDF went to the report folder under its print title.
    const QString pdf =
        QDir::home().filePath(QStringLiteral("Documents/myReport/打印库成绩单.pdf"));
    EXPECT_TRUE(arena::test::pdfText(pdf).contains(QStringLiteral("打印库的文字")))
        << pdf.toStdString() << r.errors.toStdString();
}

TEST_F(PaperlineHostTest, TheLibrarysOwnDocumentsReachAPdf) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    server.on("APP_Open_Sql", [](const fake::Received &q) {
        const std::string fields = q.member("titles");
        if (fields.rfind("fglid;", 0) == 0)
            return fake::Answer::rows(R"([{"fglid":"A1","fxm":"赵一鸣","fxb":"男"}])");
        if (fields.rfind("OrgID;OrgName;UnitID;", 0) == 0)
            return fake::Answer::rows(R"([{"OrgName":"演示市","GunCounts":"20"}])");
        if (fields == "Counts")
            return fake::Answer::rows(R"([{"Counts":"3"}])");
        if (fields.rfind("OrgName;SchoolName;StaffType;CoachType;Unit;Sport;Name", 0) == 0)
            return fake::Answer::rows(
                R"([{"OrgName":"演示体育局","StaffType":"23","Sport":"田径","Name":"李教练"}])");
        return fake::Answer::rows("[]");
    });
    server.on("APP_Get_Image", [](const fake::Received &q) {
        // "<address>/<user>/tbAthlete_Medical/<field>/<condition>/"
        if (q.suffix.size() > 3 && q.suffix[3] == "Described")
            return fake::Answer::rows(
                R"([{"photo":")" + QByteArray("\xEF\xBB\xBF膝关节疼痛").toBase64().toStdString() +
                R"("}])");
        return fake::Answer::rows("[]");
    });
    const HostRun r = run(QStringLiteral("documents"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const QDir folder(QDir::home().filePath(QStringLiteral("Documents/myReport")));
    const std::pair<const char *, const char *> papers[] = {
        {"运动员医疗记录卡-赵一鸣-2024-05-01.pdf", "膝关节疼痛"},
        {"2024年度演示市射击运动枪弹订购计划明细表.pdf", "订购计划明细"},
        {"周训练计划-田径-李教练-20240506.pdf", "2024年第19周"},
        {"演示体育局体育教练员资料表-李教练.pdf", "执教经历"},
    };
    for (const auto &[file, shown] : papers)
        EXPECT_TRUE(arena::test::pdfText(folder.filePath(QString::fromUtf8(file)))
                        .contains(QString::fromUtf8(shown)))
            << file << " among " << folder.entryList(QDir::Files).join(' ').toStdString();
    // The record condition travels as one path segment, quotes and blanks encoded.
    int sections = 0;
    for (const fake::Received &q : server.received())
        if (q.function == "APP_Get_Image") {
            ++sections;
            ASSERT_EQ(q.suffix.size(), 6u) << q.target;
            EXPECT_EQ(q.suffix[4], "OrgID='1001' and AthleteID='A1' and TrainingDate='2024-05-01'");
            EXPECT_EQ(q.target.find(' '), std::string::npos) << q.target;
        }
    EXPECT_EQ(sections, 6);
}

} // namespace
