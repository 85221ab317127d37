#pragma once

#include "platform/scene/View.h"

namespace dishwave::inline platform {

// The sandbox till's own sheet, above all of the game's windows.
class TillSheetView final : public View {
public:
    // True when the player confirms. The sheet then slides away by itself.
    Task<bool> Ask(std::string title, std::string price);

private:
    Label titleLabel = Field("titleLabel");
    Label priceLabel = Field("priceLabel");
    Button confirmButton = Field("confirmButton");
    Button cancelButton = Field("cancelButton");
    Animator popupAnimator = Field("popupAnimator");
};

} // namespace dishwave::inline platform
