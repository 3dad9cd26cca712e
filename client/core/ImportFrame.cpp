/*
 * Runs one import from file path to closing text. run() checks the file name, opens the sheet
 * through the host, lets findTitleRow() and scanColumns() locate the titles and, once the user
 * confirms, hands the rows below them to importRow() until that answers Stop. The column map and
 * mark column are shared through members, so the scan has to come before the first row. Failed
 * rows gather in m_marks and are written together after the loop. The parameters are held by
 * reference and must outlive the frame.
 */
#include "ImportFrame.h"

#include "platform/Dialogs.h"
#include "platform/ProgressText.h"
#include "platform/Workbook.h"

#include <QDebug>

namespace imports {

// The header's extern declaration gives this constant external linkage; a namespace-scope const
// array would otherwise be visible only here.
const char kImportConfirmText[] =
    "该文档数据符合导入条件。\r\r导入操作具有风险，请谨慎使用。\r\r是否继续执行数据导入操作？";

namespace {

constexpr int kTitleSearchRows = 10;
constexpr int kTitleSearchColumns = 10;
constexpr int kLastDataRow = 9'999'999;

const QString kReadError = QStringLiteral("Excel文档读取错误，终止导入");
const QString kOpenError = QStringLiteral("打开Excel文件出错!");
const QString kLaterFailuresNote =
    QStringLiteral("\r如果继续导入，后续类似错误将不再提示，仅在文档中标注 。");

// The error text goes in last, so a "%1" inside it stays as it is instead of turning into the row
// number.
QString fill(const QString &pattern, int row, const QString &error = {}) {
    return QString(pattern)
        .replace(QStringLiteral("%1"), QString::number(row))
        .replace(QStringLiteral("%2"), error);
}

} // namespace

// Returns the first row in the top 10 by 10 cells that holds cellsNeeded passing cells, or 0.
// Passing cells are counted, not distinct titles: with cellsNeeded 2, two cells that match the
// same alternative are enough. Blank cells and cells starting with "~~" do not count.
int SpreadsheetImportFrame::findTitleRow(const platform::Workbook &sheet, const TitleTest &aliases,
                                         int cellsNeeded) {
    for (int row = 1; row <= kTitleSearchRows; ++row) {
        int count = 0;
        for (int column = 1; column <= kTitleSearchColumns; ++column) {
            const QString cell = sheet.cellText(row, column);
            if (trimCell(cell).isEmpty() || cell.startsWith(u"~~"))
                continue;
            if (aliases.passes(cell) && ++count >= cellsNeeded)
                return row;
        }
    }
    return 0;
}

// The scan ends at the second empty title cell; the marks go two columns right of it.
int SpreadsheetImportFrame::scanColumns(const platform::Workbook &sheet, int titleRow,
                                        const SpreadsheetImportParams &params,
                                        QList<int> &columns) {
    columns = QList<int>(params.slotCount, -1);
    int empty = 0;
    for (int column = 1; column <= params.lastTitleColumn; ++column) {
        const QString cell = sheet.cellText(titleRow, column);
        if (trimCell(cell).isEmpty()) {
            // Empty cells are counted over the whole row and need not be neighbours. With gaps at
            // columns 4 and 8 the scan ends at 8 and the marks go to column 10; a single gap only
            // skips that column.
            if (++empty == 2)
                return column + 2;
            continue;
        }
        for (const ColumnAlias &alias : params.columns) {
            if (alias.test.passes(cell)) {
                // A column fills just the slot of the first alias it passes, so the order of the
                // aliases matters. When two columns pass for the same slot, the one further right
                // wins.
                columns[alias.slot] = column;
                break;
            }
        }
    }
    // Reached with fewer than two empty titles; with the default limit of 29 the marks go to
    // column 32.
    return params.lastTitleColumn + 3;
}

// Every -1 return shows the user a message first. A declined confirmation returns 0, as does a
// loop that a row stopped.
int SpreadsheetImportFrame::run(const QString &path, platform::ProgressText *progress) {
    m_path = path;
    m_marks.clear();
    m_columns.clear();
    m_titleRow = m_markColumn = m_failures = 0;
    m_questionShown = m_stopRows = false;

    if (m_params.fileNameRule) {
        const QString message = m_params.fileNameRule(path);
        if (!message.isEmpty()) {
            m_host.showMessage(message);
            return -1;
        }
    }
    if (m_params.beforeOpen)
        m_params.beforeOpen();
    QString reason;
    const std::unique_ptr<platform::Workbook> sheet = m_host.openWorkbook(path, reason);
    if (!sheet) {
        m_host.showMessage(reason.isEmpty() ? kOpenError : kOpenError + u'\r' + reason);
        return -1;
    }
    // From here on each return has to call workEnd() first, to pair with this call.
    m_host.workStart();
    m_host.refreshFunctionPass();

    m_titleRow = findTitleRow(*sheet, m_params.titleAliases, m_params.titleCellsNeeded);
    if (m_titleRow == 0) {
        m_host.showMessage(m_params.noTitleMessage);
        m_host.workEnd();
        return -1;
    }
    m_markColumn = scanColumns(*sheet, m_titleRow, m_params, m_columns);
    const QString missing =
        m_params.requiredColumns ? m_params.requiredColumns(m_columns) : QString();
    if (!missing.isEmpty()) {
        m_host.showMessage(missing);
        m_host.workEnd();
        return -1;
    }
    if (m_host.confirmYesNo(QString::fromUtf8(kImportConfirmText)) != platform::Dialogs::Yes) {
        setText(progress, QStringLiteral("已终止导入。"));
        m_host.workEnd();
        return 0;
    }
    if (m_params.afterConfirm)
        m_params.afterConfirm();

    // Rows past the sheet's last filled row are empty, and an empty row ends every import.
    const int lastRow = std::min(kLastDataRow, std::max(m_titleRow, sheet->rowCount()) + 1);
    // With titles in row 3 and 120 filled rows, this runs rows 4 to 121; the extra row is the
    // empty one that lets isEnd see the end of the data. Stop leaves only the loop: marks gathered
    // so far are still saved, and afterRows and the closing text still follow.
    for (int row = m_titleRow + 1; row <= lastRow; ++row)
        if (importRow(*sheet, row, progress) == RowOutcome::Stop)
            break;

    const bool marksWanted = m_params.markFailures && !m_marks.isEmpty();
    platform::WorkbookSave save;
    if (marksWanted) {
        save = m_host.saveMarks(path, m_marks);
        if (save.status != platform::WorkbookSaveStatus::Saved)
            qWarning().noquote() << "import marks not written to" << path << ":" << save.reason;
    }
    if (m_params.afterRows)
        m_params.afterRows(m_host, progress);
    setText(progress, closingText(save, marksWanted));
    m_host.workEnd();
    return 0;
}

// Reads one row, lets the importer derive, end or skip it, then sends it. derive runs before isEnd
// and isSkip, so both can test derived slots, but it also gets to see the empty row after the data
// and must not return false for it.
SpreadsheetImportFrame::RowOutcome
SpreadsheetImportFrame::importRow(const platform::Workbook &sheet, int row,
                                  platform::ProgressText *progress) {
    // Sized for read and derived slots alike; slots without a title column keep the empty string.
    RowValues values(m_params.slotCount);
    for (int slot = 0; slot < m_columns.size(); ++slot)
        if (m_columns[slot] > 0)
            values[slot] = trimCell(sheet.cellText(row, m_columns[slot]));
    if (m_params.derive && !m_params.derive(values, m_columns)) {
        m_host.showMessage(kReadError);
        return RowOutcome::Stop;
    }
    if (m_params.isEnd && m_params.isEnd(values))
        return RowOutcome::Stop;
    if (m_params.isSkip && m_params.isSkip(values))
        return RowOutcome::Next;

    if (m_params.send(row, values)) {
        setText(progress, fill(m_params.successText, row));
    } else {
        // The error text is fetched straight after the failed send, before other host calls, since
        // the host hands out only its last one.
        const QString error = m_host.lastErrorText();
        ++m_failures;
        // The mark is stored before the user is asked, so the row that makes the user stop is
        // marked in the file too.
        if (m_params.markFailures)
            m_marks.append({row, m_markColumn, error});
        if (m_params.askEveryFailure || !m_questionShown) {
            QString question = m_params.failureQuestion ? m_params.failureQuestion(row, error)
                                                        : error + m_params.failurePrompt;
            if (!m_params.failureQuestion && !m_params.askEveryFailure)
                question += kLaterFailuresNote;
            // Yes means stop here, the reverse of the confirmation in run(), so the wording of
            // failurePrompt and failureQuestion has to ask whether to end the import.
            if (m_host.confirmYesNo(question) == platform::Dialogs::Yes)
                return RowOutcome::Stop;
            m_questionShown = true;
            return RowOutcome::Next;
        }
        setText(progress, fill(m_params.laterFailureText, row, error));
    }
    m_host.workProgress(row);
    m_host.processEvents();
    return RowOutcome::Next;
}

void SpreadsheetImportFrame::setText(platform::ProgressText *progress, const QString &text) {
    if (progress)
        progress->setText(text);
}

QString SpreadsheetImportFrame::closingText(const platform::WorkbookSave &save,
                                            bool marksWanted) const {
    QString text = QStringLiteral("已完成上传");
    if (m_params.finalTextCountsFailures && m_failures > 0)
        text += QStringLiteral("，导入失败%1行").arg(m_failures);
    // marksWanted is tested first because save is still default-constructed when no marks were
    // due, and its status then says nothing.
    if (marksWanted && save.status != platform::WorkbookSaveStatus::Saved)
        text += QStringLiteral("，错误标注未能写入文档");
    return text;
}

} // namespace imports
