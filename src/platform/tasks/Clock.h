// The game's only source of time. The window feeds it from the system; tests and the driver wind it by hand.
#pragma once

#include <algorithm>
#include <chrono>

namespace dishwave::inline platform {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

class Clock {
public:
    // After a stall, game time moves on by no more than this, so that nothing is lost to a hiccup.
    static constexpr Seconds longestFrame = 0.25s;

    // The sum of the frames so far.
    [[nodiscard]] Seconds GameTime() const { return gameTime; }
    // The length of the current frame in game time.
    [[nodiscard]] Seconds DeltaTime() const { return deltaTime; }
    // The time since the start, stalls included.
    [[nodiscard]] Seconds RealTime() const { return realTime; }
    // The device's date, which the player can change.
    [[nodiscard]] UtcTime UtcNow() const { return utcNow; }

    void SetUtcNow(UtcTime now) { utcNow = now; }

    void Advance(Seconds elapsed) {
        deltaTime = std::min(elapsed, longestFrame);
        gameTime += deltaTime;
        realTime += elapsed;
        utcNow += std::chrono::round<UtcTime::duration>(elapsed);
    }

private:
    Seconds gameTime{};
    Seconds deltaTime{};
    Seconds realTime{};
    UtcTime utcNow = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
};

} // namespace dishwave::inline platform
