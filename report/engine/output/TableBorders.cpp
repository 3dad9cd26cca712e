#include "TableBorders.h"

#include <QPainter>
#include <QTextTable>

namespace report::output {

namespace {

// The kinds of side, in the order in which they win where widths are equal.
enum Rank { NoSide = 1, Grid, TableBorder, CellBorder };

struct Side {
    QTextFormat::Property width, brush, style;
};

constexpr Side kTop{QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderBrush,
                    QTextFormat::TableCellTopBorderStyle};
constexpr Side kBottom{QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderBrush,
                       QTextFormat::TableCellBottomBorderStyle};
constexpr Side kLeft{QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderBrush,
                     QTextFormat::TableCellLeftBorderStyle};
constexpr Side kRight{QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderBrush,
                      QTextFormat::TableCellRightBorderStyle};

// The colour of a line drawn in `style`, invalid where none is drawn; none where the pages
// would draw it otherwise than the toolkit (whose lighter and darker halves of black, in a
// sunken or raised style, stay black).
std::optional<QColor> lineColor(const QBrush &brush, int style) {
    if (style == QTextFrameFormat::BorderStyle_None)
        return QColor();
    const QColor color = brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color();
    const bool shaded = style == QTextFrameFormat::BorderStyle_Inset ||
                        style == QTextFrameFormat::BorderStyle_Outset ||
                        style == QTextFrameFormat::BorderStyle_Groove ||
                        style == QTextFrameFormat::BorderStyle_Ridge;
    const bool plain = brush.style() == Qt::NoBrush || brush.style() == Qt::SolidPattern;
    if (!plain ||
        !(style == QTextFrameFormat::BorderStyle_Solid || (shaded && color == QColor(Qt::black))))
        return std::nullopt;
    return color;
}

// A cell's side: set on the cell where it names a style; else the grid of a table of a
// border, the table's own border at its outer edges where that is wider than the grid.
std::optional<BorderLine> sideOf(const QTextTableCellFormat &cell, const QTextTableFormat &table,
                                 const Side &side, bool outer) {
    if (cell.hasProperty(side.style)) {
        const std::optional<QColor> color =
            lineColor(cell.brushProperty(side.brush), cell.intProperty(side.style));
        if (!color)
            return std::nullopt;
        const double width = cell.hasProperty(side.width) ? cell.doubleProperty(side.width) : 3;
        return BorderLine{width, CellBorder, *color};
    }
    if (!table.borderCollapse() || table.border() < 1)
        return BorderLine{0, NoSide, QColor()};
    const std::optional<QColor> color = lineColor(table.borderBrush(), int(table.borderStyle()));
    if (!color)
        return std::nullopt;
    if (outer && table.border() > 1)
        return BorderLine{table.border(), TableBorder, *color};
    return BorderLine{1, Grid, *color};
}

} // namespace

std::optional<RowBorders> TableBorders::ofRow(const QTextTable &table, int row) {
    const QTextTableFormat format = table.format();
    const int columns = table.columns();
    RowBorders borders;
    for (int c = 0; c < columns; ++c) {
        const QTextTableCellFormat cell = table.cellAt(row, c).format().toTableCellFormat();
        const struct {
            const Side &side;
            bool outer;
            std::vector<BorderLine> &lines;
        } sides[] = {
            {kTop, row == 0, borders.top},
            {kBottom, row == table.rows() - 1, borders.bottom},
            {kLeft, c == 0, borders.left},
            {kRight, c == columns - 1, borders.right},
        };
        for (const auto &s : sides) {
            const std::optional<BorderLine> line = sideOf(cell, format, s.side, s.outer);
            if (!line)
                return std::nullopt;
            s.lines.push_back(*line);
        }
    }
    return borders;
}

BorderLine TableBorders::meet(const BorderLine &first, const BorderLine &second) {
    if (first.width != second.width)
        return first.width > second.width ? first : second;
    return second.rank > first.rank ? second : first;
}

TableLines::TableLines(const RowBorders &heading, const RowBorders &body) {
    using TableBorders::meet;
    const size_t columns = heading.top.size();
    // A table's last body row has its own bottom sides: those of its outer edge.
    for (size_t c = 0; c < columns; ++c) {
        headTop.push_back(heading.top[c]);
        headBody.push_back(meet(heading.bottom[c], body.top[c]));
        between.push_back(meet(body.bottom[c], body.top[c]));
        tableEnd.push_back(body.bottom[c]);
    }
    const auto sides = [&](const RowBorders &row) {
        std::vector<BorderLine> lines{row.left.front()};
        for (size_t c = 1; c < columns; ++c)
            lines.push_back(meet(row.right[c - 1], row.left[c]));
        lines.push_back(row.right.back());
        return lines;
    };
    headSides = sides(heading);
    bodySides = sides(body);
}

TableGrid::TableGrid(TableLines lines, double scale, std::vector<double> edges)
    : m_lines(std::move(lines)), m_scale(scale), m_edges(std::move(edges)) {}

namespace {

// White lines on the white page show nothing.
bool seen(const BorderLine &line) {
    return line.drawn() && line.color != QColor(Qt::white);
}

} // namespace

void TableGrid::horizontal(QPainter &painter, double y, const Lines &lines) const {
    // Columns that show the same line are drawn as one.
    for (size_t c = 0; c < lines.size();) {
        size_t end = c + 1;
        while (end < lines.size() && lines[end] == lines[c])
            ++end;
        if (seen(lines[c])) {
            painter.setPen(
                QPen(lines[c].color, lines[c].width * m_scale, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QPointF(m_edges[c], y), QPointF(m_edges[end], y));
        }
        c = end;
    }
}

void TableGrid::vertical(QPainter &painter, double top, double bottom, const Lines &lines) const {
    for (size_t k = 0; k < lines.size(); ++k)
        if (seen(lines[k])) {
            painter.setPen(
                QPen(lines[k].color, lines[k].width * m_scale, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QPointF(m_edges[k], top), QPointF(m_edges[k], bottom));
        }
}

void TableGrid::paint(QPainter &painter, double top, double bottom,
                      const std::vector<double> &between, double rowsBottom, bool tableEnds) const {
    painter.save();
    if (top < bottom) {
        vertical(painter, top, bottom, m_lines.headSides);
        horizontal(painter, top, m_lines.headTop);
        horizontal(painter, bottom, m_lines.headBody);
    } else {
        // No heading above the page's first row: the line above it is one between rows.
        horizontal(painter, bottom, m_lines.between);
    }
    vertical(painter, bottom, rowsBottom, m_lines.bodySides);
    for (double y : between)
        horizontal(painter, y, m_lines.between);
    // A page ends where the next row begins on the next page: the line where they meet.
    horizontal(painter, rowsBottom, tableEnds ? m_lines.tableEnd : m_lines.between);
    painter.restore();
}

} // namespace report::output
