// Putting text into addresses safely.
#pragma once

#include <string>
#include <string_view>

namespace dishwave::inline platform {

// Keeps letters, digits and "-._~"; every other byte becomes "%XX".
std::string PercentEncode(std::string_view text);

// Whether a text may go into a host name: not empty, and ASCII letters and digits only.
bool IsLettersAndDigits(std::string_view text);

// Whether it is a well-formed http or https address with a host.
bool IsWebAddress(std::string_view url);

} // namespace dishwave::inline platform
