// The game-report header of the print library: New_Game_Report's window operation opens the game
// session through the organisation's statements, asks the results service over its plain road
// and draws the header into the page-header pane, with the print title kept as built.
#include "PaperlineLibrary.h"
#include "ReportServerFunc.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "FakeServer.h"
#include "ReportEditor.h"
#include "shared/DeploymentSettings.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char kSignKey[] = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlq";
const char kCipherKey[] = "0123456789abcdef";

TEST(PrintGameReport, TheHeaderIsDrawnFromTheSessionAndTheSchedule) {
    fake::FakeServer server(fake::Keys{kSignKey, kCipherKey});
    const std::string port = std::to_string(server.port());
    server.on("APP_Open_Sql", [port](const fake::Received &r) {
        std::string titles = r.member("titles");
        std::transform(titles.begin(), titles.end(), titles.begin(), ::tolower);
        if (titles.find("app_server_address") != std::string::npos)
            return fake::Answer::rows(
                R"([{"OrgID":"DEVB","APP_Server_Address":"127.0.0.1","APP_Server_Port":")" + port +
                R"(","OrgName":"演示市体育局","Info_Web_Address":""}])");
        if (titles.find("gamename") != std::string::npos)
            return fake::Answer::rows(
                R"([{"OrgID":"DEVB","GameID":"7","GameName":"全市运动会","LanguageType":"0"}])");
        if (titles.find("sportname") != std::string::npos)
            return fake::Answer::rows(
                R"([{"OrgID":"DEVB","GameID":"7","SportID":"S1","SportName":"田径","SportEnroll":"田径"}])");
        return fake::Answer::error(-1, "unexpected statement");
    });
    server.on("APP_VRS_Arrange_Function", "get_event_schedule",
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
    TReportForm *w = lib.window();
    ASSERT_NE(w, nullptr);
    w->myRVE->SetPumpMessages(false);
    w->BeginGameReport(QStringLiteral("DEVB"), QStringLiteral("7"), QStringLiteral("S1"),
                       QStringLiteral("成绩公告"), 12, 2);

    EXPECT_EQ(w->myRVE->PrnTitle(),
              QStringLiteral("全市运动会田径男子100米成绩公告-甲组决赛第2组-20260510-0930"));
    EXPECT_EQ(w->myRVE->BulletinMode(), 1);
    const QString header = w->myRVE->rveHeader->toPlainText();
    for (const char16_t *shown : {u"全市运动会", u"成绩公告", u"甲组-决赛-第2组", u"体育场"})
        EXPECT_TRUE(header.contains(QString::fromUtf16(shown))) << header.toStdString();
    EXPECT_TRUE(w->myRVE->rve->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(w->myRVE->rve->isReadOnly());
    int plain = 0;
    for (const fake::Received &r : server.received())
        if (r.function == "APP_VRS_Arrange_Function") {
            ++plain;
            EXPECT_EQ(r.bodyMode, 0);
            EXPECT_EQ(r.member("gameid"), "7");
        }
    EXPECT_EQ(plain, 2) << "the schedule, and the logos missing from the cache";
    lib.quitForm();
    QApplication::processEvents();
}

} // namespace
