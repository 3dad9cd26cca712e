#include "platform/WorkbookSheet.h"

namespace platform {

bool WorkbookSheet::setCell(int row, int column, const QString &text) {
    if (row < 1 || column < 1 || text.isEmpty())
        return true;
    m_cells.insert(key(row, column), text);
    m_rows = std::max(m_rows, row);
    m_columns = std::max(m_columns, column);
    return m_cells.size() <= m_maxCells;
}

QString WorkbookSheet::cellText(int row, int column) const {
    return m_cells.value(key(row, column));
}

} // namespace platform
