/*
 * Turns rows of texts into a sheet in memory or an .xlsx file, and plays the host that an import
 * asks for its workbook and its confirmations. The host builds its sheet with sheetOf from the
 * rows it was given.
 */
#include "ImportTestSupport.h"

#include "platform/Dialogs.h"
#include "shared/JsonValue.h"

#include <QFile>

#include <xlsxwriter.h>

namespace importtest {

std::unique_ptr<platform::WorkbookSheet> sheetOf(const Rows &rows, int firstRow) {
    auto sheet = std::make_unique<platform::WorkbookSheet>(QStringLiteral("名单"));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            sheet->setCell(firstRow + r, c + 1, rows[r][c]);
    return sheet;
}

// The xlsx library counts rows and columns from 0, so firstRow 1 becomes row 0. Empty texts leave
// no cell here, while sheetOf sets them too.
QString writeXlsx(const QString &path, const Rows &rows, int firstRow) {
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, "名单");
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                worksheet_write_string(sheet, lxw_row_t(firstRow - 1 + r), lxw_col_t(c),
                                       rows[r][c].toUtf8().constData(), nullptr);
    // The file is written only at this call, which also frees the book.
    workbook_close(book);
    return path;
}

std::unique_ptr<platform::Workbook> FakeHost::openWorkbook(const QString &, QString &reason) {
    events << QStringLiteral("open");
    if (openFails) {
        reason = QStringLiteral("文件不是Excel工作簿（xlsx或xls）");
        return nullptr;
    }
    return sheetOf(m_rows, m_first);
}

int FakeHost::confirmYesNo(const QString &text) {
    questions << text;
    if (answers.empty())
        return platform::Dialogs::No;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace importtest
