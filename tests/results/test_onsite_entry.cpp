// Entering the on-site page: the game list, taking a game over, the sports the user may
// handle, the session of the chosen sport and its tree.

#include "ResultFormFixture.h"

#include "DropTarget.h"
#include "Found.h"
#include "Frame_ledpanel.h"
#include "Frame_stringgrid.h"
#include "ReceivedRequests.h"
#include "ScheduleTreeView.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace resultstest;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class OnSiteEntry : public ResultFormFixture {};

// Picks the first statement that both reads Info_Game_Sports and is ordered, since other
// statements may have been sent along with it. Without a match the result is empty, and the
// caller's comparison fails showing the expected text.
QString sportListSql(const std::vector<std::string> &statements) {
    for (const std::string &sql : statements)
        if (sql.find("from Info_Game_Sports") != std::string::npos &&
            sql.find("order by") != std::string::npos)
            return QString::fromStdString(sql);
    return {};
}

// With one game and one sport nothing is left to choose, so a single call must run the whole
// chain: game list, game, sport, judge session, schedule tree. The later checks depend on the
// earlier steps having happened.
TEST_F(OnSiteEntry, TheOnlyGameAndItsOnlySportAreTakenOverAtOnce) {
    form->OpenLiveResults();
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabResultVRS);
    EXPECT_EQ(form->PageKind, 2);
    EXPECT_EQ(form->PageMode, 3);
    EXPECT_FALSE(form->plQueryGame->isHidden());

    const auto lists = fake::requestsOf(server, "Interface_Get_GameList");
    // Stops the test unless exactly one request came, since the lines below index the first one.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(lists[0]), QStringList({"orgid", "userid", "mstaffid", "functype",
                                                     "functitle", "listmode", "functionpass"}));
    EXPECT_EQ(lists[0].member("functitle"), "resultgamelist");
    EXPECT_EQ(lists[0].member("listmode"), "6");
    EXPECT_EQ(lists[0].member("functionpass"), "FP2") << "refreshed before the list";

    // Two ids are held side by side: LiveGameID is the game's own number, while dm->CurrentGameID
    // holds the organisation id, which the sport statement further down uses as its OrgID.
    EXPECT_EQ(form->LiveGameID, 7);
    EXPECT_EQ(dm->CurrentGameID, "G01");
    EXPECT_EQ(form->LiveSportName, "田径");
    EXPECT_EQ(form->LiveSportID, "01");
    EXPECT_EQ(form->LiveSportEnroll, "田径");
    EXPECT_EQ(form->lbFormTitle->text(), "运动会-赛事编排及现场成绩处理");
    EXPECT_EQ(form->lbGameName_VRS->text(), "运动会【田径】");
    EXPECT_EQ(arena::test::found(form->treeSchedlues->topLevelItem(0), "the schedule tree's root")
                  ->text(0),
              "运动会-田径【共5项】");
    EXPECT_EQ(form->ScheduleLeafLevel, 3);
    EXPECT_TRUE(form->treeSchedlues->isItemExpanded(form->treeSchedlues->topLevelItem(0)));
    ASSERT_EQ(host.qrCodes.size(), 1);
    ASSERT_GT(host.qrCodes[0].size(), 0);
    EXPECT_EQ(host.qrCodes[0][0], "http://127.0.0.1/m/game7");
    EXPECT_FALSE(form->imgQRCode->pixmap().isNull()) << "the arrangement page's QR code";

    // The session and the tree are the arrangement service's, asked by this judge.
    const auto power = arranged("get_judge_power");
    ASSERT_EQ(power.size(), 1u);
    EXPECT_EQ(power[0].at("mstaffid"), "S1");
    EXPECT_EQ(power[0].at("functionpass"), "");
    const auto schedules = arranged("get_schedules_list");
    ASSERT_EQ(schedules.size(), 1u);
    EXPECT_EQ(schedules[0].at("gameid"), "7");
    EXPECT_EQ(schedules[0].at("sportid"), "01");
    EXPECT_EQ(schedules[0].at("match"), "");

    // The editor waits for the add button; its pick lists are the sport's.
    EXPECT_FALSE(form->plResultVRS_ArrangeInfo->isEnabled());
    // Adding is open while the editor panel and saving stay disabled, so there is nothing to save
    // until an entry has been started.
    EXPECT_TRUE(form->btnAddSchedule_VRS->isEnabled());
    EXPECT_FALSE(form->btnSaveSchedule_VRS->isEnabled());
    EXPECT_TRUE(form->dtScheduleList->isEnabled());
    EXPECT_EQ(form->edtScheduleGroup_VRS->count(), 2);
    EXPECT_EQ(form->edtScheduleEvent_VRS->itemText(1), "跳高");
    EXPECT_EQ(form->LiveEditorSportID, "01");
    EXPECT_TRUE(form->plLED->isHidden());
    EXPECT_EQ(form->plLED->lbLEDFileName->text(), base.filePath("templet/showtxt.txt"));
    EXPECT_TRUE(dialogs->messages().isEmpty());

    // Opening again only activates the tab.
    form->TabControl1->setCurrentWidget(form->tabResultDoc);
    // The tab was moved away first, so that returning to it proves something, and the requests are
    // cleared so that the empty check below covers the second opening alone.
    clearRequests();
    form->OpenLiveResults();
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabResultVRS);
    EXPECT_TRUE(server.received().empty());
}

// The counterpart of the single-game case: each choice with more than one candidate stops the
// chain, and the test then makes the choices one at a time.
TEST_F(OnSiteEntry, TwoGamesAndTwoSportsWaitForTheUsersChoice) {
    world.games = R"([{"gameid":"7","gamename":"运动会","orgid":"G01","webaddress":""},)"
                  R"({"gameid":"8","gamename":"锦标赛","orgid":"G01","webaddress":""}])";
    world.sports = R"([{"SportID":"01","SportName":"田径"},{"SportID":"02","SportName":"游泳"}])";
    form->OpenLiveResults();
    EXPECT_EQ(form->cmbEntryGame->count(), 2);
    // An index of -1 means nothing is selected. The games are listed but none is taken over, so
    // the tree is empty and the arrangement service has not been asked.
    EXPECT_EQ(form->cmbEntryGame->currentIndex(), -1);
    EXPECT_EQ(form->treeSchedlues->topLevelItemCount(), 0);
    EXPECT_TRUE(arranged().empty());

    form->cmbEntryGame->setCurrentIndex(1);
    // The test calls the handler itself after setting the index. Index 1 is the second game, so
    // the live id becomes 8.
    form->cmbEntryGameClosePopup();
    EXPECT_EQ(form->LiveGameID, 8);
    EXPECT_EQ(form->cmbGameSport_VRS->count(), 2);
    EXPECT_EQ(form->cmbGameSport_VRS->currentIndex(), -1);
    // The ids run parallel to the combo box entries: choosing index 1 below leads to
    // GameSportIDs[1], which is "02".
    EXPECT_EQ(form->GameSportIDs, QStringList({"01", "02"}));
    EXPECT_FALSE(form->btnAddSchedule_VRS->isEnabled()) << "no sport yet";
    EXPECT_EQ(form->treeSchedlues->topLevelItemCount(), 0);

    form->cmbGameSport_VRS->setCurrentIndex(1);
    form->cmbGameSport_VRSChange();
    EXPECT_EQ(form->LiveSportID, "02");
    EXPECT_EQ(arena::test::found(form->treeSchedlues->topLevelItem(0), "the schedule tree's root")
                  ->text(0),
              "锦标赛-游泳【共5项】");
    EXPECT_TRUE(form->btnAddSchedule_VRS->isEnabled());

    // Deselecting only forgets the sport.
    form->cmbGameSport_VRS->setCurrentIndex(-1);
    form->cmbGameSport_VRSChange();
    EXPECT_EQ(form->LiveSportName, "");
    EXPECT_EQ(form->LiveSportID, "");
    // The tree keeps its root, so an empty LiveSportID does not mean that the tree is empty.
    EXPECT_EQ(form->treeSchedlues->topLevelItemCount(), 1);
}

// Each case sets up a user, enters the game directly without the chooser, and compares the
// complete statement sent for the sport list.
TEST_F(OnSiteEntry, TheSportListFollowsWhatTheUserMayHandle) {
    struct Case {
        // These go into dm->UserFlag, dm->UserPower and the number of assigned sports the fake
        // server reports.
        int kind, power, assigned;
        const char *limit; // what the statement adds before its order
        bool counted;      // whether the assigned sports were counted
    };
    // The first user has three assigned sports, but they are neither counted nor used as a limit.
    // The second is limited to the assigned sports, the third to one named sport. The last is
    // counted with 0 assigned and gets the full list.
    const Case cases[] = {
        {22, 9, 3, "", false},
        {22, 6, 2,
         " and SportEnroll in (select distinct SportName from Info_Staff_Sports where "
         "OrgID='G01' and StaffID='S''1' and SportName<>'全部项目')",
         true},
        {27, 0, 0, " and SportEnroll='田径'", true},
        {23, 2, 0, "", true},
    };
    for (const Case &c : cases) {
        dm->UserFlag = c.kind;
        dm->UserPower = c.power;
        // The quote in the id checks the escaping: S'1 must appear as 'S''1' in the second case's
        // statement, or the quote would end the SQL string early.
        dm->StaffID = QStringLiteral("S'1");
        world.staffSportCount = c.assigned;
        dm->CurrentGameID = QStringLiteral("G01"); // as the chooser leaves it
        // Clears what the previous case sent; otherwise sportListSql would find that case's
        // statement first.
        clearRequests();
        form->SetEntryGame(7, "运动会");
        form->ShowLiveResultsGame();
        const std::vector<std::string> sql = sqlStatements();
        EXPECT_EQ(sportListSql(sql),
                  QStringLiteral("select OrgID,GameID,SportID,SportName from Info_Game_Sports "
                                 "where OrgID='G01' and GameID=7") +
                      QString::fromUtf8(c.limit) + " order by SportEnroll,SportID")
            << c.kind << "/" << c.power;
        // Calling rfind with position 0 can match only at the very start, so this is a test for a
        // prefix. It looks for the count of assigned sports among the statements of this case.
        const bool counted = std::any_of(sql.begin(), sql.end(), [](const std::string &s) {
            return s.rfind("select count(*) as Counts from Info_Staff_Sports", 0) == 0;
        });
        EXPECT_EQ(counted, c.counted) << c.kind << "/" << c.power;
    }
}

// The chooser's row has an empty name, so the name is fetched separately. It arrives with blanks
// around it and must be trimmed before it reaches the form title and the tree's root.
TEST_F(OnSiteEntry, AGameWithoutANameInTheChooserTakesItsNameFromTheServer) {
    world.games = R"([{"gameid":"7","gamename":"","orgid":"G01","webaddress":""}])";
    world.gameName = QStringLiteral("  第十届运动会 ");
    form->OpenLiveResults();
    EXPECT_EQ(form->LiveGameName, "第十届运动会");
    EXPECT_EQ(form->lbFormTitle->text(), "第十届运动会-赛事编排及现场成绩处理");
    EXPECT_EQ(arena::test::found(form->treeSchedlues->topLevelItem(0), "the schedule tree's root")
                  ->text(0),
              "第十届运动会-田径【共5项】");
}

// Each opening of the page asks for its games again after a login of another organisation and
// takes the only one over with the new login's credentials, whatever the last login had open.
TEST_F(OnSiteEntry, ANewLoginOpensEveryGamePageAfresh) {
    struct Opening {
        const char *name;
        void (TFrmResult::*open)();
        const char *functitle;
        bool arranges; // the game taken over opens the arrangement service's session
    };
    // The first and third pages ask for their games with the same functitle; the entry check has
    // its own. Only the on-site page goes on to the arrangement service.
    const Opening openings[] = {
        {"on-site", &TFrmResult::OpenLiveResults, "resultgamelist", true},
        {"entry check", &TFrmResult::OpenEntryVerification, "verifygamelist", false},
        {"result documents", &TFrmResult::OpenResultDocManage, "resultgamelist", false},
    };
    // Raised once per page, so the logins are 2, 3 and 4. The form is kept throughout, so each
    // page after the first starts from what the previous login left behind.
    int login = 1;
    for (const Opening &o : openings) {
        (form.get()->*o.open)();
        // Proves that a game was held before the session is forgotten; without it the emptiness
        // checks below could pass on a page that never opened one.
        ASSERT_EQ(form->cmbEntryGame->currentText(), world.gameName) << o.name;
        form->ForgetSession();
        // Nothing of the last login's game is held meanwhile.
        EXPECT_EQ(form->cmbEntryGame->count(), 0) << o.name;
        EXPECT_EQ(form->LiveGameID, 0) << o.name;
        EXPECT_EQ(form->NodeScheduleID, -1) << o.name;
        EXPECT_EQ(form->treeSchedlues->topLevelItemCount(), 0) << o.name;
        EXPECT_EQ(form->ResultGrid_VRS->GetRowCount(), 0) << o.name;
        ++login;
        // The credentials change only after ForgetSession, so the form is emptied while the old
        // login is still in place.
        dm->OrgID = QStringLiteral("DEV%1").arg(login);
        dm->UserID = QStringLiteral("u%1").arg(login);
        dm->StaffID = dm->LoginStaffID = QStringLiteral("S%1").arg(login);
        // The game id is 8 for each new login, so it is the name, different each time, that
        // reveals an entry left over from the login before.
        world.gameName = QStringLiteral("冠军赛%1").arg(login);
        world.games = QStringLiteral(R"([{"gameid":"8","gamename":"%1","orgid":"G02",)"
                                     R"("webaddress":""}])")
                          .arg(world.gameName)
                          .toStdString();
        // Drops everything sent before this point, so exactly one game list must come from the
        // reopening itself.
        clearRequests();
        (form.get()->*o.open)();
        const auto lists = fake::requestsOf(server, "Interface_Get_GameList");
        ASSERT_EQ(lists.size(), 1u) << o.name;
        EXPECT_EQ(lists[0].member("functitle"), o.functitle) << o.name;
        EXPECT_EQ(lists[0].member("userid"), dm->UserID.toStdString()) << o.name;
        // A count of 1 shows that the new list replaced the old entries and was not appended to
        // them.
        EXPECT_EQ(form->cmbEntryGame->count(), 1) << o.name;
        EXPECT_EQ(form->cmbEntryGame->currentText(), world.gameName) << o.name;
        EXPECT_EQ(form->EntryGameID, 8) << o.name;
        if (!o.arranges)
            continue;
        const auto power = arranged("get_judge_power");
        ASSERT_EQ(power.size(), 1u);
        EXPECT_EQ(power[0].at("mstaffid"), dm->StaffID);
    }
}

} // namespace
