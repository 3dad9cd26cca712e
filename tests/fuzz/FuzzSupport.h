#pragma once
// Helpers of the fuzz targets: each target defines LLVMFuzzerTestOneInput and gets built twice,
// with libFuzzer (scripts/fuzz.sh) and as a plain program that replays a corpus (CTest, label
// "fuzz"; replay_main.cpp).

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input after its first byte, split at NUL bytes into UTF-8 texts; missing ones are empty.
struct TextParts {
    QList<QByteArray> parts;
    QString operator[](int i) const { return QString::fromUtf8(parts.value(i)); }
};
inline TextParts textParts(const uint8_t *data, size_t size) {
    return {bytes(data + 1, size - 1).split('\0')};
}

// The input written to a file of this process (named with `suffix`), for readers that open
// files by name. The file is reused by every input.
QString inputFile(const QByteArray &input, const char *suffix);

// A second file of this process, for what a target writes itself.
QString scratchFile(const char *suffix);

// Creates the offscreen GUI application once: text layout needs fonts.
void ensureGuiApplication();

// Ends the run as a finding: a broken promise of the reader, not a crash of its own.
[[noreturn]] void broken(const char *what);

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
