#include "platform/host/Allocator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace dishwave::test {
namespace {

// Started again with its allocator's setting, the game gives whatever it starts, such as a browser, the environment
// as the player gave it.
TEST(AllocatorTest, WhatTheGameStartsGetsThePlayersEnvironment) {
    const char* given = std::getenv("GLIBC_TUNABLES");
    const std::optional<std::string> before = given == nullptr ? std::nullopt : std::optional<std::string>(given);
    const std::pair<const char*, const char*> cases[] = {
        {"glibc.malloc.tcache_count=0", nullptr},
        {"glibc.malloc.mxfast=0:glibc.malloc.tcache_count=0", "glibc.malloc.mxfast=0"},
    };
    for (const auto& [started, restored] : cases) {
        setenv("GLIBC_TUNABLES", started, 1);
        std::array<char*, 1> arguments{nullptr};
        UseGameAllocator(arguments.data());
        const char* now = std::getenv("GLIBC_TUNABLES");
        EXPECT_EQ(now == nullptr ? "none" : std::string(now), restored == nullptr ? "none" : restored) << started;
    }
    if (before) {
        setenv("GLIBC_TUNABLES", before->c_str(), 1);
    }
}

} // namespace
} // namespace dishwave::test
