// The game's home in tests and tools: the same stage in a window that nobody sees, on a clock that is wound by hand.
// Frames are laid out, but drawn only on request. Touches arrive as the events that a real device would send.
#pragma once

#include "platform/host/FrameRate.h"
#include "platform/scene/Stage.h"
#include "platform/tasks/FrameLoop.h"

#include <filesystem>

namespace dishwave::inline platform {

struct WindowSize {
    int width = 540;
    int height = 960;
};

enum class PointerKind { Mouse, TouchScreen };

class HeadlessHost {
public:
    HeadlessHost(FrameLoop& loop, const std::filesystem::path& assets, WindowSize size);
    ~HeadlessHost();

    // Enough of Qt for requests to the web, in a test that needs no stage.
    static void StartQtWithoutDisplay();

    [[nodiscard]] Stage& GetStage() const;
    [[nodiscard]] FrameRate& GetFrameRate() { return frameRate; }

    // One frame, as long as the frame rate makes it.
    void Tick();
    void Tick(Seconds elapsed);
    void Resize(WindowSize size);

    // At points of the world.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release(Vec2 point);
    void UsePointer(PointerKind kind) { pointerKind = kind; }

    // Whether anything has changed since the last drawing.
    [[nodiscard]] bool NeedsDrawing() const;
    // On the software renderer.
    void Draw();
    void SaveScreenshot(const std::filesystem::path& file);

private:
    struct Parts;

    FrameLoop& loop;
    FrameRate frameRate;
    std::unique_ptr<Parts> parts;
    PointerKind pointerKind = PointerKind::Mouse;
};

} // namespace dishwave::inline platform
