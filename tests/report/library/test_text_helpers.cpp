// Text helpers and constant tables of the report library.
#include "ReportTextHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ItemCase {
    QString text;
    QString separator;
    int index;
    QString expected;
};

TEST(ReportTextHelpers, GetDelimitedItemSkipsEmptyPieces) {
    const std::vector<ItemCase> cases = {
        {"|a||b", "|", 0, "a"},
        {"|a||b", "|", 1, "b"},
        {"|a||b", "|", 2, ""},
        {"|a||b", "|", -1, ""},
        {"x-U7y-U7", "-U7", 1, "y"}, // a separator of several characters is
                                     // skipped whole
        {"", ";", 0, ""},
        {"abc", ";", 0, "abc"},
    };
    for (const ItemCase &c : cases)
        EXPECT_EQ(GetDelimitedItem(c.text, c.separator, c.index), c.expected)
            << c.text.toStdString() << c.index;
}

TEST(ReportTextHelpers, CoachCategoriesAndSumFields) {
    const QStringList &coach = CoachCategoryNames();
    ASSERT_EQ(coach.size(), 22);
    EXPECT_EQ(coach[0], QString());
    EXPECT_EQ(coach[1], QStringLiteral("省级运动队教练"));
    EXPECT_EQ(coach[9], QStringLiteral("传统校教练"));
    EXPECT_EQ(coach[10], QString());
    EXPECT_EQ(coach[19], QStringLiteral("其他教练"));
    EXPECT_EQ(coach[21], QString());

    const QStringList &sums = SumFieldNames();
    ASSERT_EQ(sums.size(), 37);
    EXPECT_EQ(sums[0], QStringLiteral("SumField1"));
    EXPECT_EQ(sums[29], QStringLiteral("SumField30"));
    EXPECT_EQ(sums[30], QString());
    EXPECT_EQ(sums[36], QString());
}

} // namespace
