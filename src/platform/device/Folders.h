// Where the game's files are.
#pragma once

#include <filesystem>

namespace dishwave::inline platform {

struct Folders {
    // What ships with the game; never written to.
    std::filesystem::path assets;
    // The player's own files.
    std::filesystem::path data;
};

// The assets that belong to the running program, built or installed.
std::filesystem::path ShippedAssets();

} // namespace dishwave::inline platform
