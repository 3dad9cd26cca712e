#pragma once
// A table row that no page holds, split between the lines of its cells into pieces that each fit
// on a page: rows of their own in the toolkit's layout (TableRowBreaks), rows of lines drawn on
// their pages in the layout by rows (LongTableRows); both split where these rules say. The
// toolkit's own split of such a row lays out each cell's lines over the page ends as it goes,
// and draws every line of a paragraph that reaches onto a page with that page too (hidden by the
// page's clip, but in its text all the same); rows of their own are moved on as any other.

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

// The lines of a piece from `from` that stand within `room` below its top: each cell's own count.
std::vector<int> linesWithin(const RowLines &lines, const std::vector<int> &from, double room);

// Where the pages put the pieces: pages `pageHeight` high, whose first row's lines start
// `pageTop` below a page's start; a piece's cells reach `below` under its lines, and its lines
// keep `past` off the page end (what a line just touching it would be drawn over).
struct PageRoom {
    double pageHeight = 0, pageTop = 0, below = 0, past = 0;
    int pageOf(double y) const;
    double edgeOf(double y) const; // the end of the page `y` lies on
    bool atPageStart(double y) const;
};

// Lines [from[c], end[c]) of every cell c, the first of them standing at `top`.
struct RowPiece {
    std::vector<int> from, end;
    double top = 0;
};

// The pieces of a row whose first lines stand at `top`: on each page the lines that end above the
// room's edge, the rest from the next page's first place on. Where no line fits where the row
// stands, it starts on the next page. `whole` is false where a line no page holds is left after
// the pieces: what follows it is not placed.
struct RowPieces {
    std::vector<RowPiece> pieces;
    bool whole = true;
};
RowPieces piecesAtPageEnds(const RowLines &lines, double top, const PageRoom &room);

// Moves the lines of row `row` from `from[c]` on (every cell its own line) into a new row right
// below it, whose cells take the row's formats but for `extraBelow` taken off their bottom
// padding (space that moved the next row on).
void splitRow(QTextTable &table, int row, const RowLines &lines, const std::vector<int> &from,
              double extraBelow);

} // namespace report::output
