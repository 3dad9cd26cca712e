#pragma once
// Checks of a workbook, read back through LibreOffice (XlsxBook.h), against the report it was
// saved from. They judge by what the file holds: a cell is of the kind the test expects (the
// file's own cell type, not our writer's rule), shows exactly the report's text with the number
// format the file gives it ("10.50" as 10.5 under "0.00"), and a table's merged cells are the
// file's merged ranges.

#include "ReportTestSupport.h"
#include "XlsxBook.h"

#include <QTextTable>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace reporttest {

// A report cell's text as the workbook must hold it: a number where `number` is set (and the
// text is not empty), else the same text; an empty text an empty cell.
inline void expectSheetCell(const arena::test::BookCell &cell, const QString &text, bool number) {
    using arena::test::BookCell;
    if (text.isEmpty()) {
        EXPECT_EQ(cell.kind, BookCell::Empty)
            << "an empty cell holds \"" << cell.shown().toStdString() << "\"";
        return;
    }
    ASSERT_EQ(cell.kind, number ? BookCell::Number : BookCell::Text)
        << "\"" << text.toStdString() << "\" became \"" << cell.shown().toStdString() << "\""
        << (number ? " instead of a number" : " instead of a text");
    EXPECT_EQ(cell.shown(), text) << "number format \"" << cell.format.toStdString() << "\"";
}

// Which cells of a table (row, column from 0) the workbook holds as numbers.
using NumberCells = std::function<bool(int, int)>;

// The cells of the `columns` below the heading row.
inline NumberCells numberColumns(QList<int> columns) {
    return [columns](int r, int c) { return r > 0 && columns.contains(c); };
}

// The table's rows stand in the sheet from `firstRow` on, column for column, each cell with its
// paragraphs as the document holds them (no rule of the writer applied: where a workbook is to
// differ from its document, the test says what it expects itself): the `numbers` as numbers,
// the others as texts; each merged cell of the table a merged range of the sheet, and no other
// merged range within the table.
inline void expectSheetShowsTable(const arena::test::BookSheet &sheet, int firstRow,
                                  QTextTable *table, const NumberCells &numbers) {
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    QList<QRect> merged;
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c) {
            SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(r).arg(c).toStdString());
            const QTextTableCell cell = table->cellAt(r, c);
            const bool covered = cell.row() != r || cell.column() != c;
            if (!covered && (cell.rowSpan() > 1 || cell.columnSpan() > 1))
                merged.append(QRect(c, firstRow + r, cell.columnSpan(), cell.rowSpan()));
            const QString text = covered ? QString() : cellText(table, r, c);
            expectSheetCell(sheet.at(firstRow + r, c), text, numbers(r, c));
        }
    const QRect block(0, firstRow, table->columns(), table->rows());
    QList<QRect> found;
    for (const QRect &range : sheet.merged)
        if (block.intersects(range))
            found.append(range);
    std::sort(merged.begin(), merged.end(), [](const QRect &a, const QRect &b) {
        return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
    });
    std::sort(found.begin(), found.end(), [](const QRect &a, const QRect &b) {
        return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
    });
    EXPECT_EQ(found, merged) << "the merged ranges of the table";
}

} // namespace reporttest
