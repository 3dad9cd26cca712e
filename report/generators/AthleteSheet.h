#pragma once
// The frame shared by the athlete one-person forms (the registration form, the team join and
// leave application and the data sheet): the athlete query, a title and a kind line, one grid of
// captions and values with the photo in its top right corner, and the closing lines. A form can
// begin a document or follow a page break in one.

#include <QJsonArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class TReportTable;
class TRVE_Frame;

namespace AthleteSheet {

// One written cell: a caption, or the value of a field; "*field" shows 是 or 否 by the field's
// number, "#field" the training status of the field's code, "=text" the text itself (a fixed
// label set like a value).
struct Cell {
    int row, col;
    const char *text;
    bool isCaption;
};
// Cells joined from (row, col) over `colSpan` columns and `rowSpan` rows.
struct Merge {
    int row, col, colSpan, rowSpan;
};

struct Layout {
    QString fields;   // the athlete query's field list
    QString sql;      // the athlete query
    QString heading;  // the field naming the organisation or school of the title
    QString title;    // the title after that name
    QString fileName; // the print title's text after that name
    QString kindLine; // the line under the title, before "管理号："
    bool retitleWhenAppending = false;
    int rows = 0;
    const Cell *cells = nullptr;
    int cellCount = 0;
    const Merge *merges = nullptr;
    int mergeCount = 0;
    QSize photoShown; // empty: the photo at its decoded size, scaled by its width
    QStringList closingLines;
    int closingParaStyle = 2;       // right aligned ("RightStyle")
    bool singleSpacedCells = false; // the grid's paragraphs in their single-spaced styles
    // More cells from the athlete row, written before any other query runs.
    std::function<void(TReportTable &, const QJsonArray *)> fillMore;
    // Rows added after the photo, before the grid is written (its queries may run).
    std::function<void(TRVE_Frame &, TReportTable &)> grow;
    // What follows the grid (its queries may run).
    std::function<void(TRVE_Frame &)> follow;
};

// The training status of a code: 0 to 4, 8, 9 and 10 are named, any other code is empty.
QString trainingStatus(int code);

// The athlete's photo: attachment page 0.
QString photoSql(const QString &athleteId);

// Builds the form of `layout` in the frame's document (of either library's window). A missing
// athlete gives the line "读取运动员数据失败！" in a new document, and adds nothing when appending.
void build(TRVE_Frame &frame, const Layout &layout, const QString &athleteId, bool withPhoto,
           bool append, bool moveToTop);

} // namespace AthleteSheet
