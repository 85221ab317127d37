// Notes on what the player was doing, which go out with the report should the game crash.
#pragma once

#include <string>
#include <vector>

namespace dishwave::services {

namespace CrashlyticsKey {
inline constexpr auto Upgrade = "Upgrade";
inline constexpr auto GameState = "GameState";
inline constexpr auto Lobby = "LobbyScene";
inline constexpr auto TransitTo = "TransitTo";
} // namespace CrashlyticsKey

class ICrashlyticsManager {
public:
    virtual ~ICrashlyticsManager() = default;

    // Ties reports to the player's account.
    virtual void Initialize() = 0;
    // The values are joined with "/". A key keeps its last value, and may be set before Initialize.
    virtual void SetCustomKey(const std::string& key, const std::vector<std::string>& values) = 0;
};

} // namespace dishwave::services
