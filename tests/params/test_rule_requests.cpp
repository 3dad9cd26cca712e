// The SQL of the rules page and the copy filter, written out; the request bodies are checked
// where the form sends them.

#include "JsonKeys.h"
#include "RuleRequests.h"

#include <gtest/gtest.h>

namespace {

using namespace RuleRequests;

// Text values are quoted with their own quotes doubled, so DEV'1 becomes 'DEV''1', while the game
// number goes in bare.
TEST(RuleRequests, TheDateCommandsStatements) {
    EXPECT_EQ(SportDatesFields(EntryDates), "EntryStartDate;EntryEndDate");
    EXPECT_EQ(SportDatesSql("DEV'1", 12, "3'", TestDates),
              "select TestStartDate,TestEndDate from Info_Game_Sports where OrgID='DEV''1' and "
              "GameID=12 and SportID='3'''");
    // Copying names no sport, so the dates are written to all sports of the game.
    EXPECT_EQ(CopyDatesSql("DEV001", 12, EntryDates, "2026-05-01", "2026-05-20"),
              "update Info_Game_Sports set EntryStartDate='2026-05-01',EntryEndDate='2026-05-20' "
              "where OrgID='DEV001' and GameID=12");
    EXPECT_EQ(CopyDatesSql("DEV001", 12, TestDates, "", "2026'"),
              "update Info_Game_Sports set TestStartDate='',TestEndDate='2026''' where "
              "OrgID='DEV001' and GameID=12");
    // Clearing does name the sport, and it writes empty strings, not null.
    EXPECT_EQ(ClearEntryDatesSql("DEV001", 12, "3"),
              "update Info_Game_Sports set EntryStartDate='',EntryEndDate='' where "
              "OrgID='DEV001' and GameID=12 and SportID='3'");
}

TEST(RuleRequests, TheCopyFilterMatchesTheTypedTextLiterally) {
    const struct {
        const char *typed, *condition;
    } cases[] = {
        {"田径", "sportname like '%田径%' escape '\\'"},
        {"O'Neil", "sportname like '%O''Neil%' escape '\\'"},
        {"50%_[x]\\", "sportname like '%50\\%\\_\\[x]\\\\%' escape '\\'"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SportNameCondition(QString::fromUtf8(c.typed)), QString::fromUtf8(c.condition))
            << c.typed;
}

// Organisation type 9 is sent as 8, while 3 passes unchanged.
TEST(RuleRequests, NewGamesOfHighOrganisationTypesAreType8) {
    const Session s{"O", "u", "s", "p"};
    EXPECT_EQ(arena::test::valueOf(NewGame(s, "2026", "运动会", 9, ""), "orgtype"), "8");
    EXPECT_EQ(arena::test::valueOf(NewGame(s, "2026", "运动会", 3, ""), "orgtype"), "3");
    EXPECT_EQ(arena::test::valueOf(NewGame(s, "2026", "运动会", 3, ""), "gametype"), "12");
}

} // namespace
