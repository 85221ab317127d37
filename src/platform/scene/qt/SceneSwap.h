// Swapping scenes: the new one is made whole out of sight while the old one still shows, and shows in the frame after.
#pragma once

#include "platform/scene/qt/DeletionQueue.h"

namespace dishwave::inline platform {

class SceneSwap {
public:
    SceneSwap(Stage& stage, DeletionQueue& deletions) : stage(stage), deletions(deletions) {}

    // The latest load wins.
    Task<> Load(std::string name, EndsWith whileStageLives);
    // None before the first has been made.
    [[nodiscard]] const Transform& Scene() const { return scene; }
    // A scene that is whole but still hidden, for its presenters to fill before it shows.
    [[nodiscard]] bool IsShowing() const { return showing > 0; }

private:
    Task<> Make(std::string name, EndsWith superseded, EndsWith whileStageLives);
    Task<> Show(Transform made, Transform old, EndsWith whileStageLives);

    Stage& stage;
    DeletionQueue& deletions;
    Transform scene;
    int showing = 0;
    CancellationSource loading;
};

} // namespace dishwave::inline platform
