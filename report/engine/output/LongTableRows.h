#pragma once
// One report table of a long document, laid out by rows (for LongTablePages): its columns, the
// heights of its rows, where each row stands on the pages, and the drawing of its rows.
//
// The toolkit decides every rule. A probe (a laid-out copy in which the table's first rows stand
// as the toolkit lays them out, its rows kept whole at the page ends) shows the columns and where
// the table starts; the page rules are measured once for every table of one shape (the same
// format, columns and heading) and checked against the probe of its longest table. The rows
// follow the rules; a decision too close to call past the probe keeps the row whole on the next
// page. A row that no page holds is split between the lines of its cells where the toolkit's
// layout splits it (TableRowSplits): its pieces stand as rows of their own, the rest below the
// heading of the next pages.

#include <QTextCharFormat>
#include <QTextOption>

#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;
class QTextDocument;
class QTextTable;
class QTextTableCell;

namespace report::output {

struct BorderLine;
struct RowBorders;
struct RowLines;
struct RowPiece;
struct TableLines;
class TableGrid;

// Where a table's first rows stand as the toolkit lays them out.
struct TableProbe {
    const QTextDocument *doc = nullptr;
    QTextTable *table = nullptr;
    int rows = 0;     // body rows it holds
    double shift = 0; // from its pages to the pages drawn: whole pages
};

// The content top of row `row` (0 the heading) in the pages drawn: its highest paragraph.
double probeRowTop(const TableProbe &probe, int row);

class LongTableRows {
public:
    // `table` must outlive this; `pageHeight` in the toolkit's fixed lengths.
    LongTableRows(const QTextTable &table, QPaintDevice *device, const QTextOption &base,
                  double pageHeight);
    ~LongTableRows();

    const QTextTable &table() const { return m_table; }
    int bodyRows() const;

    // The columns and the heading row as `probe` lays them out. Null when covered, else why not.
    const char *measureColumns(const TableProbe &probe);
    // Whether the rows of both tables follow the same page rules.
    bool sameShape(const LongTableRows &other) const;
    // The first of `count` body rows in a row of which none is about as tall as a page, or -1.
    int ruleRowsFrom(int count) const;
    // The page rules from `small`, a copy of the table's part of the document with its first
    // rows up to five from body row `from` (ruleRowsFrom), laid out at the page heights this
    // searches; and the rows' heights.
    const char *measureRules(QTextDocument &small, int from);
    void takeRules(const LongTableRows &shape);
    const char *layRows();
    // Every row on its page, and the probe's rows where the toolkit put them.
    const char *place(const TableProbe &probe);

    int firstPage() const { return m_headerPage; }
    int lastPage() const;
    double rowsBottom() const;                      // the last row's lowest content
    double bottomIn(const TableProbe &probe) const; // that of the probe's last row, once placed
    // Draws the heading and the rows that stand on page `page` (0-based); the first row of a
    // table that repeats no heading stands in the heading's place on its first page only.
    void paintPage(QPainter &painter, int page) const;

    struct Row;
    struct Rules;

private:
    struct CellText;
    struct CellShapes;
    bool layCell(CellText &cell, int r, int c) const;
    bool layCell(CellText &cell, const QTextTableCell &source) const;
    const char *bodyBorders(int r, std::vector<int> &formats);
    const char *takeLines(TableLines lines);
    static double outerHeight(const Row &row, double padTop, double padBottom);
    static double centredBy(const Row &row, double padTop, double padBottom);
    double cellOffset(const Row &row, QTextCharFormat::VerticalAlignment align,
                      double height) const;
    double highestCell(const Row &row) const;
    double lastBottom(const Row &row, double top) const;
    const char *layRow(Row &row, int r);
    const char *tallRow(Row &row, const std::vector<CellText> &cells, bool &atTop);
    std::optional<bool> pageHolds(const Row &row) const;
    void splitLines(Row &row, const std::vector<CellText> *laid = nullptr);
    const char *splitWherePagesHoldNot(Row &row);
    double headingExtent() const;
    const char *placeRows(int probeRows);
    const char *placePieces(const Row &row, double top, bool checked, std::vector<Row> &placed);
    const char *checkProbe(const TableProbe &probe) const;
    void paintRow(QPainter &painter, const Row &row, double top) const;
    struct PieceCells;
    const std::vector<CellText> &piecesCells(int source) const;

    const QTextTable &m_table;
    QPaintDevice *m_device;
    QTextOption m_base;
    double m_pageH;
    std::vector<double> m_colX, m_colW;
    double m_gapX = 0;
    // The cells' paddings with their halves of the lines: the heading's above, the first body
    // row's above, a body row's above and below, the last row's below.
    struct Pads {
        double headTop = 0, firstTop = 0, body = 0, lastBottom = 0;
    } m_pads;
    double m_edgeBelow = 0;           // from a row's lines to its cells' bottom edge
    std::vector<bool> m_free;         // columns without a width of their own
    bool m_widthsByLines = false;     // whose widths the toolkit gives by their lines
    int m_widthRows = 0;              // body rows of the probe whose columns these are
    std::vector<double> m_freeWidths; // the probe's longest line of each column
    std::unique_ptr<Rules> m_rules;
    std::unique_ptr<RowBorders> m_headBorders, m_bodyBorders;
    std::vector<BorderLine> m_lastBottom; // the last row's bottom sides
    std::unique_ptr<TableLines> m_lines;
    std::vector<int> m_bodyFormats; // the cell formats of the last body row looked at
    std::unique_ptr<TableGrid> m_grid;
    std::unique_ptr<CellShapes> m_cellShapes; // before the rows that point into it
    std::unique_ptr<Row> m_header;
    std::vector<Row> m_rows;            // once placed, a row that no page holds as its pieces
    std::vector<RowLines> m_splitLines; // the lines of the rows that no page holds
    std::vector<RowPiece> m_pieces;
    mutable std::unique_ptr<PieceCells> m_pieceCells;
    int m_headerPage = 0;
    double m_headerAbove = 0; // content top of a repeated heading below a page's start
};

} // namespace report::output
