// The game's home on a desktop: a resizable portrait window, and a frame loop fed from the system's clocks.
#pragma once

#include "platform/host/FrameRate.h"
#include "platform/scene/Stage.h"
#include "platform/tasks/FrameLoop.h"

#include <filesystem>
#include <functional>
#include <string>

namespace dishwave::inline platform {

class WindowHost {
public:
    WindowHost(FrameLoop& loop, const std::filesystem::path& assets);
    ~WindowHost();

    [[nodiscard]] Stage& GetStage() const;
    [[nodiscard]] FrameRate& GetFrameRate() { return frameRate; }

    // Shows the window and runs frames until it is closed. `whenShown` runs once the window has first been drawn, so
    // that the player sees it at once; what it throws ends the run and is thrown again from here.
    void Run(const std::function<void()>& whenShown);
    void Quit();

    Event<> FrameDrawn;

private:
    struct Parts;

    void Tick();
    void ScheduleFrame();
    void FollowVisibility();

    FrameLoop& loop;
    FrameRate frameRate;
    std::unique_ptr<Parts> parts;
};

// Shows the player a sentence in a small window of its own, until it is closed: how a game that was started from a
// menu rather than a terminal says why it cannot start.
void ShowRefusal(const std::string& sentence);

} // namespace dishwave::inline platform
