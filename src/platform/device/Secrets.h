// Keys, tickets and ids that nobody may guess and that differ between runs, whatever the seed.
#pragma once

#include <string>
#include <string_view>

namespace dishwave::inline platform {

inline constexpr std::size_t secureTokenLength = 32;

// Lowercase hexadecimal digits from the system's own source of chance.
std::string SecureToken();

// What is kept of a secret that only has to be recognised again: its SHA-256, in hexadecimal digits.
std::string Fingerprint(std::string_view secret);

// All that a log may show of a secret: "...c0de".
std::string Masked(std::string_view secret);

} // namespace dishwave::inline platform
