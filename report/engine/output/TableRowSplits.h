#pragma once
// A table row that no page holds, split between the lines of its cells into rows that each fit
// on a page (for TableRowBreaks). The toolkit's own split of such a row lays out each cell's
// lines over the page ends as it goes, and draws every line of a paragraph that reaches onto a
// page with that page too (hidden by the page's clip, but in its text all the same); rows of
// their own are moved on as any other.

#include <optional>
#include <vector>

class QTextTable;

namespace report::output {

// The lines of a row, each cell's one after the other from the row's top as they stand on one
// page: their tops and bottoms below the first line's top, and the text position each starts.
struct RowLines {
    struct Line {
        double top = 0, bottom = 0;
        int position = 0;
    };
    std::vector<std::vector<Line>> cells; // by column; a cell spanning columns under its first
    // The height of lines [from[c], end[c]) of every cell c, each from its first line's top.
    double height(const std::vector<int> &from, const std::vector<int> &end) const;
};

// None where the row is not one of plain paragraphs in cells of their own row (a frame in a
// cell, a cell spanning rows).
std::optional<RowLines> rowLines(const QTextTable &table, int row);

// Moves the lines of row `row` from `from[c]` on (every cell its own line) into a new row right
// below it, whose cells take the row's formats but for `extraBelow` taken off their bottom
// padding (space that moved the next row on).
void splitRow(QTextTable &table, int row, const RowLines &lines, const std::vector<int> &from,
              double extraBelow);

} // namespace report::output
