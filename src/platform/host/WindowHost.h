// The game's home on a desktop: a resizable portrait window, and a frame loop fed from the system's clocks.
#pragma once

#include "platform/scene/Stage.h"
#include "platform/tasks/FrameLoop.h"

#include <filesystem>

namespace dishwave::inline platform {

class WindowHost {
public:
    WindowHost(FrameLoop& loop, const std::filesystem::path& assets);
    ~WindowHost();

    [[nodiscard]] Stage& GetStage() const;

    // Shows the window and runs frames until it is closed.
    void Run();
    void Quit();

    Event<> FrameDrawn;

private:
    struct Parts;

    void Tick();
    void FollowVisibility();

    FrameLoop& loop;
    std::unique_ptr<Parts> parts;
};

} // namespace dishwave::inline platform
