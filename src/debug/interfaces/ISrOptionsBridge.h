// What the developer panel asks of the level in play. Without the panel the events never come and the switch is off.
#pragma once

#include "platform/tasks/Event.h"

namespace dishwave::debug {

class ISrOptionsBridge {
public:
    virtual ~ISrOptionsBridge() = default;

    // Whether recipes show the seconds that they have left.
    [[nodiscard]] virtual bool IsRecipeTimerActive() const = 0;

    Event<> LevelWinRequest;
    Event<> LevelLoseRequest;
};

} // namespace dishwave::debug
