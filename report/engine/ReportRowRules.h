#pragma once
// The toolkit's layout rules for plain paragraphs and plain table cells, as the row layouts of
// long tables (the editor's and the pages') repeat them: which paragraphs and cells they cover,
// how a paragraph's lines are laid out, and a copy of a document with its tables cut short, which
// the toolkit lays out quickly to show where everything else goes.

#include <QTextFormat>
#include <QTextOption>

#include <functional>
#include <memory>
#include <vector>

class QTextBlock;
class QTextCursor;
class QTextDocument;
class QTextLayout;
class QTextLine;
class QTextTable;
class QTextTableCell;

namespace ReportRowRules {

// Text lines only: single or proportional line height, no margins, indents, list or embedded
// object; in a cell also no page break.
bool plainBlock(const QTextBlock &block, bool inCell);
// No spans, and no paddings or background of its own; no borders either, unless `ownBorders`.
bool plainCellFormat(const QTextTableCellFormat &format, bool ownBorders = false);
// The cell's paragraphs; none when it holds a frame.
std::vector<QTextBlock> cellBlocks(const QTextTableCell &cell);

// Lengths as the toolkit's layout keeps them: in 64ths, cut towards zero.
double fixedLength(double length);
// How far a line moves the next one down: its whole pixels, scaled by a proportional spacing.
double lineAdvance(const QTextBlockFormat &format, const QTextLine &line);
// The option the toolkit lays a paragraph out with: the document's, aligned and tabbed as the
// paragraph says.
QTextOption blockOption(const QTextOption &documentOption, const QTextBlock &block);
// Lays out every line of a plain paragraph at `width`, the first at the layout's top; the
// height of the lines. `firstLine` gets the first line's height.
double layLines(QTextLayout &layout, const QTextBlockFormat &format, double width,
                double *firstLine = nullptr);

// The copies below give their character formats `merged` on top of the source's (the pages'
// font strategy, say), as QTextCursor::mergeCharFormat would: nothing when it is empty.
QTextCharFormat mergedFormat(QTextCharFormat format, const QTextCharFormat &merged);

// Copies a block's paragraph and character formats and its text into the cursor's block.
void copyBlock(QTextCursor &cursor, const QTextBlock &block, const QTextCharFormat &merged = {});
// A copy of the root flow (paragraphs and tables, formats and texts) in which every table keeps
// its first `bodyRows` rows after the heading row. Nested frames are not copied.
std::unique_ptr<QTextDocument> copyWithShortTables(const QTextDocument &source, int bodyRows,
                                                   const QTextCharFormat &merged = {});
// The same of the root items [first, end) only (paragraphs and frames, in the root frame's
// order), as they lay out from the top of a page (the first keeps no page break before it), into
// `target`: an empty document whose layout is set up, so that it lays the copy out once.
void copyWithShortTables(QTextDocument &target, const QTextDocument &source, int bodyRows,
                         int first, int end, const QTextCharFormat &merged = {});

// Writes `table` (a copy of it, or several tables in its place) at `cursor`, and leaves the
// cursor in the paragraph after what it wrote; returns the first table written.
using TableWriter = std::function<QTextTable *(QTextCursor &cursor, const QTextTable &table)>;
// The root items [first, end) of `source` as copyWithShortTables copies them, each table
// written by `write`.
void copyRootFlow(QTextDocument &target, const QTextDocument &source, int first, int end,
                  const TableWriter &write, const QTextCharFormat &merged = {});
// A copy of the heading row and the first `bodyRows` rows of `table` (all of them when it has
// fewer), of its columns `columns` in their order (every column when empty), inserted at
// `cursor`. The table must hold no merged cells and no frames in its cells.
QTextTable *copyTable(QTextCursor &cursor, const QTextTable &table, int bodyRows,
                      const std::vector<int> &columns = {}, const QTextCharFormat &merged = {});

} // namespace ReportRowRules
