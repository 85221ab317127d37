#pragma once

#include "navigation/interfaces/INavigation.h"
#include "player/interfaces/GameTransition.h"

namespace dishwave::gameplay {

// Sends the player back to the lobby behind the curtain. Ends when the curtain is shut.
inline Task<> LeaveLevel(navigation::INavigation& windows, bool isLost) {
    using namespace navigation;
    return windows.Navigate(NavigationRoutes::LevelLoadingPopup,
                            {.parameters = {{NavigationParams::SwitchToCache, player::GameTransition::ToLobby},
                                            {NavigationParams::Lose, isLost}},
                             .popupLayer = PopupLayer::Top,
                             .dontDestroyOnSceneLoad = true});
}

} // namespace dishwave::gameplay
