#pragma once

#include <cstdint>

// The AES-128 block cipher (FIPS-197, ten rounds). Each instance holds its own tables and key
// schedule and is immutable after construction. Blocks are enciphered by table look-ups, or by
// the processor's AES instructions where it has them.
class AES {
public:
    explicit AES(const uint8_t *key16);
    virtual ~AES() = default;

    uint8_t *EncryptBlock(uint8_t *block) const;
    uint8_t *DecryptBlock(uint8_t *block) const;
    // length must be a multiple of 16; any trailing partial block is left untouched.
    uint8_t *EncryptBuffer(uint8_t *buffer, int length) const;
    uint8_t *DecryptBuffer(uint8_t *buffer, int length) const;

    // Whether the instructions may be used where present (tests force the table road); returns
    // the previous setting. The setting is process-wide.
    static bool SetProcessorInstructionsAllowed(bool allowed);
    static bool ProcessorInstructionsInUse();

private:
    template <bool Decrypt> uint8_t *runBuffer(uint8_t *buffer, int length) const;

    uint8_t Sbox[256];
    uint8_t InvSbox[256];
    uint8_t RoundKeys[11][4][4]; // [round][row][column]
    uint32_t EncWords[44];       // round keys as column words (row r in byte r)
    uint32_t DecWords[44];       // the equivalent inverse cipher's keys
    uint8_t BlockKeys[11][16];   // round keys in block byte order
    uint8_t BlockDecKeys[11][16];
};
