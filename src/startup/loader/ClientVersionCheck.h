// Compares the game's version with those that the backend asks for, and tells the player when it is time to update.
#pragma once

#include "navigation/interfaces/INavigation.h"
#include "platform/device/Launch.h"
#include "player/interfaces/ITitleData.h"

namespace dishwave::startup {

// Part by part between the dots. A part that is missing, or is not a whole number, counts as 0.
bool IsOlderVersion(std::string_view version, std::string_view other);

class ClientVersionCheck {
public:
    ClientVersionCheck(player::ITitleData& titleData, navigation::INavigation& navigation, const Launch& launch)
        : titleData(titleData), navigation(navigation), launch(launch) {}

    // False when this version may not be played any more. Does not wait for the popup that it opens.
    Task<bool> CheckClientVersion() const;

private:
    player::ITitleData& titleData;
    navigation::INavigation& navigation;
    const Launch& launch;
};

} // namespace dishwave::startup
