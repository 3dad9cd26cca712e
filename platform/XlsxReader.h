#pragma once
// The .xlsx reader behind openWorkbook(): libzip for the package, QXmlStreamReader for its parts.

#include "platform/Workbook.h"

namespace platform {

// The format's own sheet size: a sheet that names a cell beyond it is damaged and refused.
constexpr int kXlsxMaxRows = 1'048'576;
constexpr int kXlsxMaxColumns = 16'384;

// Null with `reason` set when the package or the active sheet cannot be read.
std::unique_ptr<Workbook> readXlsx(const QString &fileName, const WorkbookLimits &limits,
                                   QString &reason);

} // namespace platform
