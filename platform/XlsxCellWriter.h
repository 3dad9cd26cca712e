#pragma once
// Writing texts into the active sheet of an .xlsx package in place: each text becomes an
// inline-string cell inserted into the sheet's XML in row and column order (an existing cell at
// that place is replaced, keeping its style); every other entry of the package is copied
// unchanged, byte for byte. The package is written to a temporary file beside it and renamed
// over the original only when complete, so a failure leaves the file as it was.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace platform {

struct CellWrite {
    int row = 0;    // from 1
    int column = 0; // from 1
    QString text;
};

// The deflate level of the rewritten sheet: zlib's usual one (the zip library's own default is
// the slowest level, many times the time for a file a few tenths of a percent smaller).
constexpr int kSheetDeflateLevel = 6;

bool writeXlsxCells(const QString &fileName, const QList<CellWrite> &cells, QString &reason);

// The sheet part with the cells inserted; nothing when the part cannot be edited safely.
std::optional<QByteArray> insertInlineCells(const QByteArray &sheetXml,
                                            const QList<CellWrite> &cells, QString &reason);

// "A1" style reference of a cell.
QString cellReference(int row, int column);

} // namespace platform
