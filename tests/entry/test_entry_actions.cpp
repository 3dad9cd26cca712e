// Entering and withdrawing entries on the page: the menu's adding actions and their refresh,
// the deletion from the menu, the button and the tree, pairing, the panel's button and message
// entry, against the fake server.

#include "EntryFixture.h"
#include "RowClicks.h"

#include "TwoLineList.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

namespace {

using namespace entrytest;

// The same athlete, event and group as in EnteredRow, but with flag 0 and no entryid. Answering
// eventinfo with one row or the other therefore turns the selected event from open to entered or
// back.
const std::string OpenRow = rows({{{"athleteid", "A1"},
                                   {"eventid", "E1"},
                                   {"groupid", "G1"},
                                   {"eventtitle", "100米"},
                                   {"eventtype", "0"},
                                   {"resulttype", "0"},
                                   {"entryflag", "0"},
                                   {"statustitle", "未报名"}}});
// The id 55 is what the tests look for in form->EntryID after a refresh.
const std::string EnteredRow = rows({{{"athleteid", "A1"},
                                      {"eventid", "E1"},
                                      {"groupid", "G1"},
                                      {"eventtitle", "100米"},
                                      {"eventtype", "0"},
                                      {"resulttype", "0"},
                                      {"entryflag", "1"},
                                      {"entryid", "55"},
                                      {"statustitle", "已报名"}}});

class EntryActions : public EntryForm {
protected:
    // The tests start with an open event selected and its panel loaded. The final clear drops the
    // requests made on the way, so each test counts only what its own action sends; answers
    // already set stay in force.
    void SetUp() override {
        EntryForm::SetUp();
        chooseAthlete(OpenRow);
        clickEvent(0);
        org.clear();
    }
};

TEST_F(EntryActions, AMenuEntryIsSentThenTheRowThePanelAndTheTreeAreRefreshed) {
    // Both answers must be in place before the click, because the refresh follows the entry within
    // the same call.
    answer("entryathlete", rows({{{"entryid", "55"}}}));
    answer("eventinfo", EnteredRow);
    form->mEntryNewClick();
    const auto entries = sent("entryathlete");
    ASSERT_EQ(entries.size(), 1u);
    // The whole key list is compared, order included, so a field that is added, dropped or moved
    // in the request fails here. The panel's button sends a different set, checked in its own
    // test.
    EXPECT_EQ(fake::bodyKeys(entries[0]),
              (QStringList{"functype",     "functitle",  "orgid",       "userid",  "mstaffid",
                           "functionpass", "gameid",     "sportid",     "eventid", "athleteid",
                           "delegationid", "partnerno",  "partnername", "result",  "result2",
                           "result3",      "result4",    "result5",     "rankno",  "isreserved",
                           "isteammember", "isnonquota", "entryid",     "testmode"}));
    EXPECT_EQ(member(entries[0], "delegationid"), "D1");
    // A new entry goes out with -1; joining an existing entry through the pairing list sends that
    // entry's id instead.
    EXPECT_EQ(member(entries[0], "entryid"), "-1");
    // The row first, then the panel of the refreshed row, which builds the tree again.
    EXPECT_EQ(asked(), (QStringList{"entryathlete", "eventinfo", "APP_Open_Sql", "APP_Open_Sql"}));
    EXPECT_EQ(form->EntryID, 55);
    // The count follows the refreshed row: its flag went from 0 to 1, so one of the athlete's one
    // event is now entered, as the label below says.
    EXPECT_EQ(form->EnteredEventCount, 1);
    ASSERT_GT(form->ListEntry->count(), 0);
    EXPECT_EQ(form->ListEntry->Row(0)->Detail(), "已报名");
    // The two layouts swap places: an entered event offers the deletion, an open one the entry.
    EXPECT_FALSE(form->Layout_EntryDelete->isHidden());
    EXPECT_TRUE(form->Layout_Entry->isHidden());
    EXPECT_EQ(form->lbEntryCounts->text(), "张三 共有：1 项/已报：1 项");
}

TEST_F(EntryActions, NothingIsSentWithoutAGameOrADelegationAndAFailureChangesNothing) {
    // XX stands for no chosen team. Game and team are both unset for the first call, and only the
    // game is reported, so the game is checked first; with game 7 set, the second call gets as far
    // as the team.
    form->DelegationID = QStringLiteral("XX");
    form->GameID = 0;
    form->mEntryTeamClick();
    form->GameID = 7;
    form->mEntrySpecialClick();
    EXPECT_EQ(dialogs->messages(), (QStringList{"赛事信息不明确，报名！", "请先选择报名队伍！"}));
    EXPECT_TRUE(org.received().empty());

    form->DelegationID = QStringLiteral("D1");
    // The key is set so that a rebuild of the tree would show. After the refusal it must still be
    // G1, and no eventinfo or tree query may follow the failed entryathlete.
    form->TreeGroupKey = QStringLiteral("G1");
    refuse("entryathlete", "超出单位报名名额");
    form->mEntryNonquotaClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "超出单位报名名额");
    EXPECT_EQ(asked(), QStringList{"entryathlete"});
    EXPECT_EQ(form->EnteredEventCount, 0);
    EXPECT_EQ(form->TreeGroupKey, "G1");
}

TEST_F(EntryActions, TheButtonAsksBeforeTheDeletionThenReloadsTheAthleteAndTheTree) {
    answer("eventinfo", EnteredRow);
    answer("entryundo", "[]");
    ASSERT_GT(form->ListEntry->count(), 0);
    // SetUp selected an open event, so the flag is set on the list row by hand to give the button
    // an entered event to withdraw.
    form->ListEntry->Row(0)->SetDataValue("entryflag", "1");
    // The same click is tried with No and then with Yes. The first must send nothing, and the
    // question is asked afresh the second time, hence two equal messages.
    dialogs->nextAnswer(platform::Dialogs::No);
    form->btnDeleteEntryClick();
    EXPECT_TRUE(org.received().empty());
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnDeleteEntryClick();
    EXPECT_EQ(dialogs->messages(),
              QStringList(2, "继续操作将取消该报项，请谨慎操作！\r\r是否继续取消？"));
    const auto undo = sent("entryundo");
    ASSERT_EQ(undo.size(), 1u);
    // The body has no entryid: event and athlete together name the entry to withdraw.
    EXPECT_EQ(fake::bodyKeys(undo[0]),
              (QStringList{"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass",
                           "gameid", "sportid", "eventid", "athleteid", "testmode"}));
    // The athlete again (his tree already stands for his group), then the group tree.
    EXPECT_EQ(asked(), (QStringList{"entryundo", "athleteinfo", "eventlist", "APP_Open_Sql",
                                    "APP_Open_Sql"}));
    EXPECT_EQ(form->TreeGroupKey, "G1");
}

TEST_F(EntryActions, TheMenusDeletionSendsAtOnce) {
    answer("eventinfo", EnteredRow);
    answer("entryundo", "[]");
    ASSERT_GT(form->ListEntry->count(), 0);
    form->ListEntry->Row(0)->SetDataValue("entryflag", "1");
    // No answer is queued, since this path asks nothing. The button's handler, which sends the
    // same request, asks first.
    form->mEntryDeleteClick();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(sent("entryundo").size(), 1u);
}

// A right click on another event row: the press has made it the list's current row, the panel
// still shows the event clicked before. The menu's deletion, which asks nothing, withdraws the
// right-clicked event.
TEST_F(EntryForm, TheMenuOfARightClickedEventDeletesThatEvent) {
    // The entered row and a second entered event.
    const QString second = QString::fromStdString(EnteredRow)
                               .replace("E1", "E2")
                               .replace("100米", "200米")
                               .replace("\"55\"", "\"56\"");
    // Two one-row arrays are spliced into one: [a] loses its closing bracket, [b] its opening one,
    // and the comma between them gives [a,b].
    chooseAthlete(EnteredRow.substr(0, EnteredRow.size() - 1) + ',' +
                  second.toStdString().substr(1));
    ASSERT_EQ(form->ListEntry->count(), 2);
    // The panel must stand on E1 before the right click, otherwise the test could not tell the
    // clicked event from the one shown.
    clickEvent(0);
    ASSERT_EQ(form->EventID, "E1");
    rightClickRow(form->ListEntry, 1);
    // The right click opened the menu; it is hidden so that no popup stays open while the handler
    // is called directly.
    form->pmEntry->hide();
    EXPECT_EQ(form->EventID, "E2");
    answer("entryundo", "[]");
    // The right click moved the panel to E2 and may have loaded data, so the record is cleared
    // before the deletion.
    org.clear();
    form->mEntryDeleteClick();
    const auto undo = sent("entryundo");
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_EQ(member(undo[0], "eventid"), "E2");
}

// The sport menu's reports are of the sport shown: a right click on another sport shows it first.
TEST_F(EntryForm, TheSportMenuOfARightClickedSportIsForThatSport) {
    // The second argument gives the athlete's sports. SP comes first and is the one shown, which
    // leaves row 1 as the other sport.
    chooseAthlete(
        OpenRow,
        rows({{{"sportid", "SP"}, {"sportname", "田径"}, {"gameid", "7"}, {"sportlogo", "0"}},
              {{"sportid", "SW"}, {"sportname", "游泳"}, {"gameid", "7"}, {"sportlogo", "0"}}}));
    ASSERT_EQ(form->ListSports->count(), 2);
    ASSERT_EQ(form->SportID, "SP");
    rightClickRow(form->ListSports, 1);
    EXPECT_EQ(form->SportID, "SW");
    EXPECT_EQ(form->SportName, "游泳");
    // The sport shown keeps its athletes: a right click on it loads nothing again.
    org.clear();
    rightClickRow(form->ListSports, 1);
    EXPECT_TRUE(org.received().empty());
    // The menus are looked up by type, so whichever of them the right clicks opened is closed.
    for (QMenu *menu : form->findChildren<QMenu *>())
        menu->hide();
}

TEST_F(EntryActions, ADoubleClickOnAnAthleteNodeWithdrawsHisEntryAndRebuildsTheTree) {
    // This row answers every APP_Open_Sql request of the test, so the tree gets one branch that
    // ends in 张三.
    org.on("APP_Open_Sql", fake::Answer::rows(rows({{{"GroupID", "G1"},
                                                     {"EventID", "E1"},
                                                     {"DelegationID", "D1"},
                                                     {"EntryID", "55"},
                                                     {"Name", "张三"},
                                                     {"AthleteID", "A1"},
                                                     {"GameID", "7"},
                                                     {"SportID", "SP"},
                                                     {"EventName", "100米"}}})));
    // The tree is built again only when the group key differs from the event's group. With G1
    // already in place the click would leave the old tree standing.
    form->TreeGroupKey = QStringLiteral("XX");
    clickEvent(0); // builds the group tree
    ASSERT_GT(form->treeEntryAthletes->topLevelItemCount(), 0);
    QTreeWidgetItem *athlete = form->treeEntryAthletes->topLevelItem(0);
    // Five steps down from the top-level node reach the athlete on the sixth level. The check
    // inside the loop stops the test before child(0) could return null.
    for (int level = 1; level < 6; ++level) {
        ASSERT_GT(athlete->childCount(), 0) << level;
        athlete = athlete->child(0);
    }
    // A node above the athletes is not deleted.
    form->treeEntryAthletes->setCurrentItem(athlete->parent());
    // The double click acts on the current item, so the athlete's parent is enough to show that
    // higher nodes neither ask nor send.
    form->treeEntryAthletesDblClick();
    EXPECT_TRUE(dialogs->messages().isEmpty());

    org.clear();
    answer("entryundo", "[]");
    answer("eventinfo", OpenRow);
    form->treeEntryAthletes->setCurrentItem(athlete);
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->treeEntryAthletesDblClick();
    EXPECT_EQ(dialogs->messages(), QStringList{"是否确定删除 张三 的该项报名?"});
    const auto undo = sent("entryundo");
    ASSERT_EQ(undo.size(), 1u);
    // The tree row has EntryID 55, yet the request carries no such value. Event and sport, taken
    // over from the node, say which entry is meant.
    EXPECT_EQ(member(undo[0], "entryid"), "");
    EXPECT_EQ(member(undo[0], "eventid"), "E1");
    EXPECT_EQ(member(undo[0], "sportid"), "SP");
    // Only the event row and the tree are refreshed here, while the panel's button loads the whole
    // athlete again.
    EXPECT_EQ(asked(), (QStringList{"entryundo", "eventinfo", "APP_Open_Sql", "APP_Open_Sql"}));
}

TEST_F(EntryActions, PairingJoinsTheChosenEntryAndAlwaysClosesTheList) {
    answer("paringlist",
           rows({{{"athletes", "李四"}, {"entryname", "一中1队"}, {"entryid", "31"}},
                 {{"athletes", "王五"}, {"entryname", "一中2队"}, {"entryid", "32"}}}));
    // Opened for a reserve, the list enables only mPairingReserve, so the user cannot join as a
    // regular partner by mistake.
    form->mEntryReservedClick();
    const auto lists = sent("paringlist");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(lists[0]),
              (QStringList{"orgid", "userid", "mstaffid", "functionpass", "gameid", "sportid",
                           "eventid", "athleteid", "delegationid", "testmode", "functitle"}));
    EXPECT_FALSE(form->Layout_PairingList->isHidden());
    // The events are locked while the list is open, so the selection cannot move away from the
    // event that the pairing is for.
    EXPECT_FALSE(form->ListEntry->isEnabled());
    EXPECT_TRUE(form->mPairingReserve->isEnabled());
    EXPECT_FALSE(form->mPairingEntry->isEnabled());

    form->ListPairing->setCurrentRow(1);
    // The click handler reads the current row, which is why the row is set first. Row 1 is 一中2队,
    // so its id 32 becomes the EntryID to join.
    form->ListPairingItemClick();
    EXPECT_EQ(form->EntryID, 32);
    // The join is refused on purpose: the list must close and the events must be unlocked after a
    // failure as well, or the page would stay locked.
    refuse("entryathlete", "该条目人数已满");
    form->mPairingReserveClick();
    const auto joins = sent("entryathlete");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(member(joins[0], "isreserved"), "1");
    EXPECT_EQ(member(joins[0], "isnonquota"), "0");
    EXPECT_EQ(member(joins[0], "entryid"), "32");
    EXPECT_TRUE(form->Layout_PairingList->isHidden());
    EXPECT_TRUE(form->ListEntry->isEnabled());

    // Nothing to pair: the list is not opened, and the page says why.
    answer("paringlist", "[]");
    form->mEntryPairClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "该小项暂无可配对的报名条目！");
    EXPECT_TRUE(form->Layout_PairingList->isHidden());
    EXPECT_TRUE(form->ListSports->isEnabled());
}

TEST_F(EntryActions, ThePanelsButtonSendsItsOptionsAndResultsAndShowsTheFee) {
    form->chkSubstitute->setChecked(true);
    form->chkNationalRank->setChecked(true);
    form->chkUnited->setChecked(true);
    // The blanks around the name and around the result below are trimmed before sending.
    form->edtPairName->setText(QStringLiteral(" 李四 "));
    // A visible field whose slot has resultId 9 is sent as rankno, so " 3 " arrives there as 3.
    form->ResultSlots[0].resultId = QStringLiteral("9");
    form->edtResult[0]->setText(QStringLiteral(" 3 "));
    form->edtResult[0]->show();
    form->ResultSlots[1].resultId = QStringLiteral("2");
    form->edtResult[1]->setText(QStringLiteral("hidden"));
    // A hidden field is skipped even when it holds text: no result2 key may appear in the request.
    form->edtResult[1]->hide();
    // The fee is in the answer to the entry itself. EnteredRow has no fee fields, so the text must
    // survive the refresh that follows.
    answer("entryathlete",
           rows({{{"entryid", ""}, {"feeflag", "1"}, {"feerequired", "30"}, {"feepaid", "10"}}}));
    answer("eventinfo", EnteredRow);
    form->btnSaveEntryClick();
    const auto entries = sent("entryathlete");
    ASSERT_EQ(entries.size(), 1u);
    const QStringList keys = fake::bodyKeys(entries[0]);
    // mid(10) leaves out the first ten keys, which in the menu's request run from functype to
    // athleteid, and compares the rest from delegationid on.
    EXPECT_EQ(keys.mid(10),
              (QStringList{"delegationid", "partnername", "rankno", "isreserved", "isteammember",
                           "isnonquota", "isunited", "entryid", "testmode"}));
    EXPECT_EQ(member(entries[0], "partnername"), "李四");
    EXPECT_EQ(member(entries[0], "rankno"), "3");
    // The ticks of chkSubstitute and chkNationalRank travel together as one number in isnonquota,
    // whereas chkUnited has a key of its own.
    EXPECT_EQ(member(entries[0], "isnonquota"), "5");
    EXPECT_EQ(member(entries[0], "isunited"), "1");
    EXPECT_EQ(form->lbFeeStatus->text(), "应缴报名费：30元，已缴报名费：10元");
    EXPECT_EQ(asked(), (QStringList{"entryathlete", "eventinfo", "APP_Open_Sql", "APP_Open_Sql"}));
}

TEST_F(EntryActions, AMessageOfDoubleClickedAthletesAndEventIsSentAndAnEmptyOneIsNot) {
    form->ListAthletes->setCurrentRow(0);
    form->ListAthletesDblClick();
    // The text is put together from two double clicks: the athlete gives 【张三】, the event adds 报名,
    // the sport and the title.
    form->ListEntryDblClick();
    EXPECT_EQ(form->edtMsg->text(), "【张三】报名田径100米");
    // Blanks count as empty, so the page refuses the text itself and sends no request.
    form->edtMsg->setText(QStringLiteral("   "));
    form->btnSendMsgClick();
    EXPECT_EQ(dialogs->messages(), QStringList{"请先输入正确的格式化消息！"});
    EXPECT_TRUE(fake::requestsOf(org, "APP_Parse_Msg").empty());

    form->edtMsg->setText(QStringLiteral("【张三】报名田径100米"));
    org.on("APP_Parse_Msg", fake::Answer::error(-1, "无法解析该报名消息"));
    form->btnSendMsgClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "无法解析该报名消息");
    // After a refusal the chosen athletes are kept, so the message can be corrected and sent
    // again. Only success empties both the text and the list.
    EXPECT_EQ(form->MessageAthletes, QStringList{"张三"});

    org.on("APP_Parse_Msg", fake::Answer::rows("[]"));
    answer("eventinfo", EnteredRow);
    // Clearing removes the refused attempt from the record but keeps the answers just set, so
    // asked() shows the successful sending alone.
    org.clear();
    form->btnSendMsgClick();
    EXPECT_TRUE(form->edtMsg->text().isEmpty());
    EXPECT_TRUE(form->MessageAthletes.isEmpty());
    EXPECT_EQ(asked(), (QStringList{"APP_Parse_Msg", "eventinfo", "APP_Open_Sql", "APP_Open_Sql"}));
}

} // namespace
