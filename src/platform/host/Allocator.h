#pragma once

namespace dishwave::inline platform {

// How the game sets glibc's allocator up. Each thread takes its blocks from an arena of its own, so that the
// painters' short-lived blocks stay apart from the frame thread's lasting ones, and no thread keeps a cache of the
// blocks that it frees: with that cache, the blocks of a picture painted on a worker and let go on the frame thread
// went to the frame thread's next objects, which then held the worker's pages. glibc reads that setting only as a
// program starts.

// That setting, as `GLIBC_TUNABLES` gives it.
inline constexpr auto gameAllocatorTunables = "glibc.malloc.tcache_count=0";

// Starts the program in place of this one, with the setting added to the environment. Returns only if it could not.
void StartWithGameAllocator(const char* program, char** arguments);

// First in main: unless this program was started with the setting, starts it again with it, which loads its
// libraries twice. Then takes the setting out of the environment, so that whatever it starts in turn gets the
// environment that the player gave.
void UseGameAllocator(char** arguments);

} // namespace dishwave::inline platform
