#pragma once
// A report table as a worksheet: cells at their places with their spans and looks, the column
// widths and the page. The report's roads build it (ReportSheets.h), one writer turns it into a
// workbook (SheetXlsxWriter.h).

#include <QList>
#include <QRgb>
#include <QString>

namespace report::output {

enum class SheetAlign { Left, Centre, Right };

struct SheetLook {
    bool bold = false;
    double pointSize = 10;
    SheetAlign align = SheetAlign::Left;
    int borders = 0; // ReportBorder sides drawn with a thin line
    bool filled = false;
    QRgb fill = 0;
    bool wrap = true;
    friend bool operator==(const SheetLook &, const SheetLook &) = default;
};

struct SheetCell {
    int row = 0; // from 0
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    QString text; // "\n" breaks lines
    SheetLook look;
    bool textOnly = false; // titles and captions: never a number, whatever they read
};

struct SheetModel {
    QList<SheetCell> cells;
    QList<int> columnPixels; // by column from 0; 0 or missing: the workbook's own width
    bool landscape = false;
};

} // namespace report::output
