/*
 * Gives the base fixture a rule list one branch deep down to an event, and answers the group and
 * event reads that opening those nodes sends. The openers load the rules page, step down by first
 * children and click the node they reach. Answers are looked up when a request arrives, so a test
 * may change them after SetUp.
 */
#include "ItemsFixture.h"

#include <QTreeWidget>

namespace paramstest {
namespace {

// Game 7, sport 1, group 11 and event 111 are each the only entry at their level, so child(0) at
// every step reaches them. The counts agree with the array lengths.
const char kRuleList[] = R"([{"gamename":"市运会","sportcounts":"1","orgid":"DEV001","gameid":"7",
  "gametype":"24","sports":[{"sportname":"田径","sportid":"1","sportenroll":"田径",
  "groupcounts":"1","groups":[{"gender":"M","groupname":"甲组","startbirthyear":"2010",
  "endbirthyear":"2011","eventcounts":"1","groupid":"11","events":[{"eventname":"100米",
  "groupname":"甲组","gender":"M","eventid":"111","eventtypeno":"0"}]}]}]}])";

} // namespace

void ItemsFixture::SetUp() {
    ParamsFixture::SetUp();
    org.on("Interface_Game_Para_Function", "rulelist", fake::Answer::rows(kRuleList));
    groupAnswer = fake::Answer::rows(
        R"([{"GroupID":"11","GroupName":"甲组","StartBirthYear":"2010","EndBirthYear":"2011",)"
        R"("AthletesLimited":"3","NonLocalPercent":"30","EntrySourceType":"28",)"
        R"("StartDate":"2010-01-01","NonLocalGroupsAge":"0","BoneAgeNeedMonth":"1",)"
        R"("EnableCrossGroup":"1"}])");
    eventAnswer = fake::Answer::rows(
        R"([{"EventID":"111","EventName":"100米","Gender":"M","EventTypeNo":"0",)"
        R"("EntriesLimited":"3","ScoreTypeNo":"2","EventClassNo":"6","HaveToEntryFlag":"1",)"
        R"("NeedTeamEvent":"0","IsOnlyOne":"1"}])");
    // The four record reads are matched before the map, so an entry in answers under "groupinfo"
    // would not be used. There is no "rulelist" branch; the tree depends on the answer registered
    // for it above.
    org.on("Interface_Game_Para_Function", [this](const fake::Received &r) {
        if (r.functitle == "gameinfo")
            return answeredFor(gameAnswer, r, "GameID", "gameid");
        if (r.functitle == "sportinfo")
            return answeredFor(sportAnswer, r, "SportID", "sportid");
        if (r.functitle == "groupinfo")
            return answeredFor(groupAnswer, r, "GroupID", "groupid");
        if (r.functitle == "eventinfo")
            return answeredFor(eventAnswer, r, "EventID", "eventid");
        if (const auto found = answers.find(r.functitle); found != answers.end())
            return found->second(r);
        return fake::Answer::rows("[]");
    });
    // Matches the event record's ScoreTypeNo "2". The base's SQL handler reads this member per
    // request, so setting it after the base SetUp still counts.
    scoreTypesJson = R"([{"ScoreTypeName":"前八名计分","ScoreTypeNo":"2"}])";
}

void ItemsFixture::openGroup() {
    open(3, 7);
    ASSERT_GT(form->treeGameInfo->topLevelItemCount(), 0);
    ASSERT_GT(form->treeGameInfo->topLevelItem(0)->childCount(), 0);
    ASSERT_GT(form->treeGameInfo->topLevelItem(0)->child(0)->childCount(), 0);
    QTreeWidgetItem *group = form->treeGameInfo->topLevelItem(0)->child(0)->child(0);
    form->treeGameInfo->setCurrentItem(group);
    form->treeGameInfoClick();
}

void ItemsFixture::openEvent() {
    openGroup();
    // A failed ASSERT in openGroup() returns only from openGroup(), so the path is checked again
    // before child(0) is dereferenced here.
    ASSERT_GT(form->treeGameInfo->topLevelItemCount(), 0);
    ASSERT_GT(form->treeGameInfo->topLevelItem(0)->childCount(), 0);
    ASSERT_GT(form->treeGameInfo->topLevelItem(0)->child(0)->childCount(), 0);
    ASSERT_GT(form->treeGameInfo->topLevelItem(0)->child(0)->child(0)->childCount(), 0);
    QTreeWidgetItem *event = form->treeGameInfo->topLevelItem(0)->child(0)->child(0)->child(0);
    form->treeGameInfo->setCurrentItem(event);
    form->treeGameInfoClick();
}

} // namespace paramstest
