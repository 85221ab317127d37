#include "platform/tasks/Waits.h"

#include "platform/tasks/FrameLoop.h"

namespace dishwave::inline platform {

Delay::Delay(Seconds duration, Reading reading)
    : clock(FrameLoop::Current().GetClock()), reading(reading), due((clock.*reading)() + duration) {}

bool Delay::IsOver() {
    // Six frames of a sixtieth make a tenth of a second, whatever their sum rounds to.
    constexpr Seconds rounding = 1us;
    return (clock.*reading)() + rounding >= due;
}

bool WaitUntil::IsOver() {
    try {
        return condition();
    } catch (...) {
        failure = std::current_exception();
        return true;
    }
}

void WaitUntil::await_resume() const {
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace dishwave::inline platform
