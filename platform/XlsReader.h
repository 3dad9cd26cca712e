#pragma once
// The .xls reader behind openWorkbook(), over our own BIFF record reading (XlsBiff.h).

#include "platform/Workbook.h"

namespace platform {

// Null with `reason` set when the file or its active sheet cannot be read.
std::unique_ptr<Workbook> readXls(const QString &fileName, const WorkbookLimits &limits,
                                  QString &reason);

} // namespace platform
