// Tells when the game gains or loses the player's attention.
#pragma once

#include "platform/scene/Stage.h"

namespace dishwave::services {

class NavigationConsole : Listener {
public:
    explicit NavigationConsole(Stage& stage) { Forward(stage.ApplicationFocused, ChangeApplicationFocus); }

    Event<bool> ChangeApplicationFocus;
};

} // namespace dishwave::services
