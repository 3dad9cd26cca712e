/*
 * Drives the home page through the program's real forms and checks the widgets, the data module
 * and the requests that reached the fake servers. A login on the platform server names the
 * organisation's server, and the home page then fetches its counters there and turns them into
 * tiles, statistics and period flags. Answers have to be registered before the step that asks for
 * them, which is why the login helper sets the counters first. Later tests replace an answer and
 * press a button again to see how the page reacts to errors, messages, documents and links.
 */
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "ShellFixture.h"
#include "Uform_athlete.h"
#include "Uform_home.h"
#include "Ulogin.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include "StandinAccess.h"
#include "platform/DesktopOpener.h"

using namespace shelltest;

namespace {

// Decodes the recorded calls as UTF-8 so they can be compared with Chinese text. The full
// qualification below is needed to reach the version that returns bytes instead of this function.
QStringList standinCalls(const QString &file) {
    QStringList calls;
    for (const QByteArray &call : arena::test::standinCalls(file))
        calls << QString::fromUtf8(call);
    return calls;
}

// Adds a login with a chosen kind and power to the fixture, and a view of the tiles in use.
class HomePageTest : public ShellFixture {
protected:
    void loginAs(int kind, int power, const std::string &homeRow) {
        // Registered before the login because the page asks for its counters during it. homeRow is
        // a whole JSON array: "[{}]" is one row without any keys.
        org.on("Interface_Athlete_Enroll_Function", "approvetotal", fake::Answer::rows(homeRow));
        answerLogin({{"userflag", QString::number(kind)},
                     {"userpower", QString::number(power)},
                     {"statusint", "4"},
                     {"staffid", "S5"},
                     {"userid", "U5"}});
        login();
    }
    QList<QPushButton *> visibleTiles() {
        QList<QPushButton *> tiles;
        // Tests isHidden rather than isVisible: a button that was not hidden itself still counts
        // as not visible while a parent window is not shown.
        for (QPushButton *b : FrmHome->FastButtons)
            if (!b->isHidden())
                tiles << b;
        return tiles;
    }
};

} // namespace

TEST_F(HomePageTest, TilesCarryTagAndFilterAndOpenTheirPage) {
    loginAs(20, 9, R"([{"isdeclaretime":"1","isapprovetime":"0","enrollyear":"2027",
                       "enternewall":"5","totakeall":"2","declareend":"2027-06-30"}])");
    const auto request = requestsOf(org, "Interface_Athlete_Enroll_Function").at(0);
    // The lists are compared in order, so a key that is added, dropped or moved fails here.
    EXPECT_EQ(bodyKeys(request), QStringList({"orgid", "userid", "mstaffid", "functype",
                                              "functitle", "functionpass"}));
    EXPECT_EQ(request.member("functype"), "20");
    EXPECT_EQ(DM->EnrollYear, "2027");
    EXPECT_TRUE(DM->IsDeclareTime);
    const QList<QPushButton *> tiles = visibleTiles();
    // Only two of the counters in the row lead to tiles: enternewall 5 gives tag 11 and totakeall
    // 2 gives tag 25. The absent counters add none.
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[0]->property("Tag").toInt(), 11);
    EXPECT_EQ(tiles[0]->property("Hint").toString(), " a.fType in (0,8) ");
    EXPECT_TRUE(tiles[0]->text().contains("【申报截止日期:2027-06-30】"));
    EXPECT_EQ(tiles[1]->property("Tag").toInt(), 25);
    EXPECT_TRUE(FrmHome->lbStatistics->text().startsWith("2027年度注册统计数据："));
    // The period buttons follow the answer.
    EXPECT_TRUE(NewMainForm->Buttons.value("btnAthleteDeclare")->isEnabled());

    // The click hands the tile's Hint to the athlete page as its base filter and disables the tile
    // as the current button. Going home has to enable it again, or it could not be clicked a
    // second time.
    tiles[0]->click();
    EXPECT_EQ(NewMainForm->CurrentButton, tiles[0]);
    EXPECT_FALSE(tiles[0]->isEnabled());
    EXPECT_EQ(FrmAthlete->BaseListFilter, " a.fType in (0,8) ");
    NewMainForm->btnHomeClick();
    EXPECT_TRUE(tiles[0]->isEnabled());
}

TEST_F(HomePageTest, RunawayTextsAreCutAndNullsReadEmpty) {
    // 1 << 20 is 1048576 characters, used both for a counter and for the organisation's name.
    const std::string huge(1 << 20, '9');
    answerLogin({{"userflag", "20"},
                 {"userpower", "9"},
                 {"statusint", "4"},
                 {"orgname", QString(1 << 20, u'局')}});
    org.on("Interface_Athlete_Enroll_Function", "approvetotal",
           fake::Answer::rows(R"([{"enrollyear":"2027","enternewall":")" + huge +
                              R"(","totakeall":null}])"));
    login();
    ASSERT_TRUE(NewMainForm->isVisible());
    // The 48 characters include the closing ellipsis.
    EXPECT_LE(NewMainForm->lbTitle->text().size(), 48);
    EXPECT_TRUE(NewMainForm->lbTitle->text().endsWith(u'…'));
    const QString statistics = FrmHome->lbStatistics->text();
    EXPECT_LT(statistics.size(), 2000);
    EXPECT_FALSE(statistics.contains("null"));
    EXPECT_LT(NewMainForm->lbTitle->sizeHint().width(), 1366) << "fits a laptop screen";
}

TEST_F(HomePageTest, KindsWithoutCountersAskNothing) {
    for (int kind : {23, 27}) {
        // The second pass logs in again within the same test, so the form is shown afresh and its
        // version check is awaited first.
        showLogin();
        loginAs(kind, 0, "[{}]");
        EXPECT_TRUE(requestsOf(org, "Interface_Athlete_Enroll_Function").empty()) << kind;
        EXPECT_TRUE(visibleTiles().isEmpty());
        EXPECT_TRUE(FrmHome->lbStatistics->text().isEmpty());
    }
}

TEST_F(HomePageTest, FailedRefreshShowsTheErrorAndKeepsTheFlags) {
    loginAs(22, 9, R"([{"isdeclaretime":"1","enternewall":"1"}])");
    ASSERT_TRUE(DM->IsDeclareTime);
    // Takes the place of the good answer, so the next refresh fails. The error text replaces the
    // statistics and the tiles go, while the declaration flag from the last good answer stays.
    org.on("Interface_Athlete_Enroll_Function", "approvetotal",
           fake::Answer::error(-7, "统计失败！"));
    NewMainForm->btnHomeClick();
    EXPECT_EQ(FrmHome->lbStatistics->text(), "统计失败！");
    EXPECT_TRUE(visibleTiles().isEmpty());
    EXPECT_TRUE(DM->IsDeclareTime);
}

TEST_F(HomePageTest, SmartMessageGoesToTheOrganisationAsTheUser) {
    loginAs(22, 9, "[{}]");
    fake::Answer answer;
    answer.msg = "第一行\n第二行  内容";
    // The values are inserted as JSON text, hence the inner quotes.
    answer.extraMembers = {{"Title", "\"\""}, {"Url", "\"file:///etc/passwd\""}};
    org.on("APP_Parse_Msg", answer);
    // The outer spaces are trimmed before sending; the one between the words is kept.
    FrmHome->edtMsg->setText(" 查询 报名 ");
    FrmHome->btnSendMsgClick();
    const auto sent = requestsOf(org, "APP_Parse_Msg");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].member("userid"), "U5");
    EXPECT_EQ(sent[0].member("content"), "查询 报名");
    // The first line of the message serves as the title. The rest is the text, where the run of
    // two spaces has become a tab.
    EXPECT_EQ(FrmHome->PdfTitle, "第一行");
    EXPECT_EQ(FrmHome->PdfText, "第二行\t内容");
    EXPECT_FALSE(FrmHome->btnPrnMsg->isHidden());
    // Only web addresses are opened.
    EXPECT_TRUE(opener.launched.isEmpty());

    answer.extraMembers = {{"Title", "\"通知\""}, {"Url", "\"https://127.0.0.1/notice\""}};
    org.on("APP_Parse_Msg", answer);
    FrmHome->btnSendMsgClick();
    ASSERT_EQ(opener.launched.size(), 1);
    EXPECT_EQ(opener.launched[0], QUrl("https://127.0.0.1/notice"));
}

TEST_F(HomePageTest, TheMessageIsSavedAsAPaperByTheReportLibrary) {
    loginAs(22, 9, "[{}]");
    DM->ReportModuleFolder = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full");
    fake::Answer answer;
    answer.msg = "共有运动员  128人";
    answer.extraMembers = {{"Title", "\"注册统计\""}};
    org.on("APP_Parse_Msg", answer);
    FrmHome->edtMsg->setText("注册统计");
    FrmHome->btnSendMsgClick();
    ASSERT_FALSE(FrmHome->btnPrnMsg->isHidden());
    FrmHome->btnPrnMsg->click();
    const QStringList calls =
        standinCalls(QStringLiteral(ARENA_DOCSMITH_STANDIN "/full/libDocsmith.so"));
    ASSERT_FALSE(calls.isEmpty());
    // Only the last call matters, as the record may hold earlier ones.
    EXPECT_EQ(calls.last(), "NewTextPaper(注册统计,共有运动员\t128人)");
}

TEST_F(HomePageTest, SmartMessageDocumentIsSavedUnderAPlainName) {
    loginAs(22, 9, "[{}]");
    DM->DocumentsFolder = QDir(home).filePath("docs");
    QDir().mkpath(DM->DocumentsFolder);
    fake::Answer answer;
    answer.msg = "见附件";
    answer.extraMembers = {
        {"Title", "\"../../名单.txt\""},
        {"content", "\"" + QByteArray("名单内容").toBase64().toStdString() + "\""}};
    org.on("APP_Parse_Msg", answer);
    FrmHome->edtMsg->setText("名单");
    FrmHome->btnSendMsgClick();
    QFile saved(QDir(DM->DocumentsFolder).filePath("名单.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), "名单内容");
    // From home/docs the title's two steps up would lead to the fixture's root folder, and one
    // step to home. Neither may hold a file; the docs folder itself is not listed because only
    // files are asked for.
    EXPECT_EQ(QDir(home).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList());
}

TEST_F(HomePageTest, WebLinkOpensOnlyWebAddresses) {
    loginAs(22, 9, "[{}]");
    // Refused for its scheme; the http address below goes through the same click and is opened.
    DM->WebPage = "javascript:alert(1)";
    FrmHome->lbWebLinkClick();
    EXPECT_TRUE(opener.launched.isEmpty());
    DM->WebPage = "http://127.0.0.1/web";
    FrmHome->lbWebLinkClick();
    ASSERT_EQ(opener.launched.size(), 1);
}
