#pragma once
// The youth athlete registration form: its query and its cells as data.

#include "AthleteSheet.h"

#include <QString>

namespace AthleteForm {

using AthleteSheet::Cell;
using AthleteSheet::Merge;

inline constexpr int kRows = 19;
inline constexpr int kColumns = 7;

// Every cell of the form in writing order, and its merges.
extern const Cell kCells[];
extern const int kCellCount;
extern const Merge kMerges[];
extern const int kMergeCount;

QString fieldList();
QString athleteSql(const QString &orgId, const QString &athleteId);

} // namespace AthleteForm
