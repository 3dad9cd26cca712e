#pragma once
// The string forms of BIFF records: the shared string table, whose strings may run on through
// CONTINUE records (each run-on of characters starts with a fresh flags byte), and the plain
// strings of LABEL, STRING, FORMAT and BOUNDSHEET records.

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// A record's data followed by its CONTINUE records' data, with the places where each one starts.
struct ContinuedData {
    QByteArray data;
    QList<qsizetype> starts;
};

// The strings of an SST record; stops at the first string that runs past the data.
QList<QString> readSharedStringTable(const ContinuedData &sst);

// Characters stored as 8-bit (code page) or, with `wide`, UTF-16LE; empty when they do not fit
// before `end`. 8-bit BIFF8 characters are the low bytes of UTF-16 (Latin-1); BIFF5 ones are in
// the workbook's code page, where 936 (GBK) is decoded as such and others as Latin-1.
QString biffChars(const QByteArray &bytes, qsizetype at, qsizetype count, bool wide, qsizetype end,
                  int codePage = 1252);

} // namespace platform
