// The entry page's rules by mode: when an opening reloads the page, the list kinds and titles
// each mode sends and shows, the quota captions and the sport rules.

#include "EntryModes.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

using namespace entrypage;

// One opening in a sequence that runs on a single EntryPageState, so a step starts from whatever
// the steps before it left there. reloads and gameAfter are the NeedsReload and GameID expected
// right after applyOpening has taken args.
struct Step {
    PageOpeningArgs args;
    int chosenGame; // a game the user chose before this opening; 0: none
    bool reloads;
    int gameAfter;
};

// Builds an opening that names no game: the game ID is 0 and the game name empty. The defaults
// describe live entry without a list mode, so a case spells out only what differs from the opening
// before it.
PageOpeningArgs open(int mode, int test = 0, int listMode = -1, const char *staff = "S1",
                     int kind = 20) {
    return {kind, QString::fromUtf8(staff), 0, {}, mode, test, listMode};
}

TEST(PageOpening, ReloadsWhenStaffGameModeTestOrListModeChanged) {
    PageOpeningArgs withGame = open(1);
    withGame.gameId = 9;
    withGame.gameName = QStringLiteral("市运会");
    const struct {
        const char *name;
        QList<Step> steps;
    } cases[] = {
        {"the first opening resets, also with game 0", {{open(0), 0, true, 0}}},
        {"no game chosen: every opening resets", {{open(1), 0, true, 0}, {open(1), 0, true, 0}}},
        {"a chosen game and the same opening: nothing reloads",
         {{open(1), 0, true, 0}, {open(1), 7, false, 7}, {open(1), 0, false, 7}}},
        {"another mode forgets the game", {{open(1), 0, true, 0}, {open(0), 7, true, 0}}},
        {"test entry after live entry forgets the game",
         {{open(1), 0, true, 0}, {open(1, 1), 7, true, 0}}},
        {"a list mode forgets the game, and dropping it again too",
         {{open(0), 0, true, 0},
          {open(0, 0, 1), 7, true, 0},
          {open(0, 0, 1), 8, false, 8},
          {open(0), 0, true, 0}}},
        {"another user keeps the game and reloads it",
         {{open(1), 0, true, 0}, {open(1, 0, -1, "S2"), 7, true, 7}}},
        {"a given game replaces the current one", {{open(1), 0, true, 0}, {withGame, 7, true, 9}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // One fresh state for each case, kept across its steps: an opening is judged against the
        // one before it, so a state made anew for each step would turn all of them into first
        // openings.
        EntryPageState state;
        for (const Step &step : c.steps) {
            // 0 leaves GameID as the last step left it. In the case of the same opening, the third
            // step chooses nothing and still expects 7, the game chosen before the second.
            if (step.chosenGame)
                state.GameID = step.chosenGame;
            applyOpening(state, step.args);
            EXPECT_EQ(state.NeedsReload, step.reloads);
            EXPECT_EQ(state.GameID, step.gameAfter);
        }
    }
}

TEST(PageOpening, TheUserKindIsTakenOnlyWithANewStaffId) {
    EntryPageState state;
    applyOpening(state, open(1, 0, -1, "S1", 20));
    // A game has to be held here, because by the table above an opening with game 0 resets the
    // page even when nothing else changed.
    state.GameID = 7;
    applyOpening(state, open(1, 0, -1, "S1", 22));
    // The second opening passes 22 for the same S1, and the kind stays 20. Only the third, which
    // brings S2, has its kind 24 taken over.
    EXPECT_EQ(state.PageUserKind, 20);
    applyOpening(state, open(1, 0, -1, "S2", 24));
    EXPECT_EQ(state.PageUserKind, 24);
    EXPECT_EQ(state.PageStaffID, "S2");
}

TEST(PageModes, ListKindsAndTitlesByMode) {
    const struct {
        int mode, test, listMode;
        // The first two columns are gameListMode without and with refresh. A refresh gives 1
        // whatever the mode, except in list mode 1, where both give 5; test entry in mode 1, for
        // example, gives 10 and then 1.
        const char *listMode_, *refreshListMode, *queryMode, *sportTestMode, *title, *sportTitle;
    } cases[] = {
        {0, 0, -1, "9", "1", "1", "0", "运动会--参赛报名", "运动会--运动员参赛报名【田径】"},
        {0, 0, 1, "5", "5", "1", "0", "运动会--参赛报名", "运动会--运动员参赛报名【田径】"},
        {1, 0, -1, "1", "1", "0", "0", "运动会--参赛报名", "运动会--运动员参赛报名【田径】"},
        {1, 1, -1, "10", "1", "0", "6", "运动会--【参赛报名测试】",
         "运动会--运动员参赛报名【田径】--测试"},
        {2, 0, -1, "1", "1", "0", "10", "运动会--裁判员推荐", "运动会--裁判员推荐【田径】"},
        {3, 0, -1, "1", "1", "0", "11", "运动会--裁判员指派", "运动会--裁判员指派【田径】"},
        {5, 0, -1, "1", "1", "0", "0", "运动会--参赛报名", "运动会--工作人员参赛报名【田径】"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " test " << c.test);
        EntryPageState s;
        s.EntryMode = c.mode;
        s.TestMode = c.test;
        s.ListMode = c.listMode;
        s.GameName = QStringLiteral("运动会");
        s.SportName = QStringLiteral("田径");
        EXPECT_EQ(gameListMode(s, false), QString::fromUtf8(c.listMode_));
        EXPECT_EQ(gameListMode(s, true), QString::fromUtf8(c.refreshListMode));
        EXPECT_EQ(gameQueryMode(s), QString::fromUtf8(c.queryMode));
        EXPECT_EQ(sportListTestMode(s), QString::fromUtf8(c.sportTestMode));
        EXPECT_EQ(pageTitle(s), QString::fromUtf8(c.title));
        EXPECT_EQ(sportTitle(s), QString::fromUtf8(c.sportTitle));
        // Before a game is chosen: the page's name alone.
        s.GameName.clear();
        // The expected text is cut from the table's own title, so 运动会--参赛报名 becomes 参赛报名 and no
        // second column of titles has to be kept in step.
        EXPECT_EQ(pageTitle(s), QString::fromUtf8(c.title).remove(QStringLiteral("运动会--")));
    }
}

// An empty title gives each quota its own wording, while a given title serves both. 名额 is added
// only where the title lacks it: 预备 and 预备名额 both end as 预备名额 in the box and 预备名额报名 in the menu.
TEST(PageModes, QuotaCaptionsFromTheSportsTitles) {
    const struct {
        const char *title, *nonQuotaMenu, *nonQuotaBox, *specialMenu, *specialBox;
    } cases[] = {
        {"", "自费或预留名额报名", "自费或预留名额", "特增名额报名", "特增名额"},
        {"预备", "预备名额报名", "预备名额", "预备名额报名", "预备名额"},
        {"预备名额", "预备名额报名", "预备名额", "预备名额报名", "预备名额"},
    };
    for (const auto &c : cases) {
        const QString title = QString::fromUtf8(c.title);
        EXPECT_EQ(nonQuotaCaptions(title).menu, QString::fromUtf8(c.nonQuotaMenu));
        EXPECT_EQ(nonQuotaCaptions(title).box, QString::fromUtf8(c.nonQuotaBox));
        EXPECT_EQ(specialCaptions(title).menu, QString::fromUtf8(c.specialMenu));
        EXPECT_EQ(specialCaptions(title).box, QString::fromUtf8(c.specialBox));
    }
}

TEST(PageModes, EverySportRuleStartsAtZeroForTheNextSport) {
    EntryPageState s;
    QHash<QString, QString> row{{"needleftright", "1"}, {"needrank", "2"}, {"feeflag", "1"}};
    // value() returns an empty string for a key the row lacks, so a missing column and an empty
    // cell reach readSportRules alike, and both must read as 0.
    readSportRules(s, [&row](const QString &key) { return row.value(key); });
    EXPECT_EQ(s.SportNeedLeftRight, 1);
    EXPECT_EQ(s.SportNeedRank, 2);
    // The second row leaves out needrank and feeflag and has needleftright empty. Without a reset
    // of every rule the 1, 2 and 1 of the first sport would still hold for this one.
    row = {{"needleftright", ""}, {"needweight", "1"}};
    readSportRules(s, [&row](const QString &key) { return row.value(key); });
    EXPECT_EQ(s.SportNeedLeftRight, 0);
    EXPECT_EQ(s.SportNeedRank, 0);
    EXPECT_EQ(s.SportFeeFlag, 0);
    EXPECT_EQ(s.SportNeedWeight, 1);
    // A rule added to or taken from the list changes this count, so the number must be changed
    // along with it.
    EXPECT_EQ(sportRules().size(), 20);
}

TEST(PageModes, GameFactsFiltersAndRowTexts) {
    // With 0 as first argument the name decides, and 传统项目 alone is not enough: 传统项目比赛 fails where
    // 市传统项目学校比赛 passes. With 30 the shorter name passes too.
    EXPECT_TRUE(isTraditionalSchoolGame(0, QStringLiteral("市传统项目学校比赛")));
    EXPECT_FALSE(isTraditionalSchoolGame(0, QStringLiteral("传统项目比赛")));
    EXPECT_TRUE(isTraditionalSchoolGame(30, QStringLiteral("传统项目比赛")));
    // The reset's rule, and the game's class 1 rule: declaring units filter by team name there.
    EXPECT_FALSE(resetFilters(20, 6).delegationName);
    EXPECT_TRUE(resetFilters(20, 6).groups);
    EXPECT_TRUE(resetFilters(22, 6).delegationName);
    // For kind 20 the class 1 rule turns both filters round from what the reset gives: the team
    // name filter comes on and the groups go off.
    EXPECT_TRUE(gameFilters(1, 20, 6).delegationName);
    EXPECT_FALSE(gameFilters(1, 20, 6).groups);
    EXPECT_FALSE(gameFilters(1, 22, 9).delegationName);
    // An empty part takes its brackets or its space with it, so a row never shows 【】 without a
    // group or ends in a blank.
    EXPECT_EQ(athleteRowText("N", "G", ""), QStringLiteral("N【G】"));
    EXPECT_EQ(athleteRowText("N", "", "C"), QStringLiteral("N C"));
    EXPECT_EQ(athleteRowText("N", "", ""), QStringLiteral("N"));
    EXPECT_EQ(mobileEntryAddress("https://m.example", "O1", 7),
              QStringLiteral("https://m.example/VerifyServlet/MappingServlet.do?listmode=1"
                             "&orgid=O1&gameid=7"));
}

} // namespace
