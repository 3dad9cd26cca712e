#pragma once
// Pages inside a long table with a repeated heading, drawn from a copy of a few of its pages.
//
// For every page it draws, the toolkit goes over every page of such a table to place the heading
// it repeats there, so that drawing a table of N pages took N² steps. A page inside the table is
// drawn instead from a small document: the table's heading over the rows of a few pages, from the
// page before the first it draws (whose rows it lays out as the whole document does, so that the
// rows after them stand as there) to the first row after the last (which ends the rows before it
// as there), and the table's last row (whose bottom edge the toolkit takes as the table's). The
// copy's pages stand whole layout units from the document's, and its table as far past a whole
// unit, as the toolkit draws from rounded places. A copy whose rows do not stand exactly where the
// document has them draws nothing, nor does one of rows merged over several rows or with lines on
// two pages: the document draws those pages as before.

#include <memory>
#include <vector>

class QTextDocument;
class QTextTable;

namespace report::output {

class TablePagePieces {
public:
    // `document` laid out on pages `pageHeight` high (as the layout keeps the height).
    TablePagePieces(const QTextDocument &document, double pageHeight);
    ~TablePagePieces();
    TablePagePieces(const TablePagePieces &) = delete;
    TablePagePieces &operator=(const TablePagePieces &) = delete;

    // The document that draws page `page` (from 0) of `document` as `document` would, its first
    // page being page `*firstPage` of `document`; none where `document` draws the page itself.
    QTextDocument *documentFor(int page, int *firstPage) const;

    // How many of the document's pages copies are to draw.
    int piecePages() const;

private:
    struct Table {
        const QTextTable *table;
        double room = -1;     // of the row before a copy's rows, that takes them to the next page
        double firstCell = 0; // where a copy's table has its first cell, below its page's top
        bool fails = false;   // a copy of it stood elsewhere: the document draws its pages
    };
    struct Piece {
        size_t table;     // of m_tables
        int before, last; // the page before the first drawn, and the last drawn
        int firstRow, lastRow;
        int blank; // empty pages before the copy's table
    };
    void addPieces(size_t table);
    std::unique_ptr<QTextDocument> copyOf(const Piece &piece, double room, double lead) const;
    std::unique_ptr<QTextDocument> laidOut(const Piece &piece) const;
    bool standsAsDocument(const QTextDocument &copy, const Piece &piece) const;

    const QTextDocument &m_document;
    double m_pageHeight;
    int m_period = 1; // pages that make a whole number of layout units
    mutable std::vector<Table> m_tables;
    std::vector<Piece> m_pieces;                   // in the order of their pages
    mutable std::unique_ptr<QTextDocument> m_copy; // of m_pieces[m_copied], none where it failed
    mutable int m_copied = -1;
};

} // namespace report::output
