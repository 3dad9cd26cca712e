/*
 * Serves in-memory grids to workbook readers through an opener, and builds grids whose titles fit
 * a header map.
 */
#include "FakeWorkbook.h"

namespace vrstest {

VrsWorkbookOpener gridOpener(std::map<QString, Grid> books) {
    return [books = std::move(books)](const QString &path) {
        VrsWorkbookOpen opened;
        const auto it = books.find(path);
        if (it == books.end()) {
            opened.code = -996;
            opened.errorText = path + QStringLiteral(",打开Excel文件出错!");
            return opened;
        }
        // Every open gets its own copy of the grid, so the same path can be opened again.
        opened.sheet = std::make_unique<GridSheet>(it->second);
        return opened;
    };
}

Grid gridForMap(const WorkbookHeaderMap &map, int rows) {
    QStringList titles;
    for (const QString &item : QString::fromUtf8(map.captions).split(u';'))
        titles << item.split(u'|').first();
    Grid grid{titles};
    for (int r = 0; r < rows; ++r) {
        // Titles take row 1, so r = 0 and c = 0 give "r2c1".
        QStringList cells;
        for (int c = 0; c < titles.size(); ++c)
            cells << QStringLiteral("r%1c%2").arg(r + 2).arg(c + 1);
        grid.push_back(cells);
    }
    return grid;
}

} // namespace vrstest
