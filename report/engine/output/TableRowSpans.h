#pragma once
// Where the lines of a laid-out table's rows lie on the pages, and copies of a table's cells into
// another table: for moving rows at page ends and for drawing pages from a copy of a few rows.

class QTextDocument;
class QTextTable;

namespace report::output {

// What reaches no further past a page end than this stays on the page.
inline constexpr double kPageEndSlack = 0.5;

struct RowSpan {
    double top = 1e300, bottom = -1e300; // first line's top, last line's bottom
    int firstPage = 0, lastPage = 0;
    bool valid = false;
};

// Where the lines of row `r` lie, pages `pageHeight` high; not valid for a row of cells spanning
// several rows, or without lines.
RowSpan rowSpan(const QTextDocument &document, const QTextTable &table, int r, double pageHeight);

// The same from the first line and the last of each cell only, as a cell's paragraphs stand one
// below the other: quicker where cells hold many paragraphs.
RowSpan rowEnds(const QTextDocument &document, const QTextTable &table, int r, double pageHeight);

// Copies cell (`fromRow`, `c`) of `from`, its format, its first paragraph's formats, its content
// and its span, into cell (`toRow`, `c`) of `to`; nothing for a cell that another one covers.
void copyTableCell(QTextTable &to, int toRow, const QTextTable &from, int fromRow, int c);

} // namespace report::output
