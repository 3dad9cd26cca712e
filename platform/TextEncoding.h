#pragma once
// Byte-level text encodings met at the edge: files written by Windows programs in the Chinese
// code page (GBK, code page 936) and UTF-8 files. Qt 6 has no GBK codec, so glibc iconv does it.

#include <QByteArray>
#include <QString>

namespace platform {

// Decodes GBK bytes. GB18030 is used underneath: it is a superset of GBK with identical one- and
// two-byte sequences, so every GBK file decodes the same. A byte that starts no valid sequence
// becomes U+FFFD, so nothing stops the rest of the text.
QString decodeGbk(const QByteArray &bytes);

// Encodes to GBK. Characters that GBK lacks come out as GB18030 four-byte sequences rather than
// being lost.
QByteArray encodeGbk(const QString &text);

// True when the bytes are well-formed UTF-8 (pure ASCII is well-formed).
bool isValidUtf8(const QByteArray &bytes);

} // namespace platform
