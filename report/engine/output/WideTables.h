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
class QTextCharFormat;
class QTextDocument;
class QTextTable;

namespace report::output {

// The tables of the document's root frame, in order (a table nested in a cell is not one).
std::vector<QTextTable *> topTables(const QTextDocument &document);
// Whether every column of `table` has a share of the table's width (a percentage length).
bool sharedColumns(const QTextTable &table);

// Drawn at least this large, the text of a report (10 points or so) stays readable.
constexpr double kLeastTableScale = 0.6;

// A copy of `document` that only the pages draw, with `merged` merged into every character
// format (the pages' font strategy), as QTextCursor::mergeCharFormat would merge it. It keeps no
// undo, and no second copy is made on the way where the document is paragraphs and plain tables.
std::unique_ptr<QTextDocument> pageCopy(const QTextDocument &document,
                                        const QTextCharFormat &merged);

// The pages' copy of `document` (as pageCopy makes it) in which the columns of the tables whose
// words do not fit them or that would not fit in `width` / kLeastTableScale are widened, shrunk
// or split, and the width to lay it out at for every table to fit: `width` when they fit as they
// are, more when the pages are to be drawn smaller. Forms (tables of fixed widths that no query
// filled) keep their columns and are drawn smaller; a table with merged cells keeps its columns'
// shares where its words do not fit them.
struct PageCopy {
    std::unique_ptr<QTextDocument> document;
    double width = 0;
};
PageCopy fitWideTables(const QTextDocument &document, double width, QPaintDevice *device,
                       const QTextCharFormat &merged);

// How the pages lay out each table of `document`'s root (one entry a table, in order) where they
// lay it out as fitWideTables does: the parts they write it in, each with its columns (the
// repeated leading columns first) and their shares of the part's width in per cent; none where
// they keep the table's columns as it gives them. A table whose parts or own widths are wider
// than `width` is drawn smaller, at `scale`: the width over the width the pages are laid out at.
struct PageTablePart {
    std::vector<int> columns;
    std::vector<double> shares;
};
struct PageTable {
    std::vector<PageTablePart> parts;
    bool drawnSmaller = false;
};
struct PageTables {
    std::vector<PageTable> tables;
    double scale = 1;
    double bodyPoints = 0; // the pages' body width, where the pages tell it
};
PageTables pageTables(const QTextDocument &document, double width, QPaintDevice *device,
                      const QTextCharFormat &merged);

// How a table of columns this wide splits into parts no wider than `room` (any unit): the number
// of leading columns that every part repeats, and the ranges [first, end) of the other columns,
// one a part. The Word save splits its tables by the same choice.
int repeatedKeyColumns(const std::vector<double> &widths, double room);
std::vector<std::pair<int, int>> tableParts(const std::vector<double> &widths, int keys,
                                            double room);

} // namespace report::output
