#pragma once
// Tables wider than the page. The toolkit lays a table whose columns cannot shrink to the page
// width out past its right edge, and the pages cut the columns there without a word. Such a
// document is drawn smaller, as far as its text stays readable; a table that would still not
// fit is split into parts of whole columns, one after the other, each repeating the table's
// leading columns (the number and the name that tell the rows apart).

#include <utility>
#include <vector>

class QPaintDevice;
class QTextDocument;

namespace report::output {

// Drawn at least this large, the text of a report (10 points or so) stays readable.
constexpr double kLeastTableScale = 0.6;

// Splits the tables of `document` (a copy that only the pages draw) that would not fit in
// `width` / kLeastTableScale, and returns the width to lay the document out at for every table
// to fit: `width` when they fit as they are, more when the pages are to be drawn smaller.
double fitWideTables(QTextDocument &document, double width, QPaintDevice *device);

// How a table of columns this wide splits into parts no wider than `room` (any unit): the number
// of leading columns that every part repeats, and the ranges [first, end) of the other columns,
// one a part. The Word save splits its tables by the same choice.
int repeatedKeyColumns(const std::vector<double> &widths, double room);
std::vector<std::pair<int, int>> tableParts(const std::vector<double> &widths, int keys,
                                            double room);

} // namespace report::output
