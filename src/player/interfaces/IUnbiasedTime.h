// The clock that lives, timed items and missions trust: the backend's, whatever the device's was set to at the start.
#pragma once

#include "platform/tasks/Clock.h"

namespace dishwave::player {

class IUnbiasedTime {
public:
    virtual ~IUnbiasedTime() = default;

    // Throws until Inited.
    [[nodiscard]] virtual UtcTime Now() const = 0;
    [[nodiscard]] virtual bool Inited() const = 0;
};

} // namespace dishwave::player
