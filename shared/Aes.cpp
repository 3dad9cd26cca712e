/*
 * Encrypts and decrypts 16-byte blocks in place with AES-128, each block on its own with no
 * chaining. The constructor expands the key once into every form needed later: rows and columns,
 * column words for the look-up tables, and byte blocks for the processor instructions. The public
 * calls all end in runBuffer, which chooses between the two roads on each call. Apart from the
 * look-up tables, built once and then only read, the state shared between instances is one atomic
 * switch, so const calls on different buffers can run side by side.
 */
#include "shared/Aes.h"

#include <atomic>
#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

const uint8_t kSbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

// Must stay the exact inverse of kSbox. Besides the last decryption round, the DecWords set-up
// depends on it, because there an Sbox look-up has to cancel the inverse S-box built into td.
const uint8_t kInvSbox[256] = {
    0x52, 0x09, 0x6a, 0xd5, 0x30, 0x36, 0xa5, 0x38, 0xbf, 0x40, 0xa3, 0x9e, 0x81, 0xf3, 0xd7, 0xfb,
    0x7c, 0xe3, 0x39, 0x82, 0x9b, 0x2f, 0xff, 0x87, 0x34, 0x8e, 0x43, 0x44, 0xc4, 0xde, 0xe9, 0xcb,
    0x54, 0x7b, 0x94, 0x32, 0xa6, 0xc2, 0x23, 0x3d, 0xee, 0x4c, 0x95, 0x0b, 0x42, 0xfa, 0xc3, 0x4e,
    0x08, 0x2e, 0xa1, 0x66, 0x28, 0xd9, 0x24, 0xb2, 0x76, 0x5b, 0xa2, 0x49, 0x6d, 0x8b, 0xd1, 0x25,
    0x72, 0xf8, 0xf6, 0x64, 0x86, 0x68, 0x98, 0x16, 0xd4, 0xa4, 0x5c, 0xcc, 0x5d, 0x65, 0xb6, 0x92,
    0x6c, 0x70, 0x48, 0x50, 0xfd, 0xed, 0xb9, 0xda, 0x5e, 0x15, 0x46, 0x57, 0xa7, 0x8d, 0x9d, 0x84,
    0x90, 0xd8, 0xab, 0x00, 0x8c, 0xbc, 0xd3, 0x0a, 0xf7, 0xe4, 0x58, 0x05, 0xb8, 0xb3, 0x45, 0x06,
    0xd0, 0x2c, 0x1e, 0x8f, 0xca, 0x3f, 0x0f, 0x02, 0xc1, 0xaf, 0xbd, 0x03, 0x01, 0x13, 0x8a, 0x6b,
    0x3a, 0x91, 0x11, 0x41, 0x4f, 0x67, 0xdc, 0xea, 0x97, 0xf2, 0xcf, 0xce, 0xf0, 0xb4, 0xe6, 0x73,
    0x96, 0xac, 0x74, 0x22, 0xe7, 0xad, 0x35, 0x85, 0xe2, 0xf9, 0x37, 0xe8, 0x1c, 0x75, 0xdf, 0x6e,
    0x47, 0xf1, 0x1a, 0x71, 0x1d, 0x29, 0xc5, 0x89, 0x6f, 0xb7, 0x62, 0x0e, 0xaa, 0x18, 0xbe, 0x1b,
    0xfc, 0x56, 0x3e, 0x4b, 0xc6, 0xd2, 0x79, 0x20, 0x9a, 0xdb, 0xc0, 0xfe, 0x78, 0xcd, 0x5a, 0xf4,
    0x1f, 0xdd, 0xa8, 0x33, 0x88, 0x07, 0xc7, 0x31, 0xb1, 0x12, 0x10, 0x59, 0x27, 0x80, 0xec, 0x5f,
    0x60, 0x51, 0x7f, 0xa9, 0x19, 0xb5, 0x4a, 0x0d, 0x2d, 0xe5, 0x7a, 0x9f, 0x93, 0xc9, 0x9c, 0xef,
    0xa0, 0xe0, 0x3b, 0x4d, 0xae, 0x2a, 0xf5, 0xb0, 0xc8, 0xeb, 0xbb, 0x3c, 0x83, 0x53, 0x99, 0x61,
    0x17, 0x2b, 0x04, 0x7e, 0xba, 0x77, 0xd6, 0x26, 0xe1, 0x69, 0x14, 0x63, 0x55, 0x21, 0x0c, 0x7d,
};

// Indexed by round number, so entry 0 is a filler: the key expansion starts at round 1. Each later
// entry doubles the one before in the AES field, which is why 0x80 is followed by 0x1b.
const uint8_t kRcon[11] = {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36};

// Multiplies in the AES byte field by shift and add, where adding is XOR. For gmul(0x80, 3), bit 0
// of the factor gives product 0x80, b doubles to 0x1b, and the next bit gives 0x80 ^ 0x1b = 0x9b.
uint8_t gmul(uint8_t b, uint8_t factor) {
    uint8_t product = 0;
    for (; factor; factor >>= 1) {
        if (factor & 1)
            product ^= b;
        // The cast drops the bit shifted out at the top, and XOR with 0x1b reduces the value back
        // into the field.
        b = uint8_t((b << 1) ^ ((b & 0x80) ? 0x1b : 0));
    }
    return product;
}

// One round as table look-ups: a column word holds rows 0..3 in bytes 0..3, and Te0[x] is the
// S-box value of x already multiplied by the mix-columns column {2,1,1,3}; the other rows are
// the same table rotated. Td0 does the same for the inverse cipher with {14,9,13,11}.
struct Tables {
    uint32_t te[4][256];
    uint32_t td[4][256];
    Tables() {
        for (int x = 0; x < 256; ++x) {
            const uint8_t s = kSbox[x], v = kInvSbox[x];
            // For x = 0 the S-box value is 0x63, its double 0xc6 and its triple 0xa5, so e is
            // 0xa56363c6. Rotating by 8 gives 0x6363c6a5, the share of a row 1 byte.
            const uint32_t e = uint32_t(gmul(s, 2)) | uint32_t(s) << 8 | uint32_t(s) << 16 |
                               uint32_t(gmul(s, 3)) << 24;
            const uint32_t d = uint32_t(gmul(v, 14)) | uint32_t(gmul(v, 9)) << 8 |
                               uint32_t(gmul(v, 13)) << 16 | uint32_t(gmul(v, 11)) << 24;
            for (int r = 0; r < 4; ++r) {
                te[r][x] = std::rotl(e, 8 * r);
                td[r][x] = std::rotl(d, 8 * r);
            }
        }
    }
};

// A function-local static is built on the first call and its initialisation is thread-safe. The
// AES constructor already calls this, so the first instance pays for the tables and not the first
// buffer.
const Tables &tables() {
    static const Tables t;
    return t;
}

// Assembling the word byte by byte keeps row 0 in the low byte whatever the machine's byte order,
// and needs no alignment of p. storeColumn must mirror this layout.
uint32_t loadColumn(const uint8_t *p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void storeColumn(uint8_t *p, uint32_t w) {
    p[0] = uint8_t(w);
    p[1] = uint8_t(w >> 8);
    p[2] = uint8_t(w >> 16);
    p[3] = uint8_t(w >> 24);
}

uint8_t byteOf(uint32_t w, int row) {
    return uint8_t(w >> (8 * row));
}

// One block through the ten rounds of the tables. Row r of a new column c comes from column
// c + Shift * r: Shift 1 is the row shift of the cipher, 3 the inverse shift of the inverse
// cipher. `round` holds the round tables, `last` the S-box of the last round.
template <int Shift>
void tableBlock(uint8_t *block, const uint32_t *k, const uint32_t (&round)[4][256],
                const uint8_t *last) {
    // The mask wraps around the four columns. With Shift 1, row 2 of column 3 comes from column (3
    // + 2) & 3 = 1; with Shift 3, row 1 of column 0 comes from column 3.
    const auto from = [](int c, int r) { return (c + Shift * r) & 3; };
    uint32_t s[4], n[4];
    for (int c = 0; c < 4; ++c)
        s[c] = loadColumn(block + 4 * c) ^ k[c];
    // Nine full rounds. Each new column reads bytes from all four old ones, so results gather in n
    // and are copied back only when the round is complete; writing into s directly would feed new
    // bytes into the same round.
    for (int i = 1; i < 10; ++i) {
        k += 4;
        for (int c = 0; c < 4; ++c)
            n[c] = round[0][byteOf(s[c], 0)] ^ round[1][byteOf(s[from(c, 1)], 1)] ^
                   round[2][byteOf(s[from(c, 2)], 2)] ^ round[3][byteOf(s[from(c, 3)], 3)] ^ k[c];
        std::memcpy(s, n, sizeof s);
    }
    // The last round has no column mixing, so it uses the plain S-box bytes instead of the round
    // tables.
    k += 4;
    for (int c = 0; c < 4; ++c)
        storeColumn(block + 4 * c, (uint32_t(last[byteOf(s[c], 0)]) |
                                    uint32_t(last[byteOf(s[from(c, 1)], 1)]) << 8 |
                                    uint32_t(last[byteOf(s[from(c, 2)], 2)]) << 16 |
                                    uint32_t(last[byteOf(s[from(c, 3)], 3)]) << 24) ^
                                       k[c]);
}

// Read once for each buffer, so a change takes effect from the next call and never in the middle
// of a buffer.
std::atomic<bool> gProcessorAllowed{true};

bool processorHasAes() {
#if defined(__x86_64__) || defined(__i386__)
    // The processor is asked once and the answer kept. SSE2 is checked as well because the loads,
    // stores and XORs around the AES instructions need it.
    static const bool has = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
    return has;
#else
    return false;
#endif
}

#if defined(__x86_64__) || defined(__i386__)
#define ARENA_AES_NI 1
// The target attribute lets these functions use AES instructions without building the whole
// program for them. They may therefore run only after processorHasAes() has returned true;
// elsewhere the processor would stop on an illegal instruction.
template <bool Decrypt>
__attribute__((target("aes,sse2"))) inline __m128i niRound(__m128i x, __m128i key) {
    if constexpr (Decrypt)
        return _mm_aesdec_si128(x, key);
    else
        return _mm_aesenc_si128(x, key);
}

template <bool Decrypt>
__attribute__((target("aes,sse2"))) inline __m128i niLastRound(__m128i x, __m128i key) {
    if constexpr (Decrypt)
        return _mm_aesdeclast_si128(x, key);
    else
        return _mm_aesenclast_si128(x, key);
}

// Four blocks at a time keep the unit's pipeline full: ECB blocks are independent.
template <bool Decrypt>
__attribute__((target("aes,sse2"))) void niRun(const uint8_t (*keys)[16], uint8_t *data,
                                               int blocks) {
    // The key arrays are plain bytes with no promised 16-byte alignment, hence the unaligned loads
    // here and for the data.
    __m128i k[11];
    for (int r = 0; r < 11; ++r)
        k[r] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(keys[r]));
    int b = 0;
    for (; b + 4 <= blocks; b += 4) {
        __m128i *p = reinterpret_cast<__m128i *>(data + 16 * b);
        __m128i x[4];
        for (int i = 0; i < 4; ++i)
            x[i] = _mm_xor_si128(_mm_loadu_si128(p + i), k[0]);
        for (int r = 1; r < 10; ++r)
            for (int i = 0; i < 4; ++i)
                x[i] = niRound<Decrypt>(x[i], k[r]);
        for (int i = 0; i < 4; ++i)
            _mm_storeu_si128(p + i, niLastRound<Decrypt>(x[i], k[10]));
    }
    // Takes the blocks left over from the groups of four: with 7 blocks the loop above does 0 to 3
    // and this one 4 to 6.
    for (; b < blocks; ++b) {
        __m128i *p = reinterpret_cast<__m128i *>(data + 16 * b);
        __m128i x = _mm_xor_si128(_mm_loadu_si128(p), k[0]);
        for (int r = 1; r < 10; ++r)
            x = niRound<Decrypt>(x, k[r]);
        _mm_storeu_si128(p, niLastRound<Decrypt>(x, k[10]));
    }
}

// The decryption keys of the instructions: the encryption keys backwards, the inner ones put
// through the inverse column mixing.
__attribute__((target("aes,sse2"))) void niInverseKeys(const uint8_t (*enc)[16],
                                                       uint8_t (*dec)[16]) {
    for (int r = 0; r <= 10; ++r) {
        __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i *>(enc[10 - r]));
        // The first and last keys stay as they are because no column mixing happens in the steps
        // that use them.
        if (r != 0 && r != 10)
            k = _mm_aesimc_si128(k);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dec[r]), k);
    }
}
#endif

} // namespace

// The exchange sets the new value and fetches the old one in a single atomic step, so a caller can
// put back what it replaced.
bool AES::SetProcessorInstructionsAllowed(bool allowed) {
    return gProcessorAllowed.exchange(allowed);
}

// Both conditions must hold: allowing the instructions on a processor without them still leaves
// the tables in use.
bool AES::ProcessorInstructionsInUse() {
    return gProcessorAllowed.load() && processorHasAes();
}

// Reads exactly 16 bytes from key16 and keeps no pointer to it.
AES::AES(const uint8_t *key16) {
    std::memcpy(Sbox, kSbox, sizeof Sbox);
    std::memcpy(InvSbox, kInvSbox, sizeof InvSbox);
    // Key bytes fill the state column by column: byte 5 goes to row 1, column 1.
    for (int i = 0; i < 16; ++i)
        RoundKeys[0][i % 4][i / 4] = key16[i];
    for (int round = 1; round <= 10; ++round) {
        // Columns must be made in ascending order, since each one after the first reads its left
        // neighbour in the same round key. Column 0 reads column 3 of the previous round instead.
        for (int c = 0; c < 4; ++c) {
            uint8_t word[4];
            for (int r = 0; r < 4; ++r)
                word[r] = c == 0 ? RoundKeys[round - 1][r][3] : RoundKeys[round][r][c - 1];
            if (c == 0) {
                // Kept aside because the rotation below overwrites word[0] before its value is
                // needed for word[3].
                const uint8_t first = word[0];
                for (int r = 0; r < 3; ++r)
                    word[r] = Sbox[word[r + 1]];
                word[3] = Sbox[first];
                word[0] ^= kRcon[round];
            }
            for (int r = 0; r < 4; ++r)
                RoundKeys[round][r][c] = word[r] ^ RoundKeys[round - 1][r][c];
        }
    }
    // The same schedule as column words for the tables, and as blocks for the instructions.
    const Tables &t = tables();
    for (int round = 0; round <= 10; ++round) {
        for (int c = 0; c < 4; ++c) {
            uint32_t w = 0;
            for (int r = 0; r < 4; ++r) {
                w |= uint32_t(RoundKeys[round][r][c]) << (8 * r);
                BlockKeys[round][4 * c + r] = RoundKeys[round][r][c];
            }
            EncWords[4 * round + c] = w;
        }
    }
    // Equivalent inverse cipher: round keys in reverse order, inner ones inverse-mixed (the
    // S-box look-up cancels the inverse S-box inside Td).
    for (int round = 0; round <= 10; ++round) {
        for (int c = 0; c < 4; ++c) {
            // Round 0 takes words 40 to 43 of EncWords and round 10 takes words 0 to 3.
            const uint32_t w = EncWords[4 * (10 - round) + c];
            DecWords[4 * round + c] = round == 0 || round == 10 ? w
                                                                : t.td[0][Sbox[byteOf(w, 0)]] ^
                                                                      t.td[1][Sbox[byteOf(w, 1)]] ^
                                                                      t.td[2][Sbox[byteOf(w, 2)]] ^
                                                                      t.td[3][Sbox[byteOf(w, 3)]];
        }
    }
#ifdef ARENA_AES_NI
    // Tests the processor and not the switch, so an instance made while the instructions are
    // forbidden still has its decryption keys if they are allowed later.
    if (processorHasAes())
        niInverseKeys(BlockKeys, BlockDecKeys);
#endif
}

uint8_t *AES::EncryptBlock(uint8_t *block) const {
    return EncryptBuffer(block, 16);
}

uint8_t *AES::DecryptBlock(uint8_t *block) const {
    return DecryptBuffer(block, 16);
}

// The table road runs one block at a time; the instructions take the whole buffer.
template <bool Decrypt> uint8_t *AES::runBuffer(uint8_t *buffer, int length) const {
    // Zero or negative lengths give no blocks; a length of 40 gives 2 and leaves the last 8 bytes
    // alone.
    const int blocks = length > 0 ? length / 16 : 0;
#ifdef ARENA_AES_NI
    // Both key forms are ready and both roads give the same bytes, so the choice may differ from
    // one call to the next, even between encrypting and decrypting the same data.
    if (ProcessorInstructionsInUse()) {
        niRun<Decrypt>(Decrypt ? BlockDecKeys : BlockKeys, buffer, blocks);
        return buffer;
    }
#endif
    const Tables &t = tables();
    for (int b = 0; b < blocks; ++b) {
        if constexpr (Decrypt)
            tableBlock<3>(buffer + 16 * b, DecWords, t.td, InvSbox);
        else
            tableBlock<1>(buffer + 16 * b, EncWords, t.te, Sbox);
    }
    return buffer;
}

uint8_t *AES::EncryptBuffer(uint8_t *buffer, int length) const {
    return runBuffer<false>(buffer, length);
}

uint8_t *AES::DecryptBuffer(uint8_t *buffer, int length) const {
    return runBuffer<true>(buffer, length);
}
