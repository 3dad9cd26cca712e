#pragma once
// An .xls workbook's first sheet as LibreOffice reads it: the independent check of the cells
// (their values and whether they are text or numbers) that the Excel roads wrote. The office
// program converts the workbook to a flat OpenDocument sheet, whose cells name their value type.

#include <QList>
#include <QString>

namespace arena::test {

struct XlsCell {
    enum Kind { Empty, Text, Number };
    Kind kind = Empty;
    QString text;      // Text cells; the lines of a cell are joined by "\n"
    double number = 0; // Number cells
    // A number as its shortest text ("10.5", "12"), a text as it is, "" when empty.
    QString shown() const;
};

struct XlsSheet {
    QString error; // empty when the sheet was read
    // Up to the last row and column that hold a value; every row has the same number of cells.
    QList<QList<XlsCell>> rows;
    // The cell at row r, column c from 0; an Empty one outside the sheet.
    const XlsCell &at(int r, int c) const;
    // The shown texts of a row, "|"-joined, without the empty cells at its end.
    QString rowText(int r) const;
};

// Needs soffice on PATH (callers start with ARENA_REQUIRE_ORACLE("soffice")).
XlsSheet readXlsSheet(const QString &fileName);

// The office program's conversion of `source` into `folder` (a `format` such as "fods" or
// "txt:Text (encoded):UTF8"), with a profile of its own there, so that tests run side by side:
// the produced file, named after the source, or "" when none came.
QString officeConverted(const QString &source, const QString &format, const QString &folder);

} // namespace arena::test
