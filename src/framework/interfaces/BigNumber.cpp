/*
 * Does arithmetic on a number and its power of ten separately, so that values can outgrow a
 * double. The arithmetic operators pass their results through Validate, and comparison normalises
 * both sides first.
 */
#include "framework/interfaces/BigNumber.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dishwave::inline framework {
namespace {

constexpr double ten = 10;

void RequireFinite(double number) {
    if (!std::isfinite(number)) {
        throw std::domain_error("A big number must be finite.");
    }
}

} // namespace

BigNumber::BigNumber(double value) : number(value) {
    RequireFinite(number);
    for (; number / ten > 1; ++powOfTen) {
        number /= ten;
    }
}

BigNumber BigNumber::Validate(BigNumber value) {
    // Checked before the loop, which would never end on infinity.
    RequireFinite(value.number);
    for (; value.number / ten >= 1; ++value.powOfTen) {
        value.number /= ten;
    }
    // Zero and negative numbers also go down to power 0: -5 at power 3 becomes -5000. A large
    // enough negative overflows on the way and throws.
    for (; value.powOfTen > 0 && value.number < 1; --value.powOfTen) {
        value.number *= ten;
        RequireFinite(value.number);
    }
    return value;
}

double BigNumber::GetSafeOperand(double operand, int powDiff) {
    // A difference of 450 divides by 10^200 twice, then by 10^50.
    for (; powDiff > maxPow; powDiff -= maxPow) {
        operand /= std::pow(ten, maxPow);
    }
    return operand / std::pow(ten, powDiff);
}

BigNumber BigNumber::Pow(BigNumber base, int pow) {
    BigNumber result = 1;
    // A negative exponent divides 1 repeatedly, so a zero base throws there; exponent 0 gives 1.
    for (int factors = 0; factors < std::abs(pow); ++factors) {
        result = pow > 0 ? result * base : result / base;
    }
    return result;
}

std::string BigNumber::ToString() const {
    return fmt::format("{}*10^{}", number, powOfTen);
}

BigNumber operator+(BigNumber a, BigNumber b) {
    // Both terms move to the larger power: 5*10^3 + 2*10^1 adds 5 and 0.02.
    const int power = std::max(a.powOfTen, b.powOfTen);
    const auto scaled = [power](BigNumber term) {
        return BigNumber::GetSafeOperand(term.number, power - term.powOfTen);
    };
    return BigNumber::Validate({scaled(a) + scaled(b), power});
}

BigNumber operator-(BigNumber a, BigNumber b) {
    return a + BigNumber(-b.number, b.powOfTen);
}

BigNumber operator*(BigNumber a, BigNumber b) {
    return BigNumber::Validate({a.number * b.number, a.powOfTen + b.powOfTen});
}

BigNumber operator/(BigNumber a, BigNumber b) {
    if (b.number == 0) {
        throw std::domain_error("A big number cannot be divided by zero.");
    }
    const double quotient = a.number / b.number;
    const int power = a.powOfTen - b.powOfTen;
    // The power may not go below 0, so a negative one is folded into the number: 5 / (2*10^3)
    // gives 0.0025 at power 0.
    return BigNumber::Validate(power >= 0 ? BigNumber(quotient, power)
                                          : BigNumber(BigNumber::GetSafeOperand(quotient, -power), 0));
}

std::partial_ordering operator<=>(BigNumber a, BigNumber b) {
    a = BigNumber::Validate(a);
    b = BigNumber::Validate(b);
    if (a.powOfTen != b.powOfTen) {
        return a.powOfTen <=> b.powOfTen;
    }
    return a.number <=> b.number;
}

bool operator==(BigNumber a, BigNumber b) {
    return std::is_eq(a <=> b);
}

} // namespace dishwave::inline framework
