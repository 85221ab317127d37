// Keeps its object clear of notches and system bars. The edges are shares of the screen, from the bottom left.
#pragma once

#include "platform/scene/Stage.h"
#include "platform/scene/View.h"

namespace dishwave::services {

class SafeZoneFitter final : public View {
    void OnCreated() override {
        const Rect area = GetStage().SafeArea();
        const Vec2 screen = GetStage().Size();
        ViewObject().SetNumber("minX", area.min.x / screen.x);
        ViewObject().SetNumber("minY", area.min.y / screen.y);
        ViewObject().SetNumber("maxX", area.max.x / screen.x);
        ViewObject().SetNumber("maxY", area.max.y / screen.y);
    }
};

} // namespace dishwave::services
