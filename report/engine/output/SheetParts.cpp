#include "SheetParts.h"

#include <algorithm>

namespace report::output {

namespace {

constexpr int kNoteRows = 2; // an empty row, then the note

int rowsOf(const SheetModel &sheet) {
    int rows = 0;
    for (const SheetCell &cell : sheet.cells)
        rows = std::max(rows, cell.row + cell.rowSpan);
    return rows;
}

bool anyIn(const QList<int> &ascending, int from, int end) {
    const auto it = std::lower_bound(ascending.cbegin(), ascending.cend(), from);
    return it != ascending.cend() && *it < end;
}

// The head of the table whose rows below its headings hold `row`.
const SheetHead *headOf(const SheetModel &sheet, int row) {
    for (const SheetHead &head : sheet.heads)
        if (head.from < head.body && head.body <= row && row < head.end)
            return &head;
    return nullptr;
}

class Cutter {
public:
    Cutter(const SheetModel &sheet, int rowLimit, const QList<int> &notedRows)
        : m_sheet(sheet), m_limit(rowLimit), m_noted(notedRows) {
        for (const SheetCell &cell : sheet.cells)
            if (cell.rowSpan > 1)
                m_spans.append({cell.row, cell.row + cell.rowSpan});
    }

    SheetPart partFrom(int first, int rows) const {
        SheetPart part;
        part.first = first;
        if (first > 0)
            repeatFor(part);
        const bool noted = anyIn(m_noted, 0, part.pageRows) ||
                           anyIn(m_noted, part.headFrom, part.headEnd) ||
                           anyIn(m_noted, first, std::min(rows, first + m_limit));
        const int room = m_limit - part.repeated() - (noted ? kNoteRows : 0);
        part.end = std::min(rows, first + std::max(1, room));
        if (part.end < rows)
            part.end = cutBefore(first, part.end);
        return part;
    }

private:
    // The page's rows and, within a table, its head; none of it where it leaves no room.
    void repeatFor(SheetPart &part) const {
        part.pageRows = std::min(m_sheet.pageRows, part.first);
        if (const SheetHead *head = headOf(m_sheet, part.first)) {
            part.headFrom = std::max(head->from, part.pageRows);
            part.headEnd = std::max(head->body, part.headFrom);
        }
        if (part.repeated() + kNoteRows >= m_limit)
            part.headFrom = part.headEnd = 0;
        if (part.repeated() + kNoteRows >= m_limit)
            part.pageRows = 0;
    }

    // The last row of a sheet ends no merged range and no table's head early; where it would, the
    // sheet ends before them, unless that leaves it without rows.
    int cutBefore(int first, int cut) const {
        for (int moved = cut;; cut = moved) {
            for (const auto &[from, end] : m_spans)
                if (from > first && from < moved && moved < end)
                    moved = from;
            for (const SheetHead &head : m_sheet.heads)
                if (head.from > first && head.from < moved && moved <= head.body)
                    moved = head.from;
            if (moved == cut)
                return cut;
        }
    }

    const SheetModel &m_sheet;
    int m_limit;
    const QList<int> &m_noted;
    QList<std::pair<int, int>> m_spans; // rows [from, end) of each merged range
};

} // namespace

QList<SheetPart> sheetParts(const SheetModel &sheet, int rowLimit, const QList<int> &notedRows) {
    const int rows = rowsOf(sheet);
    if (rows + (notedRows.isEmpty() ? 0 : kNoteRows) <= rowLimit)
        return {SheetPart{0, 0, 0, 0, rows}};
    const Cutter cutter(sheet, rowLimit, notedRows);
    QList<SheetPart> parts;
    for (int first = 0; first < rows; first = parts.constLast().end)
        parts.append(cutter.partFrom(first, rows));
    return parts;
}

} // namespace report::output
