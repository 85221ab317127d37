// What a flow can wait for: `co_await Delay(200ms)`, `co_await WaitUntil([this] { return isReady; })`.
// All of them resume in the frame loop.
#pragma once

#include "platform/tasks/Clock.h"
#include "platform/tasks/Task.h"

namespace dishwave::inline platform {

// Game time, and at least until the next frame.
class [[nodiscard]] Delay : public detail::Wait {
public:
    explicit Delay(Seconds duration) : Delay(duration, &Clock::GameTime) {}

protected:
    using Reading = Seconds (Clock::*)() const;
    Delay(Seconds duration, Reading reading);

private:
    bool IsOver() override;

    const Clock& clock;
    Reading reading;
    Seconds due;
};

// Real time, which also passes while the game is stalled or suspended.
class [[nodiscard]] DelayRealtime : public Delay {
public:
    explicit DelayRealtime(Seconds duration) : Delay(duration, &Clock::RealTime) {}
};

class [[nodiscard]] NextFrame : public detail::Wait {};

class [[nodiscard]] DelayFrames : public detail::Wait {
public:
    explicit DelayFrames(int count) : remaining(count) {}

private:
    bool IsOver() override { return --remaining <= 0; }

    int remaining;
};

// After this frame's updates, animations and layout.
class [[nodiscard]] EndOfFrame : public detail::Wait {
public:
    EndOfFrame() : Wait(Phase::EndOfFrame) {}
};

// Asks once a frame; does not wait at all when the condition already holds.
class [[nodiscard]] WaitUntil : public detail::Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}

    [[nodiscard]] bool await_ready() const { return condition(); }
    void await_resume() const;

private:
    bool IsOver() override;

    std::function<bool()> condition;
    std::exception_ptr failure;
};

} // namespace dishwave::inline platform
