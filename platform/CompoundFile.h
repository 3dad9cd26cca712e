#pragma once
// Just enough of the compound file format (the container of .xls files) to take one stream out:
// the sector tables, the directory and the mini stream. Broken links end a chain instead of
// looping, and nothing is read outside the file.

#include <QByteArray>
#include <QStringList>

namespace platform {

// The first stream whose name is one of `names`, or empty when there is none or `file` is no
// compound file.
QByteArray compoundFileStream(const QByteArray &file, const QStringList &names);

// Little-endian unsigned value of `width` (1 to 4) bytes at `at`; all ones when it lies outside.
quint32 littleEndian(const QByteArray &bytes, qint64 at, int width);

} // namespace platform
