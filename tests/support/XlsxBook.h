#pragma once
// A workbook's first sheet (or every sheet) as LibreOffice saves it in the open format: every cell
// with the kind the file gives it (text or number), its number format and the merged ranges. The
// tests read a saved .xls through the office program (readOfficeBook) and an .xlsx straight from
// its parts (readXlsxBook), so that what they check is what a spreadsheet program finds in the
// file.

#include <QList>
#include <QMap>
#include <QRect>
#include <QString>

namespace arena::test {

struct BookCell {
    enum Kind { Empty, Text, Number };
    Kind kind = Empty;
    QString text;      // Text cells
    double number = 0; // Number cells
    QString format;    // the number format: "General", "0.00", "@" ...
    // The value as the cell shows it: a number with the decimals of a "0.00" format, else in
    // its shortest form; a text as it is.
    QString shown() const;
};

struct BookSheet {
    QString error;                             // empty when the sheet was read
    QMap<std::pair<int, int>, BookCell> cells; // by row and column from 0
    QList<QRect> merged;                       // x column, y row, from 0
    int rowCount = 0;
    QMap<int, double> rowHeights; // points, of the rows that have their own
    const BookCell &at(int r, int c) const;
    // The shown texts of a row, "|"-joined, without the empty cells at its end.
    QString rowText(int r) const;
    // The first row from `from` on whose text is `text`; -1 when there is none.
    int findRow(const QString &text, int from = 0) const;
};

BookSheet readXlsxBook(const QString &fileName);
// Every sheet of an .xlsx workbook with its name, in the workbook's order.
QList<std::pair<QString, BookSheet>> readXlsxSheets(const QString &fileName);
// Converts any workbook LibreOffice reads (.xls) to .xlsx in a scratch folder and reads that.
BookSheet readOfficeBook(const QString &fileName);

} // namespace arena::test
