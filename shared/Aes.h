#pragma once

#include <cstdint>

// The AES-128 block cipher (FIPS-197, ten rounds). Each instance holds its own tables and key
// schedule and is immutable after construction.
class AES {
public:
    explicit AES(const uint8_t *key16);
    virtual ~AES() = default;

    uint8_t *EncryptBlock(uint8_t *block) const;
    uint8_t *DecryptBlock(uint8_t *block) const;
    // length must be a multiple of 16; any trailing partial block is left untouched.
    uint8_t *EncryptBuffer(uint8_t *buffer, int length) const;
    uint8_t *DecryptBuffer(uint8_t *buffer, int length) const;

private:
    uint8_t Sbox[256];
    uint8_t InvSbox[256];
    uint8_t RoundKeys[11][4][4]; // [round][row][column]
};
