#pragma once
// Writing cell texts back into a workbook file in place (the import marks of failed rows).
//
//   .xlsx  our own writer (XlsxCellWriter.h)
//   .xls   converted to .xlsx in a private folder by the office program, written there,
//          converted back, and renamed over the original only when all of it succeeded
//   HTML tables and XML spreadsheets: not written (NotWritable), the file stays as it is
//
// Whatever fails, the original file is never left changed in part.

#include "platform/OfficeConverter.h"
#include "platform/XlsxCellWriter.h"

namespace platform {

enum class WorkbookSaveStatus { Saved, NotWritable, Failed };

struct WorkbookSave {
    WorkbookSaveStatus status = WorkbookSaveStatus::Saved;
    QString reason; // why it was not saved, for the log
};

WorkbookSave writeWorkbookCells(const QString &fileName, const QList<CellWrite> &cells,
                                const OfficeSettings &office = {});

} // namespace platform
