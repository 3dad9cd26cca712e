#include "ExcelRows.h"

#include "shared/vrs/Vrs_workbook.h"

#include <QFile>
#include <QFileInfo>

// The reading itself is the results-service client's (shared/vrs), so that the data module and
// the uploads read a competition workbook alike; this puts the rows into any engine.

namespace {

// True when the file's content is a format the workbook readers know: a zip package
// (.xlsx) or a compound document (.xls). An unreadable file is left to the reader.
bool hasWorkbookReader(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = file.read(8);
    return head.startsWith("PK\x03\x04") || head == QByteArray::fromHex("D0CF11E0A1B11AE1");
}

int fail(TInterfaceFunc &engine, int code, const QString &message) {
    engine.SetLastError(code, message);
    return code;
}

void call(const TWorkCallback &callback) {
    if (callback)
        callback();
}

} // namespace

int LoadExcelRows(TInterfaceFunc &engine, const QString &fileName, const QString &titles,
                  const QString &keys) {
    engine.ResultKind = 9;
    engine.RowsDecoded = false;
    std::vector<VrsHeaderItem> items;
    if (!parseHeaderMap(titles, keys, items))
        return fail(engine, InterfaceErrorCodes::ImportTitleCount,
                    QString::fromUtf8(VrsReaderTexts::TitleCount));
    if (!hasWorkbookReader(fileName))
        return fail(engine, InterfaceErrorCodes::NoSignKey,
                    QFileInfo(fileName).fileName() +
                        QStringLiteral(",不是可以读取的Excel文件，请另存为xlsx或xls格式！"));
    VrsWorkbookOpen opened = vrsPlatformWorkbookOpener()(fileName);
    if (opened.code != 0 || !opened.sheet)
        return fail(engine, opened.code ? opened.code : InterfaceErrorCodes::ImportOpenFailed,
                    opened.errorText);

    call(engine.WorkStartCallback);
    VrsRowsRead read = readWorkbookRows(*opened.sheet, std::move(items), engine.ProgressCallback);
    if (read.code == 0)
        engine.SetImportedRows(std::move(read.rows));
    else if (read.code == InterfaceErrorCodes::ImportCellEmpty)
        engine.CloseQuery(); // the rows read before the faulty one are not kept
    call(engine.WorkEndCallback);
    return read.code == 0 ? 0 : fail(engine, read.code, read.errorText);
}
