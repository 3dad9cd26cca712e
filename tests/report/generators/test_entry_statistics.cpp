// The event entry statistics as an accumulator: the count unit of a sport, the gender and group
// columns, the event rows (with "+团体" rows) and the totals row.
#include "EntryStatistics.h"

#include "../ReportTestSupport.h"

using namespace EntryStatistics;

namespace {

TEST(EntryStatisticsUnit, CountUnitBySport) {
    struct Case {
        const char *sport;
        CountUnit unit;
    };
    const Case cases[] = {
        {"皮划艇", CountUnit::Boats}, {"赛艇", CountUnit::Boats}, {"激流回旋", CountUnit::Boats},
        {"篮球", CountUnit::Teams},   {"排球", CountUnit::Teams}, {"沙滩排球", CountUnit::Entries},
        {"曲棍球", CountUnit::Teams}, {"足球", CountUnit::Teams}, {"田径", CountUnit::Entries},
        {"", CountUnit::Entries},     {"手球", CountUnit::Teams}, {"水球", CountUnit::Teams},
        {"棒球", CountUnit::Teams},   {"垒球", CountUnit::Teams}, {"男子篮球", CountUnit::Teams}};
    for (const Case &c : cases)
        EXPECT_EQ(countUnit(QString::fromUtf8(c.sport)), c.unit) << c.sport;
}

TEST(EntryStatisticsColumns, GroupColumnsByGenderMode) {
    // One gender: one column per group name; fewer than two names: none.
    Accumulator plain(CountUnit::Entries, false, {{"甲组", 1, "M"}, {"乙组", 1, "M"}});
    EXPECT_EQ(plain.captions(), QStringLiteral("项目名称;报名项数;报名人数;甲组\r报名项数\r(人数);"
                                               "乙组\r报名项数\r(人数)"));
    EXPECT_EQ(plain.specs(), QStringLiteral("90C;60C;60C;60C;60C"));
    EXPECT_EQ(plain.textStyle(), 13);
    EXPECT_EQ(Accumulator(CountUnit::Entries, false,
                          {{"甲组", 1, "M"}, {"乙组", 1, "M"}, {"丙组", 1, "M"}})
                  .textStyle(),
              13);
    Accumulator single(CountUnit::Teams, false, {{"甲组", 2, "F"}});
    EXPECT_EQ(single.captions(), QStringLiteral("项目名称;报名队数;报名人数"));
    EXPECT_EQ(single.textStyle(), 12);

    // Gender mode: a name of both genders and a mixed group get two columns, men first; a single
    // group of another gender none.
    Accumulator gendered(CountUnit::Boats, true,
                         {{"甲组", 2, "F"}, {"乙组", 1, "X"}, {"丙组", 1, "F"}, {"丁组", 1, "?"}});
    EXPECT_EQ(gendered.captions(),
              QStringLiteral("项目名称;报名艇数;报名人数;男子\r报名艇数\r(人数);女子\r报名艇数\r("
                             "人数);男子\r甲组\r报名艇数\r(人数);女子\r甲组\r报名艇数\r(人数);"
                             "男子\r乙组\r报名艇数\r(人数);女子\r乙组\r报名艇数\r(人数);女子\r丙组"
                             "\r报名艇数\r(人数)"));
    EXPECT_EQ(gendered.specs().count(';') + 1, 10);
    EXPECT_EQ(gendered.textStyle(), 18);
}

TEST(EntryStatisticsRows, EventRowsTeamRowsAndTotals) {
    Accumulator table(CountUnit::Boats, true, {{"甲组", 2, "F"}, {"乙组", 1, "M"}});
    table.add({"单人艇", false, "M", "甲组", 3, 3});
    table.add({"单人艇", false, "F", "甲组", 2, 2});
    table.add({"单人艇", false, "男", "乙组", 1, 1});
    table.add({"单人艇", true, "M", "甲组", 4, 1});
    table.add({"双人艇", false, "F", "甲组", 4, 2});
    table.add({"双人艇", false, "", "外组", 2, 1});
    const QList<QStringList> rows = table.rows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], (QStringList{"单人艇", "6", "6", "4(4)", "2(2)", "3(3)", "2(2)", "1(1)"}));
    EXPECT_EQ(rows[1], (QStringList{"单人艇+团体", "1", "4", "1(4)", "", "1(4)", " ", " "}));
    // An athlete of no gender counts in the event and no gender column; an unknown group in none.
    EXPECT_EQ(rows[2], (QStringList{"双人艇", "3", "6", "", "2(4)", " ", "2(4)", " "}));
    EXPECT_EQ(rows[3], (QStringList{"总计(艇次、人次)", "10", "16", "5(8)", "4(6)", "4(7)", "4(6)",
                                    "1(1)"}));
}

TEST(EntryStatisticsRows, TwoRowsOfOneSlotAddUpAndAnEmptyColumnShowsZero) {
    Accumulator table(CountUnit::Entries, false, {{"甲组", 1, "M"}, {"乙组", 1, "M"}});
    table.add({"跳远", false, "M", "甲组", 2, 2});
    table.add({"跳远", false, "F", "甲组", 3, 3});
    const QList<QStringList> rows = table.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{"跳远", "5", "5", "5(5)", " "}));
    EXPECT_EQ(rows[1], (QStringList{"总计(项次、人次)", "5", "5", "5(5)", "0"}));
}

} // namespace
