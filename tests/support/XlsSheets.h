#pragma once
// Every sheet of an .xls workbook as FreeXL reads it: a reader of its own, neither ours nor the
// office program that wrote the file, and quick enough for a workbook of a hundred thousand rows
// and more. Each row is the shown texts of its cells, "|"-joined as XlsSheet::rowText() joins
// them: numbers in their shortest form, texts as they are, no empty cells at the row's end.

#include <QList>
#include <QString>
#include <QStringList>

#include <freexl.h>

namespace arena::test {

struct XlsNamedSheet {
    QString name;
    QStringList rows; // from the sheet's first row to its last that holds a value
};

struct XlsSheets {
    QString error; // empty when every sheet was read
    QList<XlsNamedSheet> sheets;
};

XlsSheets readXlsSheets(const QString &fileName);

// A cell's value as FreeXL reads it, as text: a text or date as written, a number as `number`
// gives it (by default its shortest form), an empty cell empty.
QString freeXlText(const FreeXL_CellValue &value, QString (*number)(double) = nullptr);

} // namespace arena::test
