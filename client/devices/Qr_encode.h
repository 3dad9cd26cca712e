#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

// A segment of the text encoded in one mode; length counts bytes (two per Kanji character).
enum class QrMode : std::uint8_t { Numeric, Alphanumeric, Byte, Kanji };

struct QrRun {
    QrMode mode;
    int length;
    bool operator==(const QrRun &) const = default;
};

// QR Code model 2 encoder (ISO/IEC 18004): builds one symbol from 8-bit text. One instance per
// drawing; it keeps nothing between calls of Encode.
class CQR_Encode {
public:
    static constexpr int kMaxSymbolSize = 177;
    static constexpr int kMaxDataCodewords = 2956;
    static constexpr int kMaxDataBits = kMaxDataCodewords * 8;
    static constexpr int kMaxRuns = 2956;
    // Mask number that lets the encoder choose the pattern with the lowest penalty.
    static constexpr int kAutoMask = -1;

    // level 0 L, 1 M, 2 Q, 3 H; version 0 = smallest that fits, otherwise the smallest version
    // drawn (a larger one only when allowLarger); maskNumber 0-7 or kAutoMask; length <= 0 means
    // up to the first zero byte. False: empty text, bad arguments, or text too long.
    bool Encode(int level, int version, bool allowLarger, int maskNumber, const char *text,
                int length = 0);

    // Smallest version (at the level kept by Encode) whose capacity holds the text, searching
    // from the version group of `requested` upwards; 0 when none does.
    int FindVersion(int requested, const char *text, int length);

    // Kanji mode reads byte pairs in the Shift JIS ranges as Kanji characters. On by default;
    // text in another double-byte code page (GBK) must switch it off, or scanners would read
    // those pairs as Japanese characters.
    void SetKanjiMode(bool enabled) { m_kanjiMode = enabled; }

    int Level() const { return m_level; }
    int Version() const { return m_version; }
    int MaskNumber() const { return m_maskNumber; }
    int SymbolSize() const { return m_symbolSize; }
    // 1 = dark, 0 = light, after a successful Encode.
    int Modules(int x, int y) const { return m_modules[Index(x, y)] & 1; }
    // Segments of the last successful encoding.
    const std::vector<QrRun> &Runs() const { return m_runs; }
    // Data and error-correction codewords after interleaving.
    const std::vector<std::uint8_t> &Codewords() const { return m_codewords; }
    // The standard's penalty score of the current matrix (rules 1-4).
    int Penalty() const;

private:
    bool EncodeText(int level, int version, bool allowLarger, int maskNumber, const char *text,
                    int length);
    // Segmentation and the data bit stream.
    bool SegmentText(int group, const std::uint8_t *text, int length);
    bool WriteRun(int group, QrRun run, const std::uint8_t *data);
    bool PutBits(int value, int count);
    void FinishDataCodewords(int capacity);
    // Blocks and matrix.
    void BuildCodewords();
    void BuildMatrix();
    void PlaceFunctionPatterns();
    void PlaceFinder(int cx, int cy);
    void PlaceAlignment(int cx, int cy);
    void PlaceFormatInfo(int mask);
    void PlaceVersionInfo();
    void PlaceCodewords();
    void ApplyMask(int mask);
    int ChooseMask();
    void SetFunction(int x, int y, bool dark);
    int Index(int x, int y) const {
        assert(x >= 0 && y >= 0 && x < m_symbolSize && y < m_symbolSize);
        return y * m_symbolSize + x;
    }

    int m_level = 0;
    int m_version = 0;
    int m_maskNumber = 0;
    int m_symbolSize = 0;
    bool m_kanjiMode = true;
    std::vector<QrRun> m_runs;
    std::vector<std::uint8_t> m_bits; // data bit stream, most significant bit first
    int m_bitCount = 0;
    std::vector<std::uint8_t> m_codewords;
    std::vector<std::uint8_t> m_modules; // bit 0 dark, bit 1 function pattern
};
