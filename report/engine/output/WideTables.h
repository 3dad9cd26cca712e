#pragma once
// Tables wider than the page, and columns narrower than their words. The toolkit lays a table
// whose columns cannot shrink to the page width out past its right edge, and the pages cut the
// columns there without a word; it also breaks a number, a code or a date inside its cell where
// the column's share of the page is narrower than it ("1000" over "1"). A column gets at least
// the room of its widest word, taken from the columns that have more than theirs; a table whose
// words need more than the page is drawn smaller, as far as its text stays readable; a table
// that would still not fit is split into parts of whole columns, one after the other, each
// repeating the table's leading columns (the number and the name that tell the rows apart).

#include <memory>
#include <utility>
#include <vector>

class QPaintDevice;
class QTextDocument;

namespace report::output {

// Drawn at least this large, the text of a report (10 points or so) stays readable.
constexpr double kLeastTableScale = 0.6;

// Widens, shrinks or splits the columns of the tables of `document` (a copy that only the pages
// draw) whose words do not fit them or that would not fit in `width` / kLeastTableScale, and
// returns the width to lay the document out at for every table to fit: `width` when they fit
// as they are, more when the pages are to be drawn smaller. Forms (tables of fixed widths that
// no query filled) keep their columns and are drawn smaller; a table with merged cells keeps
// its columns' shares where its words do not fit them.
// A document whose tables are split may be replaced by a copy written with the parts.
double fitWideTables(std::unique_ptr<QTextDocument> &document, double width, QPaintDevice *device);

// How a table of columns this wide splits into parts no wider than `room` (any unit): the number
// of leading columns that every part repeats, and the ranges [first, end) of the other columns,
// one a part. The Word save splits its tables by the same choice.
int repeatedKeyColumns(const std::vector<double> &widths, double room);
std::vector<std::pair<int, int>> tableParts(const std::vector<double> &widths, int keys,
                                            double room);

} // namespace report::output
