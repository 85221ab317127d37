// Whoever finds something of the player's damaged beyond repair leaves a note in the data folder. It stays there until
// the player has been told, even if the game ends before that. Trouble with the disk is logged, never thrown.
#pragma once

#include <filesystem>

namespace dishwave::inline platform::LossNote {

void Leave(const std::filesystem::path& dataFolder, const std::string& loss);
[[nodiscard]] bool IsLeft(const std::filesystem::path& dataFolder);
void Remove(const std::filesystem::path& dataFolder);

} // namespace dishwave::inline platform::LossNote
