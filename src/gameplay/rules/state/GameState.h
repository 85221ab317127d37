// The stages of a level, and the reasons for which it may be paused.
#pragma once

#include <array>
#include <string_view>

namespace dishwave::gameplay {

// The order matters: the curtain and the goal hints close once the state has passed theirs.
enum class GameState { Initial, Loading, PreLevel, GameActive, GameWin, GameLose, Pause };

enum class PauseStates { Tutorial, Settings, OnApplicationPause, Booster };

constexpr std::string_view ToString(GameState state) {
    constexpr std::array names{"Initial", "Loading", "PreLevel", "GameActive", "GameWin", "GameLose", "Pause"};
    return names.at(static_cast<std::size_t>(state));
}

} // namespace dishwave::gameplay
