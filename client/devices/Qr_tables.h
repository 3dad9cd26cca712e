#pragma once

#include <array>
#include <cstdint>
#include <span>

// The symbol tables of QR Code model 2, held as data so that the encoder reads them instead of
// branching on versions.
namespace QrTables {

inline constexpr int kMinVersion = 1;
inline constexpr int kMaxVersion = 40;
inline constexpr int kLevelCount = 4; // 0 L, 1 M, 2 Q, 3 H

// Error-correction blocks of one version at one level: every block carries the same number of
// error-correction codewords; the blocks of the second group hold one data codeword more.
struct EcBlocks {
    int ecPerBlock;
    int blockCount;
};

int TotalCodewords(int version);
EcBlocks Blocks(int version, int level);
int DataCodewords(int version, int level);
// Centre coordinates of the alignment patterns along one axis; empty for version 1.
std::span<const std::uint8_t> AlignmentCentres(int version);

// The three version groups that share their character-count widths.
int VersionGroup(int version); // 0: 1-9, 1: 10-26, 2: 27-40
int GroupFirstVersion(int group);
int GroupLastVersion(int group);

} // namespace QrTables
