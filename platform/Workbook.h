#pragma once
// Reading spreadsheet workbooks (.xlsx and .xls, and the HTML tables and 2003 XML sheets that
// programs save as ".xls") for imports: open a file, take its active sheet and read cells by row
// and column as texts (rendering rules in CellText.h). Writing back: WorkbookWriter.h.
//
//   WorkbookOpen opened = openWorkbook(path);
//   if (opened.code != 0) { report opened.errorText; return opened.code; }
//   QString title = opened.workbook->cellText(1, 2);   // row 1, column B
//
// The format is told by the file's content, not its name. Nothing throws: a file that cannot be
// read, that is no workbook, whose active sheet is no worksheet or that passes the size limits
// gives code -996 with the error text "<file name>,打开Excel文件出错!" (the name as passed), and
// `reason` says why in a sentence for the log or a details line.

#include <QString>

#include <memory>

namespace platform {

constexpr int kWorkbookOpenError = -996;

class Workbook {
public:
    virtual ~Workbook() = default;

    virtual QString activeSheetName() const = 0;
    // Rows and columns are counted from 1. The counts are the highest row and column that hold
    // a non-empty cell (0 for an empty sheet); cells beyond them, or at 0, read as "".
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString cellText(int row, int column) const = 0;
};

struct WorkbookLimits {
    qint64 maxFileBytes = 200LL * 1024 * 1024; // the file on disk
    qint64 maxPartBytes = 512LL * 1024 * 1024; // one unpacked part of an .xlsx
    qint64 maxCells = 5'000'000;               // non-empty cells of the active sheet
};

struct WorkbookOpen {
    int code = 0;                       // 0 or kWorkbookOpenError
    QString errorText;                  // "<file name>,打开Excel文件出错!" on failure
    QString reason;                     // why it failed, in Chinese
    std::unique_ptr<Workbook> workbook; // set when code is 0
};

WorkbookOpen openWorkbook(const QString &fileName, const WorkbookLimits &limits = {});

// The error text of a file that cannot be opened as a workbook.
QString workbookOpenErrorText(const QString &fileName);

// The reason given when reading a workbook ran out of memory: the readers turn an allocation
// failure into an ordinary refusal.
QString outOfMemoryReason();

} // namespace platform
