#include "Qr_reedsolomon.h"

#include <array>
#include <cassert>

namespace QrReedSolomon {
namespace {

constexpr int kFieldPolynomial = 0x11D;

struct FieldTables {
    std::array<std::uint8_t, 255> exp{};
    std::array<std::uint8_t, 256> log{};
};

constexpr FieldTables MakeTables() {
    FieldTables t;
    int value = 1;
    for (int i = 0; i < 255; ++i) {
        t.exp[i] = static_cast<std::uint8_t>(value);
        t.log[value] = static_cast<std::uint8_t>(i);
        value <<= 1;
        if (value & 0x100)
            value ^= kFieldPolynomial;
    }
    return t;
}

constexpr FieldTables kTables = MakeTables();

// Generator polynomial (x - a^0)(x - a^1)...(x - a^(degree-1)), highest coefficient (always 1)
// left out, coefficients from the highest remaining power down.
std::vector<std::uint8_t> Generator(int degree) {
    std::vector<std::uint8_t> g(degree, 0);
    g[degree - 1] = 1;
    std::uint8_t root = 1;
    for (int i = 0; i < degree; ++i) {
        for (int j = 0; j < degree; ++j) {
            g[j] = Multiply(g[j], root);
            if (j + 1 < degree)
                g[j] ^= g[j + 1];
        }
        root = Multiply(root, 2);
    }
    return g;
}

} // namespace

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    if (a == 0 || b == 0)
        return 0;
    return kTables.exp[(kTables.log[a] + kTables.log[b]) % 255];
}

std::vector<std::uint8_t> Codewords(std::span<const std::uint8_t> data, int ecCount) {
    assert(ecCount >= 1 && ecCount <= 68);
    const std::vector<std::uint8_t> g = Generator(ecCount);
    std::vector<std::uint8_t> rem(ecCount, 0);
    for (std::uint8_t b : data) {
        const std::uint8_t factor = b ^ rem.front();
        rem.erase(rem.begin());
        rem.push_back(0);
        for (int i = 0; i < ecCount; ++i)
            rem[i] ^= Multiply(g[i], factor);
    }
    return rem;
}

} // namespace QrReedSolomon
