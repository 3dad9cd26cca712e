#pragma once
// Sheets held in memory for the workbook readers, handed to a client through its opener seam.

#include "shared/vrs/Vrs_workbook.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace vrstest {

// Rows of cells from row 1, column 1.
using Grid = std::vector<QStringList>;

class GridSheet final : public VrsSheet {
public:
    explicit GridSheet(Grid grid) : m_grid(std::move(grid)) {}
    QString cellText(int row, int column) const override {
        if (row < 1 || row > int(m_grid.size()))
            return {};
        const QStringList &cells = m_grid[size_t(row - 1)];
        return column >= 1 && column <= cells.size() ? cells[column - 1] : QString();
    }

private:
    Grid m_grid;
};

// An opener that serves the grids by file path; any other path cannot be opened (-996).
VrsWorkbookOpener gridOpener(std::map<QString, Grid> books);

// A sheet under a map: the first caption alternative of every item as titles in row 1, then
// `rows` data rows whose cells read "r<row>c<column>".
Grid gridForMap(const WorkbookHeaderMap &map, int rows);

} // namespace vrstest
