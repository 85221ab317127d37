// A quantity too large for a double: `number` times ten to the power `powOfTen`, which is never negative.
// Whatever would be infinite, a division by zero included, throws std::domain_error.
#pragma once

#include <compare>
#include <string>

namespace dishwave::inline framework {

struct BigNumber {
    // The largest power of ten that is used as a single factor or divisor.
    static constexpr int maxPow = 200;

    double number = 0;
    int powOfTen = 0;

    BigNumber() = default;
    BigNumber(double number, int powOfTen) : number(number), powOfTen(powOfTen) {}
    // Does not normalise: 100 becomes 10 times 10^1.
    BigNumber(double value);

    // The normal form, in which every operator answers: a number from 1 to below 10, or else the power 0.
    static BigNumber Validate(BigNumber value);
    // The operand divided by 10^powDiff, also where that divisor is beyond a double.
    static double GetSafeOperand(double operand, int powDiff);
    static BigNumber Pow(BigNumber base, int pow);

    // "3.5*10^2"
    [[nodiscard]] std::string ToString() const;
};

BigNumber operator+(BigNumber a, BigNumber b);
BigNumber operator-(BigNumber a, BigNumber b);
BigNumber operator*(BigNumber a, BigNumber b);
BigNumber operator/(BigNumber a, BigNumber b);
std::partial_ordering operator<=>(BigNumber a, BigNumber b);
bool operator==(BigNumber a, BigNumber b);

// The short text of a big number: "999", "1,234", "12.34K", "1.50M", "3.20aa".
class IBigNumberFormatter {
public:
    virtual ~IBigNumberFormatter() = default;

    [[nodiscard]] virtual std::string Format(BigNumber value) const = 0;
    // Of the value rounded down, or up, to a whole number.
    [[nodiscard]] virtual std::string FormatToLower(BigNumber value) const = 0;
    [[nodiscard]] virtual std::string FormatToBigger(BigNumber value) const = 0;
};

} // namespace dishwave::inline framework
