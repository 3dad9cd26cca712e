/*
 * Judges raw bytes without changing them, by a trial UTF-8 decode or by comparing byte values.
 */
#include "platform/TextEncoding.h"

#include <QStringDecoder>

#include <algorithm>

namespace platform {
bool isValidUtf8(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: building the QString does the work, so hasError() tells nothing before it.
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

bool isPlainAscii(const QByteArray &bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

} // namespace platform
