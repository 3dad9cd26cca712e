#pragma once
// The .xlsx reader behind openWorkbook(): libzip for the package, QXmlStreamReader for its parts.

#include "platform/Workbook.h"

namespace platform {

// Null with `reason` set when the package or the active sheet cannot be read.
std::unique_ptr<Workbook> readXlsx(const QString &fileName, const WorkbookLimits &limits,
                                   QString &reason);

} // namespace platform
