// The rank summary without widgets: the place columns of the two tables and the event rows.

#include "QStringPrinting.h"
#include "RankSummaryRules.h"

#include <gtest/gtest.h>

namespace {

using namespace results::ranksummary;

// Compares the output of the planning, row and SQL functions with literal text, so no window,
// server or database is involved. PlanTables turns the places that occur into semicolon-separated
// captions and specs for a main and a second table. TableRows spreads the result rows over the
// same kind of place list, while RowsSql and PlacesSql are judged by fragments of their text.
TEST(RankSummaryPlan, PlacesThatOccurBecomeColumnsOfTheirTable) {
    // Nine places still fit the main table, but its first spec drops from 80C to 60C. A tenth
    // splits the list: 1 to 8 stay, and 9 and 10 move to the second table, which repeats the event
    // column. No places give empty captions, not a lone event column.
    const struct {
        QList<int> places;
        int highest;
        const char *mainCaptions, *mainSpecs, *secondCaptions;
    } cases[] = {
        {{1, 2, 4}, 4, "组别项目;第1名;第2名;第4名", "80C;60C;60C;60C", ""},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9},
         9,
         "组别项目;第1名;第2名;第3名;第4名;第5名;第6名;第7名;第8名;第9名",
         "60C;60C;60C;60C;60C;60C;60C;60C;60C;60C",
         ""},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         10,
         "组别项目;第1名;第2名;第3名;第4名;第5名;第6名;第7名;第8名",
         "80C;60C;60C;60C;60C;60C;60C;60C;60C",
         "组别项目;第9名;第10名"},
        {{}, 0, "", "", ""},
    };
    for (const auto &c : cases) {
        const SummaryPlan plan = PlanTables(c.places, c.highest);
        EXPECT_EQ(plan.main.captions, QString::fromUtf8(c.mainCaptions)) << c.highest;
        EXPECT_EQ(plan.main.specs, QString::fromUtf8(c.mainSpecs)) << c.highest;
        EXPECT_EQ(plan.second.captions, QString::fromUtf8(c.secondCaptions)) << c.highest;
    }
    EXPECT_EQ(PlanTables({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10).second.specs, "80C;60C;60C");
}

TEST(RankSummaryRows, SharedPlacesShareACellAndUnlistedPlacesShowNothing) {
    const std::vector<RankRow> rows = {
        {"E1", "甲组男子100米", "一中", "10.50▲", "王浩", 1},
        {"E1", "甲组男子100米", "二中", "10.60", "张伟", 2},
        {"E1", "甲组男子100米", "三中", "10.60", "刘洋", 2},
        {"E2", "甲组男子跳高", "四中", "", "周涛", 1},
        {"E2", "甲组男子跳高", "五中", "1.50", "孙明", 9},
    };
    // Place 2 is shared in E1, so both entries join in one cell with \r. Place 4 has no row and
    // becomes a single space, not an empty string.
    const QList<QStringList> table = TableRows(rows, {1, 2, 4});
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[0], QStringList({"甲组男子100米", "一中\r10.50▲\r王浩",
                                     "二中\r10.60\r张伟\r三中\r10.60\r刘洋", " "}));
    EXPECT_EQ(table[1], QStringList({"甲组男子跳高", "四中\r周涛", " ", " "}))
        << "no result line; the ninth place has no column";
}

TEST(RankSummarySql, RowsComeInGroupOrderWithinTheirPlaces) {
    const QString sql = RowsSql("G01", "7", "田径", 9, 12);
    EXPECT_TRUE(sql.endsWith(" and b.Place>=9 and b.Place<=12 order by "
                             "g.GroupShowOrder,b.EventID,b.Place,b.RankNo"));
    EXPECT_TRUE(sql.contains("SportEnroll='田径'"));
    EXPECT_FALSE(sql.contains("s.SportName<>'自行车'"));
    EXPECT_TRUE(RowsSql("G01", "7", "自行车", 1, 8).contains("s.SportName<>'自行车'"));
    EXPECT_TRUE(PlacesSql("G01", "7", "田径")
                    .endsWith(" and b.Place>=1 and (b.Place<=8 or (b.Place<=12 and b.Score>0)) "
                              "order by b.Place"))
        << "a ninth place needs a score";
}

} // namespace
