#include "framework/BigNumberFormatter.h"

#include "framework/interfaces/MiscellaneousHelpers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace dishwave::inline framework {
namespace {

constexpr int thousandsPower = 3;
constexpr std::string_view namedSuffixes = "KMBT";
constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz";

double TenTo(int power) {
    constexpr double ten = 10;
    return std::pow(ten, std::min(power, BigNumber::maxPow));
}

// "K" for one group of three digits, "aa" to "zz" after "T", and beyond those the power itself.
std::string Suffix(int groups) {
    auto index = static_cast<std::size_t>(groups - 1);
    if (index < namedSuffixes.size()) {
        return {namedSuffixes[index]};
    }
    index -= namedSuffixes.size();
    if (index < alphabet.size() * alphabet.size()) {
        return {alphabet[index / alphabet.size()], alphabet[index % alphabet.size()]};
    }
    return fmt::format("e{}", groups * thousandsPower);
}

// Normal, and rounded to what is shown: two decimals of its suffix's unit, or a whole number below "K". Rounding may
// carry into the next unit, so that 999,999 reads "1.00M" as 1,000,000 does, and never "1000.00K".
BigNumber AsShown(BigNumber value) {
    constexpr int decimalsShown = 2;
    value = BigNumber::Validate(value);
    const int power = value.powOfTen;
    const double scale = TenTo(power > thousandsPower ? power % thousandsPower + decimalsShown : power);
    return BigNumber::Validate({std::round(value.number * scale) / scale, power});
}

} // namespace

std::string BigNumberFormatter::Format(BigNumber value) const {
    value = AsShown(value);
    const int power = value.powOfTen;
    if (power > thousandsPower) {
        return fmt::format("{:.2f}{}", value.number * TenTo(power % thousandsPower), Suffix(power / thousandsPower));
    }
    const double whole = std::round(value.number * TenTo(power));
    return power == thousandsPower ? MiscellaneousHelpers::FormatWholeNumber(static_cast<int>(whole))
                                   : fmt::format("{:.0f}", whole);
}

std::string BigNumberFormatter::FormatToLower(BigNumber value) const {
    const double scale = TenTo(value.powOfTen);
    return Format({std::floor(value.number * scale) / scale, value.powOfTen});
}

std::string BigNumberFormatter::FormatToBigger(BigNumber value) const {
    const double scale = TenTo(value.powOfTen);
    return Format({std::ceil(value.number * scale) / scale, value.powOfTen});
}

} // namespace dishwave::inline framework
