/*
 * Reads a text into a value and its count of digits after the point, reckons with such pairs and
 * writes them back with that many digits. Reading and multiplying hold the count to six; a sum
 * takes the larger count of its two parts.
 */
#include "Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace devserver {

std::optional<Decimal> decimalOf(const std::string &text) {
    size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    size_t digits = 0, point = std::string::npos;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && point == std::string::npos)
            point = i;
        else if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else
            return std::nullopt;
    }
    // The empty text, a lone sign and a lone point end here, while "5." and ".5" pass.
    if (digits == 0)
        return std::nullopt;
    // "1.25" has its point at 1 and size 4, so the scale is 2.
    const int scale = point == std::string::npos ? 0 : int(text.size() - point - 1);
    return Decimal{std::strtod(text.c_str(), nullptr), std::min(scale, 6)};
}

std::string decimalText(const Decimal &number) {
    char text[64];
    const double rounded =
        std::round(number.value * std::pow(10.0, number.scale)) / std::pow(10.0, number.scale);
    // Comparing with 0 drops the sign of a negative zero: -0.001 at scale 2 prints "0.00", not
    // "-0.00".
    std::snprintf(text, sizeof text, "%.*f", number.scale, rounded == 0 ? 0.0 : rounded);
    return text;
}

Decimal operator+(const Decimal &a, const Decimal &b) {
    return {a.value + b.value, std::max(a.scale, b.scale)};
}

Decimal operator*(const Decimal &a, const Decimal &b) {
    return {a.value * b.value, std::min(a.scale + b.scale, 6)};
}

} // namespace devserver
