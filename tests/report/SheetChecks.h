#pragma once
// Checks of a workbook read back with FreeXL against the report it was saved from: every cell of
// a report table in the same place (a merged cell's text in its first cell, the cells it covers
// empty), numbers as numbers and everything else as the same text.

#include "ReportTestSupport.h"
#include "SheetNumbers.h"
#include "XlsSheet.h"

#include <QTextTable>

#include <gtest/gtest.h>

namespace reporttest {

// A report cell's text as the workbook must hold it.
inline void expectSheetCell(const arena::test::XlsCell &cell, const QString &text) {
    using arena::test::XlsCell;
    if (const auto number = report::output::sheetNumber(text)) {
        ASSERT_EQ(cell.kind, XlsCell::Number)
            << "\"" << text.toStdString() << "\" became \"" << cell.shown().toStdString() << "\"";
        EXPECT_DOUBLE_EQ(cell.number, number->value);
    } else if (text.isEmpty()) {
        EXPECT_EQ(cell.kind, XlsCell::Empty)
            << "an empty cell holds \"" << cell.shown().toStdString() << "\"";
    } else {
        ASSERT_EQ(cell.kind, XlsCell::Text)
            << "\"" << text.toStdString() << "\" became \"" << cell.shown().toStdString() << "\"";
        EXPECT_EQ(cell.text, text);
    }
}

// The table's rows stand in the sheet from `firstRow` on, column for column.
inline void expectSheetShowsTable(const arena::test::XlsSheet &sheet, int firstRow,
                                  QTextTable *table) {
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c) {
            SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(r).arg(c).toStdString());
            const QTextTableCell cell = table->cellAt(r, c);
            const bool covered = cell.row() != r || cell.column() != c;
            expectSheetCell(sheet.at(firstRow + r, c), covered ? QString() : cellText(table, r, c));
        }
}

} // namespace reporttest
