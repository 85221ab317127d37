// The heartbeat. Everything in the game happens inside a Tick, or in a pointer event between two of them.
// A thread has one loop at a time, which its waits and tweens find by themselves.
#pragma once

#include "platform/tasks/Clock.h"
#include "platform/tasks/Flow.h"

#include <array>
#include <cstdint>

namespace dishwave::inline platform {

class FrameLoop {
public:
    static constexpr Seconds frameDuration = 1.0s / 60;

    FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    static FrameLoop& Current();

    // One frame: Starting, the waits, Updating, Animating, Settling, the waits for the end of the frame, Ending.
    void Tick(Seconds elapsed = frameDuration);

    // Ends every flow and tween for good. Call it while the objects that they use still exist.
    void Stop();

    [[nodiscard]] Clock& GetClock() { return clock; }
    [[nodiscard]] CancellationToken Lifetime() const { return lifetime.Token(); }

    Event<> Starting;
    Event<> Updating;
    Event<Seconds> Animating;
    Event<> Settling;
    Event<> Ending;
    // Once no flow is left.
    Event<> Stopped;

private:
    friend class detail::Wait;
    using Phase = detail::Wait::Phase;

    std::vector<detail::Wait*>& WaitsOf(Phase phase) { return waits.at(static_cast<std::size_t>(phase)); }
    void Add(detail::Wait& wait);
    void Remove(detail::Wait& wait);
    void Poll(Phase phase);

    Clock clock;
    std::array<std::vector<detail::Wait*>, 2> waits;
    CancellationSource lifetime;
};

// Runs a piece of game code that has no caller to report to: a hook, a callback, a pointer event.
void RunGuarded(const std::function<void()>& action);

} // namespace dishwave::inline platform
