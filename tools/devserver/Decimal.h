#pragma once
// Numbers of fixture texts as SQL's decimals reckon them: sums and products keep the digits
// after the point that their parts bring ("30.00" + "30.00" is "60.00", 3 times 2 is "6").
#include <optional>
#include <string>

namespace devserver {

struct Decimal {
    double value = 0;
    int scale = 0; // digits after the point
};

// The number a text writes ("-2", "30.00"); nullopt for anything else, the empty text included.
std::optional<Decimal> decimalOf(const std::string &text);
// The number with its scale's digits after the point.
std::string decimalText(const Decimal &number);

Decimal operator+(const Decimal &a, const Decimal &b);
Decimal operator*(const Decimal &a, const Decimal &b);

} // namespace devserver
