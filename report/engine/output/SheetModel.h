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

// The rows [from, body) head the rows [body, end): the lines that introduce a table and its
// heading rows, repeated at the top of a sheet that continues the table.
struct SheetHead {
    int from = 0;
    int body = 0;
    int end = 0;
};

struct SheetModel {
    QList<SheetCell> cells;
    QList<int> columnPixels; // by column from 0; 0 or missing: the workbook's own width
    bool landscape = false;
    // What a sheet that continues the rows of the one before starts with (SheetParts.h): the
    // first `pageRows` rows, which every page of the report starts with (a caption, the
    // bulletin's page header), then the head of the table it continues. In row order.
    int pageRows = 0;
    QList<SheetHead> heads;
};

} // namespace report::output
