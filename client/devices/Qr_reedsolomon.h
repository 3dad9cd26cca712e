#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Reed-Solomon error correction over GF(256) with the field polynomial x^8 + x^4 + x^3 + x^2 + 1,
// as QR codes use it.
namespace QrReedSolomon {

// Multiplication in the field.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b);

// The ecCount error-correction codewords of one block of data codewords.
std::vector<std::uint8_t> Codewords(std::span<const std::uint8_t> data, int ecCount);

} // namespace QrReedSolomon
