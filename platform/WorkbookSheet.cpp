/*
 * Stores and finds cell texts in two steps, first the row and then the column within it.
 */
#include "platform/WorkbookSheet.h"

namespace platform {

bool WorkbookSheet::setCell(int row, int column, const QString &text) {
    if (row < 1 || column < 1 || text.isEmpty())
        return true;
    bool added = false;
    KeyedRun<QString> &cells = m_rows.slot(row, added);
    // Setting a cell again replaces its text without counting it twice. A cell that passes the
    // limit is still stored.
    cells.slot(column, added) = text;
    m_cellCount += added ? 1 : 0;
    m_columns = std::max(m_columns, column);
    return m_cellCount <= m_maxCells;
}

QString WorkbookSheet::cellText(int row, int column) const {
    const KeyedRun<QString> *cells = m_rows.find(row);
    const QString *text = cells ? cells->find(column) : nullptr;
    return text ? *text : QString();
}

} // namespace platform
