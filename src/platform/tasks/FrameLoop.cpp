/*
 * Runs a thread's frames: a tick moves the clock, raises the events in a fixed order and polls two
 * lists of waits. The lists hold bare pointers, so a listed wait takes itself out when it is
 * destroyed. Stop cancels the lifetime token that flows pick up at their first rest.
 */
#include "platform/tasks/FrameLoop.h"

#include "platform/log/Log.h"

#include <stdexcept>

namespace dishwave::inline platform {
namespace {
thread_local FrameLoop* current = nullptr;
}

FrameLoop::FrameLoop() {
    if (current != nullptr) {
        throw std::logic_error("This thread already has a frame loop.");
    }
    current = this;
}

FrameLoop::~FrameLoop() {
    Stop();
    // Cleared after Stop, because code that runs while flows end may still ask for Current.
    current = nullptr;
}

FrameLoop& FrameLoop::Current() {
    if (current == nullptr) {
        throw std::logic_error("This thread has no frame loop to wait in.");
    }
    return *current;
}

void FrameLoop::Tick(Seconds elapsed) {
    clock.Advance(elapsed);
    Starting();
    Poll(Phase::Update);
    Updating();
    Animating(clock.DeltaTime());
    Settling();
    Poll(Phase::EndOfFrame);
    Ending();
}

void FrameLoop::Stop() {
    lifetime.Cancel();
    Stopped();
}

void FrameLoop::Add(detail::Wait& wait) {
    wait.loop = this;
    WaitsOf(wait.phase).push_back(&wait);
}

void FrameLoop::Remove(detail::Wait& wait) {
    wait.loop = nullptr;
    // A gap, unlike an erasure, keeps the indexes of a running Poll right.
    std::ranges::replace(WaitsOf(wait.phase), &wait, nullptr);
}

void FrameLoop::Poll(Phase phase) {
    // By index: resumed flows add waits, which are for the next frame, and remove others, which leave a gap.
    auto& list = WaitsOf(phase);
    // The count is fixed beforehand: with 3 waits, one added meanwhile lands at index 3 and is not
    // looked at.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i] != nullptr && list[i]->IsOver()) {
            // Unlisted before it resumes, because resuming may destroy the wait.
            detail::Wait* wait = std::exchange(list[i], nullptr);
            wait->loop = nullptr;
            wait->Resume();
        }
    }
    std::erase(list, nullptr);
}

// Stops only what derives from std::exception; Cancelled passes on to the caller.
void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Fault("A callback failed: {}", error.what());
    }
}

} // namespace dishwave::inline platform
