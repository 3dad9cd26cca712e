/*
 * Measures the lines in a table row's cells, works out which lines stand on which page, and cuts a
 * row in two at given lines. rowLines reads existing paragraph layouts, so the table must be laid
 * out first; piecesAtPageEnds then works on those numbers alone, page by page. Line indexes are
 * kept per column, and splitRow takes its cut in the same form. Only splitRow changes the
 * document.
 */
#include "TableRowSplits.h"

#include "ReportRowRules.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace report::output {

double RowLines::height(const std::vector<int> &from, const std::vector<int> &end) const {
    double tallest = 0;
    for (size_t c = 0; c < cells.size(); ++c) {
        const std::vector<Line> &lines = cells[c];
        // An end past the cell's last line is clipped, and a cell with no lines left in the range
        // adds nothing. Both vectors need an entry for every column.
        const size_t first = size_t(from[c]), stop = std::min(lines.size(), size_t(end[c]));
        if (first < stop)
            tallest = std::max(tallest, lines[stop - 1].bottom - lines[first].top);
    }
    return tallest;
}

std::vector<int> linesWithin(const RowLines &lines, const std::vector<int> &from, double room) {
    std::vector<int> end = from;
    for (size_t c = 0; c < lines.cells.size(); ++c) {
        const std::vector<RowLines::Line> &cell = lines.cells[c];
        const double base = size_t(from[c]) < cell.size() ? cell[size_t(from[c])].top : 0;
        while (size_t(end[c]) < cell.size() && cell[size_t(end[c])].bottom - base <= room)
            ++end[c];
    }
    return end;
}

namespace {

bool allLines(const RowLines &lines, const std::vector<int> &end) {
    for (size_t c = 0; c < lines.cells.size(); ++c)
        if (size_t(end[c]) < lines.cells[c].size())
            return false;
    return true;
}

// Whether the first piece of a row holds the first line of each of its cells: a piece without
// one (the row's number, say) would not show which row it starts.
bool startsEveryCell(const RowLines &lines, const std::vector<int> &end) {
    for (size_t c = 0; c < lines.cells.size(); ++c)
        if (!lines.cells[c].empty() && end[c] == 0)
            return false;
    return true;
}

} // namespace

int PageRoom::pageOf(double y) const {
    // A position exactly on a boundary belongs to the page that starts there: with pages 1000
    // high, 1000 is on page 1 and its edge is 2000.
    return int(std::floor(y / pageHeight));
}

double PageRoom::edgeOf(double y) const {
    return (pageOf(y) + 1) * pageHeight;
}

bool PageRoom::atPageStart(double y) const {
    return y - pageOf(y) * pageHeight <= pageTop + past;
}

RowPieces piecesAtPageEnds(const RowLines &lines, double top, const PageRoom &room) {
    RowPieces out;
    std::vector<int> from(lines.cells.size(), 0);
    for (;;) {
        const std::vector<int> end =
            linesWithin(lines, from, room.edgeOf(top) - top - room.below - room.past);
        // Ends that equal the starts mean no cell advanced. One cell advancing is enough for a
        // later piece, while the first needs a line from every cell that has any.
        if (end == from || (out.pieces.empty() && !startsEveryCell(lines, end))) {
            out.whole = false;
            if (!out.pieces.empty() || room.atPageStart(top))
                return out; // a line that no page holds
            // The retry stands at a page's first place, so a second failure there returns instead
            // of moving on again.
            top = room.edgeOf(top) + room.pageTop;
            continue;
        }
        out.pieces.push_back({from, end, top});
        if (allLines(lines, end)) {
            out.whole = true;
            return out;
        }
        top = room.edgeOf(top) + room.pageTop;
        from = end;
    }
}

std::optional<RowLines> rowLines(const QTextTable &table, int row) {
    RowLines out;
    out.cells.resize(size_t(table.columns()));
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(row, c);
        // Tested before covered columns are skipped, so a spanning cell rules the row out
        // whichever column meets it.
        if (cell.rowSpan() > 1)
            return std::nullopt;
        // Columns covered by a wider cell keep an empty list, so indexes still match the table's
        // columns.
        if (cell.column() != c)
            continue;
        double y = 0;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            if (it.currentFrame())
                return std::nullopt;
            const QTextBlock block = it.currentBlock();
            const QTextLayout *layout = block.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                out.cells[size_t(c)].push_back(
                    {y, y + line.height(), block.position() + line.textStart()});
                // The next top follows from the line advance, not from this line's bottom, so the
                // two may differ.
                y += ReportRowRules::lineAdvance(block.blockFormat(), line);
            }
        }
    }
    return out;
}

void splitRow(QTextTable &table, int row, const RowLines &lines, const std::vector<int> &from,
              double extraBelow) {
    table.insertRows(row + 1, 1);
    for (int c = 0; c < table.columns(); ++c) {
        QTextTableCell source = table.cellAt(row, c);
        if (source.column() != c)
            continue;
        QTextTableCell target = table.cellAt(row + 1, c);
        QTextTableCellFormat format = source.format().toTableCellFormat();
        // Only a padding set on the cell itself is reduced; without one, the cell's format is left
        // as it is.
        if (extraBelow != 0 && format.hasProperty(QTextFormat::TableCellBottomPadding))
            format.setBottomPadding(format.bottomPadding() - extraBelow);
        target.setFormat(format);
        const std::vector<RowLines::Line> &cellLines = lines.cells[size_t(c)];
        const size_t first = size_t(from[size_t(c)]);
        // A cell whose lines all stay still gets its format in the new row, but no text.
        if (first >= cellLines.size())
            continue;
        // The rest of the cell from its first line that moves, with its paragraphs' formats; a
        // rest that starts a paragraph takes the break before it along, which would leave an
        // empty paragraph behind.
        const int at = cellLines[first].position;
        const int end = source.lastCursorPosition().position();
        const QTextBlock split = table.document()->findBlock(at);
        QTextCursor rest(table.document());
        rest.setPosition(at);
        rest.setPosition(end, QTextCursor::KeepAnchor);
        // The fragment is taken before the removal below, which deletes the same text from the
        // source cell.
        const QTextDocumentFragment moved = rest.selection();
        // The cell's first paragraph is excluded because the position before it is the cell's
        // boundary, not a paragraph break.
        const bool wholeParagraph = at == split.position() && at > source.firstPosition();
        rest.setPosition(wholeParagraph ? at - 1 : at);
        rest.setPosition(end, QTextCursor::KeepAnchor);
        rest.removeSelectedText();
        QTextCursor into = target.firstCursorPosition();
        into.setBlockFormat(split.blockFormat());
        into.setBlockCharFormat(split.charFormat());
        into.insertFragment(moved);
    }
}

} // namespace report::output
