#include "platform/host/Allocator.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace dishwave::inline platform {
namespace {

constexpr auto variable = "GLIBC_TUNABLES";
const std::string noThreadCache = "glibc.malloc.tcache_count=0";

void SetTunables(const std::string& tunables) {
    if (tunables.empty()) {
        unsetenv(variable);
    } else {
        setenv(variable, tunables.c_str(), 1);
    }
}

} // namespace

void UseGameAllocator(char** arguments) {
    const char* given = std::getenv(variable);
    const std::string tunables = given != nullptr ? given : "";
    if (tunables == noThreadCache) {
        SetTunables("");
    } else if (tunables.ends_with(":" + noThreadCache)) {
        SetTunables(tunables.substr(0, tunables.size() - noThreadCache.size() - 1));
    } else {
        SetTunables(tunables.empty() ? noThreadCache : tunables + ":" + noThreadCache);
        execv("/proc/self/exe", arguments);
        // Not started again: the game runs as it is, with a little more memory.
        SetTunables(tunables);
    }
}

} // namespace dishwave::inline platform
