#include "Qr_encode.h"

#include "Qr_reedsolomon.h"
#include "Qr_tables.h"

#include <algorithm>
#include <cstring>

namespace {

const std::uint8_t *Bytes(const char *text) {
    return reinterpret_cast<const std::uint8_t *>(text);
}

int TextLength(const char *text, int length) {
    if (text == nullptr)
        return 0;
    return length > 0 ? length : static_cast<int>(std::strlen(text));
}

} // namespace

bool CQR_Encode::Encode(int level, int version, bool allowLarger, int maskNumber, const char *text,
                        int length) {
    const bool kanjiMode = m_kanjiMode;
    *this = CQR_Encode();
    m_kanjiMode = kanjiMode;
    if (EncodeText(level, version, allowLarger, maskNumber, text, length))
        return true;
    *this = CQR_Encode(); // a failure leaves no half-built symbol behind
    m_kanjiMode = kanjiMode;
    return false;
}

bool CQR_Encode::EncodeText(int level, int version, bool allowLarger, int maskNumber,
                            const char *text, int length) {
    if (level < 0 || level >= QrTables::kLevelCount || version < 0 ||
        version > QrTables::kMaxVersion || maskNumber < kAutoMask || maskNumber > 7)
        return false;
    m_level = level;
    m_maskNumber = maskNumber;
    length = TextLength(text, length);
    if (length == 0)
        return false;
    const int fitting = FindVersion(version, text, length);
    if (fitting == 0 || (fitting > version && version != 0 && !allowLarger))
        return false;
    m_version = std::max(fitting, version);
    if (!SegmentText(QrTables::VersionGroup(m_version), Bytes(text), length))
        return false;
    FinishDataCodewords(QrTables::DataCodewords(m_version, m_level));
    BuildCodewords();
    BuildMatrix();
    return true;
}

int CQR_Encode::FindVersion(int requested, const char *text, int length) {
    length = TextLength(text, length);
    for (int group = QrTables::VersionGroup(requested); group < 3; ++group) {
        if (!SegmentText(group, Bytes(text), length))
            continue;
        const int needed = (m_bitCount + 7) / 8;
        for (int v = QrTables::GroupFirstVersion(group); v <= QrTables::GroupLastVersion(group);
             ++v) {
            if (QrTables::DataCodewords(v, m_level) >= needed)
                return v;
        }
    }
    return 0;
}

// Terminator, zero bits to the byte boundary, then the alternating pad codewords.
void CQR_Encode::FinishDataCodewords(int capacity) {
    PutBits(0, std::min(4, capacity * 8 - m_bitCount));
    m_bitCount = static_cast<int>(m_bits.size()) * 8;
    for (bool first = true; static_cast<int>(m_bits.size()) < capacity; first = !first)
        m_bits.push_back(first ? 0xEC : 0x11);
    m_bitCount = capacity * 8;
}

// Splits the data codewords into the version's blocks, appends each block's error correction
// and interleaves them codeword by codeword.
void CQR_Encode::BuildCodewords() {
    const QrTables::EcBlocks eb = QrTables::Blocks(m_version, m_level);
    const int dataTotal = QrTables::DataCodewords(m_version, m_level);
    const int shortData = dataTotal / eb.blockCount;
    const int longBlocks = dataTotal % eb.blockCount;
    std::vector<std::vector<std::uint8_t>> data, ec;
    int offset = 0;
    for (int b = 0; b < eb.blockCount; ++b) {
        const int n = shortData + (b >= eb.blockCount - longBlocks ? 1 : 0);
        data.emplace_back(m_bits.begin() + offset, m_bits.begin() + offset + n);
        ec.push_back(QrReedSolomon::Codewords(data.back(), eb.ecPerBlock));
        offset += n;
    }
    m_codewords.clear();
    for (int i = 0; i <= shortData; ++i) {
        for (const auto &block : data) {
            if (i < static_cast<int>(block.size()))
                m_codewords.push_back(block[i]);
        }
    }
    for (int i = 0; i < eb.ecPerBlock; ++i) {
        for (const auto &block : ec)
            m_codewords.push_back(block[i]);
    }
}
