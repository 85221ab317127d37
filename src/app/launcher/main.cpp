// What a player starts: the game beside it, with the allocator's setting that glibc reads only as a program starts.
// Started directly, the game would start itself again for it, which costs it about 14 ms before its first frame.
#include "platform/host/Allocator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int /*argc*/, char** argv) {
    const std::filesystem::path game = std::filesystem::canonical("/proc/self/exe").parent_path() / "dishwave-game";
    dishwave::StartWithGameAllocator(game.c_str(), argv);
    std::perror(game.c_str());
    return EXIT_FAILURE;
}
