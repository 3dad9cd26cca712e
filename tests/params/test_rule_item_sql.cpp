// The SQL of the group, event and delegation commands, written out.

#include "RuleItemRequests.h"
#include "RuleSideRequests.h"

#include <gtest/gtest.h>

namespace {

using namespace RuleRequests;

// The statements below use the game, sport and group ids of this key; its last two values appear
// in none of them.
const GroupKey Group{7, "1", "11", "M", "甲组"};

TEST(ItemSql, GroupWideUpdatesSetTheOpenEventsValuesWhereTheirConditionHolds) {
    // The values fill the columns in order, so their count and order must fit the command:
    // {3,1,6,0,0,4} sets EntriesLimited to 3 and EntryAthletesNoLess to 4. The score type goes by
    // IsAllAround, the other commands by OnlyResultFlag. mEventLimitedSport has no GroupID
    // condition and so reaches the events of each group in the sport.
    const struct {
        const char *command;
        QList<int> values;
        const char *sql;
    } cases[] = {
        {"mEventScoreType",
         {2},
         "update Info_Game_Sport_Events set ScoreTypeNo=2 where OrgID='DEV001' and GameID=7 and "
         "SportID='1' and GroupID='11' and IsAllAround=0"},
        {"mEventLimited",
         {3, 1, 6, 0, 0, 4},
         "update Info_Game_Sport_Events set EntriesLimited=3,EntryReservesLimited=1,"
         "EntryAthletesLimited=6,EntryAthletesMale=0,EntryAthletesFemale=0,EntryAthletesNoLess=4 "
         "where OrgID='DEV001' and GameID=7 and SportID='1' and GroupID='11' and "
         "OnlyResultFlag=0"},
        {"mEventResultType",
         {6},
         "update Info_Game_Sport_Events set EventClassNo=6 where OrgID='DEV001' and GameID=7 and "
         "SportID='1' and GroupID='11' and OnlyResultFlag=0"},
        {"mEventLimitedSport",
         {3},
         "update Info_Game_Sport_Events set EntriesLimited=3 where OrgID='DEV001' and GameID=7 "
         "and SportID='1' and OnlyResultFlag=0"},
    };
    for (const auto &c : cases) {
        const EventSpread *spread = EventSpreadOf(c.command);
        // ASSERT ends the test on a null result, before the next line dereferences it. The direct
        // uses after the loop rely on this, as their commands are both in the table.
        ASSERT_NE(spread, nullptr) << c.command;
        EXPECT_EQ(EventSpreadSql(*spread, "DEV001", Group, c.values), c.sql) << c.command;
    }
    EXPECT_EQ(EventSpreadOf("mEventLimited")->readFields,
              "ScoreTypeNo;EntriesLimited;EventClassNo;ResultTypeNo;EntryReservesLimited;"
              "EntryAthletesLimited;EntryAthletesMale;EntryAthletesFemale;EntryAthletesNoLess");
    EXPECT_EQ(EventSpreadOf("mEventScoreType")->readFields,
              "ScoreTypeNo;EntriesLimited;EventClassNo;ResultTypeNo");
}

TEST(ItemSql, ReadsAndDeletesNameTheirRowsWithEveryValueQuoted) {
    // The ids carry apostrophes to show that doubling keeps a value inside its literal: "1'"
    // becomes '1''', and the "or" in the group id stays text instead of turning into a condition
    // that widens the delete.
    const GroupKey odd{7, "1'", "11' or '1'='1", "", ""};
    // An event is found by its EventID within the sport, without the group id.
    EXPECT_EQ(OpenEventSql("DEV001", Group, "111"),
              "select * from Info_Game_Sport_Events where OrgID='DEV001' and GameID=7 and "
              "SportID='1' and EventID='111'");
    EXPECT_EQ(ClearGroupEventsSql("DEV001", odd),
              "delete from Info_Game_Sport_Events where OrgID='DEV001' and GameID=7 and "
              "SportID='1''' and GroupID='11'' or ''1''=''1'");
    // The left join keeps an event whose sport has no matching row; its SportEnroll is then null.
    EXPECT_EQ(EventLinesSql("DEV001", Group),
              "select a.EventName,a.EntriesLimited,a.EntryReservesLimited,a.EntryAthletesLimited,"
              "a.EntryAthletesNoLess,a.EventTypeNo,b.SportEnroll from Info_Game_Sport_Events a "
              "left join Info_Game_Sports b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
              "a.SportID=b.SportID where a.OrgID='DEV001' and a.GameID=7 and a.SportID='1' and "
              "a.GroupID='11'");
    // Only the table and the condition are pinned here, so the column list may change without
    // touching this check.
    EXPECT_TRUE(
        GroupLinesSql("DEV001", 7, "1")
            .endsWith(
                "from Info_Game_Sport_Groups where OrgID='DEV001' and GameID=7 and SportID='1'"));
    EXPECT_EQ(DelegationsSql("D'1", 7),
              "select a.* from Info_Game_Delegations a where a.orgid='D''1' and a.GameID=7 "
              "order by a.DelegationEnroll,a.DelegationName");
    EXPECT_EQ(DeleteDelegationsSql("DEV001", 7),
              "delete from Info_Game_Delegations where OrgID='DEV001' and GameID=7");
}

} // namespace
