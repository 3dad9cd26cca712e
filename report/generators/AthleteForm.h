#pragma once
// The youth athlete registration form: its query and its cells as data.

#include <QString>

namespace AthleteForm {

inline constexpr int kRows = 19;
inline constexpr int kColumns = 7;

// One written cell: a caption, or the value of a field ("*fSFSWHJ" shows 是 or 否).
struct Cell {
    int row, col;
    const char *text;
    bool isCaption;
};
// Every cell of the form in writing order, and the merges (row, column, columns, rows).
struct Merge {
    int row, col, colSpan, rowSpan;
};
extern const Cell kCells[];
extern const int kCellCount;
extern const Merge kMerges[];
extern const int kMergeCount;

QString fieldList();
QString athleteSql(const QString &orgId, const QString &athleteId);
QString photoSql(const QString &athleteId);

} // namespace AthleteForm
