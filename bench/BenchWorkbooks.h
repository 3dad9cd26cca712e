// Import workbooks of a real organisation's size for the benchmarks: an .xlsx written by
// libxlsxwriter (shared strings, as spreadsheet programs save them) and its .xls copy made by
// the office program.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <xlsxwriter.h>

namespace bench {

constexpr int kImportColumns = 8;

// One athlete row of an import: texts that repeat (units, sports) and texts that do not.
inline QString importCell(int row, int column) {
    switch (column) {
    case 0:
        return QStringLiteral("运动员%1").arg(row);
    case 1:
        return row % 2 ? QStringLiteral("男") : QStringLiteral("女");
    case 2:
        return QStringLiteral("4401%1").arg(qint64(198001010000LL + row), 14, 10, QChar(u'0'));
    case 3:
        return QStringLiteral("20%1-0%2-1%3").arg(10 + row % 10).arg(1 + row % 9).arg(row % 10);
    case 4:
        return QStringLiteral("市体育运动学校%1队").arg(row % 40);
    case 5:
        return QStringLiteral("田径");
    case 6:
        return QStringLiteral("138%1").arg(row, 8, 10, QChar(u'0'));
    default:
        return QStringLiteral("备注%1").arg(row % 7);
    }
}

// Writes `rows` data rows under a heading row; false when the file could not be written.
inline bool writeImportXlsx(const QString &path, int rows) {
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, "运动员");
    const char *headings[kImportColumns] = {"姓名", "性别", "身份证号", "出生日期",
                                            "单位", "项目", "电话",     "备注"};
    for (int c = 0; c < kImportColumns; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), headings[c], nullptr);
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < kImportColumns; ++c)
            worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c),
                                   importCell(r, c).toUtf8().constData(), nullptr);
    return workbook_close(book) == LXW_NO_ERROR;
}

// The .xls copy of an .xlsx, converted by the office program into `folder`; empty when there is
// no office program or the conversion failed.
inline QString convertToXls(const QString &xlsx, const QString &folder) {
    QProcess office;
    office.start(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + folder + QStringLiteral("/profile"),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("xls"),
         QStringLiteral("--outdir"), folder, xlsx});
    if (!office.waitForFinished(600'000) || office.exitCode() != 0)
        return {};
    const QString xls = QDir(folder).filePath(QFileInfo(xlsx).completeBaseName() + ".xls");
    return QFile::exists(xls) ? xls : QString();
}

} // namespace bench
