#pragma once
// Table rows at page ends, for the toolkit's page layout of a report document.
//
// Where a row does not fit at the end of a page but one of its cells' first lines does, the
// toolkit splits the row: the lines that do not fit go to the top of the next page, over the
// heading rows it repeats there, and the part left behind has no bottom border. Before pages are
// drawn, such a row, or one whose cells' bottom edge reaches past the page end, is moved whole
// to the next page, below the repeated heading, as the toolkit itself moves a row none of whose
// cells starts on the page. The first row after the heading takes the heading along when a page
// holds it, so that no page ends on the heading. A row that no page holds is split between the
// lines of its cells where the page ends, into rows of their own that move on as the others do:
// its rest stands below the heading of the next pages, its cells at their tops.

#include "TableRowSplits.h"

class QPaintDevice;
class QTextDocument;
class QTextTable;

namespace report::output {

class TableStartProbes;

// The rules by which rows move on, for the row layout of long tables to follow them as well.
namespace RowBreakRules {
// How far below a row's lines its cells' bottom edge lies: their bottom padding and the border.
double edgeBelowLines(const QTextTable &table, const QPaintDevice &device);
// How far the edge of a row whose lines end at `linesBottom` reaches past `pageEnd`: it stays on
// the page where this is not above 0.
double reachPast(double linesBottom, double edgeBelow, double pageEnd);
// Whether a row of lines `rowHeight` high is about as tall as a page below a heading
// `headingHeight` high, or taller: the pages put its cells at its top, as the toolkit may split
// it between its lines.
bool tall(double rowHeight, double headingHeight, double pageHeight);
// Whether a page holds such a row below the heading: one that does not fit where it stands moves
// on whole, else it goes on from where it stands.
bool fitsPage(double rowHeight, double headingHeight, double edgeBelow, double pageHeight);
// The heading's height as fitsPage takes it where the layout shows that a page's first row has
// its lines `pageTop` below the page's start: what stands there less the paddings and lines that
// fitsPage counts above the row's lines.
double headingAbove(double pageTop, double edgeBelow);
// Where the pieces of a row that no page holds go: pages `pageHeight` high whose first row's
// lines start `pageTop` below their start, cells reaching `edgeBelow` under their lines.
PageRoom pageRoom(double pageHeight, double pageTop, double edgeBelow);
} // namespace RowBreakRules

// `document` is laid out (its page size set); its table formats are changed where a row has to
// move, so it must be a copy that only the pages draw. Tables alike share the probes of where a
// page's first row stands in `starts`.
void keepTableRowsWhole(QTextDocument &document, TableStartProbes &starts);
void keepTableRowsWhole(QTextDocument &document);

} // namespace report::output
