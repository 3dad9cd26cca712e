#include "DocumentTableCells.h"

#include <QTextDocument>
#include <QTextTable>

namespace report::output {

namespace {

// Where a cell starts: no part of the merged cell left of it or above it.
bool startsHere(const QTextTable &table, const QTextTableCell &cell, int row, int column) {
    return (row == 0 || table.cellAt(row - 1, column) != cell) &&
           (column == 0 || table.cellAt(row, column - 1) != cell);
}

} // namespace

void forEachTableCell(const QTextTable &table, int rows,
                      const std::function<void(const TableCellBlocks &)> &visit) {
    const QTextDocument *document = table.document();
    const int shown = rows < 0 ? table.rows() : qMin(rows, table.rows());
    TableCellBlocks pending;
    bool started = false; // `pending` holds a cell
    // The cells stand in the document in the order of the grid, row by row, so a cell's
    // paragraphs run up to the first paragraph of the cell that starts next.
    const auto finish = [&](const QTextBlock &next) {
        for (QTextBlock b = pending.blocks.front().next(); b.isValid() && b != next; b = b.next())
            pending.blocks.append(b);
        visit(pending);
        started = false;
    };
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (!startsHere(table, cell, r, c))
                continue;
            const QTextBlock first = document->findBlock(cell.firstPosition());
            if (started)
                finish(first);
            if (r >= shown)
                return;
            pending.cell = cell;
            pending.row = r;
            pending.column = c;
            pending.rowSpan = cell.rowSpan();
            pending.columnSpan = cell.columnSpan();
            pending.blocks = {first};
            started = true;
        }
    if (started) // the last cell's paragraphs end with the table
        finish(document->findBlock(table.lastPosition() + 1));
}

} // namespace report::output
