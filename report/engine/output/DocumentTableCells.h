#pragma once
// The cells of a document's table one after the other, row by row, each with its paragraphs, read
// in one pass over the document: without a cursor, which lays its paragraph out and keeps that
// layout (memory for every cell of a long table), and without looking a cell up by its place in
// the document, whose cost grows with the table.

#include <QTextBlock>
#include <QTextTableCell>
#include <QVarLengthArray>

#include <functional>

class QTextTable;

namespace report::output {

struct TableCellBlocks {
    QTextTableCell cell;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    QVarLengthArray<QTextBlock, 2> blocks; // its paragraphs, in order
};

// Calls `visit` for every cell where it starts (a merged cell once, at its first row and
// column), row by row, in the first `rows` rows of the table (all of them when `rows` < 0).
void forEachTableCell(const QTextTable &table, int rows,
                      const std::function<void(const TableCellBlocks &)> &visit);

} // namespace report::output
