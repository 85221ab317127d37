/*
 * Runs `IsOlderVersion` over a table of version pairs, malformed ones among them, and checks each
 * verdict.
 */
#include "startup/loader/ClientVersionCheck.h"

#include <gtest/gtest.h>

namespace dishwave::startup {
namespace {

TEST(Versions, AreComparedNumberByNumber) {
    // In the pair "1.10" and "1.9" the 10 must beat the 9, although as plain text "1.10" would
    // sort first.
    const struct {
        const char* version;
        const char* other;
        bool isOlder;
    } cases[] = {
        {"1.2", "1.2.0", false},   {"1.2", "1.2.1", true},          {"1.10", "1.9", false},  {"2.0", "1.9.9", false},
        {"1.3-beta", "1.1", true}, {"1.2", "1. +3 ", true},         {"1..1", "1.0.2", true}, {"1.0", "", false},
        {"1.0", "1.-1", false},    {"1.0", "1.99999999999", false},
    };
    for (const auto& [version, other, isOlder] : cases) {
        EXPECT_EQ(IsOlderVersion(version, other), isOlder) << version << " against " << other;
    }
}

} // namespace
} // namespace dishwave::startup
