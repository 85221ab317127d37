/*
 * Turns one 64-bit state into floats, ints and ids. Value, both Ranges and Guid all draw through
 * Next, so every draw shifts the ones after it, and a replay must make the same calls in the same
 * order.
 */
#include "platform/tasks/Random.h"

#include <fmt/core.h>

namespace dishwave::inline platform {

// SplitMix64: the standard library's distributions differ between implementations, and a replay must not.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // Low 24 bits, which a float holds exactly: 0xffffff / 0xffffff gives 1.
    constexpr std::uint64_t mantissa = (1 << 24) - 1;
    return static_cast<float>(Next() & mantissa) / static_cast<float>(mantissa);
}

int Random::Range(int from, int to) {
    // In 64 bits, since from -2000000000 to 2000000000 is 4000000000, too much for an int.
    const std::int64_t span = std::int64_t{to} - from;
    return span > 0 ? static_cast<int>(from + static_cast<std::int64_t>(Next() % span)) : from;
}

float Random::Range(float from, float to) {
    return from + (to - from) * Value();
}

std::string Random::Guid() {
    // Two statements fix the order of the draws; the order of function arguments is unspecified.
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xffff,
                       low >> 48, low & 0xffffffffffff);
}

} // namespace dishwave::inline platform
