/*
 * Turns numbers into text, then inserts commas from the right.
 */
#include "framework/interfaces/MiscellaneousHelpers.h"

#include <fmt/core.h>

#include <algorithm>

namespace dishwave::inline framework::MiscellaneousHelpers {
namespace {

std::string GroupThousands(std::string number) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Stops short of the sign, so "-123" gets no comma. "1234567" gains one at 4, then at 1.
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + 3; end -= 3) {
        number.insert(end - 3, ",");
    }
    return number;
}

} // namespace

std::string FormatWholeNumber(int input) {
    return GroupThousands(std::to_string(input));
}

std::string FormatDecimalNumber(float input) {
    return GroupThousands(fmt::format("{:.2f}", input));
}

} // namespace dishwave::inline framework::MiscellaneousHelpers
