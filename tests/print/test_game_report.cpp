// The game-report header of the print library: New_Game_Report's window operation opens the game
// session through the organisation's statements, asks the results service over its plain road
// and draws the header into the page-header pane, with the print title kept as built.
#include "Paperline.h"
#include "PaperlineLibrary.h"
#include "ReportServerFunc.h"
#include "Report_form_vcl.h"
#include "ResultsBulletin.h"
#include "Rveframe.h"

#include "../report/generators/GeneratorTestKit.h"
#include "FakeServer.h"
#include "ReportEditor.h"
#include "shared/DeploymentSettings.h"

#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char kSignKey[] = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlq";
const char kCipherKey[] = "0123456789abcdef";

// Each test gets its own fake server and its own window, but the library behind the window is a
// singleton that outlives the test, so the window is closed both before a new one is made and
// after the test. SetUp keeps an order: answers first, then the port, the organisation server and
// the user, and createForm last, because a window made earlier would not have read the port of
// this test's server.
class PrintGameReport : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string port = std::to_string(server.port());
        // Statements are told apart by the titles sent with them, lowered first so that the case
        // of the names does not matter. The first match wins: a list holding both gamename and
        // sportname gets the game row. The port is captured by value because the local is gone
        // when the handler runs; it goes into the organisation's row so that the session comes
        // back to this same server.
        server.on("APP_Open_Sql", [port](const fake::Received &r) {
            std::string titles = r.member("titles");
            std::transform(titles.begin(), titles.end(), titles.begin(), ::tolower);
            if (titles.find("app_server_address") != std::string::npos)
                return fake::Answer::rows(
                    R"([{"OrgID":"DEVB","APP_Server_Address":"127.0.0.1","APP_Server_Port":")" +
                    port + R"(","OrgName":"演示市体育局","Info_Web_Address":""}])");
            if (titles.find("gamename") != std::string::npos)
                return r.member("sqlstr").find("GameID=7") == std::string::npos
                           ? fake::Answer::rows("[]") // the server holds game 7 alone
                           : fake::Answer::rows(R"([{"OrgID":"DEVB","GameID":"7",)"
                                                R"("GameName":"全市运动会","LanguageType":"0"}])");
            if (titles.find("sportname") != std::string::npos)
                return fake::Answer::rows(
                    R"([{"OrgID":"DEVB","GameID":"7","SportID":"S1","SportName":"田径","SportEnroll":"田径"}])");
            if (titles == "name;score")
                return fake::Answer::rows(R"([{"name":"周七","score":"12.75"}])");
            // A statement that matches none of the lists above is refused rather than answered
            // with no rows, so a changed field list does not pass for an empty table.
            return fake::Answer::error(-1, "unexpected statement");
        });
        // The default schedule. A test that needs another event registers the same function and
        // title again, and the later answer replaces this one.
        server.on(
            "APP_VRS_Arrange_Function", "get_event_schedule",
            fake::Answer::rows(R"([{"eventtitle":"男子100米","eventclass":"甲组","round":"决赛",)"
                               R"("venue":"体育场","gamedate":"2026-05-10","starttime":"09:30",)"
                               R"("isheight":"0","isdistance":"0","isallround":"0"}])",
                               1));
        server.on("APP_VRS_Arrange_Function", "get_report_logo", fake::Answer::rows("[]", 1));

        // The organisation is looked up on the platform server, read when a window is made.
        DeploymentSettings::setOverrideForTests(QStringLiteral("PlatformPort"),
                                                QString::number(server.port()));
        PaperlineLibrary &lib = PaperlineLibrary::instance();
        lib.quitForm();
        QApplication::processEvents();
        lib.setOrgServer(QStringLiteral("127.0.0.1"), server.port());
        lib.setUserId(QString(), QStringLiteral("u1"), QString());
        lib.createForm();
        w = lib.window();
        // A fatal failure here makes the test framework skip the test body, so no test runs with a
        // null window.
        ASSERT_NE(w, nullptr);
        w->myRVE->SetPumpMessages(false);
    }
    void TearDown() override {
        PaperlineLibrary::instance().quitForm();
        QApplication::processEvents();
    }

    // Built before SetUp runs, so its port is already known there, and destroyed after TearDown,
    // so the window is closed while the server still exists.
    fake::FakeServer server{fake::Keys{kSignKey, kCipherKey}};
    // Borrowed from the library, which closes it through quitForm; the fixture must not delete it.
    TReportForm *w = nullptr;
};

// The header's centre cell of the last row and the print title: an event class of blanks stays in
// the title but not in the cell; no heat for 0 or -1.
TEST(PrintHeaderTexts, ClassRoundAndHeat) {
    // The cell joins its parts with hyphens, the title runs class, round and heat together: 甲组, 决赛
    // and heat 2 give 甲组-决赛-第2组 in the cell and 甲组决赛第2组 in the title. The date and the time lose
    // their separators, so 2026-05-10 and 09:30 end the title as 20260510-0930.
    struct Case {
        const char *eventClass;
        int heatNo;
        const char *cell, *title;
    } cases[] = {
        {"甲组", 2, "甲组-决赛-第2组",
         "全市运动会田径男子100米成绩公告-甲组决赛第2组-20260510-0930"},
        {"  ", 0, "决赛", "全市运动会田径男子100米成绩公告-  决赛-20260510-0930"},
        {"", -1, "决赛", "全市运动会田径男子100米成绩公告-决赛-20260510-0930"},
    };
    for (const Case &c : cases) {
        // The members are filled by position and nearly all are strings, so two swapped values
        // would still compile; the order is game, sport, report title, event, class, round, venue,
        // date, start time, heat.
        ResultsBulletin::HeaderTexts h{
            "全市运动会", "田径",   "成绩公告",   "男子100米", QString::fromUtf8(c.eventClass),
            "决赛",       "体育场", "2026-05-10", "09:30",     c.heatNo};
        EXPECT_EQ(ResultsBulletin::roundText(h), QString::fromUtf8(c.cell)) << c.eventClass;
        EXPECT_EQ(ResultsBulletin::printTitle(h), QString::fromUtf8(c.title)) << c.eventClass;
    }
}

TEST_F(PrintGameReport, TheHeaderIsDrawnFromTheSessionAndTheSchedule) {
    w->BeginGameReport(QStringLiteral("DEVB"), QStringLiteral("7"), QStringLiteral("S1"),
                       QStringLiteral("成绩公告"), 12, 2);

    EXPECT_EQ(w->myRVE->PrnTitle(),
              QStringLiteral("全市运动会田径男子100米成绩公告-甲组决赛第2组-20260510-0930"));
    EXPECT_EQ(w->myRVE->BulletinMode(), 1);
    const QString header = w->myRVE->rveHeader->toPlainText();
    for (const char16_t *shown : {u"全市运动会", u"成绩公告", u"甲组-决赛-第2组", u"体育场"})
        EXPECT_TRUE(header.contains(QString::fromUtf16(shown))) << header.toStdString();
    // The header call leaves the body empty: the table under the header is a separate step of the
    // host.
    EXPECT_TRUE(w->myRVE->rve->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(w->myRVE->rve->isReadOnly());
    int plain = 0;
    // Statements that open the session are received too but not counted; of the plain requests
    // each must carry the game id, and exactly two are expected.
    for (const fake::Received &r : server.received())
        if (r.function == "APP_VRS_Arrange_Function") {
            ++plain;
            EXPECT_EQ(r.bodyMode, 0);
            EXPECT_EQ(r.member("gameid"), "7");
        }
    EXPECT_EQ(plain, 2) << "the schedule, and the logos missing from the cache";
}

TEST_F(PrintGameReport, AResultsBulletinOfThreeTrialsWithTheHeatsWind) {
    // Replaces the fixture's schedule. The isdistance flag is what asks for the layout with a wind
    // column after each trial.
    server.on("APP_VRS_Arrange_Function", "get_event_schedule",
              fake::Answer::rows(R"([{"eventtitle":"男子跳远","eventclass":"甲组","round":"决赛",)"
                                 R"("venue":"田赛场","gamedate":"2026-05-10","starttime":"14:00",)"
                                 R"("isheight":"0","isdistance":"1","isallround":"0"}])",
                                 1));
    server.on("APP_VRS_Arrange_Function", "get_schedule_status",
              fake::Answer::rows(R"([{"wind":"+1.2","isdistance":"1","isheight":"0"}])", 1));
    // The trials are numbered by key, result_1 with wind_1 and so on. The fouls (X) come with an
    // empty wind, which must stay an empty cell so that the later columns do not shift: the first
    // athlete's second trial reads X||6.32.
    fake::Answer results = fake::Answer::rows(
        R"([{"place":"1","delegation":"一区","athletenames":"张一","athletenumbers":"101",)"
        R"("result_1":"6.10","wind_1":"+0.8","result_2":"X","wind_2":"","result_3":"6.32",)"
        R"("wind_3":"+1.1","result":"6.32","remark":""},)"
        R"({"place":"2","delegation":"二区","athletenames":"王二","athletenumbers":"205",)"
        R"("result_1":"5.98","wind_1":"+0.5","result_2":"6.01","wind_2":"-0.2","result_3":"X",)"
        R"("wind_3":"","result":"6.01","remark":""}])",
        1);
    // The trial captions travel in the message of the answer, split at the bars: three parts make
    // three trial columns, each followed by a numbered wind caption.
    results.msg = "第一跳|第二跳|第三跳";
    server.on("APP_VRS_Arrange_Function", "get_event_resultlist", results);

    w->BuildResultsBulletin(QStringLiteral("DEVB"), QStringLiteral("7"), QStringLiteral("S1"), 2,
                            77, 12, 2);
    const QStringList doc = gentest::dump(w->myRVE->rve->document());
    ASSERT_GE(doc.size(), 5) << doc.join('\n').toStdString();
    // The distance layout of three trials: each trial's result followed by its wind.
    EXPECT_EQ(doc.mid(0, 3),
              (QStringList{"排名|单位|姓名|参赛号|第一跳|风速1|第二跳|风速2|第三跳|风速3|成绩|备注",
                           "1|一区|张一|101|6.10|+0.8|X||6.32|+1.1|6.32|",
                           "2|二区|王二|205|5.98|+0.5|6.01|-0.2|X||6.01|"}));
    EXPECT_TRUE(doc.last().startsWith(QStringLiteral("本组风速：+1.2m/s")))
        << doc.last().toStdString();
    EXPECT_EQ(w->myRVE->PageNote(), QStringLiteral("DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩"));
    // Every list of the bulletin goes on the print library's plain results road.
    QStringList titles;
    // Collects the plain requests in the order they arrived, so the comparison below checks their
    // sequence as well as their number; a function other than these two fails the test.
    for (const fake::Received &r : server.received())
        if (r.function == "APP_VRS_Arrange_Function")
            titles << QString::fromStdString(r.functitle);
        else
            EXPECT_EQ(r.function, "APP_Open_Sql");
    EXPECT_EQ(titles, (QStringList{"get_event_schedule", "get_report_logo", "get_schedule_status",
                                   "get_event_resultlist"}));
    EXPECT_EQ(w->myRVE->PrnTitle(),
              QStringLiteral("全市运动会田径男子跳远成绩公告-甲组决赛第2组-20260510-1400"));
}

// A game report is its header and the table the host writes under it; the next report of the
// window, a query table or a text paper, starts clean: no header, no note, the Excel save back,
// the query table's own number column.
TEST_F(PrintGameReport, TheReportAfterAGameReportStartsClean) {
    // Both statements, from heat here and from list below, send the titles name;score and
    // therefore get the same row, so the differences seen below come from the state of the window
    // and not from the data.
    const auto gameReport = [] {
        New_Game_Report("DEVB", "7", "S1", "成绩公告", 12, 2);
        StandardTable("select name,score from heat", "name;score", "姓名;成绩", "80;60", "",
                      "第2组", "", "", 0, 0, 30);
    };
    TRVE_Frame &f = *w->myRVE;
    const auto doc = [&f] { return gentest::dump(f.rve->document()).join('\n'); };
    const struct {
        const char *what;
        void (*report)();
        const char *shown;
    } reports[] = {
        {"a query table",
         [] {
             StandardTable("select name,score from list", "name;score", "姓名;成绩", "80;60", "",
                           "成绩单", "", "", 0, 0, 30);
         },
         "序号"},
        {"a text paper", [] { NewTextPaper("首次注册申报汇总表", "没有数据"); }, "没有数据"},
    };
    // The game report is made anew for each row; otherwise the text paper would follow the already
    // clean query table and show nothing about leaving a bulletin.
    for (const auto &r : reports) {
        SCOPED_TRACE(r.what);
        gameReport();
        ASSERT_EQ(f.BulletinMode(), 1);
        // isHidden reads the widget's own flag, so the result does not depend on whether the
        // window is on the screen.
        EXPECT_FALSE(f.rveHeader->isHidden()) << "the header heads the host's table";
        EXPECT_TRUE(f.rveHeader->toPlainText().contains(QStringLiteral("成绩公告")));
        EXPECT_TRUE(doc().contains(QStringLiteral("周七"))) << doc().toStdString();
        EXPECT_FALSE(doc().contains(QStringLiteral("序号"))) << "a bulletin numbers no rows";
        EXPECT_TRUE(f.btnToExcel->isHidden());
        r.report();
        EXPECT_EQ(f.BulletinMode(), 0);
        EXPECT_TRUE(f.rveHeader->isHidden());
        EXPECT_TRUE(f.rveHeader->toPlainText().trimmed().isEmpty());
        EXPECT_TRUE(f.PageNote().isEmpty());
        EXPECT_EQ(f.BottomMarginMM(), 12);
        EXPECT_FALSE(f.btnToExcel->isHidden());
        EXPECT_TRUE(doc().contains(QString::fromUtf8(r.shown))) << doc().toStdString();
    }
}

TEST_F(PrintGameReport, ARelaysNamesStandOneALineInTheStartList) {
    // The names arrive in one field split by semicolons and become lines of a single cell, so the
    // relay stays one table row: 一区, then four names, then the one number 101. Row 0 of the dump
    // holds the captions, which is why row 1 is compared.
    server.on("APP_VRS_Arrange_Function", "get_event_startlist",
              fake::Answer::rows(R"([{"heatno":"1","laneno":"4","delegation":"一区",)"
                                 R"("athletenames":"张一;李二;王三;赵四","athletenumbers":"101"}])",
                                 1));
    w->BuildResultsBulletin(QStringLiteral("DEVB"), QStringLiteral("7"), QStringLiteral("S1"), 1, 0,
                            12, 2);
    const QStringList doc = gentest::dump(w->myRVE->rve->document());
    ASSERT_GE(doc.size(), 2) << doc.join('\n').toStdString();
    EXPECT_EQ(doc.at(1), QStringLiteral("1|4|一区|张一\n李二\n王三\n赵四|101|"));
}

// Only a bulletin for no game asks for one to be chosen; a game chosen that the server does not
// hold is a failure to open the session, said with the server's refusal.
TEST_F(PrintGameReport, OnlyABulletinOfNoGameAsksForOne) {
    // Returns the whole document as one line, so the comparisons below also prove that nothing
    // stands beside the heading and the message. The kind is 2, a valid one, which leaves the game
    // as the sole cause of a refusal.
    const auto paper = [this](const char *game) {
        w->BuildResultsBulletin(QStringLiteral("DEVB"), QString::fromUtf8(game),
                                QStringLiteral("S1"), 2, 0, 12, 2);
        return gentest::dump(w->myRVE->rve->document()).join('|');
    };
    for (const char *none : {"", "0"})
        EXPECT_EQ(paper(none), QStringLiteral("澜岳汇垣报表服务|请先指定报表赛事！")) << none;
    // Game 8 is sent to the server, whose handler does not find GameID=7 in the statement and
    // answers without rows; that empty answer becomes the reason given here.
    EXPECT_EQ(paper("8"),
              QStringLiteral("澜岳汇垣报表服务|报表赛事打开失败！原因：赛事代码无效！"));
}

TEST_F(PrintGameReport, TheBulletinKindsOfThePrintLibraryAndItsSportArgument) {
    // Kind 10 is refused here while 9 goes through, matching the empty title that the rule table
    // of the game sheets expects for kind 10 in the print library.
    w->BuildResultsBulletin(QStringLiteral("DEVB"), QStringLiteral("7"), QStringLiteral("S1"), 10,
                            0, 12, 2);
    EXPECT_EQ(gentest::dump(w->myRVE->rve->document()),
              (QStringList{"澜岳汇垣报表服务", "无效的报表类别！"}));
    server.clear();
    // The sport argument is the sport id as it stands: no event is split off after "|".
    w->BuildResultsBulletin(QStringLiteral("DEVB"), QStringLiteral("7"), QStringLiteral("S1|E9"), 9,
                            0, 12, 2);
    // The raw request text is searched for the unbroken S1|E9; an id split at the bar would appear
    // as two separate values and not be found.
    bool sentWhole = false;
    for (const fake::Received &r : server.received())
        sentWhole = sentWhole || r.json.find("S1|E9") != std::string::npos;
    EXPECT_TRUE(sentWhole);
}

} // namespace
