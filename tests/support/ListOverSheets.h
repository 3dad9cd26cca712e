#pragma once
// The check of a list longer than a workbook's sheet holds, read back with readXlsSheets(): the
// sheets are named "Sheet1", "Sheet2" ..., each starts with the list's head (its title lines and
// headings), every sheet but the last is full, and the list's rows stand once and in their order
// over the sheets, the last sheet ending with the list's closing row.

#include "XlsSheets.h"

#include <functional>

#include <gtest/gtest.h>

namespace arena::test {

// `row(i)` is the text of the list's i-th row, from 1 to `count`.
inline void expectListOverSheets(const XlsSheets &book, const QStringList &head, int count,
                                 const std::function<QString(int)> &row, const QString &closing,
                                 int sheetRows = 65536) {
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    ASSERT_FALSE(book.sheets.isEmpty());
    int next = 1;
    for (int s = 0; s < book.sheets.size(); ++s) {
        SCOPED_TRACE(s + 1);
        const XlsNamedSheet &sheet = book.sheets.at(s);
        EXPECT_EQ(sheet.name, QStringLiteral("Sheet%1").arg(s + 1));
        EXPECT_EQ(sheet.rows.mid(0, head.size()).join(u'\n').toStdString(),
                  head.join(u'\n').toStdString());
        const bool last = s == book.sheets.size() - 1;
        EXPECT_EQ(sheet.rows.size() == sheetRows, !last) << "every sheet but the last is full";
        for (qsizetype r = head.size(); r < sheet.rows.size() - (last ? 1 : 0); ++r, ++next)
            ASSERT_EQ(sheet.rows.at(r).toStdString(), row(next).toStdString()) << "row " << r;
        if (last) {
            EXPECT_EQ(sheet.rows.constLast().toStdString(), closing.toStdString());
        }
    }
    EXPECT_EQ(next - 1, count) << "every row once";
}

} // namespace arena::test
