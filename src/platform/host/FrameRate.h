// How many frames a second the host aims at. The game names its rate as it starts; from the next frame on, the window
// paces itself by it, and each of the headless host's frames lasts as long.
#pragma once

#include "platform/tasks/Clock.h"

#include <stdexcept>

namespace dishwave::inline platform {

class FrameRate {
public:
    // Until it is told otherwise, as many as a bare frame loop assumes.
    static constexpr int defaultTarget = 60;

    void SetTarget(int framesPerSecond) {
        if (framesPerSecond <= 0) {
            throw std::invalid_argument("A frame rate must be above 0, not " + std::to_string(framesPerSecond) + ".");
        }
        target = framesPerSecond;
    }

    [[nodiscard]] int Target() const { return target; }
    [[nodiscard]] Seconds Interval() const { return 1.0s / target; }

private:
    int target = defaultTarget;
};

} // namespace dishwave::inline platform
