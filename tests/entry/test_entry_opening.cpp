// The entry page opened by the main window: the reset and its requests, the game choice with
// the right to enter, the sport's rules and the chosen athlete's details and events.

#include "EntryFixture.h"

#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using namespace entrytest;

// Opens the page the way the main window does, against prepared answers. Answers have to be
// registered before open, because the opening itself already sends the requests for games and
// sports.
class EntryOpening : public EntryForm {
protected:
    void answerGames(const std::string &games) {
        org.on("Interface_Get_GameList", "entrygamelist", fake::Answer::rows(games));
    }
    // Both calls are needed, in this order: the page is told its mode first and applies it second.
    // test chooses test entry and is off by default.
    void open(int mode, int test = 0) {
        form->OpenPage(20, "S1", 0, {}, mode, test);
        form->ApplyPageMode();
    }
};

TEST_F(EntryOpening, TheResetLoadsLookupsAndTheOnlyGameAndReopeningSendsNothing) {
    // A single game is taken without asking the user, which is why the sports answer must be ready
    // as well.
    answerGames(rows({{{"gamename", "市运会"}, {"gameid", "7"}}}));
    answer("sportlist", rows({{{"sportid", "SP"}, {"sportname", "田径"}, {"sportlogo", "0"}}}));
    open(1);
    EXPECT_EQ(fake::requestsOf(platform, "Interface_Common_Function_Portal").size(), 2u);
    const auto games = fake::requestsOf(org, "Interface_Get_GameList");
    ASSERT_EQ(games.size(), 1u);
    // The list comparison also fixes the order of the members in the request body.
    EXPECT_EQ(fake::bodyKeys(games[0]),
              (QStringList{"orgid", "userid", "mstaffid", "functype", "functitle", "listmode",
                           "functionpass", "querymode"}));
    EXPECT_EQ(member(games[0], "listmode"), "1");
    EXPECT_EQ(member(games[0], "querymode"), "0");
    // The only game is loaded at once, before the title is written.
    EXPECT_EQ(form->GameID, 7);
    EXPECT_EQ(form->lbFormTitle->text(), "市运会--参赛报名");
    EXPECT_EQ(form->lbSportCounts->text(), "共有：1 项");
    ASSERT_EQ(host.qrCodes.size(), 1);
    // The first argument of the QR code call is left out of the comparison; the other two are the
    // caption and the file title.
    EXPECT_EQ(host.qrCodes[0].mid(1), (QStringList{"微信扫码报名", "市运会-微信报名-二维码"}));
    const auto sports = sent("sportlist");
    ASSERT_EQ(sports.size(), 1u);
    EXPECT_EQ(member(sports[0], "testmode"), "0");
    EXPECT_EQ(member(sports[0], "stafftype"), "20");

    // Clearing the recorded requests makes the check below see only what the second opening sends.
    org.clear();
    platform.clear();
    open(1);
    EXPECT_TRUE(org.received().empty());
    EXPECT_TRUE(platform.received().empty());
    EXPECT_EQ(form->GameID, 7);

    // Another mode forgets the game; the chooser's label asks for the list again.
    answerGames(rows(
        {{{"gamename", "市运会"}, {"gameid", "7"}}, {{"gamename", "锦标赛"}, {"gameid", "8"}}}));
    // Two games are on offer now, so none is chosen automatically and the chooser has to be shown.
    // isHidden reads the widget's own flag and so works even when the window itself is not on
    // screen.
    open(0);
    EXPECT_EQ(form->GameID, 0);
    EXPECT_EQ(form->cmbEntryGame->currentIndex(), -1);
    EXPECT_FALSE(form->plQueryGame->isHidden());
    form->lbSelectGameDblClick();
    const auto lists = fake::requestsOf(org, "Interface_Get_GameList");
    // The first request belongs to the opening in mode 0 and the second to the double click. They
    // differ in list mode, 9 against 1, and only the first carries querymode.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(member(lists[0], "listmode"), "9");
    EXPECT_EQ(member(lists[0], "querymode"), "1");
    EXPECT_EQ(member(lists[1], "listmode"), "1");
    EXPECT_FALSE(fake::bodyKeys(lists[1]).contains("querymode"));
}

// Each row of the athlete list keeps its own answer fields, whatever order its members come in
// and whichever it lacks; the group name is shown, not kept.
TEST_F(EntryOpening, TheAthleteListKeepsEachRowsOwnFields) {
    // The second row lists its members in another order and lacks most of them. Values taken by
    // position, or left over from the row before, would show up here.
    answer("athletelist", rows({{{"athleteid", "A1"},
                                 {"name", "张三"},
                                 {"athletetype", "11"},
                                 {"unit", "一中"},
                                 {"sport", "田径"},
                                 {"idcard", "110101201001010011"},
                                 {"birthyear", "2010"},
                                 {"gender", "男"},
                                 {"coach", "李教练"},
                                 {"statusint", "4"},
                                 {"groupid", "G1"},
                                 {"delegationid", "D1"},
                                 {"groupname", "甲组"}},
                                {{"groupname", "乙组"},
                                 {"delegationid", "D2"},
                                 {"unit", "二中"},
                                 {"name", "李四"},
                                 {"athleteid", "A2"}}}));
    form->LoadAthleteList(7, QStringLiteral("SP"));
    ASSERT_EQ(form->ListAthletes->count(), 2);
    // An absent identity number also drops the blank before it in the text, whereas the detail
    // keeps its tabs so that the columns stay in place.
    const struct {
        const char *text, *detail;
        QStringList values; // in the order of the kept keys
    } expected[] = {
        {"张三【甲组】 110101201001010011",
         "一中\t田径\t2010\t男",
         {"A1", "张三", "11", "一中", "田径", "110101201001010011", "2010", "男", "李教练", "4",
          "G1", "D1"}},
        {"李四【乙组】",
         "二中\t\t\t",
         {"A2", "李四", "", "二中", "", "", "", "", "", "", "", "D2"}},
    };
    // The order here must match the values in the table above, since the two are compared position
    // by position.
    const QStringList keys{"athleteid", "name",      "athletetype", "unit",
                           "sport",     "idcard",    "birthyear",   "gender",
                           "coach",     "statusint", "groupid",     "delegationid"};
    for (int i = 0; i < 2; ++i) {
        const TTwoLineListItem *row = form->ListAthletes->Row(i);
        EXPECT_EQ(row->text(), expected[i].text) << "row " << i;
        EXPECT_EQ(row->Detail(), expected[i].detail) << "row " << i;
        QStringList values;
        for (const QString &key : keys)
            values << row->DataValue(key);
        EXPECT_EQ(values, expected[i].values) << "row " << i;
        // An unknown key reads as an empty string, which shows that the group name was not stored
        // with the row.
        EXPECT_EQ(row->DataValue("groupname"), "") << "row " << i;
    }
}

TEST_F(EntryOpening, TestEntryAsksForTestGamesAndTestSports) {
    answerGames(rows({{{"gamename", "市运会"}, {"gameid", "7"}}}));
    answer("sportlist", "[]");
    // Test entry turns list mode 1 into 10 and the sports' test mode 0 into 6, and the title says
    // so.
    open(1, 1);
    ASSERT_GT(fake::requestsOf(org, "Interface_Get_GameList").size(), 0u);
    EXPECT_EQ(member(fake::requestsOf(org, "Interface_Get_GameList")[0], "listmode"), "10");
    ASSERT_GT(sent("sportlist").size(), 0u);
    EXPECT_EQ(member(sent("sportlist")[0], "testmode"), "6");
    EXPECT_EQ(form->lbFormTitle->text(), "市运会--【参赛报名测试】");
}

TEST_F(EntryOpening, JudgeWorkLoadsTheSportsOfAllGamesAndTheSportNamesTheGame) {
    // The sport brings its own gameid, because in judge work no game is chosen beforehand.
    answer("sportlist", rows({{{"sportid", "S8"}, {"sportname", "游泳"}, {"gameid", "8"}}}));
    answer("judgedutylist", rows({{{"dutyid", "1"}, {"dutyname", "裁判长"}}}));
    open(3);
    EXPECT_TRUE(platform.received().empty()); // no look-ups for judge work
    EXPECT_TRUE(fake::requestsOf(org, "Interface_Get_GameList").empty());
    EXPECT_TRUE(fake::requestsOf(org, "Interface_Game_Para_Function").empty());
    EXPECT_TRUE(form->plQueryGame->isHidden());
    EXPECT_EQ(form->Tab_Entry->currentWidget(), form->tabJudgeEntry);
    const auto sports = sent("sportlist");
    ASSERT_EQ(sports.size(), 1u);
    // Game 0 asks for the sports of all games, and test mode 11 goes with this kind of list.
    EXPECT_EQ(member(sports[0], "gameid"), "0");
    EXPECT_EQ(member(sports[0], "testmode"), "11");
    ASSERT_GT(form->ListSports->count(), 0);
    // The click takes the game from the sport's row and sets both GameID and JudgeGameID to 8. The
    // duties are requested only after that, so their request already names game 8.
    form->ListSportsItemClick(form->ListSports->Row(0));
    EXPECT_EQ(form->GameID, 8);
    EXPECT_EQ(form->JudgeGameID, 8);
    // With no game name known, the sport's name stands in its place at the front of the title.
    EXPECT_EQ(form->lbFormTitle->text(), "游泳--裁判员指派【游泳】");
    EXPECT_EQ(form->JudgeDutyIDs, QStringList{"1"});
    ASSERT_GT(sent("judgedutylist").size(), 0u);
    EXPECT_EQ(member(sent("judgedutylist")[0], "gameid"), "8");
}

TEST_F(EntryOpening, AGameOfClassOneIsForOnlyItsOwnUnit) {
    // Two games keep the opening from choosing one, so the right to enter is checked on the choice
    // made below.
    answerGames(rows(
        {{{"gamename", "校际赛"}, {"gameid", "9"}}, {{"gamename", "市运会"}, {"gameid", "7"}}}));
    org.on(
        "Interface_Game_Para_Function", "gameinfo",
        fake::Answer::rows(rows({{{"GameClass", "1"}, {"GameUnit", "15"}, {"GameType", "48"}}})));
    answer("sportlist", rows({{{"sportid", "SP"}, {"sportname", "田径"}, {"sportlogo", "0"}}}));
    open(1);
    // As numbers 015 and 15 would be equal; as text they differ, and the user is turned away.
    dm->Unit = QStringLiteral("015"); // the comparison is on the unit's text
    form->cmbEntryGame->setCurrentIndex(0);
    // Setting the index alone does not load a game; the handler for the closing list does.
    form->cmbEntryGameClosePopup();
    EXPECT_EQ(dialogs->messages(), QStringList{"用户没有该赛事报名权限！"});
    // A refusal undoes the whole choice: game number, name and selected entry are reset, and
    // neither sports nor a QR code are requested.
    EXPECT_EQ(form->GameID, 0);
    EXPECT_TRUE(form->GameName.isEmpty());
    EXPECT_EQ(form->cmbEntryGame->currentIndex(), -1);
    EXPECT_EQ(form->ListSports->count(), 0);
    EXPECT_TRUE(sent("sportlist").empty());
    EXPECT_TRUE(host.qrCodes.isEmpty());

    dm->Unit = QStringLiteral("15");
    // The entry has to be chosen again because the refusal set the index back to -1.
    form->cmbEntryGame->setCurrentIndex(0);
    form->cmbEntryGameClosePopup();
    EXPECT_EQ(sent("sportlist").size(), 1u);
    EXPECT_EQ(form->btnUploadSchoolCard->text(), "上传初中毕业证明");
    // Class 1: declaring units filter by team name, not by age group.
    EXPECT_FALSE(form->edtEntryDelegations->isHidden());
    EXPECT_TRUE(form->cmbEntryGroups->isHidden());
}

TEST_F(EntryOpening, ASportsRulesTitlesAndListsReplaceThoseOfTheSportBefore) {
    answerGames(rows({{{"gamename", "市运会"}, {"gameid", "7"}}}));
    // The second sport has an empty needleftright and no nonquotatitle, so anything left over from
    // the first one would remain visible.
    answer("sportlist", rows({{{"sportid", "S1"},
                               {"sportname", "乒乓球"},
                               {"needleftright", "1"},
                               {"nonquotatitle", "预备"}},
                              {{"sportid", "S2"}, {"sportname", "田径"}, {"needleftright", ""}}}));
    answer("grouplist", rows({{{"grouptitle", "甲组"}}, {{"grouptitle", "乙组"}}}));
    answer("athletelist", rows({{{"athleteid", "A1"}, {"name", "张三"}, {"groupname", "甲组"}}}));
    open(1);
    ASSERT_GT(form->ListSports->count(), 0);
    form->ListSportsItemClick(form->ListSports->Row(0));
    EXPECT_EQ(form->SportNeedLeftRight, 1);
    // The sport's own title 预备 is put before the fixed words in both the menu and the check box.
    EXPECT_EQ(form->mEntryNonquota->text(), "预备名额报名");
    EXPECT_EQ(form->chkNonQuota->text(), "预备名额");
    EXPECT_EQ(form->lbFormTitle->text(), "市运会--运动员参赛报名【乒乓球】");
    // A declaring unit filters by age group: the groups are asked for before the athletes.
    QStringList order = asked();
    EXPECT_LT(order.indexOf("grouplist"), order.indexOf("athletelist"));
    EXPECT_EQ(form->cmbEntryGroups->count(), 2);
    ASSERT_GT(form->ListAthletes->count(), 0);
    EXPECT_EQ(form->ListAthletes->Row(0)->text(), "张三【甲组】");
    EXPECT_EQ(form->lbAthleteCounts->text(), "乒乓球 共有：1 人");

    form->cmbEntryGroups->setCurrentIndex(1);
    // The handler is called by hand after the index is set, and the new request must be the last
    // one sent.
    form->cmbEntryGroupsChange();
    const auto lists = sent("athletelist");
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(member(lists.back(), "groupname"), "乙组");
    // Group and team name are alternative filters, so a request by group must not carry the other.
    EXPECT_FALSE(fake::bodyKeys(lists.back()).contains("delegationname"));

    ASSERT_GT(form->ListSports->count(), 1);
    form->ListSportsItemClick(form->ListSports->Row(1));
    // An empty flag becomes 0, and without a title of its own the sport gets the default wording
    // again.
    EXPECT_EQ(form->SportNeedLeftRight, 0);
    EXPECT_EQ(form->mEntryNonquota->text(), "自费或预留名额报名");
}

TEST_F(EntryOpening, TheAthletesDetailRowsFollowTheSportAndTheEventsTheirOwnAuthorisation) {
    // The flags of the sport decide which detail rows appear; the athlete's answer only fills
    // them.
    chooseAthlete("[]", rows({{{"sportid", "SP"},
                               {"sportname", "田径"},
                               {"needschoolgrade", "1"},
                               {"needweight", "1"},
                               {"needgoalkeeper", "1"},
                               {"feeflag", "1"},
                               {"sportlogo", "0"}}}));
    answer("athleteinfo", rows({{{"delegationid", "XX"},
                                 {"groupid", "G1"},
                                 {"name", "张三"},
                                 {"unit", "XX"},
                                 {"unitenroll", "一中"},
                                 {"schoolgrade", "初二"},
                                 {"height", "172"},
                                 {"isgoalkeeper", ""},
                                 {"feerequired", "60"},
                                 {"feepaid", "0"}}}));
    answer(
        "eventlist",
        rows(
            {{{"eventid", "E1"}, {"eventtitle", "100米"}, {"entryflag", "1"}, {"impowerflag", "1"}},
             {{"eventid", "E2"}, {"eventtitle", "跳远"}, {"entryflag", "2"}},
             {{"eventid", "E3"}, {"eventtitle", "跳高"}, {"impowerflag", "0"}}}));
    ASSERT_GT(form->ListAthletes->count(), 0);
    form->ListAthletesItemClick(form->ListAthletes->Row(0));
    // The field shows unitenroll and not unit, which holds XX here.
    EXPECT_EQ(form->edtDelegation->text(), "一中");
    EXPECT_EQ(form->cmbSchoolGrade->currentText(), "初二");
    // The visible rows are stacked 30 apart without gaps: grade 120, height 150, weight 180,
    // goalkeeper 210 and the save button 240. The layout ends 100 below the button, at 340.
    EXPECT_EQ(form->cmbSchoolGrade->y(), 120);
    EXPECT_EQ(form->edtHeight->y(), 150);
    EXPECT_EQ(form->edtWeight->y(), 180);
    EXPECT_EQ(form->chkGoalKeeper->y(), 210);
    // The answer holds an empty isgoalkeeper, and the box is ticked all the same.
    EXPECT_TRUE(form->chkGoalKeeper->isChecked());
    EXPECT_EQ(form->btnSave_Athlete->y(), 240);
    EXPECT_EQ(form->Layout_AthleteInfo->height(), 340);
    EXPECT_TRUE(form->edtSchool->isHidden());
    EXPECT_EQ(form->lbFeeStatus->text(), "应缴报名费：60元，已缴报名费：0元");
    EXPECT_FALSE(form->Layout_Delegation->isHidden());
    // No save went out while the fields were filled.
    EXPECT_TRUE(sent("entryinfo").empty());

    // Only entryflag 1 counts as entered: E1 does, E2 with 2 and E3 without a flag do not.
    EXPECT_EQ(form->lbEntryCounts->text(), "张三 共有：3 项/已报：1 项");
    ASSERT_GT(form->ListEntry->count(), 2);
    // E2 came without an impowerflag and gets 1, while the explicit 0 of E3 is kept. An absent
    // authorisation therefore means allowed.
    EXPECT_EQ(form->ListEntry->Row(1)->DataValue("impowerflag"), "1");
    EXPECT_EQ(form->ListEntry->Row(2)->DataValue("impowerflag"), "0");
    EXPECT_TRUE(form->plAthleteInfo->isEnabled());
}

TEST_F(EntryOpening, TheSportImageOpensTheRulesForRuleManagersAndTheTitleTheBlackLists) {
    answerGames(rows({{{"gamename", "市运会"}, {"gameid", "7"}}}));
    answer("sportlist", "[]");
    open(1);
    // A power of 9 is needed throughout, but the kind has to fit the game's class: kind 22 opens
    // the rules for class 0 and not for class 1, where kind 20 does.
    const struct {
        int kind, power, gameClass;
        bool opens;
    } cases[] = {{22, 9, 0, true}, {22, 9, 1, false}, {20, 9, 1, true}, {20, 8, 1, false}};
    for (const auto &c : cases) {
        // Without clearing, the game opened in an earlier case would be counted again.
        host.rulesOpened.clear();
        dm->UserFlag = c.kind;
        dm->UserPower = c.power;
        form->GameClass = c.gameClass;
        form->ImageSportDblClick();
        EXPECT_EQ(host.rulesOpened, c.opens ? QList<int>{7} : QList<int>{}) << c.kind;
    }
    dm->UserFlag = 22;
    dm->UserPower = 8;
    // With power 8 the double click leaves the athlete page in front; with 9 the same user reaches
    // the black lists.
    form->TopToolBarDblClick();
    EXPECT_EQ(form->Tab_Entry->currentWidget(), form->tabAthleteEntry);
    dm->UserPower = 9;
    form->TopToolBarDblClick();
    EXPECT_EQ(form->Tab_Entry->currentWidget(), form->tabBlackList_Athlete);
    EXPECT_EQ(form->cmbListType->count(), 11);
    // The types are filled in without choosing one, so the user has to pick a list first.
    EXPECT_EQ(form->cmbListType->currentIndex(), -1);
    // The codes run parallel to the entries of the box, so index 5 must lead to 110; value gives
    // an empty default if there is no such entry.
    EXPECT_EQ(form->ListTypeCodes.value(5), "110");
}

} // namespace
