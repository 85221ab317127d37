// Numbers as labels show them.
#pragma once

#include <string>

namespace dishwave::inline framework::MiscellaneousHelpers {

// "1,234,567"
std::string FormatWholeNumber(int input);
// "1,234.50"
std::string FormatDecimalNumber(float input);

} // namespace dishwave::inline framework::MiscellaneousHelpers
