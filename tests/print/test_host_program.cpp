// Drives libPaperline.so from the plain-C host program (paperline_host) in its own process, with
// the fake server behind the library: every export bound by name and called, the window's life
// as the host sees it, and both report libraries in one process.
#include "LibraryHost.h"
#include "LoopbackPorts.h"
#include "Oracles.h"
#include "PdfText.h"

#include "FailedAnswers.h"
#include "FakeServer.h"
#include "SessionFailures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <string>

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
    const QDir folder(arena::test::hostReportFolder(work.path()));
    const std::pair<const char *, const char *> papers[] = {
        {"运动员医疗记录卡-赵一鸣-2024-05-01.PDF", "膝关节疼痛"},
        {"2024年度演示市射击运动枪弹订购计划明细表.PDF", "订购计划明细"},
        {"周训练计划-田径-李教练-20240506.PDF", "2024年第19周"},
        {"演示体育局体育教练员资料表-李教练.PDF", "执教经历"},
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

// The rows of the organisation's statements behind the game reports, by field list; every count
// is 2.
fake::Answer gameStatement(const fake::Received &r, const std::string &port) {
    static const std::map<std::string, std::string> rowsByFields = {
        {"OrgID;OrgName;APP_Server_Address;APP_Server_Port;Info_Web_Address",
         R"([{"OrgID":"DEVB","OrgName":"演示市体育局","APP_Server_Address":"127.0.0.1",)"
         R"("APP_Server_Port":"PORT","Info_Web_Address":""}])"},
        {"OrgID;GameID;GameName;LanguageType;ResultStatus;EndDate",
         R"([{"OrgID":"DEVB","GameID":"7","GameName":"全市运动会","LanguageType":"0"}])"},
        {"OrgID;GameID;SportID;SportName;SportEnroll",
         R"([{"OrgID":"DEVB","GameID":"7","SportID":"S1","SportName":"田径","SportEnroll":"田径"}])"},
        {"Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;UnitDeclare",
         R"([{"Name":"操作员","StaffType":"22","Unit":""}])"},
        {"GameName;EntrySourceType;GameType;NonLocal_Title;GameClass;GameUnit;NeedSchoolGrade;"
         "NeedCountyScore",
         R"([{"GameName":"全市运动会","EntrySourceType":"0","GameType":"10"}])"},
        {"Counts", R"([{"Counts":"2"}])"},
        {"EventID;EventName", R"([{"EventID":"E1","EventName":"100米"},)"
                              R"({"EventID":"E2","EventName":"跳远"}])"},
        {"ShowOrder;DelegationID;DelegationName",
         R"([{"DelegationName":"一区"},{"DelegationName":"二区"}])"},
        {"SportID;SportName", R"([{"SportID":"S1","SportName":"田径"}])"},
        {"GameName", R"([{"GameName":"全市运动会"}])"},
        {"DelegationName;EventID;EntryName;EventTitle;EntryID", "[]"},
    };
    const std::string fields = r.member("titles");
    if (fields.rfind("GroupID;Gender;GroupName;GameName;SportName", 0) == 0)
        return fake::Answer::rows(R"([{"GroupID":"G1","Gender":"M","GroupName":"甲组",)"
                                  R"("GameName":"全市运动会","SportName":"田径"}])");
    if (fields.rfind("AthleteID;IsReserved", 0) == 0)
        return fake::Answer::rows(
            R"([{"AthleteID":"A1","Name":"张一","Gender":"男","DelegationName":"一区",)"
            R"("EnrollID":"R-101","Bone":"15","EventName":"100米","EventTypeNo":"1",)"
            R"("GroupName1":"男子甲组"},)"
            R"({"AthleteID":"A2","Name":"王~#~二","Gender":"女","DelegationName":"二区",)"
            R"("EnrollID":"R-205","Bone":"16","EventName":"跳远","EventTypeNo":"1",)"
            R"("GroupName1":"女子乙组"}])");
    const auto found = rowsByFields.find(fields);
    if (found == rowsByFields.end())
        return fake::Answer::error(-1, "unexpected statement");
    std::string rows = found->second;
    if (const auto at = rows.find("PORT"); at != std::string::npos)
        rows.replace(at, 4, port);
    return fake::Answer::rows(rows);
}

TEST_F(PaperlineHostTest, TheGameReportsOfThePrintLibraryReachTheirPdfs) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    const std::string port = std::to_string(server.port());
    server.on("APP_Open_Sql", [port](const fake::Received &r) { return gameStatement(r, port); });
    server.on("APP_VRS_Arrange_Function", "get_event_schedule",
              fake::Answer::rows(R"([{"eventtitle":"男子跳远","eventclass":"甲组","round":"决赛",)"
                                 R"("venue":"田赛场","gamedate":"2026-05-10","starttime":"14:00",)"
                                 R"("isheight":"0","isdistance":"1","isallround":"0"}])",
                                 1));
    server.on("APP_VRS_Arrange_Function", "get_report_logo", fake::Answer::rows("[]", 1));
    server.on("APP_VRS_Arrange_Function", "get_schedule_status",
              fake::Answer::rows(R"([{"wind":"+1.2","isdistance":"1"}])", 1));
    fake::Answer results = fake::Answer::rows(
        R"([{"place":"1","delegation":"一区","athletenames":"张一","athletenumbers":"101",)"
        R"("result_1":"6.10","wind_1":"+0.8","result":"6.10"}])",
        1);
    results.msg = "第一跳";
    server.on("APP_VRS_Arrange_Function", "get_event_resultlist", results);
    server.on("APP_Get_Game_Entry_Total",
              fake::Answer::rows(R"([{"项目":"田径","一区":"3|2|1","二区":"1|0|1",)"
                                 R"("参赛队数":"2","运动员总数":"4|2|2"}])"));

    const HostRun r = run(QStringLiteral("game"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    struct Paper {
        const char *file;
        QStringList shown;
    };
    const Paper papers[] = {
        {"全市运动会田径男子跳远成绩公告-甲组决赛第2组-20260510-1400", {"张一", "6.10", "第一跳"}},
        // The server's escape token of a name is undone once.
        {"全市运动会_田径__报名表", {"全市运动会报名表", "张一", "王'二", "女子乙组"}},
        {"全市运动会参赛报名统计汇总表", {"全市运动会参赛报名统计汇总表", "一区", "田径"}},
    };
    for (const Paper &p : papers) {
        const QString pdf = QDir(arena::test::hostReportFolder(work.path()))
                                .filePath(QString::fromUtf8(p.file) + QStringLiteral(".PDF"));
        const QString text = arena::test::pdfText(pdf);
        for (const QString &shown : p.shown)
            EXPECT_TRUE(text.contains(shown)) << p.file << ": " << shown.toStdString() << "\n"
                                              << text.toStdString() << r.errors.toStdString();
    }
}

// A query table after a results bulletin prints nothing of the bulletin: no header, no legend
// under "注释：", the ordinary page footer, and its own number column again.
TEST_F(PaperlineHostTest, AQueryTableAfterABulletinPrintsNothingOfTheBulletin) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    const std::string port = std::to_string(server.port());
    server.on("APP_Open_Sql", [port](const fake::Received &r) {
        if (r.member("titles") == "name;score")
            return fake::Answer::rows(R"([{"name":"周七","score":"12.75"}])");
        return gameStatement(r, port);
    });
    server.on("APP_VRS_Arrange_Function", "get_event_schedule",
              fake::Answer::rows(R"([{"eventtitle":"男子100米","eventclass":"甲组","round":"预赛",)"
                                 R"("gamedate":"2026-05-20","starttime":"09:00"}])",
                                 1));
    server.on(
        "APP_VRS_Arrange_Function", "get_event_resultlist",
        fake::Answer::rows(R"([{"heatplace":"1","athletenames":"张一","result":"11.02"}])", 1));
    server.on("APP_VRS_Arrange_Function", fake::Answer::rows("[]", 1));

    const HostRun r = run(QStringLiteral("bulletinthentable"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const QString bulletin = arena::test::hostReportPdfText(
        work.path(),
        QStringLiteral("全市运动会田径男子100米成绩公告-甲组预赛第2组-20260520-0900.PDF"));
    for (const char *shown : {"成绩公告", "张一", "注释：", "DNF-中退", "报表时间:"})
        ASSERT_TRUE(bulletin.contains(QString::fromUtf8(shown))) << shown << bulletin.toStdString();
    const QString table =
        arena::test::hostReportPdfText(work.path(), QStringLiteral("打印库成绩单.PDF"));
    for (const char *shown : {"打印库成绩单", "序号", "姓名", "周七", "生成时间:"})
        EXPECT_TRUE(table.contains(QString::fromUtf8(shown))) << shown << table.toStdString();
    for (const char *gone : {"成绩公告", "全市运动会", "男子100米", "注释", "DNF-中退", "报表时间"})
        EXPECT_FALSE(table.contains(QString::fromUtf8(gone))) << gone << table.toStdString();
}

// Create_Game_Report for a game whose session could not be read from the server writes the
// failure and its reason on its paper, not a request to choose a game (a game the server does
// not hold still asks for one); the host learns it failed and why, and the paper saves under a
// name that says it is a failure paper, not the report service's name.
TEST_F(PaperlineHostTest, ABulletinWhoseSessionCannotBeReadTellsItsHostAndSavesAsAFailure) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    const arena::test::RefusingPort nobody;
    for (const fake::SessionFailure &c : fake::sessionFailures()) {
        SCOPED_TRACE(c.kind);
        QDir(arena::test::hostReportFolder(work.path())).removeRecursively();
        const int port = c.session ? server.port() : nobody.port();
        arena::test::writeDeploymentFile(work.path(), kSignKey, kCipherKey, port);
        if (c.session)
            server.on("APP_Open_Sql", *c.session);
        const HostRun r = arena::test::runLibraryHost(
            QStringLiteral(ARENA_BIN_DIR "/paperline_host"),
            {QStringLiteral(ARENA_BIN_DIR), QStringLiteral("call"), work.path(),
             QString::number(port), "DEVB", "host-user", "S1", "2026", "Create_Game_Report", "DEVB",
             "7", "S1", "2", "0", "12", "2"},
            work.path());
        EXPECT_EQ(r.exitCode, 6) << r.errors.toStdString();
        const QStringList failures =
            r.lines.filter(QRegularExpression(QStringLiteral("^failure ")));
        ASSERT_EQ(failures.size(), 1) << r.lines.join('|').toStdString();
        const QString said = failures[0].mid(8).remove(QRegularExpression(QStringLiteral("\\s")));
        const QStringList saved =
            QDir(arena::test::hostReportFolder(work.path())).entryList(QDir::Files);
        EXPECT_EQ(saved, QStringList{QStringLiteral("无法生成报表-澜岳汇垣报表服务.PDF")});
        const QString text = arena::test::hostReportPdfText(
            work.path(), QStringLiteral("无法生成报表-澜岳汇垣报表服务.PDF"));
        // The print title heads the page, then the paper's own title.
        EXPECT_TRUE(
            text.startsWith(QStringLiteral("无法生成报表-澜岳汇垣报表服务澜岳汇垣报表服务")))
            << text.toStdString();
        for (const QString &told : {said, text}) {
            EXPECT_TRUE(told.contains(QRegularExpression(c.shown))) << told.toStdString();
            EXPECT_EQ(told.contains(QStringLiteral("请先指定报表赛事")), c.asksForGame)
                << told.toStdString();
        }
    }
}

TEST_F(PaperlineHostTest, AnEntrySummaryWhoseCountsFailNamesTheMissingRowsInItsPdf) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    const std::string port = std::to_string(server.port());
    server.on("APP_Open_Sql", [port](const fake::Received &r) {
        if (r.member("titles") == "SportID;SportName") // three sports, each failing its own way
            return fake::Answer::rows(R"([{"SportID":"T1","SportName":"田径"},)"
                                      R"({"SportID":"T2","SportName":"游泳"},)"
                                      R"({"SportID":"T3","SportName":"射击"}])");
        return gameStatement(r, port);
    });
    server.on("APP_Get_Game_Entry_Total", fake::entryTotalsFailingByRow());
    const HostRun r = run(QStringLiteral("game"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const QString text = arena::test::hostReportPdfText(
        work.path(), QStringLiteral("全市运动会参赛报名统计汇总表.PDF"));
    EXPECT_TRUE(fake::namesFailedRows(text, {"田径", "游泳", "射击"}));
    EXPECT_TRUE(text.contains(QStringLiteral("运动员总计3"))) << "the totals were counted";
}

} // namespace
