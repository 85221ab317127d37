// Gives a panel at the top or the bottom of the board half of the height that a tall screen has to spare.
#pragma once

#include "platform/scene/Stage.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class VerticalPanelScaler final : public View {
private:
    void OnCreated() override {
        Listen(GetStage().Resized, [this] { UpdateHeight(); });
        UpdateHeight();
    }

    void UpdateHeight() const {
        const float extra = std::max(0.0F, (GetStage().Size().y - Stage::referenceSize.y) / 2);
        panel.SetNumber("height", targetRectHeight + extra);
    }

    Transform panel = Field("panel");
    float targetRectHeight = Field("targetRectHeight");
};

} // namespace dishwave::gameplay
