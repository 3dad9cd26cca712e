// The code lists of the rules page: stored codes to items and back, and the national
// registration rule that opens the age and rank inputs.

#include "RuleCodes.h"

#include <gtest/gtest.h>

namespace {

using namespace RuleCodes;

TEST(RuleCodes, GameTypesMapCodesToItemsAndBack) {
    const CodeList &types = GameTypeCodes();
    const QStringList texts = types.texts();
    ASSERT_EQ(types.size(), 20);
    // Finding each code again at its own index also proves that no code occurs twice, since a
    // repeated one would give the same index for two positions.
    for (int i = 0; i < types.size(); ++i) {
        const int code = types.codeAt(i);
        EXPECT_TRUE(texts[i].startsWith(QString::number(code) + u'-')) << texts[i].toStdString();
        EXPECT_EQ(types.indexOfCode(code), i);
    }
    // The trailing blank is part of the stored text, so trimming the item would break a comparison
    // with it.
    EXPECT_EQ(texts[types.indexOfCode(24)], QStringLiteral("24-市级排名赛 ")); // its own blank
    EXPECT_EQ(types.codeAt(types.indexOfCode(49)), 49);
    // An unknown code gives -1 and not the first item, and -1 turned back into a code stays -1.
    for (int unknown : {0, 17, 50, -1})
        EXPECT_EQ(types.indexOfCode(unknown), -1) << unknown;
    EXPECT_EQ(types.codeAt(-1), -1);
}

TEST(RuleCodes, AthleteDataModesAreNotInCodeOrder) {
    const CodeList &modes = EntrySourceTypeCodes();
    // The list position can't stand in for the code: 28 sits at index 1 and 16 comes last at 8.
    const struct {
        int code, index;
    } cases[] = {{0, 0},  {28, 1}, {1, 2},  {2, 3},  {21, 4}, {22, 5},
                 {23, 6}, {24, 7}, {16, 8}, {5, -1}, {3, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(modes.indexOfCode(c.code), c.index) << c.code;
    // The size is asserted first because indexing a QStringList beyond its end is not allowed;
    // ASSERT ends the test there, where EXPECT would carry on.
    ASSERT_GT(modes.texts().size(), 1);
    EXPECT_EQ(modes.texts()[1], QStringLiteral("参赛单位非注册运动员资料模式"));
    // The game and the age group caption code 23 apart; every other item is shared.
    const QStringList group = GroupEntrySourceTypeItems();
    ASSERT_EQ(group.size(), modes.size());
    ASSERT_GT(modes.texts().size(), 6);
    EXPECT_EQ(modes.texts()[6], QStringLiteral("非注册标准资料审核模式(需审核才可报名)"));
    EXPECT_EQ(group[6], QStringLiteral("非注册标准资料模式(需审核才可报名)"));
    for (int i = 0; i < group.size(); ++i)
        if (i != 6)
            EXPECT_EQ(group[i], modes.texts()[i]) << i;
}

TEST(RuleCodes, NationalRegistrationOpensAgeAndRankByCode) {
    // index: age, rank
    const bool age[] = {false, false, true, false, false, false, true,
                        false, true,  true, true,  true,  true};
    // Rank opens from index 3 on without a gap, while age opens at 2, at 6 and from 8 on. So 2
    // opens age alone, and 3 opens rank alone.
    const bool rank[] = {false, false, false, true, true, true, true,
                         true,  true,  true,  true, true, true};
    ASSERT_EQ(NationalEnrollTypeItems().size(), 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(NationalAgeEnabled(i), age[i]) << i;
        EXPECT_EQ(NationalRankEnabled(i), rank[i]) << i;
    }
    EXPECT_FALSE(NationalAgeEnabled(-1));
    EXPECT_FALSE(NationalRankEnabled(-1));
    // The last item has no text but still opens both inputs, so an empty caption doesn't mean that
    // nothing is chosen.
    EXPECT_TRUE(NationalEnrollTypeItems()[12].isEmpty());
}

} // namespace
