// Keys, tickets and ids that nobody may guess and that differ between runs, whatever the seed.
#pragma once

#include <string>
#include <string_view>

namespace dishwave::inline platform {

inline constexpr std::size_t secureTokenLength = 32;

// Lowercase hexadecimal digits from the system's own source of chance.
std::string SecureToken();

// All that a log may show of a secret: "...c0de".
std::string Masked(std::string_view secret);

} // namespace dishwave::inline platform
