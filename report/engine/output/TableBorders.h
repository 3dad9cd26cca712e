#pragma once
// The lines of a report table as the toolkit lays them out and draws them, for the pages laid
// out by rows. In a collapsed table the two borders that meet at an edge show as one: the
// wider, else the one of the higher kind (set on the cell, the table's outer border, the grid
// a table of a border draws between its cells), else the upper or left cell's. Each cell takes
// half of the line on each side into its padding. A query table's cells keep the table's grid;
// the free-form tables of the table primitives give each cell its own sides (all four, top and
// bottom, or none, as their grid mode says).

#include <QColor>

#include <optional>
#include <vector>

class QPainter;
class QTextTable;

namespace report::output {

// One side of a cell: its width in the format's lengths, its kind, and its colour (none where
// nothing is drawn).
struct BorderLine {
    double width = 0;
    int rank = 0;
    QColor color;
    bool operator==(const BorderLine &other) const = default;
    bool drawn() const { return width > 0 && color.isValid(); }
};

// The sides of the cells of one row, column by column, each as the cell has it.
struct RowBorders {
    std::vector<BorderLine> top, bottom, left, right;
    bool operator==(const RowBorders &other) const = default;
};

namespace TableBorders {
// The sides of the cells of row `row`; none when one of them is drawn in a way the pages do
// not draw (a style other than solid, a sunken or raised one but in black).
std::optional<RowBorders> ofRow(const QTextTable &table, int row);
// What shows where two sides meet, `first` the upper or left cell's.
BorderLine meet(const BorderLine &first, const BorderLine &second);
} // namespace TableBorders

// The lines of a table whose heading row stands over body rows that all have the same sides.
struct TableLines {
    TableLines(const RowBorders &heading, const RowBorders &body);
    std::vector<BorderLine> headTop, headBody, between, tableEnd; // by column
    std::vector<BorderLine> headSides, bodySides; // by column edge, the outer ones included
};

// Draws those lines, of widths `scale` times their format lengths, at the column edges `edges`.
class TableGrid {
public:
    TableGrid(TableLines lines, double scale, std::vector<double> edges);

    // The heading from `top` to `bottom` (none where they are one), the body rows below it from
    // `bottom` to `rowsBottom` split at `between`; `tableEnds`: the last of them is the table's
    // last row.
    void paint(QPainter &painter, double top, double bottom, const std::vector<double> &between,
               double rowsBottom, bool tableEnds) const;

private:
    using Lines = std::vector<BorderLine>;
    void horizontal(QPainter &painter, double y, const Lines &lines) const;
    void vertical(QPainter &painter, double top, double bottom, const Lines &lines) const;

    TableLines m_lines;
    double m_scale;
    std::vector<double> m_edges;
};

} // namespace report::output
