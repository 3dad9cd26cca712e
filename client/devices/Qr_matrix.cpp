// Building the module matrix: function patterns, codeword placement, masking, format and
// version information.
#include "Qr_encode.h"

#include "Qr_tables.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace {

constexpr std::uint8_t kDark = 1;
constexpr std::uint8_t kFunction = 2;

// Format information bits of the levels L, M, Q, H.
constexpr std::array<int, 4> kLevelFormatBits = {0b01, 0b00, 0b11, 0b10};

bool MaskInverts(int mask, int x, int y) {
    switch (mask) {
    case 0:
        return (x + y) % 2 == 0;
    case 1:
        return y % 2 == 0;
    case 2:
        return x % 3 == 0;
    case 3:
        return (x + y) % 3 == 0;
    case 4:
        return (x / 3 + y / 2) % 2 == 0;
    case 5:
        return x * y % 2 + x * y % 3 == 0;
    case 6:
        return (x * y % 2 + x * y % 3) % 2 == 0;
    default:
        return ((x + y) % 2 + x * y % 3) % 2 == 0;
    }
}

// data followed by the remainder of its division by the BCH generator.
int BchCode(int data, int generator, int generatorDegree) {
    int rem = data;
    for (int i = 0; i < generatorDegree; ++i)
        rem = (rem << 1) ^ (((rem >> (generatorDegree - 1)) & 1) * generator);
    return (data << generatorDegree) | (rem & ((1 << generatorDegree) - 1));
}

} // namespace

void CQR_Encode::SetFunction(int x, int y, bool dark) {
    m_modules[Index(x, y)] = kFunction | (dark ? kDark : 0);
}

void CQR_Encode::BuildMatrix() {
    m_symbolSize = m_version * 4 + 17;
    m_modules.assign(static_cast<std::size_t>(m_symbolSize) * m_symbolSize, 0);
    PlaceFunctionPatterns();
    PlaceCodewords();
    if (m_maskNumber == kAutoMask)
        m_maskNumber = ChooseMask();
    ApplyMask(m_maskNumber);
    PlaceFormatInfo(m_maskNumber);
}

void CQR_Encode::PlaceFunctionPatterns() {
    const int n = m_symbolSize;
    for (int i = 0; i < n; ++i) {
        SetFunction(6, i, i % 2 == 0);
        SetFunction(i, 6, i % 2 == 0);
    }
    PlaceFinder(3, 3);
    PlaceFinder(n - 4, 3);
    PlaceFinder(3, n - 4);
    const auto centres = QrTables::AlignmentCentres(m_version);
    const int last = static_cast<int>(centres.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        for (int j = 0; j <= last; ++j) {
            const bool onFinder =
                (i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0);
            if (!onFinder)
                PlaceAlignment(centres[i], centres[j]);
        }
    }
    PlaceFormatInfo(0); // reserves the format areas; the real bits follow the mask
    PlaceVersionInfo();
}

// Finder with its separator: rings at Chebyshev distance 0-1 and 3 dark, 2 and 4 light.
void CQR_Encode::PlaceFinder(int cx, int cy) {
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (x < 0 || y < 0 || x >= m_symbolSize || y >= m_symbolSize)
                continue;
            const int dist = std::max(std::abs(dx), std::abs(dy));
            SetFunction(x, y, dist != 2 && dist != 4);
        }
    }
}

void CQR_Encode::PlaceAlignment(int cx, int cy) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            SetFunction(cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
    }
}

void CQR_Encode::PlaceFormatInfo(int mask) {
    const int data = (kLevelFormatBits[m_level] << 3) | mask;
    const int bits = BchCode(data, 0x537, 10) ^ 0x5412;
    const auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };
    const int n = m_symbolSize;
    for (int i = 0; i <= 5; ++i)
        SetFunction(8, i, bit(i));
    SetFunction(8, 7, bit(6));
    SetFunction(8, 8, bit(7));
    SetFunction(7, 8, bit(8));
    for (int i = 9; i < 15; ++i)
        SetFunction(14 - i, 8, bit(i));
    for (int i = 0; i < 8; ++i)
        SetFunction(n - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i)
        SetFunction(8, n - 15 + i, bit(i));
    SetFunction(8, n - 8, true); // the dark module
}

void CQR_Encode::PlaceVersionInfo() {
    if (m_version < 7)
        return;
    const int bits = BchCode(m_version, 0x1F25, 12);
    for (int i = 0; i < 18; ++i) {
        const bool dark = ((bits >> i) & 1) != 0;
        const int a = m_symbolSize - 11 + i % 3, b = i / 3;
        SetFunction(a, b, dark);
        SetFunction(b, a, dark);
    }
}

// Codewords go in two-module columns from the right, upwards and downwards in turn, skipping the
// vertical timing column and every function module; remainder bits stay light.
void CQR_Encode::PlaceCodewords() {
    const int n = m_symbolSize;
    const int totalBits = static_cast<int>(m_codewords.size()) * 8;
    int i = 0;
    for (int right = n - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;
        const bool upward = ((right + 1) & 2) == 0;
        for (int vert = 0; vert < n; ++vert) {
            const int y = upward ? n - 1 - vert : vert;
            for (int x = right; x >= right - 1; --x) {
                std::uint8_t &cell = m_modules[Index(x, y)];
                if ((cell & kFunction) || i >= totalBits)
                    continue;
                if ((m_codewords[i >> 3] >> (7 - (i & 7))) & 1)
                    cell |= kDark;
                ++i;
            }
        }
    }
}

void CQR_Encode::ApplyMask(int mask) {
    for (int y = 0; y < m_symbolSize; ++y) {
        for (int x = 0; x < m_symbolSize; ++x) {
            std::uint8_t &cell = m_modules[Index(x, y)];
            if (!(cell & kFunction) && MaskInverts(mask, x, y))
                cell ^= kDark;
        }
    }
}

int CQR_Encode::ChooseMask() {
    int best = 0, bestPenalty = INT_MAX;
    for (int mask = 0; mask < 8; ++mask) {
        ApplyMask(mask);
        PlaceFormatInfo(mask);
        const int penalty = Penalty();
        if (penalty < bestPenalty) {
            best = mask;
            bestPenalty = penalty;
        }
        ApplyMask(mask); // masking twice restores the data modules
    }
    return best;
}
