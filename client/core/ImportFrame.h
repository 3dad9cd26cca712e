#pragma once
// SpreadsheetImportFrame: the steps every spreadsheet importer runs, driven by a parameter
// object. Open the workbook, find the title row, map the columns by their titles, check the
// needed ones, confirm, send one request per data row, mark each failed row's error text in a
// column right of the titles, save the marks into the file and leave a summary in the caller's
// progress text. Everything outside (workbook files, messages, server, callbacks) goes
// through an ImportHost, so the engine runs over an in-memory sheet in tests.

#include "ImportTitles.h"

#include "platform/WorkbookWriter.h"

#include <functional>
#include <memory>

namespace platform {
class ProgressText;
class Workbook;
} // namespace platform

namespace imports {

// The values of one data row by slot: the trimmed text of each column that a title filled
// ("" otherwise), then the values an importer derives from them.
using RowValues = QStringList;

struct ColumnAlias {
    int slot;
    TitleTest test;
};

// Where the frame meets the rest of the program.
class ImportHost {
public:
    virtual ~ImportHost() = default;
    // The workbook's active sheet; null with a reason when it cannot be opened.
    virtual std::unique_ptr<platform::Workbook> openWorkbook(const QString &path,
                                                             QString &reason) = 0;
    virtual platform::WorkbookSave saveMarks(const QString &path,
                                             const QList<platform::CellWrite> &marks) = 0;
    virtual void showMessage(const QString &text) = 0;
    virtual int confirmYesNo(const QString &text) = 0; // 6 is Yes
    virtual void refreshFunctionPass() = 0;
    virtual QString lastErrorText() = 0;
    virtual void workStart() = 0;
    virtual void workEnd() = 0;
    virtual void workProgress(int row) = 0;
    // Lets pending window messages run, so the progress text repaints between rows.
    virtual void processEvents() = 0;
};

struct SpreadsheetImportParams {
    // The message when the full path fails the importer's file-name rule; "" when it passes.
    std::function<QString(const QString &path)> fileNameRule;

    TitleTest titleAliases;
    int titleCellsNeeded = 1;
    QString noTitleMessage;
    int slotCount = 0; // read and derived slots
    QList<ColumnAlias> columns;
    int lastTitleColumn = 29;
    // The message of the first required-column check that fails, "" when all pass; gets the
    // column of each slot (from 1, -1 when no title filled it).
    std::function<QString(const QList<int> &columns)> requiredColumns;

    // Fills derived slots (`columns` as the scan found them); false when the row cannot be
    // read ("Excel文档读取错误，终止导入").
    std::function<bool(RowValues &values, const QList<int> &columns)> derive;
    std::function<bool(const RowValues &values)> isEnd;
    std::function<bool(const RowValues &values)> isSkip;
    // Builds and sends the row's request; true when an answer came back.
    std::function<bool(int row, const RowValues &values)> send;

    // Runs after the file-name rule passed, before the workbook is opened.
    std::function<void()> beforeOpen;
    // Runs once after the user confirmed, before the first row.
    std::function<void()> afterConfirm;
    // Runs once after the row loop, however it ended, before the closing text.
    std::function<void(ImportHost &host, platform::ProgressText *progress)> afterRows;

    QString failurePrompt;        // the importer's question, starting with two CRs
    bool askEveryFailure = false; // else only the first failure asks, later ones go to the text
    bool markFailures = true;     // write failed rows' error texts into the file

    // Texts that some importers word differently ("%1" row number, "%2" error text).
    QString successText = QStringLiteral("第%1行导入成功");
    QString laterFailureText = QStringLiteral("正在导入第%1行，%2");
    // The whole first-failure question; empty: error text, prompt and the closing line.
    std::function<QString(int row, const QString &error)> failureQuestion;
    bool finalTextCountsFailures = true;
};

// The confirmation that every import asks before its first row.
extern const char kImportConfirmText[];

class SpreadsheetImportFrame {
public:
    SpreadsheetImportFrame(const SpreadsheetImportParams &params, ImportHost &host)
        : m_params(params), m_host(host) {}

    // -1 when the import did not start, 0 otherwise (cancelled, stopped or finished).
    int run(const QString &path, platform::ProgressText *progress);

    // What the last run found: title row (0 when none), column of each slot, mark column,
    // failed rows.
    int titleRow() const { return m_titleRow; }
    const QList<int> &columns() const { return m_columns; }
    int markColumn() const { return m_markColumn; }
    int failures() const { return m_failures; }

    // Steps that need no host, for the tests of their rules.
    static int findTitleRow(const platform::Workbook &sheet, const TitleTest &aliases,
                            int cellsNeeded);
    // Fills `columns` and returns the mark column.
    static int scanColumns(const platform::Workbook &sheet, int titleRow,
                           const SpreadsheetImportParams &params, QList<int> &columns);

private:
    enum class RowOutcome { Next, Stop };
    RowOutcome importRow(const platform::Workbook &sheet, int row,
                         platform::ProgressText *progress);
    void setText(platform::ProgressText *progress, const QString &text);
    QString closingText(const platform::WorkbookSave &save, bool marksWanted) const;

    const SpreadsheetImportParams &m_params;
    ImportHost &m_host;
    QString m_path;
    QList<int> m_columns;
    QList<platform::CellWrite> m_marks;
    int m_titleRow = 0;
    int m_markColumn = 0;
    int m_failures = 0;
    bool m_questionShown = false;
    bool m_stopRows = false;
};

} // namespace imports
