#pragma once

namespace dishwave::inline platform {

// Sets glibc's allocator up for the game; call it first in main. Each thread takes its blocks from an arena of its
// own, so that the painters' short-lived blocks stay apart from the frame thread's lasting ones, and no thread keeps
// a cache of the blocks that it frees: with that cache, the blocks of a picture painted on a worker and let go on
// the frame thread went to the frame thread's next objects, which then held the worker's pages. The cache can be
// switched off only as a program starts, so this starts the program again, at once, with that setting, unless it has
// it already. Whatever the program starts in turn gets the environment that the program was given.
void UseGameAllocator(char** arguments);

} // namespace dishwave::inline platform
