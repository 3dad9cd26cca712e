#pragma once
// Where the toolkit's layout puts a page's first row below the heading it repeats, probed on a
// copy of the table's heading over rows of one line: the probe costs about as much as laying out
// a page of rows, so tables of one shape (sections of a register, or the flows of a document laid
// out part by part) share one.

#include <memory>

class QTextDocument;
class QTextTable;

namespace report::output {

class TableStartProbes {
public:
    TableStartProbes();
    ~TableStartProbes();
    TableStartProbes(const TableStartProbes &) = delete;
    TableStartProbes &operator=(const TableStartProbes &) = delete;

    // How far below a page's start the lines of the page's first row stand, for `table` of the
    // laid-out `document` with its first `heading` rows repeated on every page; below 0 where
    // the probe reaches no second page. The same as a probe of its own for every table alike:
    // the same pages, paint device, fonts, table format, heading and first row's formats.
    double pageTop(const QTextDocument &document, const QTextTable &table, int heading);

private:
    struct Shapes;
    std::unique_ptr<Shapes> m;
};

} // namespace report::output
