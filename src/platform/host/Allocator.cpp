/*
 * Gets an allocator setting into the environment before the program starts: the first run adds it
 * and replaces itself through execv, and the next finds it and takes it out.
 */
#include "platform/host/Allocator.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace dishwave::inline platform {
namespace {

constexpr auto variable = "GLIBC_TUNABLES";
const std::string noThreadCache = gameAllocatorTunables;

std::string GivenTunables() {
    const char* given = std::getenv(variable);
    return given != nullptr ? given : "";
}

void SetTunables(const std::string& tunables) {
    if (tunables.empty()) {
        unsetenv(variable);
    } else {
        setenv(variable, tunables.c_str(), 1);
    }
}

} // namespace

void StartWithGameAllocator(const char* program, char** arguments) {
    const std::string tunables = GivenTunables();
    // Goes last, after a colon, which is how UseGameAllocator recognises it.
    SetTunables(tunables.empty() ? noThreadCache : tunables + ":" + noThreadCache);
    execv(program, arguments);
    // Reached only if execv failed; an empty value unsets the variable.
    SetTunables(tunables);
}

void UseGameAllocator(char** arguments) {
    const std::string tunables = GivenTunables();
    if (tunables == noThreadCache) {
        SetTunables("");
    } else if (tunables.ends_with(":" + noThreadCache)) {
        // The extra 1 is the colon: "x=1" plus colon and setting is cut back to "x=1".
        SetTunables(tunables.substr(0, tunables.size() - noThreadCache.size() - 1));
    } else {
        StartWithGameAllocator("/proc/self/exe", arguments);
        // Not started again: the game runs as it is, with a little more memory.
    }
}

} // namespace dishwave::inline platform
