// Announces on the event bus that the game is about to quit.
#pragma once

#include "framework/interfaces/IEventBus.h"
#include "platform/scene/Stage.h"

namespace dishwave::inline framework {

class ApplicationCycleTracker : Listener {
public:
    ApplicationCycleTracker(Stage& stage, IEventBus& eventBus) {
        Listen(stage.ApplicationQuitting, [&eventBus] { eventBus.Fire(OnApplicationQuitSignal()); });
    }
};

} // namespace dishwave::inline framework
