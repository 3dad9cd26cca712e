#pragma once
// Byte-level text encodings met at the edge: files written by Windows programs in the Chinese
// code page (GBK, code page 936) and UTF-8 files. Qt 6 has no GBK codec, so glibc iconv does it.

#include <QByteArray>
#include <QString>

namespace platform {

// True when the bytes are well-formed UTF-8 (pure ASCII is well-formed).
bool isValidUtf8(const QByteArray &bytes);
// True when every byte is below 0x80: such a text reads the same in UTF-8 and in GBK.
bool isPlainAscii(const QByteArray &bytes);

} // namespace platform
