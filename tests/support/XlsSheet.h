#pragma once
// An .xls workbook's first sheet as FreeXL reads it: the independent check of the cells (their
// values and whether they are text or numbers) that the Excel roads wrote.

#include <QList>
#include <QString>

namespace arena::test {

struct XlsCell {
    enum Kind { Empty, Text, Number };
    Kind kind = Empty;
    QString text;      // Text cells
    double number = 0; // Number cells
    // A number as its shortest text ("10.5", "12"), a text as it is, "" when empty.
    QString shown() const;
};

struct XlsSheet {
    QString error; // empty when the sheet was read
    QList<QList<XlsCell>> rows;
    // The cell at row r, column c from 0; an Empty one outside the sheet.
    const XlsCell &at(int r, int c) const;
    // The shown texts of a row, "|"-joined, without the empty cells at its end.
    QString rowText(int r) const;
};

XlsSheet readXlsSheet(const QString &fileName);

} // namespace arena::test
