// The in-memory sheet the readers fill: cells kept by row, found again wherever and in whatever
// order the reader delivered them, empty texts not stored, the cell limit counted once per cell.

#include "platform/WorkbookSheet.h"

#include <gtest/gtest.h>

using platform::WorkbookSheet;

namespace {

// One write in the order given to setCell; an empty text or a place below 1 is allowed and stands
// for input that must be ignored.
struct Cell {
    int row, column;
    const char *text;
};

TEST(WorkbookSheet, FindsEveryCellWhateverTheOrderAndGaps) {
    const struct {
        const char *name;
        std::vector<Cell> writes;
        // The highest row and column that kept a text, not the number of filled ones: the gaps
        // case has four cells but expects 9 and 7. The far-away cell spans 2^34 places, so storage
        // must not grow with the range.
        int rows, columns;
    } cases[] = {
        {"in order", {{1, 1, "a"}, {1, 2, "b"}, {2, 1, "c"}, {2, 2, "d"}}, 2, 2},
        {"rows backwards", {{3, 1, "c"}, {2, 1, "b"}, {1, 1, "a"}}, 3, 1},
        {"columns backwards", {{1, 3, "c"}, {1, 1, "a"}, {1, 2, "b"}}, 1, 3},
        {"gaps", {{1, 1, "a"}, {5, 7, "b"}, {5, 2, "c"}, {9, 1, "d"}}, 9, 7},
        {"one far-away cell", {{1048576, 16384, "far"}}, 1048576, 16384},
        {"a later write wins", {{2, 2, "old"}, {2, 2, "new"}}, 2, 2},
        {"empty texts and bad places are not kept", {{1, 1, ""}, {0, 1, "x"}, {1, 0, "y"}}, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkbookSheet sheet(QStringLiteral("表"));
        // A simple model of the sheet. Assigning to the same key again replaces the text, which
        // matches the rule that a later write wins.
        std::map<std::pair<int, int>, QString> expected;
        for (const Cell &w : c.writes) {
            // Ignored writes return true as well; false is kept for the cell limit.
            EXPECT_TRUE(sheet.setCell(w.row, w.column, QString::fromUtf8(w.text)));
            if (w.row >= 1 && w.column >= 1 && *w.text)
                expected[{w.row, w.column}] = QString::fromUtf8(w.text);
        }
        EXPECT_EQ(sheet.rowCount(), c.rows);
        EXPECT_EQ(sheet.columnCount(), c.columns);
        for (const auto &[place, text] : expected)
            EXPECT_EQ(sheet.cellText(place.first, place.second), text);
        // Around every written cell nothing else reads as written.
        for (const Cell &w : c.writes)
            for (const auto &[r, col] : {std::pair{w.row - 1, w.column},
                                         {w.row + 1, w.column},
                                         {w.row, w.column - 1},
                                         {w.row, w.column + 1}})
                if (!expected.count({r, col}))
                    EXPECT_EQ(sheet.cellText(r, col), QString()) << r << "," << col;
    }
}

// Fills a sheet up to its limit of three. The second write to row 1, column 2 leaves the count at
// two, so row 2, column 1 still fits as the third cell and the next new place is refused.
TEST(WorkbookSheet, TheCellLimitCountsCellsNotWrites) {
    WorkbookSheet sheet(QStringLiteral("表"));
    sheet.setMaxCells(3);
    EXPECT_TRUE(sheet.setCell(1, 1, QStringLiteral("a")));
    EXPECT_TRUE(sheet.setCell(1, 2, QStringLiteral("b")));
    EXPECT_TRUE(sheet.setCell(1, 2, QStringLiteral("b2"))); // the same cell again
    EXPECT_TRUE(sheet.setCell(2, 1, QStringLiteral("c")));
    EXPECT_FALSE(sheet.setCell(2, 2, QStringLiteral("d")));
}

} // namespace
